// The trade line queries as MS SQL Server gets them (no server here: the text is the test), and
// the rules of the kind digits.
#include "reports/tests/tradefixture.h"

#include "reports/trbuy_sale_lod.h"
#include "reports/trbuy_sale_name.h"
#include "reports/trep_profit.h"
#include "reports/ttbuy_sale.h"

using namespace tamra::reports;
using tamra::db::DbKind;

namespace {

// Turns dd/mm/yyyy text into yyyymmdd, so that comparing text compares dates: 05/03/2567 becomes
// 25670305. Without it 05/04 would sort before 06/03.
const QString kKey = "(SUBSTRING(h.inv_date, 7, 4) + SUBSTRING(h.inv_date, 4, 2) + SUBSTRING(h.inv_date, 1, 2))";

// Each side has its own pair of digits, and tax system "1" picks the higher of the two. The digit
// is later compared with the fifth character of the document number.
TEST(TradeLines, KindDigitsFollowTheTaxSystem) {
    EXPECT_EQ(lineListKind(TradeSide::Purchases, "0"), "3");
    EXPECT_EQ(lineListKind(TradeSide::Purchases, "1"), "4");
    EXPECT_EQ(lineListKind(TradeSide::Sales, "0"), "1");
    EXPECT_EQ(lineListKind(TradeSide::Sales, "1"), "2");
    EXPECT_EQ(salesKind(""), "2");
}

// Checks the start, the middle and the end of the statement rather than all of it, then builds the
// totals and the discount query from that same statement, so all three cover the same documents.
TEST(TradeLines, LineListOnMsSqlWithEveryFilterAndItsTotalsAndDiscounts) {
    LineListSearch s;
    s.side = TradeSide::Purchases;
    s.fromKey = "25670301";
    s.toKey = "25670331";
    s.branch = "001";
    s.taxSystem = "1";
    s.serial2 = "SN-2";
    const auto q = LineListQuery(DbKind::MsSql, s);
    EXPECT_TRUE(q.sql.startsWith("SELECT h.inv_no AS inv_no, h.inv_date AS inv_date, h.of_no AS of_no, "
                                 "h.cust_disc AS cust_disc, l.auto AS AUTO, "));
    // l.tax is selected twice under two names; the totals below ask for it as Total_rate_vat, so
    // that alias must stay.
    EXPECT_TRUE(q.sql.contains("l.pro_qty * l.unit_price AS tt_price, l.price AS Total_price, l.tax AS tax, "
                               "l.tax AS Total_rate_vat, l.total AS total, h.ref_order AS REF_ORDER"));
    const QString from = " FROM order0 h INNER JOIN order1 l ON h.inv_no = l.inv_no WHERE " + kKey +
                         " BETWEEN ? AND ? AND l.of_no = ? AND SUBSTRING(h.inv_no, 5, 1) = ? AND l.attrib2 = ?";
    EXPECT_TRUE(q.sql.endsWith(from + " ORDER BY h.inv_no, l.auto")) << q.sql.toStdString();
    // One value per placeholder, in the order of the conditions. Tax system "1" on the purchase
    // side has become the kind digit "4".
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "001", "4", "SN-2"}));

    // Wraps the list as a sub-select and sums its columns by alias. COALESCE makes a period
    // without lines give 0 instead of NULL.
    const auto t = tamra::totalsQuery(q, {"Total_price", "Total_rate_vat", "total"});
    EXPECT_TRUE(t.sql.startsWith("SELECT COALESCE(SUM(rows_.Total_price), 0) AS Total_price, "
                                 "COALESCE(SUM(rows_.Total_rate_vat), 0) AS Total_rate_vat, "
                                 "COALESCE(SUM(rows_.total), 0) AS total FROM (SELECT h.inv_no"));
    EXPECT_TRUE(t.sql.endsWith(from + ") rows_")) << t.sql.toStdString(); // no ORDER BY in a sub-select
    // The discount belongs to the header, so it is summed over order0 and not over the joined
    // lines. Otherwise a document with two lines and a discount of 50 would count 100.
    const auto d = documentDiscountQuery(TradeSide::Purchases, q);
    EXPECT_TRUE(d.sql.startsWith("SELECT COALESCE(SUM(discount), 0) FROM order0 WHERE inv_no IN "
                                 "(SELECT rows_.inv_no FROM (SELECT h.inv_no AS inv_no"));
    EXPECT_TRUE(d.sql.endsWith(from + ") rows_)"));
    // The line query is embedded once and adds no placeholder, so its values serve unchanged.
    EXPECT_EQ(d.params, q.params);
}

// The times bound one continuous span, not a daily window. From 18:00 on the first day to 09:00 on
// the second, a sale at 20:00 on the first day is inside and one at 10:00 on the second is
// outside.
TEST(TradeLines, SalesByPersonJoinsTheDateKeyAndTheHeadersTime) {
    tamra::PeriodLinesSearch s;
    s.fromKey = "25540101";
    s.toKey = "25540102";
    s.fromTime = "18:00:00";
    s.toTime = "09:00:00";
    s.taxSystem = "0";
    s.person = tamra::PersonChoice::Name;
    s.personText = "สม";
    const auto q = SalesByPersonQuery(DbKind::MsSql, s);
    EXPECT_TRUE(q.sql.endsWith(" FROM invoice h INNER JOIN invoice1 l ON h.inv_no = l.inv_no WHERE " + kKey +
                               " BETWEEN ? AND ? AND (" + kKey +
                               " + h.inv_time) BETWEEN ? AND ? AND SUBSTRING(h.inv_no, 5, 1) = ? AND "
                               "h.sale_name LIKE ? ORDER BY h.inv_no, l.auto"))
        << q.sql.toStdString();
    // Date key and time are joined into one text, so a start time later than the end time still
    // works as long as the dates differ. The name is matched by its beginning: a % is added at the
    // end only.
    EXPECT_EQ(q.params, (QVariantList{"25540101", "25540102", "2554010118:00:00", "2554010209:00:00", "1", "สม%"}));
    s.person = tamra::PersonChoice::All; // no condition at all, so a NULL salesperson is listed too
    const QString all = SalesByPersonQuery(DbKind::MsSql, s).sql;
    EXPECT_FALSE(all.contains("h.sale_no =") || all.contains("h.sale_name LIKE")) << all.toStdString();
}

// There is no condition on the kind digit, so documents of either tax system are listed. UNION ALL
// also keeps identical lines, which a plain UNION would merge into one.
TEST(TradeLines, HeadOfficeKeepsEveryLineOfBothSides) {
    HeadOfficeSearch s{"25670301", "25670331", "002"};
    const auto q = HeadOfficeQuery(DbKind::MsSql, s);
    const QStringList halves = q.sql.split(" UNION ALL ");
    // Stops the test on any other count, because both halves are indexed next.
    ASSERT_EQ(halves.size(), 2);
    EXPECT_TRUE(halves[0].endsWith(" FROM order0 h INNER JOIN order1 l ON h.inv_no = l.inv_no WHERE " + kKey +
                                   " BETWEEN ? AND ? AND l.of_no = ?"));
    EXPECT_TRUE(halves[1].endsWith(" FROM invoice h INNER JOIN invoice1 l ON h.inv_no = l.inv_no WHERE " + kKey +
                                   " BETWEEN ? AND ? AND l.of_no = ?"));
    // The three values appear twice, once for each half, since every placeholder needs its own.
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "002", "25670301", "25670331", "002"}));
    EXPECT_EQ(headOfficeFieldNames().size(), 22);
}

TEST(TradeLines, ProfitFiltersAndOrder) {
    ProfitSearch s;
    s.fromKey = "25670301";
    s.toKey = "25670331";
    s.productPattern = "AB_";
    s.lotPrefix = "L1";
    s.byProduct = true;
    const auto q = ProfitQuery(DbKind::MsSql, s);
    // With v_status 1 the tax is taken out of the price: 107 less 7 is 100. Otherwise the discount
    // is a percentage of the unit price: 2 pieces at 100 with a discount of 10 give 2 times 90, or
    // 180.
    EXPECT_TRUE(q.sql.contains("(CASE WHEN l.v_status = '1' THEN l.price - l.tax ELSE l.pro_qty * (CASE WHEN "
                               "l.discount > 0 THEN l.unit_price - l.discount * l.unit_price / 100 ELSE l.unit_price "
                               "END) END) AS msum_total"));
    EXPECT_TRUE(q.sql.endsWith(" BETWEEN ? AND ? AND l.pro_name LIKE ? AND l.attrib LIKE ? ORDER BY l.pro_no, "
                               "h.inv_no, l.auto"))
        << q.sql.toStdString();
    // The product pattern is passed as typed, so its own wildcards work: AB_ matches AB and one
    // more character. The lot is a prefix and gets a % added.
    EXPECT_EQ(q.params, (QVariantList{"25670301", "25670331", "AB_", "L1%"}));
}

} // namespace
