#pragma once
// Reading the rows of a large result a part at a time.
#include "platform/db.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <vector>

struct pg_result;
struct sqlite3_stmt;

namespace tamra::db {

// The rows of a statement that has run (a forward-only QSqlQuery before its first row), with
// the values its driver gives: numbers as its numbers, texts whole, NULL as NULL. Where the
// driver's own result can be read straight (a PostgreSQL result of plain types, a SQLite
// statement after its first row), it is, each value made once.
// - PostgreSQL, a result from a server cursor (Connection::exec on a connection for cursor
//   reads, Connection::execInBlocks): the next block is fetched from the cursor as the rows are
//   asked for. A read of more than a block has the next block on its way from the server while
//   it reads one, and leaves one on its way for the read after it. The last row read ends the
//   cursor's transaction.
// - SQLite: an open statement holds the file's read lock, which keeps every other workstation
//   from saving. Unless every row is read at once (readEveryRow), the first part asked for is
//   read and the statement let go; the rest, when it is asked for, is read whole by the
//   statement run again from the row reached (the rows as they are then).
class RowReader {
public:
    // blockRows: kept for the callers that name it; the drivers read as they are asked.
    explicit RowReader(QSqlQuery query, DbKind kind, int blockRows = 100);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    const QSqlRecord& record() const { return m_record; }
    // Appends up to n rows to out (every remaining row when n < 0) and says whether rows may
    // remain. At the end the statement is let go. Throws DbError with the database's message
    // when a read fails.
    bool read(int n, std::vector<QVariantList>& out);
    bool atEnd() const { return m_atEnd; }
    // The caller reads every row, one read after the other: the statement is kept between
    // reads (SQLite: not let go and run again for the rest).
    void readEveryRow() { m_everyRow = true; }

private:
    bool readQuery(int n, std::vector<QVariantList>& out);
    const pg_result* pgResult();
    void checkCursor() const;
    void sendFetch(int rows);
    void takeFetched();
    void readRest();
    void letGo();

    QSqlQuery m_query;
    QSqlRecord m_record;
    DbKind m_kind;
    QString m_sql;
    QVariantList m_values;
    QString m_database; // the connection's name, to run the rest on (SQLite)
    bool m_cursor = false; // the query fetches the next block from a server cursor
    int m_batchRows = 0;
    int m_blockRows = 100; // the cursor's first block
    const pg_result* m_raw = nullptr; // PostgreSQL: the block read straight from the driver's result
    int m_rawRow = -1;                 // its next row; -1 before the block is looked at
    int m_rawAsked = 0;                // the rows its FETCH asked for: fewer came, the cursor has ended
    QPointer<QSqlDriver> m_driver;     // the cursor's connection, for the blocks fetched ahead
    pg_conn* m_pg = nullptr;
    int m_cursorNumber = -1;           // which cursor read of the connection this is
    pg_result* m_fetched = nullptr;    // the block fetched ahead, now read (ours to let go)
    int m_sentRows = 0;                // the rows of a FETCH sent and not yet taken; 0: none
    std::vector<unsigned> m_types;     // its columns' types
    sqlite3_stmt* m_lite = nullptr;    // SQLite: the statement stepped straight after its first row
    qsizetype m_handed = 0;
    bool m_restToRead = false;
    bool m_everyRow = false;
    bool m_buffered = false;
    std::vector<QVariantList> m_rows; // the rest, read whole (SQLite)
    size_t m_next = 0;
    bool m_atEnd = false;
};

} // namespace tamra::db
