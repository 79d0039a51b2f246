#pragma once
// The stock card's rules, apart from its window: the movements of one product within a date
// range gathered into the work table `stock` of the window's own in-memory database, the
// balance brought forward, the receipt, issue and running-balance columns by the balance mode,
// and the tax-month line of the printed card. The product count shares the work database and
// the progress shown on long runs.
#include "core/frames/reportframe.h"
#include "platform/db.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace tamra::reports {

// A work database of a window's own: in memory, gone when the connection closes, so that two
// windows never see each other's work table.
std::unique_ptr<tamra::db::Connection> openWorkDatabase();

// The balance mode of the settings column PACK: "1" receipts and issues with a running balance,
// "0" the quantity under both and no balance, anything else nothing. NULL or empty is "1" (no
// window writes the column).
QString balanceModeOf(const QString& pack);

struct StockCardRange {
    QString code;
    QString fromDate, toDate; // "dd/mm/yyyy", Buddhist era
};

struct StockCardTotals {
    double openingReceipts = 0, openingIssues = 0, opening = 0;
    double receipts = 0, issues = 0, closing = 0;
    int rows = 0;
};

// A progress box for runs that last over a second: nothing shows before that.
class RunProgress {
public:
    explicit RunProgress(QWidget* parent, const QString& label);
    ~RunProgress();
    // Rows done so far; keeps the box and the window painted.
    void step(int done);

private:
    QWidget* m_parent;
    QString m_label;
    QElapsedTimer m_clock;
    qint64 m_lastPaint = 0;
    QPointer<QProgressDialog> m_box;
};

// One insert into a work table, prepared once and run for each row (the work database is the
// window's own: no lock to wait for). Throws DbError.
class WorkInsert {
public:
    WorkInsert(tamra::db::Connection& work, const QString& sql);
    void run(const QVariantList& values);

private:
    QSqlQuery m_query;
};

// What a failed run tells the user: the plain reason of a lock wait or a lost connection, else
// "ไม่สามารถดำเนินการได้..." (the database's own text is never shown).
void showRunFailure(const tamra::db::DbError& e, QWidget* parent);

// Reads a statement's rows whole into a result with the busy cursor and the progress of long
// runs; a failure empties the result and is said by showRunFailure. True when it was read.
bool readWhole(tamra::ResultModel& result, tamra::db::Connection& c, const tamra::ReportQuery& query, QWidget* parent);

// Empties `stock` (made in the stock card's layout at the first run) and fills it with the period's purchase
// lines, then sales lines, then repair parts of the product (each in line order); the opening
// balance is one sum over the documents dated before the range: purchases (kind digits 3 and 4)
// less sales (1 and 2) less repair parts. Throws DbError; the work table is empty then.
StockCardTotals buildStockCardTable(tamra::db::Connection& business, tamra::db::Connection& work,
                                    const StockCardRange& range, RunProgress* progress = nullptr);

// The statement of the period's movements (parameters: the code, the from and to keys, three
// times in turn); for comparing the card's speed with the bare statement.
QString stockCardPeriodSql(tamra::db::DbKind kind);

// The movements as the grid, the card and the CSV file show them, in date, time and fill order:
// the thirteen columns of the table, then min, mout and mbalance by the balance mode.
tamra::ReportQuery stockCardView(const QString& balanceMode, double opening);
// Writes a work table's rows to a CSV file through ExportDatasetCsv, then says
// "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว..." when it was written, else
// "ไม่สามารถดำเนินการได้...".
bool exportWorkCsv(tamra::db::Connection& work, const tamra::ReportQuery& query, const QString& path, QWidget* parent);

// "เดือนภาษี  mm    ปี  yyyy" of the range's month; a range over several months names the first
// and the last ("เดือนภาษี  01 - 03    ปี  2556", or with both years when they differ).
QString taxMonthLine(const QString& fromDate, const QString& toDate);

} // namespace tamra::reports
