#include "settingsmodules.h"

#include "core/modules.h"
#include "core/tadmin_report.h"
#include "core/tcheck_head.h"
#include "core/tchoose_database.h"
#include "core/tref_office_sql.h"
#include "core/tref_print.h"
#include "core/tref_sys_sql.h"
#include "core/tcut_nokai.h"
#include "core/tsend_report.h"

namespace tamra {

void registerSettingsModules() {
    using tamra::modules::registerFactory;
    registerFactory(QStringLiteral("mmref_office"), [](QWidget*) -> QWidget* { return new TRef_Office_Sql; });
    registerFactory(QStringLiteral("mmref_sys"), [](QWidget*) -> QWidget* { return new TRef_Sys_Sql; });
    registerFactory(QStringLiteral("mmref_print"), [](QWidget*) -> QWidget* { return new TRef_Print; });
    registerFactory(QStringLiteral("mmchoose_database"),
                    [](QWidget* main) -> QWidget* { return TChoose_Database::create(main); });
    registerFactory(QStringLiteral("mmCheck_Head"), [](QWidget*) -> QWidget* { return new Tcheck_head; });
    registerFactory(QStringLiteral("mmcut"), [](QWidget*) -> QWidget* { return new TCut_Nokai; });
    registerFactory(QStringLiteral("mmsetup_host"), [](QWidget*) -> QWidget* { return new Tadmin_report; });
    registerFactory(QStringLiteral("mmsend_report"), [](QWidget*) -> QWidget* { return new Tsend_report; });
    registerFactory(QStringLiteral("mmview_report"), [](QWidget*) -> QWidget* { return new Tview_report; });
}

} // namespace tamra
