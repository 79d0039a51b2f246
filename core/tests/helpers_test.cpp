/*
 * Feeds tables of input and expected text to the helpers for amounts in words, Thai dates, credit
 * and warranty terms, padding and CSV export. Dates are dd/mm/yyyy texts with Buddhist years, 543
 * ahead of the Gregorian ones. Message boxes are part of the results: a ScriptedMessages object
 * created before the call records them, and many tests require that it stays empty. The CSV tests
 * share an in-memory table and compare whole files byte for byte, while LangCode in the shared
 * state selects the language of the boxes.
 */
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/codepage.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbKind;

namespace {

// The edge-case tables write single blanks as [blank].
QString unmark(const char* text) {
    // Marks keep leading, trailing and doubled blanks visible in the tables; two marks in a row
    // stand for two blanks.
    return QString::fromUtf8(text).replace(QStringLiteral("[blank]"), QStringLiteral(" "));
}
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

struct Case {
    const char* input;
    const char* expected;
};

// Expected for texts short of ten characters, such as "1/03/2567", and for the blank date.
// Comparison is exact, so the doubled blank counts.
const char* const kIncomplete = "ข้อมูล วัน เดือน ปี  ไม่ครบ";
// Expected for ten-character texts that name no real date; the blanks between the first letters
// belong to the message.
const char* const kWrong = "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";

} // namespace

TEST(AmountInWords, ThaiWordsKeepTheirBlanks) {
    // A final one reads เอ็ด after a ten (21, 11) but หนึ่ง after a bare hundred (101). Amounts
    // are rounded to two decimals first: 0.005 becomes one satang, and 999999999.995 becomes
    // 1000000000.00, which has ten digits and so yields no words. Negative amounts read as zero.
    const Case cases[] = {
        {"1500.25", "[blank]หนึ่งพัน[blank]ห้าร้อยบาท[blank]ยี่สิบห้าสตางค์[blank]"},
        {"1000000.00", "หนึ่งล้าน[blank]บาทถ้วน"},
        {"21.00", "[blank]ยี่สิบเอ็ดบาทถ้วน"},
        {"0.50", "[blank]บาท[blank]ห้าสิบสตางค์[blank]"},
        {"0.00", "ศูนย์บาทถ้วน"},
        {"-250.00", "ศูนย์บาทถ้วน"},
        {"101.00", "[blank]หนึ่งร้อยหนึ่งบาทถ้วน"},
        {"11.01", "[blank]สิบเอ็ดบาท[blank]หนึ่งสตางค์[blank]"},
        {"21000.00", "[blank]สองหมื่นหนึ่งพัน[blank]บาทถ้วน"},
        {"11000000.00", "สิบเอ็ดล้าน[blank]บาทถ้วน"},
        {"123456789.99",
         "หนึ่งร้อยยี่สิบสามล้าน[blank]สี่แสนห้าหมื่นหกพัน[blank]เจ็ดร้อยแปดสิบเก้าบาท[blank]เก้าสิบเก้าสตางค์[blank]"},
        {"0.005", "[blank]บาท[blank]หนึ่งสตางค์[blank]"},
        {"0.994", "[blank]บาท[blank]เก้าสิบเก้าสตางค์[blank]"},
        {"1e3", "[blank]หนึ่งพัน[blank]บาทถ้วน"},
        // Outside the nine-digit range, or no number: no words rather than wrong words.
        {"1000000000.00", ""},
        {"999999999.995", ""},
        {"abc", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BahtTextThai(u8(c.input)), unmark(c.expected)) << c.input;
}

TEST(AmountInWords, EnglishWordsKeepTheirDoubledBlanks) {
    // Amounts below one million begin with a blank; those from one million up do not. Groups that
    // are zero add nothing, so 2000015.40 goes straight from million to fifteen. Zero has its own
    // wording with a small "only", and a comma makes the text no number.
    const Case cases[] = {
        {"1500.25",
         "[blank]one thousand[blank][blank]five hundred[blank][blank]Baht and twenty-five Stang[blank]"},
        {"0.00", "0 Baht only"},
        {"-1.00", "0 Baht only"},
        {"100.00", "[blank]one hundred[blank][blank]Baht Only[blank]"},
        {"21.00", "[blank]twenty-one Baht Only[blank]"},
        {"1000000.00", "one million[blank][blank]Baht Only[blank]"},
        {"2000015.40", "two million[blank][blank]fifteen Baht and forty Stang[blank]"},
        {"0.19", "[blank]Baht and nineteen Stang[blank]"},
        {"999999999.99", "nine hundred ninety-nine million[blank][blank]nine hundred ninety-nine "
                         "thousand[blank][blank]nine hundred "
                         "ninety-nine Baht and ninety-nine Stang[blank]"},
        {"1000000000.00", ""},
        {"12,5", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BahtTextEnglish(u8(c.input)), unmark(c.expected)) << c.input;
}

TEST(DateTexts, DateValuesAndTextsRoundTrip) {
    // An invalid date becomes the blank date mask, not an empty string. The other two rows add 543
    // to the year, even for 1899, which gives 2442.
    EXPECT_EQ(DateToThaiText(QDate()), QStringLiteral("  /  /    "));
    EXPECT_EQ(DateToThaiText(QDate(2024, 3, 5)), QStringLiteral("05/03/2567"));
    EXPECT_EQ(DateToThaiText(QDate(1899, 12, 30)), QStringLiteral("30/12/2442"));

    test::ScriptedMessages messages;
    // The year goes back by 543, so 2567 is 2024, a leap year that has 29 February. Blanks around
    // the text are ignored.
    EXPECT_EQ(ThaiTextToDate(QStringLiteral("15/03/2567")), QDate(2024, 3, 15));
    EXPECT_EQ(ThaiTextToDate(QStringLiteral(" 29/02/2567 ")), QDate(2024, 2, 29));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(DateTexts, BadTextsGiveNoDateAndTheirInformationBox) {
    const Case cases[] = {
        {"1/03/2567", kIncomplete}, {"", kIncomplete},      {"  /  /    ", kIncomplete},
        {"31/04/2567", kWrong},     {"29/02/2568", kWrong}, {"ab/03/2567", kWrong},
        {"15-03-2567", kWrong},     {"00/01/2567", kWrong}, {"15/13/2567", kWrong},
        {"01/01/0000", kWrong},
    };
    for (const Case& c : cases) {
        // A new recorder for each case makes the count of one refer to that input alone. The count
        // is asserted because the lines below read the recorded entry.
        test::ScriptedMessages messages;
        EXPECT_FALSE(ThaiTextToDate(u8(c.input)).isValid()) << c.input;
        ASSERT_EQ(messages.shown.size(), 1u) << c.input;
        EXPECT_EQ(messages.last(), u8(c.expected)) << c.input;
        EXPECT_EQ(messages.shown[0].message.icon, ui::Icon::Information);
    }
}

TEST(DateTexts, ValidityFollowsTheMonthLengthRuleWithoutLowerBound) {
    // This check is looser than ThaiTextToDate: day 00 passes here but is refused there. Leap
    // years go by division by four alone, so 2443 (1900) has 29 days in February although the
    // calendar gives it 28.
    const std::pair<const char*, bool> cases[] = {
        {"29/02/2567", true},  {"29/02/2568", false},  {"31/04/2567", false},
        {"00/01/2567", true},  {"1/01/2567", false},   {"31/12/2567", true},
        {"15/13/2567", false}, {"15/00/2567", false},  {"29/02/2443", true}, // 1900: no century rule
        {"ab/01/2567", false}, {"15/0x/2567", false},  {"  /  /    ", false},
        {"", false},           {" 15/03/2567 ", true},
    };
    test::ScriptedMessages messages;
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidThaiDate(u8(text)), valid) << text;
    // Unlike the conversion, the validity check reports only through its result, even for bad
    // texts.
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Numbers, InvalidNumberShowsItsMessage) {
    test::ScriptedMessages messages;
    // Surrounding blanks, signs and exponents are accepted, while thousands separators and "inf"
    // are refused.
    for (const char* good : {"12.5", " 7 ", "-3", "1e3", "0"})
        EXPECT_TRUE(IsValidNumber(u8(good))) << good;
    EXPECT_TRUE(messages.shown.empty());
    for (const char* bad : {"abc", "", "1,000", "12.5.1", "inf"}) {
        // Clearing before each bad text lets the list comparison prove one box per call.
        messages.clear();
        EXPECT_FALSE(IsValidNumber(u8(bad))) << bad;
        EXPECT_EQ(messages.texts(), QStringList{u8("ตัวเลข...ไม่ถูกต้อง ")}) << bad;
    }
}

struct TermCase {
    const char* date;
    const char* term;
    const char* expected;
};

TEST(Terms, DueDatesFromCreditTerms) {
    // Day terms add days: 15/12/2567 plus 30 is 14/01/2568. Month terms move to the last day of
    // the month that many months ahead: 20/11/2567 plus 3 gives 28/02/2568, and a term of 0 gives
    // the end of the same month. Thai and English codes work alike, and a cash term leaves the
    // date as it is.
    const TermCase cases[] = {
        {"15/03/2567", "สด", "15/03/2567"},
        {"15/03/2567", "Cash", "15/03/2567"},
        {"15/03/2567", "3 ว.", "18/03/2567"},
        {"15/03/2567", "3 D.", "18/03/2567"},
        {"15/03/2567", "120 ว.", "13/07/2567"},
        {"15/12/2567", "30 ว.", "14/01/2568"},
        {"15/03/2567", "0 ด.", "31/03/2567"},
        {"15/03/2567", "1 ด.", "30/04/2567"},
        {"15/03/2567", "6 M.", "30/09/2567"},
        {"20/11/2567", "3 ด.", "28/02/2568"},
        {"10/12/2566", "2 M.", "29/02/2567"},
        {"15/03/2567", "5 ว.", "15/03/2567"}, // not one of the codes
        {"15/03/2567", "", "15/03/2567"},
        {"15/03/2567", "1 ป.", "15/03/2567"},
        {"", "3 ว.", ""},
        // Unreadable date texts come back as they are.
        {"  /  /    ", "3 ว.", "  /  /    "},
        {"xx/03/2567", "1 ด.", "xx/03/2567"},
        {"15/13/2567", "1 ด.", "15/13/2567"},
    };
    test::ScriptedMessages messages;
    for (const TermCase& c : cases)
        EXPECT_EQ(DueDateFromTerm(u8(c.date), u8(c.term)), u8(c.expected)) << c.date << " " << c.term;
    // Unknown terms and unreadable dates are passed through silently; callers get no box to tell
    // them so.
    EXPECT_TRUE(messages.shown.empty());
}

// The text 31/02/2567 consists of digits with a month in range, so it is not returned unchanged
// like 15/13/2567. A day term needs a real date and fails in the conversion, with one box per
// call. A month term uses only month and year, so February plus one gives 31/03/2567.
TEST(Terms, DayTermOnDigitsThatAreNoDateGivesTheBlankDateAndTheBox) {
    test::ScriptedMessages messages;
    EXPECT_EQ(DueDateFromTerm(QStringLiteral("31/02/2567"), u8("3 ว.")), QStringLiteral("  /  /    "));
    EXPECT_EQ(PeriodEndFromTerm(QStringLiteral("31/02/2567"), u8("7 ว.")), QStringLiteral("  /  /    "));
    EXPECT_EQ(messages.texts(), (QStringList{u8(kWrong), u8(kWrong)}));
    messages.clear();
    // Month terms are pure arithmetic and need no real date.
    EXPECT_EQ(DueDateFromTerm(QStringLiteral("31/02/2567"), u8("1 ด.")), QStringLiteral("31/03/2567"));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(Terms, WarrantyEndsFromWarrantyTerms) {
    // Day terms count the start day, so 7 days from 01/01 end on 07/01. Month terms end the day
    // before the same day, 15/01 to 14/02, but starts late in a month such as 28/03 or 30/01 run
    // to the end of the target month. Year terms keep the day, 05/03/2567 to 05/03/2568, while
    // 01/01 ends on 31/12 of the same year and 29/02 on 28/02 of the next.
    const TermCase cases[] = {
        {"15/01/2567", "1 ด.", "14/02/2567"},
        {"01/01/2567", "1 ด.", "31/01/2567"},
        {"01/12/2567", "1 ด.", "31/12/2567"},
        {"28/03/2567", "1 ด.", "30/04/2567"},
        {"31/03/2567", "1 ด.", "30/04/2567"},
        {"30/01/2567", "1 ด.", "29/02/2567"},
        {"01/03/2567", "1 ด.", "31/03/2567"},
        {"10/08/2567", "6 ด.", "09/02/2568"},
        {"29/02/2567", "1 ป.", "28/02/2568"},
        {"01/01/2567", "1 ป.", "31/12/2567"},
        {"05/03/2567", "1 ป.", "05/03/2568"},
        {"15/06/2567", "3 ป.", "15/06/2570"},
        {"01/01/2567", "7 ว.", "07/01/2567"},
        {"01/01/2567", "3 ว.", "03/01/2567"},
        {"01/01/2567", "180 ว.", "28/06/2567"},
        {"15/03/2567", "", "15/03/2567"},
        {"15/03/2567", "3 D.", "15/03/2567"}, // warranty terms are Thai only
        {"15/03/2567", "สด", "15/03/2567"},
        // Unreadable starts come back as they are.
        {"", "1 ด.", ""},
        {"  /  /    ", "1 ป.", "  /  /    "},
        {"00/03/2567", "1 ด.", "00/03/2567"},
    };
    test::ScriptedMessages messages;
    for (const TermCase& c : cases)
        EXPECT_EQ(PeriodEndFromTerm(u8(c.date), u8(c.term)), u8(c.expected)) << c.date << " " << c.term;
    EXPECT_TRUE(messages.shown.empty());
}

TEST(MonthHelpers, FirstAndLastDaysByTheLeapRule) {
    EXPECT_EQ(FirstDayOfMonthText(3, 2567), QStringLiteral("01/03/2567"));
    EXPECT_EQ(FirstDayOfMonthText(12, 2567), QStringLiteral("01/12/2567"));
    EXPECT_EQ(LastDayOfMonthText(2, 2567), QStringLiteral("29/02/2567"));
    EXPECT_EQ(LastDayOfMonthText(2, 2568), QStringLiteral("28/02/2568"));
    // The month end follows the same four-year rule as the validity check, so both agree on
    // 29/02/2443.
    EXPECT_EQ(LastDayOfMonthText(2, 2443), QStringLiteral("29/02/2443"));
    EXPECT_EQ(LastDayOfMonthText(4, 2567), QStringLiteral("30/04/2567"));
    EXPECT_EQ(LastDayOfMonthText(12, 2567), QStringLiteral("31/12/2567"));
    // A month outside 1 to 12 gives the blank date from both text helpers, while MonthLength
    // answers 0.
    EXPECT_EQ(FirstDayOfMonthText(13, 2567), QStringLiteral("  /  /    "));
    EXPECT_EQ(LastDayOfMonthText(0, 2567), QStringLiteral("  /  /    "));

    // The year 2566 is 2023, a common year, so February has 28 days here; the leap case 2567 is
    // checked on its own below.
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthLength(m, 2566), lengths[m - 1]) << m;
    EXPECT_EQ(MonthLength(2, 2567), 29);
    EXPECT_EQ(MonthLength(13, 2567), 0);
}

TEST(Padding, RunningNumbersAndTimeTexts) {
    // Blanks are trimmed before padding, and a number longer than the width is kept whole instead
    // of losing digits. Text that is only blanks stays empty rather than turning into zeros.
    EXPECT_EQ(ZeroPadLeft(QStringLiteral(" 42 "), 6), QStringLiteral("000042"));
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("8765432"), 6), QStringLiteral("8765432"));
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("123456"), 6), QStringLiteral("123456"));
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("   "), 6), QString());
    EXPECT_EQ(ZeroPadLeft(QStringLiteral("7"), 0), QStringLiteral("7"));
    // At most one zero goes in front: "9:05:07" reaches eight characters, and an empty text
    // becomes just "0".
    EXPECT_EQ(PadTimeText(QStringLiteral("9:05:07")), QStringLiteral("09:05:07"));
    EXPECT_EQ(PadTimeText(QStringLiteral("12:30:00")), QStringLiteral("12:30:00"));
    EXPECT_EQ(PadTimeText(QString()), QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// CSV export

namespace {

// "กข" in Windows-874.
const QByteArray kThaiBytes("\xA1\xA2", 2);

// Each test gets its own database, output folder and recorder, so neither files nor messages pass
// from one to another.
class CsvExport : public testing::Test {
protected:
    void SetUp() override {
        resetShared();
        // "0" makes the export report in Thai and "1" in English; tests that need the other
        // language change it themselves.
        shared().LangCode = QStringLiteral("0");
        // Qt keeps connections by name for the whole process, so a unique name prevents one test
        // from replacing the connection of another.
        name = QStringLiteral("csv_") + QUuid::createUuid().toString(QUuid::Id128);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // The in-memory database lives only as long as this one connection, so queries have to go
        // through db.
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE t (code TEXT, name TEXT, price REAL, qty INTEGER, note TEXT)")));
        // The two quotes in 'a,''b' are SQL escaping; the stored text is a,'b. Together the rows
        // cover a NULL, Thai text, a comma, a quote and a real number without a fraction.
        ASSERT_TRUE(q.exec(u8("INSERT INTO t VALUES ('A1', 'กข', 1500.25, 3, NULL), "
                              "('B2', 'x', 100.0, 10, 'a,''b')")));
        path = dir.filePath(QStringLiteral("out.csv"));
    }
    void TearDown() override {
        db.close();
        // Qt warns that a connection is still in use if a handle to it exists when it is removed,
        // so the member is emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        resetShared();
    }
    // Numbers are written without needless decimals, 100.0 as 100, and a NULL becomes an empty
    // quoted field. The header and each row, the last one included, end with CR LF.
    QByteArray expected() const {
        return "'code','name','price','qty','note'\r\n'A1','" + kThaiBytes +
               "','1500.25','3',''\r\n'B2','x','100','10','a,'b'\r\n";
    }
    // A file that cannot be opened reads as empty, which never equals expected(), so a missing
    // export still fails the comparison.
    QByteArray fileBytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The condition must start with its own blank because it is joined directly to the table name.
    // EXPECT is used since the ASSERT macros cannot return from a function that yields a value.
    QSqlQuery select(const QString& where = {}) {
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT code, name, price, qty, note FROM t") + where +
                           QStringLiteral(" ORDER BY code")));
        return q;
    }

    QTemporaryDir dir;
    QString name, path;
    QSqlDatabase db;
    test::ScriptedMessages messages;
};

} // namespace

TEST_F(CsvExport, WritesQuotedFieldsWithCrLfInWindows874AndReplacesTheFile) {
    {
        // The old file is longer than the export, so leftover bytes would show if it were
        // overwritten without being cut. The inner scope closes it before the export opens the
        // same path.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'z'));
    }
    QSqlQuery q = select();
    ExportDatasetCsv(path, q);
    EXPECT_EQ(fileBytes(), expected());
    EXPECT_EQ(messages.texts(), QStringList{u8("บันทึกลงแฟ้ม  ") + path + u8(" สำเร็จ...")});
    EXPECT_FALSE(q.isValid()); // left after its last row
    EXPECT_FALSE(q.next());
}

TEST_F(CsvExport, ReadsFromTheFirstRowWhereverTheTableStands) {
    shared().LangCode = QStringLiteral("1");
    QSqlQuery scrollable = select();
    // Leaves the cursor on the last row; an export that merely went on from there would write the
    // header and no rows.
    ASSERT_TRUE(scrollable.last());
    ExportDatasetCsv(path, scrollable);
    EXPECT_EQ(fileBytes(), expected());

    // A forward-only query cannot step back once it is read to its end, so its rows can only come
    // from running it again with the bound 0 intact. Both quantities exceed 0, so the expected
    // bytes stay the same.
    QSqlQuery forward(db);
    forward.setForwardOnly(true);
    ASSERT_TRUE(forward.prepare(
        QStringLiteral("SELECT code, name, price, qty, note FROM t WHERE qty > ? ORDER BY code")));
    forward.addBindValue(0);
    ASSERT_TRUE(forward.exec());
    while (forward.next()) {
    }
    ExportDatasetCsv(path, forward);
    EXPECT_EQ(fileBytes(), expected());
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("Save  ") + path + QStringLiteral(" OK..."),
                                             QStringLiteral("Save  ") + path + QStringLiteral(" OK...")}));
}

TEST_F(CsvExport, GridModelGivesTheSameBytes) {
    QSqlQueryModel model;
    // The overload for models must produce the same file as the one for queries, including the
    // header taken from the field names.
    model.setQuery(select());
    model.setHeaderData(1, Qt::Horizontal, u8("ชื่อ")); // grid captions do not change the field names
    ExportDatasetCsv(path, model);
    EXPECT_EQ(fileBytes(), expected());
}

TEST_F(CsvExport, EmptyResultWritesNoFile) {
    // Quantities end at 10, so nothing matches. Each language runs the query overload and then the
    // model overload, which accounts for two equal messages per language.
    for (const char* lang : {"0", "1"}) {
        shared().LangCode = QString::fromLatin1(lang);
        QSqlQuery q = select(QStringLiteral(" WHERE qty > 100"));
        ExportDatasetCsv(path, q);
        QSqlQueryModel model;
        model.setQuery(select(QStringLiteral(" WHERE qty > 100")));
        ExportDatasetCsv(path, model);
    }
    // An empty result must not leave even a header line behind.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(messages.texts(), (QStringList{u8("ไม่มีรายการ..."), u8("ไม่มีรายการ..."),
                                             QStringLiteral("No Data..."), QStringLiteral("No Data...")}));
}

TEST_F(CsvExport, UnwritablePathShowsTheFailureAndLeavesNothing) {
    // The folder "missing" is never created, so the file cannot be opened for writing whatever
    // rights the user has.
    const QString bad = dir.filePath(QStringLiteral("missing/out.csv"));
    for (const char* lang : {"0", "1"}) {
        shared().LangCode = QString::fromLatin1(lang);
        QSqlQuery q = select();
        ExportDatasetCsv(bad, q);
    }
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_EQ(messages.texts(),
              (QStringList{u8("ไม่สามารถดำเนิการได้..."), QStringLiteral(" File not save...")}));
}

TEST_F(CsvExport, ClosedTableThrowsAndWritesNothing) {
    // The query belongs to an open connection but was never executed, so it has no result to read.
    // This is reported by an exception and not by a box, unlike an empty result or an unwritable
    // path.
    QSqlQuery closed(db);
    // The fixture member db does not get in the way here: a name before :: is looked up only among
    // namespaces, types and templates.
    EXPECT_THROW(ExportDatasetCsv(path, closed), db::DbError);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(messages.shown.empty());
}

// Through the ODBC drivers of each database kind: Thai text, numbers and empty values.
class CsvExportOnKind : public testing::TestWithParam<DbKind> {};

TEST_P(CsvExportOnKind, ResultOfTheBusinessConnection) {
    if (test::skipWithoutServer(GetParam()))
        return;
    // There is no fixture to reset the shared state for this test, so it does so itself before and
    // after.
    resetShared();
    shared().LangCode = QStringLiteral("0");
    test::ScriptedMessages messages;
    auto database = test::TestDatabase::create(GetParam(), false);
    auto c = database->connect();
    ASSERT_TRUE(c->isOpen()) << c->lastError().toStdString();
    c->exec(QStringLiteral("CREATE TABLE csv_t (code VARCHAR(10), name VARCHAR(40), price DOUBLE PRECISION, "
                           "qty INTEGER, note VARCHAR(20))"));
    // An empty but non-null string is stored here, where the in-memory table has NULL; both must
    // come out as ''.
    c->exec(QStringLiteral("INSERT INTO csv_t VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("A1"), u8("กข"), 1500.25, 3, QString("")});
    c->exec(QStringLiteral("INSERT INTO csv_t VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("B2"), QStringLiteral("x"), 100.0, 10, QStringLiteral("a,'b")});
    QSqlQuery q = c->exec(QStringLiteral("SELECT code, name, price, qty, note FROM csv_t ORDER BY code"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kind.csv"));
    ExportDatasetCsv(path, q);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The same bytes as in the in-memory tests, so the format of numbers and Thai text may not
    // vary with the driver.
    EXPECT_EQ(f.readAll(), "'code','name','price','qty','note'\r\n'A1','" + kThaiBytes +
                               "','1500.25','3',''\r\n'B2','x','100','10','a,'b'\r\n");
    EXPECT_EQ(messages.shown.size(), 1u);
    resetShared();
}

INSTANTIATE_TEST_SUITE_P(Kinds, CsvExportOnKind, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });
