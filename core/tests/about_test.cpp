// The about box.
#include "core/sharedstate.h"
#include "core/taboutme.h"
#include "platform/codepage.h"
#include "platform/desktop.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;

namespace {

// Each test gets an empty temporary directory as the program directory, so the box finds only the
// files the test writes. The message boxes are recorded in messages, where the tests count and
// read them.
class About : public ::testing::Test {
protected:
    void SetUp() override {
        resetShared();
        // The slash is needed because file names are appended directly to AppPath.
        shared().AppPath = dir.path() + "/";
    }
    void TearDown() override {
        // A test's opener may hold references to its local variables, so it must be removed before
        // the next test could call it.
        tamra::desktop::setOpener({});
        resetShared();
    }
    // Replaces the whole file if it exists, which the link test uses to change the address. The
    // ASSERT leaves only this helper; the calling test is marked failed but runs on.
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Finds a child by object name, so these names are part of what the tests fix. A wrong name or
    // type gives a null pointer.
    template <class W> W* in(QWidget* box, const char* name) {
        return box->findChild<W*>(QString::fromLatin1(name));
    }

    ScriptedMessages messages;
    QTemporaryDir dir;
};

} // namespace

TEST(AboutTexts, DatabaseLabelAndAddressLines) {
    EXPECT_EQ(databaseLabel("1"), QStringLiteral("MySQL / MariaDB"));
    EXPECT_EQ(databaseLabel("2"), QStringLiteral("Database : MSSQL"));
    EXPECT_EQ(databaseLabel("3"), QStringLiteral("Database : SqLITE"));
    EXPECT_EQ(databaseLabel("4"), QStringLiteral("Database : PostgreSQL"));
    EXPECT_EQ(databaseLabel("5"), QString());
    EXPECT_EQ(ipLabelText({"192.168.1.10", "10.0.0.5"}), QStringLiteral("IP 192.168.1.10\n10.0.0.5\n"));
    EXPECT_EQ(ipLabelText({}), QStringLiteral("IP "));
    // Three dots in each address means IPv4 notation; an IPv6 address would fail here. With no
    // address found the loop checks nothing.
    for (const QString& a : LocalIpAddresses())
        EXPECT_EQ(a.count('.'), 3) << a.toStdString();
}

TEST_F(About, ShowsTitlesDatabaseFileAndAddresses) {
    write("tamraservice50LC.txt", QStringLiteral("สัญญาอนุญาตใช้งาน\nบรรทัดสอง").toUtf8());
    shared().DbDialect = "4";
    auto* box = new TAboutMe;
    // A QPointer turns null when its object is deleted, which is how the test sees below that the
    // box has freed itself.
    QPointer<TAboutMe> alive(box);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Quillex"));
    EXPECT_EQ(in<QLabel>(box, "lblTitle")->text(), QStringLiteral("Ostra TamraSERVICE"));
    EXPECT_EQ(in<QLabel>(box, "lblSubtitle")->text(), QStringLiteral("โปรแกรมบริหารงานซ่อม - บริการ และงานขาย"));
    EXPECT_EQ(in<QLabel>(box, "lblVersion")->text(), QStringLiteral("VER 5.58"));
    EXPECT_EQ(in<QLabel>(box, "lblDatabase")->text(), QStringLiteral("Database : PostgreSQL"));
    EXPECT_EQ(in<QLabel>(box, "lblIp")->text(), ipLabelText(LocalIpAddresses()));
    auto* text = in<QPlainTextEdit>(box, "memoText");
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("สัญญาอนุญาตใช้งาน\nบรรทัดสอง"));
    EXPECT_EQ(in<QToolButton>(box, "imgClose")->toolTip(), QStringLiteral("เลิก... ครับ"));
    // The window frame offers no close button, so imgClose is the way out that the test uses.
    EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(messages.shown.empty());

    // Several may be open; each closes and frees itself.
    auto* second = new TAboutMe;
    QPointer<TAboutMe> secondAlive(second);
    box->show();
    second->show();
    const QRect desktop = box->screen()->availableGeometry();
    // Allows two pixels in all, across both directions, for the rounding of the two centre points.
    EXPECT_LE((box->geometry().center() - desktop.center()).manhattanLength(), 2);
    in<QToolButton>(box, "imgClose")->click();
    // The deletion after a close is only posted, and no event loop runs in the test, so the posted
    // deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_FALSE(secondAlive.isNull());
    // The second box was never closed, so nothing else would free it.
    delete second;
}

TEST_F(About, FreshInstallationBringsItsText) {
    // Uses a complete installation instead of the fixture's empty directory, to check that the
    // text file comes with it and is read without a message.
    test::TempInstallation inst;
    ASSERT_TRUE(inst.ok());
    shared().AppPath = inst.appPath();
    // The box is never closed in this test, so it does not delete itself and the unique_ptr may
    // own it.
    std::unique_ptr<TAboutMe> box(new TAboutMe);
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    const QString text = in<QPlainTextEdit>(box.get(), "memoText")->toPlainText();
    EXPECT_TRUE(text.startsWith("Ostra TamraSERVICE  VER 5.58")) << text.toStdString();
    EXPECT_TRUE(text.contains("Licence")) << text.toStdString();
}

TEST_F(About, OlderTextFileInThaiCodePage) {
    // In this code page the first letter becomes the byte 0xB7, which cannot begin a UTF-8
    // character, so the text comes out right only if the reader falls back to the Thai code page.
    write("tamraservice50LC.txt", tamra::codepage::toWindows874(QStringLiteral("ทดสอบ")));
    std::unique_ptr<TAboutMe> box(new TAboutMe);
    EXPECT_EQ(in<QPlainTextEdit>(box.get(), "memoText")->toPlainText(), QStringLiteral("ทดสอบ"));
}

// Kind "3" has a label of its own, so the empty database label shows that the missing file stops
// the filling of the box, not that the kind was unknown.
TEST_F(About, MissingTextFileReportsAndLeavesTheRestEmpty) {
    shared().DbDialect = "3";
    std::unique_ptr<TAboutMe> box(new TAboutMe);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains("tamraservice50LC.txt"));
    EXPECT_TRUE(in<QLabel>(box.get(), "lblDatabase")->text().isEmpty());
    EXPECT_TRUE(in<QLabel>(box.get(), "lblIp")->text().isEmpty());
}

TEST_F(About, PublicAddressLinkIsASetting) {
    write("tamraservice50LC.txt", "x");
    QList<QUrl> opened;
    // Stands in for the desktop: it records the address and reports success, so no browser starts
    // during the test.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    std::unique_ptr<TAboutMe> box(new TAboutMe);
    box->show();
    auto* link = in<QLabel>(box.get(), "lblPublicIp");
    EXPECT_EQ(link->text(), QStringLiteral("Public IP Address"));
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(DefaultPublicIpAddress));

    // Written while the box is already open. The next click must use it, so the address is read at
    // each click and not once when the box is built; the line end must not become part of it.
    write(PublicIpFile, "https://ip.example.net/show\n");
    EXPECT_EQ(publicIpAddressPage(shared().AppPath), QStringLiteral("https://ip.example.net/show"));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(opened.last(), QUrl("https://ip.example.net/show"));
    // Only a web address is taken from the file.
    write(PublicIpFile, "file:///etc/passwd\n");
    EXPECT_EQ(publicIpAddressPage(shared().AppPath), DefaultPublicIpAddress);

    // The link turns black under the mouse and gray again outside it.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Sent straight to the label, so the result does not depend on where the real mouse pointer
    // is.
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_TRUE(link->styleSheet().contains("black"));
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_TRUE(link->styleSheet().contains("gray"));
}

TEST_F(About, PublicAddressThatCannotBeOpenedIsNamed) {
    write("tamraservice50LC.txt", "x");
    // Returning false plays a desktop that could not open the page; the message must then name the
    // address so the user can still copy it.
    tamra::desktop::setOpener([](const QUrl&) { return false; });
    std::unique_ptr<TAboutMe> box(new TAboutMe);
    box->show();
    QTest::mouseClick(in<QLabel>(box.get(), "lblPublicIp"), Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.last().contains(DefaultPublicIpAddress)) << messages.last().toStdString();
}
