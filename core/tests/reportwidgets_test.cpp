// The report windows' shared controls as the user handles them.
#include "core/frames/reportwidgets.h"

#include "core/helpers.h"
#include "platform/report/report.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QSpinBox>
#include <QLineEdit>
#include <QTest>

#include <tuple>

namespace {

// A date box on 31/12/2026, shown in an active window.
class ReportDatePicker : public testing::Test {
protected:
    void SetUp() override {
        picker = tamra::reportDatePicker(&window, "DateTimePicker1");
        picker->setDate(QDate(2026, 12, 31));
        picker->resize(160, 28);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        editor = picker->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
    }
    QWidget window;
    QDateEdit* picker = nullptr;
    QLineEdit* editor = nullptr;
};

// A click inside the month selects it, so that the digits typed next replace it.
TEST_F(ReportDatePicker, AClickSelectsThePartUnderItForTyping) {
    const QPoint inMonth(editor->fontMetrics().horizontalAdvance(QStringLiteral("31/1")) + 4, editor->height() / 2);
    QTest::mouseClick(editor, Qt::LeftButton, {}, inMonth);
    EXPECT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(editor, "03");
    EXPECT_EQ(picker->date(), QDate(2026, 3, 31));
}

// Types the date into the box part by part, as a user does, from 31/12/2568.
void typeDate(QDateEdit* picker, QLineEdit* editor, const QString& typed) {
    picker->setDate(QDate(2025, 12, 31));
    picker->setFocus();
    for (auto [section, at, n] : {std::tuple{QDateTimeEdit::DaySection, 0, 2},
                                  std::tuple{QDateTimeEdit::MonthSection, 3, 2},
                                  std::tuple{QDateTimeEdit::YearSection, 6, 4}}) {
        picker->setSelectedSection(section);
        QTest::keyClicks(editor, typed.mid(at, n));
    }
}

// The box counts years in the Buddhist era in its text, in what is typed and in its calendar,
// while its date is the day itself; a whole date that is no real day of these times gets the
// date message and the box keeps its date.
TEST_F(ReportDatePicker, ShowsAndTakesTheBuddhistEraYear) {
    tamra::test::ScriptedMessages messages;
    EXPECT_EQ(editor->text(), QStringLiteral("31/12/2569"));
    EXPECT_EQ(tamra::buddhistDateBoxText(QDate(2027, 1, 1)), QStringLiteral("01/01/2570"));

    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(editor, "2568");
    EXPECT_EQ(picker->date(), QDate(2025, 12, 31));
    EXPECT_EQ(editor->text(), QStringLiteral("31/12/2568"));

    // Typed section by section: the day and month are taken as they come, a year that is not
    // of these times is refused with the message, and the box shows the date it holds.
    for (auto [typed, kept] : {std::pair{"05/01/2027", QDate(2025, 1, 5)}, std::pair{"01/01/2400", QDate(2025, 1, 1)}}) {
        SCOPED_TRACE(typed);
        messages.clear();
        typeDate(picker, editor, QString::fromLatin1(typed));
        EXPECT_EQ(editor->text(), QString::fromLatin1(typed));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList{tamra::WrongDateText()});
        EXPECT_EQ(picker->date(), kept);
        EXPECT_EQ(editor->text(), tamra::buddhistDateBoxText(picker->date()));
    }
    // A day the month does not have cannot be typed into the box at all.
    messages.clear();
    typeDate(picker, editor, QStringLiteral("31/02/2567"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(picker->date().isValid());
    EXPECT_NE(editor->text(), QStringLiteral("31/02/2567"));
    EXPECT_EQ(editor->text(), tamra::buddhistDateBoxText(picker->date()));

    // The calendar's year is the Buddhist-era one, both ways.
    QCalendarWidget* calendar = picker->calendarWidget();
    auto* year = calendar->findChild<QSpinBox*>(QStringLiteral("BuddhistYear"));
    ASSERT_NE(year, nullptr);
    calendar->setCurrentPage(2026, 5);
    EXPECT_EQ(year->value(), 2569);
    year->setValue(2570);
    EXPECT_EQ(calendar->yearShown(), 2027);
}

// From moves To to the end of its month only when the user changes it: leaving it as it was, or
// a date the program sets, moves nothing. The calendar hook runs when the calendar closes, not
// while the box is typed into or passed through.
TEST_F(ReportDatePicker, FromMovesToOnItsOwnChangeAndTheCalendarHookRunsWhenItCloses) {
    auto* to = tamra::reportDatePicker(&window, "DateTimePicker2");
    auto* next = new QLineEdit(&window);
    to->show();
    next->show();
    tamra::followFromDate(picker, to);
    int closed = 0;
    tamra::onCalendarClosed(picker, [&] { ++closed; });
    const QDate kept(2026, 6, 30);
    to->setDate(kept);

    picker->setFocus(); // tabbing through
    next->setFocus();
    picker->setFocus();
    QTest::keyClick(editor, Qt::Key_Return);
    next->setFocus();
    EXPECT_EQ(to->date(), kept);

    typeDate(picker, editor, QStringLiteral("15/02/2568"));
    EXPECT_EQ(to->date(), kept); // still typing
    next->setFocus();
    EXPECT_EQ(picker->date(), QDate(2025, 2, 15));
    EXPECT_EQ(to->date(), QDate(2025, 2, 28));

    to->setDate(kept);
    picker->setDate(QDate(2024, 5, 5)); // set by the program
    emit picker->editingFinished();
    EXPECT_EQ(to->date(), kept);
    EXPECT_EQ(closed, 0);

    QCalendarWidget* calendar = picker->calendarWidget();
    calendar->window()->show();
    emit calendar->clicked(QDate(2024, 2, 10)); // a day picked
    EXPECT_EQ(to->date(), QDate(2024, 2, 29));
    EXPECT_FALSE(calendar->window()->isVisible());
    EXPECT_EQ(closed, 1);
    calendar->window()->show();
    calendar->window()->close(); // left without a pick
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(to->date(), QDate(2024, 2, 29));

    EXPECT_EQ(tamra::monthEdge(QDate(2024, 12, 17), false), QDate(2024, 12, 1));
    EXPECT_EQ(tamra::monthEdge(QDate(2024, 12, 17), true), QDate(2024, 12, 31));
}

} // namespace

// ---------------------------------------------------------------- long layouts

namespace {

std::unique_ptr<tamra::report::Report> longList(int rows) {
    auto r = std::make_unique<tamra::report::Report>();
    r->page = tamra::report::PageSetup::letter();
    tamra::report::RowSet set({QStringLiteral("no")});
    for (int i = 0; i < rows; ++i)
        set.append({i});
    r->setRows(std::move(set));
    r->addBand(tamra::report::BandKind::Detail, 6).field(QStringLiteral("no"), {0, 0, 30, 6}, QStringLiteral("no"));
    return r;
}

} // namespace

TEST(LayoutProgress, StepsThroughTheRowsAndACancelLeavesNoPages) {
    auto r = longList(2000);
    std::vector<int> seen;
    EXPECT_TRUE(tamra::layoutWithProgress(*r, [&](int done, int total) {
        EXPECT_EQ(total, 2000);
        seen.push_back(done);
        return true;
    }));
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1750);
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(r->layout().pages.empty());
    EXPECT_FALSE(tamra::layoutCancelled(*r));

    auto cancelled = longList(2000);
    int calls = 0;
    EXPECT_FALSE(tamra::layoutWithProgress(*cancelled, [&](int done, int) {
        ++calls;
        return done < 500;
    }));
    EXPECT_EQ(calls, 3); // 0, 250, then 500 says stop
    EXPECT_TRUE(cancelled->layout().pages.empty());
    EXPECT_TRUE(tamra::layoutCancelled(*cancelled));
    // The detail band's own hook is back as it was.
    EXPECT_FALSE(bool(cancelled->band(tamra::report::BandKind::Detail)->beforePrint));
}
