/*
 * Turns a database kind into SQL text, and into the connection string options that go with it.
 * Nothing is run here: callers get strings back, or a string together with the values for its "?"
 * marks, listed in the order the marks stand. The functions keep no state; serialLock alone reads
 * a setting, the lock wait, at the moment it builds its text. Small fragments feed larger ones:
 * dateKey is concat over substr, and highestNumberWithHead cuts its head with substr. Expressions
 * are pasted into the text as they come, so they have to be SQL written by the program, while
 * values travel as parameters.
 */
#include "sqldialect.h"

namespace tamra::sql {
namespace {

using tamra::db::connectionEntries;

// Cuts at the first "=", so a value that holds "=" itself does not disturb the key: " Pwd = a=b"
// gives "Pwd".
QString entryKey(const QString& entry) {
    return entry.section(QLatin1Char('='), 0, 0).trimmed();
}

} // namespace

// Leaves other kinds and a blank string untouched. For SQLite the caller's own Timeout and NoCreat
// entries are dropped, in any letter case, and written anew at the end, so each stands in the
// result once.
QString boundedConnectionString(DbKind kind, const QString& odbcConnectionString, int lockWaitMs) {
    if (kind != DbKind::Sqlite || odbcConnectionString.trimmed().isEmpty())
        return odbcConnectionString;
    // The driver waits up to its timeout twice for one statement (preparing, then running it).
    const QStringList own{QStringLiteral("Timeout"), QStringLiteral("NoCreat")};
    QString out;
    for (const QString& entry : connectionEntries(odbcConnectionString))
        if (!own.contains(entryKey(entry), Qt::CaseInsensitive))
            out += entry + QLatin1Char(';');
    // Half the wait goes into the string because it can be spent twice: 5000 ms becomes
    // Timeout=2500. The floor of 1 keeps a wait of 0 or 1 from becoming a timeout of zero. arg
    // works on the literal only, so a "%1" inside the caller's entries stays as it is.
    return out + QStringLiteral("Timeout=%1;NoCreat=1;").arg(qMax(1, lockWaitMs / 2));
}

// Works like boundedConnectionString, for PostgreSQL: old entries for the two keys go, the new
// ones are appended. A row count below 1 is raised to 1.
QString cursorReadsConnectionString(DbKind kind, const QString& odbcConnectionString, int rows) {
    if (kind != DbKind::Postgres || odbcConnectionString.trimmed().isEmpty())
        return odbcConnectionString;
    const QStringList own{QStringLiteral("UseDeclareFetch"), QStringLiteral("Fetch")};
    QString out;
    for (const QString& entry : connectionEntries(odbcConnectionString))
        if (!own.contains(entryKey(entry), Qt::CaseInsensitive))
            out += entry + QLatin1Char(';');
    return out + QStringLiteral("UseDeclareFetch=1;Fetch=%1;").arg(qMax(1, rows));
}

// An empty result means there is nothing to run. For SQLite the wait is already in the string made
// by boundedConnectionString.
QString lockWaitStatement(DbKind kind, int lockWaitMs) {
    switch (kind) {
    case DbKind::Postgres:
        return QStringLiteral("SET lock_timeout = %1").arg(lockWaitMs);
    case DbKind::MsSql:
        return QStringLiteral("SET LOCK_TIMEOUT %1").arg(lockWaitMs);
    case DbKind::MySql:
        // MySQL counts this wait in whole seconds, so milliseconds are rounded up: 1500 gives 2,
        // and 0 is raised to 1.
        return QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(qMax(1, (lockWaitMs + 999) / 1000));
    case DbKind::Sqlite:
    case DbKind::Unknown:
        break;
    }
    return {};
}

QString substr(DbKind kind, const QString& expr, int start, int length) {
    const QString fn = (kind == DbKind::MsSql || kind == DbKind::MySql) ? QStringLiteral("SUBSTRING")
                                                                        : QStringLiteral("substr");
    // The two-argument arg fills %1 and %2 in one pass; the numbers then take %3 and %4. expr must
    // therefore hold no place mark of its own, or a number would land in it.
    return QStringLiteral("%1(%2, %3, %4)").arg(fn, expr).arg(start).arg(length);
}

// The brackets make the joined text one operand, so it can stand inside a larger expression. MySQL
// needs the function because it reads || as a logical OR by default.
QString concat(DbKind kind, const QStringList& parts) {
    switch (kind) {
    case DbKind::MsSql:
        return QStringLiteral("(") + parts.join(QStringLiteral(" + ")) + QStringLiteral(")");
    case DbKind::MySql:
        return QStringLiteral("CONCAT(") + parts.join(QStringLiteral(", ")) + QStringLiteral(")");
    default:
        return QStringLiteral("(") + parts.join(QStringLiteral(" || ")) + QStringLiteral(")");
    }
}

// Year, month and day are cut by position, so the text order of the key is the date order:
// "15/03/2567" gives 2567, 03 and 15, joined to "25670315". The column must keep two-digit days
// and months.
QString dateKey(DbKind kind, const QString& expr) {
    return concat(kind, {substr(kind, expr, 7, 4), substr(kind, expr, 4, 2), substr(kind, expr, 1, 2)});
}

QString length(DbKind kind, const QString& expr) {
    switch (kind) {
    case DbKind::MsSql:
        return QStringLiteral("LEN(%1)").arg(expr);
    case DbKind::MySql:
        return QStringLiteral("CHAR_LENGTH(%1)").arg(expr);
    default:
        return QStringLiteral("length(%1)").arg(expr);
    }
}

QString trim(DbKind kind, const QString& expr) {
    if (kind == DbKind::MsSql)
        return QStringLiteral("LTRIM(RTRIM(%1))").arg(expr);
    return QStringLiteral("TRIM(%1)").arg(expr);
}

QString upper(DbKind, const QString& expr) {
    return QStringLiteral("UPPER(%1)").arg(expr);
}

// Both sides go through upper. The escape character survives this, as '!' has no other letter
// case.
QString likeIgnoringCase(DbKind kind, const QString& expr, const QString& patternExpr) {
    return QStringLiteral("%1 LIKE %2 ESCAPE '!'").arg(upper(kind, expr), upper(kind, patternExpr));
}

QString likeText(DbKind kind, const QString& typed) {
    QString out;
    out.reserve(typed.size());
    for (const QChar c : typed) {
        // The escape goes in front of the character, which is then added as usual: "5!%" becomes
        // "5!!%", with its "%" still a wildcard. On SQL Server "[a" becomes "![a".
        if (c == QLatin1Char('!') || (kind == DbKind::MsSql && c == QLatin1Char('[')))
            out += QLatin1Char('!');
        out += c;
    }
    return out;
}

QString toText(DbKind kind, const QString& expr) {
    switch (kind) {
    case DbKind::MsSql:
        return QStringLiteral("CAST(%1 AS NVARCHAR(50))").arg(expr);
    // MySQL's CAST takes CHAR as its text type, not VARCHAR or TEXT.
    case DbKind::MySql:
        return QStringLiteral("CAST(%1 AS CHAR)").arg(expr);
    default:
        return QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
    }
}

// LIMIT goes at the end of a statement but TOP goes right behind SELECT, so for SQL Server the
// text is opened up at its first SELECT. A text without that word comes back trimmed and without a
// bound.
QString firstRows(DbKind kind, const QString& selectSql, int n) {
    if (kind == DbKind::MsSql) {
        QString s = selectSql.trimmed();
        const int at = s.indexOf(QLatin1String("SELECT"), 0, Qt::CaseInsensitive);
        if (at < 0)
            return s;
        int insertAt = at + 6;
        // Keep DISTINCT before TOP.
        const QString rest = s.mid(insertAt).trimmed();
        // For "SELECT DISTINCT a FROM t" and n = 5 the place moves from 6, behind SELECT, to 15,
        // behind DISTINCT, giving "SELECT DISTINCT TOP 5 a FROM t".
        if (rest.startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive))
            insertAt = s.indexOf(QLatin1String("DISTINCT"), insertAt, Qt::CaseInsensitive) + 8;
        s.insert(insertAt, QStringLiteral(" TOP %1").arg(n));
        return s;
    }
    return selectSql.trimmed() + QStringLiteral(" LIMIT %1").arg(n);
}

// SQL Server accepts OFFSET ... FETCH only as part of an ORDER BY. The two forms name their
// numbers in opposite order: offset then count there, count then offset with LIMIT.
QString page(DbKind kind, const QString& selectSqlWithOrder, int offset, int n) {
    if (kind == DbKind::MsSql)
        return selectSqlWithOrder.trimmed() +
               QStringLiteral(" OFFSET %1 ROWS FETCH NEXT %2 ROWS ONLY").arg(offset).arg(n);
    return selectSqlWithOrder.trimmed() + QStringLiteral(" LIMIT %1 OFFSET %2").arg(n).arg(offset);
}

SerialLock serialLock(DbKind kind, const QString& table) {
    switch (kind) {
    case DbKind::Postgres:
        // The key is a pair: a fixed first number and a hash of the series' name. Two names with
        // the same hash would merely wait for each other.
        return {QStringLiteral("SELECT pg_advisory_xact_lock(7, hashtext(?))"), true};
    case DbKind::MsSql:
        // Waits as long as every other lock does (the one lock-wait setting).
        return {QStringLiteral("DECLARE @r INT; EXEC @r = sp_getapplock @Resource = ?, @LockMode = 'Exclusive', "
                               "@LockOwner = 'Transaction', @LockTimeout = %1; "
                               "IF @r < 0 RAISERROR('serial lock not granted', 16, 1)")
                    .arg(qint64(db::lockWait().count())),
                true};
    default:
        // The condition matches no row, so nothing is deleted; the statement matters only for
        // being a write.
        return {QStringLiteral("DELETE FROM %1 WHERE 1 = 0").arg(table), false};
    }
}

QString exclusiveTablesLock(DbKind kind, const QStringList& tables) {
    switch (kind) {
    case DbKind::Postgres:
        return QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(tables.join(QStringLiteral(", ")));
    case DbKind::MsSql: {
        QString sql = QStringLiteral("DECLARE @n INT;");
        // The count goes into a variable so that no result set is sent back. TABLOCKX takes the
        // exclusive table lock and HOLDLOCK keeps it until the transaction ends.
        for (const QString& t : tables)
            sql += QStringLiteral(" SELECT @n = COUNT(*) FROM %1 WITH (TABLOCKX, HOLDLOCK);").arg(t);
        return sql;
    }
    default:
        // One table is enough where a write locks the whole file. An empty list gives an empty
        // text.
        return tables.isEmpty() ? QString() : serialLock(kind, tables.first()).sql;
    }
}

QString identityColumn(DbKind kind) {
    switch (kind) {
    case DbKind::MsSql:
        return QStringLiteral("INT IDENTITY(1,1) PRIMARY KEY");
    case DbKind::Postgres:
        // BY DEFAULT still lets an INSERT give its own id; GENERATED ALWAYS would refuse it.
        return QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    case DbKind::MySql:
        return QStringLiteral("INT AUTO_INCREMENT PRIMARY KEY");
    default:
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
}

Condition equalsIgnoringCase(DbKind kind, const QString& expr, const QString& text) {
    // A null QString is bound as SQL NULL, and a comparison with NULL finds no row.
    const QString value = tamra::db::emptyIfNull(text);
    switch (kind) {
    case DbKind::MsSql:
    case DbKind::MySql:
        return {QStringLiteral("%1 = ?").arg(expr), {value}};
    case DbKind::Postgres: // byte-wise, as the upper-case indexes are built
        return {QStringLiteral("UPPER(%1) COLLATE \"C\" = UPPER(?)").arg(expr), {value}};
    default:
        return {QStringLiteral("UPPER(%1) = UPPER(?)").arg(expr), {value}};
    }
}

// The value is bound twice in the range forms, once for each end. For "ab" the range runs from
// "AB" up to, but not including, "AB" followed by the highest Unicode code point, so "AB" itself
// and "ABC" both fall inside.
Condition startsWithIgnoringCase(DbKind kind, const QString& expr, const QString& text) {
    const QString value = tamra::db::emptyIfNull(text);
    switch (kind) {
    case DbKind::MsSql:
    case DbKind::MySql: {
        QString pattern;
        for (const QChar ch : value) {
            // The user's wildcards are made plain characters here, unlike in likeText: "50%"
            // becomes "50!%", and the only live wildcard is the "%" added at the end.
            if (ch == QLatin1Char('!') || ch == QLatin1Char('%') || ch == QLatin1Char('_') ||
                ch == QLatin1Char('['))
                pattern += QLatin1Char('!');
            pattern += ch;
        }
        return {QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(expr), {pattern + QLatin1Char('%')}};
    }
    case DbKind::Postgres:
        return {QStringLiteral("(UPPER(%1) COLLATE \"C\" >= UPPER(?) AND UPPER(%1) COLLATE \"C\" < "
                               "UPPER(?) || chr(1114111))")
                    .arg(expr),
                {value, value}};
    default:
        return {QStringLiteral("(UPPER(%1) >= UPPER(?) AND UPPER(%1) < UPPER(?) || char(1114111))").arg(expr),
                {value, value}};
    }
}

Condition before(DbKind kind, const QString& first, const QString& second, const QVariant& firstValue,
                 const QVariant& secondValue) {
    // SQL Server has no row value comparison, so it is spelled out and firstValue is bound twice.
    // Against (5, 10) the row (4, 99) is before, (5, 9) is before, and (5, 10) is not.
    if (kind == DbKind::MsSql)
        return {QStringLiteral("(%1 < ? OR (%1 = ? AND %2 < ?))").arg(first, second),
                {firstValue, firstValue, secondValue}};
    return {QStringLiteral("(%1, %2) < (?, ?)").arg(first, second), {firstValue, secondValue}};
}

Condition notBefore(DbKind kind, const QString& first, const QString& second, const QVariant& firstValue,
                    const QVariant& secondValue) {
    // Only the second column's comparison takes in equality; ">=" on the first would let in rows
    // such as (5, 9) against (5, 10).
    if (kind == DbKind::MsSql)
        return {QStringLiteral("(%1 > ? OR (%1 = ? AND %2 >= ?))").arg(first, second),
                {firstValue, firstValue, secondValue}};
    return {QStringLiteral("(%1, %2) >= (?, ?)").arg(first, second), {firstValue, secondValue}};
}

QString nullsFirst(DbKind kind, const QString& expr) {
    if (kind == DbKind::Postgres)
        return expr + QStringLiteral(" NULLS FIRST");
    return expr;
}

// Numbers are compared as text, so the greatest one is the last in text order. The head must be
// five characters long to equal the cut. With no matching row MAX still returns one row, holding
// NULL.
Statement highestNumberWithHead(DbKind kind, const QString& table, const QString& column,
                                const QString& head) {
    const QString head5 = substr(kind, column, 1, 5);
    switch (kind) {
    case DbKind::Sqlite:
    case DbKind::Postgres:
        // Both keep an index on (first five characters, number).
        return {QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = ?").arg(column, table, head5), {head}};
    case DbKind::MsSql:
    case DbKind::MySql: {
        // A range of the number key itself; the cut keeps it exact.
        QString upper = head;
        // The end of the range is the head with its last character raised by one: "AB123" gives
        // "AB124", which is itself left out. An empty head has no last character to raise.
        if (!upper.isEmpty())
            upper[upper.size() - 1] = QChar(upper.at(upper.size() - 1).unicode() + 1);
        return {QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 >= ? AND %1 < ? AND %3 = ?").arg(column, table, head5),
                {head, upper, head}};
    }
    case DbKind::Unknown:
        break;
    }
    return {};
}

} // namespace tamra::sql

namespace tamra::sql {
// The PostgreSQL and MySQL patterns ask for at least one digit through "+". The other two forms
// only say that no character is a non-digit, which an empty text also meets, hence their extra
// test against ''.
QString allDigits(DbKind kind, const QString& expr) {
    switch (kind) {
    case DbKind::Postgres:
        return QStringLiteral("(%1 ~ '^[0-9]+$')").arg(expr);
    case DbKind::MsSql:
        return QStringLiteral("(%1 <> '' AND %1 NOT LIKE '%[^0-9]%')").arg(expr);
    case DbKind::MySql:
        return QStringLiteral("(%1 REGEXP '^[0-9]+$')").arg(expr);
    default:
        return QStringLiteral("(%1 <> '' AND %1 NOT GLOB '*[^0-9]*')").arg(expr);
    }
}
} // namespace tamra::sql
