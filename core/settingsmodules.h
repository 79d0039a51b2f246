#pragma once
// Registers the settings windows, the database-kind chooser and the counters window under the
// menu items that open them.
namespace tamra {
void registerSettingsModules();
} // namespace tamra
