// The printing windows driven headless on SQLite and PostgreSQL: the usage sticker dialog and
// its sheet, the barcode label window and the cheque window with its offsets.
#include "registers/tests/registerfixture.h"

#include "core/modules.h"
#include "platform/clock.h"
#include "printing/chequelayout.h"
#include "printing/labelgrid.h"
#include "printing/modules.h"
#include "printing/tlabel_drug.h"
#include "printing/tprint_barcode.h"
#include "printing/tprn_cheque.h"
#include "printing/usagestickers.h"
#include "registers/tref_part_sql.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tamra::test;
using namespace tamra::printing;
using tamra::shared;
using tamra::report::Document;
using tamra::report::PlacedPage;

namespace {

// Each test runs once per kind of database with a fresh database, message recorder and list of
// previews. Printing goes through a replaced previewer, so no preview window opens and the tests
// examine the page model.
class PrintingWindows : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Skipping here also skips the test body. TearDown still runs, and resetting the empty
        // database pointer then does nothing.
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        // The office name is what the stickers print as the shop.
        shared().OfficeName = QStringLiteral("ร้านทดสอบ");
        // Every preview is laid out here; its page model is kept for the test.
        sheetPreviewer() = [this](tamra::report::Report& r, QWidget*) {
            const Document& d = r.layout();
            if (!d.ok())
                return r.openPreview() != nullptr; // says why, as the preview would
            // The document is copied, because the report belongs to a sheet that may be gone by
            // the time the test looks at it.
            previews.push_back(d);
            return true;
        };
    }
    void TearDown() override {
        // The previewer holds a pointer to this fixture and is shared by the program, so it must
        // be removed before the fixture is destroyed.
        sheetPreviewer() = nullptr;
        db.reset();
    }
    // Without a usage number the product is stored with an empty one.
    void addProduct(const QString& code, const QString& name, const QString& how = QStringLiteral("")) {
        db->c->exec("INSERT INTO product (pro_no, pro_name, how_no) VALUES (?, ?, ?)", {code, name, how});
    }
    // Needs at least one recorded preview; the tests check the count before they call it.
    const PlacedPage& lastPage() { return previews.back().pages.at(0); }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    // Holds successful layouts only, in print order. A refused sheet adds nothing, so an unchanged
    // size shows that nothing was printed.
    std::vector<Document> previews;
};

QButtonGroup* groupOf(QWidget* w, const char* name) {
    return w->findChild<QButtonGroup*>(QString::fromLatin1(name));
}

} // namespace

// Follows the dialog from its opening state to the printed stickers, then a product without usage
// texts, a bad offset and the button that clears the boxes.
TEST_P(PrintingWindows, StickerDialogFillsTheChosenStickersWithTheUsageTexts) {
    db->c->exec(
        "INSERT INTO how (how_no, how_type, how_to1, how_to2, how_to3, how_to4) VALUES ('H1', ?, ?, ?, ?, ?)",
        {QStringLiteral("ยาน้ำ"), QStringLiteral("วันละ 1 ครั้ง"), QStringLiteral("วันละ 2 ครั้ง"),
         QStringLiteral("วันละ 3 ครั้ง"), QStringLiteral("หลังอาหาร")});
    addProduct("P1", QStringLiteral("ยาแก้ไอ"), "H1");
    auto dialog = std::make_unique<TLabel_drug>("P1");
    // The test owns the dialog, so closing it must not delete it as well.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("พิมพ์ฉลาก ขนาด A 12"));
    EXPECT_EQ(dialog->Edit1->text(), "0");
    EXPECT_EQ(dialog->Edit2->text(), "0");
    // The dialog opens with all twelve stickers ticked and the product code in each box.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(dialog->CheckBoxes[size_t(i)]->isChecked());
        EXPECT_EQ(dialog->CodeBoxes[size_t(i)]->text(), "P1");
    }
    // The lower half, then one sticker of row 1 ticked by hand.
    dialog->RadioGroup1->button(2)->click();
    // The lower half ticks stickers 7 to 12. This click adds sticker 2, which makes seven in all.
    dialog->CheckBoxes[1]->click();
    // Button 2 is the third level, so the text printed must come from how_to3.
    dialog->RadioGroup2->button(2)->click();
    dialog->Edit1->setText("");
    dialog->Edit2->setText("12");
    dialog->BitBtn1->click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(dialog->Edit1->text(), "0") << "an empty offset prints as 0";
    EXPECT_NEAR(previews[0].page.margins.top, 0, 1e-9);
    EXPECT_NEAR(previews[0].page.margins.left, 12, 1e-9);
    EXPECT_NEAR(previews[0].page.pageSize().width(), 160, 1e-9);
    const PlacedPage& page = lastPage();
    EXPECT_EQ(page.all("shop").size(), 7u);
    EXPECT_EQ(page.texts("shop").first(), QStringLiteral("ร้านทดสอบ"));
    EXPECT_TRUE(page.find("shop")->font.bold);
    EXPECT_EQ(page.texts("usageType").first(), QStringLiteral("ยาน้ำ"));
    EXPECT_EQ(page.texts("product").first(), QStringLiteral("ยาแก้ไอ"));
    // The chosen level gives the usage line, while how_to4 is printed in its own place below it.
    EXPECT_EQ(page.texts("usage").first(), QStringLiteral("วันละ 3 ครั้ง"));
    EXPECT_EQ(page.texts("usageLast").first(), QStringLiteral("หลังอาหาร"));
    // Sticker 2 (row 1, right) and the stickers of rows 4 to 6, at their places.
    const auto shops = page.all("shop");
    // The first item placed is sticker 2, on the right of row 1, at 12 + 86 = 98 with the left
    // offset included.
    EXPECT_NEAR(shops[0]->rect.left(), 12 + 86.0, 1e-9);
    EXPECT_NEAR(shops[0]->rect.top(), 0 + 2.1, 1e-9);
    // The next one is sticker 7, the start of row 4. The top offset is 0, so its place is the
    // plain 113.2.
    EXPECT_NEAR(shops[1]->rect.top(), 113.2, 1e-9);
    EXPECT_NEAR(page.all("usageLast")[1]->rect.top(), 113.2 + 22.5, 1e-9);
    {
        // Builds the sheet directly from its values, without the dialog. The sheet reads the
        // product itself, so it needs the connection and the kind of database.
        StickerValues v;
        v.productNo = "P1";
        v.shopName = shared().OfficeName;
        v.stickers.fill(true);
        v.connectionString = shared().DbConnectionString;
        v.dbKind = GetParam();
        Tbarcode_a12 sheet(v);
        // The kind is part of the file name, so the runs on different databases do not overwrite
        // each other's image.
        EXPECT_TRUE(sheet.report().savePng(0, QCoreApplication::applicationDirPath() + "/usage_stickers_" +
                                                  QString::fromStdString(kindLabel(GetParam())) + ".png"));
    }

    // No usage row: the product keeps its name; an offset that is no number stops the print.
    addProduct("P2", QStringLiteral("ถุงมือ"), "ZZ");
    TLabel_drug other("P2");
    other.setAttribute(Qt::WA_DeleteOnClose, false);
    other.BitBtn1->click();
    ASSERT_EQ(previews.size(), 2u);
    // Nothing was unticked in this dialog, so all twelve stickers print.
    EXPECT_EQ(lastPage().all("shop").size(), 12u);
    EXPECT_EQ(lastPage().texts("product").first(), QStringLiteral("ถุงมือ"));
    // The usage item is still placed, only empty; a missing how row does not stop the sheet.
    EXPECT_EQ(lastPage().texts("usageType").first(), "");
    other.Edit1->setText("a");
    other.BitBtn1->click();
    // The count still at 2 shows that the bad offset was refused before anything was laid out.
    EXPECT_EQ(previews.size(), 2u);
    EXPECT_EQ(messages.last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    // Button 0 takes the tick from every box, where button 2 above left the lower half ticked.
    other.RadioGroup1->button(0)->click();
    for (QCheckBox* b : other.CheckBoxes)
        EXPECT_FALSE(b->isChecked());
}

// The button is hidden from the user but still works when clicked from code, and it hands over the
// code of the current product.
TEST_P(PrintingWindows, TheProductRegistersHiddenButtonOpensTheStickerDialog) {
    addProduct("P7", QStringLiteral("ยาหยอดตา"));
    shared().ProductRegisterMode = 1;
    auto* w = new tamra::registers::TRef_Part_Sql;
    // The pointer turns null if the window deletes itself, so the delete at the end then does
    // nothing instead of freeing it twice.
    QPointer<QWidget> guard(w);
    showActive(w);
    auto* button = child<QPushButton>(w, "Button9");
    EXPECT_FALSE(button->isVisibleTo(w));
    EXPECT_EQ(button->text(), QStringLiteral("พิมพ์ฉลากสินค้า"));
    button->click();
    // The dialog is found as a child of the register window.
    auto* dialog = w->findChild<TLabel_drug*>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isModal());
    // The last of the twelve boxes is read, which shows that the code reached them all and not
    // just the first.
    EXPECT_EQ(dialog->CodeBoxes[11]->text(), "P7");
    dialog->BitBtn2->click();
    delete guard.data();
}

// The language is set before the dialog is built, since its captions are read straight after
// construction. No product P1 is stored, and the dialog opens all the same.
TEST_P(PrintingWindows, StickerDialogInEnglish) {
    shared().LangCode = "1";
    TLabel_drug dialog("P1");
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(dialog.RadioGroup1->checkedButton()->text(), "Select all");
    EXPECT_EQ(dialog.RadioGroup2->checkedButton()->text(), "Level 1");
    EXPECT_EQ(dialog.RadioGroup1->button(2)->text(), "Half of Buttom");
}

// Walks through one window in a fixed order: refusals first, then printing by clicked row,
// offsets, the completed check digit and the search. Later steps rely on the settings left by
// earlier ones.
TEST_P(PrintingWindows, BarcodeWindowPrintsThePickedProductOnTheChosenSheet) {
    addProduct("8850000000010", QStringLiteral("สาย"));
    addProduct("885000000001", QStringLiteral("สาย"));  // same name: a click takes its own row
    addProduct("8850000000019", QStringLiteral("ปลั๊ก")); // wrong check digit
    auto* w = qobject_cast<Tprint_barcode*>(tamra::modules::has("mmprint_barcode")
                                                ? tamra::modules::create("mmprint_barcode", nullptr)
                                                : nullptr);
    // The registry outlives a single test, so the factories are registered only when an earlier
    // run has not done so.
    if (!w) {
        registerModules();
        w = qobject_cast<Tprint_barcode*>(tamra::modules::create("mmprint_barcode", nullptr));
    }
    ASSERT_TRUE(w);
    QPointer<QWidget> guard(w);
    showActive(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
    ASSERT_EQ(w->DBGrid1->rowCount(), 3);
    // The window opens in name order with the first row picked, so its code already stands in
    // Edit1.
    EXPECT_EQ(w->DBGrid1->item(0, 1)->text(), QStringLiteral("ปลั๊ก")); // name order by default
    EXPECT_EQ(w->Edit1->text(), "8850000000019");
    for (QCheckBox* b : w->PositionsA10)
        EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(w->PositionsA10.size(), 24u);

    // A wrong check digit is refused; Code 128 refuses 13 characters.
    w->PrintButtons[0]->click();
    // This is the check digit case: thirteen digits that end in 9 where 0 is right, so the EAN-13
    // sheet quotes the code and refuses it.
    EXPECT_TRUE(messages.last().contains("8850000000019")) << messages.last().toStdString();
    w->PrintButtons[1]->click();
    // Thirteen characters are an odd count, and this message asks for an even number of digits.
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่")));
    EXPECT_TRUE(previews.empty());

    // Rows 1 and 2 share the name: the click takes the row clicked, not the first of the name.
    clickGridCell(w, 2, 1);
    // Row 2 holds the second product of that name. Looking it up by name would have found the
    // twelve-digit code of row 1.
    EXPECT_EQ(w->Edit1->text(), "8850000000010");
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("สาย"));
    w->PrintButtons[0]->click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(lastPage().find("barcode")->encoded, "8850000000010");
    // Names are off until the option is chosen further down.
    EXPECT_TRUE(lastPage().all("name").empty());
    // Emptied so that the next counts start from zero again.
    previews.clear();
    clickGridCell(w, 1, 1);
    EXPECT_EQ(w->Edit1->text(), "885000000001");
    // Twelve digits are too few for the EAN-13 sheet, which now answers with a message of its own
    // instead of one that quotes the code.
    w->PrintButtons[0]->click();
    EXPECT_EQ(messages.last(), QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ..."));
    // Twelve digits on the A9 Code 128 sheet, with the offsets and position 1 cleared.
    w->PositionsA9[0]->setChecked(false);
    // The offsets belong to the window, not to one sheet, and stay filled in for the later prints.
    w->EditTop->setText("4");
    w->EditLeft->setText("8");
    w->Names->button(1)->click();
    w->PrintButtons[3]->click();
    ASSERT_EQ(previews.size(), 1u);
    // Thirty labels less the one cleared position.
    EXPECT_EQ(lastPage().all("barcode").size(), 29u);
    EXPECT_EQ(lastPage().find("barcode")->encoded, "885000000001");
    EXPECT_EQ(lastPage().find("name")->text, QStringLiteral("สาย"));
    EXPECT_NEAR(previews[0].page.margins.top, 4, 1e-9);
    EXPECT_NEAR(previews[0].page.margins.left, 8, 1e-9);

    // "กำหนด" completes the twelve digits with the check digit; the A10 EAN-13 sheet prints it.
    w->CheckDigit->button(1)->click();
    clickGridCell(w, 1, 0);
    // The twelve digits weigh 40 in the check sum, so the digit added is 0.
    EXPECT_EQ(w->Edit1->text(), "8850000000010");
    w->PrintButtons[4]->click();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(lastPage().find("barcode")->encoded, "8850000000010");
    // The position cleared above belongs to the A9 boxes. The A10 sheet has its own set, which is
    // untouched, so all 24 labels print.
    EXPECT_EQ(lastPage().all("barcode").size(), 24u);

    // Search by code: Enter goes to the first code that begins with the text.
    w->SearchMode->button(0)->click();
    // In code order the shorter code comes first, being the beginning of the next one, and
    // 8850000000019 comes last as row 2.
    EXPECT_EQ(w->DBGrid1->item(0, 0)->text(), "885000000001");
    w->Edit3->setText("8850000000019");
    pressEnter(w->Edit3);
    EXPECT_EQ(w->currentRow(), 2);
    // The option to complete codes is still on, so the wrong last digit 9 of the stored code is
    // replaced by the computed 0.
    EXPECT_EQ(w->Edit1->text(), "8850000000010") << "with its check digit, as chosen";
    w->close();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    delete guard.data();
}

// Covers the amounts the window refuses, the editing of the offsets and the print that uses them.
// The database is changed behind the window's back to show when it reads the row again.
TEST_P(PrintingWindows, ChequeWindowRefusesBadAmountsAndPrintsFromTheSavedOffsets) {
    // The row holds two pairs of offsets. The first pair gets values of its own so that a save
    // into the wrong columns would be noticed.
    db->c->exec("UPDATE Sorvigsys SET PRN_C_TOP = 1, PRN_C_LEFT = 2, cheque_top = 0, cheque_left = 0");
    auto* w = new Tprn_cheque;
    QPointer<QWidget> guard(w);
    showActive(w);
    EXPECT_EQ(w->windowTitle(), "prn_cheque");
    EXPECT_EQ(w->Edit1->text(), "");
    EXPECT_EQ(w->Edit2->text(), "");
    EXPECT_EQ(w->DateTimePicker1->date(), tamra::clock::today());
    // 999999999.999 lies just above the largest amount allowed, and "1,000" fails for its comma.
    // Each is refused with the same message.
    for (const char* bad : {"", "abc", "0", "-5", "1,000", "1000000000", "999999999.999"}) {
        w->Edit2->setText(QString::fromLatin1(bad));
        w->BitBtn1->click();
        EXPECT_EQ(messages.last(), chequeAmountMessage()) << bad;
    }
    EXPECT_TRUE(previews.empty());

    // The offsets: Edit reads the row again, Save writes the cheque columns only.
    EXPECT_TRUE(w->EditTop->isReadOnly());
    db->c->exec("UPDATE Sorvigsys SET cheque_top = 3.5");
    w->EditButton->click();
    // The changed value appears with two decimals, which shows that Edit took it from the database
    // and not from what the window had loaded.
    EXPECT_EQ(w->EditTop->text(), "3.50");
    EXPECT_FALSE(w->EditTop->isReadOnly());
    w->EditTop->setText("6.25");
    w->EditLeft->setText("x");
    w->SaveButton->click();
    // A good top value does not help when the left one is no number: the message names neither
    // box.
    EXPECT_EQ(messages.last(), QStringLiteral("ตัวเลข...ไม่ถูกต้อง "));
    // An empty box is saved as 0, as the value read back below confirms.
    w->EditLeft->setText("");
    w->SaveButton->click();
    EXPECT_TRUE(w->EditTop->isReadOnly());
    EXPECT_DOUBLE_EQ(db->value("SELECT cheque_top FROM Sorvigsys").toDouble(), 6.25);
    EXPECT_DOUBLE_EQ(db->value("SELECT cheque_left FROM Sorvigsys").toDouble(), 0);
    // The other pair of offsets still has the value set at the start.
    EXPECT_DOUBLE_EQ(db->value("SELECT PRN_C_TOP FROM Sorvigsys").toDouble(), 1);

    w->Edit1->setText(QStringLiteral("บริษัท ก"));
    w->Edit2->setText("2500");
    pressEnter(w->Edit2);
    // The label shows the amount in words as soon as Enter is pressed, without the stars that
    // close the words on the printed cheque.
    EXPECT_TRUE(w->Label5->text().endsWith(QStringLiteral("ถ้วน"))) << w->Label5->text().toStdString();
    db->c->exec("UPDATE Sorvigsys SET cheque_left = 4"); // read again when the cheque is laid out
    // This button prints the landscape layout. The left margin of 4 comes from the database,
    // although the window itself last saved 0.
    w->BitBtn2->click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_NEAR(previews[0].page.margins.top, 6.25, 1e-9);
    EXPECT_NEAR(previews[0].page.margins.left, 4, 1e-9);
    EXPECT_TRUE(previews[0].page.landscape);
    EXPECT_EQ(lastPage().find("payee")->text, QStringLiteral("บริษัท ก"));

    // A save that changes no row says so.
    db->c->exec("DELETE FROM Sorvigsys");
    // Edit still opens the boxes when the row is gone; the loss is noticed only on saving, when
    // the update touches no row.
    w->EditButton->click();
    w->EditTop->setText("1");
    w->SaveButton->click();
    EXPECT_EQ(messages.last(), QStringLiteral("บันทึกระยะกั้นเช็คไม่ได้ ยังไม่ได้บันทึก"));
    // The boxes stay open after the failed save, so the values typed in are not lost.
    EXPECT_FALSE(w->EditTop->isReadOnly());
    delete guard.data();
}

// Runs every test of the fixture once for each kind of database that testedKinds lists, with the
// kind as the test name.
INSTANTIATE_TEST_SUITE_P(Kinds, PrintingWindows, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });
