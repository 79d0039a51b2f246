#pragma once
// A search list read from the database as it is shown: the grid asks for rows and the model
// reads the block of rows around them, so a list of a hundred thousand jobs costs one count and
// one block before its first screen. The order and the columns come from fixed lists of the
// window; the values (series head, search text) are parameters.
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <map>

namespace tamra::service {

class PagedList : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Query {
        QStringList columns; // SQL column names, in grid order
        QString from;        // "service" or a sub-select
        QString where;       // without WHERE; may be empty
        QVariantList params; // for where
        QString orderColumn; // one of columns
        QString tieColumn;   // makes the order total (a key)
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

} // namespace tamra::service
