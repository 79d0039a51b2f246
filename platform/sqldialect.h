#pragma once
// The one place where SQL text that differs by database kind is written.
// Arguments are SQL expressions (column names, placeholders), never user values.
#include "platform/db.h"

#include <QStringList>

namespace tamra::sql {

using tamra::db::DbKind;

// Characters [start, start+length) of a text, counted from 1.
QString substr(DbKind kind, const QString& expr, int start, int length);
// Joins text expressions.
QString concat(DbKind kind, const QStringList& parts);
// "yyyymmdd" key cut from a "dd/mm/yyyy" text column.
QString dateKey(DbKind kind, const QString& expr);
// Character length of a text.
QString length(DbKind kind, const QString& expr);
// A text expression trimmed of blanks on both sides.
QString trim(DbKind kind, const QString& expr);
// Upper-case form of a text expression.
QString upper(DbKind kind, const QString& expr);
// "expr LIKE pattern" with letter case ignored on every kind (SQLite ignores it, PostgreSQL
// does not) and '!' as the escape character, for patterns made by likeText.
QString likeIgnoringCase(DbKind kind, const QString& expr, const QString& patternExpr);
// A typed pattern for likeIgnoringCase: '%' and '_' stay wildcards where the user typed them;
// every other character (the escape character itself, and '[' which MS SQL Server reads as
// a character set) matches only itself.
QString likeText(DbKind kind, const QString& typed);
// Cast of a number expression to text.
QString toText(DbKind kind, const QString& expr);
// The first n rows of a SELECT statement ("SELECT ..." -> "SELECT TOP n ..." or "... LIMIT n").
QString firstRows(DbKind kind, const QString& selectSql, int n);
// Rows [offset, offset+n) of a SELECT statement that has an ORDER BY.
QString page(DbKind kind, const QString& selectSqlWithOrder, int offset, int n);
// The greatest document number of a table whose first five characters are the head:
// a range of the number key (the head's own index where the kind has one). params holds the
// bound values; sql is empty for a kind this program cannot talk to.
struct Statement {
    QString sql;
    QVariantList params;
};
Statement highestNumberWithHead(DbKind kind, const QString& table, const QString& column, const QString& head);
// The connection string with the driver's own bound on lock waits (SQLite: its busy timeout)
// and, for SQLite, the option that refuses to create a missing database file.
QString boundedConnectionString(DbKind kind, const QString& odbcConnectionString, int lockWaitMs);
// The connection string of a connection that reads large results a screenful at a time: on
// PostgreSQL a result then comes through a server cursor, "rows" at a time, instead of the
// whole result before the first row (Connection and RowReader on the native driver, the ODBC
// driver's own cursor on ODBC). Elsewhere the string as it is (on SQLite RowReader lets the
// statement go after the first part, so that no read lock is held).
QString cursorReadsConnectionString(DbKind kind, const QString& odbcConnectionString, int rows);
// The statement that bounds lock waits of a new session; empty where the connection string does it.
QString lockWaitStatement(DbKind kind, int lockWaitMs);
// A statement that serialises the writers of one numbered series (job or document numbers)
// until the transaction it runs in ends. PostgreSQL: a transaction-scoped advisory lock; MS SQL
// Server: a transaction-owned application lock; both take the series' name as their one "?"
// parameter (takesName). SQLite locks the whole file: the statement only makes the transaction
// a writer from its start, on a table the transaction writes anyway (table).
struct SerialLock {
    QString sql;
    bool takesName = false;
};
SerialLock serialLock(DbKind kind, const QString& table);
// The statement that shuts other sessions' writers out of the tables until the transaction it
// runs in ends; readers go on reading what was committed. PostgreSQL: the tables locked in
// exclusive mode; MS SQL Server: an exclusive table lock on each; SQLite locks the whole file:
// the transaction becomes the one writer from its start (as serialLock does). The wait for
// another session's lock is bounded by the session's lock wait (lockWait(), set when the
// connection opened).
QString exclusiveTablesLock(DbKind kind, const QStringList& tables);
// The auto-increment column type, for work tables a window creates itself.
QString identityColumn(DbKind kind);

// A condition with its bound values (the text holds placeholders only).
struct Condition {
    QString sql;
    QVariantList params;
};
// expr equals text, letter case ignored; reaches an index on the upper-case form where the
// server has expression indexes (PostgreSQL: UPPER(expr) COLLATE "C"); SQL Server and MySQL
// compare by the column's collation, case-insensitive by default.
Condition equalsIgnoringCase(DbKind kind, const QString& expr, const QString& text);
// expr begins with text, letter case ignored, as a range on the upper-case form (PostgreSQL
// compares it byte-wise, whatever the database's collation); SQL Server: LIKE with the text's
// wildcards escaped.
Condition startsWithIgnoringCase(DbKind kind, const QString& expr, const QString& text);
// (first, second) sorts before the two values in the order "ORDER BY first, second" (neither
// value NULL); a row value where the server has them, so that an index on both is used.
Condition before(DbKind kind, const QString& first, const QString& second, const QVariant& firstValue,
                 const QVariant& secondValue);
// The opposite of before: (first, second) sorts at or after the two values.
Condition notBefore(DbKind kind, const QString& first, const QString& second, const QVariant& firstValue,
                    const QVariant& secondValue);
// An ORDER BY term that puts NULL first, as SQLite and SQL Server do by themselves.
QString nullsFirst(DbKind kind, const QString& expr);

} // namespace tamra::sql

namespace tamra::sql {
// expr is a non-empty text of the digits 0-9 only.
QString allDigits(DbKind kind, const QString& expr);
} // namespace tamra::sql
