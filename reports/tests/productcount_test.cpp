// The product count by lot: one row per kind digit, product and lot, the lot's receipts on its
// purchase rows and its issues on its sales rows, each row's own lot balance, its own work
// table, the hidden exports and the printed list.
#include "reports/tests/stockfixture.h"

#include "platform/report/report.h"
#include "reports/productcount.h"

#include <QRadioButton>

using namespace tamra::test;
using namespace tamra::reports;

namespace {

class ProductCount : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<StockDb>(GetParam());
        db->addProduct("A01", "Alpha", 50); // the carried quantity plays no part
        db->addProduct("B02", "Beta");
        db->purchase({"TREC4000001", "01/01/2556", "A01", 10, "L1"});
        db->purchase({"TREC4000002", "02/01/2556", "A01", 4, "L1", 3}); // any stock flag
        db->purchase({"TREC4000002", "02/01/2556", "A01", 6, "L2"});
        db->sale({"TINV2000001", "03/01/2556", "A01", 3, "L1"});
        db->sale({"TINV2000002", "04/01/2556", "A01", -1, "L1"}); // a credit note
        db->part({"TSRV1000001", "05/01/2556", "A01", 2, "L1"});  // parts do not count
        db->purchase({"TREC3000003", "05/01/2556", "B02", 2, "S1"});
        db->sale({"TINV1000003", "06/01/2556", "B02", 1, "S1"});
    }
    void TearDown() override {
        delete w.data();
        delete w2.data();
        db.reset();
    }
    Tt_product_count* run(QPointer<Tt_product_count>& into) {
        into = new Tt_product_count;
        showActive(into);
        click(into, "ProcessButton");
        return into;
    }
    QStringList rows(Tt_product_count* win) {
        QStringList out;
        for (int r = 0; r < win->result().rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << gridText(win, r, c);
            out << cells.join("|");
        }
        return out;
    }
    std::unique_ptr<StockDb> db;
    ScriptedMessages messages;
    QPointer<Tt_product_count> w, w2;
};

TEST_P(ProductCount, EachRowCarriesItsLotsTotalsAndItsOwnBalance) {
    run(w);
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
    // L1: 14 in, 2 out (3 less the credit note's 1), balance 12; L2: 6 in; S1: 2 in, 1 out.
    EXPECT_EQ(rows(w), (QStringList{"4|A01|สินค้า A01|L1|14.00|0.00|12.00", "2|A01|สินค้า A01|L1|0.00|2.00|12.00",
                                    "4|A01|สินค้า A01|L2|6.00|0.00|6.00", "3|B02|สินค้า B02|S1|2.00|0.00|1.00",
                                    "1|B02|สินค้า B02|S1|0.00|1.00|1.00"}));
    EXPECT_EQ(gridTitles(w), (QStringList{"fg", "รหัส", "ชื่อ", "LOT NO - SN", "นำเข้า", "จำหน่าย", "จำนวนคงเหลือ"}));
    EXPECT_TRUE(enabled(w, "PrintButton"));
    EXPECT_TRUE(child<QWidget>(w, "ExportButton")->isHidden());
    EXPECT_TRUE(child<QWidget>(w, "ExportOnlineButton")->isHidden());

    // Run again by name, in a second window at once: the same rows, each window its own table.
    w2 = new Tt_product_count;
    showActive(w2);
    w2->findChild<QRadioButton*>("SortName")->click();
    click(w2, "ProcessButton");
    EXPECT_EQ(rows(w2), rows(w));
    click(w, "ProcessButton");
    EXPECT_EQ(w->result().rowCount(), 5);
}

TEST_P(ProductCount, ThePrintListsEachProductAndLotOnceWithItsBalance) {
    run(w);
    auto r = w->buildReport();
    const auto& doc = r->layout();
    ASSERT_TRUE(doc.ok()) << doc.error.toStdString();
    const auto& page = doc.pages.at(0);
    EXPECT_EQ(page.find("title")->text, QStringLiteral("ทะเบียนสินค้า"));
    EXPECT_EQ(page.texts("pro_no"), (QStringList{"A01", "A01", "B02"}));
    EXPECT_EQ(page.texts("m_pro_total"), (QStringList{"12.00", "6.00", "1.00"}));
    EXPECT_EQ(page.texts("no"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(page.texts("pro_unit"), (QStringList{"ชิ้น", "ชิ้น", "ชิ้น"}));
    EXPECT_EQ(page.find("sum_m_pro_total")->text, QStringLiteral("19.00"));
    EXPECT_EQ(page.texts("head_pro_group"), QStringList{"กลุ่ม"});
}

TEST_P(ProductCount, AnEmptyDatabaseGivesNoRowsAndAFailureSaysSo) {
    db->c->exec("DELETE FROM order1");
    db->c->exec("DELETE FROM invoice1");
    run(w);
    EXPECT_EQ(w->result().rowCount(), 0);
    EXPECT_FALSE(enabled(w, "PrintButton"));
    db->c->exec("DROP TABLE invoice1");
    click(w, "ProcessButton");
    EXPECT_EQ(messages.last(), QStringLiteral("ไม่สามารถดำเนินการได้..."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(ProductCount, RangesOfCodesTogetherGiveTheWholeCount) {
    db->purchase({"TREC3000009", "07/01/2556", "Z9", 1, "Q"}); // a code the register does not have
    auto read = [&](const QString& from, const QString& before) {
        QVariantList params;
        QSqlQuery q = db->c->exec(productCountSql(GetParam(), false, from, before, params), params);
        QStringList out;
        while (q.next())
            out << q.value(1).toString() + "|" + q.value(3).toString() + "|" + q.value(6).toString();
        return out;
    };
    const QStringList whole = read(QString(), QString());
    EXPECT_EQ(whole.size(), 6);
    EXPECT_EQ(read(QString(), "B02") + read("B02", "C") + read("C", QString()), whole);
    EXPECT_EQ(read("B02", "C"), (QStringList{"B02|S1|1", "B02|S1|1"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProductCount, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
