// Writing jobs and their lines on each database kind: part money, the lot balance and the
// stock check, header totals kept with the lines, amounts out of range, lines changed
// elsewhere, the delete rules, tasks, the job row checked against the edit's reading, and two
// workstations at once.
#include "registers/tests/registerfixture.h"

#include "registers/productstock.h"
#include "service/jobs/jobentry.h"
#include "service/documents/partsrequisition.h"

#include <atomic>
#include <cmath>
#include <thread>

using namespace tamra::test;
using namespace tamra::service;
using tamra::db::Connection;

namespace {

TEST(PartLineMoney, AmountDiscountAndVat) {
    struct Case {
        double qty, price, disc, rate;
        int series;
        const char* mode;
        double sum, tax, total;
    };
    const Case cases[] = {
        {2, 100, 10, 7, 2, "0", 180, 12.6, 192.6}, // VAT added on top
        {1, 107, 0, 7, 2, "1", 100, 7, 107},       // price includes VAT: taken out once
        {3, 50, 0, 7, 1, "0", 150, 0, 150},        // lump-sum series: no VAT
        {1, 100, 0, 0, 2, "0", 100, 0, 100},       // no rate
        {1, 100, -5, 7, 2, "0", 100, 7, 107},      // a negative discount is ignored
    };
    for (const Case& c : cases) {
        const PartLineMoney m = partLineMoney(c.qty, c.price, c.disc, c.rate, c.series, QString::fromLatin1(c.mode));
        EXPECT_NEAR(m.sum, c.sum, 1e-9) << c.price << " " << c.mode;
        EXPECT_NEAR(m.tax, c.tax, 1e-9) << c.price << " " << c.mode;
        EXPECT_NEAR(m.total, c.total, 1e-9) << c.price << " " << c.mode;
    }
}

class JobEntry : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            return;
        db = std::make_unique<RegisterDb>(GetParam());
        // A tracked product with 1 unit carried and lots L1 (2 bought, 1 sold) and L2.
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default, pro_sprice, pro_unit) "
                    "VALUES ('P1', 'Part one', 1, '1', 'L1', 100, 'pc')");
        db->c->exec("INSERT INTO product (pro_no, pro_name, pro_total, cut_stock, lot_default) "
                    "VALUES ('P2', 'Labour', 0, '0', '')");
        db->c->exec("INSERT INTO order1 (pro_no, attrib, pro_qty, stk_post) VALUES ('P1', 'L1', 2, 2)");
        db->c->exec("INSERT INTO order1 (pro_no, attrib, pro_qty, stk_post) VALUES ('P1', 'L1', 5, 1)"); // not posted
        db->c->exec("INSERT INTO order1 (pro_no, attrib, pro_qty, stk_post) VALUES ('P1', 'L2', 4, 2)");
        db->c->exec("INSERT INTO invoice1 (pro_no, attrib, pro_qty, stk_post) VALUES ('P1', 'L1', 1, 1)");
        db->c->exec("INSERT INTO service (serv_no, cust_no, cust_cre, sdisc, maker_perc, process, fg_ok) "
                    "VALUES ('SV021000001', 'C1', ?, 0, 10, 0, 0)",
                    {QStringLiteral("สด")});
    }
    PartLine line(const QString& code, double qty, double price, const QString& lot = "L1") {
        PartLine l;
        l.serv_no = "SV021000001";
        l.spr_no = code;
        l.attrib = lot;
        l.qty = qty;
        l.p_peru = price;
        l.tax_rate = 7;
        l.tracked = code == "P1";
        l.money = partLineMoney(qty, price, 0, 7, 2, "0");
        return l;
    }
    double header(const char* column) {
        return db->value(QStringLiteral("SELECT %1 FROM service WHERE serv_no = 'SV021000001'").arg(column)).toDouble();
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
};

TEST_P(JobEntry, PartSavesCheckTheLotAndKeepTheHeaderTotals) {
    if (!db)
        return;
    // L1: 1 carried + 2 bought (posted) - 1 sold = 2 available.
    EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P1", "L1"), 1);
    auto r = SaveServicePart(*db->c, line("P1", 3, 100), "1");
    EXPECT_EQ(r.outcome, WriteOutcome::NoStock);
    EXPECT_EQ(r.available, 2);
    EXPECT_EQ(db->count("service1"), 0);

    r = SaveServicePart(*db->c, line("P1", 2, 100), "1");
    ASSERT_EQ(r.outcome, WriteOutcome::Done);
    // An untracked product takes any quantity, and still counts in its lot's balance.
    ASSERT_EQ(SaveServicePart(*db->c, line("P2", 50, 10, ""), "1").outcome, WriteOutcome::Done);
    EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P2", ""), -50);
    EXPECT_EQ(db->value("SELECT stk_post FROM service1 WHERE spr_no = 'P2'").toInt(), 0);
    EXPECT_EQ(db->value("SELECT cut_stock FROM service1 WHERE spr_no = 'P1'").toString(), "1");
    // Header: subtotal 700, VAT 49, VAT system: 749; commission 10 % of the subtotal.
    EXPECT_DOUBLE_EQ(header("sum"), 700);
    EXPECT_DOUBLE_EQ(header("stax"), 49);
    EXPECT_DOUBLE_EQ(header("total"), 749);
    EXPECT_DOUBLE_EQ(header("for_maker"), 70);

    // The lot is now empty: one more unit is refused.
    EXPECT_EQ(SaveServicePart(*db->c, line("P1", 1, 100), "1").outcome, WriteOutcome::NoStock);

    // The 2-unit line edited after the product's default lot moved to L2: its own lot counts,
    // with its own 2 units given back (0 left + 2).
    db->c->exec("UPDATE product SET lot_default = 'L2'");
    PartLine edit = line("P1", 3, 100);
    edit.autoKey = r.autoKey;
    edit.oldCode = "P1";
    edit.oldLot = "L1";
    edit.oldQty = 2;
    EXPECT_EQ(SaveServicePart(*db->c, edit, "1").outcome, WriteOutcome::NoStock);
    edit = line("P1", 2, 90);
    edit.autoKey = r.autoKey;
    edit.oldCode = "P1";
    edit.oldLot = "L1";
    edit.oldQty = 2;
    ASSERT_EQ(SaveServicePart(*db->c, edit, "1").outcome, WriteOutcome::Done);
    EXPECT_DOUBLE_EQ(header("sum"), 680);

    // Delete recomputes the header too.
    ASSERT_EQ(deleteServicePart(*db->c, "SV021000001", r.autoKey, "1"), WriteOutcome::Done);
    EXPECT_DOUBLE_EQ(header("sum"), 500);
    EXPECT_DOUBLE_EQ(header("for_maker"), 50);
    EXPECT_EQ(deleteServicePart(*db->c, "SV021000001", r.autoKey, "1"), WriteOutcome::Changed);
}

TEST_P(JobEntry, NoLineWithoutItsJob) {
    if (!db)
        return;
    PartLine l = line("P2", 1, 10, "");
    l.serv_no = "SV021000099";
    EXPECT_EQ(SaveServicePart(*db->c, l, "1").outcome, WriteOutcome::JobGone);
    EXPECT_EQ(saveServiceTask(*db->c, "SV021000099", 0, "x"), WriteOutcome::JobGone);
    PartLine gone = line("P2", 1, 10, "");
    gone.autoKey = 12345;
    EXPECT_EQ(SaveServicePart(*db->c, gone, "1").outcome, WriteOutcome::Changed);
    EXPECT_EQ(db->count("service1") + db->count("job"), 0);
}

TEST_P(JobEntry, TasksAndTheJobDelete) {
    if (!db)
        return;
    db->c->exec("INSERT INTO job_table (job_no, job_name) VALUES ('J1', ?)", {QStringLiteral("ล้างเครื่อง")});
    ASSERT_EQ(saveServiceTask(*db->c, "SV021000001", 0, QStringLiteral("ล้างเครื่อง")), WriteOutcome::Done);
    ASSERT_EQ(saveServiceTask(*db->c, "SV021000001", 0, QStringLiteral("งานนอกรายการ")), WriteOutcome::Done);
    auto tasks = readServiceTasks(*db->c, "SV021000001");
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0].job_no, "J1");
    EXPECT_EQ(tasks[1].job_no, ""); // not in the register
    ASSERT_EQ(saveServiceTask(*db->c, "SV021000001", tasks[1].jobAuto, QStringLiteral("ล้างเครื่อง")),
              WriteOutcome::Done);
    EXPECT_EQ(readServiceTasks(*db->c, "SV021000001")[1].job_no, "J1");
    ASSERT_EQ(deleteServiceTask(*db->c, tasks[0].jobAuto), WriteOutcome::Done);
    EXPECT_EQ(deleteServiceTask(*db->c, tasks[0].jobAuto), WriteOutcome::Changed);

    // A job with part lines stays; without them it goes with its task lines.
    ASSERT_EQ(SaveServicePart(*db->c, line("P2", 1, 10, ""), "1").outcome, WriteOutcome::Done);
    EXPECT_EQ(deleteServiceJob(*db->c, "SV021000001"), WriteOutcome::HasParts);
    db->c->exec("DELETE FROM service1");
    EXPECT_EQ(deleteServiceJob(*db->c, "SV021000001"), WriteOutcome::Done);
    EXPECT_EQ(db->count("job"), 0);
    EXPECT_EQ(db->count("service"), 0);
    EXPECT_EQ(deleteServiceJob(*db->c, "SV021000001"), WriteOutcome::Changed);
}

TEST_P(JobEntry, TheUpdateIsRefusedWhenAnotherWorkstationChangedTheJob) {
    if (!db)
        return;
    const ServiceJob before = *readServiceJob(*db->c, "SV021000001");
    // Billing marks it paid: a save with the same term keeps that; a new term decides again.
    db->c->exec("UPDATE service SET fg_ok = 2");
    ServiceJob edited = *readServiceJob(*db->c, "SV021000001");
    const ServiceJob reading = edited;
    edited.damage = "screen";
    EXPECT_EQ(updateServiceJobChecked(*db->c, edited, reading, "1"), WriteOutcome::Done);
    EXPECT_EQ(db->value("SELECT fg_ok FROM service").toInt(), 2);
    ServiceJob termChanged = *readServiceJob(*db->c, "SV021000001");
    const ServiceJob reading2 = termChanged;
    termChanged.cust_cre = QStringLiteral("30 ว.");
    termChanged.fg_ok = 0;
    EXPECT_EQ(updateServiceJobChecked(*db->c, termChanged, reading2, "1"), WriteOutcome::Done);
    EXPECT_EQ(db->value("SELECT fg_ok FROM service").toInt(), 0);

    // Another connection returns the job meanwhile: the stale edit is refused, nothing changes.
    auto other = db->db->connect();
    other->exec("UPDATE service SET process = 4, recv_date = '20/03/2567'");
    ServiceJob stale = before;
    stale.damage = "overwrite";
    EXPECT_EQ(updateServiceJobChecked(*db->c, stale, before, "1"), WriteOutcome::Changed);
    EXPECT_EQ(db->value("SELECT process FROM service").toInt(), 4);
    EXPECT_EQ(db->value("SELECT damage FROM service").toString(), "screen");
}

TEST_P(JobEntry, WalkInCodesFollowTheHighestNumericCode) {
    if (!db)
        return;
    db->c->exec("INSERT INTO customer (cust_no) VALUES ('123')");
    db->c->exec("INSERT INTO customer (cust_no) VALUES ('ABC')");
    db->c->exec("INSERT INTO service (serv_no, cust_no) VALUES ('SV011000001', '00000900')");
    db->c->exec("INSERT INTO service (serv_no, cust_no) VALUES ('SV011000002', '99Z')");
    EXPECT_EQ(nextWalkInCustomerCode(*db->c), "00000901");
}

// Amounts that no document holds, a discount over the whole line and a quantity that would
// give stock back are refused: nothing is written, the lot and the header stay as they were.
TEST_P(JobEntry, PartLinesOutOfRangeAreRefused) {
    if (!db)
        return;
    ASSERT_EQ(SaveServicePart(*db->c, line("P2", 1, 100, ""), "1").outcome, WriteOutcome::Done);
    struct Case {
        const char* what;
        const char* code;
        double qty, price, discount;
    } cases[] = {
        {"overflowing price", "P2", 2, 1e308, 0},  {"a line past the range", "P2", 1, 1e15, 0},
        {"discount over the line", "P2", 1, 100, 150}, {"huge discount", "P2", 1, 100, 1e308},
        {"negative quantity", "P1", -5, 100, 0},   {"no quantity", "P1", 0, 100, 0},
    };
    for (const Case& c : cases) {
        PartLine l = line(c.code, c.qty, c.price, c.code == QLatin1String("P1") ? "L1" : "");
        l.disc = c.discount;
        l.money = partLineMoney(c.qty, c.price, c.discount, 7, 2, "0");
        EXPECT_FALSE(partLineStorable(l)) << c.what;
        EXPECT_EQ(SaveServicePart(*db->c, l, "1").outcome, WriteOutcome::BadNumber) << c.what;
    }
    EXPECT_EQ(db->count("service1"), 1);
    EXPECT_DOUBLE_EQ(header("sum"), 100);
    EXPECT_DOUBLE_EQ(header("total"), 107);
    EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P1", "L1"), 1);

    // Lines each within range whose sum is not: the header total refuses the second.
    ASSERT_EQ(SaveServicePart(*db->c, line("P2", 1, 6e11, ""), "1").outcome, WriteOutcome::Done);
    EXPECT_EQ(SaveServicePart(*db->c, line("P2", 1, 6e11, ""), "1").outcome, WriteOutcome::BadNumber);
    EXPECT_EQ(db->count("service1"), 2);
    EXPECT_DOUBLE_EQ(header("sum"), 6e11 + 100);
}

// A line changed or deleted by another workstation after this one opened or selected it is
// neither overwritten nor deleted, and its lot is never driven below zero.
TEST_P(JobEntry, AStaleLineEditOrDeleteIsRefused) {
    if (!db)
        return;
    // L2: 1 carried + 4 bought = 5.
    const PartSaveResult first = SaveServicePart(*db->c, line("P1", 2, 100, "L2"), "1");
    ASSERT_EQ(first.outcome, WriteOutcome::Done);
    auto opened = [&](const QString& code, double qty, const QString& lot) {
        PartLine l = line(code, qty, 100, lot);
        l.autoKey = first.autoKey;
        l.oldCode = "P1";
        l.oldLot = "L2";
        l.oldQty = 2;
        return l;
    };
    // Workstation B saves the line as 5 units; A's edit, opened at 2, then asks for 4.
    auto other = db->db->connect();
    ASSERT_EQ(SaveServicePart(*other, opened("P1", 5, "L2"), "1").outcome, WriteOutcome::Done);
    EXPECT_EQ(SaveServicePart(*db->c, opened("P1", 4, "L2"), "1").outcome, WriteOutcome::Changed);
    EXPECT_EQ(SaveServicePart(*db->c, opened("P2", 8, ""), "1").outcome, WriteOutcome::Changed);
    EXPECT_EQ(db->value("SELECT qty FROM service1 WHERE auto = ?", {first.autoKey}).toDouble(), 5);
    EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P1", "L2"), -1); // + 1 carried: 0 left
    EXPECT_DOUBLE_EQ(header("sum"), 500);

    // A delete of the line as selected before B's change is refused; as it is now, it goes.
    EXPECT_EQ(deleteServicePart(*db->c, "SV021000001", first.autoKey, "1", SelectedLine{"P1", "L2", 2}),
              WriteOutcome::Changed);
    EXPECT_EQ(db->count("service1"), 1);
    ASSERT_EQ(deleteServicePart(*other, "SV021000001", first.autoKey, "1", SelectedLine{"P1", "L2", 5}),
              WriteOutcome::Done);
    // Gone: an edit opened before is refused, not written as a new line.
    PartLine gone = opened("P1", 1, "L2");
    gone.oldQty = 5;
    EXPECT_EQ(SaveServicePart(*db->c, gone, "1").outcome, WriteOutcome::Changed);
    EXPECT_EQ(db->count("service1"), 0);
    EXPECT_DOUBLE_EQ(header("sum"), 0);
}

// Two workstations at once, each on its own connection: walk-in jobs get two codes, and of two
// saves that each take the lot's last units only one passes.
TEST_P(JobEntry, TwoWorkstationsAtOnce) {
    if (!db)
        return;
    db->c->exec("UPDATE product SET pro_total = 0");
    // L1: 0 + 2 - 1 = 1 unit left.
    const QString cs = db->db->connectionString();
    const DbKind kind = GetParam();
    std::atomic<int> ready{0};
    std::vector<QString> codes(2), errors(2);
    std::vector<WriteOutcome> parts(2);
    auto work = [&](int w) {
        Connection c(cs, kind);
        if (!c.isOpen()) {
            errors[w] = c.lastError();
            return;
        }
        ++ready;
        while (ready < 2)
            std::this_thread::yield();
        try {
            ServiceJob job;
            const auto out = insertServiceJobEntry(c, job, "SV011", {FirstNumberAnswer::Kind::Taken, "000001"});
            codes[w] = out.ok() ? job.cust_no : QStringLiteral("numbering failed");
            PartLine l = line("P1", 1, 100);
            parts[w] = SaveServicePart(c, l, "1").outcome;
        } catch (const tamra::db::DbError& e) {
            errors[w] = e.message();
        }
    };
    tamra::test::onTwoThreads(work);
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    QStringList got{codes[0], codes[1]};
    got.sort();
    EXPECT_EQ(got, (QStringList{"00000001", "00000002"}));
    EXPECT_EQ(int(parts[0] == WriteOutcome::Done) + int(parts[1] == WriteOutcome::Done), 1);
    EXPECT_EQ(int(parts[0] == WriteOutcome::NoStock) + int(parts[1] == WriteOutcome::NoStock), 1);
    EXPECT_EQ(tamra::registers::LotBalance(*db->c, "P1", "L1"), 0);
}

TEST_P(JobEntry, PartsRequisitionListsTheJobsLines) {
    if (!db)
        return;
    ASSERT_EQ(SaveServicePart(*db->c, line("P2", 2, 10, ""), "1").outcome, WriteOutcome::Done);
    auto r = partsRequisition(*db->c, "SV021000001", "Tech A");
    const auto doc = r->layout();
    ASSERT_TRUE(doc.error.isEmpty()) << doc.error.toStdString();
    QStringList texts;
    for (const auto& page : doc.pages)
        for (const auto& item : page.items)
            texts << item.text;
    for (const char* t : {"เบิกอะไหล่ สำหรับ", "SV021000001", "ช่าง / ผู้เบิก", "Tech A", "เป็นเงิน", "P2", "20.00"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
}

INSTANTIATE_TEST_SUITE_P(Kinds, JobEntry, testing::ValuesIn(testedKinds()),
                         [](const testing::TestParamInfo<DbKind>& i) { return kindLabel(i.param); });

} // namespace
