#include "platform/codepage.h"

#include <gtest/gtest.h>

TEST(Codepage, ThaiAndAsciiMapToWindows874) {
    const QByteArray b = tamra::codepage::toWindows874(QStringLiteral("ก'a,฿๙"));
    EXPECT_EQ(b, QByteArray("\xA1'a,\xDF\xF9"));
    EXPECT_EQ(tamra::codepage::fromWindows874(b), QStringLiteral("ก'a,฿๙"));
    // Characters outside the code page do not stop the conversion.
    EXPECT_EQ(tamra::codepage::toWindows874(QStringLiteral("a€b😀c")).size(), 5);
}
