#pragma once
// Closing and minimising a module window that the main window may hold in its frame (inside a
// QMdiSubWindow) or that stands on its own (tests, pick dialogs). Where it opens is its
// placement word (platform/placement.h).

class QWidget;

namespace tamra::registers {

// Closes the window through its frame window when it has one, so nothing empty stays behind.
void closeChild(QWidget* window);
// Minimises the window (its frame window when it has one).
void minimiseChild(QWidget* window);

} // namespace tamra::registers
