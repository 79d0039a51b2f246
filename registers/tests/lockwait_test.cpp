// A register save that meets another workstation's lock gives up within the bound with the
// register's own message, writes nothing and keeps what was typed.
#include "registers/tests/registerfixture.h"

#include "registers/tref_cust_sql.h"

#include <QElapsedTimer>
#include <QGuiApplication>

using namespace tamra::test;
using namespace std::chrono_literals;
using tamra::registers::TRef_Cust_Sql;

namespace {

class RegisterLock : public testing::TestWithParam<DbKind> {
protected:
    void SetUp() override {
        if (tamra::test::skipWithoutServer(GetParam()))
            return;
        tamra::db::setLockWait(1000ms);
        db = std::make_unique<RegisterDb>(GetParam());
        db->c->exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_cre) VALUES (?, ?, ?)"),
                    {QStringLiteral("A1"), QStringLiteral("ร้านเดิม"), QStringLiteral("สด")});
    }
    void TearDown() override {
        delete window.data();
        db.reset();
        tamra::db::setLockWait(tamra::db::DefaultLockWait);
    }
    std::unique_ptr<RegisterDb> db;
    ScriptedMessages messages;
    QPointer<QWidget> window;
};

} // namespace

TEST_P(RegisterLock, SaveUnderAnotherWorkstationsLockFailsWithinTheBound) {
    auto* w = new TRef_Cust_Sql(nullptr);
    window = w;
    showActive(w);
    ASSERT_EQ(text(w, "DBEdit1"), "A1");
    click(w, "SpeedButton3");
    setText(w, "DBEdit2", QStringLiteral("ร้านใหม่"));

    auto other = db->db->connect();
    QElapsedTimer timer;
    {
        tamra::db::Transaction hold(*other);
        other->exec(QStringLiteral("UPDATE customer SET cust_tel = '1' WHERE cust_no = 'A1'"));
        timer.start();
        click(w, "Button8");
        EXPECT_LT(timer.elapsed(), 4000); // bound 1 s; unbounded it waits for minutes
    }
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ")});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(db->value("SELECT cust_name FROM customer WHERE cust_no = 'A1'").toString(),
              QStringLiteral("ร้านเดิม"));
    // Still editing with the typed name: a second save once the lock is gone goes through.
    EXPECT_EQ(text(w, "DBEdit2"), QStringLiteral("ร้านใหม่"));
    messages.clear();
    click(w, "Button8");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.last().toStdString();
    EXPECT_EQ(db->value("SELECT cust_name FROM customer WHERE cust_no = 'A1'").toString(),
              QStringLiteral("ร้านใหม่"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegisterLock, testing::ValuesIn(tamra::test::testedKinds()),
                         [](const auto& info) { return tamra::test::kindLabel(info.param); });
