#include "trade/modules.h"

#include "core/modules.h"
#include "trade/tradedocwindow.h"

namespace tamra::trade {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmoutstock"), [](QWidget*) -> QWidget* { return new Tmobile; });
    tamra::modules::registerFactory(QStringLiteral("mmquotation"), [](QWidget*) -> QWidget* { return new Tmobile; });
    tamra::modules::registerFactory(QStringLiteral("mminstock"), [](QWidget*) -> QWidget* { return new Tinstock; });
    tamra::modules::registerFactory(QStringLiteral("mmorder"), [](QWidget*) -> QWidget* { return new Tinstock; });
}

} // namespace tamra::trade
