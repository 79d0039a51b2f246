/*
 * Counts stock per lot by reading the business database and copying the rows into a work table,
 * stock, which the grid and the print then query. ProcessClick drives it: it opens the work
 * connection once, has buildProductCountTable cut the product codes into ranges and run
 * productCountSql for each, then loads the grid through productCountView. PrintClick reads the
 * same table again through productCountPrintRows, so a print needs an earlier successful run. Both
 * sides share m_work, and the print button is enabled according to the rows loaded.
 */
#include "reports/productcount.h"

#include "core/frames/reportwidgets.h"
#include "platform/placement.h"
#include "core/helpers.h"
#include "platform/report/report.h"
#include "reports/productbalancelayout.h"
#include "reports/searchmode.h"
#include "platform/sqldialect.h"
#include "registers/productstock.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;
using tamra::db::Connection;
using tamra::db::DbKind;

namespace {

// The insert below leaves fill out, so the database numbers it in the order rows arrive.
// productCountView uses it as its last sort key, to keep rows of one product and lot in the order
// they were read.
const char* const kCreateCount =
    "CREATE TABLE stock (fill INTEGER PRIMARY KEY, fg VARCHAR(1), pro_no VARCHAR(15), pro_name VARCHAR(50), "
    "attrib VARCHAR(40), Pro_In FLOAT, Pro_Out FLOAT, Pro_Bal FLOAT, pro_unit VARCHAR(10), pro_group VARCHAR(5))";

} // namespace

// A null bound leaves that end open, while an empty but non-null string still counts as a bound.
// The range takes in from and leaves out before, so neighbouring ranges sharing a bound neither
// miss nor repeat a code.
QString productCountSql(DbKind kind, bool byName, const QString& from, const QString& before, QVariantList& params) {
    const QString fg = tamra::sql::substr(kind, QStringLiteral("inv_no"), 5, 1);
    QStringList range;
    QVariantList rangeParams;
    if (!from.isNull()) {
        range << QStringLiteral("pro_no >= ?");
        rangeParams << from;
    }
    if (!before.isNull()) {
        range << QStringLiteral("pro_no < ?");
        rangeParams << before;
    }
    const QString where = range.isEmpty() ? QString() : QStringLiteral(" WHERE ") + range.join(QStringLiteral(" AND "));
    QStringList reads;
    // Grouping gives one row per digit, code, name and lot in each table. A product written under
    // two names in the same lot therefore yields two rows, which the print merges again.
    for (const char* table : {"order1", "invoice1"}) {
        reads << QStringLiteral("SELECT %1 AS fg, pro_no, pro_name, attrib FROM %2%3 GROUP BY %1, pro_no, pro_name, attrib")
                     .arg(fg, QLatin1String(table), where);
        // The range text appears once in each table's SELECT, so its values are added once per
        // pass. The balance subquery comes later in the statement and its values must follow
        // these.
        params << rangeParams;
    }
    tamra::registers::GroupedBalance g;
    g.kind = tamra::registers::BalanceKind::Traded;
    // The final join matches on code and lot, so the balances have to be grouped by lot as well.
    // They get the same code range as the line reads, or lots would find no partner.
    g.byLot = true;
    g.codeFrom = from;
    g.codeBefore = before;
    const auto lots = tamra::registers::groupedBalanceSql(kind, g);
    params << lots.params;
    // The digit decides which side carries a quantity. If a lot's grouped read gives receipts 10,
    // issues 4 and balance 6, its row for digit 3 shows 10, 0, 6 and its row for digit 1 shows 0,
    // 4, 6. The balance is thus repeated, not split, and other digits get NULL in the three
    // columns. A lot with no balance row counts as 0.
    return QStringLiteral(
               "SELECT r.fg, r.pro_no, r.pro_name, r.attrib, "
               "CASE WHEN r.fg IN ('3','4') THEN COALESCE(b.receipts, 0) WHEN r.fg IN ('1','2') THEN 0 END AS pro_in, "
               "CASE WHEN r.fg IN ('1','2') THEN COALESCE(b.issues, 0) WHEN r.fg IN ('3','4') THEN 0 END AS pro_out, "
               "CASE WHEN r.fg IN ('1','2','3','4') THEN COALESCE(b.balance, 0) END AS pro_bal, "
               "p.pro_unit, p.pro_group FROM (%1) r LEFT JOIN (%2) b ON b.pro_no = r.pro_no AND b.attrib = r.attrib "
               "LEFT JOIN product p ON p.pro_no = r.pro_no ORDER BY %3")
        .arg(reads.join(QStringLiteral(" UNION ALL ")), lots.sql,
             byName ? QStringLiteral("r.pro_name, r.fg DESC, r.pro_no, r.attrib")
                    : QStringLiteral("r.pro_no, r.fg DESC, r.attrib"));
}

namespace {

QStringList codeBounds(Connection& business, int ranges) {
    // Every n-th code of the register: lines of codes outside the register fall in a range too.
    const int products = business.scalar(QStringLiteral("SELECT COUNT(*) FROM product")).toInt();
    // Integer division sets the spacing. With 8 ranges, 800 products give a step of 100 and bounds
    // at rows 100 to 700, hence 8 ranges; 805 products also give 100 but add a bound at row 800,
    // hence 9.
    const int step = products / ranges;
    QStringList bounds;
    // Below 800 products for 8 ranges the count is read in one go. This return also keeps a zero
    // step away from the modulo below.
    if (step < 100)
        return bounds;
    QSqlQuery q = business.exec(QStringLiteral("SELECT pro_no FROM product ORDER BY pro_no"));
    for (int i = 0; q.next(); ++i)
        if (i > 0 && i % step == 0)
            bounds << q.value(0).toString();
    return bounds;
}

} // namespace

int buildProductCountTable(Connection& business, Connection& work, bool byName, RunProgress* progress) {
    work.exec(QStringLiteral("DROP TABLE IF EXISTS stock"));
    work.exec(QString::fromLatin1(kCreateCount));
    const QStringList bounds = codeBounds(business, 8);
    // The table is created before the transaction opens, and the commit comes after the last
    // range, so an exception in between skips the commit.
    tamra::db::Transaction tx(work);
    WorkInsert insert(work, QStringLiteral("INSERT INTO stock (fg, pro_no, pro_name, attrib, Pro_In, Pro_Out, Pro_Bal, "
                                           "pro_unit, pro_group) VALUES (?,?,?,?,?,?,?,?,?)"));
    int rows = 0;
    // There is one more range than bounds. The first has no lower end and the last no upper end;
    // with no bounds the single pass is open at both ends and reads everything.
    for (int range = 0; range <= bounds.size(); ++range) {
        QVariantList params;
        const QString sql = productCountSql(business.kind(), byName, range > 0 ? bounds[range - 1] : QString(),
                                            range < bounds.size() ? bounds[range] : QString(), params);
        QSqlQuery q = business.exec(sql, params);
        while (q.next()) {
            QVariantList row;
            // Values are copied by position, so the nine columns of productCountSql and of the
            // insert list must stay in the same order.
            for (int c = 0; c < 9; ++c)
                row << q.value(c);
            insert.run(row);
            ++rows;
        }
        // Progress moves once per range with the running total, so a small register reports a
        // single step.
        if (progress)
            progress->step(rows);
    }
    tx.commit();
    return rows;
}

tamra::ReportQuery productCountView() {
    return {QStringLiteral("SELECT fg, pro_no, pro_name, attrib, Pro_In, Pro_Out, Pro_Bal FROM stock "
                           "ORDER BY pro_no, attrib, fill"),
            {}};
}

tamra::ReportQuery productCountPrintRows() {
    // Rows of one product and lot repeat the same balance, so MAX takes it once where SUM would
    // double it: 6 and 6 print as 6. MAX also passes over the NULL balance of other digits.
    return {QStringLiteral("SELECT pro_no, MIN(pro_name) AS pro_name, MAX(Pro_Bal) AS m_pro_total, "
                           "MAX(pro_unit) AS pro_unit, MAX(pro_group) AS pro_group FROM stock "
                           "GROUP BY pro_no, attrib ORDER BY pro_no, attrib"),
            {}};
}

// ---------------------------------------------------------------- the window

Tt_product_count::Tt_product_count(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Tt_product_count"));
    setWindowTitle(QStringLiteral("ส่งข้อมูลทะเบียนสินค้าไปให้ สนง. ใหญ่"));
    m_result = new ResultModel(this);
    const QString money = QStringLiteral("###,###,##0.00");
    const std::vector<ReportColumn> columns{{"fg", "fg", {}},           {"pro_no", "รหัส", {}},
                                            {"pro_name", "ชื่อ", {}},    {"attrib", "LOT NO - SN", {}},
                                            {"Pro_In", "นำเข้า", money}, {"Pro_Out", "จำหน่าย", money},
                                            {"Pro_Bal", "จำนวนคงเหลือ", money}};
    m_result->setColumns(columns);

    QGroupBox* sort = sortChoice(this, QStringLiteral(" จัด เรียงโดย  "),
                                 {{"SortName", "ชื่อ", &m_byName}, {"SortCode", "รหัส", &m_byCode}});
    m_byCode->setChecked(true); // by code unless the name is chosen

    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    m_process = button("ProcessButton", QStringLiteral("ประมวลผล"));
    m_print = button("PrintButton", QStringLiteral("พิมพ์"));
    m_exportCsv = button("ExportButton", QStringLiteral("Export ข้อมูลสินค้า แฟ้ม CSV"));
    m_exportOnline = button("ExportOnlineButton", QStringLiteral("Export DATA  On Line"));
    m_close = button("CloseButton", QStringLiteral("เลิก"));
    // Neither export has anything to do: they are not shown.
    m_exportCsv->hide();
    m_exportOnline->hide();

    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(820, 360);
    fitResultColumns(m_grid, columns);

    auto* top = new QHBoxLayout;
    top->addWidget(sort);
    top->addWidget(m_process);
    top->addStretch();
    top->addWidget(m_print);
    top->addWidget(m_exportCsv);
    top->addWidget(m_exportOnline);
    top->addWidget(m_close);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addWidget(m_grid, 1);

    connect(m_process, &QPushButton::clicked, this, &Tt_product_count::ProcessClick);
    connect(m_print, &QPushButton::clicked, this, &Tt_product_count::PrintClick);
    connect(m_close, &QPushButton::clicked, this, &Tt_product_count::closeWindow);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

Tt_product_count::~Tt_product_count() {
    // This body runs before m_work is destroyed, whereas m_result is a child object deleted later
    // by the base class. Clearing it here empties the model while its connection still exists.
    m_result->clear();
}

void Tt_product_count::firstActivation() {
    m_print->setEnabled(false);
}

void Tt_product_count::ProcessClick() {
    // Empties the grid before the table behind it is dropped and rebuilt.
    m_result->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!m_work)
            m_work = openWorkDatabase();
        // Declared inside the try block, so the progress display is gone before the failure
        // message or the reading of the grid.
        RunProgress progress(this, QStringLiteral("ประมวลผล"));
        buildProductCountTable(db(), *m_work, m_byName->isChecked(), &progress);
    } catch (const tamra::db::DbError& e) {
        m_result->clear();
        QApplication::restoreOverrideCursor();
        m_print->setEnabled(false);
        showRunFailure(e, this);
        return;
    }
    QApplication::restoreOverrideCursor();
    const tamra::ReportQuery view = productCountView();
    tamra::reports::readWhole(*m_result, *m_work, view, this);
    m_print->setEnabled(m_result->rowCount() > 0);
}

std::unique_ptr<Report> Tt_product_count::buildReport() {
    ListLayout layout;
    layout.title = QStringLiteral("ทะเบียนสินค้า");
    layout.summary = true;
    layout.columns = {{"no", "ที่", "", 12, true},
                      {"pro_no", "รหัส", "pro_no", 36},
                      {"pro_name", "ชื่อ", "pro_name", 72},
                      {"m_pro_total", "จำนวนที่มี", "m_pro_total", 28, true, true},
                      {"pro_unit", "หน่วยนับ", "pro_unit", 22},
                      {"pro_group", "กลุ่ม", "pro_group", 20}};
    // Without a work connection, that is before the first run, the report is laid out with an
    // empty row set.
    RowSet rows;
    if (m_work) {
        const tamra::ReportQuery q = productCountPrintRows();
        rows = RowSet::fromQuery(*m_work, q.sql, q.params);
    }
    return productListReport(layout, std::move(rows));
}

void Tt_product_count::PrintClick() {
    // The check looks at the grid, but buildReport queries the work table afresh, which is why a
    // database error is still caught below.
    if (m_result->rowCount() == 0)
        return;
    try {
        buildReport()->openPreview(this);
    } catch (const tamra::db::DbError& e) {
        showRunFailure(e, this);
    }
}

} // namespace tamra::reports
