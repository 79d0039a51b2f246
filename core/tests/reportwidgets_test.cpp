// The report windows' shared controls as the user handles them.
#include "core/frames/reportwidgets.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

// A click inside the month selects it, so that the digits typed next replace it.
TEST(ReportDatePicker, AClickSelectsThePartUnderItForTyping) {
    QWidget window;
    QDateEdit* picker = tamra::reportDatePicker(&window, "DateTimePicker1");
    picker->setDate(QDate(2026, 12, 31));
    picker->resize(160, 28);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* editor = picker->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    const QPoint inMonth(editor->fontMetrics().horizontalAdvance(QStringLiteral("31/1")) + 4, editor->height() / 2);
    QTest::mouseClick(editor, Qt::LeftButton, {}, inMonth);
    EXPECT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
    QTest::keyClicks(editor, "03");
    EXPECT_EQ(picker->date(), QDate(2026, 3, 31));
}

} // namespace
