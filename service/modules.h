#pragma once
// Menu items of the repair side, for the main window's module registry.
namespace tamra::service {

// Registers the repair job form ("mmservice", a new form each time), the repair history and
// the repair report windows under their menu items.
void registerModules();

} // namespace tamra::service
