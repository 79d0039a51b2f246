#pragma once
// The trade-document windows driven headless: a business database of a kind with the prefixes,
// a customer, a supplier and a salesperson, a fixed clock, and the windows a test opens (deleted
// at its end).
#include "registers/tests/registerfixture.h"

#include "platform/clock.h"

#include <QPointer>

namespace tamra::test {

// The windows a test opens (deleted at its end) on its business database, and the fixed clock
// let go after it.
class TradeWindowsBase : public testing::TestWithParam<DbKind> {
protected:
    void TearDown() override {
        for (auto& w : windows)
            delete w.data();
        tamra::clock::setFixed({});
        db.reset();
    }
    template <class W> W* open(int kind) {
        shared().DocKindSelector = kind;
        auto* w = new W;
        windows.push_back(w);
        showActive(w);
        return w;
    }

    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> windows;
};

class TradeWindowTest : public TradeWindowsBase {
protected:
    void SetUp() override {
        if (skipWithoutServer(GetParam()))
            GTEST_SKIP();
        db = std::make_unique<RegisterDb>(GetParam());
        shared().StartOfficeNo = "000";
        shared().OfficeNo = "000";
        shared().LoginSalespersonName = QStringLiteral("พนักงาน ก");
        tamra::clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 5, 7)));
        db->c->exec("UPDATE Sorvigsys SET PREFIX1 = 'ABCD', PREFIX2 = 'ABCD', PREFIX3 = 'PUR0', PREFIX5 = 'ORD0', "
                    "HAVE_VAT = '0'");
        db->c->exec("INSERT INTO customer (cust_no, cust_name, cust_add1, cust_cre) VALUES ('C1', ?, 'Addr 1', ?)",
                    {QStringLiteral("สมชาย"), QStringLiteral("30 ว.")});
        db->c->exec("INSERT INTO supply (cust_no, cust_name) VALUES ('S1', 'Supplier')");
        db->c->exec("INSERT INTO sale (sale_no, sale_name) VALUES ('E1', ?)", {QStringLiteral("พนักงาน ก")});
    }
};

} // namespace tamra::test
