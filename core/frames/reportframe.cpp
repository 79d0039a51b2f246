#include "reportframe.h"

#include "platform/textentry.h"

#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/report/mask.h"
#include "platform/sqldialect.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiSubWindow>
#include <QSqlError>
#include <QSqlRecord>

namespace tamra {

QString BranchFilterFromText(const QString& text) {
    if (text == QStringLiteral("ทั้งหมด") || text == QStringLiteral("All"))
        return QStringLiteral("");
    return text.trimmed();
}

QString DateKeyFromText(const QString& t) {
    return t.mid(6, 4) + t.mid(3, 2) + t.mid(0, 2);
}

QString DateKeyFromDate(const QDate& date) {
    return DateKeyFromText(DateToThaiText(date));
}

QString dateKeyBetween(tamra::db::DbKind kind, const QString& column) {
    return tamra::sql::dateKey(kind, column) + QStringLiteral(" BETWEEN ? AND ?");
}

// ---------------------------------------------------------------- ResultModel

ResultModel::ResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultModel::setColumns(std::vector<ReportColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    m_columnField.assign(m_columns.size(), -1);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnField[i] = field(m_columns[i].field);
    endResetModel();
}

void ResultModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_cursor.reset();
    m_open = false;
    m_atEnd = true;
    endResetModel();
}

void ResultModel::open(tamra::db::Connection& connection, const ReportQuery& query, bool whole) {
    clear();
    QSqlQuery q = connection.exec(query.sql, query.params); // throws DbError
    beginResetModel();
    m_cursor = std::make_unique<tamra::db::RowReader>(std::move(q), connection.kind(), kScreenful);
    m_query = query;
    m_fields.clear();
    const QSqlRecord rec = m_cursor->record();
    for (int i = 0; i < rec.count(); ++i)
        m_fields << rec.fieldName(i);
    for (size_t i = 0; i < m_columns.size(); ++i)
        m_columnField[i] = field(m_columns[i].field);
    m_open = true;
    m_atEnd = false;
    try {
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

int ResultModel::field(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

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
    if (role == Qt::TextAlignmentRole && !col.mask.isEmpty())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const int f = m_columnField[size_t(index.column())];
    if (f < 0)
        return {};
    const QVariant v = m_rows[size_t(index.row())][f];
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

void ResultModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const int first = rowsRead();
    try {
        readRows(kScreenful);
    } catch (const tamra::db::DbError& e) {
        m_atEnd = true; // said once, not again at every scroll
        m_cursor.reset();
        tamra::ui::error(e.message());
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
    if (cursorReads == shared().DbConnectionString)
        return *m_db;
    if (!m_screenfulDb)
        m_screenfulDb = std::make_unique<tamra::db::Connection>(cursorReads, m_kind);
    return m_screenfulDb->isOpen() ? *m_screenfulDb : *m_db;
}

void ReportFrame::activate() {
    if (!m_activated) {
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

void ReportFrame::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_activated) {
        tamra::ui::limitEntries(this);
        activate();
    }
}

bool ReportFrame::runInto(ResultModel& model, const ReportQuery& query, bool readAll) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    try {
        model.open(readAll ? *m_db : screenfulConnection(), query);
        if (readAll) {
            QElapsedTimer shown;
            shown.start();
            model.fetchAll([&](int) {
                // A long read lets the grid and the cursor be seen moving on.
                if (shown.elapsed() > 250) {
                    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    shown.restart();
                }
            });
        }
    } catch (const tamra::db::DbError& e) {
        model.clear();
        ok = false;
        QApplication::restoreOverrideCursor();
        tamra::ui::error(e.message(), this);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

QString ReportFrame::csvPath(const QString& fileName) const {
    return shared().AppPath + QStringLiteral("CSV/") + fileName;
}

bool ReportFrame::exportCsv(const ReportQuery& query, const QString& fileName, bool english) {
    const QString path = csvPath(fileName);
    bool ok = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QDir().mkpath(shared().AppPath + QStringLiteral("CSV"));
        QSqlQuery q = m_db->exec(query.sql, query.params);
        QApplication::restoreOverrideCursor();
        ok = ExportDatasetCsv(path, q, this);
    } catch (const tamra::db::DbError& e) {
        QApplication::restoreOverrideCursor();
        tamra::ui::error(e.message(), this);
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

void ReportFrame::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

} // namespace tamra
