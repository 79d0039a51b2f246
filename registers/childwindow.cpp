#include "childwindow.h"

#include <QGuiApplication>
#include <QLayout>

#include <memory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace tamra::registers {

namespace {
QMdiSubWindow* frameOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}
void placeFrame(QMdiSubWindow* sub, const ChildLook& look);
} // namespace

void placeChild(QWidget* window, const ChildLook& look) {
    if (QMdiSubWindow* sub = frameOf(window)) {
        // The frame shows its window before the window's first show is over: change the
        // frame once that is done.
        QMetaObject::invokeMethod(sub, [sub, look] { placeFrame(sub, look); }, Qt::QueuedConnection);
        return;
    }
    // A window of its own that its opener has already put in place stays there: moved before it
    // was first shown, its frame is where the opener said.
    if (!window->isWindow() || window->testAttribute(Qt::WA_Moved))
        return;
    if (QScreen* sc = window->screen()) {
        const QRect avail = sc->availableGeometry();
        if (look.placement == Placement::Offset)
            window->move(avail.topLeft() + look.offset);
        else
            window->move(avail.center() - window->rect().center());
    }
}

namespace {
void placeFrame(QMdiSubWindow* sub, const ChildLook& look) {
    {
        Qt::WindowFlags flags = sub->windowFlags();
        if (look.borderless)
            flags = Qt::SubWindow | Qt::FramelessWindowHint;
        else if (!look.maximisable)
            flags &= ~Qt::WindowMaximizeButtonHint;
        if (flags != sub->windowFlags()) {
            sub->setWindowFlags(flags);
            sub->show();
        }
        sub->adjustSize();
        QWidget* area = sub->mdiArea() ? sub->mdiArea()->viewport() : sub->parentWidget();
        if (look.placement == Placement::Offset || !area)
            sub->move(look.offset);
        else
            sub->move(std::max(0, (area->width() - sub->width()) / 2),
                      std::max(0, (area->height() - sub->height()) / 2));
    }
}
} // namespace

void closeChild(QWidget* window) {
    if (QMdiSubWindow* sub = frameOf(window))
        sub->close();
    else
        window->close();
}

void minimiseChild(QWidget* window) {
    QMdiSubWindow* sub = frameOf(window);
    if (!sub) {
        window->showMinimized();
        return;
    }
    // A frame window held at its window's size cannot shrink to its minimised title bar: it
    // lets go of the size while minimised and takes it again when restored.
    QLayout* l = sub->layout();
    if (l && l->sizeConstraint() == QLayout::SetFixedSize) {
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        auto restored = std::make_shared<QMetaObject::Connection>();
        *restored = QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub,
                                     [sub, restored](Qt::WindowStates, Qt::WindowStates now) {
                                         if (now & Qt::WindowMinimized)
                                             return;
                                         QObject::disconnect(*restored);
                                         if (QLayout* fixed = sub->layout())
                                             fixed->setSizeConstraint(QLayout::SetFixedSize);
                                     });
    }
    sub->showMinimized();
}

} // namespace tamra::registers
