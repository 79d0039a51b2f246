#pragma once
// Placing and closing a module window that the main window may hold in its frame (inside a
// QMdiSubWindow) or that stands on its own (tests, pick dialogs).
#include <QPoint>

class QWidget;

namespace tamra::registers {

enum class Placement {
    Centred, // centred on the frame's client area (or on the screen when standing alone)
    Offset,  // at an offset from the top-left corner of the frame's client area
};

struct ChildLook {
    Placement placement = Placement::Centred;
    QPoint offset;            // Offset: pixels from the left and the top
    bool borderless = false;  // no title bar or border in the frame
    bool maximisable = true;
};

// Applies the placement and look once the window has its size (call from the first showEvent).
void placeChild(QWidget* window, const ChildLook& look);
// Closes the window through its frame window when it has one, so nothing empty stays behind.
void closeChild(QWidget* window);
// Minimises the window (its frame window when it has one).
void minimiseChild(QWidget* window);

} // namespace tamra::registers
