#include "appmodules.h"

#include "registers/modules.h"

namespace tamra::app {

void registerModules() {
    tamra::registers::registerModules();
}

} // namespace tamra::app
