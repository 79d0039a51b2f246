// The customer and supplier listings: the search modes, the sort, the grid clicks, the note
// box, the CSV file and the two-line print.
#include "registers/tests/registerfixture.h"

#include "platform/codepage.h"
#include "platform/report/report.h"
#include "reports/partnerlists.h"
#include "reports/searchmode.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace tamra::test;
using namespace tamra::reports;
using tamra::ReportQuery;
using tamra::shared;

namespace {

// The expected strings fix the joining rule: two spaces between address parts, but one space
// before the phone or fax label. An empty part takes its separator with it, and an empty number
// takes its label, so six empty parts give an empty string.
TEST(PartnerAddress, EmptyPartsLeaveNoDoubledSeparator) {
    EXPECT_EQ(partnerAddressLine("1 ถนนหนึ่ง", "", "เชียงใหม่", "", "053-111", ""), "1 ถนนหนึ่ง  เชียงใหม่ โทร. 053-111");
    EXPECT_EQ(partnerAddressLine("1", "ต.ก", "จ.ข", "50000", "", "02-2"), "1  ต.ก  จ.ข  50000 แฟกซ์ 02-2");
    EXPECT_EQ(partnerAddressLine("", "", "", "", "", ""), "");
}

// The same three partners stand in both registers, so one fixture serves both listings. The window
// is held by its base class, which lets the search and grid helpers work on either of them.
class PartnerLists : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        // Returning here leaves the database and the window null. TearDown still runs and copes
        // with both, since deleting or resetting a null pointer does nothing.
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // The CSV file is written below this folder, so exports go to the temporary directory. The
        // value ends in a slash because paths are formed by plain joining.
        shared().AppPath = dir.path() + "/";
        const struct {
            const char *no, *name, *group, *add4, *zip, *favorite;
        } rows[] = {{"C01", "สมชาย ใจดี", "A", "เชียงใหม่", "50000", "ชอบสีแดง"},
                    {"C02", "สมหญิง รักดี", "B", "ลำพูน", "51000", "ลูกค้าประจำ"},
                    {"K03", "Kanda", "A", "กรุงเทพ", "10100", ""}};
        for (const auto& r : rows) {
            db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_group, cust_add1, cust_add4, cust_zip, "
                        "cust_tel, cust_favorite) VALUES (?,?,?,?,?,?,?,?)",
                        {r.no, r.name, r.group, "1 ถนน", r.add4, r.zip, "053-1", r.favorite});
            // Supplier codes get an S in front, so K03 becomes SK03. The street, zip, phone and
            // note are not set here, which is why those fields come out empty in the CSV test.
            db->c->exec("INSERT INTO supply (cust_no, cust_name, cust_group, cust_add4) VALUES (?,?,?,?)",
                        {QString("S") + r.no, r.name, r.group, r.add4});
        }
    }
    void TearDown() override {
        // The window goes before the database it reads. The QPointer is null if no window was
        // opened, or if it has already been destroyed.
        delete w.data();
        db.reset();
    }
    template <typename W> void open() {
        w = new W;
        showActive(w);
    }
    // The mode button is really clicked, while the sort button is only checked, which emits no
    // clicked signal. The text is put in after the mode is chosen, and the search runs last with
    // all three settings in place.
    void search(int mode, const QString& text, const char* sort = "SortName") {
        w->findChild<QRadioButton*>(QStringLiteral("Mode%1").arg(mode))->click();
        w->findChild<QRadioButton*>(sort)->setChecked(true);
        setText(w, "Edit1", text);
        click(w, "ProcessButton");
    }
    QStringList codes() {
        QStringList out;
        for (int r = 0; r < w->result().rowCount(); ++r)
            out << gridText(w, r, 0);
        return out;
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QTemporaryDir dir;
    QPointer<PartnerListWindow> w;
};

TEST_P(PartnerLists, SearchModesAndSortFindTheirPartners) {
    open<Trepcust>();
    EXPECT_EQ(w->windowTitle(), " ทะเบียนลูกค้า");
    EXPECT_EQ(w->result().rowCount(), 0); // the first search: an empty name
    EXPECT_FALSE(w->findChild<QPushButton*>("PrintButton")->isEnabled());
    // The codes in want are in display order, so the sort is checked too. Mode 3 needs the whole
    // code, so C0 finds nothing, while mode 4 finds the 0 inside all three codes. Mode 2 with an
    // empty text finds everyone.
    const struct {
        int mode;
        const char* text;
        const char* sort;
        QStringList want;
    } cases[] = {
        {1, "สมชาย ใจดี", "SortName", {"C01"}},
        {1, "สมชาย", "SortName", {}},          // exact unless a wildcard is typed
        {1, "สม%", "SortCode", {"C01", "C02"}},
        {2, "ดี", "SortName", {"C01", "C02"}},
        {2, "", "SortCode", {"C01", "C02", "K03"}},
        {3, "C0", "SortCode", {}},
        {4, "0", "SortCode", {"C01", "C02", "K03"}},
        {5, "A", "SortCode", {"C01", "K03"}},
        {6, "ลำ", "SortName", {"C02"}},
        {7, "whatever", "SortGroup", {}}, // checked below: group order, ties by database
    };
    for (const auto& c : cases) {
        search(c.mode, QString::fromUtf8(c.text), c.sort);
        // C01 and K03 share group A and may come in either order, so only the count and the last
        // row are certain: C02 is the one partner in group B.
        if (c.mode == 7) {
            EXPECT_EQ(codes().size(), 3);
            EXPECT_EQ(codes().last(), "C02");
            continue;
        }
        EXPECT_EQ(codes(), c.want) << c.mode << c.text;
        EXPECT_EQ(w->findChild<QPushButton*>("PrintButton")->isEnabled(), !c.want.isEmpty());
        EXPECT_EQ(w->findChild<QPushButton*>("ExportButton")->isEnabled(), !c.want.isEmpty());
    }
    // This is the caption of mode 7, which the last case of the loop left chosen.
    EXPECT_EQ(w->findChild<QLabel*>("SearchCaption")->text(), "ทั้งหมด");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(PartnerLists, GridClicksCopyAndTheNoteFollowsTheRow) {
    open<Trepcust>();
    search(3, "C02");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("FavoriteNote")->toPlainText(), "ลูกค้าประจำ");
    // Column 1 copies the name and column 6 the group; columns 0, 2 and 5 all copy the code.
    // Searching for C02 left a single row, so row 0 is that partner.
    const std::pair<int, const char*> clicks[] = {{0, "C02"}, {1, "สมหญิง รักดี"}, {2, "C02"}, {5, "C02"}, {6, "B"}};
    for (const auto& [column, want] : clicks) {
        clickGridCell(w, 0, column);
        EXPECT_EQ(w->findChild<QLineEdit*>("Edit1")->text(), QString::fromUtf8(want)) << column;
    }
    clickGridCell(w, 0, 7); // later columns copy nothing
    // The B is still the group copied by the click on column 6.
    EXPECT_EQ(w->findChild<QLineEdit*>("Edit1")->text(), "B");
    // With no partner found there is no row to follow, so the note keeps the text of the last one.
    search(3, "nobody");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("FavoriteNote")->toPlainText(), "ลูกค้าประจำ");
}

TEST_P(PartnerLists, SupplierListingHasItsOwnColumnsAndCsv) {
    open<Trepsupply>();
    EXPECT_EQ(w->windowTitle(), " ทะเบียนผู้ขาย");
    EXPECT_EQ(gridTitles(w).size(), 9);
    EXPECT_EQ(gridTitles(w).value(0), "รหัสผู้ขาย");
    // Searching by type without a name would find a note box under any name, so null means that
    // this listing has none.
    EXPECT_EQ(w->findChild<QPlainTextEdit*>(), nullptr);
    search(3, "SK03");
    click(w, "ExportButton");
    const QString path = dir.path() + "/CSV/รายการทะเบียนผู้ขาย.csv";
    EXPECT_EQ(messages.last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QFile f(path);
    // ASSERT ends the test here if the file was not made, before anything is read from it.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The register's columns in their order; Thai in the Windows code page.
    EXPECT_EQ(f.readAll(),
              tamra::codepage::toWindows874(
                  "'CUST_NO','CUST_FLAG','CUST_HEAD','CUST_NAME','CUST_CARD','CUST_BIRTH','CUST_ATTN','CUST_ADD1',"
                  "'CUST_ADD2','CUST_ADD3','CUST_ADD4','CUST_ADD5','CUST_ZIP','CUST_TEL','CUST_FAX','CUST_CRE',"
                  "'CUST_DISC','CUST_GROUP'\r\n"
                  "'SK03','','','Kanda','','','','','','','กรุงเทพ','','','','','','0','A'\r\n"));
}

TEST_P(PartnerLists, PrintHasTwoLinesAPartner) {
    open<Trepcust>();
    search(5, "A", "SortCode");
    auto r = w->buildReport();
    // The page is a reference into the report's layout, so r has to stay alive until the last
    // check.
    const auto& page = r->layout().pages.at(0);
    EXPECT_EQ(page.texts("title"), QStringList{"ทะเบียนลูกค้า"});
    EXPECT_EQ(page.texts("no"), (QStringList{"1", "2"}));
    EXPECT_EQ(page.texts("CUST_NO"), (QStringList{"C01", "K03"}));
    EXPECT_EQ(page.texts("address"), (QStringList{"1 ถนน  เชียงใหม่  50000 โทร. 053-1", "1 ถนน  กรุงเทพ  10100 โทร. 053-1"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PartnerLists, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

} // namespace
