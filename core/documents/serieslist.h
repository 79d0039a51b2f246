#pragma once
// The numbers of one series as a window browses them: the keys in [head, seriesEnd(head)) that
// begin with the head, in key order, read one at a time from the key's index.
#include "core/documents/numbering.h"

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

private:
    QString where() const;
    QVariantList params() const;
    QString edge(const QString& condition, const QVariantList& extra, bool descending);
    tamra::db::Connection& m_c;
    NumberedTable m_where;
    QString m_head;
};

} // namespace tamra::documents
