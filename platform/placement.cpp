#include "placement.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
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
const char* const kPlacerName = "tamraFirstShowPlacer";

bool placedInFrame(Placement placement) {
    return placement == Placement::FrameCentred || placement == Placement::FrameCorner;
}

// Moves a child window's frame into its place in the main frame, without a title bar when the
// window asked for none.
void placeFrame(QMdiSubWindow* sub, Placement placement, QPoint offset, Border border) {
    if (border == Border::None) {
        const Qt::WindowFlags flags = Qt::SubWindow | Qt::FramelessWindowHint;
        if (flags != sub->windowFlags()) {
            sub->setWindowFlags(flags);
            sub->show();
        }
    }
    if (!placedInFrame(placement))
        return;
    sub->adjustSize();
    QWidget* area = sub->mdiArea() ? sub->mdiArea()->viewport() : sub->parentWidget();
    if (placement == Placement::FrameCorner || !area)
        sub->move(offset);
    else
        sub->move(std::max(0, (area->width() - sub->width()) / 2), std::max(0, (area->height() - sub->height()) / 2));
}

// Moves its window into place at the window's first show, then goes away.
class FirstShowPlacer : public QObject {
public:
    FirstShowPlacer(QWidget* window, Placement placement, Border border)
        : QObject(window), m_placement(placement), m_border(border) {
        setObjectName(QLatin1String(kPlacerName));
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show)
            return false;
        if (isTopLevel(m_placement)) {
            if (!w->isWindow())
                return false;
            placeOnDesktop(w);
        } else if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
            // The frame shows its window before the window's first show is over: the frame is
            // changed once that is done.
            QMetaObject::invokeMethod(
                sub, [sub, p = m_placement, at = placementOffsetOf(w), b = m_border] { placeFrame(sub, p, at, b); },
                Qt::QueuedConnection);
        } else if (w->isWindow() && !w->testAttribute(Qt::WA_Moved) && placedInFrame(m_placement)) {
            // A window made for the frame standing on its own: where its opener has put it, or
            // at the same place of the desktop.
            if (QScreen* screen = w->screen()) {
                const QRect free = screen->availableGeometry();
                w->move(m_placement == Placement::FrameCorner ? free.topLeft() + placementOffsetOf(w)
                                                              : free.center() - w->rect().center());
            }
        }
        w->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    void placeOnDesktop(QWidget* w) const {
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
    }

    Placement m_placement;
    Border m_border;
};

} // namespace

bool isTopLevel(Placement placement) {
    return placement == Placement::Centred || placement == Placement::TopLeft || placement == Placement::Corner;
}

void place(QWidget* window, Placement placement, QPoint offset, Border border) {
    // Stated again, the window's placement is the last one stated.
    for (QObject* placer : window->findChildren<QObject*>(QLatin1String(kPlacerName), Qt::FindDirectChildrenOnly)) {
        window->removeEventFilter(placer);
        delete placer;
    }
    window->setProperty(kProperty, int(placement));
    window->setProperty(kOffsetProperty, offset);
    if (QLayout* l = window->layout())
        l->setSizeConstraint(QLayout::SetFixedSize);
    else
        window->setFixedSize(window->sizeHint());
    if (!isTopLevel(placement)) {
        if (placedInFrame(placement) || border == Border::None)
            new FirstShowPlacer(window, placement, border);
        return;
    }
    // A dialog-type window stays above the window that owns it (the main window, or the form
    // that opened it); a plain one would fall behind the maximised main window at its next click.
    const bool visible = window->isVisible();
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    new FirstShowPlacer(window, placement, border);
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
