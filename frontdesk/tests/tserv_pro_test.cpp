// The front desk's narrow job form driven headless: what sets it apart from the wide form (its
// open flag, search list, captions and labels, arrangement) and its documents with the receipt.
#include "service/tests/repairfixture.h"

#include "frontdesk/frontdeskrules.h"
#include "frontdesk/tserv_pro.h"
#include "platform/clock.h"
#include "service/documents/repairdocument.h"
#include "service/jobs/tserv_pro_wide.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace tamra::test;
using tamra::shared;
using tamra::frontdesk::TServ_Pro;
using tamra::service::TServ_Pro_Wide;

namespace {

// A pseudo-terminal standing in for the cash drawer of every COM port.
struct Drawer {
    int master = -1, slave = -1;
    QString device;
    explicit Drawer(const QString& appPath) {
        char name[256];
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        device = QString::fromLocal8Bit(name);
        termios t{};
        tcgetattr(slave, &t);
        cfmakeraw(&t);
        tcsetattr(slave, TCSANOW, &t);
        fcntl(master, F_SETFL, O_NONBLOCK);
        QFile f(appPath + QStringLiteral("App_CashDevice.txt"));
        if (f.open(QIODevice::WriteOnly))
            for (int i = 0; i < 8; ++i)
                f.write((device + QLatin1Char('\n')).toLocal8Bit());
    }
    ~Drawer() {
        ::close(master);
        ::close(slave);
    }
    QByteArray read() const {
        QByteArray out;
        char buf[64];
        for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;)
            out.append(buf, int(n));
        return out;
    }
};

class NarrowForm : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RepairDb>(GetParam());
        drawer = std::make_unique<Drawer>(shared().AppPath);
        tamra::SharedState& s = shared();
        s.HaveVat = "0";
        s.StartOfficeNo = "000";
        s.ServiceFormMode = "1";
        s.CashDrawerPort = "3";
        tamra::clock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        db->c->exec("UPDATE servsys SET prefix1 = 'SV01', prefix2 = 'SV02', catagory = '2', paper = 1, paper1 = 1, prn_job = '0'");
        db->addCustomer("C1", QStringLiteral("สมชาย"), "081-1");
        addJob("SV011000001", "0", 4);
        addJob("SV011000002", "", 4); // no business type: the receipt stays
        db->addLine("SV011000002", "P1", 1, 100, 100, 0);
        db->c->exec("INSERT INTO job (serv_no, job_no, job_name) VALUES ('SV011000002', 'J1', ?)",
                    {QStringLiteral("ตรวจเช็ค")});
        saved = tamra::service::repairPreviewer();
        tamra::service::repairPreviewer() = [this](tamra::service::RepairDocument& d, QWidget*) {
            shown << QString::fromLatin1(d.layout().name);
            return d.pageModel().ok();
        };
    }
    void TearDown() override {
        if (!db)
            return;
        for (auto& w : windows)
            delete w.data();
        tamra::service::repairPreviewer() = saved;
        tamra::clock::setFixed({});
        drawer.reset();
        db.reset();
    }
    void addJob(const char* no, const char* business, int process) {
        db->c->exec("INSERT INTO service (serv_no, cust_no, cust_name, serv_date, cust_cre, process, type_business, "
                    "sdisc) VALUES (?, 'C1', ?, '01/03/2567', ?, ?, ?, 0)",
                    {QString::fromLatin1(no), QStringLiteral("สมชาย"), QStringLiteral("สด"), process,
                     QString::fromLatin1(business)});
    }
    template <class W> W* open() {
        auto* w = new W;
        windows.push_back(w);
        showActive(w);
        return w;
    }
    QString last() const { return shown.isEmpty() ? QString() : shown.last(); }

    std::unique_ptr<RepairDb> db;
    std::unique_ptr<Drawer> drawer;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
    tamra::service::RepairPreviewer saved;
    QStringList shown;
};

} // namespace

TEST_P(NarrowForm, IsTheJobFormWithItsOwnFlagListAndArrangement) {
    if (!db)
        return;
    auto* wide = open<TServ_Pro_Wide>();
    auto* w = open<TServ_Pro>();
    EXPECT_EQ(w->objectName(), "TServ_Pro");
    EXPECT_TRUE(shared().ServiceFormOpen);
    EXPECT_TRUE(shared().NarrowServiceFormOpen);
    EXPECT_EQ(shared().ServiceSearchKey, "3");
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");
    EXPECT_EQ(text(w, "Label57"), QStringLiteral("สาขา 000"));
    // The design's client area, and the lines with their tabs on the left.
    EXPECT_GE(w->width(), 792);
    EXPECT_GE(w->height(), 566);
    EXPECT_LT(w->width(), wide->width());
    EXPECT_EQ(child<QTabWidget>(w, "PageControl2")->tabPosition(), QTabWidget::West);
    EXPECT_EQ(child<QTabWidget>(wide, "PageControl2")->tabPosition(), QTabWidget::North);
    EXPECT_TRUE(child<QWidget>(wide, "SpeedButton18")->isHidden());

    // The search list: number, date, customer code and name, serial; back is "กลับ".
    click(w, "BitBtn3");
    QStringList titles;
    auto* list = child<QTableView>(w, "DBGrid4");
    for (int c = 0; c < list->model()->columnCount(); ++c)
        titles << list->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("รหัส"),
                                   QStringLiteral("ลูกค้า"), QStringLiteral("หมายเลข")}));
    EXPECT_EQ(text(w, "BitBtn5"), QStringLiteral("กลับ"));
    setText(w, "Edit100", "SV011000001");
    pressEnter(child<QLineEdit>(w, "Edit100"));
    click(w, "BitBtn5");
    EXPECT_EQ(text(w, "Edit18"), "SV011000001");

    // Each form keeps its own flag.
    w->close();
    EXPECT_FALSE(shared().NarrowServiceFormOpen);
    EXPECT_TRUE(shared().ServiceFormOpen);
    wide->close();
    EXPECT_FALSE(shared().ServiceFormOpen);
}

TEST_P(NarrowForm, ReceiptGoesOnceARepairOrSaleJobIsShown) {
    if (!db)
        return;
    auto* w = open<TServ_Pro>();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    auto* receipt = child<QAbstractButton>(w, "SpeedButton18");
    EXPECT_FALSE(receipt->isHidden());
    EXPECT_TRUE(receipt->isEnabled());
    EXPECT_EQ(receipt->text(), QStringLiteral("ใบเสร็จ"));

    // The receipt numbers the return layouts its own way; 8 names none. The drawer opens each time.
    const char* layouts[] = {"TPrnDOPart5", "TrOut2", "TrOut4", "TrOut3", "TrOut4_sum", "TPrnDOPart5_sum",
                             "TPrnCreNote", nullptr};
    for (int paper1 = 1; paper1 <= 8; ++paper1) {
        db->c->exec("UPDATE servsys SET paper1 = ?", {paper1});
        shown.clear();
        receipt->click();
        EXPECT_EQ(shown, layouts[paper1 - 1] ? QStringList{QString::fromLatin1(layouts[paper1 - 1])} : QStringList{})
            << paper1;
        EXPECT_EQ(drawer->read(), QByteArray("0")) << paper1;
    }
    EXPECT_EQ(shared().NarrowPrintServiceNo, "SV011000002");
    EXPECT_EQ(shared().PrintServiceNo, "SV011000002");
    EXPECT_EQ(shared().ServicePrintVariant, 1);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();

    // Not while a job is being entered.
    click(w, "SpeedButton1");
    EXPECT_FALSE(receipt->isEnabled());
    click(w, "SpeedButton6");
    EXPECT_TRUE(receipt->isEnabled());

    click(w, "Prior"); // a repair job: the receipt goes, and does not come back
    EXPECT_TRUE(receipt->isHidden());
    click(w, "Next");
    EXPECT_EQ(text(w, "Edit18"), "SV011000002");
    EXPECT_TRUE(receipt->isHidden());
    w->close();

    // A sale job shown at the first activation: gone at once.
    db->c->exec("UPDATE service SET type_business = '1'");
    auto* sale = open<TServ_Pro>();
    EXPECT_TRUE(child<QWidget>(sale, "SpeedButton18")->isHidden());
}

TEST_P(NarrowForm, DocumentsHandTheJobOverAsTheNarrowForm) {
    if (!db)
        return;
    auto* w = open<TServ_Pro>();
    ASSERT_EQ(text(w, "Edit18"), "SV011000002");
    // Intake layout 8 prints as layout 1; the others are the wide form's.
    const struct {
        int paper;
        const char* layout;
    } intake[] = {{8, "TrIn1"}, {1, "TrIn1"}, {4, "TrIN55form"}, {7, "TrIn7"}};
    for (const auto& c : intake) {
        db->c->exec("UPDATE servsys SET paper = ?", {c.paper});
        click(w, "SpeedButton13");
        EXPECT_EQ(last(), c.layout) << c.paper;
    }
    EXPECT_EQ(shared().NarrowPrintServiceNo, "SV011000002");
    EXPECT_EQ(shared().QuotationPrintNo, "SV011000002");
    EXPECT_EQ(shared().ServicePrintVariant, 1);
    const struct {
        int paper1;
        const char* layout;
    } returned[] = {{4, "TrOut55form"}, {7, "TrOut7"}, {8, "TPrnCreNote"}};
    for (const auto& c : returned) {
        db->c->exec("UPDATE servsys SET paper1 = ?", {c.paper1});
        click(w, "SpeedButton14");
        EXPECT_EQ(last(), c.layout) << c.paper1;
        EXPECT_EQ(drawer->read(), QByteArray("0"));
    }
    shared().NarrowPrintServiceNo.clear();
    click(w, "BitBtn17");
    EXPECT_EQ(last(), "Trjob1");
    EXPECT_EQ(shared().NarrowPrintServiceNo, "SV011000002");
    EXPECT_EQ(shared().ServicePrintVariant, 1);
}

TEST_P(NarrowForm, EnglishCaptionsAreItsOwnAndTheCategoryLabelsFollow) {
    if (!db)
        return;
    shared().LangCode = "1";
    auto* w = open<TServ_Pro>();
    const std::pair<const char*, const char*> english[] = {
        {"SpeedButton1", "&Add"},         {"SpeedButton13", "Bill Reci&ve"}, {"SpeedButton14", "Bill Retur&n"},
        {"SpeedButton18", "Bill Re&cive"}, {"SpeedButton2", "E&xit"},        {"Label_MaskEdit3", "Finish Date"},
        {"Label_ComboBox2", "Maker Name"}, {"RadioGroup8_4", "5."},           {"BitBtn17", "Print Job"},
        {"Label57", "สาขา 000"},          {"LabelTotal", "รวมเงิน"},         {"BitBtn3", "ค้นหา"},
        // category "2": its labels stay Thai over the English captions
        {"Label_MaskEdit2", "วันที่รับซ่อม"}, {"Label_MaskEdit1", "วันที่นัดรับ"}, {"Label_Edit132", "เลข/SN:"},
        {"Label_Edit125", "สภาพ"},        {"Label_Edit130", "อื่น ๆ"},
    };
    for (const auto& [control, caption] : english)
        EXPECT_EQ(text(w, control), QString::fromUtf8(caption)) << control;
    EXPECT_EQ(child<QTabWidget>(w, "PageControl2")->tabText(0), "PART");
    EXPECT_EQ(child<QGroupBox>(w, "RadioGroup8")->title(), " Service Status ");
    // The search page keeps its Thai design.
    click(w, "BitBtn3");
    EXPECT_EQ(child<QGroupBox>(w, "RadioGroup2")->title(), QStringLiteral("  เรียงลำดับโดย  "));
    EXPECT_EQ(text(w, "RadioGroup2_0"), QStringLiteral("ใบสำคัญ"));
}

// Every visible control lies inside the window and has the room its text asks for, in both
// languages; a picture of each lands in the build folder's "window-shots".
TEST_P(NarrowForm, HoldsItsControlsInBothLanguages) {
    if (!db)
        return;
    QDir().mkpath(QStringLiteral(TAMRA_WINDOW_SHOTS));
    for (const char* lang : {"0", "1"}) {
        shared().LangCode = QString::fromLatin1(lang);
        auto* w = open<TServ_Pro>();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c->isWindow() || !c->isVisibleTo(w))
                continue;
            const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
            EXPECT_TRUE(w->rect().contains(r)) << lang << " " << c->objectName().toStdString();
            if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c))
                EXPECT_GE(c->width(), c->minimumSizeHint().width()) << lang << " " << c->objectName().toStdString();
        }
        EXPECT_TRUE(w->grab().save(QStringLiteral(TAMRA_WINDOW_SHOTS "/TServ_Pro-%1.png").arg(lang)));
        w->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NarrowForm, testing::ValuesIn(testedKinds()),
                         [](const auto& info) { return kindLabel(info.param); });

TEST(NarrowFormLabels, ByCategoryLanguageAndSeries) {
    using tamra::frontdesk::narrowCategoryLabels;
    const struct {
        const char *category, *lang;
        int series;
        const char *intake, *promised, *number, *condition, *other; // nullptr: kept
    } cases[] = {
        {"0", "0", 1, "วันที่รับซ่อม", "วันนัดรับคืน", "เลข S/N", "สภาพ", "เลขไมล์"},
        {"0", "1", 1, "Serv. Date", "Eval. Date", "เลขทะเบียน", "สภาพ", "เลขไมล์"},
        {"0", "2", 1, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1", "2", 2, "วันที่รับแจ้ง", "วันที่นัด", "Serial No.", "เงื่อนไข", "BTU."},
        {"1", "0", 7, "วันที่เสนอราคา", "วันที่นัด", "Serial No.", "เงื่อนไข", "BTU."},
        {"2", "1", 1, "วันที่รับซ่อม", "วันที่นัดรับ", "เลข/SN:", "สภาพ", "อื่น ๆ"},
        {"3", "0", 1, "วันที่รับซ่อม", "วันที่นัดรับ", "เลข IMEI:", "สภาพ", "อื่น ๆ"},
        {"3", "1", 1, "วันที่รับซ่อม", "วันที่นัดรับ", "เลข/SN:", "สภาพ", "อื่น ๆ"},
        {"3", "", 1, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"4", "0", 1, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    auto s = [](const char* t) { return t ? QString::fromUtf8(t) : QString(); };
    for (const auto& c : cases) {
        const auto l = narrowCategoryLabels(QString::fromLatin1(c.category), QString::fromLatin1(c.lang), c.series);
        const std::string at = std::string(c.category) + "/" + c.lang + "/" + std::to_string(c.series);
        EXPECT_EQ(l.intakeDate, s(c.intake)) << at;
        EXPECT_EQ(l.promisedDate, s(c.promised)) << at;
        EXPECT_EQ(l.number, s(c.number)) << at;
        EXPECT_EQ(l.condition, s(c.condition)) << at;
        EXPECT_EQ(l.other, s(c.other)) << at;
    }
}
