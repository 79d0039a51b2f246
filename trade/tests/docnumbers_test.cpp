// Trade-document numbers on each database: the counter continued, the first-number box of a
// series the counter does not continue, and the number taken under the que row's lock by two
// workstations at once.
#include "trade/docnumbers.h"

#include "core/documents/numbering.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tamra;
using namespace tamra::test;
using tamra::trade::DocNumber;
using tamra::trade::TakenNumber;

namespace {

// Each test gets its own database with the series prefix set to ABCD, so expected numbers read
// ABCD, the kind's digit, then six running digits. A test sets the stored counter, builds a number
// with next() and takes it with take(), which is the order saving a document needs.
class TradeNumbers : public testing::TestWithParam<DbKind> {
protected:
    // On a skip this returns before the database is created, so both pointers stay null.
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        database = TestDatabase::create(GetParam());
        c = database->connect();
        c->exec("UPDATE Sorvigsys SET PREFIX1 = 'ABCD', PREFIX2 = 'ABCD', PREFIX5 = 'ABCD'");
    }
    // The column name is put into the SQL text because an identifier cannot be bound; the value is
    // bound.
    void setCounter(const char* column, const QString& value) {
        c->exec(QStringLiteral("UPDATE que SET %1 = ? WHERE que_id = 1").arg(column), {value});
    }
    QString counter(const char* column) {
        return c->scalar(QStringLiteral("SELECT %1 FROM que WHERE que_id = 1").arg(column)).toString();
    }
    const documents::DocumentKind& kind(int k) { return *trade::tradeKind(k); }
    DocNumber next(int k) { return trade::NextDocNo(*c, kind(k), trade::tradeSeriesHead(*c, kind(k)), false, nullptr); }
    // Takes the number in a transaction of its own. Only an accepted number is committed; a
    // refused one leaves the scope without a commit.
    TakenNumber take(int k, const DocNumber& built) {
        db::Transaction t(*c);
        const TakenNumber taken = trade::takeDocNumber(*c, kind(k), trade::tradeSeriesHead(*c, kind(k)), built);
        if (taken.ok())
            t.commit();
        return taken;
    }

    // Declared before the connection so that it is destroyed after it: members go in reverse
    // order, and the connection closes first.
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<db::Connection> c;
    ScriptedMessages messages;
};

TEST_P(TradeNumbers, CounterContinuesOrTheFirstNumberIsAsked) {
    struct Case {
        int kind;
        const char* column;
        const char* stored;
        std::optional<QString> typed; // answer of the box, when it is asked
        const char* number;           // "" when refused
        QStringList shown;
    };
    const QString cannot = QStringLiteral(" ยังไม่สามารถกำหนดเลขที่ใบสำคัญตอนนี้ได้ ... รอสักครู่ และดำเนินการใหม่อีกครั้ง");
    const QString notNumber = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    const QString length = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
    // 000123 gives 000124, and 000999 carries to 001000 within the six digits, but 999999 has no
    // successor and is refused. WXYZ2000050 has another prefix, so the typed 000100 is used as it
    // stands, not raised by one. The typed -00001 has six characters and is still refused, without
    // a message.
    const Case cases[] = {
        {1, "que_inv_n", "ABCD1000123", {}, "ABCD1000124", {}},
        {1, "que_inv_n", "ABCD1000999", {}, "ABCD1001000", {}},
        {1, "que_inv_n", "", std::nullopt, "ABCD1000001", {}},
        {2, "que_inv_v", "WXYZ2000050", QStringLiteral("000100"), "ABCD2000100", {}},
        {1, "que_inv_n", "", QStringLiteral("98765"), "", {length}},
        {1, "que_inv_n", "", QStringLiteral("ab"), "", {notNumber, length, cannot}},
        {1, "que_inv_n", "", QStringLiteral("-00001"), "", {}},
        {1, "que_inv_n", "ABCD1999999", {}, "", {cannot}},
        {1, "que_inv_n", "ABCD10x0001", {}, "", {cannot}},
        {5, "que_quo2_n", "ABCD5000007", {}, "ABCD5000008", {}},
        {6, "que_quo2_v", "ABCD6000041", {}, "ABCD6000042", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.stored) + " -> " + k.number);
        setCounter(k.column, QString::fromUtf8(k.stored));
        messages.clear();
        // An answer left by a case that never asked would otherwise be given to the next case.
        messages.inputs.clear();
        messages.inputs.push_back(k.typed);
        const DocNumber built = next(k.kind);
        // Tests the first character: an empty expected number means the case must be refused.
        EXPECT_EQ(built.accepted, *k.number != 0);
        if (built.accepted)
            EXPECT_EQ(built.number, QString::fromLatin1(k.number));
        EXPECT_EQ(messages.texts(), k.shown);
        if (!built.accepted)
            continue;
        // Taking the number is what must leave it in the counter, checked on the next line.
        EXPECT_TRUE(take(k.kind, built).ok());
        EXPECT_EQ(counter(k.column), QString::fromLatin1(k.number));
    }
    // Kinds 5 and 6 share their prefix and keep their own counters.
    EXPECT_EQ(counter("que_quo2_n"), "ABCD5000008");
    EXPECT_EQ(counter("que_quo2_v"), "ABCD6000042");
}

TEST_P(TradeNumbers, TheCounterReadUnderTheLockDecides) {
    setCounter("que_inv_n", "");
    messages.inputs.push_back(QStringLiteral("000500"));
    const DocNumber asked = next(1);
    ASSERT_TRUE(asked.accepted);
    // Another workstation saved the first document meanwhile: the answer is not used.
    setCounter("que_inv_n", "ABCD1000001");
    TakenNumber taken = take(1, asked);
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(taken.number, "ABCD1000002");
    // A number already stored is rebuilt from the series' highest number.
    c->exec("INSERT INTO invoice (inv_no, inv_type) VALUES ('ABCD1000003', '1'), ('ABCD1000009', '1')");
    // The counter stands at 000002, so 000003 is built, but that is stored already. The highest
    // stored is 000009, hence 000010; the gap from 4 to 8 is not filled.
    taken = take(1, next(1));
    ASSERT_TRUE(taken.ok());
    EXPECT_EQ(taken.number, "ABCD1000010");
    EXPECT_EQ(counter("que_inv_n"), "ABCD1000010");
    // The counter cleared meanwhile calls for a first number nobody was asked for: refused.
    const DocNumber built = next(1);
    setCounter("que_inv_n", "");
    EXPECT_EQ(take(1, built).outcome, TakenNumber::Outcome::Refused);
}

TEST_P(TradeNumbers, TwoWorkstationsSavingAtOnceTakeEveryNumberOnce) {
    setCounter("que_inv_v", "ABCD2000041");
    constexpr int kEach = 25;
    // One slot for each worker, so the threads never write to the same element.
    QStringList numbers[2];
    QString errors[2];
    auto work = [&](int w) {
        try {
            // A connection for each worker makes the two transactions compete as two workstations
            // would.
            auto conn = database->connect();
            const auto& k = *trade::tradeKind(2);
            const QString head = trade::tradeSeriesHead(*conn, k);
            for (int i = 0; i < kEach; ++i) {
                // Built before the transaction starts, so it can be out of date once the other
                // worker commits; takeDocNumber has to settle the final number.
                const DocNumber built = trade::NextDocNo(*conn, k, head, false, nullptr);
                db::Transaction t(*conn);
                const TakenNumber taken = trade::takeDocNumber(*conn, k, head, built);
                if (!taken.ok()) {
                    errors[w] = QStringLiteral("refused");
                    return;
                }
                // Inserted before the commit, so the document and the raised counter are stored
                // together.
                conn->exec("INSERT INTO invoice (inv_no, inv_type) VALUES (?, '2')", {taken.number});
                t.commit();
                numbers[w] << taken.number;
            }
        } catch (const db::DbError& e) {
            errors[w] = e.message();
        }
    };
    tamra::test::onTwoThreads(work);
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    QStringList all = numbers[0] + numbers[1];
    // The numbers have equal length, so sorting as text is sorting by value.
    all.sort();
    // From 42, fifty numbers without gap or duplicate: the last is ABCD2000091, which the counter
    // must hold too.
    const QStringList expected = tamra::test::runningNumbers(QStringLiteral("ABCD2"), 42, 2 * kEach);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM invoice").toInt(), 2 * kEach);
    EXPECT_EQ(counter("que_inv_v"), expected.last());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TradeNumbers, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
