/*
 * Ties the menu item names of the repair side to their windows by giving the module registry one
 * factory for each name. No window is built while this runs: a factory makes a new window each
 * time it is called.
 */
#include "modules.h"

#include "core/modules.h"
#include "service/reports/thistory_na.h"
#include "service/documents/tref_print_serv.h"
#include "service/billing/tp_billserv.h"
#include "service/reports/trstatus_service.h"
#include "service/jobs/tserv_pro_wide.h"
#include "service/reports/trep_appointment.h"
#include "service/reports/trservice_name.h"
#include "service/reports/tmaker_percent.h"
#include "service/reports/trep_service.h"
#include "service/reports/trpart_service.h"

namespace tamra::service {

// The factories leave their QWidget* argument unnamed and do not pass it on, so the caller's
// widget does not become the parent of the new window here.
void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmservice"),
                                    [](QWidget*) -> QWidget* { return new TServ_Pro_Wide; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_history_service"),
                                    [](QWidget*) -> QWidget* { return new Thistory_na; });
    tamra::modules::registerFactory(QStringLiteral("mmref_print_serv"),
                                    [](QWidget*) -> QWidget* { return new Tref_print_serv; });
    tamra::modules::registerFactory(QStringLiteral("mmpbillserv"), [](QWidget*) -> QWidget* { return new TP_BillServ; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_appointment"),
                                    [](QWidget*) -> QWidget* { return new Trep_appointment; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_service_job"),
                                    [](QWidget*) -> QWidget* { return new Trservice_name; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_service_budget"),
                                    [](QWidget*) -> QWidget* { return new Trservice_budget; });
    tamra::modules::registerFactory(QStringLiteral("mmrepmaker_per"),
                                    [](QWidget*) -> QWidget* { return new Tmaker_percent; });
    // This name differs from the next one only by its final 0, yet the two open different window
    // classes, so a mix-up would still compile.
    tamra::modules::registerFactory(QStringLiteral("mmrep_part_service0"),
                                    [](QWidget*) -> QWidget* { return new Trep_service; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_part_service"),
                                    [](QWidget*) -> QWidget* { return new Trpart_service; });
    tamra::modules::registerFactory(QStringLiteral("mmrep_maker_service"),
                                    [](QWidget*) -> QWidget* { return new Trpart_maker; });
    // Six menu items share one window class. The lambda captures nothing, so the window is not
    // told here which of the six names was chosen. QStringLiteral accepts only a literal, so the
    // looped names go through fromLatin1.
    for (const char* item : {"mmrep_status1", "mmrep_status2", "mmrep_status3", "mmrep_status4", "mmrep_status5",
                             "mmrep_status_all"})
        tamra::modules::registerFactory(QString::fromLatin1(item),
                                        [](QWidget*) -> QWidget* { return new Trstatus_service; });
}

} // namespace tamra::service
