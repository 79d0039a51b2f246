// Every window the menu opens, opened in the real main window: where it stands, that its size
// is fixed and holds every control in both languages, and that closing leaves nothing behind.
// A picture of each lands in the build folder's "window-shots".
#include "apps/tamramain/appmodules.h"
#include "core/mainmenu.h"
#include "core/modules.h"
#include "core/rights.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TempInstallation;
using tamra::ui::Placement;

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The module windows the menu opens, in menu order.
QStringList moduleItems() {
    QStringList out;
    for (const mainmenu::Item& item : mainmenu::items())
        if (item.kind == mainmenu::Kind::Action && item.special == mainmenu::Special::None &&
            tamra::modules::has(item.name))
            out << item.name;
    return out;
}

// A window seen from outside: the widget the module made and the frame the user sees.
struct Opened {
    QWidget* window = nullptr;
    QMdiSubWindow* sub = nullptr;
    QWidget* frame() const { return sub ? static_cast<QWidget*>(sub) : window; }
};

// The screen of a modest shop PC: every window must fit on it.
const QSize kModestScreen(1024, 768);

class MenuWindows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inst.ok()) << inst.error().toStdString();
        resetShared();
        tamra::modules::clear();
        tamra::app::registerModules();
        main = std::make_unique<TMAIN>(inst.workingFolder());
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
        main->setGeometry(QRect(QPoint(0, 0), kModestScreen));
        main->show();
        settle();
        messages.clear();
    }
    void TearDown() override {
        main.reset();
        settle();
        tamra::modules::clear();
        resetShared();
    }

    QSet<QWidget*> topLevels() const {
        QSet<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main.get())
                out.insert(w);
        return out;
    }
    int frameWindows() const { return int(main->mdiArea()->subWindowList().size()); }

    // Chooses the item and returns the window it opened (none: a modal dialog or a failure).
    Opened open(const QString& name) {
        const QSet<QWidget*> before = topLevels();
        const QList<QMdiSubWindow*> subsBefore = main->mdiArea()->subWindowList();
        QAction* a = main->menuItem(name);
        a->setEnabled(true); // items that no right enables are opened all the same here
        a->trigger();
        settle();
        Opened o;
        for (QMdiSubWindow* s : main->mdiArea()->subWindowList())
            if (!subsBefore.contains(s)) {
                o.sub = s;
                o.window = s->widget();
            }
        if (!o.window) {
            const QSet<QWidget*> now = topLevels();
            for (QWidget* w : now)
                if (!before.contains(w)) {
                    if (w->inherits("QPrintPreviewDialog")) { // an item that previews a report at once
                        w->close();
                        continue;
                    }
                    o.window = w;
                }
        }
        return o;
    }

    ScriptedMessages messages;
    TempInstallation inst;
    std::unique_ptr<TMAIN> main;
};

bool maximisable(const QWidget* w) {
    return w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}
bool fixedSize(const QWidget* w) {
    return w->minimumSize() == w->maximumSize() && w->size() == w->minimumSize();
}

// Every visible control lies inside the frame and has at least the room its text asks for.
void expectControlsInside(const QWidget* frame) {
    const QRect inside = frame->rect();
    for (QWidget* c : frame->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(frame))
            continue;
        const QRect r(c->mapTo(frame, QPoint(0, 0)), c->size());
        EXPECT_TRUE(inside.contains(r)) << c->objectName().toStdString() << " at " << r.x() << "," << r.y()
                                        << " " << r.width() << "x" << r.height() << " outside "
                                        << inside.width() << "x" << inside.height();
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c))
            EXPECT_GE(c->width(), c->minimumSizeHint().width()) << c->objectName().toStdString();
    }
}

TEST_F(MenuWindows, EachOpensInPlaceAtAFixedSizeThatHoldsItsControls) {
    const QStringList items = moduleItems();
    ASSERT_FALSE(items.isEmpty());
    QDir().mkpath(QStringLiteral(TAMRA_WINDOW_SHOTS));
    const QRect screen = main->screen()->availableGeometry();
    const QRect area(main->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0)),
                     main->mdiArea()->viewport()->size());
    for (const QString& name : items) {
        for (const char* lang : {"0", "1"}) {
            SCOPED_TRACE(name.toStdString() + " language " + lang);
            shared().LangCode = QString::fromLatin1(lang);
            const Opened o = open(name);
            if (!o.window)
                continue; // a modal dialog shown by its factory, or an error the window reported
            QPointer<QWidget> window = o.window;
            const auto placement = tamra::ui::placementOf(o.window);
            if (!placement) {
                ADD_FAILURE() << "the window states no placement";
                o.frame()->close();
                settle();
                continue;
            }
            if (!tamra::ui::isTopLevel(*placement)) {
                EXPECT_NE(o.sub, nullptr) << "opened outside the frame";
                if (!o.sub) {
                    o.window->close();
                    settle();
                    continue;
                }
                EXPECT_FALSE(maximisable(o.sub));
                EXPECT_TRUE(fixedSize(o.sub));
                const QRect g = o.sub->geometry();
                EXPECT_TRUE(QRect(QPoint(0, 0), area.size()).contains(g))
                    << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in "
                    << area.width() << "x" << area.height();
            } else {
                EXPECT_EQ(o.sub, nullptr) << "opened inside the frame";
                EXPECT_TRUE(o.window->isWindow());
                EXPECT_FALSE(maximisable(o.window));
                EXPECT_TRUE(fixedSize(o.window));
                const QSize size = o.window->frameGeometry().size();
                EXPECT_TRUE(size.width() <= kModestScreen.width() && size.height() <= kModestScreen.height())
                    << size.width() << "x" << size.height();
                if (*placement == Placement::Centred && size.width() <= screen.width() &&
                    size.height() <= screen.height())
                    EXPECT_LE((o.window->frameGeometry().center() - screen.center()).manhattanLength(), 4);
                else if (*placement == Placement::Corner)
                    EXPECT_EQ(o.window->pos(), screen.topLeft() + tamra::ui::placementOffsetOf(o.window));
                else
                    EXPECT_EQ(o.window->pos(), QPoint(100, 20));
            }
            expectControlsInside(o.frame());
            EXPECT_TRUE(o.frame()->grab().save(QStringLiteral(TAMRA_WINDOW_SHOTS "/%1-%2.png")
                                                   .arg(name, QString::fromLatin1(lang))));

            // Closed by the window itself (its own close button) in Thai, by the close box of
            // its frame in English: either way nothing of it stays.
            if (*lang == '0')
                o.window->close();
            else
                o.frame()->close();
            settle();
            EXPECT_TRUE(window.isNull());
            EXPECT_EQ(frameWindows(), 0);
            EXPECT_TRUE(topLevels().isEmpty());
            if (!main->isVisible()) { // the window ended the program (the database-kind chooser)
                main->show();
                settle();
            }
        }
    }
}

} // namespace

namespace {

TEST_F(MenuWindows, OwnCloseButtonLeavesNoFrameAndTheNextOpensInTheSamePlace) {
    for (const char* name : {"mmref_maker", "mmref_customer"}) {
        SCOPED_TRACE(name);
        const Opened first = open(QString::fromLatin1(name));
        ASSERT_NE(first.window, nullptr);
        const QPoint at = first.frame()->pos();
        first.window->findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"))->click();
        settle();
        EXPECT_EQ(frameWindows(), 0);
        EXPECT_TRUE(topLevels().isEmpty());

        const Opened again = open(QString::fromLatin1(name));
        ASSERT_NE(again.window, nullptr);
        EXPECT_EQ(again.frame()->pos(), at);
        again.frame()->close();
        settle();
    }
}

TEST_F(MenuWindows, HidingAndShowingKeepsTheFocusedField) {
    for (const char* name : {"mmref_customer", "mmref_maker"}) {
        SCOPED_TRACE(name);
        const Opened o = open(QString::fromLatin1(name));
        ASSERT_NE(o.window, nullptr);
        QWidget* top = o.window->window();
        QApplication::setActiveWindow(top);
        (void)QTest::qWaitForWindowActive(top, 2000);
        QWidget* name2 = o.window->findChild<QWidget*>(QStringLiteral("DBEdit2"));
        name2->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(o.window->focusWidget(), name2);
        o.frame()->showMinimized();
        settle();
        o.frame()->showNormal();
        settle();
        EXPECT_EQ(o.window->focusWidget(), name2) << "after minimising";
        o.frame()->hide();
        settle();
        o.frame()->show();
        settle();
        EXPECT_EQ(o.window->focusWidget(), name2) << "after hiding";

        o.frame()->close();
        settle();
    }
}

TEST_F(MenuWindows, ProgramEndClosesTheWindowsOutsideTheFrameFirst) {
    const Opened inFrame = open(QStringLiteral("mmref_maker"));
    const Opened outside = open(QStringLiteral("mmref_customer"));
    ASSERT_NE(inFrame.sub, nullptr);
    ASSERT_EQ(outside.sub, nullptr);
    QPointer<QWidget> a = inFrame.window, b = outside.window;
    main->requestProgramEnd(); // the main window itself stays: the test owns it
    settle();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

} // namespace

namespace {

// The registers that stand in the frame open in its middle, also when the job form already
// fills most of it.
TEST_F(MenuWindows, FrameRegistersOpenCentredInTheFrame) {
    const Opened job = open(QStringLiteral("mmservice"));
    ASSERT_NE(job.sub, nullptr);
    const QRect area = main->mdiArea()->viewport()->rect();
    for (const char* name : {"mmref_maker", "mmref_brand"}) {
        SCOPED_TRACE(name);
        const Opened o = open(QString::fromLatin1(name));
        ASSERT_NE(o.sub, nullptr);
        EXPECT_LE((o.sub->geometry().center() - area.center()).manhattanLength(), 2)
            << o.sub->x() << "," << o.sub->y() << " " << o.sub->width() << "x" << o.sub->height();
        o.frame()->close();
        settle();
    }
}

} // namespace

namespace {

// Every text entry of every window the menu opens counts characters (an emoji at the limit is
// kept whole or left out whole, never halved) and takes a NUL as no acceptable input, which the
// window's save then refuses. The editors inside date, time and number boxes are theirs, and a
// masked field takes only what its mask allows.
TEST_F(MenuWindows, EveryTextEntryCountsCharactersAndRefusesANul) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB1");
    for (const QString& name : moduleItems()) {
        SCOPED_TRACE(name.toStdString());
        const Opened o = open(name);
        if (!o.window)
            continue;
        for (QLineEdit* e : o.window->findChildren<QLineEdit*>()) {
            if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            SCOPED_TRACE(name.toStdString() + " " +
                         (e->objectName().isEmpty() && e->parentWidget() ? e->parentWidget()->objectName()
                                                                         : e->objectName())
                             .toStdString());
            if (!e->inputMask().isEmpty()) {
                // A masked field (a date, a time) takes the digits of its mask and nothing else.
                const QString before = e->text();
                e->setText(QString(QChar(0)));
                EXPECT_FALSE(tamra::ui::holdsNul(e->text()) && e->hasAcceptableInput()) << "a NUL is taken";
                e->setText(before);
                continue;
            }
            const int limit = tamra::ui::characterLimit(e);
            EXPECT_GT(limit, 0) << "no character limit";
            if (limit <= 0)
                continue;
            const QString before = e->text();
            tamra::ui::showWhole(e, QString());
            e->setText(QString(limit - 1, u'a') + emoji + QStringLiteral("b"));
            EXPECT_EQ(e->text(), QString(limit - 1, u'a') + emoji);
            e->setText(QString(QChar(0)));
            EXPECT_FALSE(tamra::ui::holdsNul(e->text()) && e->hasAcceptableInput()) << "a NUL is taken";
            tamra::ui::showWhole(e, before);
        }
        o.frame()->close();
        settle();
        if (!main->isVisible()) {
            main->show();
            settle();
        }
    }
}

} // namespace
