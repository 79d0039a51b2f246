// Credit notes without their window: the totals and the amounts of a credited line, the line
// writes that never touch a tax invoice, and the carry-over as one transaction, also with two
// workstations carrying one document over at once.
#include "registers/tests/registerfixture.h"

#include "trade/creditnote.h"

#include <QSqlQuery>

using namespace tamra::test;
using namespace tamra::trade;

namespace {

// Fills in what a user would enter and leaves price, tax and total for the code under test. An
// empty vatMode means that the line has no mode of its own and follows the window's.
CreditLine line(const char* ref, double qty, double unitPrice, double discount, double rate,
                const char* vatMode = "") {
    CreditLine l;
    l.inv_ref = QString::fromLatin1(ref);
    l.pro_qty = qty;
    l.unit_price = unitPrice;
    l.discount = discount;
    l.tax_rate = rate;
    l.v_status = QString::fromLatin1(vatMode);
    return l;
}

// In the first case one piece at 100 less 10 percent credits 90, and 7 percent VAT comes on top:
// net -96.3. The correct value is the former one less the line amounts, 180 - 90 = 90. With prices
// including VAT the net stays -90 and is split into -90 / 1.07 = -84.11 credit and -5.89 VAT.
TEST(CreditNoteTotals, Cases) {
    struct Case {
        const char* what;
        std::vector<CreditLine> lines;
        const char* vatMode;
        CreditNoteFigures expected;
    };
    // In the interleaved case the references run A, B, A. Comparing a line just with the one
    // before it would count A twice and give 410 instead of 180 + 50 = 230. The case of the
    // negative discount credits 200 against a value of 180, and the correct value goes to -20
    // without being held at 0.
    const Case cases[] = {
        {"VAT added", {line("A", -1, 100, 10, 7)}, "0", {180, 90, -90, -6.3, -96.3}},
        {"prices include VAT", {line("A", -1, 100, 10, 7)}, "1", {180, 90, -90 + 90 - 90 / 1.07, -(90 - 90 / 1.07), -90}},
        {"a line's own VAT mode before the window's", {line("A", -1, 100, 10, 7, "1")}, "0",
         {180, 90, -90 / 1.07, -(90 - 90 / 1.07), -90}},
        {"each credited document once, however its lines interleave",
         {line("A", -1, 10, 0, 0), line("B", -1, 10, 0, 0), line("A", -1, 10, 0, 0)}, "0", {180 + 50, 200, -30, 0, -30}},
        {"a negative discount is not counted", {line("A", -2, 100, -5, 0)}, "0", {180, -20, -200, 0, -200}},
        {"no lines", {}, "0", {0, 0, 0, 0, 0}},
    };
    // Takes the place of looking up what a credited document was worth: 180 for A and 50 for any
    // other reference.
    const auto value = [](const QString& ref) { return ref == QLatin1String("A") ? 180.0 : 50.0; };
    for (const Case& c : cases) {
        const CreditNoteFigures f = CreditNoteTotals(c.lines, QString::fromLatin1(c.vatMode), value);
        EXPECT_NEAR(f.former, c.expected.former, 1e-9) << c.what;
        EXPECT_NEAR(f.correct, c.expected.correct, 1e-9) << c.what;
        EXPECT_NEAR(f.credit, c.expected.credit, 1e-9) << c.what;
        EXPECT_NEAR(f.vat, c.expected.vat, 1e-9) << c.what;
        EXPECT_NEAR(f.net, c.expected.net, 1e-9) << c.what;
    }
}

// The quantity goes in positive and is stored negative, and the amounts take its sign: 1 x 100
// less 10 percent gives -90, VAT -6.3, total -96.3.
TEST(CreditAmounts, CreditedQuantityNegatedWithItsVat) {
    CreditLine l = line("A", 0, 100, 10, 7);
    creditAmounts(l, 1, QStringLiteral("0"));
    EXPECT_EQ(l.pro_qty, -1);
    EXPECT_NEAR(l.price, -90, 1e-9);
    EXPECT_NEAR(l.tax, -6.3, 1e-9);
    EXPECT_NEAR(l.total, -96.3, 1e-9);
    EXPECT_EQ(l.stk_post, 1);
    EXPECT_EQ(l.earn, 1);
    EXPECT_EQ(l.v_status, "0");
    // The same line is worked out a second time. Its amounts are replaced, not added to, and the
    // mode passed in wins over the "0" the first call left in v_status, whereas the totals let the
    // line's own mode win.
    creditAmounts(l, 1, QStringLiteral("1"));
    // 90 - 90 / 1.07 is 5.8879, so the tolerance accepts the tax rounded to two places as well as
    // unrounded.
    EXPECT_NEAR(l.tax, -5.89, 0.005);
    EXPECT_NEAR(l.total, -90, 1e-9);
    EXPECT_EQ(l.v_status, "1");
}

// Each test starts from one tax invoice, ABCD2000041, with two lines, and one credit note,
// ABCD2000042, without lines. Both carry kind digit 2 and so draw on the same number counter;
// inv_type tells them apart, "2" for the invoice and "0" for the note.
class CreditNoteDb : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        // Borrowed from db, which owns the connection; c must not be used once db is gone.
        c = db->c.get();
        c->exec("UPDATE Sorvigsys SET PREFIX2 = 'ABCD'");
        // The counter stands at 41 although the note 42 exists already, so the next number has to
        // pass over it and come out as ABCD2000043.
        c->exec("UPDATE que SET que_inv_v = 'ABCD2000041'");
        // A tax invoice of two lines and a credit note of its own.
        c->exec("INSERT INTO invoice (inv_no, of_no, inv_type, inv_date, inv_time, due_date, cust_no, cust_name, "
                "cust_card, cust_birth, sale_no, sale_name, cust_cre, discount, total, tax, sum_total, p_bill) "
                "VALUES ('ABCD2000041', '001', '2', '01/03/2568', '08:00:00', '31/03/2568', 'C1', 'Somchai', "
                "'1234567890123', '01/01/2520', 'E1', 'Staff A', ?, 5, 300, 21, 321, '068032C1')",
                {QStringLiteral("30 ว.")});
        // 2 x 100 and 1 x 100 with 7 percent VAT make 300, 21 and 321, the totals written in the
        // header above.
        invoiceLine("ABCD2000041", "P1", "LOT-A", 2, 100);
        invoiceLine("ABCD2000041", "P2", "LOT-B", 1, 100);
        c->exec("INSERT INTO invoice (inv_no, inv_type, cust_no) VALUES ('ABCD2000042', '0', 'C1')");
    }
    // The price is quantity times unit price with VAT added on top: 2 at 100 gives 200, 14 and
    // 214. pro_pict and inv_time are not set, so a value found there after the carry-over was put
    // there by it.
    void invoiceLine(const char* number, const char* product, const char* lot, double qty, double unitPrice) {
        c->exec("INSERT INTO invoice1 (inv_no, of_no, cust_no, inv_date, pro_no, pro_name, attrib, pro_qty, "
                "unit_price, price, tax_rate, tax, total, v_status, stk_post) "
                "VALUES (?, '001', 'C1', '01/03/2568', ?, 'Name', ?, ?, ?, ?, 7, ?, ?, '0', 1)",
                {number, product, lot, qty, unitPrice, qty * unitPrice, qty * unitPrice * 0.07,
                 qty * unitPrice * 1.07});
    }
    // Key and quantity of each line as a window would have them on screen. carryOver gets this
    // list to check that the stored lines are still the ones the user saw.
    std::vector<ShownLine> shownLines(const QString& number) {
        std::vector<ShownLine> shown;
        for (const CreditLine& l : readCreditLines(*c, number))
            shown.push_back({l.key, l.pro_qty});
        return shown;
    }
    int lines(const char* number) { return db->count("invoice1", "inv_no = ?", {QString::fromLatin1(number)}); }
    // Works out a number in the series ABCD2 but does not use it up: the counter moves when a
    // document is saved under it.
    DocNumber next() { return NextDocNo(*c, creditNoteKind(), "ABCD2", false, nullptr); }
    QString headerText(const char* column, const char* number) {
        return c->scalar(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = ?").arg(column), {number}).toString();
    }
    // Everything the tables hold, to show that nothing changed.
    QString snapshot() {
        // Per invoice the text holds number, total and sum_total, per line number, quantity and
        // price, and at the end the number counter. The fixed order of the rows makes two
        // snapshots of the same state equal.
        QStringList rows;
        QSqlQuery q = c->exec("SELECT inv_no, total, tax, sum_total FROM invoice ORDER BY inv_no");
        while (q.next())
            rows << q.value(0).toString() + "/" + q.value(1).toString() + "/" + q.value(3).toString();
        q = c->exec("SELECT auto, inv_no, pro_qty, price, total FROM invoice1 ORDER BY auto");
        while (q.next())
            rows << q.value(1).toString() + ":" + q.value(2).toString() + ":" + q.value(3).toString();
        return rows.join(" ") + " " + c->scalar("SELECT que_inv_v FROM que").toString();
    }

    std::unique_ptr<RegisterDb> db;
    tamra::db::Connection* c = nullptr;
};

TEST_P(CreditNoteDb, LineWritesChangeACreditNoteOnly) {
    CreditLine l = line("ABCD2000041", 0, 100, 10, 7);
    l.inv_no = "ABCD2000042";
    l.pro_no = "P1";
    l.old_total = 200;
    creditAmounts(l, 1, "0");
    ASSERT_TRUE(saveCreditLine(*c, l, "0"));
    // The note had no totals before. Saving the line also writes its sums to the header, so -90
    // and -96.3 show that both were stored.
    EXPECT_NEAR(c->scalar("SELECT total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(), -90, 1e-9);
    EXPECT_NEAR(c->scalar("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(), -96.3, 1e-9);
    EXPECT_NEAR(c->scalar("SELECT old_total FROM invoice1 WHERE inv_no = 'ABCD2000042'").toDouble(), 200, 1e-9);

    // The tax invoice: no line added, changed or deleted, its totals untouched; nor a line of
    // another document through a credit note's number.
    const QString before = snapshot();
    // The key of a real line of the tax invoice, used below to aim a change and a deletion at it.
    const qlonglong invoiceLineKey = shownLines("ABCD2000041").front().key;
    CreditLine onInvoice = l;
    onInvoice.inv_no = "ABCD2000041";
    EXPECT_FALSE(saveCreditLine(*c, onInvoice, "0"));
    onInvoice.key = invoiceLineKey;
    EXPECT_FALSE(saveCreditLine(*c, onInvoice, "0"));
    EXPECT_FALSE(deleteCreditLine(*c, "ABCD2000041", invoiceLineKey, "0"));
    // Here the number is that of a credit note and passes, but the key belongs to the invoice's
    // line. Number and key have to be checked together, or this would overwrite a line of the tax
    // invoice.
    CreditLine elsewhere = l;
    elsewhere.key = invoiceLineKey;
    EXPECT_FALSE(saveCreditLine(*c, elsewhere, "0"));
    EXPECT_FALSE(deleteCreditLine(*c, "ABCD2000042", invoiceLineKey, "0"));
    EXPECT_EQ(snapshot(), before);

    // The last line deleted: the totals are 0.
    ASSERT_TRUE(deleteCreditLine(*c, "ABCD2000042", shownLines("ABCD2000042").front().key, "0"));
    EXPECT_EQ(c->scalar("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(), 0);
}

TEST_P(CreditNoteDb, CarryOverCreditsTheDocumentAndCarriesItsLines) {
    // The new note takes over the lines with their quantities as they were, not negated as
    // creditAmounts does, and the source keeps its lines with zeros.
    const HeaderSave saved = carryOver(*c, "ABCD2", next(), "ABCD2000041", shownLines("ABCD2000041"), "15/03/2568", "0");
    ASSERT_EQ(saved.outcome, HeaderSave::Outcome::Saved);
    EXPECT_EQ(saved.number, "ABCD2000043");
    EXPECT_EQ(c->scalar("SELECT que_inv_v FROM que").toString(), "ABCD2000043");
    // The date is the one passed in, while due date, time and billing key come from the source.
    // cust_disc at the end is the source's discount of 5. The order has to match the column names
    // in the loop below.
    const QStringList expected{"0", "15/03/2568", "ABCD2000041", "C1", "Somchai", "1234567890123", "01/01/2520",
                               "E1", "Staff A", "31/03/2568", "08:00:00", "068032C1", "001", "0", "5"};
    QStringList got;
    for (const char* col : {"inv_type", "inv_date", "ref_order", "cust_no", "cust_name", "cust_card", "cust_birth",
                            "sale_no", "sale_name", "due_date", "inv_time", "p_bill", "of_no", "fg_ok", "cust_disc"})
        got << headerText(col, "ABCD2000043");
    EXPECT_EQ(got, expected);
    // The totals stay positive, 300 and 321, the same as the source had before.
    EXPECT_NEAR(c->scalar("SELECT total FROM invoice WHERE inv_no = 'ABCD2000043'").toDouble(), 300, 1e-9);
    EXPECT_NEAR(c->scalar("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000043'").toDouble(), 321, 1e-9);

    // The date in each line is the note's own, the time comes from the source's header, and
    // pro_pict is filled with the product number.
    QSqlQuery q = c->exec("SELECT pro_no, pro_pict, attrib, pro_qty, price, of_no, cust_no, inv_date, inv_time "
                          "FROM invoice1 WHERE inv_no = 'ABCD2000043' ORDER BY auto");
    QStringList copied;
    while (q.next())
        for (int i = 0; i < 9; ++i)
            copied << q.value(i).toString();
    EXPECT_EQ(copied, (QStringList{"P1", "P1", "LOT-A", "2", "200", "001", "C1", "15/03/2568", "08:00:00",
                                   "P2", "P2", "LOT-B", "1", "100", "001", "C1", "15/03/2568", "08:00:00"}));
    // The source keeps its lines, every figure 0, and its totals follow.
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM invoice1 WHERE inv_no = 'ABCD2000041' AND pro_qty = 0 AND "
                        "unit_price = 0 AND price = 0 AND tax = 0 AND total = 0 AND pro_pict = pro_no")
                  .toInt(),
              2);
    for (const char* col : {"total", "discount", "tax", "sum_total"})
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT %1 FROM invoice WHERE inv_no = 'ABCD2000041'").arg(col)).toDouble(),
                  0)
            << col;
}

// Any difference between the shown and the stored lines has to stop the carry-over with Locked,
// whether a line was changed, added, left out of the list or lost its header.
TEST_P(CreditNoteDb, CarryOverWritesNothingWhenTheSourceChanged) {
    struct Step {
        const char* what;
        bool lastLineShown;
        const char* meanwhile;
        const char* undo;
    };
    // The steps share one database, so each change is undone before the next step. The deleted
    // header is not put back, and that step therefore has to stay last.
    const Step steps[] = {
        {"a quantity changed meanwhile", true, "UPDATE invoice1 SET pro_qty = 5 WHERE pro_no = 'P2'",
         "UPDATE invoice1 SET pro_qty = 1 WHERE pro_no = 'P2'"},
        {"a line added meanwhile", true, "INSERT INTO invoice1 (inv_no, pro_no, pro_qty) VALUES ('ABCD2000041', 'P3', 1)",
         "DELETE FROM invoice1 WHERE pro_no = 'P3'"},
        {"a line not shown", false, nullptr, nullptr},
        {"the source deleted meanwhile", true, "DELETE FROM invoice WHERE inv_no = 'ABCD2000041'", nullptr},
    };
    for (const Step& s : steps) {
        // Read before the change is made, so the list is out of date by the time carryOver gets
        // it.
        std::vector<ShownLine> shown = shownLines("ABCD2000041");
        if (!s.lastLineShown)
            shown.pop_back();
        if (s.meanwhile)
            c->exec(QString::fromLatin1(s.meanwhile));
        // Taken after the change, so that the comparison shows what carryOver alone did. The
        // counter is part of it: a refused carry-over must not use up a number.
        const QString before = snapshot();
        EXPECT_EQ(carryOver(*c, "ABCD2", next(), "ABCD2000041", shown, "15/03/2568", "0").outcome,
                  HeaderSave::Outcome::Locked)
            << s.what;
        EXPECT_EQ(snapshot(), before) << s.what;
        if (s.undo)
            c->exec(QString::fromLatin1(s.undo));
    }
}

TEST_P(CreditNoteDb, TwoWorkstationsCarryingOneDocumentOverOneWins) {
    // Read once before the threads start, so both workstations hold the same picture of the
    // document, and it is true for whichever comes first.
    const std::vector<ShownLine> shown = shownLines("ABCD2000041");
    HeaderSave::Outcome outcomes[2];
    auto work = [&](int w) {
        // Each thread opens its own connection, since Qt allows a database connection to be used
        // only in the thread that made it. The results go to separate array elements and need no
        // lock.
        auto conn = db->db->connect();
        const DocNumber built = NextDocNo(*conn, creditNoteKind(), "ABCD2", false, nullptr);
        try {
            outcomes[w] = carryOver(*conn, "ABCD2", built, "ABCD2000041", shown, "15/03/2568", "0").outcome;
        } catch (const tamra::db::DbError&) {
            outcomes[w] = HeaderSave::Outcome::Locked;
        }
    };
    onTwoThreads(work);
    EXPECT_EQ(int(outcomes[0] == HeaderSave::Outcome::Saved) + int(outcomes[1] == HeaderSave::Outcome::Saved), 1);
    EXPECT_EQ(db->count("invoice", "inv_type = '0' AND ref_order = 'ABCD2000041'"), 1);
    // The two copied lines exist once. A second carry-over that got through would raise the count,
    // or leave a document without amounts behind, which the check before this one would find.
    EXPECT_EQ(db->count("invoice1", "inv_no <> 'ABCD2000041' AND pro_qty <> 0"), 2);
    EXPECT_EQ(c->scalar("SELECT que_inv_v FROM que").toString(), "ABCD2000043");
}

// Every save adds a line and writes the header's sums anew. If two saves could run in between each
// other, one would write sums that lack the other's line.
TEST_P(CreditNoteDb, TwoWorkstationsSavingLinesOnOneCreditNoteKeepItsTotals) {
    constexpr int kEach = 10;
    int saved[2] = {0, 0};
    auto work = [&](int w) {
        auto conn = db->db->connect();
        for (int i = 0; i < kEach; ++i) {
            // Worker 0 credits 10 a line and worker 1 credits 20, so the total tells whose lines
            // were counted.
            CreditLine l = line("ABCD2000041", 0, 10 * (w + 1), 0, 7);
            l.inv_no = "ABCD2000042";
            creditAmounts(l, 1, "0");
            // A save may fail while the other workstation holds the data. It is not counted then
            // and must leave no line behind, or the line count below would not match.
            try {
                saved[w] += saveCreditLine(*conn, l, "0") ? 1 : 0;
            } catch (const tamra::db::DbError&) {
            }
        }
    };
    onTwoThreads(work);
    EXPECT_EQ(lines("ABCD2000042"), saved[0] + saved[1]);
    // Without this the test would pass with every save refused, as 0 lines and totals of 0 agree
    // as well.
    EXPECT_GT(saved[0] + saved[1], 0);
    // The header holds the totals of every stored line, whichever save came last.
    EXPECT_NEAR(c->scalar("SELECT total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(),
                -10.0 * saved[0] - 20.0 * saved[1], 1e-9);
    // If all 20 saves go through, the total is -100 - 200 = -300 and the sum with VAT -321.
    EXPECT_NEAR(c->scalar("SELECT sum_total FROM invoice WHERE inv_no = 'ABCD2000042'").toDouble(),
                (-10.0 * saved[0] - 20.0 * saved[1]) * 1.07, 1e-9);
}

// Covers the tests that need a database; the CreditNoteTotals and CreditAmounts tests are plain
// calculations and run once.
INSTANTIATE_TEST_SUITE_P(Kinds, CreditNoteDb, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
