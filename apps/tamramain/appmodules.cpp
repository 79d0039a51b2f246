#include "appmodules.h"

#include "core/settingsmodules.h"
#include "registers/modules.h"

namespace tamra::app {

void registerModules() {
    tamra::registers::registerModules();
    tamra::registerSettingsModules();
}

} // namespace tamra::app
