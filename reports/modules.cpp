#include "reports/modules.h"

#include "core/modules.h"

namespace tamra::reports {

void registerModules() {
}

} // namespace tamra::reports
