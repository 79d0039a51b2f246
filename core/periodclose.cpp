#include "core/periodclose.h"

#include "platform/sqldialect.h"

#include <QHash>
#include <QSqlQuery>

namespace tamra::periodclose {

using tamra::db::Connection;
using tamra::db::DbKind;
using tamra::db::emptyIfNull;

namespace {

// The rows of both terms (pro_no, attrib, qty), each restricted by the condition when one is
// given; the condition's parameters then come twice, once per term.
QString termsSql(const QString& condition = {}) {
    const QString extra = condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition;
    return QStringLiteral("SELECT pro_no, COALESCE(attrib, '') AS attrib, pro_qty AS qty FROM order1 "
                          "WHERE stk_post = 2%1 "
                          "UNION ALL SELECT pro_no, COALESCE(attrib, '') AS attrib, -pro_qty AS qty FROM invoice1 "
                          "WHERE stk_post = 1%1")
        .arg(extra);
}

// The tables the close rewrites, locked in this order.
const QStringList kLockedTables{QStringLiteral("product"), QStringLiteral("order0"), QStringLiteral("order1"),
                                QStringLiteral("invoice"), QStringLiteral("invoice1")};

// Rows per insert statement: twelve values a row stays below the smallest bound on the
// parameters of one statement (MS SQL Server: 2100).
constexpr int kRowsPerInsert = 150;
constexpr int kValuesPerLine = 12;

struct OpeningLine {
    QString code, name, lot, unit, cutStock;
    double quantity = 0, unitPrice = 0, taxRate = 0;
    LineMoney money;
};

void insertLines(Connection& c, const QString& number, const std::vector<OpeningLine>& lines,
                 const Progress& progress) {
    const QString head = QStringLiteral(
        "INSERT INTO order1 (inv_no, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, "
        "earn, warn_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, "
        "stk_post) VALUES ");
    const QString row = QStringLiteral("(?, '', ?, ?, ?, '', ?, ?, ?, 0, '', 0, '', ?, 0, 0, '', ?, ?, ?, ?, 2)");
    for (size_t from = 0; from < lines.size(); from += kRowsPerInsert) {
        const size_t to = std::min(lines.size(), from + kRowsPerInsert);
        QStringList rows;
        QVariantList params;
        params.reserve(int(to - from) * kValuesPerLine);
        for (size_t i = from; i < to; ++i) {
            const OpeningLine& l = lines[i];
            rows << row;
            params << number << l.code << emptyIfNull(l.name) << emptyIfNull(l.lot) << l.quantity
                   << emptyIfNull(l.unit) << l.unitPrice << l.money.amount << l.taxRate << l.money.tax
                   << l.money.total << emptyIfNull(l.cutStock);
        }
        c.exec(head + rows.join(QStringLiteral(", ")), params);
        if (progress)
            progress(int(to));
    }
}

} // namespace

double PeriodStockBalance(Connection& c, const QString& code) {
    const QString k = emptyIfNull(code);
    return c
        .scalarPrepared(QStringLiteral("SELECT COALESCE(SUM(qty), 0) FROM (%1) t").arg(termsSql(QStringLiteral("pro_no = ?"))),
                        {k, k})
        .toDouble();
}

std::vector<LotBalance> lotBalances(Connection& c) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_no, attrib, SUM(qty) FROM (%1) t GROUP BY pro_no, attrib "
                                        "ORDER BY pro_no, attrib")
                             .arg(termsSql()));
    std::vector<LotBalance> out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble()});
    return out;
}

QString productListSql() {
    return QStringLiteral("SELECT p.pro_no, p.pro_name, COALESCE(b.balance, 0) AS balance FROM product p "
                          "LEFT JOIN (SELECT pro_no, SUM(qty) AS balance FROM (%1) t GROUP BY pro_no) b "
                          "ON b.pro_no = p.pro_no ORDER BY p.pro_no")
        .arg(termsSql());
}

int openingKind(const QString& haveVat) {
    return haveVat == QLatin1String("1") ? 4 : 3;
}

QString openingNumber(const QString& prefix, const QString& kindDigit, const QString& running) {
    return prefix.trimmed() + kindDigit.trimmed() + running.trimmed();
}

LineMoney openingLineMoney(double unitPrice, double quantity, double taxRate, const QString& haveVat,
                           const QString& vatType) {
    LineMoney m;
    m.amount = unitPrice * quantity;
    m.total = m.amount;
    if (haveVat != QLatin1String("1") || taxRate <= 0)
        return m;
    if (vatType == QLatin1String("1")) {
        m.tax = m.amount - m.amount / ((taxRate + 100) / 100);
    } else {
        m.tax = m.amount * taxRate / 100;
        m.total = m.amount + m.tax;
    }
    return m;
}

CloseResult CarryStockToNewPeriod(Connection& c, const CloseInput& in, const Progress& progress) {
    tamra::db::Transaction tx(c);
    c.exec(tamra::sql::exclusiveTablesLock(c.kind(), kLockedTables));

    // Every lot of every product, the empty lot apart: it carries pro_total as well.
    QHash<QString, double> emptyLot;
    QHash<QString, std::vector<LotBalance>> otherLots;
    for (LotBalance& b : lotBalances(c)) {
        if (b.lot.isEmpty())
            emptyLot.insert(b.code, b.balance);
        else if (b.balance != 0)
            otherLots[b.code].push_back(std::move(b));
    }

    QSqlQuery q = c.exec(QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_total, pro_bprice, tax_rate, "
                                        "cut_stock FROM product ORDER BY pro_no"));
    std::vector<OpeningLine> lines;
    CloseResult result;
    while (q.next()) {
        ++result.products;
        OpeningLine l;
        l.code = q.value(0).toString();
        l.name = q.value(1).toString();
        l.unit = q.value(2).toString();
        const double carried = q.value(3).toDouble();
        l.unitPrice = q.value(4).toDouble();
        l.taxRate = q.value(5).toDouble();
        l.cutStock = q.value(6).toString();
        const auto add = [&](const QString& lot, double quantity) {
            l.lot = lot;
            l.quantity = quantity;
            l.money = openingLineMoney(l.unitPrice, quantity, l.taxRate, in.haveVat, in.vatType);
            lines.push_back(l);
        };
        add(QString(), emptyLot.value(l.code) + carried);
        for (const LotBalance& b : otherLots.value(l.code))
            add(b.lot, b.balance);
    }
    q.finish();

    if (result.products > 0) {
        c.exec(QStringLiteral("DELETE FROM order0"));
        c.exec(QStringLiteral("DELETE FROM order1 WHERE auto > 0"));
        c.exec(QStringLiteral("DELETE FROM invoice"));
        c.exec(QStringLiteral("DELETE FROM invoice1 WHERE auto > 0"));
    }
    c.exec(QStringLiteral("INSERT INTO order0 (inv_no, of_no, inv_date, ref_order, cust_cre, money_ok, fp, fg_end, "
                          "fg_bye, tax_rate, total, tax, sum_total, fg_bill, fg_money, fg_ok, cust_disc, earn, "
                          "discount) VALUES (?, ?, ?, ?, ?, '0', '0', '0', '0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
           {emptyIfNull(in.number), emptyIfNull(in.officeNo), emptyIfNull(in.date), QStringLiteral("ปรับ Stock"),
            QStringLiteral("สด")});
    insertLines(c, in.number, lines, progress);
    result.lines = int(lines.size());
    c.exec(QStringLiteral("UPDATE product SET pro_total = 0 WHERE pro_total IS NULL OR pro_total <> 0"));
    tx.commit();
    return result;
}

void shrinkDatabase(Connection& c) {
    if (c.kind() != DbKind::Sqlite)
        return;
    try {
        c.exec(QStringLiteral("VACUUM"));
    } catch (const tamra::db::DbError&) {
        // The close is done; the file keeps its free pages until the next try.
    }
}

} // namespace tamra::periodclose
