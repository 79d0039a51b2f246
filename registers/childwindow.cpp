#include "childwindow.h"

#include <QLayout>

#include <memory>
#include <QMdiSubWindow>
#include <QWidget>

namespace tamra::registers {

namespace {
QMdiSubWindow* frameOf(QWidget* w) {
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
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
