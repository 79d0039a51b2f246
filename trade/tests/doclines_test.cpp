// The lines of trade documents: amounts, VAT and totals, the stock columns and the quantity
// check as tables of cases; the line save and delete on each database kind with the stock
// checked again under the lock, lines into a header deleted elsewhere, two workstations taking
// the last unit of a lot, re-pricing by quantity, and the partner and price look-ups.
#include "registers/tests/registerfixture.h"

#include "registers/productstock.h"
#include "service/jobs/jobentry.h"
#include "trade/doclines.h"
#include "trade/docpartner.h"
#include "trade/lineprices.h"

#include <atomic>
#include <thread>

using namespace tamra::test;
using namespace tamra::trade;
using tamra::db::Connection;

namespace {

TradeLine lineOf(double qty, double price, double discount, double rate) {
    TradeLine l;
    l.pro_qty = qty;
    l.unit_price = price;
    l.discount = discount;
    l.tax_rate = rate;
    return l;
}

TEST(TradeLineRules, AmountsVatAndTotals) {
    struct Case {
        int kind;
        const char* mode;
        std::vector<TradeLine> lines;
        double cash;
        bool purchase;
        double linePrice, lineTax, lineTotal; // of the first line
        DocTotals totals;
    };
    const Case cases[] = {
        // VAT inside the price: 2 x 107 stores 214 / 14 / 214; the header 200 + 14.
        {2, "1", {lineOf(2, 107, 0, 7)}, 0, false, 214, 14, 214, {200, 0, 14, 214}},
        // VAT added: 2 x 100 less 10 percent.
        {2, "0", {lineOf(2, 100, 10, 7)}, 0, false, 180, 12.6, 192.6, {180, 0, 12.6, 192.6}},
        // The cash discount counts in kind 1, not in a VAT quotation.
        {1, "0", {lineOf(5, 100, 0, 7)}, 50, false, 500, 0, 500, {500, 50, 0, 450}},
        {8, "0", {lineOf(5, 100, 0, 0)}, 50, false, 500, 0, 500, {500, 0, 0, 500}},
        // A discount larger than the sum: a negative grand total.
        {1, "0", {lineOf(1, 30, 0, 0)}, 50, false, 30, 0, 30, {30, 50, 0, -20}},
        // A negative discount raises the line's amount but not the totals.
        {1, "0", {lineOf(1, 100, -10, 0)}, 0, false, 110, 0, 110, {100, 0, 0, 100}},
        // A rate of 0 on a VAT document adds no VAT.
        {2, "0", {lineOf(1, 100, 0, 0)}, 0, false, 100, 0, 100, {100, 0, 0, 100}},
        // Without lines: the sale window's totals are 0, the purchase window's minus the discount.
        {1, "0", {}, 20, false, 0, 0, 0, {0, 0, 0, 0}},
        {3, "0", {}, 20, true, 0, 0, 0, {0, 20, 0, -20}},
    };
    for (const Case& c : cases) {
        const QString mode = QString::fromLatin1(c.mode);
        if (!c.lines.empty()) {
            const TradeLine& l = c.lines.front();
            const LineAmounts a = lineAmounts(l.pro_qty, l.unit_price, l.discount, l.tax_rate, c.kind, mode);
            EXPECT_NEAR(a.price, c.linePrice, 1e-9) << c.kind << c.mode;
            EXPECT_NEAR(a.tax, c.lineTax, 1e-9) << c.kind << c.mode;
            EXPECT_NEAR(a.total, c.lineTotal, 1e-9) << c.kind << c.mode;
        }
        const DocTotals t = RecalcTotals(c.lines, c.kind, mode, c.cash, c.purchase);
        EXPECT_NEAR(t.total, c.totals.total, 1e-9) << c.kind << c.mode;
        EXPECT_NEAR(t.discount, c.totals.discount, 1e-9) << c.kind << c.mode;
        EXPECT_NEAR(t.tax, c.totals.tax, 1e-9) << c.kind << c.mode;
        EXPECT_NEAR(t.sum_total, c.totals.sum_total, 1e-9) << c.kind << c.mode;
    }
}

TEST(TradeLineRules, VatRateAndStockFlagOfASavedLine) {
    struct Case {
        bool purchase;
        int kind;
        const char* flag;
        bool newLine;
        double rate;
        std::optional<int> stkPost;
    };
    const Case cases[] = {
        {false, 2, "1", true, 0, 1},  {false, 2, "1", false, 0, 1}, {false, 1, "0", true, 7, 1},
        {false, 1, "0", false, 7, 0}, {false, 8, "1", true, 0, 4},  {false, 7, "0", true, 7, 0},
        {false, 7, "0", false, 7, std::nullopt},                    {true, 4, "1", true, 0, 2},
        {true, 6, "0", true, 0, 0},   {true, 5, "0", false, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const LineStockColumns s = lineStockColumns(c.purchase, c.kind, QString::fromLatin1(c.flag), 0, c.newLine);
        EXPECT_EQ(s.taxRate, c.rate) << c.purchase << c.kind << c.flag << c.newLine;
        EXPECT_EQ(s.stkPost, c.stkPost) << c.purchase << c.kind << c.flag << c.newLine;
    }
}

TEST(TradeLineRules, QuantityCheck) {
    struct Case {
        bool purchase;
        int kind;
        bool tested, newLine;
        double q, b, p;
        bool refused;
    };
    const Case cases[] = {
        {false, 1, true, true, 5, 3, 0, true},    {false, 1, true, true, 3, 3, 0, false},
        {false, 2, true, false, 8, 3, 5, false},  {false, 2, true, false, 9, 3, 5, true},
        {false, 1, false, true, 50, 3, 0, false}, {false, 7, true, true, 50, 0, 0, false},
        {true, 3, true, false, 9, 1, 10, false},  {true, 3, true, false, 8, 1, 10, true},
        {true, 4, true, true, 0, -5, 0, false},   {true, 5, true, false, 0, -5, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quantityRefused(c.purchase, c.kind, c.tested, c.newLine, c.q, c.b, c.p), c.refused)
            << c.purchase << c.kind << " q" << c.q << " b" << c.b << " p" << c.p;
    EXPECT_TRUE(purchaseDeleteRefused(10, 1));
    EXPECT_FALSE(purchaseDeleteRefused(10, 10));
}

TEST(TradeLineRules, PriceLevels) {
    const std::array<double, 5> steps{1, 10, 20, 50, 100}, prices{100, 90, 80, 70, 60};
    EXPECT_EQ(PriceLevelByQty("20", steps, prices), "80");
    EXPECT_EQ(PriceLevelByQty("19.5", steps, prices), "90");
    EXPECT_EQ(PriceLevelByQty("0.5", steps, prices), "");
    EXPECT_EQ(PriceLevelByQty("abc", steps, prices), "");
    EXPECT_EQ(groupPrice(4, {5, 10, 20}, {9, 8, 7}), std::nullopt);
    EXPECT_EQ(groupPrice(10, {5, 10, 20}, {9, 8, 7}), 8);
    EXPECT_EQ(groupPrice(0, {0, 0, 0}, {9, 8, 7}), 7); // a group without steps: the third price
}

class TradeLines : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        // P1 tracked, 1 carried, lot L1: 3 bought, 1 sold, 1 used in a repair job.
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, tax_rate, lot_default, pro_sprice) "
                    "VALUES ('P1', 'One', 1, '1', 7, 'L1', 100)");
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, tax_rate) "
                    "VALUES ('P2', 'Service', 0, '0', 0)");
        db->c->exec("INSERT INTO order1 (inv_no, pro_no, attrib, pro_qty, unit_price, discount, stk_post, cust_no) "
                    "VALUES ('PUR03000001', 'P1', 'L1', 3, 50, 10, 2, 'S1')");
        db->c->exec("INSERT INTO invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) VALUES ('X', 'P1', 'L1', 1, 1)");
        db->c->exec("INSERT INTO service1 (serv_no, spr_no, attrib, qty) VALUES ('SV1', 'P1', 'L1', 1)");
        for (const char* t : {"invoice", "order0"})
            db->c->exec(QStringLiteral("INSERT INTO %1 (inv_no, cust_no) VALUES (?, 'C1')").arg(t),
                        {QString::fromLatin1(t) == "invoice" ? "ABCD1000001" : "PUR03000001"});
        db->c->exec("INSERT INTO order1 (inv_no, pro_no, attrib, pro_qty, unit_price, stk_post) "
                    "VALUES ('PUR03000001', 'P2', 'B1', 10, 5, 2)");
    }
    LineSave sale(const char* code, double qty, double price, int kind = 1) {
        LineSave s;
        s.kind = tradeKind(kind);
        s.vatMode = "0";
        s.line.inv_no = kind >= 3 ? "PUR03000001" : "ABCD1000001";
        s.line.cust_no = "C1";
        s.line.pro_no = code;
        s.line.attrib = "L1";
        s.line.pro_qty = qty;
        s.line.unit_price = price;
        s.purchase = kind >= 3 && kind <= 6;
        return s;
    }
    // Opens the stored line for a change.
    LineSave change(LineSave s, qlonglong key) {
        const auto lines = readLines(*db->c, *s.kind, s.line.inv_no);
        for (const TradeLine& l : lines)
            if (l.autoKey == key) {
                s.line.autoKey = key;
                s.openedCode = l.pro_no;
                s.openedLot = l.attrib;
                s.openedQty = l.pro_qty;
            }
        return s;
    }
    std::unique_ptr<RegisterDb> db;
};

TEST_P(TradeLines, SaveChangeAndDeleteKeepTheHeaderTotals) {
    db->c->exec("UPDATE invoice SET inv_no = 'ABCD2000001'");
    LineSave s = sale("P1", 2, 107, 2);
    s.line.inv_no = "ABCD2000001";
    s.vatMode = "1";
    const LineSaveResult r = saveLineRow(*db->c, s);
    ASSERT_EQ(r.outcome, LineOutcome::Saved);
    EXPECT_EQ(r.available, 1 + 3 - 1 - 1); // carried + bought - sold - used in a repair
    EXPECT_EQ(storeHeaderTotals(*db->c, *s.kind, "ABCD2000001", "1", 0, false), LineOutcome::Saved);
    auto row = [&](const char* col) {
        return db->value(QStringLiteral("SELECT %1 FROM invoice1 WHERE auto = ?").arg(col), {r.autoKey});
    };
    EXPECT_DOUBLE_EQ(row("price").toDouble(), 214);
    EXPECT_NEAR(row("tax").toDouble(), 14, 1e-9);
    EXPECT_DOUBLE_EQ(row("total").toDouble(), 214);
    EXPECT_EQ(row("stk_post").toInt(), 1);
    EXPECT_EQ(row("v_status").toString(), "1");
    EXPECT_EQ(row("earn").toInt(), 1);
    EXPECT_NEAR(db->value("SELECT total FROM invoice").toDouble(), 200, 1e-9);
    EXPECT_NEAR(db->value("SELECT sum_total FROM invoice").toDouble(), 214, 1e-9);

    // A non-tracked product: 7 percent, stk_post 1 when new, 0 once changed.
    LineSave p2 = sale("P2", 1, 100, 2);
    p2.line.inv_no = "ABCD2000001";
    const qlonglong k2 = saveLineRow(*db->c, p2).autoKey;
    EXPECT_EQ(db->value("SELECT stk_post FROM invoice1 WHERE auto = ?", {k2}).toInt(), 1);
    EXPECT_EQ(db->value("SELECT tax_rate FROM invoice1 WHERE auto = ?", {k2}).toInt(), 7);
    LineSave c2 = change(p2, k2);
    c2.line.pro_qty = 3;
    ASSERT_EQ(saveLineRow(*db->c, c2).outcome, LineOutcome::Saved);
    EXPECT_EQ(db->value("SELECT stk_post FROM invoice1 WHERE auto = ?", {k2}).toInt(), 0);
    EXPECT_EQ(db->value("SELECT pro_qty FROM invoice1 WHERE auto = ?", {k2}).toInt(), 3);

    // Another workstation changed the line since it was opened: refused, nothing written.
    db->c->exec("UPDATE invoice1 SET pro_qty = 4 WHERE auto = ?", {k2});
    c2.line.pro_qty = 5;
    EXPECT_EQ(saveLineRow(*db->c, c2).outcome, LineOutcome::Locked);
    EXPECT_EQ(db->value("SELECT pro_qty FROM invoice1 WHERE auto = ?", {k2}).toInt(), 4);

    LineDelete d{s.kind, false, "ABCD2000001", r.autoKey, "1", 0, "P1", "L1", 2};
    EXPECT_EQ(deleteLineRow(*db->c, d), LineOutcome::Saved);
    EXPECT_EQ(deleteLineRow(*db->c, d), LineOutcome::Locked); // gone: nothing deleted twice
    EXPECT_EQ(db->count("invoice1", "inv_no = 'ABCD2000001'"), 1);
    EXPECT_NEAR(db->value("SELECT sum_total FROM invoice").toDouble(), 4 * 100, 1e-9); // VAT inside the price
}

TEST_P(TradeLines, StockIsCheckedAgainUnderTheLock) {
    // L1 holds 1 + 3 - 1 - 1 = 2 with the carried quantity.
    EXPECT_EQ(saveLineRow(*db->c, sale("P1", 3, 100)).outcome, LineOutcome::NoStock);
    const LineSaveResult r = saveLineRow(*db->c, sale("P1", 2, 100));
    ASSERT_EQ(r.outcome, LineOutcome::Saved);
    // The changed line counts its own quantity when product and lot stay: 2 + 0 left.
    LineSave up = change(sale("P1", 2, 100), r.autoKey);
    up.line.pro_qty = 3;
    EXPECT_EQ(saveLineRow(*db->c, up).outcome, LineOutcome::NoStock);
    up.line.pro_qty = 2;
    EXPECT_EQ(saveLineRow(*db->c, up).outcome, LineOutcome::Saved);
    // Moved to another lot, the old quantity does not count: L2 was never received (1 carried).
    up.line.attrib = "L2";
    up.line.pro_qty = 2;
    EXPECT_EQ(saveLineRow(*db->c, up).outcome, LineOutcome::NoStock);
    EXPECT_EQ(db->value("SELECT attrib FROM invoice1 WHERE auto = ?", {r.autoKey}).toString(), "L1");
    // A product that is not tracked, and a quotation, are never refused.
    EXPECT_EQ(saveLineRow(*db->c, sale("P2", 99, 1)).outcome, LineOutcome::Saved);

    // Purchases: 10 of B1 received; a sale of 9 leaves 1.
    db->c->exec("INSERT INTO invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) VALUES ('X', 'P2', 'B1', 9, 1)");
    const qlonglong b1 = db->value("SELECT auto FROM order1 WHERE attrib = 'B1'").toLongLong();
    struct Case {
        const char* lot;
        double qty;
        LineOutcome outcome;
    };
    const Case cases[] = {
        {"B1", 8, LineOutcome::NoStock}, // 8 < 10 - 1
        {"B2", 10, LineOutcome::NoStock}, // the old lot would go below what has left it
        {"B1", 9, LineOutcome::Saved},
    };
    for (const Case& c : cases) {
        LineSave p = change(sale("P2", 0, 5, 3), b1);
        p.withCarried = false;
        p.line.attrib = c.lot;
        p.line.pro_qty = c.qty;
        EXPECT_EQ(saveLineRow(*db->c, p).outcome, c.outcome) << c.lot << " " << c.qty;
    }
    LineDelete d{tradeKind(3), true, "PUR03000001", b1, "0", 0, "P2", "B1", 9};
    EXPECT_EQ(deleteLineRow(*db->c, d), LineOutcome::NoStock);
    // A second receipt of a lot is refused; the lot default is written with a new line.
    LineSave again = sale("P2", 1, 5, 3);
    again.line.attrib = "B1";
    EXPECT_EQ(saveLineRow(*db->c, again).outcome, LineOutcome::LotTaken);
    again.line.attrib = "B3";
    again.lotDefault = QStringLiteral("B3");
    ASSERT_EQ(saveLineRow(*db->c, again).outcome, LineOutcome::Saved);
    EXPECT_EQ(db->value("SELECT lot_default FROM product WHERE pro_no = 'P2'").toString(), "B3");
    EXPECT_EQ(db->value("SELECT stk_post FROM order1 WHERE attrib = 'B3'").toInt(), 2);
}

TEST_P(TradeLines, ALineIntoAHeaderDeletedElsewhereIsRefused) {
    db->c->exec("DELETE FROM invoice");
    const int before = db->count("invoice1");
    EXPECT_EQ(saveLineRow(*db->c, sale("P2", 1, 10)).outcome, LineOutcome::Locked);
    EXPECT_EQ(storeHeaderTotals(*db->c, *tradeKind(1), "ABCD1000001", "0", 0, false), LineOutcome::Locked);
    EXPECT_EQ(db->count("invoice1"), before);
}

// Two workstations take the last unit of lot L1: a sale line against a sale line, and a sale
// line against a repair part line. One of each pair is refused.
TEST_P(TradeLines, TwoWorkstationsTakingTheLastUnit) {
    db->c->exec("UPDATE product SET pro_total = 0"); // L1: 3 - 1 - 1 = 1 left
    db->c->exec("INSERT INTO service (serv_no, cust_no, cust_cre, sdisc, maker_perc, process, fg_ok) "
                "VALUES ('SV021000001', 'C1', ?, 0, 10, 0, 0)",
                {QStringLiteral("สด")});
    const QString cs = db->db->connectionString();
    const DbKind kind = GetParam();
    for (bool repairPart : {false, true}) {
        std::atomic<int> ready{0};
        std::vector<bool> saved(2), refused(2);
        std::vector<QString> errors(2);
        auto work = [&](int w) {
            Connection c(cs, kind);
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            try {
                if (repairPart && w == 1) {
                    tamra::service::PartLine l;
                    l.serv_no = "SV021000001";
                    l.spr_no = "P1";
                    l.attrib = "L1";
                    l.qty = 1;
                    l.tracked = true;
                    const auto out = tamra::service::SaveServicePart(c, l, "1").outcome;
                    saved[w] = out == tamra::service::WriteOutcome::Done;
                    refused[w] = out == tamra::service::WriteOutcome::NoStock;
                } else {
                    const LineOutcome out = saveLineRow(c, sale("P1", 1, 100)).outcome;
                    saved[w] = out == LineOutcome::Saved;
                    refused[w] = out == LineOutcome::NoStock;
                }
            } catch (const tamra::db::DbError& e) {
                errors[w] = e.message();
            }
        };
        onTwoThreads(work);
        EXPECT_EQ(errors[0] + errors[1], "");
        EXPECT_EQ(int(saved[0]) + int(saved[1]), 1) << repairPart;
        EXPECT_EQ(int(refused[0]) + int(refused[1]), 1) << repairPart;
        EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P1", "L1"), 0);
        // Give the unit back for the second pair.
        db->c->exec("DELETE FROM invoice1 WHERE inv_no = 'ABCD1000001'");
        db->c->exec("DELETE FROM service1 WHERE serv_no = 'SV021000001'");
    }
}

TEST_P(TradeLines, RepricingByQuantity) {
    // Group G: group prices from 6 pieces; P3's own second level from 4 pieces.
    db->c->exec("INSERT INTO scale_mix (pro_mix, pro_qty1, pro_qty2, pro_qty3) VALUES ('G', 6, 10, 20)");
    db->c->exec("INSERT INTO product (pro_no, pro_name, cut_stock, pro_mix, pro_sprice, pro_sp2, scale1, scale2, "
                "scale3, scale4, scale5, price1_mix, price2_mix, price3_mix) "
                "VALUES ('P3', 'Three', '0', 'G', 100, 90, 1, 4, 100, 100, 100, 70, 60, 50)");
    db->c->exec("INSERT INTO product (pro_no, pro_name, cut_stock, pro_mix, pro_sprice, scale1, scale2, scale3, "
                "scale4, scale5, price1_mix) VALUES ('P4', 'Four', '0', 'G', 40, 1, 100, 100, 100, 100, 30)");
    const DocumentKind& k = *tradeKind(1);
    auto add = [&](const char* code, double qty) {
        LineSave s = sale(code, qty, 100);
        s.line.pro_mix = "G";
        return saveLineRow(*db->c, s).autoKey;
    };
    auto price = [&](qlonglong key) {
        return db->value("SELECT unit_price FROM invoice1 WHERE auto = ?", {key}).toDouble();
    };
    const qlonglong a = add("P3", 2.5);
    const qlonglong b = add("P3", 2.5);
    EXPECT_EQ(RepriceByQuantity(*db->c, k, "ABCD1000001", "G", "0", "0", 0), RepriceOutcome::NotRun);
    EXPECT_EQ(price(a), 100);
    // 2.5 and 2.5 count 5 for the group (below 6) and 4 for the product (each a half to even).
    EXPECT_EQ(MixGroupQtyInDocument(*db->c, "ABCD1000001", "G"), 5);
    EXPECT_EQ(ProductQtyInDocument(*db->c, "ABCD1000001", "P3"), 4);
    EXPECT_EQ(RepriceByQuantity(*db->c, k, "ABCD1000001", "G", "0", "1", 0), RepriceOutcome::Repriced);
    EXPECT_EQ(price(a), 90);
    EXPECT_EQ(price(b), 90);
    // One more piece of another product of the group: group pricing, each by its own product.
    const qlonglong c = add("P4", 1);
    EXPECT_EQ(RepriceByQuantity(*db->c, k, "ABCD1000001", "G", "0", "1", 0), RepriceOutcome::Repriced);
    EXPECT_EQ(price(a), 70);
    EXPECT_EQ(price(c), 30);
    EXPECT_NEAR(db->value("SELECT sum_total FROM invoice").toDouble(), 5 * 70 + 30, 1e-9);
    // Deleting it again reverts the others to their product's steps.
    const LineDelete d{&k, false, "ABCD1000001", c, "0", 0, "P4", "L1", 1};
    ASSERT_EQ(deleteLineRow(*db->c, d), LineOutcome::Saved);
    EXPECT_EQ(RepriceByQuantity(*db->c, k, "ABCD1000001", "G", "0", "1", 0), RepriceOutcome::Repriced);
    EXPECT_EQ(price(a), 90);
    EXPECT_NEAR(db->value("SELECT sum_total FROM invoice").toDouble(), 5 * 90, 1e-9);
    // Quotations are never re-priced.
    EXPECT_EQ(RepriceByQuantity(*db->c, *tradeKind(7), "ABCD1000001", "G", "0", "1", 0), RepriceOutcome::NotRun);
}

TEST_P(TradeLines, PartnerAndPriceLookups) {
    db->c->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E1', 'Somchai'), ('E2', 'Somchai Two')");
    EXPECT_EQ(SalespersonCodeByName(*db->c, "somCHAI"), QStringLiteral("E1"));
    EXPECT_EQ(SalespersonCodeByName(*db->c, "Som"), std::nullopt);
    EXPECT_EQ(CalcDueDate("15/01/2568", QStringLiteral("1 ด."), nullptr), "28/02/2568");
    EXPECT_DOUBLE_EQ(LastBuyPrice(*db->c, "P1", "L1"), 45);
    EXPECT_DOUBLE_EQ(LastBuyPrice(*db->c, "P1", "L1", true), 50);
    EXPECT_DOUBLE_EQ(LastBuyPrice(*db->c, "P1", "NONE"), 0);
    EXPECT_EQ(previousPrices(*db->c, *tradeKind(3), "P1", "S1"), std::vector<double>{50});
    EXPECT_TRUE(previousPrices(*db->c, *tradeKind(3), "P1", "C9").empty());
    EXPECT_DOUBLE_EQ(tamra::registers::PurchaseFormLotBalance(*db->c, "P1", "L1"), 3 - 1); // no repair part
}

INSTANTIATE_TEST_SUITE_P(Kinds, TradeLines, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
