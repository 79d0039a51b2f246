#pragma once
// The frame every report window stands on: its own connection to the business database, a
// set-up that runs at the first activation, date ranges compared through the "yyyymmdd" key of
// the stored "dd/mm/yyyy" texts, the branch filter, a result read a screenful at a time into a
// grid, and the export of a result to a CSV file under the application folder.
//
// What a report window takes from here:
// - fillBranchList / branchFilterOf: the branch list of a header table and the filter it gives,
//   kept by the window (nothing shared is written);
// - runInto, then readTotals (totalsQuery: one aggregate over the rows' own statement, so the
//   totals obey exactly the rows' filters) and readScalar for any further figure;
// - readWhole before a print or an export of a result shown a screenful at a time;
// - readSetting for HAVE_VAT or TYPE_VAT of the settings row, read into the window;
// - exportCsv (the shared single-quoted form) or exportQuotedCsv (writeQuotedCsv); neither says
//   success unless a file was written;
// - failure: every refusal said in plain words, never the database's own text;
// - reportMoneyUnits for totals kept in ten-thousandths of a baht.
// The controls (date boxes, branch box, choice boxes, totals panel) and the long preview with
// progress and cancel are in reportwidgets.h; the period lines window and the banded lines layout
// in reportframe_lines.h.
//
// Nothing here knows a business table beyond the branch lists; the windows give their own SQL.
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
#include <optional>
#include <vector>

class QComboBox;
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

// The totals of a result in one aggregate under the very conditions of its rows: the rows'
// statement becomes a sub-select (its closing ORDER BY left out, which MS SQL Server refuses
// there) and each field of fields is summed over it, NULLs as 0, under its own name. The rows'
// values are bound again in their order.
ReportQuery totalsQuery(const ReportQuery& rows, const QStringList& fields);
// The statement without its closing top-level " ORDER BY ..." (as the report builders write it).
QString withoutOrder(const QString& sql);

// Money added up in ten-thousandths of a baht, each value rounded to the nearest ten-thousandth,
// halves to even: the fixed-point totals of the reports that ask for them.
qint64 reportMoneyUnits(const QVariant& amount);
double reportMoneyValue(qint64 units);

// What a report says of a refused statement: the plain reason of a lock wait given up and the
// like, else "ไม่สามารถดำเนินการได้..." ("Cannot process..." in English); never the database's text.
QString reportFailureText(const tamra::db::DbError& e);

// Header tables a branch list is read from.
enum class BranchSource { Sales, Purchases, Repairs };

// A CSV file of the quoted form: each name and each value in double quotes with the quotes inside
// doubled, every one followed by ";" (the last one too), CRLF after every line, numbers in their
// plain text form, NULL as "". The whole file is written in Windows-874 or nothing is: false when
// the file cannot be created or written, or a text has no Windows-874 form.
bool writeQuotedCsv(const QString& path, const QStringList& names, const std::vector<QVariantList>& rows);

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
    // set). everyRow: the caller reads every row (fetchAll follows), so the rows come in blocks
    // read while the next is on its way (Connection::execInBlocks). Throws DbError and leaves the
    // model empty when the database refuses it.
    void open(tamra::db::Connection& connection, const ReportQuery& query, bool whole = false, bool everyRow = false);
    void clear();
    bool isOpen() const { return m_open; }
    // Reads every remaining row, adding them to the grid as they come; progress(rowsSoFar) is
    // called every few thousand rows.
    void fetchAll(const std::function<void(int)>& progress = {});
    // Keeps the first n rows read, the rest let go.
    void keepFirst(int n);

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
    // Reads the rest of a result shown a screenful at a time (before a print or an export), with
    // the busy cursor; a refusal is said and leaves the model empty.
    bool readWhole(ResultModel& model);

    // Writes a result to AppPath + "CSV/" + fileName through ExportDatasetCsv and says how it
    // went: the success text only when a file was written, else the failure text (Thai, or
    // English when english is set). The statement is run again for the export.
    bool exportCsv(const ReportQuery& query, const QString& fileName, bool english);
    // The same through writeQuotedCsv, over every row of the result (read whole first), under
    // the given names (the result's own field names when empty). An empty result writes nothing
    // and says "ไม่มีรายการ...".
    bool exportQuotedCsv(ResultModel& result, const QString& fileName, const QStringList& names = {});
    QString csvPath(const QString& fileName) const;

    // The branch list: a box that takes typed text, "ทั้งหมด" ("All" when english) first, then the
    // distinct non-empty branch numbers of the header table in ascending order; the first entry
    // selected. A refusal is said and leaves the first entry alone.
    void fillBranchList(QComboBox* box, BranchSource source, bool english);
    // The branch filter the box's text stands for (BranchFilterFromText): it stays with the
    // window, nothing shared is written.
    static QString branchFilterOf(const QComboBox* box);

    // The totals of totalsQuery(rows, fields), one value per field (0 for NULL), on the window's
    // connection. A refusal is said (failure) and gives nullopt.
    std::optional<std::vector<double>> readTotals(const ReportQuery& rows, const QStringList& fields);
    // One column of the first settings row (Sorvigsys), trimmed; "" when there is none or the
    // read was refused (which is said).
    enum class Setting { TaxSystem, VatMode }; // HAVE_VAT, TYPE_VAT
    QString readSetting(Setting which);
    // One value of a statement (an aggregate), or nullopt after saying the refusal.
    std::optional<QVariant> readScalar(const ReportQuery& query);

    // Says a refused statement: a lock wait given up or another plain reason as such, anything
    // else as "ไม่สามารถดำเนินการได้..." (English "Cannot process..."); the database's own text
    // is never shown.
    void failure(const tamra::db::DbError& e);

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
