#pragma once
// Menu items of the trade and stock reports, for the main window's module registry.
namespace tamra::reports {

void registerModules();

} // namespace tamra::reports
