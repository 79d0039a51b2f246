/*
 * Gathers one product's movements into an in-memory table and builds the statement that shows
 * them, with helpers for progress, failures and CSV files. buildStockCardTable reads the opening
 * balance and the period's lines from the business database and copies the lines into `stock` in
 * the work database. stockCardView then has SQL compute the running balance over `stock` from the
 * opening passed to it, so the build must come first, on the same work connection. The fifth
 * character of a document number tells receipt from issue in both the C++ totals and the view's
 * SQL; the two must change together.
 */
#include "reports/stockcardtable.h"

#include "core/frames/reportframe.h"
#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "registers/productstock.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

namespace tamra::reports {

using tamra::db::Connection;
using tamra::db::DbKind;

std::unique_ptr<Connection> openWorkDatabase() {
    auto c = Connection::openLocal(QStringLiteral(":memory:"));
    // A failed open is turned into an exception here, so callers get either an open connection or
    // a DbError.
    if (!c->isOpen())
        throw tamra::db::DbError(c->lastError(), c->failure());
    return c;
}

// Other values pass unchanged: "0" stays "0", and an unknown "7" reaches the last branch of
// stockCardView, which shows no figures.
QString balanceModeOf(const QString& pack) {
    return pack.isEmpty() ? QStringLiteral("1") : pack;
}

// ---------------------------------------------------------------- progress

RunProgress::RunProgress(QWidget* parent, const QString& label) : m_parent(parent), m_label(label) {
    m_clock.start();
}

RunProgress::~RunProgress() {
    // The box also has a Qt parent. If the parent deleted it first, the QPointer is null and this
    // delete does nothing.
    delete m_box.data();
}

void RunProgress::step(int done) {
    const qint64 now = m_clock.elapsed();
    // Silent for the first second, then at most one repaint every 200 ms: calls at 900, 1000, 1150
    // and 1200 ms paint at 1000 and 1200 only. Callers may therefore call step often at little
    // cost.
    if (now < 1000 || now - m_lastPaint < 200)
        return;
    m_lastPaint = now;
    if (!m_box) {
        // The null button text leaves out the cancel button, and the range 0 to 0 shows a busy
        // bar, as the number of rows is not known beforehand.
        m_box = new QProgressDialog(m_label, QString(), 0, 0, m_parent);
        m_box->setObjectName(QStringLiteral("RunProgress"));
        m_box->setWindowModality(Qt::WindowModal);
        m_box->setMinimumDuration(0);
        m_box->show();
    }
    m_box->setLabelText(m_label + QStringLiteral(" ") + QString::number(done));
    // Lets the box paint during the run but holds back clicks and keys, so the user cannot start a
    // second run from inside this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WorkInsert::WorkInsert(Connection& work, const QString& sql) : m_query(work.database()) {
    // SQLite checks the table when it prepares, so the work table must exist before a WorkInsert
    // is made.
    if (!m_query.prepare(sql))
        throw tamra::db::statementFailure(m_query.lastError());
}

// Values are bound by position, so the list must follow the order and number of the statement's
// placeholders.
void WorkInsert::run(const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values[i]);
    if (!m_query.exec())
        throw tamra::db::statementFailure(m_query.lastError());
}

void showRunFailure(const tamra::db::DbError& e, QWidget* parent) {
    const QString reason = tamra::db::failureText(e.failure());
    tamra::ui::error(reason.isEmpty() ? QStringLiteral("ไม่สามารถดำเนินการได้...") : reason, parent);
}

bool readWhole(tamra::ResultModel& result, Connection& c, const tamra::ReportQuery& query, QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunProgress progress(parent, QStringLiteral("ประมวลผล"));
        result.open(c, query);
        result.fetchAll([&progress](int rows) { progress.step(rows); });
    } catch (const tamra::db::DbError& e) {
        // The progress box is already gone here, destroyed as the exception left the try block.
        // The rows read so far are dropped, and the cursor is restored before the message waits
        // for the user.
        result.clear();
        QApplication::restoreOverrideCursor();
        showRunFailure(e, parent);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

bool exportWorkCsv(Connection& work, const tamra::ReportQuery& query, const QString& path, QWidget* parent) {
    bool ok = false;
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSqlQuery q = work.exec(query.sql, query.params);
        ok = ExportDatasetCsv(path, q, parent);
    } catch (const tamra::db::DbError&) {
        // A failed query ends in the same warning as a file that could not be written.
        ok = false;
    }
    if (ok)
        tamra::ui::info(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."), parent);
    else
        tamra::ui::warning(QStringLiteral("ไม่สามารถดำเนินการได้..."), parent);
    return ok;
}

// ---------------------------------------------------------------- the card

namespace {

// SQLite numbers `fill` itself when an insert leaves it out, one above the highest present. An
// emptied table starts again at 1, and `fill` keeps the order of insertion.
const char* const kCreateCard =
    "CREATE TABLE IF NOT EXISTS stock (fill INTEGER PRIMARY KEY, Inv_no VARCHAR(20), Inv_Date VARCHAR(10), "
    "Inv_Time VARCHAR(11), Due_Date VARCHAR(10), Cust_no VARCHAR(10), Cust_Name VARCHAR(100), "
    "Sum_Total FLOAT, Fg_Ok INTEGER, Pro_No VARCHAR(15), Pro_Name VARCHAR(50), Pro_Qty FLOAT, "
    "Pro_Unit VARCHAR(10), Price FLOAT)";

} // namespace

// The period's movements of one product: purchases, then sales, then repair parts, each in line
// order (the fill order).
QString stockCardPeriodSql(DbKind kind) {
    struct Source {
        const char *header, *lines, *number, *date, *time, *partner, *total, *code, *name, *qty, *unit, *amount;
    };
    // The row order gives src 1, 2 and 3, the first sort key of the union. Each row maps its
    // tables' columns to common names, so the three parts line up.
    const Source sources[] = {
        {"order0", "order1", "inv_no", "inv_date", "inv_time", "cust_no", "sum_total", "pro_no", "pro_name",
         "pro_qty", "pro_unit", "price"},
        {"invoice", "invoice1", "inv_no", "inv_date", "inv_time", "cust_no", "sum_total", "pro_no", "pro_name",
         "pro_qty", "pro_unit", "price"},
        {"service", "service1", "serv_no", "serv_date", "serv_time", "cust_no", "total", "spr_no", "descrip", "qty",
         "u_name", "sum"},
    };
    QStringList parts;
    int src = 0;
    for (const Source& s : sources) {
        ++src;
        // Each part takes three parameters in the order code, from key, to key. The column order
        // matters too: buildStockCardTable reads by index, with src and seq at 0 and 1 and the
        // stored columns at 2 to 14.
        parts << QStringLiteral("SELECT %1 AS src, l.auto AS seq, h.%2 AS inv_no, h.%3 AS inv_date, l.%4 AS inv_time, "
                                "h.due_date AS due_date, h.%5 AS cust_no, h.cust_name AS cust_name, h.%6 AS sum_total, "
                                "h.fg_ok AS fg_ok, l.%7 AS pro_no, l.%8 AS pro_name, l.%9 AS pro_qty, ")
                         .arg(src)
                         .arg(QLatin1String(s.number), QLatin1String(s.date), QLatin1String(s.time),
                              QLatin1String(s.partner), QLatin1String(s.total), QLatin1String(s.code),
                              QLatin1String(s.name), QLatin1String(s.qty)) +
                     QStringLiteral("l.%1 AS pro_unit, l.%2 AS price FROM %3 h JOIN %4 l ON l.%5 = h.%5 "
                                    "WHERE l.%6 = ? AND ")
                         .arg(QLatin1String(s.unit), QLatin1String(s.amount), QLatin1String(s.header),
                              QLatin1String(s.lines), QLatin1String(s.number), QLatin1String(s.code)) +
                     tamra::dateKeyBetween(kind, QStringLiteral("h.") + QLatin1String(s.date));
    }
    return parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2");
}

namespace {

// "25563001" has '3' at index 4 and is a receipt. A number shorter than five characters gives a
// null QChar and is neither receipt nor issue.
bool isReceipt(const QString& number) {
    const QChar d = number.size() > 4 ? number.at(4) : QChar();
    return d == QLatin1Char('3') || d == QLatin1Char('4');
}
bool isIssue(const QString& number) {
    const QChar d = number.size() > 4 ? number.at(4) : QChar();
    return d == QLatin1Char('1') || d == QLatin1Char('2');
}

} // namespace

StockCardTotals buildStockCardTable(Connection& business, Connection& work, const StockCardRange& range,
                                    RunProgress* progress) {
    StockCardTotals t;
    // The table is the window's own and keeps its layout: emptied, not made again.
    work.exec(QString::fromLatin1(kCreateCard));
    // Emptied before the business database is read, so a failing query there cannot leave the
    // previous product's rows behind.
    work.exec(QStringLiteral("DELETE FROM stock"));
    const DbKind kind = business.kind();
    const QString code = tamra::db::emptyIfNull(range.code);
    const QString fromKey = DateKeyFromText(range.fromDate), toKey = DateKeyFromText(range.toDate);

    tamra::registers::GroupedBalance g;
    g.kind = tamra::registers::BalanceKind::StockCard;
    g.code = code;
    // The opening stops before the same key at which the period starts, so no day is counted twice
    // or left out.
    g.beforeDateKey = fromKey;
    const auto opening = tamra::registers::groupedBalanceSql(kind, g);
    QSqlQuery o = business.exec(opening.sql, opening.params);
    while (o.next()) { // one row at most; read to its end, so that the statement is kept for the next card
        t.openingReceipts = o.value(QStringLiteral("receipts")).toDouble();
        t.openingIssues = o.value(QStringLiteral("issues")).toDouble();
    }
    t.opening = t.openingReceipts - t.openingIssues;

    QVariantList params;
    for (int i = 0; i < 3; ++i)
        params << code << fromKey << toKey;
    QSqlQuery q = business.exec(stockCardPeriodSql(kind), params);
    tamra::db::Transaction tx(work);
    WorkInsert insert(work, QStringLiteral("INSERT INTO stock (Inv_no, Inv_Date, Inv_Time, Due_Date, Cust_no, Cust_Name, "
                                           "Sum_Total, Fg_Ok, Pro_No, Pro_Name, Pro_Qty, Pro_Unit, Price) "
                                           "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    while (q.next()) {
        const QString number = q.value(2).toString();
        // A NULL quantity counts as 0, as COALESCE does in stockCardView.
        const double qty = q.value(12).toDouble();
        if (isReceipt(number))
            t.receipts += qty;
        else if (isIssue(number))
            t.issues += qty;
        QVariantList row;
        // Skips src and seq; the remaining thirteen columns stand in the order of the INSERT.
        // Lines with another kind digit are stored and counted in rows but change no total.
        for (int c = 2; c <= 14; ++c)
            row << q.value(c);
        insert.run(row);
        if (++t.rows % 1000 == 0 && progress)
            progress->step(t.rows);
    }
    tx.commit();
    t.closing = t.opening + t.receipts - t.issues;
    return t;
}

tamra::ReportQuery stockCardView(const QString& balanceMode, double opening) {
    const QString digit = QStringLiteral("substr(Inv_no, 5, 1)");
    const QString in = digit + QStringLiteral(" IN ('3','4')"), out = digit + QStringLiteral(" IN ('1','2')");
    // Turns "05/02/2556" into "25560205", so that text order is date order. The unique `fill`
    // settles ties, and the window sum and the outer ORDER BY share this key, so balances follow
    // the rows shown.
    const QString order = QStringLiteral("substr(Inv_Date,7,4) || substr(Inv_Date,4,2) || substr(Inv_Date,1,2), "
                                         "Inv_Time, fill");
    QString columns;
    QVariantList params;
    if (balanceMode == QLatin1String("1")) {
        // With an opening of 10, a receipt of 5 shows 15 and an issue of 3 after it shows 12. A
        // line of another kind shows NULL in the three columns and adds 0, so the next line
        // carries on from 12.
        columns = QStringLiteral("CASE WHEN %1 THEN Pro_Qty WHEN %2 THEN 0 END AS min, "
                                 "CASE WHEN %2 THEN Pro_Qty WHEN %1 THEN 0 END AS mout, "
                                 "CASE WHEN %1 OR %2 THEN ? + SUM(CASE WHEN %1 THEN COALESCE(Pro_Qty, 0) "
                                 "WHEN %2 THEN -COALESCE(Pro_Qty, 0) ELSE 0 END) "
                                 "OVER (ORDER BY %3 ROWS UNBOUNDED PRECEDING) END AS mbalance")
                      .arg(in, out, order);
        params << opening;
    } else if (balanceMode == QLatin1String("0")) {
        columns = QStringLiteral("Pro_Qty AS min, Pro_Qty AS mout, 0.0 AS mbalance");
    } else {
        // The columns are still present, as typed NULLs, so readers of the view find the same
        // fields in every mode.
        columns = QStringLiteral("CAST(NULL AS REAL) AS min, CAST(NULL AS REAL) AS mout, CAST(NULL AS REAL) AS mbalance");
    }
    return {QStringLiteral("SELECT Inv_No, Inv_Date, Due_Date, Cust_No, Cust_Name, Sum_Total, Fg_Ok, Pro_No, Pro_Name, "
                           "Pro_Qty, Pro_Unit, Price, Inv_Time, ") +
                columns + QStringLiteral(" FROM stock ORDER BY ") + order,
            params};
}

QString taxMonthLine(const QString& fromDate, const QString& toDate) {
    const QString m1 = fromDate.mid(3, 2), y1 = fromDate.mid(6, 4), m2 = toDate.mid(3, 2), y2 = toDate.mid(6, 4);
    const QString head = QStringLiteral("เดือนภาษี  ");
    // The year is compared as well, since 01 of 2555 and 01 of 2556 share a month number.
    if (y1 == y2 && m1 == m2)
        return head + m1 + QStringLiteral("    ปี  ") + y1;
    if (y1 == y2)
        return head + m1 + QStringLiteral(" - ") + m2 + QStringLiteral("    ปี  ") + y1;
    return head + m1 + QStringLiteral(" - ") + m2 + QStringLiteral("    ปี  ") + y1 + QStringLiteral(" - ") + y2;
}

} // namespace tamra::reports
