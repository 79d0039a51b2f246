/*
 * Passes one call on to six registration functions in a fixed order and keeps no state; main calls
 * it before it builds the main window.
 */
#include "appmodules.h"

#include "core/settingsmodules.h"
#include "printing/modules.h"
#include "registers/modules.h"
#include "service/modules.h"
#include "reports/modules.h"
#include "trade/modules.h"

namespace tamra::app {

void registerModules() {
    tamra::registers::registerModules();
    tamra::registerSettingsModules();
    tamra::service::registerModules();
    tamra::trade::registerModules();
    tamra::reports::registerModules();
    tamra::printing::registerModules();
}

} // namespace tamra::app
