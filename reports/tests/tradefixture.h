/*
 * Gives the trade tests a database they fill row by row, and helpers to set a window's period.
 * Headers and lines are added separately and linked only by inv_no, with the table named by the
 * caller, so one pair of methods serves both purchases and sales. No amount is worked out or
 * checked here: price, tax and total are stored just as the test gives them. Construction also
 * resets both VAT settings to "0", so a test that needs another mode calls setSettings afterwards.
 */
#pragma once
// A business database of a kind with a few purchase and sales documents and their lines, and the
// shared state pointed at it, for the trade report windows.
#include "registers/tests/registerfixture.h"

#include <QDate>
#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>

namespace tamra::test {

// Filled by position, so the order of members matters. The date is dd/mm/yyyy text in the Buddhist
// era, since the queries cut day, month and year out of it by position.
struct DocRow {
    const char* invNo;
    const char* date;
    const char* time;
    const char* ofNo;
    const char* saleNo;
    const char* saleName;
    double discount;
    double sumTotal = 0;
};

// Also filled by position. The numbers 2, 25, 0, 50, 3.5, 53.5 mean two pieces at 25 without
// discount, a price of 50, tax of 3.5 and a total of 53.5. The last two members are usually left
// to their defaults.
struct LineRow {
    const char* invNo;
    const char* ofNo;
    const char* proNo;
    const char* proName;
    const char* attrib;
    const char* attrib2;
    double qty, unitPrice, discount, price, tax, total;
    double cost = 0;
    const char* vStatus = "0";
};

class TradeDb : public RegisterDb {
public:
    explicit TradeDb(DbKind kind) : RegisterDb(kind) {
        shared().AppPath = appDir.path() + QStringLiteral("/");
        setSettings("0", "0");
    }
    // HAVE_VAT and TYPE_VAT of the settings row.
    void setSettings(const char* haveVat, const char* typeVat) {
        c->exec(QStringLiteral("UPDATE Sorvigsys SET HAVE_VAT = ?, TYPE_VAT = ?"),
                {QString::fromLatin1(haveVat), QString::fromLatin1(typeVat)});
    }
    // A header in order0 (purchases) or invoice (sales), by the table.
    void addDoc(const char* table, const DocRow& d) {
        c->exec(QStringLiteral("INSERT INTO %1 (inv_no, inv_date, inv_time, of_no, sale_no, sale_name, discount, "
                               "sum_total, cust_no, cust_name, ref_order, cust_disc) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
                    .arg(QLatin1String(table)),
                {d.invNo, d.date, d.time, d.ofNo, d.saleNo, QString::fromUtf8(d.saleName), d.discount, d.sumTotal,
                 QStringLiteral("C01"), QStringLiteral("ลูกค้า"), QStringLiteral("REF"), 0});
    }
    // Does not create the header. A line whose inv_no has none in the matching table is dropped by
    // the inner join of the line queries. The cost member is stored in s_price.
    void addLine(const char* table, const LineRow& l) {
        c->exec(QStringLiteral("INSERT INTO %1 (inv_no, of_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, "
                               "pro_unit, unit_price, discount, price, tax, total, s_price, v_status) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                    .arg(QLatin1String(table)),
                {l.invNo, l.ofNo, QStringLiteral("C01"), l.proNo, QString::fromUtf8(l.proName),
                 QString::fromUtf8(l.attrib), QString::fromUtf8(l.attrib2), l.qty, QStringLiteral("ชิ้น"), l.unitPrice,
                 l.discount, l.price, l.tax, l.total, l.cost, QString::fromLatin1(l.vStatus)});
    }
    QTemporaryDir appDir;
};

// A Buddhist-era date.
inline QDate be(int day, int month, int beYear) {
    return QDate(beYear - 543, month, day);
}

// The end date is written last, so it stays as given even if the window moves it when the start
// date changes.
inline void setRange(QWidget* w, const QDate& from, const QDate& to) {
    child<QDateEdit>(w, "DateTimePicker1")->setDate(from);
    child<QDateEdit>(w, "DateTimePicker2")->setDate(to);
}

} // namespace tamra::test
