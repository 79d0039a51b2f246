#pragma once
// Registers the settings windows, the database-kind chooser, the counters window, the period
// close and the host publishing windows under the menu items that open them.
namespace tamra {
void registerSettingsModules();
} // namespace tamra
