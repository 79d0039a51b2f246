// The product register: balances and lots from the lines, the save checks and what every save
// writes, edits that meet another workstation's change, the three modes, the search page and
// pictures, and the label sheets with this window's values.
#include "registers/tests/registerfixture.h"

#include "core/modules.h"
#include "platform/desktop.h"
#include "printing/pricelabels.h"
#include "registers/modules.h"
#include "registers/productrows.h"
#include "registers/productstock.h"
#include "registers/tref_part_sql.h"

#include <QComboBox>
#include <QImage>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>

using namespace tamra::test;
using tamra::shared;
using tamra::registers::TRef_Part_Sql;

namespace {

const char* const kDuplicate = "รหัสข้อมูลซ้ำ ...";
const char* const kSaveFailed = "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";

class Products : public testing::TestWithParam<DbKind> {
public:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
    }
    void TearDown() override {
        TRef_Part_Sql::setLabelPreview({});
        for (auto& w : windows)
            delete w.data();
        db.reset();
    }
    TRef_Part_Sql* open(int mode) {
        shared().ProductRegisterMode = mode;
        auto* w = new TRef_Part_Sql;
        windows.push_back(w);
        showActive(w);
        return w;
    }
    void addProduct(const QString& code, const QString& name, const QString& lot = {}, double total = 0) {
        db->c->exec(
            QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_unit, pro_group, tax_rate, cut_stock, "
                           "pro_sprice, pro_sp2, warn_term, lot_default, pro_total, pro_mix, how_no) "
                           "VALUES (?, ?, 'ชิ้น', 'G1', 7, '1', 120, 110, '1 ป.', ?, ?, 'XYZ', 'H1')"),
            {code, name, tamra::db::emptyIfNull(lot), total});
    }
    void line(const char* table, const QString& code, const QVariant& lot, const QVariant& qty,
              int post = 1) {
        const QString t = QString::fromLatin1(table);
        if (t == "service1")
            db->c->exec(
                "INSERT INTO service1 (serv_no, spr_no, attrib, qty, stk_post) VALUES ('S1', ?, ?, ?, ?)",
                {code, lot, qty, post});
        else
            db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, pro_no, attrib, pro_qty, stk_post) "
                                       "VALUES ('D1', ?, ?, ?, ?)")
                            .arg(t),
                        {code, lot, qty, post});
    }
    QVariant column(const QString& code, const QString& col) {
        return db->value(QStringLiteral("SELECT %1 FROM product WHERE pro_no = ?").arg(col), {code});
    }
    void goTo(QWidget* w, const QString& code) {
        click(w, "First");
        for (int i = 0; i < 20 && text(w, "DBEdit1") != code; ++i)
            click(w, "Next");
        ASSERT_EQ(text(w, "DBEdit1"), code);
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

// ------------------------------------------------------------------------------- stock

// P1: purchases A 10, B 4 and A 1 with another stock flag; sales A 3, a credit note A -1, C 2
// (never received), A with no quantity, the empty lot 1 and no lot 5; repair parts A 1 and no
// lot 1. Lines of P2 and of "p1" do not count.
void stockFixture(Products* t) {
    const QVariant null{QMetaType::fromType<QString>()};
    t->line("order1", "P1", "A", 10, 2);
    t->line("order1", "P1", "B", 4, 2);
    t->line("order1", "P1", "A", 1, 3);
    t->line("invoice1", "P1", "A", 3);
    t->line("invoice1", "P1", "A", -1);
    t->line("invoice1", "P1", "C", 2);
    t->line("invoice1", "P1", "A", QVariant(QMetaType::fromType<double>()));
    t->line("invoice1", "P1", QStringLiteral(""), 1);
    t->line("invoice1", "P1", null, 5);
    t->line("service1", "P1", "A", 1);
    t->line("service1", "P1", null, 1);
    t->line("order1", "P2", "A", 50, 2);
    t->line("invoice1", "p1", "A", 7);
}

TEST_P(Products, BalancesCountEveryLineWhateverItsStockFlag) {
    stockFixture(this);
    auto& c = *db->c;
    using namespace tamra::registers;
    EXPECT_DOUBLE_EQ(ProductBalance(c, "P1"), 15 - 10 - 2);
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", "A"), 11 - 2 - 1);
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", "B"), 4);
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", "C"), -2);
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", ""), -1);        // the empty lot, never a NULL one
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", QString()), -1); // a null text is the empty lot
    EXPECT_DOUBLE_EQ(ProductBalance(c, "NONE"), 0);
    EXPECT_DOUBLE_EQ(ProductLotBalance(c, "NONE", "A"), 0);
    EXPECT_EQ(ProductLots(c, "P1"), QStringList({"A", "B"}));
    EXPECT_TRUE(ProductLots(c, "NONE").isEmpty());
    // Many calls on one connection, one prepared statement: the values change every time.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P2", "A"), 50);
        EXPECT_DOUBLE_EQ(ProductLotBalance(c, "P1", "B"), 4);
    }

    // The window adds pro_total to both.
    addProduct("P1", "one", "A", 2);
    auto* w = open(1);
    EXPECT_EQ(text(w, "EditBalanceAll"), "5");
    EXPECT_EQ(text(w, "EditBalanceLot"), "10");
    EXPECT_EQ(text(w, "LabelLotCaption"), "Lot No. - S/N :A");
    EXPECT_EQ(text(w, "ComboBox1"), "A");

    // A new product has neither the shown product's lot nor its balances, whichever Add.
    for (const char* add : {"SpeedButton1", "SpeedButton10"}) {
        click(w, add);
        EXPECT_EQ(text(w, "LabelLotCaption"), "Lot No. - S/N :") << add;
        EXPECT_EQ(text(w, "EditBalanceAll"), "") << add;
        EXPECT_EQ(text(w, "EditBalanceLot"), "") << add;
        click(w, "SpeedButton6");
        EXPECT_EQ(text(w, "LabelLotCaption"), "Lot No. - S/N :A") << add;
        EXPECT_EQ(text(w, "EditBalanceAll"), "5") << add;
    }
}

// ------------------------------------------------------------------------------- saving

TEST_P(Products, SaveChecksInOrderAndOneCodeOneRecord) {
    addProduct("P1", "one");
    auto* w = open(1);
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", "p1");
    setText(w, "DBEdit5", "10");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QString::fromUtf8(kDuplicate)); // letter case ignored, and first
    setText(w, "DBEdit1", "  ");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QStringLiteral("อัตราภาษีผิด..."));
    setText(w, "DBEdit5", "7");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QStringLiteral("ข้อมูลไม่ครบ ...."));
    EXPECT_EQ(focusName(), "DBEdit1");
    setText(w, "DBEdit10", "abc"); // a price that is no number: said, not swallowed
    setText(w, "DBEdit1", "P2");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QString::fromUtf8(kSaveFailed));
    EXPECT_EQ(w->registerMode(), "add");
    EXPECT_EQ(db->count("product"), 1);

    // Editing a code to another product's code in another letter case is refused too.
    addProduct("Q1", "two");
    click(w, "SpeedButton6");
    click(w, "SpeedButton11");
    goTo(w, "Q1");
    click(w, "SpeedButton3");
    setText(w, "DBEdit1", "P1");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QString::fromUtf8(kDuplicate));
    setText(w, "DBEdit1", "X1");
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(db->count("product", "pro_no = 'X1'"), 1);
    EXPECT_EQ(text(w, "DBEdit1"), "X1"); // back at its position
}

TEST_P(Products, AddWritesTheFixedColumnsAndTheStepsOfNow) {
    addProduct("P1", "one", "A");
    auto* w = open(1);
    auto* code = child<QWidget>(w, "DBEdit1");
    const QPoint browsing = code->mapTo(w, QPoint());
    click(w, "SpeedButton1");
    EXPECT_TRUE(child<QWidget>(w, "RadioGroup2")->isVisible());
    EXPECT_EQ(code->mapTo(w, QPoint()), browsing); // showing the EAN choice moves no field
    child<QRadioButton>(w, "RadioGroup2_1")->click(); // "กำหนด"
    setText(w, "DBEdit1", "885000111222");
    pressEnter(child<QWidget>(w, "DBEdit1"));
    EXPECT_EQ(text(w, "DBEdit1"), "8850001112224");
    EXPECT_EQ(focusName(), "DBEdit2");
    EXPECT_EQ(text(w, "DBEdit5"), "7");
    EXPECT_EQ(text(w, "ComboBox1"), ""); // the shown product's lot is not carried
    setText(w, "DBEdit2", QStringLiteral("ใหม่"));
    setText(w, "DBMemo1", "  fits X  ");
    setText(w, "DBEdit11", "120");
    pressEnter(child<QWidget>(w, "DBEdit11"));
    for (const char* p : {"DBEdit12", "DBEdit13", "DBEdit14", "DBEdit15"})
        EXPECT_EQ(text(w, p), "120") << p;
    pressEnter(child<QWidget>(w, "DBEdit16"));
    EXPECT_EQ(focusName(), "Button8");
    db->c->exec("UPDATE scale SET scale1 = 2, scale5 = 96"); // changed after the window opened
    pressEnter(child<QWidget>(w, "Button8"));               // Enter on Save saves
    ASSERT_EQ(w->registerMode(), "normal") << messages.last().toStdString();
    EXPECT_EQ(text(w, "DBEdit1"), "8850001112224"); // the new product is current
    const QString k = "8850001112224";
    EXPECT_EQ(column(k, "cut_stock").toString(), "1"); // carried from the shown product
    EXPECT_EQ(column(k, "warn_term").toString(), QStringLiteral("1 ป."));
    EXPECT_EQ(column(k, "lot_default").toString(), "");
    EXPECT_EQ(column(k, "pro_mix").toString(), "000");
    EXPECT_EQ(column(k, "how_no").toString(), "");
    EXPECT_EQ(column(k, "pro_search").toString(), "fits X");
    EXPECT_DOUBLE_EQ(column(k, "scale1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(column(k, "scale2").toDouble(), 6);
    EXPECT_DOUBLE_EQ(column(k, "scale5").toDouble(), 96);
    EXPECT_DOUBLE_EQ(column(k, "pro_sp5").toDouble(), 120);
    EXPECT_DOUBLE_EQ(column(k, "price1_mix").toDouble(), 0);
    EXPECT_EQ(text(w, "LabelStep5"), "x 96");

    // Add copy keeps the shown product's fields, code included, but not its default lot.
    click(w, "SpeedButton10");
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("ใหม่"));
    EXPECT_EQ(text(w, "DBEdit1"), k);
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QString::fromUtf8(kDuplicate));
    click(w, "SpeedButton6");
    EXPECT_EQ(text(w, "DBEdit1"), k);
}

TEST_P(Products, AnEditNeverRevertsAnotherWorkstationsChange) {
    addProduct("P1", "one", "A");
    auto* w = open(1);
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", "mine");
    // Meanwhile a purchase sets the default lot and another register a price.
    db->c->exec("UPDATE product SET lot_default = 'B', pro_sprice = 99 WHERE pro_no = 'P1'");
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{tamra::db::failureText(tamra::db::Failure::Locked)});
    EXPECT_EQ(w->registerMode(), "edit");
    EXPECT_EQ(column("P1", "pro_name").toString(), "one");
    EXPECT_DOUBLE_EQ(column("P1", "pro_sprice").toDouble(), 99);

    // Refused once: the row is read again, the typed name stays, the other change shows, and
    // the next save goes through.
    EXPECT_EQ(text(w, "DBEdit11"), "99");
    EXPECT_EQ(text(w, "DBEdit2"), "mine");
    messages.clear();
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(column("P1", "pro_name").toString(), "mine");
    EXPECT_DOUBLE_EQ(column("P1", "pro_sprice").toDouble(), 99);
    EXPECT_EQ(column("P1", "lot_default").toString(), "B");

    // Edit again reads the row as it is now; the save keeps the stored default lot.
    db->c->exec("UPDATE product SET pro_sprice = 98 WHERE pro_no = 'P1'");
    click(w, "SpeedButton3");
    EXPECT_EQ(text(w, "DBEdit11"), "98");
    setText(w, "DBEdit2", "mine2");
    click(w, "Button8");
    EXPECT_EQ(w->registerMode(), "normal");
    EXPECT_EQ(column("P1", "pro_name").toString(), "mine2");
    EXPECT_EQ(column("P1", "lot_default").toString(), "B");

    // Deleted at another workstation: no save, and said.
    click(w, "SpeedButton3");
    db->c->exec("DELETE FROM product");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), QString::fromUtf8(kSaveFailed));
    EXPECT_EQ(db->count("product"), 0);
}

// A code and a name as long as their columns (15 and 50), longer than the entries take, are
// shown and kept whole by an edit; typing counts characters, and a NUL is refused at the save.
TEST_P(Products, StoredTextsKeptWholeAndEntriesCountCharacters) {
    const QString code = QStringLiteral("ABCDEFGHIJKLMN5");
    const QString name = QString(49, u'ก') + QStringLiteral("X");
    addProduct(code, name);
    auto* w = open(1);
    goTo(w, code);
    EXPECT_EQ(text(w, "DBEdit2"), name);
    click(w, "SpeedButton3");
    setText(w, "DBEdit3", "กล่อง");
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(db->count("product", "pro_no = 'ABCDEFGHIJKLMN5'"), 1);
    EXPECT_EQ(column(code, "pro_name").toString(), name);
    EXPECT_EQ(column(code, "pro_unit").toString(), "กล่อง");

    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xB1");
    click(w, "SpeedButton1");
    setText(w, "DBEdit1", QStringLiteral("P00000000000") + emoji + QStringLiteral("Z"));
    EXPECT_EQ(text(w, "DBEdit1"), QStringLiteral("P00000000000") + emoji); // 13 characters
    setText(w, "DBEdit2", QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"));
    click(w, "Button8");
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(kSaveFailed)});
    EXPECT_EQ(w->registerMode(), "add");
    messages.clear();
    setText(w, "DBEdit2", QStringLiteral("phone ") + emoji);
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();
    EXPECT_EQ(column(QStringLiteral("P00000000000") + emoji, "pro_name").toString(), QStringLiteral("phone ") + emoji);
}

TEST_P(Products, DefaultLotModeWritesOnlyTheLotAndLookModeNothing) {
    addProduct("P1", "one", "B");
    line("order1", "P1", "A", 5, 2);
    line("order1", "P1", "B", 4, 2);
    auto* w = open(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" กำหนดค่าปริยายให้กับ  LOT ที่จะขาย"));
    EXPECT_FALSE(child<QWidget>(w, "SpeedButton10")->isVisible());
    EXPECT_EQ(text(w, "EditBalanceAll"), "9");
    EXPECT_EQ(text(w, "EditBalanceLot"), "4");
    click(w, "SpeedButton3");
    auto* lots = child<QComboBox>(w, "ComboBox1");
    EXPECT_TRUE(lots->isEnabled());
    EXPECT_EQ(lots->count(), 2);
    EXPECT_EQ(lots->currentText(), "B"); // the stored default, over the list's first
    EXPECT_TRUE(child<QLineEdit>(w, "DBEdit2")->isReadOnly());
    EXPECT_FALSE(child<QWidget>(w, "RadioGroup2")->isVisible());
    lots->setEditText("A");
    click(w, "Button8");
    ASSERT_EQ(w->registerMode(), "normal") << messages.last().toStdString();
    EXPECT_EQ(column("P1", "lot_default").toString(), "A");
    EXPECT_EQ(column("P1", "pro_mix").toString(), "XYZ"); // nothing else written
    EXPECT_EQ(column("P1", "how_no").toString(), "H1");
    EXPECT_EQ(text(w, "EditBalanceLot"), "5");

    auto* look = open(3);
    EXPECT_EQ(look->windowTitle(), QStringLiteral(" ทะเบียน สินค้า"));
    EXPECT_EQ(w->windowMode(), 2); // each window keeps the mode it opened in
    click(look, "SpeedButton3");
    EXPECT_TRUE(child<QLineEdit>(look, "DBEdit2")->isReadOnly());
    EXPECT_FALSE(child<QWidget>(look, "ComboBox1")->isEnabled());
    click(look, "Button8");
    EXPECT_EQ(look->registerMode(), "normal");
    EXPECT_EQ(column("P1", "pro_mix").toString(), "XYZ");
}

// ------------------------------------------------------------------------------- delete, search, pictures

TEST_P(Products, DeleteRemovesTheShownProductByItsKey) {
    addProduct("P1", "alpha");
    addProduct("P2", "abacus");
    addProduct("P3", "beta");
    auto* w = open(1);
    goTo(w, "P2");
    click(w, "BitBtn1"); // search page: the list's row writes its code into the code field
    click(w, "Button1");
    goTo(w, "P2");
    setText(w, "DBEdit1", "P3"); // typed over while browsing: not the key of the delete
    messages.answers = {tamra::ui::Answer::Yes};
    click(w, "SpeedButton4");
    EXPECT_EQ(db->count("product"), 2);
    EXPECT_EQ(db->count("product", "pro_no = 'P2'"), 0);
    EXPECT_EQ(child<QStackedWidget>(w, "PageControl1")->currentWidget()->objectName(), "TabSheet2");
    EXPECT_EQ(w->currentValue("pro_no"), "P3"); // the last product
}

TEST_P(Products, SearchPageFindsByNameAndShowsPictures) {
    QTemporaryDir app;
    QDir(app.path()).mkpath("picture");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(app.path() + "/picture/temp.jpg"));
    ASSERT_TRUE(img.save(app.path() + "/picture/P2.jpg"));
    shared().AppPath = app.path() + "/";
    addProduct("P1", "beta");
    addProduct("P2", "abacus");
    addProduct("P3", "abc");
    auto* w = open(1);
    EXPECT_EQ(text(w, "LabelPicture"), "Picture not found ..."); // P1 has none
    click(w, "BitBtn1");
    EXPECT_FALSE(enabled(w, "SpeedButton1"));
    EXPECT_TRUE(enabled(w, "SpeedButton11"));
    child<QRadioButton>(w, "RadioGroup1_1")->click(); // by name
    auto* search = child<QLineEdit>(w, "Edit1");
    QTest::keyClicks(search, "abc");
    auto* grid = child<QTableView>(w, "DBGrid1");
    EXPECT_EQ(grid->currentIndex().row(), 1); // abacus, abc, beta
    EXPECT_EQ(text(w, "DBEdit1"), "P3");
    EXPECT_EQ(text(w, "LabelPicture"), QStringLiteral("ไม่พบรูป ..."));
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(text(w, "LabelPicture"), "P2.jpg");
    pressEnter(grid); // Enter in the grid: on to Detail, where Enter shows the product
    EXPECT_EQ(focusName(), "Button1");
    pressEnter(child<QWidget>(w, "Button1"));
    EXPECT_EQ(w->currentValue("pro_no"), "P2");
    EXPECT_TRUE(enabled(w, "SpeedButton1"));

    // Refresh while the key is "name": the first product by code, not by name.
    click(w, "SpeedButton11");
    EXPECT_EQ(w->currentValue("pro_no"), "P1");
}

// ------------------------------------------------------------------------------- labels

TEST_P(Products, LabelSheetsTakeThisWindowsValuesAndOnlyRightEan13Codes) {
    addProduct("8850001112224", QStringLiteral("ถูก"));
    addProduct("8850001112220", QStringLiteral("ผิด"));
    std::vector<tamra::printing::PriceLabelValues> printed;
    std::vector<QString> encoded;
    TRef_Part_Sql::setLabelPreview([&](tamra::printing::PriceLabelSheet& sheet, QWidget*) {
        const auto& doc = sheet.pageModel();
        encoded.push_back(doc.ok() ? doc.pages.at(0).find("barcode")->encoded : QString());
    });
    auto* first = open(1);
    auto* second = open(1);
    goTo(second, "8850001112224");
    click(first, "BitBtn2"); // 8850001112220: wrong check digit
    EXPECT_EQ(messages.last(), QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น"));
    EXPECT_TRUE(encoded.empty());
    click(first, "BitBtn3");
    click(second, "BitBtn2");
    EXPECT_EQ(encoded, (std::vector<QString>{"8850001112220", "8850001112224"}));
    click(first, "SpeedButton3");
    EXPECT_FALSE(enabled(first, "BitBtn2"));
    EXPECT_FALSE(enabled(first, "BitBtn3"));
}

TEST_P(Products, EnglishCaptionsAndTheHelpVideo) {
    addProduct("P1", "one");
    shared().LangCode = "1";
    auto* w = open(1);
    EXPECT_EQ(w->windowTitle(), " Reference Product");
    EXPECT_EQ(text(w, "Button8"), "&Post");
    EXPECT_EQ(text(w, "SpeedButton2"), "E&xit");
    EXPECT_EQ(text(w, "Label_DBEdit16"), "Lease to buy");
    EXPECT_EQ(text(w, "LabelLotCaption"), "Lot No. - S/N :"); // in both languages
    click(w, "SpeedButton3");
    setText(w, "DBEdit5", "10");
    click(w, "Button8");
    EXPECT_EQ(messages.last(), "Incorrect Tax Rate...");

    QUrl opened;
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened = u;
        return true;
    });
    click(w, "Image1");
    EXPECT_TRUE(opened.toLocalFile().endsWith("help_tamraservice/kvl_ref_part.mp4"))
        << opened.toString().toStdString();
    // A video that cannot be opened is named in a message.
    messages.clear();
    tamra::desktop::setOpener([](const QUrl&) { return false; });
    click(w, "Image1");
    tamra::desktop::setOpener({});
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.last().contains("kvl_ref_part.mp4")) << messages.last().toStdString();
}

TEST_P(Products, MenuItemsOpenTheRegisterInTheirModes) {
    tamra::registers::registerModules();
    for (const auto& [item, mode] : {std::pair{"N40", 1}, std::pair{"LOT2", 2}, std::pair{"LOT1", 3}}) {
        shared().ProductRegisterMode = mode; // as the menu handler sets it
        auto* w = qobject_cast<TRef_Part_Sql*>(tamra::modules::create(QString::fromLatin1(item), nullptr));
        ASSERT_NE(w, nullptr) << item;
        windows.push_back(w);
        showActive(w);
        EXPECT_EQ(w->windowMode(), mode) << item;
    }
    tamra::modules::clear();
}

TEST_P(Products, RowsReadByPagesInEachOrder) {
    using tamra::registers::ProductOrder;
    using tamra::registers::ProductRows;
    const QVariant null{QMetaType::fromType<QString>()};
    for (const auto& [code, name] : std::vector<std::pair<QString, QVariant>>{
             {"P1", "b"}, {"P2", null}, {"P3", "a"}, {"P4", null}, {"P5", "ab%"}})
        db->c->exec("INSERT INTO product (pro_no, pro_name) VALUES (?, ?)", {code, name});
    ProductRows rows(*db->c);
    rows.open(ProductOrder::Name); // NULL first on every kind, then by name and code
    ASSERT_EQ(rows.count(), 5);
    QStringList order;
    for (int i = 0; i < rows.count(); ++i)
        order << rows.code(i);
    EXPECT_EQ(order, QStringList({"P2", "P4", "P3", "P5", "P1"}));
    EXPECT_EQ(rows.indexOfCode("p4"), 1);
    EXPECT_EQ(rows.indexOfCode("P1"), 4);
    EXPECT_EQ(rows.indexOfCode("none"), -1);
    EXPECT_EQ(rows.indexOfPrefix("B"), 4);
    EXPECT_EQ(rows.indexOfPrefix("ab%"), 3); // the typed "%" is a plain character
    EXPECT_EQ(rows.indexOfPrefix("a_"), -1);
    EXPECT_EQ(rows.indexOfPrefix("z"), -1);

    // Past the first page, in code order.
    {
        tamra::db::Transaction tx(*db->c);
        for (int i = 0; i < 2 * ProductRows::kPage + 50; ++i)
            db->c->exec("INSERT INTO product (pro_no, pro_name) VALUES (?, 'x')",
                        {QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'))});
        tx.commit();
    }
    rows.open(ProductOrder::Code);
    EXPECT_EQ(rows.count(), 255);
    EXPECT_EQ(rows.code(0), "C000");
    EXPECT_EQ(rows.code(100), "C100");
    EXPECT_EQ(rows.code(249), "C249");
    EXPECT_EQ(rows.code(250), "P1");
    EXPECT_EQ(rows.indexOfCode("c150"), 150);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Products, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
