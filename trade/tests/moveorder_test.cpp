// The purchase made from a purchase order of the local file: the order shown with its lines, the
// import saved as a purchase with every line and the next number of the local counter, the
// totals recomputed from the lines, the settings row of the office, and two workstations saving
// at once.
#include "registers/tests/registerfixture.h"

#include "core/mainmenu.h"
#include "platform/clock.h"
#include "schema/installation.h"
#include "trade/moveorder.h"
#include "trade/prints/tradelayouts.h"

#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace tamra::test;
using tamra::shared;
using tamra::trade::Tmove_order;

namespace {

// The window finds its local SQLite file through AppPath, which points to a temporary directory
// here, so each test has a file of its own. The test holds a separate connection to that file, to
// seed it and to read back what the window saved.
class MoveOrder : public testing::Test {
protected:
    void SetUp() override {
        db = std::make_unique<RegisterDb>(DbKind::Sqlite);
        shared().AppPath = dir.path() + QStringLiteral("/");
        shared().StartOfficeNo = "000";
        shared().OfficeNo = "000";
        tamra::clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 5, 7)));
        local = openLocal();
        // The script also brings the first settings row, whose prefix TREC the saved numbers
        // carry, and leaves the counter empty.
        local->execScript(tamra::install::tamraLocalSchema());
        local->exec("INSERT INTO supply (cust_no, cust_name, cust_card, cust_add1, cust_cre, cust_disc) "
                    "VALUES ('S1', 'Supplier One', '0105', 'Road 1', '30 ว.', 5)");
        local->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E1', ?)", {QStringLiteral("พนักงาน ก")});
        local->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E2', 'Somchai')");
        // Two orders of one series and one of the other: the digit after TORD, 5 or 6, decides
        // which kind of purchase lists them.
        order("TORD5000001", "S1", 0);
        order("TORD5000002", "S1", 30);
        line("TORD5000002", "P1", 2, 100, 10, 7);
        line("TORD5000002", "P2", 1, 50, 0, 0);
        order("TORD6000003", "S1", 0); // the VAT kind's
    }
    // The window goes before the database, and the clock is released so that no later test runs on
    // the fixed time. The QPointer reads as null if the window is already gone, and deleting null
    // does nothing.
    void TearDown() override {
        delete w.data();
        tamra::clock::setFixed({});
        db.reset();
    }
    std::unique_ptr<tamra::db::Connection> openLocal() {
        return tamra::db::Connection::openLocal(dir.filePath(QStringLiteral("data_tamra.abs")));
    }
    // total and sum_total are stored as 1, far from what the lines add up to, and the name as Old,
    // so a purchase that copied them instead of working them out or looking them up would be
    // noticed.
    void order(const QString& no, const QString& supplier, double discount) {
        local->exec("INSERT INTO tmpord (inv_no, of_no, inv_type, inv_date, cust_no, cust_name, sale_no, sale_name, "
                    "ref_order, cust_cre, discount, get_bill, total, sum_total) "
                    "VALUES (?, '000', '5', '01/03/2568', ?, 'Old', 'E1', ?, 'REF', ?, ?, 'G', 1, 1)",
                    {no, supplier, QStringLiteral("พนักงาน ก"), QStringLiteral("สด"), discount});
    }
    // The price column holds quantity times unit price before the discount, 2 x 100 = 200 for P1;
    // the discount of 10 is taken off each unit when the totals are made.
    void line(const QString& no, const QString& product, double qty, double price, double disc, double rate) {
        local->exec("INSERT INTO tmpord1 (inv_no, pro_no, pro_name, attrib, pro_qty, pro_unit, unit_price, discount, "
                    "price, tax_rate, tax, total, cut_stock, stk_post) VALUES (?,?,?,'LOT1',?,'ea',?,?,?,?,1,2,'1',0)",
                    {no, product, product + QStringLiteral(" name"), qty, price, disc, qty * price, rate});
    }
    // The kind is handed over in shared state, so it is set before the window is built.
    Tmove_order* open() {
        shared().DocKindSelector = 3;
        w = new Tmove_order;
        showActive(w);
        return w;
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return local->scalar(sql, params); }

    // Members are destroyed from last to first. With dir declared first, the connection is closed
    // before the directory and its file are removed.
    QTemporaryDir dir;
    std::unique_ptr<RegisterDb> db;
    std::unique_ptr<tamra::db::Connection> local;
    ScriptedMessages messages;
    QPointer<Tmove_order> w;
};

// The total of 230 is 2 x (100 - 10) + 1 x 50, and the order's discount of 30 brings it to 200.
// The line keeps its rate of 7 while the header tax of this kind is 0.
TEST_F(MoveOrder, APurchaseOrderBecomesAPurchaseWithAllItsLinesAndANumber) {
    open();
    EXPECT_TRUE(shared().MoveOrderFormOpen);
    EXPECT_EQ(w->sourceNumbers(), (QStringList{"TORD5000001", "TORD5000002"}));
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("TORD5000002")); // the last one
    EXPECT_EQ(text(w, "Edit3"), QStringLiteral("Supplier One"));
    EXPECT_EQ(child<QTableWidget>(w, "DBGrid2")->rowCount(), 2);
    EXPECT_EQ(shared().PrintDocNo, QStringLiteral("TORD5000002"));
    EXPECT_FALSE(enabled(w, "Button88"));

    // Button11 starts the import under a TEMP number; the real number is taken at the save, so an
    // import given up costs none.
    click(w, "Button11");
    EXPECT_TRUE(text(w, "DBEdit2").startsWith("TEMP"));
    EXPECT_FALSE(enabled(w, "SpeedButton2"));
    click(w, "Button88");
    // The empty counter asked for the first number; the default was taken.
    EXPECT_EQ(messages.last(), QStringLiteral("นำข้อมูลเข้า  โดยเปิดใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย...เลขที่ TREC3000001  เรียบร้อยแล้ว"));
    // The counter row holds the last number given out, not the next one.
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), QStringLiteral("TREC3000001"));
    QSqlQuery h = local->exec("SELECT inv_type, inv_date, cust_no, cust_name, cust_card, sale_no, ref_order, total, "
                              "discount, tax, sum_total, due_date, p_bill, fg_ok, get_bill, cust_cre FROM order0");
    ASSERT_TRUE(h.next());
    // Under the cash term the due date equals the document date. Both sides are compared as text,
    // so the number type the driver returns does not matter.
    const QVariantList expected = {"3",    "01/03/2568", "S1", "Supplier One", "0105",      "E1",  "REF", 230.0,
                                   30.0,   0.0,          200.0, "01/03/2568",  "068033S1", 1,     "G",   "สด"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(h.value(i).toString(), expected[i].toString()) << i;
    EXPECT_FALSE(h.next());
    // Read in the order of insertion, so the lines must keep their sequence too. stk_post goes
    // from 0 in the order to 2 in the purchase.
    QSqlQuery l = local->exec("SELECT inv_no, pro_no, attrib, pro_qty, unit_price, discount, price, tax_rate, "
                              "stk_post, cut_stock FROM order1 ORDER BY auto");
    QStringList lines;
    while (l.next()) {
        QStringList row;
        for (int i = 0; i < 10; ++i)
            row << l.value(i).toString();
        lines << row.join('|');
    }
    EXPECT_EQ(lines, (QStringList{"TREC3000001|P1|LOT1|2|100|10|200|7|2|1", "TREC3000001|P2|LOT1|1|50|0|50|0|2|1"}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM tmpord1").toInt(), 2); // the order stays as it was
    EXPECT_EQ(w->HeaderMode(), QStringLiteral("normal"));
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("TORD5000002"));
    EXPECT_TRUE(enabled(w, "SpeedButton9"));

    // Imported again: a second purchase under the next number.
    click(w, "Button11");
    click(w, "Button88");
    EXPECT_EQ(value("SELECT MAX(inv_no) FROM order0").toString(), QStringLiteral("TREC3000002"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM order1").toInt(), 4);

    // The print hands the order over to the layout the local settings choose.
    click(w, "SpeedButton9");
    EXPECT_EQ(shared().PrintDocKind, 3);
    EXPECT_EQ(shared().PrintVariant, 1);
    // The message is due when the layout is not built in; with the layout present nothing is
    // checked here.
    if (!tamra::trade::tradeLayoutBuilt("TPrnDO9s"))
        EXPECT_EQ(messages.last(), tamra::mainmenu::WindowNotBuilt);
}

// An order whose supplier is not in the local register saves nothing until one is chosen.
TEST_F(MoveOrder, AnOrderWithoutItsSupplierSavesNothing) {
    // Every order loses its supplier, so it does not matter which one the window shows.
    local->exec("UPDATE tmpord SET cust_no = 'GONE'");
    open();
    EXPECT_EQ(text(w, "Edit2"), QString());
    click(w, "Button11");
    click(w, "Button88");
    EXPECT_EQ(messages.last(), QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "));
    EXPECT_EQ(value("SELECT COUNT(*) FROM order0").toInt(), 0);
    // A refused save must not use up a number: the counter is still empty.
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), QString());

    // Choosing a supplier takes the term and the discount from the register in place of the
    // order's own.
    setText(w, "Edit2", "S1");
    pressEnter(child<QWidget>(w, "Edit2"));
    EXPECT_EQ(text(w, "ComboBox1"), QStringLiteral("30 ว."));
    EXPECT_EQ(text(w, "DBEdit6"), QStringLiteral("5"));
    // The staff code is that of the name typed, letter case ignored; a name of nobody saves nothing.
    setText(w, "ComboBox3", "Nobody");
    click(w, "Button88");
    EXPECT_EQ(messages.last(), QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM order0").toInt(), 0);
    setText(w, "ComboBox3", "SOMCHAI");
    click(w, "Button88");
    EXPECT_EQ(value("SELECT COUNT(*) FROM order0").toInt(), 1);
    // Counting from the order's date of 1 March would have given 31/03/2568.
    EXPECT_EQ(value("SELECT due_date FROM order0").toString(), QStringLiteral("14/04/2568")); // today + 30 days
    EXPECT_EQ(value("SELECT sale_no FROM order0").toString(), QStringLiteral("E2"));
}

TEST(MoveOrderRules, TotalsFromTheLinesByKindAndVatMode) {
    // The values go by position in orderLineColumns: 5 quantity, 7 unit price, 10 discount, 16 tax
    // rate. The others stay null. A column inserted before one of these shifts it, and the numbers
    // here must follow.
    auto lineOf = [](double qty, double price, double disc, double rate) {
        tamra::trade::OrderLine l;
        for (int i = 0; i < tamra::trade::orderLineColumns().size(); ++i)
            l.values << QVariant();
        l.values[5] = qty;
        l.values[7] = price;
        l.values[10] = disc;
        l.values[16] = rate;
        return l;
    };
    // 2 x 50 = 100 at 7 % and 100 - 50 = 50 without tax make 150 together.
    const std::vector<tamra::trade::OrderLine> lines = {lineOf(2, 50, 0, 7), lineOf(1, 100, 50, 0)};
    // Kind 3 has no tax and takes off the cash discount, 150 - 20 = 130. Kind 4 leaves that
    // discount out: mode 0 adds 7 % of the taxed 100 and reaches 157, mode 1 finds the tax inside
    // the price, 100 - 100 / 1.07 = 6.54, and keeps the sum at 150, and mode 9 works out no tax.
    const struct {
        int kind;
        const char* vatMode;
        double cash, total, discount, tax, sum;
    } cases[] = {
        {3, "0", 20, 150, 20, 0, 130},
        {4, "0", 20, 150, 0, 7, 157},
        {4, "1", 0, 150 - (100 - 100 / 1.07), 0, 100 - 100 / 1.07, 150},
        {4, "9", 0, 150, 0, 0, 150},
    };
    for (const auto& c : cases) {
        const auto t = tamra::trade::RecalcTotals(lines, c.kind, c.vatMode, c.cash);
        EXPECT_NEAR(t.total, c.total, 1e-9) << c.kind << c.vatMode;
        EXPECT_NEAR(t.discount, c.discount, 1e-9) << c.kind << c.vatMode;
        EXPECT_NEAR(t.tax, c.tax, 1e-9) << c.kind << c.vatMode;
        EXPECT_NEAR(t.sumTotal, c.sum, 1e-9) << c.kind << c.vatMode;
    }
}

// The settings row of the office the program started with, else the first row; a VAT-registered
// office purchases with VAT from the orders of the VAT series.
TEST_F(MoveOrder, SettingsOfTheStartOfficeRaiseTheKindForVat) {
    local->exec("INSERT INTO Sorvigsys (OF_ID, OF_NO, PREFIX3, PREFIX4, HAVE_VAT, TYPE_VAT) "
                "VALUES (2, '001', 'P003', 'PVAT', '1', '0')");
    // Office 001 finds its own row; 009 has none and falls back to the first.
    EXPECT_EQ(tamra::trade::readMoveOrderSettings(*local, "001").prefix4, QStringLiteral("PVAT"));
    EXPECT_EQ(tamra::trade::readMoveOrderSettings(*local, "009").prefix3, QStringLiteral("TREC"));
    shared().StartOfficeNo = "001";
    shared().OfficeNo = "000"; // a report window's branch filter is not the office started with
    open();
    // open() asked for kind 3. HAVE_VAT '1' of the start office makes it 4, which is written back
    // to shared state and moves the list to the TORD6 series.
    EXPECT_EQ(w->DocKind(), 4);
    EXPECT_EQ(shared().DocKindSelector, 4);
    EXPECT_EQ(w->sourceNumbers(), QStringList{"TORD6000003"});
    EXPECT_FALSE(child<QWidget>(w, "DBEdit6")->isVisibleTo(w));
    click(w, "Button11");
    click(w, "Button88");
    EXPECT_EQ(value("SELECT inv_no FROM order0").toString(), QStringLiteral("PVAT4000001"));
}

// Two workstations saving at once take two numbers from the counter row, one after the other.
TEST_F(MoveOrder, TwoWorkstationsSavingAtOnceTakeTwoNumbers) {
    local->exec("UPDATE que SET que_ord_n = 'TREC3000005'");
    const auto& kind = *tamra::trade::tradeKind(3);
    QString numbers[2];
    tamra::trade::MoveOrderSave::Outcome outcomes[2];
    onTwoThreads([&](int i) {
        // Qt allows a database connection to be used only in the thread that created it, so each
        // thread opens its own.
        auto c = openLocal();
        const auto lines = tamra::trade::readOrderLines(*c, "TORD5000002");
        // This number is a proposal: both threads can read the counter before either saves and
        // build the same one. The number that counts is the one saveMovedOrder returns.
        const auto built = tamra::trade::NextDocNo(*c, kind, "TREC3", false, nullptr);
        tamra::trade::TradeHeader h;
        h.cust_no = "S1";
        h.due_date = "01/03/2568";
        const auto saved = tamra::trade::saveMovedOrder(*c, 3, "TREC3", built, h, {}, {}, lines);
        numbers[i] = saved.number;
        outcomes[i] = saved.outcome;
    });
    for (auto o : outcomes)
        EXPECT_EQ(o, tamra::trade::MoveOrderSave::Outcome::Saved);
    QStringList taken{numbers[0], numbers[1]};
    // Which thread comes first is left open, so the numbers are sorted before they are compared
    // with 6 and 7.
    taken.sort();
    EXPECT_EQ(taken, runningNumbers("TREC3", 6, 2));
    EXPECT_EQ(value("SELECT que_ord_n FROM que").toString(), QStringLiteral("TREC3000007"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM order1").toInt(), 4);
}

} // namespace
