#pragma once
// Reading the rows of a large result quickly.
#include "platform/db.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <memory>
#include <vector>

namespace tamra::db {

// The rows of a statement that has run (a forward-only QSqlQuery before its first row). On the
// business database (SQLite and PostgreSQL through ODBC) the rows are read into buffers bound
// to the statement beneath the query, one driver call for a row or a block of rows instead of one
// for each value. Other results (another Qt driver, another database kind, column types read otherwise,
// a driver that cannot read blocks) are read through the query value by value. The values are
// the query's own either way: numbers as its numbers, texts whole, NULL as NULL.
class RowReader {
public:
    RowReader(QSqlQuery query, DbKind kind, int blockRows = 100);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    const QSqlRecord& record() const { return m_record; }
    // Appends up to n rows to out (every remaining row when n < 0) and says whether rows may
    // remain. At the end the statement is let go. Throws DbError with the database's message
    // when a read fails.
    bool read(int n, std::vector<QVariantList>& out);
    bool atEnd() const { return m_atEnd; }
    // Whether the rows come through the statement's bound buffers (else value by value).
    bool readsBound() const { return m_block != nullptr; }

private:
    struct Block;
    bool readValueByValue(int n, std::vector<QVariantList>& out);
    bool readBlocks(int n, std::vector<QVariantList>& out);
    void finish();

    QSqlQuery m_query;
    QSqlRecord m_record;
    std::unique_ptr<Block> m_block;
    bool m_drain = false;   // the rest read at the first call (SQLite)
    bool m_drained = false;
    std::vector<QVariantList> m_rows;
    size_t m_next = 0;
    bool m_atEnd = false;
};

} // namespace tamra::db
