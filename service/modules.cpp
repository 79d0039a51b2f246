#include "modules.h"

#include "core/modules.h"
#include "service/thistory_na.h"
#include "service/tp_billserv.h"

namespace tamra::service {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmrep_history_service"),
                                    [](QWidget*) -> QWidget* { return new Thistory_na; });
    tamra::modules::registerFactory(QStringLiteral("mmpbillserv"), [](QWidget*) -> QWidget* { return new TP_BillServ; });
}

} // namespace tamra::service
