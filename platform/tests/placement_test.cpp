// Window placement: the size follows what the controls ask for, top-level windows lose their
// maximise button and move into place at their first show only.
#include "platform/placement.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using tamra::ui::Placement;

namespace {

// A window with one captioned button in a layout, so its wanted size comes from the caption. The
// widget owns the button, so the plain pointer is valid as long as the widget lives.
struct Window {
    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    QPushButton* button = nullptr;
    Window() {
        auto* l = new QVBoxLayout(w.get());
        button = new QPushButton(QStringLiteral("บัน&ทึก"), w.get());
        l->addWidget(button);
    }
};

TEST(Placement, TopLevelWindowsAreFixedWithoutMaximiseAndPlacedOnceAtFirstShow) {
    for (Placement p : {Placement::Centred, Placement::TopLeft, Placement::Corner}) {
        SCOPED_TRACE(int(p));
        Window win;
        tamra::ui::place(win.w.get(), p, p == Placement::Corner ? QPoint(2, 5) : QPoint());
        EXPECT_EQ(tamra::ui::placementOf(win.w.get()), p);
        EXPECT_FALSE(win.w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        win.w->show();
        // Lets the events of the first show run, so that size and position are final before they
        // are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(win.w->minimumSize(), win.w->maximumSize());
        const QRect screen = win.w->screen()->availableGeometry();
        // Worked out after the show, since centring needs the final size. On an available area of
        // 1920 by 1080 at the origin the centre is (959, 539), so a 200 by 100 window goes to
        // (859, 489). TopLeft is a fixed point, while Corner counts from the area's own corner.
        const QPoint expected = p == Placement::TopLeft  ? QPoint(100, 20)
                                : p == Placement::Corner ? screen.topLeft() + QPoint(2, 5)
                                                         : screen.center() - QPoint(win.w->width() / 2, win.w->height() / 2);
        EXPECT_EQ(win.w->pos(), expected);

        // Moved by the user, hidden and shown again: it stays where the user put it.
        win.w->move(expected + QPoint(30, 40));
        // The move above differs from the first place in both directions, so placing the window
        // again at this second show would be noticed.
        win.w->hide();
        win.w->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(win.w->pos(), expected + QPoint(30, 40));
    }
}

TEST(Placement, SizeFollowsTheControlsAfterALongerCaption) {
    Window win;
    tamra::ui::place(win.w.get(), Placement::InFrame);
    win.w->show();
    QCoreApplication::processEvents();
    const int before = win.w->width();
    win.button->setText(QStringLiteral("กลับใช้ข้อมูลนี้ กลับใช้ข้อมูลนี้ กลับใช้ข้อมูลนี้"));
    // The new caption changes the button's size hint, and the layout answers through a posted
    // event that has to run first.
    QCoreApplication::processEvents();
    EXPECT_GT(win.w->width(), before);
    EXPECT_GE(win.button->width(), win.button->sizeHint().width());
    // Still a fixed size, now the larger one: both limits must move together, or the old maximum
    // would hold the window back.
    EXPECT_EQ(win.w->minimumSize(), win.w->maximumSize());
}

} // namespace
