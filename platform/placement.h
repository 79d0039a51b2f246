#pragma once
// Where a window opens and how it may be sized. Each window states its placement once, in one
// word with an optional offset; the top-level kinds place themselves, and a child window of the
// main frame is put in its place in the frame at its first show.
#include <QPoint>

#include <optional>

class QWidget;

namespace tamra::ui {

enum class Placement {
    Centred, // top-level, fixed size, no maximise, centred on the desktop at its first show
    InFrame, // child window of the main frame, fixed size, not maximisable, where the frame puts it
    TopLeft, // top-level, fixed size, no maximise, 100 pixels from the left and 20 from the top
    Corner,  // top-level, fixed size, no maximise, near the top left corner of the desktop (an offset
             // from it may be given)
    FrameCentred, // as InFrame, centred on the frame's client area; standing alone, on the desktop
    FrameCorner,  // as InFrame, at the offset from the frame's client area's top-left corner;
                  // standing alone, from the desktop's
};

// The frame around a child window of the main frame: a title bar with its buttons, or none.
enum class Border { Titled, None };

// Gives the window its placement: the size is fixed at what its controls ask for (its layout's
// size hint, following later caption changes), a top-level window loses its maximise button
// and moves into place when it is first shown, a child window's frame is moved into place in
// the main frame once the frame has shown it. A window standing alone that its opener moved
// before its first show stays where the opener put it. Call it once the window's layout is built.
void place(QWidget* window, Placement placement, QPoint offset = {}, Border border = Border::Titled);

// Puts a shown or about to be shown top-level window's frame at the point of the desktop, also
// when the window changes its size while the window manager frames it.
void moveFrame(QWidget* window, QPoint at);

// The placement the window stated; nothing for a window that stated none.
std::optional<Placement> placementOf(const QWidget* window);
// Where a Corner or FrameCorner window's top-left stands from the desktop's (the frame's) corner.
QPoint placementOffsetOf(const QWidget* window);

// True for the placements of a top-level window.
bool isTopLevel(Placement placement);

} // namespace tamra::ui
