/*
 * Turns one plain struct per document line into rows of the stock tables, through the connection
 * the base class opened. Purchases and sales share one insert routine that differs only by table
 * names and a default posting value, while repair parts have their own because their columns
 * differ. In both routes the header row is written the first time a document number is met, so a
 * test can add several lines to a document without preparing it first.
 */
#pragma once
// A business database of a kind with products, purchases, sales and repair parts written as
// the document windows write them, and the shared state pointed at it, for the stock reports.
#include "registers/tests/registerfixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace tamra::test {

// One document line. The fields are in the order tests fill them by braces, so a new one belongs
// at the end.
struct Line {
    QString number, date, code;
    double qty = 0;
    QString lot = QString("");
    int stkPost = 0; // 0: the table's own (2 purchases, 1 sales, 0 parts)
    QString time = QString("10:00:00");
    double amount = 0;
};

class StockDb : public RegisterDb {
public:
    explicit StockDb(DbKind kind) : RegisterDb(kind) {
        shared().AppPath = appDir.path() + QStringLiteral("/");
        shared().StartOfficeNo = QStringLiteral("000");
    }
    // The buying price is half the selling price: a price of 100 stores pro_sprice 100 and
    // pro_bprice 50. Tests that work out a cost have to start from that half.
    void addProduct(const QString& code, const QString& name, double carried = 0, double reorder = 0,
                    const QString& group = QString(""), double price = 0) {
        c->exec(QStringLiteral("INSERT INTO product (pro_no, pro_name, pro_group, pro_unit, pro_total, pro_rorder, "
                               "pro_sprice, pro_bprice) VALUES (?,?,?,?,?,?,?,?)"),
                {code, name, group, QStringLiteral("ชิ้น"), carried, reorder, price, price / 2});
    }
    // A purchase (order0/order1), a sale or credit note (invoice/invoice1) or a repair part
    // (service/service1) by the table the number's kind digit names.
    void purchase(const Line& l) { add("order0", "order1", l, 2); }
    void sale(const Line& l) { add("invoice", "invoice1", l, 1); }
    void part(const Line& l) {
        // The header is inserted only for a number not yet in service. A second line with the same
        // number joins the first, and the header keeps the first line's date.
        if (!c->scalar(QStringLiteral("SELECT COUNT(*) FROM service WHERE serv_no = ?"), {l.number}).toInt())
            c->exec(QStringLiteral("INSERT INTO service (serv_no, serv_date, cust_no, cust_name, due_date, total, fg_ok) "
                                   "VALUES (?,?,?,?,?,?,?)"),
                    {l.number, l.date, QStringLiteral("C01"), QStringLiteral("ลูกค้าซ่อม"), l.date, 100.0, 0});
        c->exec(QStringLiteral("INSERT INTO service1 (serv_no, serv_date, serv_time, spr_no, descrip, attrib, qty, "
                               "u_name, sum) VALUES (?,?,?,?,?,?,?,?,?)"),
                {l.number, l.date, l.time, l.code, QStringLiteral("อะไหล่ ") + l.code, l.lot, l.qty,
                 QStringLiteral("ชิ้น"), l.amount});
    }
    void setPack(const QVariant& pack) { c->exec(QStringLiteral("UPDATE Sorvigsys SET PACK = ?"), {pack}); }

    // The folder is removed with this object, so the AppPath set in the constructor is good only
    // while the fixture lives.
    QTemporaryDir appDir;

private:
    // Table names go into the SQL text because placeholders can stand for values only; the line's
    // own data is bound.
    void add(const char* header, const char* lines, const Line& l, int post) {
        const QString h = QString::fromLatin1(header);
        if (!c->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + h + QStringLiteral(" WHERE inv_no = ?"), {l.number})
                 .toInt())
            c->exec(QStringLiteral("INSERT INTO ") + h +
                        QStringLiteral(" (inv_no, inv_date, cust_no, cust_name, due_date, sum_total, fg_ok) "
                                       "VALUES (?,?,?,?,?,?,?)"),
                    {l.number, l.date, QStringLiteral("P01"), QStringLiteral("คู่ค้า ") + l.number.right(2), l.date,
                     500.0, 1});
        // A stkPost of 0 falls back to post, so a purchase stores 2 and a sale 1. A stored 0
        // cannot be asked for this way.
        c->exec(QStringLiteral("INSERT INTO ") + QString::fromLatin1(lines) +
                    QStringLiteral(" (inv_no, inv_date, inv_time, pro_no, pro_name, attrib, pro_qty, pro_unit, "
                                   "price, stk_post) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {l.number, l.date, l.time, l.code, QStringLiteral("สินค้า ") + l.code, l.lot, l.qty,
                 QStringLiteral("ชิ้น"), l.amount, l.stkPost ? l.stkPost : post});
    }
};

// "yyyy-mm-dd" of a Buddhist-era date.
inline QDate be(int day, int month, int beYear) {
    // QDate counts Gregorian years: be(1, 3, 2567) is 1 March 2024.
    return QDate(beYear - 543, month, day);
}

} // namespace tamra::test
