#pragma once
// The numbers of one series as a window browses them: the keys in [head, seriesEnd(head)) that
// begin with the head, in key order, read one at a time from the key's index.
#include "core/documents/numbering.h"
#include "platform/sqldialect.h"

#include <QStringList>

namespace tamra::documents {

// Empty texts mean no such number.
class SeriesList {
public:
    SeriesList(tamra::db::Connection& c, NumberedTable where, const QString& head);
    QString head() const { return m_head; }
    QString first();
    QString last();
    QString after(const QString& number);
    QString before(const QString& number);
    bool contains(const QString& number);
    int count();
    // The number that equals the text, letter case ignored ("" when there is none).
    QString find(const QString& number);
    // The place of a number: how many numbers of the series sort before it.
    int countBefore(const QString& number);
    // The number at a place counted from 0 in key order ("" at or past the end): one row of a page.
    QString at(int position);
    // Every number of the series in key order.
    QStringList all();

    // The series filter of a number column: the key's range for the head (so its index is used)
    // and the head itself as the column's first characters.
    static tamra::sql::Condition condition(tamra::db::DbKind kind, const QString& column, const QString& head);
    // The statement `at` runs on a database kind.
    static tamra::sql::Statement atStatement(tamra::db::DbKind kind, const NumberedTable& where, const QString& head,
                                             int position);

private:
    QString where() const;
    QVariantList params() const;
    QString edge(const QString& condition, const QVariantList& extra, bool descending);
    tamra::db::Connection& m_c;
    NumberedTable m_where;
    QString m_head;
};

} // namespace tamra::documents
