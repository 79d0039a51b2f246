#pragma once
// Lists read from the database as they are shown, so a list of a hundred thousand rows costs
// little before its first screen. PagedList: a search list in any order; the grid asks for rows
// and the model reads the block of rows around them, after one count. KeyPagedList: a result in
// the order of its key, read a screenful at a time after the last key read, with no count. The
// order and the columns come from fixed lists of the window; the values (series head, search
// text) are parameters.
#include "core/frames/reportframe.h"
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QConcatenateTablesProxyModel>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

namespace tamra::documents {

class PagedList : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Query {
        QStringList columns; // SQL column names, in grid order
        QString from;        // a table or a sub-select
        QString where;       // without WHERE; may be empty
        QVariantList params; // for where
        QString orderColumn; // one of columns
        QString tieColumn;   // makes the order total (a key)
        QString orderNull = QStringLiteral("''"); // what a NULL of the order column sorts as (a number column: 0)
    };
    PagedList(tamra::db::Connection& c, QObject* parent = nullptr);

    // Reads the count again for a new query; blocks are read when shown.
    void setQuery(const Query& query);
    void setTitles(const QStringList& titles);
    // The first row whose order column begins with text (letter case ignored), -1 when none.
    int locate(const QString& text);
    QString value(int row, int column) const;
    int columnOf(const QString& column) const { return int(m_query.columns.indexOf(column)); }
    int orderColumnIndex() const { return columnOf(m_query.orderColumn); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int kBlock = 100;

private:
    enum class Side { Start, After, Before };
    const std::vector<QStringList>& block(Side side, int blockIndex) const;
    QString orderExpr() const;
    QString whereClause(const QString& extra) const;

    tamra::db::Connection& m_c;
    Query m_query;
    QStringList m_titles;
    int m_count = 0;
    mutable std::map<int, std::vector<QStringList>> m_blocks, m_afterAnchor, m_beforeAnchor;
    int m_anchorRow = -1; // the row found last, and its key
    QVariant m_anchorOrder, m_anchorTie;
};

// A result in the order of an expression and then a unique key, read a screenful at a time:
// each read takes the rows after the last one read ((order, key) after the last pair), one
// short statement that an index on the order serves, whatever the whole result holds. So the
// first screen shows at once and memory grows only as far as the grid is scrolled. The
// screenfuls are result models of their own, shown one after the other.
class KeyPagedList : public QConcatenateTablesProxyModel {
    Q_OBJECT
public:
    struct Query {
        QString columns;     // the select list
        QString from;        // the tables, joins included
        QString where;       // conditions without WHERE; may be empty
        QVariantList params; // for where
        QString order;       // an expression the rows are ordered by first; may be empty
        QString key;         // the unique column they are ordered by then, as the statement names it
        // Every row in order, as one statement (prints and exports).
        tamra::ReportQuery whole() const;
    };

    explicit KeyPagedList(QObject* parent = nullptr);
    ~KeyPagedList() override;
    void setColumns(std::vector<tamra::ReportColumn> columns);
    // Reads the first screenful on the connection, which must outlive the list. Throws DbError
    // and leaves the list empty when the database refuses the statement.
    void open(tamra::db::Connection& connection, const Query& query);
    void clear();
    bool isOpen() const { return m_connection != nullptr; }
    // Reads every remaining row. Throws DbError (the list then empty).
    void fetchAll();

    tamra::ReportQuery query() const { return m_query.whole(); }
    QVariant value(int row, const QString& fieldName) const;

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    static constexpr int kScreenful = 100;

private:
    // Adds up to n rows after the last row read (every remaining row when n < 0).
    void readAfterLast(int n);

    tamra::db::Connection* m_connection = nullptr;
    Query m_query;
    std::vector<tamra::ReportColumn> m_columns;
    tamra::ResultModel m_titles; // no rows: the columns and their titles, open or not
    std::vector<std::unique_ptr<tamra::ResultModel>> m_pages;
    bool m_atEnd = true;
};

} // namespace tamra::documents
