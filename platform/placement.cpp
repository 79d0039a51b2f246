#include "placement.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace tamra::ui {

// Puts the window's frame at the point. A size change the window makes while it is being mapped
// puts its inside, not its frame, there; once the window manager has framed it, the frame is
// moved to the point again.
void moveFrame(QWidget* w, QPoint at) {
    w->move(at);
    QTimer::singleShot(300, w, [w, at] {
        if (w->frameGeometry().topLeft() != at)
            w->move(at);
    });
}

namespace {

const char* const kProperty = "tamraPlacement";
const char* const kOffsetProperty = "tamraPlacementOffset";

// Moves its window into place at the window's first show, then goes away.
class FirstShowPlacer : public QObject {
public:
    FirstShowPlacer(QWidget* window, Placement placement) : QObject(window), m_placement(placement) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && w->isWindow()) {
            if (m_placement == Placement::TopLeft) {
                moveFrame(w, QPoint(100, 20));
            } else if (m_placement == Placement::Corner) {
                if (QScreen* screen = w->screen())
                    moveFrame(w, screen->availableGeometry().topLeft() + placementOffsetOf(w));
            } else if (QScreen* screen = w->screen()) {
                const QRect free = screen->availableGeometry();
                QPoint at = free.center() - QPoint(w->width() / 2, w->height() / 2);
                at.setX(std::max(at.x(), free.left()));
                at.setY(std::max(at.y(), free.top()));
                w->move(at);
            }
            w->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    Placement m_placement;
};

} // namespace

bool isTopLevel(Placement placement) {
    return placement != Placement::InFrame;
}

void place(QWidget* window, Placement placement, QPoint offset) {
    window->setProperty(kProperty, int(placement));
    window->setProperty(kOffsetProperty, offset);
    if (QLayout* l = window->layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->sizeHint());
    if (!isTopLevel(placement))
        return;
    // A dialog-type window stays above the window that owns it (the main window, or the form
    // that opened it); a plain one would fall behind the maximised main window at its next click.
    const bool visible = window->isVisible();
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new FirstShowPlacer(window, placement);
    if (visible)
        window->show();
}

std::optional<Placement> placementOf(const QWidget* window) {
    const QVariant v = window->property(kProperty);
    if (!v.isValid())
        return std::nullopt;
    return Placement(v.toInt());
}

QPoint placementOffsetOf(const QWidget* window) {
    return window->property(kOffsetProperty).toPoint();
}

} // namespace tamra::ui
