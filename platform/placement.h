#pragma once
// Where a window opens and how it may be sized. Each window states its placement once, in one
// word; the top-level kinds place themselves, the main frame places its child windows.
#include <QPoint>

#include <optional>

class QWidget;

namespace tamra::ui {

enum class Placement {
    Centred, // top-level, fixed size, no maximise, centred on the desktop at its first show
    InFrame, // child window of the main frame, fixed size, not maximisable
    TopLeft, // top-level, fixed size, no maximise, 100 pixels from the left and 20 from the top
    Corner,  // top-level, fixed size, no maximise, near the top left corner of the desktop (an offset
             // from it may be given)
};

// Gives the window its placement: the size is fixed at what its controls ask for (its layout's
// size hint, following later caption changes), a top-level window loses its maximise button
// and moves into place when it is first shown. Call it once the window's layout is built.
void place(QWidget* window, Placement placement, QPoint offset = {});

// Puts a shown or about to be shown top-level window's frame at the point of the desktop, also
// when the window changes its size while the window manager frames it.
void moveFrame(QWidget* window, QPoint at);

// The placement the window stated; nothing for a window that stated none.
std::optional<Placement> placementOf(const QWidget* window);
// Where a Corner window's top-left stands from the desktop's top-left corner.
QPoint placementOffsetOf(const QWidget* window);

// True for the placements of a top-level window.
bool isTopLevel(Placement placement);

} // namespace tamra::ui
