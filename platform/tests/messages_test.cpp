// The message boxes as the user sees them.
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

namespace {

// A box with a short message is still as wide as its title needs.
TEST(MessageBoxes, ShortMessageBoxShowsItsWholeTitle) {
    const QString title = QStringLiteral("Ostra  TamraSERVICE 5.0");
    int width = 0;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->accept();
        }
    });
    tamra::ui::info(QStringLiteral("ยังไม่ส่งคืน..."), nullptr, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 120);
}

} // namespace
