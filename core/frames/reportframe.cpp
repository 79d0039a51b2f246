/*
 * Runs report statements for the windows built on it and carries their rows into a grid, a totals
 * panel or a CSV file. ResultModel holds one forward-reading cursor plus the rows read so far; the
 * view pulls more while scrolling, and the frame drains the rest before work that needs the whole
 * result. ReportFrame chooses the connection, shows the busy cursor and turns a DbError into a
 * message, so its callers test a bool or an optional instead of catching. Totals come from a
 * second statement wrapped around the rows' own, not from adding up the grid.
 */
#include "reportframe.h"

#include "platform/codepage.h"
#include "platform/textentry.h"

#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/report/mask.h"
#include "platform/sqldialect.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSaveFile>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlRecord>

#include <cmath>

namespace tamra {

// Both languages' captions are tested, so the filter does not depend on the language the box was
// filled in.
QString BranchFilterFromText(const QString& text) {
    if (text == QStringLiteral("ทั้งหมด") || text == QStringLiteral("All"))
        return QStringLiteral("");
    return text.trimmed();
}

// For "05/03/2567" the pieces are "2567", "03" and "05", giving "25670305". With the year first,
// comparing two keys as text gives calendar order, which the raw day-first text would not.
QString DateKeyFromText(const QString& t) {
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

QString DateKeyFromDate(const QDate& date) {
    return DateKeyFromText(DateToThaiText(date));
}

// The condition holds two positional placeholders, so the caller must append its two keys at the
// matching place among the other bound values.
QString dateKeyBetween(tamra::db::DbKind kind, const QString& column) {
    return tamra::sql::dateKey(kind, column) + QStringLiteral(" BETWEEN ? AND ?");
}

// For example "SELECT a FROM t ORDER BY a" becomes "SELECT a FROM t"; a statement without an order
// comes back unchanged.
QString withoutOrder(const QString& sql) {
    // The builders write their order last and at the top level; a sub-select's own ORDER BY
    // would stand inside parentheses.
    const int at = sql.lastIndexOf(QStringLiteral(" ORDER BY "), -1, Qt::CaseInsensitive);
    // A closing parenthesis after the last ORDER BY is taken as the sign that it belongs to a
    // sub-select, and nothing is cut. A closing order is therefore removed only when it holds no
    // parenthesis itself.
    if (at < 0 || sql.indexOf(QLatin1Char(')'), at) >= 0)
        return sql;
    return sql.left(at);
}

// With the field net, "SELECT net FROM t ORDER BY no" becomes "SELECT COALESCE(SUM(rows_.net), 0)
// AS net FROM (SELECT net FROM t) rows_". At least one field is needed, or the select list would
// be empty.
ReportQuery totalsQuery(const ReportQuery& rows, const QStringList& fields) {
    QStringList sums;
    // The names go into the statement as text, so they must be columns that the rows' statement
    // yields under exactly these names.
    for (const QString& f : fields)
        sums << QStringLiteral("COALESCE(SUM(rows_.%1), 0) AS %1").arg(f);
    // The values are passed on unchanged, so an order that is cut off must not contain a
    // placeholder; otherwise the count of values would no longer match.
    return {QStringLiteral("SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") +
                withoutOrder(rows.sql) + QStringLiteral(") rows_"),
            rows.params};
}

// 12.34 becomes 123400 units, and reportMoneyValue turns that back into 12.34. Whole units add up
// without the drift of binary fractions. A tie after scaling goes to the even side: 2.5 gives 2
// and 3.5 gives 4. NULL or text that is no number reads as 0.
qint64 reportMoneyUnits(const QVariant& amount) {
    const double v = amount.toDouble() * 10000.0;
    // Converting an infinity or NaN to an integer is undefined in C++, so such a value counts as
    // 0.
    if (!std::isfinite(v))
        return 0;
    return qint64(std::nearbyint(v)); // the default rounding: halves to even
}

double reportMoneyValue(qint64 units) {
    return double(units) / 10000.0;
}

namespace {

QString quotedCsvValue(const QVariant& v) {
    QString text;
    if (!v.isNull()) {
        switch (v.typeId()) {
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3, not
        // 0.30000000000000004.
        case QMetaType::Double:
        case QMetaType::Float:
            text = QString::number(v.toDouble(), 'g', 15);
            break;
        default:
            text = v.toString();
        }
    }
    // The value 5" pipe leaves as "5"" pipe"; with its semicolon. Doubling comes before the outer
    // quotes are added, so those stay single.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QStringLiteral("\";");
}

} // namespace

bool writeQuotedCsv(const QString& path, const QStringList& names, const std::vector<QVariantList>& rows) {
    QString text;
    for (const QString& n : names)
        text += quotedCsvValue(n);
    text += QStringLiteral("\r\n");
    for (const QVariantList& row : rows) {
        // The names set the width of the file. A shorter row is filled up with empty values and a
        // longer one is cut, so every line has as many values as the heading.
        for (int c = 0; c < names.size(); ++c)
            text += quotedCsvValue(c < row.size() ? row[c] : QVariant());
        text += QStringLiteral("\r\n");
    }
    // The text holds at least the heading's line end, so an empty conversion can only mean
    // failure. It is tested before the file is opened, which leaves an earlier file untouched.
    const QByteArray bytes = codepage::toWindows874(text);
    if (bytes.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure part way
    // keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------- ResultModel

ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

// Columns may be set before or after a result is opened. A column whose field is not found keeps
// -1 and shows blank cells; open looks the positions up again for the new result.
void ResultModel::setColumns(std::vector<ReportColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    m_columnField.assign(m_columns.size(), -1);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnField[i] = field(m_columns[i].field);
    endResetModel();
}

// The end mark is set along with dropping the cursor because the reading methods test the mark
// before they touch the cursor. Field names and the last query are kept.
void ResultModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_cursor.reset();
    m_open = false;
    m_atEnd = true;
    endResetModel();
}

void ResultModel::open(tamra::db::Connection& connection, const ReportQuery& query, bool whole, bool everyRow) {
    clear();
    // The statement runs after clear and before the next reset begins. A refusal thrown here thus
    // leaves an empty, consistent model and no reset left open.
    QSqlQuery q = whole || everyRow ? connection.execInBlocks(query.sql, query.params)
                                    : connection.exec(query.sql, query.params); // throws DbError
    beginResetModel();
    m_cursor = std::make_unique<tamra::db::RowReader>(std::move(q), connection.kind(), kScreenful);
    if (whole || everyRow)
        m_cursor->readEveryRow();
    m_query = query;
    m_fields.clear();
    // The field names are taken before any row is read, because readRows drops the cursor as soon
    // as it reaches the end.
    const QSqlRecord rec = m_cursor->record();
    for (int i = 0; i < rec.count(); ++i)
        m_fields << rec.fieldName(i);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnField[i] = field(m_columns[i].field);
    m_open = true;
    // This must come before readRows, which returns at once while the end mark is set.
    m_atEnd = false;
    try {
        // With everyRow alone this still reads just the first 100 rows; the caller's fetchAll
        // brings the others.
        readRows(whole ? -1 : kScreenful);
    } catch (...) {
        m_rows.clear();
        m_cursor.reset();
        m_open = false;
        m_atEnd = true;
        endResetModel();
        throw;
    }
    endResetModel();
}

// Appends to m_rows without telling the views, so the caller must announce the change. When read
// answers false, the rows it added in that same call still count; only the cursor is let go.
void ResultModel::readRows(int n) {
    if (m_atEnd)
        return;
    if (!m_cursor->read(n, m_rows)) {
        m_atEnd = true;
        m_cursor.reset();
    }
}

void ResultModel::fetchAll(const std::function<void(int)>& progress) {
    try {
        while (!m_atEnd) {
            // The block is collected apart from m_rows because beginInsertRows must be called
            // before the model grows. With 100 rows shown and a full block of 5000, the new rows
            // are announced as 100 to 5099.
            std::vector<QVariantList> rows;
            if (!m_cursor->read(5000, rows)) {
                m_atEnd = true;
                m_cursor.reset();
            }
            // The grid shows the rows as they come in.
            if (!rows.empty()) {
                beginInsertRows({}, rowsRead(), rowsRead() + int(rows.size()) - 1);
                m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
                endInsertRows();
            }
            // Called once the insertion is closed, so the callback may let the grid repaint. It
            // also runs after the last block, even an empty one.
            if (progress)
                progress(rowsRead());
        }
    } catch (...) {
        beginResetModel();
        m_rows.clear();
        m_cursor.reset();
        m_open = false;
        m_atEnd = true;
        endResetModel();
        throw;
    }
}

// With 250 rows read and n = 100, rows 100 to 249 go. A negative n, or one not below the rows
// read, changes nothing.
void ResultModel::keepFirst(int n) {
    if (n < 0 || n >= rowsRead())
        return;
    beginRemoveRows({}, n, rowsRead() - 1);
    m_rows.resize(size_t(n));
    endRemoveRows();
}

// Case is ignored because databases differ in the case they report; PostgreSQL, for one, folds
// unquoted names to lower case. Of two fields with the same name the first is taken.
int ResultModel::field(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown field or a row outside those read gives an invalid QVariant, which callers can turn
// into empty text or 0 without a test.
QVariant ResultModel::value(int r, const QString& fieldName) const {
    const int f = field(fieldName);
    if (r < 0 || r >= rowsRead() || f < 0)
        return {};
    return m_rows[size_t(r)][f];
}

int ResultModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowsRead();
}

int ResultModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowsRead() || index.column() >= columnCount())
        return {};
    const ReportColumn& col = m_columns[size_t(index.column())];
    // A mask marks a column as numeric, so it also decides the right alignment.
    if (role == Qt::TextAlignmentRole && !col.mask.isEmpty())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const int f = m_columnField[size_t(index.column())];
    if (f < 0)
        return {};
    const QVariant v = m_rows[size_t(index.row())][f];
    // NULL is answered before the mask is applied, so it shows as a blank cell and not as a
    // formatted zero.
    if (v.isNull())
        return QString();
    if (!col.mask.isEmpty())
        return tamra::report::formatValue(v, col.mask);
    return v.toString();
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 && section < columnCount())
        return m_columns[size_t(section)].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool ResultModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_open && !m_atEnd;
}

// The view calls this while scrolling and cannot handle an exception, so a failure ends here in a
// message. The rows read before it stay in the grid.
void ResultModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const int first = rowsRead();
    try {
        readRows(kScreenful);
    } catch (const tamra::db::DbError& e) {
        m_atEnd = true; // said once, not again at every scroll
        m_cursor.reset();
        tamra::ui::error(reportFailureText(e));
    }
    if (rowsRead() > first) {
        beginInsertRows({}, first, rowsRead() - 1);
        endInsertRows();
    }
}

// ---------------------------------------------------------------- ReportFrame

namespace {
// Rows the PostgreSQL driver takes from its server cursor at a time.
constexpr int kCursorRows = 500;
} // namespace

ReportFrame::ReportFrame(QWidget* parent)
    : QWidget(parent), m_kind(tamra::db::kindFromText(shared().DbDialect)) {
    // Built in the body because m_db is declared before m_kind: in the initializer list it would
    // be constructed first and read a kind not yet set.
    m_db = std::make_unique<tamra::db::Connection>(shared().DbConnectionString, m_kind);
}

ReportFrame::~ReportFrame() {
    // ~QWidget hides and deletes the controls after this body has run; a date box losing its
    // focus then still signals the half-destroyed window. Nothing of it may be reached by then.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

tamra::db::Connection& ReportFrame::screenfulConnection() {
    // A result shown a screenful at a time comes through a server cursor where the driver reads
    // whole results before the first row otherwise (PostgreSQL); that connection is opened at its
    // first use. Results read whole go on the window's own connection, which reads them faster.
    const QString cursorReads =
        tamra::sql::cursorReadsConnectionString(m_kind, shared().DbConnectionString, kCursorRows);
    // An unchanged connection string means there is no separate cursor form to use, and one
    // connection serves both ways of reading.
    if (cursorReads == shared().DbConnectionString)
        return *m_db;
    if (!m_screenfulDb)
        m_screenfulDb = std::make_unique<tamra::db::Connection>(cursorReads, m_kind);
    // If the second connection could not be opened, the window's own one is used instead of
    // failing.
    return m_screenfulDb->isOpen() ? *m_screenfulDb : *m_db;
}

void ReportFrame::activate() {
    if (!m_activated) {
        // Set before the set-up runs: a message shown during it can activate the window again,
        // which must not start the set-up a second time.
        m_activated = true;
        firstActivation();
    }
    activation();
}

bool ReportFrame::event(QEvent* e) {
    // A window standing alone is told of its activation; one inside the main window's frame
    // is told through its frame window.
    if (e->type() == QEvent::WindowActivate && m_activated)
        activate();
    return QWidget::event(e);
}

// The first show starts the set-up, not the constructor, because a virtual call made in a base
// constructor would not reach the derived window's firstActivation.
void ReportFrame::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_activated) {
        tamra::ui::limitEntries(this);
        activate();
    }
}

namespace {

// Reads every row left, letting a long read show the grid and the cursor moving on.
void fetchShowing(ResultModel& model) {
    QElapsedTimer shown;
    shown.start();
    model.fetchAll([&](int) {
        if (shown.elapsed() > 250) {
            // Painting goes on about four times a second, but clicks and keys are held back, so
            // the user cannot start another query in the middle of this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            shown.restart();
        }
    });
}

} // namespace

bool ReportFrame::runInto(ResultModel& model, const ReportQuery& query, bool readAll) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        model.open(readAll ? *m_db : screenfulConnection(), query, false, readAll);
        if (readAll)
            fetchShowing(model);
    } catch (const tamra::db::DbError& e) {
        model.clear();
        // The busy cursor ends before the message opens, so the user answers it with the normal
        // pointer.
        QApplication::restoreOverrideCursor();
        failure(e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

bool ReportFrame::readWhole(ResultModel& model) {
    // A model that was cleared or never opened also counts as read to the end, so true does not
    // promise that there are rows.
    if (!model.canFetchMore())
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        fetchShowing(model);
    } catch (const tamra::db::DbError& e) {
        QApplication::restoreOverrideCursor();
        failure(e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

// The parts are joined without a separator, so AppPath must already end in one.
QString ReportFrame::csvPath(const QString& fileName) const {
    return shared().AppPath + QStringLiteral("CSV/") + fileName;
}

bool ReportFrame::exportCsv(const ReportQuery& query, const QString& fileName, bool english) {
    const QString path = csvPath(fileName);
    bool ok = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QDir().mkpath(shared().AppPath + QStringLiteral("CSV"));
        // The rows come fresh from the database, not from the grid, so changes stored since the
        // search appear in the file.
        QSqlQuery q = m_db->exec(query.sql, query.params);
        QApplication::restoreOverrideCursor();
        ok = ExportDatasetCsv(path, q, this);
    } catch (const tamra::db::DbError& e) {
        QApplication::restoreOverrideCursor();
        failure(e);
        return false;
    }
    if (ok)
        tamra::ui::info(english ? QStringLiteral("Create file ") + path + QStringLiteral(" complete...")
                                : QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."),
                        this);
    else
        tamra::ui::warning(english ? QStringLiteral("Cannot process...") : QStringLiteral("ไม่สามารถดำเนินการได้..."),
                           this);
    return ok;
}

bool ReportFrame::exportQuotedCsv(ResultModel& result, const QString& fileName, const QStringList& names) {
    const bool english = shared().LangCode == QStringLiteral("1");
    // readWhole has already told the user of a refusal, so no second message follows.
    if (!readWhole(result))
        return false;
    if (result.rowsRead() == 0) {
        tamra::ui::info(english ? QStringLiteral("No Data...") : QStringLiteral("ไม่มีรายการ..."), this);
        return false;
    }
    std::vector<QVariantList> rows;
    rows.reserve(size_t(result.rowsRead()));
    for (int r = 0; r < result.rowsRead(); ++r)
        rows.push_back(result.row(r));
    const QString path = csvPath(fileName);
    QDir().mkpath(shared().AppPath + QStringLiteral("CSV"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Names are matched to values by position, not looked up: the first name heads the first field
    // of the result.
    const bool ok = writeQuotedCsv(path, names.isEmpty() ? result.fields() : names, rows);
    QApplication::restoreOverrideCursor();
    if (ok)
        tamra::ui::info(QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว..."), this);
    else
        tamra::ui::warning(QStringLiteral("ไม่สามารถดำเนินการได้..."), this);
    return ok;
}

void ReportFrame::fillBranchList(QComboBox* box, BranchSource source, bool english) {
    box->setEditable(true);
    box->clear();
    box->addItem(english ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    const char* table = source == BranchSource::Sales       ? "invoice"
                        : source == BranchSource::Purchases ? "order0"
                                                            : "service";
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT DISTINCT of_no FROM %1 ORDER BY of_no").arg(QLatin1String(table)));
        while (q.next()) {
            const QString no = q.value(0).toString();
            // Blank numbers are left out; the others are listed as stored, and their blanks are
            // trimmed later when the filter is taken.
            if (!no.trimmed().isEmpty())
                box->addItem(no);
        }
    } catch (const tamra::db::DbError& e) {
        failure(e);
    }
    box->setCurrentIndex(0);
}

QString ReportFrame::branchFilterOf(const QComboBox* box) {
    return BranchFilterFromText(box->currentText());
}

// The result "" stands for an empty setting, a missing row and a refused read alike, so a caller
// cannot tell them apart by it.
QString ReportFrame::readSetting(Setting which) {
    const QString column = which == Setting::TaxSystem ? QStringLiteral("HAVE_VAT") : QStringLiteral("TYPE_VAT");
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM Sorvigsys"));
        return q.next() ? q.value(0).toString().trimmed() : QString();
    } catch (const tamra::db::DbError& e) {
        failure(e);
        return {};
    }
}

// nullopt means the statement was refused; a NULL result arrives as an optional that holds a null
// value.
std::optional<QVariant> ReportFrame::readScalar(const ReportQuery& query) {
    try {
        return db().scalar(query.sql, query.params);
    } catch (const tamra::db::DbError& e) {
        failure(e);
        return std::nullopt;
    }
}

std::optional<std::vector<double>> ReportFrame::readTotals(const ReportQuery& rows, const QStringList& fields) {
    const ReportQuery q = totalsQuery(rows, fields);
    try {
        QSqlQuery r = db().exec(q.sql, q.params);
        // An aggregate without grouping gives one row even over no lines, so an empty result
        // yields zeros, while nullopt is kept for a refusal.
        std::vector<double> out(size_t(fields.size()), 0.0);
        if (r.next())
            for (int i = 0; i < fields.size(); ++i)
                out[size_t(i)] = r.value(i).toDouble();
        return out;
    } catch (const tamra::db::DbError& e) {
        failure(e);
        return std::nullopt;
    }
}

QString reportFailureText(const tamra::db::DbError& e) {
    const QString reason = tamra::db::failureText(e.failure());
    if (!reason.isEmpty())
        return reason;
    return shared().LangCode == QStringLiteral("1") ? QStringLiteral("Cannot process...")
                                                    : QStringLiteral("ไม่สามารถดำเนินการได้...");
}

void ReportFrame::failure(const tamra::db::DbError& e) {
    tamra::ui::error(reportFailureText(e), this);
}

void ReportFrame::closeWindow() {
    // Inside the main window the widget's parent is its frame window. Closing the widget alone
    // would leave that frame standing empty.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace tamra
