// The head-office listing: purchases and sales in one grid, identical lines kept, each side's
// totals apart, and the quoted Windows-874 CSV file.
#include "reports/tests/tradefixture.h"

#include "platform/codepage.h"
#include "reports/ttbuy_sale.h"

#include <QComboBox>
#include <QFile>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::shared;

namespace {

class HeadOffice : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<TradeDb>(GetParam());
        // The fifth characters of the numbers below are 1 and 2 for the sales, 3 and 4 for the
        // purchases. This listing leaves none of them out by kind.
        db->addDoc("invoice", {"I0011000001", "01/03/2567", "09:00:00", "001", "S1", "สมชาย", 0});
        db->addDoc("invoice", {"I0012000001", "01/03/2567", "10:00:00", "002", "S1", "สมชาย", 0});
        db->addDoc("order0", {"P0013000001", "02/03/2567", "08:00:00", "001", "", "", 0});
        db->addDoc("order0", {"P0014000001", "02/03/2567", "08:00:00", "003", "", "", 0});
        // One day after the end of the period; its amount of 1 would show up in the sales totals
        // if the upper bound slipped.
        db->addDoc("invoice", {"I0011000002", "01/04/2567", "09:00:00", "001", "S1", "สมชาย", 0});
        // Two identical lines of one document.
        for (int i = 0; i < 2; ++i)
            db->addLine("invoice1", {"I0011000001", "001", "P1", "สาย \"USB\"", "", "", 1, 10, 0, 10, 0.7, 10.7});
        db->addLine("invoice1", {"I0012000001", "002", "P2", "จอ", "", "", 1, 100, 0, 100, 7, 107});
        db->addLine("order1", {"P0013000001", "001", "P9", "วัตถุดิบ", "", "", 2, 5, 0, 10, 0, 10});
        db->addLine("order1", {"P0014000001", "003", "P8", "วัตถุดิบ", "", "", 1, 4, 0, 4, 0.28, 4.28});
        db->addLine("invoice1", {"I0011000002", "001", "P1", "สาย", "", "", 1, 1, 0, 1, 0, 1});
        // The window is opened once the documents are stored, because its branch list is checked
        // before the first run and comes from them.
        w = new Ttbuy_sale;
        showActive(w);
        setRange(w, be(1, 3, 2567), be(31, 3, 2567));
    }
    // Only the window is deleted here. The database is a member and is destroyed later with the
    // fixture, so the window never outlives it.
    void TearDown() override { delete w.data(); }
    QStringList docs() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << w->result().value(r, "inv_no").toString();
        // Sorted, so the cases check which lines are listed and how often, without fixing the
        // order in which the two sides arrive.
        out.sort();
        return out;
    }

    std::unique_ptr<TradeDb> db;
    ScriptedMessages messages;
    QPointer<Ttbuy_sale> w;
};

TEST_P(HeadOffice, BothSidesEveryLineAndEachSidesTotals) {
    EXPECT_FALSE(enabled(w, "ExportButton"));
    EXPECT_FALSE(child<QWidget>(w, "OnlineButton")->isVisible()); // it has nothing to do
    EXPECT_EQ(child<QComboBox>(w, "ComboBox1")->count(), 3);     // all, and the sales' 001 and 002
    click(w, "ProcessButton");
    EXPECT_EQ(docs(), (QStringList{"I0011000001", "I0011000001", "I0012000001", "P0013000001", "P0014000001"}));
    // Sales sum over lines, with the repeated line counted twice: 10 + 10 + 100 = 120, tax 0.70 +
    // 0.70 + 7 = 8.40, net 128.40.
    EXPECT_EQ(text(w, "SalesSum"), QStringLiteral("120.00"));
    EXPECT_EQ(text(w, "SalesVat"), QStringLiteral("8.40"));
    EXPECT_EQ(text(w, "SalesNet"), QStringLiteral("128.40"));
    // Purchases are summed apart: 10 + 4 = 14, with tax on the second line only, 0.28.
    EXPECT_EQ(text(w, "PurchasesSum"), QStringLiteral("14.00"));
    EXPECT_EQ(text(w, "PurchasesVat"), QStringLiteral("0.28"));
    EXPECT_EQ(text(w, "PurchasesNet"), QStringLiteral("14.28"));
    EXPECT_TRUE(enabled(w, "ExportButton"));

    // A branch of the sales' list filters the purchase lines by their own branch as well.
    child<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
    click(w, "ProcessButton");
    // Branch 001 drops the sale of 002 and the purchase of 003. The purchase that stays has no
    // tax, hence its net of 10.00.
    EXPECT_EQ(docs(), (QStringList{"I0011000001", "I0011000001", "P0013000001"}));
    EXPECT_EQ(text(w, "PurchasesNet"), QStringLiteral("10.00"));
    // The first index chooses the side, 0 for sales, and the second the figure, 2 for the net. In
    // ten-thousandths, 10.70 twice is 21.40, or 214000.
    EXPECT_EQ(w->total(0, 2), 214000);
    EXPECT_TRUE(messages.shown.empty()) << messages.last().toStdString();
}

TEST_P(HeadOffice, QuotedCsvInWindows874) {
    // Index 1 is branch 001, which leaves three rows: the repeated sale twice and one purchase.
    child<QComboBox>(w, "ComboBox1")->setCurrentIndex(1);
    click(w, "ProcessButton");
    click(w, "ExportButton");
    const QString path = shared().AppPath + "CSV/สรุปการขายตามวันที่และเวลาขาย.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each line, so the expected texts
    // below end in one.
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5); // names, three rows, the end after the last CRLF
    // Every field is quoted and followed by a semicolon, the last one too.
    EXPECT_EQ(lines[0], QByteArray("\"inv_no\";\"inv_date\";\"of_no\";\"inv_time\";\"cust_no\";\"cust_disc\";\"sale_no\";"
                                   "\"sale_name\";\"Tt_price\";\"Total_price\";\"Total_rate_vat\";\"Total_vat\";\"pro_no\";"
                                   "\"pro_name\";\"attrib\";\"pro_qty\";\"pro_unit\";\"unit_price\";\"discount\";\"price\";"
                                   "\"tax\";\"total\";\r"));
    // Quotes inside a value are doubled: สาย "USB" is written as "สาย ""USB""". The expected text
    // is converted to Windows-874 first, because the file is compared byte by byte.
    const QByteArray sale = tamra::codepage::toWindows874(
        QStringLiteral("\"I0011000001\";\"01/03/2567\";\"001\";\"09:00:00\";\"C01\";\"0\";\"S1\";\"สมชาย\";\"10\";\"10\";"
                       "\"0.7\";\"10.7\";\"P1\";\"สาย \"\"USB\"\"\";\"\";\"1\";\"ชิ้น\";\"10\";\"0\";\"10\";\"0.7\";\"10.7\";\r"));
    // The two lines agree in every exported field, so a query that removed duplicates, such as a
    // plain UNION, would leave one and fail here. Counting also avoids relying on the order of
    // rows.
    EXPECT_EQ(lines.count(sale), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeadOffice, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
