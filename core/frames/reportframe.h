#pragma once
// The frame every report window stands on: its own connection to the business database, a
// set-up that runs at the first activation, date ranges compared through the "yyyymmdd" key of
// the stored "dd/mm/yyyy" texts, the branch filter, a result read a screenful at a time into a
// grid, and the export of a result to a CSV file under the application folder.
//
// Nothing here knows a business table; the windows built on it give their own SQL.
#include "platform/db.h"
#include "platform/rowreader.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QPointer>
#include <QSqlQuery>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTableView;

namespace tamra {

// The branch filter a branch list's text stands for: "ทั้งหมด" or "All" give "" (all branches),
// any other text is the branch number with blanks trimmed.
QString BranchFilterFromText(const QString& text);
// "yyyymmdd" of a "dd/mm/yyyy" text (characters 7-10, 4-5 and 1-2); texts shorter than ten
// characters give what those positions hold.
QString DateKeyFromText(const QString& thaiDate);
// The key of a picker's date, through its Buddhist-era text.
QString DateKeyFromDate(const QDate& date);

// A statement with its bound values.
struct ReportQuery {
    QString sql;
    QVariantList params;
};

// Condition that the date key of a "dd/mm/yyyy" column lies between two bound keys, both ends
// included; the two values go into params in the order from, to.
QString dateKeyBetween(tamra::db::DbKind kind, const QString& column);

// One column of a result grid: the result field it shows, its title, and for numbers the
// display mask ("###,###,##0.00").
struct ReportColumn {
    QString field;
    QString title;
    QString mask;
};

// A query's rows for a grid, read forward a screenful at a time as the view scrolls (so that a
// large result shows at once), or all at once for totals, prints and exports.
class ResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ResultModel(QObject* parent = nullptr);

    void setColumns(std::vector<ReportColumn> columns);
    // Runs the statement and reads its first screenful (every row, in one reading, when whole is
    // set). Throws DbError and leaves the model empty when the database refuses it.
    void open(tamra::db::Connection& connection, const ReportQuery& query, bool whole = false);
    void clear();
    bool isOpen() const { return m_open; }
    // Reads every remaining row, adding them to the grid as they come; progress(rowsSoFar) is
    // called every few thousand rows.
    void fetchAll(const std::function<void(int)>& progress = {});

    const QStringList& fields() const { return m_fields; }
    int field(const QString& name) const; // -1 when the result has no such field
    QVariant value(int row, const QString& fieldName) const;
    const QVariantList& row(int r) const { return m_rows[size_t(r)]; }
    int rowsRead() const { return int(m_rows.size()); }
    const ReportQuery& query() const { return m_query; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    static constexpr int kScreenful = 100;

private:
    void readRows(int n);

    std::vector<ReportColumn> m_columns;
    std::vector<int> m_columnField; // per grid column: index into the result's fields
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    std::unique_ptr<tamra::db::RowReader> m_cursor;
    ReportQuery m_query;
    bool m_open = false;
    bool m_atEnd = true;
};

// Base of the report windows: a QWidget that lives in the main window's frame (or stands on its
// own), with its connection, first-activation set-up and the shared run and export steps.
class ReportFrame : public QWidget {
    Q_OBJECT
public:
    explicit ReportFrame(QWidget* parent = nullptr);
    ~ReportFrame() override;

    tamra::db::Connection& db() { return *m_db; }
    tamra::db::DbKind kind() const { return m_kind; }
    bool activated() const { return m_activated; }

    // Runs the query into the model with the busy cursor; a refusal shows the database's
    // message and leaves the model empty. The result is read whole when readAll is set, else
    // its first screenful, the rest as the grid scrolls.
    bool runInto(ResultModel& model, const ReportQuery& query, bool readAll = false);

    // Writes a result to AppPath + "CSV/" + fileName through ExportDatasetCsv and says how it
    // went: the success text only when a file was written, else the failure text (Thai, or
    // English when english is set). The statement is run again for the export.
    bool exportCsv(const ReportQuery& query, const QString& fileName, bool english);
    QString csvPath(const QString& fileName) const;

    // Closes the window, and its frame window when it has one.
    void closeWindow();

protected:
    // Set-up of the first activation, then what every activation does.
    virtual void firstActivation() {}
    virtual void activation() {}
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void activate();
    tamra::db::Connection& screenfulConnection();
    std::unique_ptr<tamra::db::Connection> m_db;
    std::unique_ptr<tamra::db::Connection> m_screenfulDb;
    tamra::db::DbKind m_kind;
    bool m_activated = false;
};

} // namespace tamra
