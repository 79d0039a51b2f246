#include "modules.h"

#include "core/modules.h"
#include "service/thistory_na.h"

namespace tamra::service {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmrep_history_service"),
                                    [](QWidget*) -> QWidget* { return new Thistory_na; });
}

} // namespace tamra::service
