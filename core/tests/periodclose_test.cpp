// The period close: one opening purchase document that carries every product's stock per lot,
// all in one transaction that shuts other writers out and leaves nothing changed on failure.
#include "core/periodclose.h"
#include "core/sharedstate.h"
#include "core/tcut_nokai.h"
#include "platform/clock.h"
#include "platform/sqldialect.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;
using tamra::test::TestDatabase;
using tamra::ui::Answer;

namespace {

// Runs the period close against a small seeded stock database, once for each tested database kind,
// and compares balances before and after. SetUp fills products, purchases, sales and repair parts
// through the small helper methods, and points shared() at the same database so that the close
// window finds it too. The tests then run the close directly or through the window, and read the
// tables back with lotBalance(), total(), lines() and snapshot(). When the kind's server is not
// there, SetUp returns early and c stays null, so each database test begins by checking it. The
// expected counts in the tests rest on the seeded rows.
class PeriodClose : public ::testing::TestWithParam<db::DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        // The settings are global to the process, so they are reset before they are filled here
        // and again in TearDown. Otherwise one test's connection string would reach the next.
        resetShared();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        shared().DbConnectionString = database->connectionString();
        shared().DbDialect = db::kindText(GetParam());
        shared().LangCode = QStringLiteral("0");
        shared().StartOfficeNo = QStringLiteral("002");
        // P1: the empty lot and lot L1, a credit note and a line not posted to stock, repair parts.
        product("P1", 0, 10, 7);
        buy("B1", "P1", "", 10);
        buy("B1", "P1", "L1", 5);
        buy("B1", "P1", "L1", 100, 0); // not posted: no stock
        sell("S1", "P1", "", 4);
        sell("S1", "P1", "L1", 2);
        sell("C1", "P1", "L1", -1); // credit note
        part("P1", "", 1);
        part("P1", "L1", 1);
        // P2: a carried pro_total, lot A in stock, lot B sold out.
        product("P2", 7, 2, 0);
        buy("B2", "P2", "A", 3);
        buy("B2", "P2", "B", 2);
        sell("S2", "P2", "B", 2);
        // P3: nothing bought or sold.
        product("P3", 0, 1, 7);
        // One temporary order, so that the carry test can show that the close leaves this table
        // alone.
        c->exec("INSERT INTO tmpord (inv_no) VALUES ('TORD5000001')");
    }
    void TearDown() override { resetShared(); }

    // The carried figure goes to pro_total, stock that no purchase line explains. The close must
    // move it into a lot line and set it to 0, or it would be counted twice.
    void product(const char* code, double carried, double price, double rate) {
        c->exec("INSERT INTO product (pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, cut_stock) "
                "VALUES (?, ?, 'pcs', ?, ?, ?, '1')",
                {QString(code), QStringLiteral("name of ") + code, carried, price, rate});
    }
    // Deleting first lets several lines share one document: B1 is named by three buy() calls and
    // still has one header. The seed therefore gives 2 rows in order0 and 3 in invoice, numbers
    // the later tests count on. The table name is put into the text because a name cannot be bound
    // as a parameter.
    void header(const char* table, const char* no) {
        c->exec(QStringLiteral("DELETE FROM %1 WHERE inv_no = ?").arg(QLatin1String(table)), {QString(no)});
        c->exec(QStringLiteral("INSERT INTO %1 (inv_no) VALUES (?)").arg(QLatin1String(table)), {QString(no)});
    }
    // A purchase line counts as stock when stk_post is 2, while a sale line counts with 1, which
    // sell() writes. With post = 0 the line exists but must not move any balance.
    void buy(const char* doc, const char* code, const char* lot, double qty, int post = 2) {
        header("order0", doc);
        c->exec("INSERT INTO order1 (inv_no, pro_no, attrib, pro_qty, stk_post) VALUES (?, ?, ?, ?, ?)",
                {QString(doc), QString(code), QString(lot), qty, post});
    }
    void sell(const char* doc, const char* code, const char* lot, double qty) {
        header("invoice", doc);
        c->exec("INSERT INTO invoice1 (inv_no, pro_no, attrib, pro_qty, stk_post) VALUES (?, ?, ?, ?, 1)",
                {QString(doc), QString(code), QString(lot), qty});
    }
    // Repair parts lie outside both purchases and sales. The close keeps these rows, so their
    // quantity must not be taken off the opening line as well, or it would be deducted twice.
    void part(const char* code, const char* lot, double qty) {
        c->exec("INSERT INTO service1 (serv_no, spr_no, attrib, qty) VALUES ('TSRV1000001', ?, ?, ?)",
                {QString(code), QString(lot), qty});
    }
    // The lot balance the repair job form checks parts against.
    double lotBalance(const QString& code, const QString& lot) {
        // Three separate sums rather than a join, since joining the tables would multiply the rows
        // of a lot that has several lines in each. The placeholders are positional, so code and
        // lot are bound once for each sum. For P1's empty lot this gives 10 - 4 - 1 = 5.
        return c
            ->scalar("SELECT (SELECT COALESCE(SUM(pro_qty), 0) FROM order1 WHERE pro_no = ? AND attrib = ? AND "
                     "stk_post = 2) - (SELECT COALESCE(SUM(pro_qty), 0) FROM invoice1 WHERE pro_no = ? AND attrib = ? "
                     "AND stk_post = 1) - (SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = ? AND attrib = ?)",
                     {code, lot, code, lot, code, lot})
            .toDouble();
    }
    // The product's stock: pro_total, the posted lines and the repair parts.
    double total(const QString& code) {
        // PeriodStockBalance covers only the posted lines, so pro_total is added and the repair
        // parts are taken off here. P2 comes to 7 + 3 - 0 = 10 both before and after the close,
        // though the 7 changes its place.
        return c->scalar("SELECT pro_total FROM product WHERE pro_no = ?", {code}).toDouble() +
               periodclose::PeriodStockBalance(*c, code) -
               c->scalar("SELECT COALESCE(SUM(qty), 0) FROM service1 WHERE spr_no = ?", {code}).toDouble();
    }
    int count(const char* table) { return c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    // Row counts of the tables and each product's pro_total, as text, so that two states can be
    // compared in one step and a mismatch shows which table moved.
    QStringList snapshot() {
        QStringList out;
        for (const char* t : {"order0", "order1", "invoice", "invoice1", "tmpord", "service1", "que"})
            out << QStringLiteral("%1=%2").arg(t).arg(count(t));
        QSqlQuery q = c->exec("SELECT pro_no, pro_total FROM product ORDER BY pro_no");
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=') + q.value(1).toString();
        return out;
    }
    // The same document number and date for each run. The defaults mean no VAT, so a test that
    // checks only quantities need not think about tax.
    periodclose::CloseInput input(const char* haveVat = "0", const char* vatType = "0") {
        return {QStringLiteral("MOUI3000001"), QStringLiteral("31/12/2569"), QStringLiteral("002"),
                QString(haveVat), QString(vatType)};
    }
    struct Line {
        QString lot;
        double qty, price, tax, total;
    };
    std::vector<Line> lines(const char* code) {
        // Ordering by lot puts the empty lot first, which the tests rely on when they read p2[0]
        // as the carried stock.
        QSqlQuery q = c->exec("SELECT attrib, pro_qty, price, tax, total FROM order1 WHERE pro_no = ? ORDER BY attrib",
                              {QString(code)});
        std::vector<Line> out;
        while (q.next())
            out.push_back({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                           q.value(3).toDouble(), q.value(4).toDouble()});
        return out;
    }

    // Members are destroyed in reverse order, so the connection c closes before the database
    // object it came from goes away.
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<db::Connection> c;
    ScriptedMessages messages;
};

TEST_P(PeriodClose, PeriodBalanceCountsPostedPurchasesLessPostedSales) {
    if (!c)
        return;
    // The 100 pieces not posted are left out, the credit note of -1 adds one back, and repair
    // parts are not deducted, which gives 10. P2 gives 3 because its carried 7 is in pro_total and
    // not in the lines.
    EXPECT_DOUBLE_EQ(periodclose::PeriodStockBalance(*c, "P1"), 10 + 5 - 4 - 2 + 1);
    EXPECT_DOUBLE_EQ(periodclose::PeriodStockBalance(*c, "P2"), 3);
    EXPECT_DOUBLE_EQ(periodclose::PeriodStockBalance(*c, "P3"), 0);
    // The code is matched as one plain value, quotes included, so it names no product and the
    // balance is 0 instead of the stock of every product.
    EXPECT_DOUBLE_EQ(periodclose::PeriodStockBalance(*c, "P1' OR '1'='1"), 0);
    QSqlQuery q = c->exec(periodclose::productListSql());
    QStringList listed;
    while (q.next())
        listed << q.value(0).toString() + QLatin1Char(':') + QString::number(q.value(2).toDouble());
    EXPECT_EQ(listed, (QStringList{"P1:10", "P2:3", "P3:0"}));
}

TEST_P(PeriodClose, CarriesEveryLotAndKeepsEveryBalance) {
    if (!c)
        return;
    const std::vector<std::pair<QString, QString>> lots{{"P1", ""}, {"P1", "L1"}, {"P2", "A"}, {"P2", "B"}};
    std::vector<double> before;
    for (const auto& [code, lot] : lots)
        before.push_back(lotBalance(code, lot));
    // Taken before the close, because afterwards the purchase and sale lines these figures come
    // from have been replaced.
    const double totals[] = {total("P1"), total("P2"), total("P3")};

    std::vector<int> progress;
    const auto result = periodclose::CarryStockToNewPeriod(*c, input(), [&](int n) { progress.push_back(n); });
    EXPECT_EQ(result.products, 3);
    EXPECT_EQ(result.lines, 5); // P1 "" and L1, P2 "" and A (B is sold out), P3 ""
    // The progress callback is called once here, with the number of lines written.
    EXPECT_EQ(progress, std::vector<int>{5});

    // P2's empty lot is the one exception: it stood at 0 while the 7 sat in pro_total, and
    // receives it as a real line. For P1's empty lot the opening line holds 10 - 4 = 6, and the
    // repair part still on file brings the balance back to 5.
    for (size_t i = 0; i < lots.size(); ++i)
        EXPECT_DOUBLE_EQ(lotBalance(lots[i].first, lots[i].second), lots[i].first == "P2" && lots[i].second.isEmpty()
                                                                        ? before[i] + 7
                                                                        : before[i])
            << lots[i].first.toStdString() << " " << lots[i].second.toStdString();
    EXPECT_DOUBLE_EQ(total("P1"), totals[0]);
    EXPECT_DOUBLE_EQ(total("P2"), totals[1]);
    EXPECT_DOUBLE_EQ(total("P3"), totals[2]);

    // The carried 7 lands once, in P2's empty lot; every pro_total is 0 now.
    const auto p2 = lines("P2");
    ASSERT_EQ(p2.size(), 2u);
    EXPECT_EQ(p2[0].lot, "");
    EXPECT_DOUBLE_EQ(p2[0].qty, 7);
    EXPECT_EQ(p2[1].lot, "A");
    EXPECT_DOUBLE_EQ(p2[1].qty, 3);
    // The price column holds the line's amount and not the unit price: 3 pieces at 2 make 6.
    EXPECT_DOUBLE_EQ(p2[1].price, 6);
    const auto p3 = lines("P3");
    // A product without stock still gets one line of quantity 0.
    ASSERT_EQ(p3.size(), 1u);
    EXPECT_DOUBLE_EQ(p3[0].qty, 0);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM product WHERE pro_total <> 0").toInt(), 0);

    // One opening header of the installation's branch; the other tables untouched.
    EXPECT_EQ(count("order0"), 1);
    EXPECT_EQ(count("invoice"), 0);
    EXPECT_EQ(count("invoice1"), 0);
    EXPECT_EQ(count("tmpord"), 1);
    EXPECT_EQ(count("service1"), 2);
    QSqlQuery h = c->exec("SELECT inv_no, of_no, inv_date, ref_order, cust_cre, fg_end FROM order0");
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), "MOUI3000001");
    EXPECT_EQ(h.value(1).toString(), "002");
    EXPECT_EQ(h.value(2).toString(), "31/12/2569");
    EXPECT_EQ(h.value(3).toString(), QStringLiteral("ปรับ Stock"));
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("สด"));
    EXPECT_EQ(h.value(5).toString(), "0");
    // The opening lines must carry stk_post 2, or the next balance would not count them as stock.
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM order1 WHERE inv_no <> 'MOUI3000001' OR stk_post <> 2").toInt(), 0);
}

TEST_P(PeriodClose, BothVatModesOnTheOpeningLines) {
    if (!c)
        return;
    // Leaves V1 as the only product, so the close carries just its pro_total of 1 at a price of
    // 107.
    c->exec("DELETE FROM product");
    product("V1", 1, 107, 7);
    periodclose::CarryStockToNewPeriod(*c, input("1", "1"));
    auto l = lines("V1");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].price, 107, 1e-9);
    EXPECT_NEAR(l[0].tax, 7, 1e-9);
    EXPECT_NEAR(l[0].total, 107, 1e-9); // the price holds the VAT already

    // pro_total is 0 by now, so the one piece comes from the first opening line. The run uses the
    // same document number again and must replace that line, not add to it. With VAT on top, 107
    // at 7% gives 7.49 of tax and 114.49 in total.
    periodclose::CarryStockToNewPeriod(*c, input("1", "0")); // the opening line carried again

    l = lines("V1");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_NEAR(l[0].tax, 7.49, 1e-9);
    EXPECT_NEAR(l[0].total, 114.49, 1e-9);
}

TEST(OpeningLineMoney, TaxAsTheSettingsSay) {
    struct Case {
        const char* haveVat;
        const char* vatType;
        double rate, tax, total;
    } cases[] = {
        {"0", "1", 7, 0, 100},   // not VAT-registered
        {"1", "0", 0, 0, 100},   // no rate
        {"1", "1", -1, 0, 100},  // a rate below 0 is none
        {"1", "0", 7, 7, 107},   // VAT on top
        {"1", "1", 7.0, 100 - 100 / 1.07, 100}, // VAT inside the price
    };
    for (const Case& k : cases) {
        // 25 pieces at 4 make 100 in each case. With VAT inside the price the tax is 100 - 100 /
        // 1.07, about 6.54, and the total stays at 100.
        const auto m = periodclose::openingLineMoney(25, 4, k.rate, k.haveVat, k.vatType);
        EXPECT_DOUBLE_EQ(m.amount, 100);
        EXPECT_NEAR(m.tax, k.tax, 1e-9) << k.haveVat << k.vatType << k.rate;
        EXPECT_NEAR(m.total, k.total, 1e-9) << k.haveVat << k.vatType << k.rate;
    }
    // The blanks around the prefix are cut off, and an empty prefix leaves the kind digit in
    // front.
    EXPECT_EQ(periodclose::openingNumber(" MOUI ", "3", "000001"), "MOUI3000001");
    EXPECT_EQ(periodclose::openingNumber("", "4", "000001"), "4000001");
    EXPECT_EQ(periodclose::openingKind("1"), 4);
    EXPECT_EQ(periodclose::openingKind("0"), 3);
}

TEST_P(PeriodClose, AFailingStepLeavesTheDatabaseAsItWas) {
    if (!c)
        return;
    const QStringList before = snapshot();
    // The callback is called inside the transaction, after lines have been written, so an
    // exception from it must pass out to the caller and undo all of them.
    EXPECT_THROW(periodclose::CarryStockToNewPeriod(*c, input(), [](int) { throw db::DbError("failed"); }),
                 db::DbError);
    EXPECT_EQ(snapshot(), before);
    // A table the close cannot write: refused before anything changed.
    c->exec("DROP TABLE order1");
    EXPECT_THROW(periodclose::CarryStockToNewPeriod(*c, input()), db::DbError);
    EXPECT_EQ(count("order0"), 2);
    EXPECT_EQ(count("invoice1"), 4);
    EXPECT_DOUBLE_EQ(c->scalar("SELECT pro_total FROM product WHERE pro_no = 'P2'").toDouble(), 7);
}

TEST_P(PeriodClose, AnotherWorkstationCannotWriteWhileItRuns) {
    if (!c)
        return;
    // The short wait is in force only while the second connection is opened. It makes the refused
    // insert return in about 0.3 seconds, and c keeps the wait it was opened with.
    db::setLockWait(std::chrono::milliseconds(300));
    auto other = database->connect();
    db::setLockWait(db::DefaultLockWait);
    std::optional<db::Failure> refused;
    periodclose::CarryStockToNewPeriod(*c, input(), [&](int) {
        // The error is caught inside the callback. If it escaped, the close itself would be undone
        // and the test would show nothing about the lock.
        try {
            other->exec("INSERT INTO invoice1 (inv_no, pro_no, pro_qty, stk_post) VALUES ('S9', 'P1', 1, 1)");
        } catch (const db::DbError& e) {
            refused = e.failure();
        }
    });
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, db::Failure::Locked);
    // The close has emptied the sales lines, and the other workstation's row did not slip in.
    EXPECT_EQ(count("invoice1"), 0);
}

TEST_P(PeriodClose, WithoutProductsNothingIsDeleted) {
    if (!c)
        return;
    c->exec("DELETE FROM product");
    const auto result = periodclose::CarryStockToNewPeriod(*c, {QStringLiteral("MOUI3000009"), {}, {}, {}, {}});
    EXPECT_EQ(result.lines, 0);
    // The opening header is still written, next to the two seeded ones, but no line and no sale is
    // removed.
    EXPECT_EQ(count("order0"), 3);
    EXPECT_EQ(count("invoice1"), 4);
    EXPECT_EQ(count("order1"), 5);
}

TEST_P(PeriodClose, TheWindowAsksFirstAndRunsOnce) {
    if (!c)
        return;
    // The shared setting and the database disagree on purpose: the 4 in KindBox shows that the
    // window goes by the table's value.
    shared().HaveVat = "0";
    c->exec("UPDATE Sorvigsys SET HAVE_VAT = '1'");
    // 2026 is 2569 in the Buddhist calendar, which is the year expected in inv_date below.
    tamra::clock::setFixed(QDateTime(QDate(2026, 12, 31), QTime(20, 0)));
    auto* w = new TCut_Nokai;
    w->show();
    EXPECT_EQ(w->findChild<QLineEdit*>("KindBox")->text(), "4");
    EXPECT_EQ(w->findChild<QLabel*>("StatusLine")->text(), QStringLiteral(" จำนวนสินค้าทั้งสิ้น = 3"));
    const QAbstractItemModel* grid = w->findChild<QTableView*>("ProductGrid")->model();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->index(0, 2).data().toString(), "10.00");
    auto* cut = w->findChild<QAbstractButton*>("CutButton");
    EXPECT_TRUE(w->findChild<QAbstractButton*>("CloseButton")->isEnabled());

    // Answering No must leave the data as it is and the button usable, since the same window is
    // used for the real run further down.
    messages.answers = {Answer::No};
    cut->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].message.defaultNo);
    EXPECT_EQ(count("invoice"), 3);
    EXPECT_TRUE(cut->isEnabled());

    w->findChild<QLineEdit*>("PrefixBox")->setText("NEWP");
    messages.clear();
    messages.answers = {Answer::Yes};
    cut->click();
    EXPECT_EQ(messages.last(), TCut_Nokai::Done);
    EXPECT_EQ(c->scalar("SELECT inv_no FROM order0").toString(), "NEWP4000001");
    EXPECT_EQ(c->scalar("SELECT inv_date FROM order0").toString(), "31/12/2569");
    EXPECT_EQ(w->findChild<QLabel*>("LineCounter")->text(), "5");
    // After a finished run the button stays off, so the same window cannot start a second close.
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_EQ(grid->index(1, 2).data().toString(), "10.00"); // P2: 3 in lot A and the carried 7
    // The fixed clock is global and would otherwise outlast this test.
    tamra::clock::setFixed({});
    delete w;
}

TEST_P(PeriodClose, AHeldLockEndsTheWaitWithAPlainMessage) {
    if (!c)
        return;
    auto other = database->connect();
    // This transaction is not committed in the test, so its lock on product is still held when the
    // window tries to lock the tables.
    db::Transaction held(*other);
    other->exec("UPDATE product SET pro_name = 'x' WHERE pro_no = 'P3'");
    // The wait is shortened around the constructor so that the window gives up after 0.3 seconds
    // instead of the default time.
    db::setLockWait(std::chrono::milliseconds(300));
    auto* w = new TCut_Nokai;
    db::setLockWait(db::DefaultLockWait);
    w->show();
    messages.answers = {Answer::Yes};
    w->findChild<QAbstractButton*>("CutButton")->click();
    EXPECT_EQ(messages.last(), TCut_Nokai::Failed + "\n" + db::failureText(db::Failure::Locked));
    // A failed run also turns the button off. Only closing the window is left to the user.
    EXPECT_FALSE(w->findChild<QAbstractButton*>("CutButton")->isEnabled());
    EXPECT_TRUE(w->findChild<QAbstractButton*>("CloseButton")->isEnabled());
    delete w;
    EXPECT_EQ(count("invoice"), 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PeriodClose, ::testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });

} // namespace

namespace {

// MS SQL Server is checked as text only: an exclusive table lock on each table, inside the
// transaction, bounded by the session's lock timeout.
TEST(ExclusiveTablesLock, EachKindShutsWritersOut) {
    const QStringList tables{"product", "order1"};
    EXPECT_EQ(sql::exclusiveTablesLock(db::DbKind::Postgres, tables), "LOCK TABLE product, order1 IN EXCLUSIVE MODE");
    const QString ms = sql::exclusiveTablesLock(db::DbKind::MsSql, tables);
    EXPECT_TRUE(ms.contains("FROM product WITH (TABLOCKX, HOLDLOCK)"));
    EXPECT_TRUE(ms.contains("FROM order1 WITH (TABLOCKX, HOLDLOCK)"));
    // SQLite locks the whole database and not single tables, so the lock text for one table stands
    // for the full list.
    EXPECT_EQ(sql::exclusiveTablesLock(db::DbKind::Sqlite, tables), sql::serialLock(db::DbKind::Sqlite, "product").sql);
}

} // namespace
