// The quick-sale buttons window and its picture rule.
#include "registers/tests/registerfixture.h"

#include "registers/productpagemodel.h"
#include "registers/quicksale.h"
#include "registers/tref_declare.h"

#include <QPointer>
#include <QTableWidget>
#include <QTableView>

using namespace tamra::test;
using tamra::registers::quickSalePicture;
using tamra::registers::TRef_declare;

namespace {

// The expected picture is either the code plus .jpg or the second argument unchanged. 020 passes
// and 021 does not, 017 keeps old.jpg although it lies between 016 and 018, and "5", "0005" and
// "005 " all fail, so the match is on the exact three characters and not on a numeric value.
TEST(QuickSalePicture, OnlyTheNumberedCodesNameAPicture) {
    const struct {
        const char* code;
        const char* picture;
    } cases[] = {
        {"001", "001.jpg"}, {"005", "005.jpg"}, {"016", "016.jpg"}, {"018", "018.jpg"}, {"020", "020.jpg"},
        {"017", "old.jpg"}, {"000", "old.jpg"}, {"021", "old.jpg"}, {"A05", "old.jpg"}, {"5", "old.jpg"},
        {"0005", "old.jpg"}, {"005 ", "old.jpg"}, {"", "old.jpg"}, {"../001", "old.jpg"}, {"00/", "old.jpg"},
        {"0.5", "old.jpg"}, {"๐๐๕", "old.jpg"}, // Thai digits are no file number
    };
    for (const auto& c : cases)
        EXPECT_EQ(quickSalePicture(QString::fromUtf8(c.code), QStringLiteral("old.jpg")), QString::fromUtf8(c.picture))
            << c.code;
}

class QuickSale : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // An early return leaves db and w empty. TearDown still runs then, and copes because
        // deleting a null pointer and resetting an empty unique_ptr do nothing.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        for (const char* p : {"005", "017", "X1"})
            db->c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name) VALUES (?, ?)"),
                        {QString::fromLatin1(p), QStringLiteral("สินค้า ") + QString::fromLatin1(p)});
        // These values differ from what the saves below would write, so a test can tell a column
        // that was kept from one that was overwritten. The window is created after this update and
        // therefore opens on these values.
        db->c->exec(QStringLiteral("UPDATE declare_product SET DE_PICT = 'keep.jpg', DE_ALIASE = 'Cola', "
                                   "DE_PRO_NO = 'X1', DE_PRO_NAME = 'old' WHERE DE_NO = '002'"));
        w = new TRef_declare;
        showActive(w);
        w->findChild<QTableWidget*>("DBGrid1")->setCurrentCell(1, 0); // button 002
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // Reads the stored row with its own query, past the window. A missing row gives an empty list,
    // which cannot equal the four expected values.
    QStringList row(const char* key) {
        QSqlQuery q = db->c->exec(
            QStringLiteral("SELECT DE_ALIASE, DE_PRO_NO, DE_PRO_NAME, DE_PICT FROM declare_product WHERE DE_NO = ?"),
            {QString::fromLatin1(key)});
        QStringList out;
        if (q.next())
            for (int i = 0; i < 4; ++i)
                out << q.value(i).toString();
        return out;
    }
    // Picks a product by a real mouse click, the way a user does. The index comes from products()
    // and the rectangle from DBGrid2, so this relies on the grid showing that same model directly.
    void chooseProduct(const QString& code) {
        auto* m = w->products();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->code(r) == code) {
                auto* grid = child<QTableView>(w, "DBGrid2");
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(m->index(r, 0)).center());
                return;
            }
        // Records a failure without stopping the test, so a mistyped code shows up here as well as
        // in the checks that follow.
        ADD_FAILURE() << code.toStdString();
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<TRef_declare> w;
};

TEST_P(QuickSale, AssigningAProductSetsItsPictureOnlyForNumberedCodes) {
    EXPECT_EQ(w->rowCount(), 20);
    click(w, "SpeedButton1");
    EXPECT_FALSE(child<QWidget>(w, "ToolBar1")->isVisible());
    EXPECT_EQ(text(w, "Edit1"), "Cola");
    EXPECT_EQ(focusName(), "Edit1");
    chooseProduct("017");
    EXPECT_EQ(text(w, "Edit2"), QStringLiteral("สินค้า 017"));
    click(w, "Button1");
    // 017 is a product but not a numbered picture code, so the product columns change while
    // keep.jpg and the untouched caption stay.
    EXPECT_EQ(row("002"), (QStringList{"Cola", "017", QStringLiteral("สินค้า 017"), "keep.jpg"}));
    EXPECT_TRUE(child<QWidget>(w, "ToolBar1")->isVisible());
    // The save leaves row 1 current, which lets the second assignment work on button 002 without
    // selecting it again.
    EXPECT_EQ(w->currentIndex(), 1);

    click(w, "SpeedButton1");
    chooseProduct("005");
    setText(w, "Edit1", QStringLiteral("น้ำ"));
    click(w, "Button1");
    EXPECT_EQ(row("002"), (QStringList{QStringLiteral("น้ำ"), "005", QStringLiteral("สินค้า 005"), "005.jpg"}));
}

TEST_P(QuickSale, CaptionOnlyBlankAndCancel) {
    // Only a product chosen in the list changes the product; typing its name does not.
    click(w, "SpeedButton1");
    setText(w, "Edit1", QStringLiteral("Soda"));
    setText(w, "Edit2", QStringLiteral("typed name"));
    click(w, "Button1");
    // The name typed into Edit2 is dropped: X1 and its old name remain, and only the caption is
    // written.
    EXPECT_EQ(row("002"), (QStringList{"Soda", "X1", "old", "keep.jpg"}));

    click(w, "SpeedButton1");
    chooseProduct("005");
    click(w, "Button2");
    EXPECT_EQ(row("002"), (QStringList{"Soda", "X1", "old", "keep.jpg"}));

    click(w, "SpeedButton2");
    EXPECT_EQ(text(w, "Edit1"), QStringLiteral("ว่าง"));
    click(w, "Button1");
    // Blanking clears the product code and name but keeps the picture. toString() also turns NULL
    // into an empty string, so either form in the database satisfies this check.
    EXPECT_EQ(row("002"), (QStringList{QStringLiteral("ว่าง"), "", "", "keep.jpg"}));
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The caption counts characters and a NUL in it is refused at the save.
TEST_P(QuickSale, CaptionTakesAnEmojiWholeAndRefusesANul) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB1");
    click(w, "SpeedButton1");
    setText(w, "Edit1", QStringLiteral("So") + QChar(0) + QStringLiteral("da"));
    click(w, "Button1");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    EXPECT_EQ(row("002"), (QStringList{"Cola", "X1", "old", "keep.jpg"}));
    messages.clear();
    // The refused save left the button open for editing, so the caption is simply retyped here
    // without pressing SpeedButton1 again.
    setText(w, "Edit1", QStringLiteral("Soda") + emoji);
    click(w, "Button1");
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(row("002").value(0), QStringLiteral("Soda") + emoji);
}

// An UPDATE of a deleted row raises no database error, it just changes no row. The window has to
// report that as a failed save and keep the edit panel open.
TEST_P(QuickSale, SavingAButtonDeletedElsewhereFails) {
    click(w, "SpeedButton1");
    db->c->exec(QStringLiteral("DELETE FROM declare_product WHERE DE_NO = '002'"));
    click(w, "Button1");
    EXPECT_EQ(messages.last(), QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
    EXPECT_TRUE(child<QWidget>(w, "Panel1")->isVisible());
}

// The label becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, QuickSale, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
