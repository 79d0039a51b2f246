// The product finder: its LIKE rules on each database kind, value lists and the clipboard.
#include "registers/tests/registerfixture.h"

#include "platform/sqldialect.h"
#include "registers/productfinder.h"
#include "registers/productpagemodel.h"
#include "registers/tsearch.h"

#include <QClipboard>
#include <QPointer>
#include <QTableWidget>
#include <QTableView>

using namespace tamra::test;
using tamra::registers::FinderCriteria;
using tamra::registers::ProductPageModel;
using tamra::registers::Tsearch;

namespace {

// Runs the product finder against a small set of products on each tested database kind, from the
// bare condition up to the window. finderCondition turns the criteria into a WHERE text and its
// bound values, ProductPageModel reads the matching rows page by page, and Tsearch fills the
// criteria from its edit fields and shows that model in a grid. The fixture creates the database
// and its rows before a test opens the window, and deletes the window before the database.
struct Product {
    const char* code;
    const char* brand;
    const char* model;
    const char* usedWith;
};

// The rows come in near pairs that tell the rules apart: P01 and P02 differ in the letter case of
// the brand, P03 has one letter more, "M_1" and "MX1" both fit the pattern "M_1", and P06 holds
// the escape character and brackets.
const Product kProducts[] = {
    {"P01", "Sony", "KV-100", "TV A1 remote"},
    {"P02", "SONY", "KV-200", "radio"},
    {"P03", "Sonyx", "X", "A1"},
    {"P04", "50% off", "M_1", "fits A1"},
    {"P05", "500 off", "MX1", "back\\slash"},
    {"P06", "Sharp", "S!1", "bracket [A]"},
    {"P07", "ยี่ห้อไทย", "รุ่นหนึ่ง", "ใช้กับทีวี"},
};

// MS SQL Server has no server here: its text is checked as text. "[" opens a character set
// there and must match itself as it does on the other kinds.
TEST(FinderLike, EachKindEscapesWhatItWouldReadAsAPattern) {
    using tamra::sql::likeText;
    // The escape character "!" is doubled on each of the three kinds, while "%", "_" and "\" pass
    // through unchanged. MsSql alone puts "!" before "["; the closing bracket needs none.
    EXPECT_EQ(likeText(DbKind::MsSql, QStringLiteral("[a]!%_\\")), QStringLiteral("![a]!!%_\\"));
    EXPECT_EQ(likeText(DbKind::Sqlite, QStringLiteral("[a]!%_\\")), QStringLiteral("[a]!!%_\\"));
    EXPECT_EQ(likeText(DbKind::Postgres, QStringLiteral("[a]!%_\\")), QStringLiteral("[a]!!%_\\"));
    FinderCriteria f;
    f.brand = QStringLiteral("[x");
    const auto c = tamra::registers::finderCondition(DbKind::MsSql, f);
    EXPECT_TRUE(c.where.startsWith(QStringLiteral("UPPER(pro_brand) LIKE UPPER(?) ESCAPE '!'")))
        << c.where.toStdString();
    // The typed text travels as a bound value and never enters the SQL text; the escaping is
    // applied to that value.
    EXPECT_EQ(c.params, QVariantList{QStringLiteral("![x")});
}

class Finder : public testing::TestWithParam<DbKind> {
protected:
    // Without a server the database pointer stays null. TearDown copes with that, since deleting
    // null and resetting an empty pointer do nothing.
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        for (const Product& p : kProducts)
            db->c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_brand, pro_type, pro_search) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {QString::fromUtf8(p.code), QStringLiteral("name ") + QString::fromUtf8(p.code),
                         QString::fromUtf8(p.brand), QString::fromUtf8(p.model), QString::fromUtf8(p.usedWith)});
        // P99 would match a used-with search for "a1" by its text, so its absence from the results
        // shows that a null brand drops out even when no brand is asked for.
        db->c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_brand, pro_type, pro_search) "
                                   "VALUES ('P99', 'no brand', NULL, 'X', 'A1')"));
    }
    void TearDown() override {
        delete w.data();
        db.reset();
    }
    // Tests the condition without the window. rowCount covers the rows read so far, which is
    // enough for the few products here; the paging test below fetches the rest itself.
    QStringList find(const FinderCriteria& c) {
        ProductPageModel m({"code", "name"});
        const auto cond = tamra::registers::finderCondition(db->c->kind(), c);
        m.setQuery(db->c.get(), cond.where, cond.params);
        QStringList codes;
        for (int r = 0; r < m.rowCount(); ++r)
            codes << m.code(r);
        return codes;
    }
    Tsearch* open() {
        // Call this once per test: w remembers the latest window alone, and that is the one
        // TearDown deletes.
        w = new Tsearch;
        showActive(w);
        return w;
    }
    QStringList shownCodes() {
        QStringList codes;
        for (int r = 0; r < w->results()->rowCount(); ++r)
            codes << w->results()->code(r);
        return codes;
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<Tsearch> w;
};

TEST_P(Finder, LikeRulesAreTheSameOnEveryKind) {
    // Brand and model must fit the whole column, used-with any part of it. So "S!" finds nothing
    // although P06 holds "S!1", while "k\s" finds "back\slash". The codes are expected in
    // ascending order, as the lists are compared with their order.
    const struct {
        const char* brand;
        const char* model;
        const char* usedWith;
        QStringList codes;
    } cases[] = {
        // No wildcard added: the brand as typed, letter case ignored.
        {"sony", "", "", {"P01", "P02"}},
        {"Sony%", "", "", {"P01", "P02", "P03"}},
        // "%" and "_" typed by the user are wildcards.
        {"50%", "", "", {"P04", "P05"}},
        {"", "M_1", "", {"P04", "P05"}},
        // Everything else matches itself: the escape character, "\" and "[".
        {"", "S!1", "", {"P06"}},
        {"", "S!%", "", {"P06"}},
        {"", "S!", "", {}},
        {"", "", "back\\slash", {"P05"}},
        {"", "", "k\\s", {"P05"}},
        {"", "", "[A]", {"P06"}},
        {"", "", "[", {"P06"}},
        // Used-with is found anywhere in its column; a null brand is never listed.
        {"", "", "a1", {"P01", "P03", "P04"}},
        {"ยี่ห้อ%", "", "ทีวี", {"P07"}},
        {"Sony", "KV%", "remote", {"P01"}},
    };
    for (const auto& c : cases) {
        FinderCriteria f;
        f.brand = QString::fromUtf8(c.brand);
        f.model = QString::fromUtf8(c.model);
        f.usedWith = QString::fromUtf8(c.usedWith);
        EXPECT_EQ(find(f), c.codes) << c.brand << " / " << c.model << " / " << c.usedWith;
    }
}

TEST_P(Finder, ResultsAreReadAScreenfulAtATime) {
    tamra::db::Transaction tx(*db->c);
    // The number is padded to three digits so that text order equals number order: 7 becomes M007,
    // and the last code is M249.
    for (int i = 0; i < 250; ++i)
        db->c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_brand, pro_type, pro_search) "
                                   "VALUES (?, 'many', 'Many', '', '')"),
                    {QStringLiteral("M%1").arg(i, 3, 10, QLatin1Char('0'))});
    tx.commit();
    ProductPageModel m({"code", "name"});
    FinderCriteria f;
    f.brand = QStringLiteral("many");
    const auto cond = tamra::registers::finderCondition(db->c->kind(), f);
    m.setQuery(db->c.get(), cond.where, cond.params);
    // Setting the query reads one page and no more; the 250 rows must outnumber a page for this to
    // show anything.
    EXPECT_EQ(m.rowCount(), ProductPageModel::kPageRows);
    QStringList codes;
    while (m.canFetchMore({}))
        m.fetchMore({});
    for (int r = 0; r < m.rowCount(); ++r)
        codes << m.code(r);
    ASSERT_EQ(codes.size(), 250);
    EXPECT_EQ(codes.first(), "M000");
    EXPECT_EQ(codes.last(), "M249");
    // removeDuplicates returns how many entries it dropped. Zero, together with the size of 250,
    // means that no row was repeated or lost between two pages. It changes the list, so it comes
    // last.
    EXPECT_EQ(codes.removeDuplicates(), 0);
}

TEST_P(Finder, ClearEmptiesTheResultsAndAChosenCodeListsEverything) {
    open();
    // "***" stands in the label as long as no product is chosen, and Button3 stays disabled until
    // there is a result to use.
    EXPECT_EQ(text(w, "Label5"), "***");
    EXPECT_FALSE(enabled(w, "Button3"));
    QTest::keyClicks(child<QLineEdit>(w, "Edit1"), "sony");
    pressEnter(child<QWidget>(w, "Edit1"));
    EXPECT_EQ(shownCodes(), (QStringList{"P01", "P02"}));
    EXPECT_TRUE(enabled(w, "Button3"));

    click(w, "Button2");
    EXPECT_EQ(text(w, "Edit1"), "");
    EXPECT_TRUE(shownCodes().isEmpty());
    EXPECT_FALSE(enabled(w, "Button3"));

    setText(w, "Edit3", QStringLiteral("radio"));
    click(w, "Button1");
    auto* grid = child<QTableView>(w, "DBGrid1");
    // The click goes to the viewport because visualRect gives the cell in viewport coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(w->results()->index(0, 0)).center());
    EXPECT_EQ(w->criteria().code, "P02");
    EXPECT_EQ(text(w, "Label5"), QStringLiteral("รหัส : P02   ชื่อ : name P02"));
    EXPECT_EQ(focusName(), "Button3");
    // The three edits are now empty, but the code P02 chosen by the click is still in the
    // criteria. That is enough for the search to run, and it lists all products that have a brand.
    setText(w, "Edit3", QString());
    click(w, "Button1");
    EXPECT_EQ(shownCodes(), (QStringList{"P01", "P02", "P03", "P04", "P05", "P06", "P07"}));
}

// A criterion holding a NUL is refused with a message naming it, before anything is read.
TEST_P(Finder, ACriterionHoldingANulIsRefusedAndNamed) {
    open();
    setText(w, "Edit1", QStringLiteral("sony"));
    click(w, "Button1");
    ASSERT_EQ(shownCodes(), (QStringList{"P01", "P02"}));
    setText(w, "Edit3", QStringLiteral("ra") + QChar(0) + QStringLiteral("dio"));
    // The search and the used-with list are tried in turn. Old rows still in the grid and a hidden
    // Panel1 show that neither went ahead.
    for (const char* button : {"Button1", "SpeedButton3"}) {
        SCOPED_TRACE(button);
        messages.clear();
        click(w, button);
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.last().contains(QStringLiteral("\"ใช้งานกับ\""))) << messages.last().toStdString();
        EXPECT_EQ(focusName(), "Edit3");
        EXPECT_EQ(shownCodes(), (QStringList{"P01", "P02"}));
        EXPECT_FALSE(child<QWidget>(w, "Panel1")->isVisible());
    }
}

TEST_P(Finder, UseThisCopiesTheCodeAlone) {
    open();
    QTest::keyClicks(child<QLineEdit>(w, "Edit1"), "sharp");
    click(w, "Button1");
    // Emptied first, so that "P06" can come only from the click below. No grid row is clicked: the
    // single product found is used as it stands.
    QGuiApplication::clipboard()->clear();
    click(w, "Button3");
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("ข้อมูลรหัสและชื่อสินค้านี้ได้ถูกบันทึกลงใน Clip Board แล้ว \n")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "P06");
    EXPECT_TRUE(w->isMinimized());
}

TEST_P(Finder, ValueLists) {
    open();
    click(w, "SpeedButton1");
    auto* list = child<QTableWidget>(w, "DBGrid2");
    EXPECT_TRUE(child<QWidget>(w, "Panel1")->isVisible());
    // Seven brands and the null one make 8. Two of them differ only in letter case and are counted
    // apart here, though a search treats them as equal.
    EXPECT_EQ(list->rowCount(), 8); // distinct brands, the null one included
    setText(w, "Edit1", QStringLiteral("sony"));
    // The list is narrowed by the brand already typed, so it holds the models of P01 and P02
    // alone.
    click(w, "SpeedButton2");
    QStringList models;
    for (int r = 0; r < list->rowCount(); ++r)
        models << list->item(r, 0)->text();
    EXPECT_EQ(models, (QStringList{"KV-100", "KV-200"}));
    list->setCurrentCell(1, 0);
    click(w, "Button4");
    EXPECT_EQ(text(w, "Edit2"), "KV-200");
    EXPECT_EQ(focusName(), "Button1");

    // Used-with repeats a text as often as products carry it; one value goes to the code.
    db->c->exec(QStringLiteral("UPDATE product SET pro_search = 'radio' WHERE pro_no = 'P01'"));
    setText(w, "Edit2", QString());
    // P01 and P02 now carry the same text and both are listed, so 2 rows. Adding the model leaves
    // P02's row, and a single value is put into the criteria's code without a click.
    click(w, "SpeedButton3");
    EXPECT_EQ(list->rowCount(), 2);
    setText(w, "Edit2", QStringLiteral("KV-200"));
    click(w, "SpeedButton3");
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(w->criteria().code, "radio");
    pressEnter(list);
    EXPECT_FALSE(child<QWidget>(w, "Panel1")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Finder, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
