// The main menu: its table, the rights that switch it, the selectors and the single-instance rules.
#include "core/links.h"
#include "core/mainmenu.h"
#include "core/modules.h"
#include "core/passwords.h"
#include "core/rights.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "core/tpassword_advance.h"
#include "platform/desktop.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tamra;
using tamra::test::ScriptedMessages;

namespace {

// These tests check the main menu against name lists written out by hand, so a changed item, right
// or selector shows up as a difference. The table tests read the static menu and rights tables
// alone. The window tests build a real main window on a temporary folder, apply rights, trigger
// items by name and look at what follows: enabled items, shared selectors, subwindows, messages or
// opened links. Those effects pass through process-wide state (shared state, window factories, the
// desktop opener), which the fixture resets around each test. Window factories and openers are
// replaced by lambdas that record the call.
QSet<QString> setOf(const QStringList& l) {
    return QSet<QString>(l.begin(), l.end());
}
// Sets compare as their sorted names, so a failure shows the names.
std::string names(const QSet<QString>& s) {
    // A QSet iterates in no fixed order, so without the sort two equal sets could give different
    // strings.
    QStringList l(s.begin(), s.end());
    l.sort();
    return l.join(' ').toStdString();
}

// Every guarded item, as the menu tables list them.
const QStringList ExpectedGuarded{
    "mmCheck_Head",
    "mmcut",
    "mmchoose_database",
    "mmsearch",
    "mminstock",
    "mmorder",
    "mmin_from_order",
    "mmservice",
    "mmoutstock",
    "mmcredit_note",
    "mmquotation",
    "mmpbill",
    "mmrbill",
    "mmpbillserv",
    "mmref_product",
    "mmref_brand",
    "mmref_customer",
    "mmref_supply",
    "mmref_sale",
    "mmref_maker",
    "mmref_job",
    "mmref_scale",
    "mmref_scale_mix",
    "mmref_short",
    "mmref_print_serv",
    "mmref_print",
    "mmref_office",
    "mmref_sys",
    "mmrep_buy",
    "mmrep_sale",
    "mmrep_product",
    "mmrep_cust",
    "mmrep_supply",
    "mmrep_sale_person",
    "mmrep_service_job",
    "mmrep_servtax",
    "mmrep_service_budget",
    "mmrep_history_service",
    "mmrep_part_service",
    "mmrep_maker_service",
    "mmrep_part_service0",
    "mmrep_status1",
    "mmrep_status2",
    "mmrep_status3",
    "mmrep_status4",
    "mmrep_status5",
    "mmrep_status_all",
    "mmrep_appointment",
    "mmrepmaker_per",
    "mmana_in_out",
    "mmrep_stockcard",
    "mmrep_profit",
    "mmrep_ana_name",
    "mmrep_ana_cust",
    "mmrep_ana_group",
    "mmprint_barcode",
    "mmprint_cheque",
    "mmsend_report",
    "mmexporttocsv",
    "mmview_report",
    "mmsetup_host",
};

// Hidden and guarded are separate properties: mmrep_profit, for one, is in both lists, so a right
// can enable an item that stays invisible.
const QStringList ExpectedHidden{
    "mmchoose_database",
    "mmin_from_order",
    "LOT1",
    "mmimport",
    "mmref_scale_mix",
    "mmref_short",
    "N18",
    "N35",
    "N25",
    "N38",
    "N39",
    "mmrep_profit",
    "mmrep_ana_name",
    "mmrep_ana_cust",
    "mmrep_ana_group",
};

// A main window on a folder without configuration: start-up reports the missing file and the
// menu is built all the same.
class MainWindowTest : public ::testing::Test {
protected:
    // The shared state and the factories are reset before the window is built, so that it starts
    // from defaults and not from what an earlier test left. The messages are cleared last, after
    // the start-up report, so a test counts just the messages it causes itself.
    void SetUp() override {
        resetShared();
        tamra::modules::clear();
        main = std::make_unique<TMAIN>(dir.path());
        messages.clear();
    }
    // The window goes first, while the state it works with is still in place. The factories and
    // the opener must be dropped too: several capture locals of the test body by reference, and
    // those locals are gone by now.
    void TearDown() override {
        main.reset();
        tamra::modules::clear();
        tamra::desktop::setOpener({});
        resetShared();
    }
    bool enabled(const QString& name) const { return main->itemEnabled(name); }
    void choose(const QString& name) { main->menuItem(name)->trigger(); }
    // Gives the user each right there is. Tests that trigger guarded items call it first, because
    // those items start disabled and a disabled QAction ignores trigger().
    void allowEverything() {
        rights::Rights all;
        all.fill(true);
        main->applyUserRights(all);
    }
    // Collects the enabled names among the guarded items, plus the two menus mmexport and
    // mmrep_service. Those two are switched by rights 3 and 21 but are not in ExpectedGuarded, so
    // they have to be asked for separately.
    QSet<QString> enabledGuarded() const {
        QSet<QString> out;
        for (const QString& n : ExpectedGuarded)
            if (enabled(n))
                out << n;
        for (const char* menu : {"mmexport", "mmrep_service"})
            if (enabled(QString::fromLatin1(menu)))
                out << QString::fromLatin1(menu);
        return out;
    }

    // The messages and the folder are declared before the window, so they exist before it is built
    // and outlive it.
    ScriptedMessages messages;
    QTemporaryDir dir;
    std::unique_ptr<TMAIN> main;
};

// Gives a set with a single right on. Rights are numbered from 1 but stored from 0, so only(1)
// sets r[0] and only(30) sets r[29]; the braces start all the others as false.
rights::Rights only(int number) {
    rights::Rights r{};
    r[number - 1] = true;
    return r;
}

} // namespace

TEST(MainMenuTable, GuardedAndHiddenSetsAreTheMenusOwn) {
    EXPECT_EQ(names(setOf(mainmenu::guardedItemNames())), names(setOf(ExpectedGuarded)));
    QStringList hidden;
    for (const auto& i : mainmenu::items())
        if (i.hidden)
            hidden << i.name;
    EXPECT_EQ(names(setOf(hidden)), names(setOf(ExpectedHidden)));
    // The set comparison would not notice a name listed twice, since a set drops duplicates; the
    // length of the plain list does.
    EXPECT_EQ(hidden.size(), 15);
}

TEST(MainMenuTable, EveryItemsRightNamesItInTheRightsTable) {
    // The two tables must agree: an item guarded by a right is switched by exactly that right.
    QHash<QString, int> byRights;
    // Turns the rights table round into item name to right number, so that the menu table can be
    // compared with it in both directions.
    for (const auto& r : rights::table())
        for (const QString& item : r.enables) {
            // An item enabled by two rights would overwrite its first entry here, and the
            // comparison below would see just the second.
            EXPECT_FALSE(byRights.contains(item)) << item.toStdString();
            byRights.insert(item, r.number);
            EXPECT_NE(mainmenu::find(item), nullptr) << item.toStdString();
        }
    // From menu to rights. Items with right 0 belong to no right and are skipped. A guarded item
    // absent from the rights table gives value() 0, which cannot equal a positive right, so it
    // fails as well.
    for (const auto& i : mainmenu::items())
        if (i.right > 0)
            EXPECT_EQ(byRights.value(i.name), i.right) << i.name.toStdString();
    // From rights to menu: this catches an item that a right enables while its menu entry carries
    // another number or none.
    for (auto it = byRights.constBegin(); it != byRights.constEnd(); ++it)
        EXPECT_EQ(mainmenu::find(it.key())->right, it.value()) << it.key().toStdString();
    EXPECT_EQ(rights::table().size(), 30u);
}

TEST(MainMenuTable, CaptionsAndLinks) {
    struct Case {
        const char* name;
        QString caption;
        const char* link;
    };
    // Leading, trailing and double spaces and the & shortcut mark are part of the captions, so
    // they are compared exactly. The null caption of mmproduct_page equals an empty one, because
    // QString's == treats both alike.
    const Case cases[] = {
        {"EXIT1", QStringLiteral("เ&ลิกการทำงาน ( EXIT )"), ""},
        {"mmpbill", QStringLiteral("   ใบวางบิลขาย  (ลูกหนี้)"), ""},
        {"mmref_customer", QStringLiteral("ทะเบียนลูกค้า - สมาชิก  (Customer)"), ""},
        {"mmview_report", QStringLiteral("ดูข้อมูลบน Host "), ""},
        {"LOT2", QStringLiteral("กำหนดค่าปริยายให้กับ  LOT ที่จะซ่อม - ขาย"), ""},
        {"mmproduct_page", QString(), "Product/product.html"},
        {"N37", QStringLiteral("ภาพรวมของโปรแกรม"), "help_tamraservice/kvl_overview.mp4"},
        {"N88553A41", QStringLiteral("  - กระดาษฟอร์ม ขนาด 8.8 * 5.5 นิ้ว จำนวน 3 ชั้น (ขนาดครึ่ง  A4)"),
         "paper/paper_short_3.html"},
    };
    for (const Case& c : cases) {
        const auto* i = mainmenu::find(QString::fromLatin1(c.name));
        // ASSERT and not EXPECT: the next checks read through the pointer, so a missing item has
        // to end the test here.
        ASSERT_NE(i, nullptr) << c.name;
        EXPECT_EQ(i->caption, c.caption) << c.name;
        EXPECT_EQ(i->shellLink, QString::fromLatin1(c.link)) << c.name;
    }
}

TEST_F(MainWindowTest, StartsWithEveryGuardedItemOffAndHiddenItemsHidden) {
    for (const QString& n : ExpectedGuarded)
        EXPECT_FALSE(enabled(n)) << n.toStdString();
    for (const QString& n : ExpectedHidden)
        EXPECT_FALSE(main->menuItem(n)->isVisible()) << n.toStdString();
    // These items need no right, so they work before anyone has logged in; mmlogin1 must, or
    // nobody could log in.
    for (const char* n : {"mmlogin1", "EXIT1", "N53", "mmabout", "CannotReadTHAI1", "mmproduct_page"})
        EXPECT_TRUE(enabled(QString::fromLatin1(n))) << n;
    // A guarded item that is off is still shown, merely disabled; visibility does not follow the
    // rights.
    EXPECT_TRUE(main->menuItem("mmoutstock")->isVisible());
}

// One row per right: with only that right, exactly its items are on; with every right but
// that one, exactly its items (and ac20's mixed-item level) are off.
TEST_F(MainWindowTest, EachRightSwitchesItsItems) {
    struct Case {
        int right;
        QStringList on;
        QStringList offWhenMissing;
    };
    // The first name is the menu itself, the other 15 are items in the guarded list; right 21
    // switches all 16 together.
    const QStringList repair{
        "mmrep_service",         "mmrep_service_job",  "mmrep_servtax",       "mmrep_service_budget",
        "mmrep_history_service", "mmrep_part_service", "mmrep_maker_service", "mmrep_part_service0",
        "mmrep_status1",         "mmrep_status2",      "mmrep_status3",       "mmrep_status4",
        "mmrep_status5",         "mmrep_status_all",   "mmrep_appointment",   "mmrepmaker_per"};
    // Rights 9, 14 and 15 switch no menu item, so their rows are empty: granting one alone leaves
    // the guarded menu dark, and taking one away changes nothing.
    const std::vector<Case> cases{
        {1, {"mmCheck_Head"}, {}},
        {2, {"mmchoose_database"}, {}},
        {3, {"mmexport", "mmsend_report", "mmview_report", "mmsetup_host"}, {}},
        {4, {"mmcut"}, {}},
        {5, {"mmsearch"}, {}},
        {6, {"mminstock"}, {}},
        {7, {"mmservice"}, {}},
        {8, {"mmoutstock"}, {}},
        {9, {}, {}},
        {10, {"mmcredit_note"}, {}},
        {11, {"mmorder", "mmin_from_order"}, {}},
        {12, {"mmquotation"}, {}},
        {13, {"mmpbill", "mmrbill", "mmpbillserv"}, {}},
        {14, {}, {}},
        {15, {}, {}},
        {16, {"mmref_product", "mmref_brand"}, {}},
        {17, {"mmref_customer"}, {}},
        {18, {"mmref_supply"}, {}},
        {19, {"mmref_sale", "mmref_maker"}, {}},
        {20, {"mmref_job", "mmref_scale"}, {"mmref_scale_mix"}},
        {21, repair, {}},
        {22, {"mmref_print_serv", "mmref_print"}, {}},
        {23, {"mmref_office"}, {}},
        {24, {"mmref_sys"}, {}},
        {25, {"mmrep_product"}, {}},
        {26, {"mmrep_buy", "mmrep_sale"}, {}},
        {27, {"mmrep_cust", "mmrep_supply", "mmrep_sale_person"}, {}},
        {28, {"mmrep_profit"}, {}},
        {29, {"mmana_in_out", "mmrep_stockcard", "mmrep_ana_name", "mmrep_ana_cust", "mmrep_ana_group"}, {}},
        {30, {"mmprint_barcode", "mmprint_cheque"}, {}},
    };
    ASSERT_EQ(cases.size(), 30u);
    rights::Rights none{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // The round before ended with all rights but one, so each round first goes back to none.
        main->applyUserRights(none);
        main->applyUserRights(only(c.right));
        EXPECT_EQ(names(enabledGuarded()), names(setOf(c.on)));
        // Right 9 has no menu item to show its effect; it is seen through mayEditSales, which must
        // be true for it and false for the other 29.
        EXPECT_EQ(rights::mayEditSales(only(c.right)), c.right == 9);

        // The opposite check: a right must switch off its own items and no others. An item wired
        // to the wrong right would be missing from one round and left over in another.
        rights::Rights allBut;
        allBut.fill(true);
        allBut[c.right - 1] = false;
        main->applyUserRights(allBut);
        // Worked through: 61 guarded items plus the 2 menus make 63, and the 3 that no right
        // enables leave 60. Without right 21 its 16 names go as well, so 44 stay on; without right
        // 9 all 60 stay on.
        QSet<QString> expectedOn = setOf(ExpectedGuarded) + QSet<QString>{"mmexport", "mmrep_service"};
        expectedOn -= setOf(c.on) + setOf(c.offWhenMissing);
        // Never switched on by any right.
        expectedOn -= QSet<QString>{"mmref_scale_mix", "mmref_short", "mmexporttocsv"};
        EXPECT_EQ(names(enabledGuarded()), names(expectedOn));
    }
}

// DisableMenus and applyUserRights differ on purpose of this check: the first switches off the
// items and leaves mmexport and mmrep_service as they were, the second sets those two as well, so
// applying right 1 alone turns them off.
TEST_F(MainWindowTest, LogoutDisablesItemsButLeavesTheTwoMenus) {
    rights::Rights all;
    all.fill(true);
    main->applyUserRights(all);
    EXPECT_TRUE(enabled("mmrep_service_budget"));
    main->DisableMenus();
    EXPECT_FALSE(enabled("mmrep_service_budget"));
    EXPECT_FALSE(enabled("mmsend_report"));
    // The menus themselves follow only their rights.
    EXPECT_TRUE(enabled("mmexport"));
    EXPECT_TRUE(enabled("mmrep_service"));
    main->applyUserRights(only(1));
    EXPECT_FALSE(enabled("mmexport"));
    EXPECT_FALSE(enabled("mmrep_service"));
}

TEST_F(MainWindowTest, ItemsSetTheirSelectorBeforeCreatingTheWindow) {
    allowEverything();
    // A copy of the selectors as they stood when the factory ran. Reading the shared state after
    // the trigger would not show whether the item set them before or after asking for its window.
    struct Seen {
        int doc, product, tax, best, job;
        QString pick, list, summary;
    };
    std::optional<Seen> seen;
    // Stands in for each window's factory. It takes the copy and returns null, so no window is
    // made and the cases do not disturb one another.
    auto record = [&](QWidget*) -> QWidget* {
        const SharedState& s = shared();
        seen = Seen{s.DocKindSelector, s.ProductRegisterMode, s.TaxReportKind,   s.BestReportKind,
                    s.JobStatusPreset, s.CustomerPickMode,    s.BuySaleListKind, s.SalesSummaryKind};
        return nullptr;
    };
    struct Case {
        const char* item;
        std::function<bool(const Seen&)> check;
    };
    // Items that share a window differ just by the selector: mmrep_status1, mmrep_status4 and
    // mmrep_status_all give job 0, 3 and 5, and N40 and LOT2 give product 1 and 2.
    const std::vector<Case> cases{
        {"mminstock", [](const Seen& s) { return s.doc == 3; }},
        {"mmorder", [](const Seen& s) { return s.doc == 5; }},
        {"mmoutstock", [](const Seen& s) { return s.doc == 1; }},
        {"mmquotation", [](const Seen& s) { return s.doc == 7; }},
        {"mmin_from_order", [](const Seen& s) { return s.doc == 3; }},
        {"N40", [](const Seen& s) { return s.product == 1; }},
        {"LOT2", [](const Seen& s) { return s.product == 2; }},
        {"mmref_customer", [](const Seen& s) { return s.pick == "0"; }},
        {"N29", [](const Seen& s) { return s.list == "0"; }},
        {"N33", [](const Seen& s) { return s.list == "1"; }},
        {"N32", [](const Seen& s) { return s.tax == 0; }},
        {"N34", [](const Seen& s) { return s.tax == 1; }},
        {"N55", [](const Seen& s) { return s.summary == "1"; }},
        {"N9", [](const Seen& s) { return s.best == 0; }},
        {"N10", [](const Seen& s) { return s.best == 1; }},
        {"mmrep_status1", [](const Seen& s) { return s.job == 0; }},
        {"mmrep_status4", [](const Seen& s) { return s.job == 3; }},
        {"mmrep_status_all", [](const Seen& s) { return s.job == 5; }},
        {"mmcredit_note", [](const Seen& s) { return s.doc == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SharedState& s = shared();
        // No case expects 9 or "x", so a match proves that the item wrote the value. Had the
        // selector started at 0, mmrep_status1, which expects 0, would pass without setting
        // anything.
        s.DocKindSelector = s.ProductRegisterMode = s.TaxReportKind = s.BestReportKind = s.JobStatusPreset =
            9;
        s.CustomerPickMode = s.BuySaleListKind = s.SalesSummaryKind = "x";
        tamra::modules::registerFactory(QString::fromLatin1(c.item), record);
        // Emptied each round, so that a factory that is never called fails the has_value check
        // instead of passing on the previous item's copy.
        seen.reset();
        choose(QString::fromLatin1(c.item));
        ASSERT_TRUE(seen.has_value());
        EXPECT_TRUE(c.check(*seen));
    }
}

TEST_F(MainWindowTest, AnItemWithoutItsWindowSaysSoAndOpensNothing) {
    allowEverything();
    // SetUp cleared the factories and none is registered here, so each choice must give one
    // message and no subwindow.
    choose("mmsearch");
    choose("mmoutstock");
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(messages.texts(), (QStringList{mainmenu::WindowNotBuilt, mainmenu::WindowNotBuilt}));
    messages.clear();
    // The message language is read when the item is chosen, so changing LangCode takes effect on a
    // window already built.
    shared().LangCode = "1";
    choose("mmoutstock");
    EXPECT_EQ(messages.texts(), QStringList{mainmenu::WindowNotBuiltEnglish});
    shared().LangCode = "0";
}

namespace {
// A stand-in for a single-instance window: holds its open flag while it exists.
class FakeWindow : public QWidget {
public:
    // The flag is passed as a pointer to a SharedState member, so one class can play each of the
    // forms. The constructor sets it and the destructor clears it, so it drops when the widget is
    // deleted, not when it is merely closed.
    explicit FakeWindow(bool SharedState::*flag) : m_flag(flag) { shared().*m_flag = true; }
    ~FakeWindow() override { shared().*m_flag = false; }

private:
    bool SharedState::*m_flag;
};
} // namespace

TEST_F(MainWindowTest, SingleInstanceWindowsAreRestoredOrRefused) {
    allowEverything();
    // Choosing "once" again brings back the open window. "refusing" is another item tied to the
    // same flag; it must show a refusal while that window is open. It is null where no such item
    // is tested.
    struct Case {
        const char* once;
        const char* refusing;
        bool SharedState::*flag;
    };
    const Case cases[] = {
        {"mmoutstock", "mmquotation", &SharedState::SaleFormOpen},
        {"mminstock", "mmorder", &SharedState::PurchaseFormOpen},
        {"mmcredit_note", nullptr, &SharedState::CreditNoteFormOpen},
        {"mmin_from_order", nullptr, &SharedState::MoveOrderFormOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once);
        int created = 0;
        // Both items get the same factory, so "created" counts windows made through either of
        // them.
        auto factory = [&](QWidget*) -> QWidget* {
            ++created;
            return new FakeWindow(c.flag);
        };
        tamra::modules::registerFactory(QString::fromLatin1(c.once), factory);
        if (c.refusing)
            tamra::modules::registerFactory(QString::fromLatin1(c.refusing), factory);

        choose(c.once);
        ASSERT_EQ(main->mdiArea()->subWindowList().size(), 1);
        QMdiSubWindow* sub = main->mdiArea()->subWindowList().first();
        // Minimized first, so that the second choice has a visible effect to check: the window
        // must come back to its normal size, neither minimized nor maximized.
        sub->showMinimized();
        ASSERT_TRUE(sub->isMinimized());

        choose(c.once);
        EXPECT_EQ(created, 1);
        EXPECT_FALSE(sub->isMinimized());
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);

        if (c.refusing) {
            messages.clear();
            choose(c.refusing);
            EXPECT_EQ(created, 1);
            EXPECT_EQ(messages.texts(), QStringList{mainmenu::OpenWindowRefusal});
        }

        // Once closed, the item creates a new window again.
        sub->close();
        // A closed subwindow is deleted through a posted event, and no event loop runs here.
        // Sending the deferred deletes by hand destroys the FakeWindow now; without it the flag
        // would still be set on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shared().*c.flag);
        // Where there is a refusing item it is the one chosen, which shows that the refusal ends
        // together with the window. The count then goes from 1 to 2.
        choose(c.refusing ? c.refusing : c.once);
        EXPECT_EQ(created, 2);
        // Empties the area and clears the flag, since the next case expects exactly one subwindow
        // after its first choice.
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, RepairJobFormMayOpenSeveralTimes) {
    allowEverything();
    // A plain widget that holds no open flag: each choice must call the factory again and add a
    // subwindow.
    tamra::modules::registerFactory("mmservice", [](QWidget*) -> QWidget* { return new QWidget; });
    choose("mmservice");
    choose("mmservice");
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 2);
}

TEST_F(MainWindowTest, ShellLinksOpenFilesOfTheWorkingFolder) {
    QList<QUrl> opened;
    // Takes the place of the desktop, so nothing is really launched; returning true reports the
    // link as opened. No rights are applied, since these items are enabled from the start.
    tamra::desktop::setOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    choose("N53");
    choose("Backup1");
    choose("mmproduct_page");
    ASSERT_EQ(opened.size(), 3);
    // The tables hold relative links; the opener must receive them as full paths under the folder
    // the window was built on.
    EXPECT_EQ(opened[0].toLocalFile(), dir.filePath("book/index.html"));
    EXPECT_EQ(opened[1].toLocalFile(), dir.filePath("help_tamraservice/kvl_backup.mp4"));
    EXPECT_EQ(opened[2].toLocalFile(), dir.filePath("Product/product.html"));
}

TEST_F(MainWindowTest, LinksThatCannotBeOpenedAreNamed) {
    // Two ways to fail that must give the same warning: the file is missing, or it is there and
    // the opener returns false.
    struct Case {
        const char* item;
        const char* lang;
        const char* file;
        bool present; // the file is there but no program opens it
    };
    const Case cases[]{
        {"N53", "0", "book/index.html", false},
        {"N881161", "1", "paper/paper_long_6.html", false},
        {"N37", "0", "help_tamraservice/kvl_overview.mp4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.present) {
            // The temporary folder starts empty, so the subfolder has to be made before the file
            // can be created. An empty file is enough, because its content is never read by the
            // opener set below.
            QDir(dir.path()).mkpath(QFileInfo(dir.filePath(c.file)).path());
            QFile f(dir.filePath(c.file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            tamra::desktop::setOpener([](const QUrl&) { return false; });
        } else {
            tamra::desktop::setOpener({}); // the desktop itself: a missing file never reaches it
        }
        shared().LangCode = QString::fromLatin1(c.lang);
        messages.clear();
        choose(c.item);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].message.icon, tamra::ui::Icon::Warning);
        // The text names the full path with the platform's own separators, so the expected path is
        // converted the same way. The last argument is true for language "0" and false for "1".
        EXPECT_EQ(messages.last(), tamra::links::cannotOpenText(QDir::toNativeSeparators(dir.filePath(c.file)),
                                                                 c.lang[0] == '0'));
    }
}

TEST_F(MainWindowTest, CannotReadThaiShowsOneEnglishLine) {
    choose("CannotReadTHAI1");
    ASSERT_EQ(messages.shown.size(), 1u);
    const QString text = messages.last();
    EXPECT_FALSE(text.contains('\n'));
    // Each character must be plain ASCII, so the line can be read on a machine that cannot show
    // Thai.
    for (QChar ch : text)
        EXPECT_LT(ch.unicode(), 128);
}

// The login item: the modal login window switches this main window's menu.
TEST_F(MainWindowTest, LoginItemSwitchesTheMenuToTheUsersRights) {
    auto database = tamra::test::TestDatabase::create(db::DbKind::Sqlite);
    {
        auto c = database->connect();
        c->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('001', 'Somchai')");
        // The clerk gets ac5 and ac21, that is rights 5 and 21, and is tied to the sale row by
        // number 001. The password is stored as its hash, while the login below types the plain
        // text.
        c->exec("INSERT INTO market (per_no, usrname, passwd, type_user, name, ac5, ac21) "
                "VALUES ('001', 'clerk', ?, '2', 'Clerk', 1, 1)",
                {passwords::hash("pw")});
    }
    shared().DbConnectionString = database->connectionString();
    shared().DbDialect = "3";
    auto logIn = [&](const char* password, bool logoutAfter) {
        // The login window is modal, so choose() does not return until it closes. The clicks are
        // therefore queued first and run inside the window's own event loop. The final close()
        // ends that loop; without it the test would hang.
        QTimer::singleShot(0, [=] {
            auto* login = qobject_cast<Tpassword_advance*>(QApplication::activeModalWidget());
            ASSERT_NE(login, nullptr);
            login->findChild<QLineEdit*>("LoginName")->setText("clerk");
            login->findChild<QLineEdit*>("Password")->setText(password);
            login->findChild<QPushButton*>("btnLogin")->click();
            login->findChild<QPushButton*>(logoutAfter ? "btnLogout" : "btnEnterWork")->click();
            login->close();
        });
        choose("mmlogin1");
    };
    logIn("pw", false);
    // Right 5 gives mmsearch and right 21 its 16 names, 17 in all. UserLevel 2 comes from the
    // stored type_user '2', and logging out takes it back to 0.
    EXPECT_EQ(
        names(enabledGuarded()),
        names({"mmsearch", "mmrep_service", "mmrep_service_job", "mmrep_servtax", "mmrep_service_budget",
               "mmrep_history_service", "mmrep_part_service", "mmrep_maker_service", "mmrep_part_service0",
               "mmrep_status1", "mmrep_status2", "mmrep_status3", "mmrep_status4", "mmrep_status5",
               "mmrep_status_all", "mmrep_appointment", "mmrepmaker_per"}));
    EXPECT_EQ(shared().UserLevel, 2);
    logIn("pw", true); // and out again
    EXPECT_FALSE(enabled("mmsearch"));
    EXPECT_FALSE(enabled("mmrep_service_job"));
    EXPECT_EQ(shared().UserLevel, 0);
}
