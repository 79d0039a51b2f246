#pragma once
// How the main menu reaches the windows of the other subsystems without depending on them:
// each subsystem registers a creation function under the name of the menu item that opens it,
// and the program (apps/) registers them all at start.
#include <QString>

#include <functional>

class QWidget;

namespace tamra::modules {

// Creates (and returns) the module's window. The menu handler has already set the module's
// selector in the shared state. The window is returned unshown, having stated its placement
// (platform/placement.h): the main window puts an in-frame window into its multi-document area
// and shows a top-level one as a window of its own; a window that states none goes into the
// frame. A modal dialog is shown by the factory itself, which then returns nullptr.
using Factory = std::function<QWidget*(QWidget* mainWindow)>;

void registerFactory(const QString& menuItemName, Factory factory);
bool has(const QString& menuItemName);
QWidget* create(const QString& menuItemName, QWidget* mainWindow);
void clear();

} // namespace tamra::modules
