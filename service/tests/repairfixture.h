/*
 * Fills the register test database with repair data through one-row inserts, so a test builds its
 * scene by calling addJob, addCustomer and addLine. The caller ties a line to its job by passing
 * the same serv_no text to both. JobRow carries dates as text, while be() gives the QDate that
 * date editors need.
 */
#pragma once
// A business database of a kind with a few repair jobs, customers and job lines, and the
// shared state pointed at it, for the repair report windows.
#include "registers/tests/registerfixture.h"

#include <QDir>

namespace tamra::test {

// Tests fill this by position in braces, so the order of the fields matters. QString("") is empty
// but not null, a difference Qt keeps.
struct JobRow {
    QString servNo, servDate, custNo, custName;
    QString ofNo = QStringLiteral("000");
    int process = 0;
    QString finiDate = QString(""), recvDate = QString("");
    double total = 0;
    QString serNo1 = QString(""), makerName = QString("");
};

class RepairDb : public RegisterDb {
public:
    explicit RepairDb(DbKind kind) : RegisterDb(kind) {
        // appDir is a member, so its directory already exists when this body runs.
        shared().AppPath = appDir.path() + QStringLiteral("/");
    }
    void addJob(const JobRow& j) {
        c->exec(QStringLiteral("INSERT INTO service (serv_no, serv_date, cust_no, cust_name, of_no, process, fini_date, "
                               "recv_date, total, ser_no1, maker_name, damage) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                {j.servNo, j.servDate, j.custNo, j.custName, j.ofNo, j.process, j.finiDate, j.recvDate, j.total,
                 j.serNo1, j.makerName, QStringLiteral("จอไม่ติด")});
    }
    void addCustomer(const QString& no, const QString& name, const QString& tel) {
        c->exec(QStringLiteral("INSERT INTO customer (cust_no, cust_name, cust_tel) VALUES (?,?,?)"), {no, name, tel});
    }
    // sum is stored as given, not worked out from qty and price: 2 at 75.25 needs 150.5 passed in.
    void addLine(const QString& servNo, const QString& sprNo, double qty, double price, double sum,
                 double taxRate = 7, double disc = 0) {
        c->exec(QStringLiteral("INSERT INTO service1 (serv_no, spr_no, descrip, qty, p_peru, sum, tax_rate, disc) "
                               "VALUES (?,?,?,?,?,?,?,?)"),
                {servNo, sprNo, QStringLiteral("อะไหล่ ") + sprNo, qty, price, sum, taxRate, disc});
    }
    QTemporaryDir appDir;
};

// "yyyy-mm-dd" of a Buddhist-era date.
inline QDate be(int day, int month, int beYear) {
    // 2567 - 543 = 2024, a leap year, so be(29, 2, 2567) is a valid date.
    return QDate(beYear - 543, month, day);
}

} // namespace tamra::test
