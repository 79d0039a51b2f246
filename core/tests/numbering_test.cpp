// Numbers of jobs and documents: the next number of a series, the first-number answers and
// their wording per caller, and on each database kind the highest stored number and the
// series list over a document table.
#include "core/documents/numbering.h"
#include "core/documents/serieslist.h"
#include "core/tests/documentsfixture.h"

using namespace tamra::documents;
using tamra::test::DbKind;
using tamra::test::ScriptedMessages;
using Kind = FirstNumberAnswer::Kind;
using Failure = NumberingOutcome::Failure;

TEST(Numbering, NextNumberOfASeries) {
    const FirstNumberAnswer none;
    const FirstNumberAnswer taken{Kind::Taken, QStringLiteral("001007")};
    struct Case {
        bool hasJobs;
        std::optional<qint64> highest;
        FirstNumberAnswer answer;
        QString number;
        Failure failure;
    };
    const std::vector<Case> cases = {
        {true, 10, none, "SV011000011", Failure::None},
        {true, 0, none, "SV011000001", Failure::None},
        {true, 999998, none, "SV011999999", Failure::None},
        {true, 999999, none, "", Failure::Exhausted},
        {true, std::nullopt, none, "", Failure::Unreadable},
        {false, std::nullopt, taken, "SV011001007", Failure::None},
        {false, std::nullopt, {Kind::NotANumber, {}}, "", Failure::NotANumber},
        {false, std::nullopt, {Kind::Rejected, {}}, "", Failure::Rejected},
        // a series that has jobs ignores the answer
        {true, 41, taken, "SV011000042", Failure::None},
    };
    for (const auto& c : cases) {
        const auto out = nextNumber("SV011", c.hasJobs, c.highest, c.answer);
        EXPECT_EQ(out.number, c.number);
        EXPECT_EQ(out.failure, c.failure) << c.number.toStdString();
    }
}

TEST(Numbering, FirstNumberAnswers) {
    struct Case {
        std::optional<QString> typed;
        Kind kind;
        QString running;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("000250"), Kind::Taken, "000250"},
        {std::nullopt, Kind::Taken, "000001"}, // box closed without OK
        {QStringLiteral("123"), Kind::Rejected, ""},
        {QStringLiteral("1234567"), Kind::Rejected, ""},
        {QStringLiteral("-12345"), Kind::Rejected, ""},
        {QStringLiteral("12a456"), Kind::NotANumber, ""},
        {QStringLiteral(""), Kind::NotANumber, ""},
    };
    for (const auto& c : cases) {
        const auto a = checkFirstNumberAnswer(c.typed);
        EXPECT_EQ(a.kind, c.kind) << c.typed.value_or("<cancel>").toStdString();
        EXPECT_EQ(a.running, c.running);
    }
}

TEST(Numbering, RunningNumbersAndRanges) {
    EXPECT_EQ(runningNumberOf("SV011000010"), 10);
    EXPECT_EQ(runningNumberOf("SV0119"), 9);
    EXPECT_EQ(runningNumberOf("SV01100A010"), std::nullopt);
    EXPECT_EQ(runningNumberOf("SV011"), std::nullopt);
    EXPECT_EQ(composeNumber("SV011", 1000000), std::nullopt);
    EXPECT_EQ(seriesEnd("SV011"), "SV012");
    EXPECT_EQ(seriesHead("SV01", 2), "SV012");
}

// An empty series numbers only with six digits from the box: an answer taken without its
// digits (the box never asked) must not give the head alone as a number.
TEST(Numbering, AnEmptySeriesNeverNumbersWithTheBareHead) {
    for (const QString& running : {QString(), QStringLiteral("12"), QStringLiteral("12345a")}) {
        const auto out = nextNumber("SV011", false, std::nullopt, {Kind::Taken, running});
        EXPECT_EQ(out.number, "") << running.toStdString();
        EXPECT_EQ(out.failure, Failure::Rejected);
    }
}

// Each caller words the box its own way: the trade documents name a wrong length too.
TEST(Numbering, FirstNumberBoxInEachCallersWords) {
    ScriptedMessages messages;
    messages.inputs = {QStringLiteral("12a")};
    const auto& trade = numberingTexts(NumberingCaller::TradeDocument);
    EXPECT_EQ(askFirstNumber(trade, nullptr).kind, Kind::NotANumber);
    EXPECT_EQ(messages.inputPrompts, QStringList{QStringLiteral("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001")});
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ."),
                                             QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.")}));
    messages.clear();
    messages.inputs = {QStringLiteral("98765")};
    EXPECT_EQ(askFirstNumber(numberingTexts(NumberingCaller::RepairJob), nullptr).kind, Kind::Rejected);
    EXPECT_TRUE(messages.texts().isEmpty()); // the repair box says nothing of a length
    showNumberingFailure(numberingTexts(NumberingCaller::TradeDocumentEnglish), Failure::NotANumber, nullptr);
    EXPECT_EQ(messages.texts(), QStringList{" Cannot Process Now.. Do it again..."});
}

namespace {

class NumberingDb : public tamra::test::DocumentsDb {
protected:
    void doc(const QString& number) { c->exec("INSERT INTO invoice (inv_no) VALUES (?)", {number}); }
    const NumberedTable invoices{QStringLiteral("invoice"), QStringLiteral("inv_no")};
};

TEST_P(NumberingDb, TheSeriesListOfADocumentTable) {
    for (const char* n : {"TINV1000001", "TINV1000002", "TINV1000003", "TINV2000001", "TINV1"})
        doc(n);
    SeriesList list(*c, invoices, "TINV1");
    EXPECT_EQ(list.count(), 4); // the head alone is a number of its series too
    EXPECT_EQ(list.first(), "TINV1");
    EXPECT_EQ(list.last(), "TINV1000003");
    EXPECT_EQ(list.after("TINV1000001"), "TINV1000002");
    EXPECT_EQ(list.before("TINV1000001"), "TINV1");
    EXPECT_EQ(list.find("tinv1000002"), "TINV1000002");
    EXPECT_EQ(list.find("TINV2000001"), "");
    EXPECT_TRUE(list.contains("TINV1000003"));
    EXPECT_EQ(SeriesList(*c, invoices, "TINV2").last(), "TINV2000001");
}

// A stray number that is not all digits after the head neither stops the series nor hides
// its highest number; a series of stray numbers alone counts as empty.
TEST_P(NumberingDb, StrayNumbersDoNotStopTheSeries) {
    for (const char* n : {"TINV1-", "TINV1000007", "TINV10000A9", "TINV1 12"})
        doc(n);
    auto h = highestNumber(*c, invoices, "TINV1");
    EXPECT_TRUE(h.any);
    EXPECT_EQ(h.running, 7);
    EXPECT_EQ(h.number, "TINV1000007");
    {
        tamra::db::Transaction tx(*c);
        EXPECT_EQ(takeNextNumber(*c, invoices, "TINV1", {}).number, "TINV1000008");
    }
    doc("TINV2X");
    h = highestNumber(*c, invoices, "TINV2");
    EXPECT_FALSE(h.any);
    tamra::db::Transaction tx(*c);
    EXPECT_EQ(takeNextNumber(*c, invoices, "TINV2", {Kind::Taken, "000100"}).number, "TINV2000100");
}

// A database that refuses the numbering gives the numbering failure, never its own text.
TEST_P(NumberingDb, ADatabaseErrorIsANumberingFailure) {
    const NumberedTable gone{QStringLiteral("no_such_table"), QStringLiteral("inv_no")};
    const auto h = highestNumber(*c, gone, "TINV1");
    EXPECT_TRUE(h.any); // no first number is asked
    EXPECT_EQ(h.running, std::nullopt);
    tamra::db::Transaction tx(*c);
    const auto out = takeNextNumber(*c, gone, "TINV1", {Kind::Taken, "000001"});
    EXPECT_EQ(out.failure, Failure::Unreadable);
    EXPECT_EQ(out.number, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NumberingDb, testing::ValuesIn(tamra::test::testedKinds()),
                         tamra::test::kindName);

} // namespace
