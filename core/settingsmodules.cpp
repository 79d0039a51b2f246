#include "settingsmodules.h"

#include "core/modules.h"
#include "core/tcheck_head.h"
#include "core/tchoose_database.h"
#include "core/tref_office_sql.h"
#include "core/tref_print.h"
#include "core/tref_sys_sql.h"

namespace tamra {

void registerSettingsModules() {
    using tamra::modules::registerFactory;
    registerFactory(QStringLiteral("mmref_office"), [](QWidget*) -> QWidget* { return new TRef_Office_Sql; });
    registerFactory(QStringLiteral("mmref_sys"), [](QWidget*) -> QWidget* { return new TRef_Sys_Sql; });
    registerFactory(QStringLiteral("mmref_print"), [](QWidget*) -> QWidget* { return new TRef_Print; });
    registerFactory(QStringLiteral("mmchoose_database"),
                    [](QWidget* main) -> QWidget* { return TChoose_Database::create(main); });
    registerFactory(QStringLiteral("mmCheck_Head"), [](QWidget*) -> QWidget* { return new Tcheck_head; });
}

} // namespace tamra
