/*
 * Writes shop settings through the settings functions and reads the columns back with plain SQL,
 * with no window involved. The fixture creates a database for each test and opens one connection,
 * which both the writers and the checks use. The parameterised tests run once per tested database
 * kind. The last test needs none of this: it reads and writes the host row of a temporary
 * installation's control file.
 */
#include "core/settings.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace tamra;
using tamra::db::DbKind;

namespace {

class SettingsTest : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // The return comes before either pointer is filled, so c stays null for a kind that is
        // skipped.
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        database = test::TestDatabase::create(GetParam());
        c = database->connect();
        ASSERT_TRUE(c->isOpen());
    }
    QString text(const QString& sql) { return c->scalar(sql).toString(); }
    // Declared before the connection, so that the connection is destroyed first and the database
    // after it.
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<db::Connection> c;
};

} // namespace

TEST_P(SettingsTest, SystemSettingsCopyThePairedPrefixesAndForceVatMode) {
    settings::SystemSettings d;
    // Slots count from 1, and each gets its own text: slot 5 is P5AA, slot 6 is P6AA. A copied
    // prefix can therefore be told from one written as given.
    for (int i = 1; i <= 8; ++i)
        d.prefix[i] = QStringLiteral("P%1AA").arg(i).left(4);
    d.comPort = QStringLiteral("3");
    d.haveVat = QStringLiteral("1");
    d.langQue = QStringLiteral("1");
    d.servicePrefix1 = QStringLiteral("SV01");
    d.servicePrefix2 = QStringLiteral("SV02");
    d.repairCategory = QStringLiteral("2");
    settings::writeSystemSettings(*c, d);
    // Slot 6 was given P6AA, yet the column holds P5AA: the writer stores prefix 5 in both columns
    // of the pair, and 7 in both 7 and 8.
    EXPECT_EQ(text(QStringLiteral("SELECT PREFIX6 FROM Sorvigsys")), QStringLiteral("P5AA"));
    EXPECT_EQ(text(QStringLiteral("SELECT PREFIX8 FROM Sorvigsys")), QStringLiteral("P7AA"));
    EXPECT_EQ(text(QStringLiteral("SELECT TYPE_VAT FROM Sorvigsys")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT COM_PORT FROM Sorvigsys")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("SELECT f_per1 FROM servsys")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT prefix2 FROM servsys")), QStringLiteral("SV02"));
    const settings::Row row = settings::readSorvigsys(*c);
    EXPECT_EQ(row.text("LANGQUE"), QStringLiteral("1"));
    // A misspelt column name throws instead of reading as empty.
    EXPECT_THROW(row.text("NO_SUCH_COLUMN"), db::DbError);
}

TEST_P(SettingsTest, ChangedOfficeNumberMovesBothRowsButNotTheStartNumber) {
    settings::BusinessData d;
    d.name = QStringLiteral("ร้านใหม่");
    d.officeNo = QStringLiteral("007");
    settings::writeBusinessData(*c, d);
    EXPECT_EQ(text(QStringLiteral("SELECT OF_NO FROM Sorvigsys")), QStringLiteral("007"));
    EXPECT_EQ(text(QStringLiteral("SELECT OF_BRANCH FROM Sorvigsys")), QStringLiteral("007"));
    EXPECT_EQ(text(QStringLiteral("SELECT of_no FROM servsys")), QStringLiteral("007"));

    settings::ServicePrintSettings p;
    p.paper = 3;
    p.remark1 = QStringLiteral("รับประกัน 30 วัน");
    // The caller names the row by office number and gets back the number of rows written. The row
    // moved to 007 above, so the old 000 finds nothing and 007 finds one.
    EXPECT_EQ(settings::writeServicePrintSettings(*c, p, QStringLiteral("000")), 0);
    EXPECT_EQ(settings::writeServicePrintSettings(*c, p, QStringLiteral("007")), 1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT paper FROM servsys")).toInt(), 3);
}

TEST_P(SettingsTest, EmptyValuesAreStoredAsEmptyTextSoKeysStillMatch) {
    settings::BusinessData d; // every text left empty, the office number too
    settings::writeBusinessData(*c, d);
    // In SQL a NULL never equals '', so this count of 1 proves that the unset texts were stored as
    // empty text and not as NULL.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Sorvigsys WHERE OF_TAXID = '' AND OF_NO = '' "
                                       "AND OF_BRANCH = ''"))
                  .toInt(),
              1);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM servsys WHERE of_no = ''")).toInt(), 1);
    // The empty office number works as a key here, because the row holds empty text too.
    EXPECT_EQ(settings::writeServicePrintSettings(*c, {}, QString()), 1);
    EXPECT_EQ(
        c->scalar(QStringLiteral("SELECT COUNT(*) FROM servsys WHERE remark1 = '' AND prn_job = ''")).toInt(),
        1);
}

TEST_P(SettingsTest, WritersTouchOnlyRowOneAndReadersTakeTheFirstRow) {
    // The second row differs in LINE1 from what is written below, so a writer without a row
    // condition would show.
    c->exec(QStringLiteral("INSERT INTO Sorvigsys (OF_ID, OF_NO, LINE1) VALUES (2, '009', '0')"));
    settings::SalesPrintSettings p;
    p.line1 = QStringLiteral("1");
    p.prnTop = 12.25;
    settings::writeSalesPrintSettings(*c, p);
    EXPECT_EQ(text(QStringLiteral("SELECT LINE1 FROM Sorvigsys WHERE OF_ID = 2")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT LINE1 FROM Sorvigsys WHERE OF_ID = 1")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT PRN_TOP FROM Sorvigsys WHERE OF_ID = 1")).toDouble(),
                     12.25);
}

TEST_P(SettingsTest, NoRowReadsEmptyAndWritesNothing) {
    c->exec(QStringLiteral("DELETE FROM Sorvigsys"));
    const settings::Row row = settings::readSorvigsys(*c);
    // A missing row is no error: present is false, texts are empty and numbers are 0.
    EXPECT_FALSE(row.present);
    EXPECT_TRUE(row.text("OF_NAME").isEmpty());
    EXPECT_EQ(row.real("PRN_TOP"), 0.0);
    // A write that finds no row passes silently as well.
    EXPECT_NO_THROW(settings::writeSalesPrintSettings(*c, {}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsTest, testing::ValuesIn(test::testedKinds()),
                         [](const auto& info) { return test::kindLabel(info.param); });

TEST(HostConnection, ReadAndWriteTheHostRowOfTheControlFile) {
    test::TempInstallation inst;
    EXPECT_TRUE(settings::readHostConnectionString(inst.appPath()).contains(QStringLiteral("host.s3db")));
    settings::writeHostConnectionString(inst.appPath(),
                                        QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;"));
    EXPECT_EQ(settings::readHostConnectionString(inst.appPath()),
              QStringLiteral("DRIVER={PostgreSQL Unicode};Server=h;"));
}
