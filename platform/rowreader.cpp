#include "rowreader.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cstring>

namespace tamra::db {

namespace {

// Longest text held in the buffers for one value; a longer one is read on its own.
constexpr qsizetype kMaxHeldChars = 4000;

QString diagnostics(SQLHSTMT stmt) {
    QString text;
    SQLWCHAR state[SQL_SQLSTATE_SIZE + 1];
    std::vector<SQLWCHAR> message(SQL_MAX_MESSAGE_LENGTH + 1);
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1;; ++i) {
        const SQLRETURN r = SQLGetDiagRecW(SQL_HANDLE_STMT, stmt, i, state, &native, message.data(),
                                           SQLSMALLINT(message.size()), &length);
        if (!SQL_SUCCEEDED(r))
            break;
        const qsizetype n = std::min<qsizetype>(length, qsizetype(message.size()) - 1);
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::fromUtf16(reinterpret_cast<const char16_t*>(message.data()), n);
    }
    return text;
}

DbError readFailure(SQLHSTMT stmt) {
    return statementFailure(QSqlError(QStringLiteral("Unable to fetch next"), diagnostics(stmt),
                                      QSqlError::ConnectionError));
}

} // namespace

struct RowReader::Block {
    enum class Kind { Int, UInt, BigInt, UBigInt, Double, Text };
    struct Column {
        Kind kind;
        SQLSMALLINT ctype;
        SQLLEN width; // bytes of one value in data
        std::vector<char> data;
        std::vector<SQLLEN> length;
        QMetaType nullType;
    };
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    bool utf8 = false; // texts as UTF-8 bytes (SQLite) or UTF-16 (the others)
    int rows = 0;
    std::vector<Column> columns;
    std::vector<SQLUSMALLINT> status;
    SQLULEN fetched = 0;
    SQLULEN next = 0;

    QString text(const Column& c, SQLULEN row) const {
        const char* p = c.data.data() + size_t(c.width) * row;
        const SQLLEN n = c.length[row];
        QString s = utf8 ? QString::fromUtf8(p, n)
                         : QString::fromUtf16(reinterpret_cast<const char16_t*>(p), n / qsizetype(sizeof(SQLWCHAR)));
        if (!s.isEmpty() && s.back() == QChar(0)) // a terminator some drivers count in
            s.chop(1);
        return s;
    }
    bool cut(const Column& c, SQLULEN row) const {
        const SQLLEN n = c.length[row];
        const SQLLEN terminator = utf8 ? 1 : SQLLEN(sizeof(SQLWCHAR));
        return n == SQL_NO_TOTAL || n > c.width - terminator;
    }
    // The whole of a text the block holds only in part: the row is made current and the value
    // read in pieces.
    QString whole(int column, SQLULEN row) const {
        if (rows > 1 && !SQL_SUCCEEDED(SQLSetPos(stmt, SQLSETPOSIROW(row + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE)))
            throw readFailure(stmt);
        const Column& c = columns[size_t(column)];
        QByteArray bytes;
        std::vector<char> piece(64 * 1024);
        const SQLLEN terminator = utf8 ? 1 : SQLLEN(sizeof(SQLWCHAR));
        for (;;) {
            SQLLEN n = 0;
            const SQLRETURN r = SQLGetData(stmt, SQLUSMALLINT(column + 1), c.ctype, piece.data(), SQLLEN(piece.size()), &n);
            if (r == SQL_NO_DATA)
                break;
            if (!SQL_SUCCEEDED(r))
                throw readFailure(stmt);
            if (n == SQL_NULL_DATA)
                return {};
            const bool more = n == SQL_NO_TOTAL || n > SQLLEN(piece.size()) - terminator;
            bytes.append(piece.data(), more ? qsizetype(piece.size()) - terminator : qsizetype(n));
            if (!more)
                break;
        }
        QString s = utf8 ? QString::fromUtf8(bytes)
                         : QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                              bytes.size() / qsizetype(sizeof(SQLWCHAR)));
        if (!s.isEmpty() && s.back() == QChar(0))
            s.chop(1);
        return s;
    }
    QVariant value(int column, SQLULEN row) const {
        const Column& c = columns[size_t(column)];
        if (c.length[row] == SQL_NULL_DATA)
            return c.kind == Kind::Text ? QVariant() : QVariant(c.nullType);
        const char* p = c.data.data() + size_t(c.width) * row;
        switch (c.kind) {
        case Kind::Int: {
            SQLINTEGER v;
            std::memcpy(&v, p, sizeof v);
            return int(v);
        }
        case Kind::UInt: {
            SQLUINTEGER v;
            std::memcpy(&v, p, sizeof v);
            return uint(v);
        }
        case Kind::BigInt: {
            SQLBIGINT v;
            std::memcpy(&v, p, sizeof v);
            return qint64(v);
        }
        case Kind::UBigInt: {
            SQLUBIGINT v;
            std::memcpy(&v, p, sizeof v);
            return quint64(v);
        }
        case Kind::Double: {
            SQLDOUBLE v;
            std::memcpy(&v, p, sizeof v);
            return double(v);
        }
        case Kind::Text:
            return cut(c, row) ? QVariant(whole(column, row)) : QVariant(text(c, row));
        }
        return {};
    }
};

namespace {

SQLHANDLE handleOf(const QVariant& v) {
    if (!v.isValid() || v.metaType() != QMetaType::fromType<void*>())
        return nullptr;
    return *static_cast<void* const*>(v.constData());
}

} // namespace

RowReader::RowReader(QSqlQuery query, DbKind kind, int blockRows)
    : m_query(std::move(query)), m_drain(kind == DbKind::Sqlite) {
    m_record = m_query.record();
    const QSqlDriver* driver = m_query.driver();
    // Proven on the SQLite and PostgreSQL drivers; the others keep the query's own reading.
    if (!driver || qstrcmp(driver->metaObject()->className(), "QODBCDriver") != 0 ||
        (kind != DbKind::Sqlite && kind != DbKind::Postgres) || !m_query.isForwardOnly() || blockRows < 1 ||
        m_record.isEmpty())
        return;
    const SQLHSTMT stmt = handleOf(m_query.result()->handle());
    const SQLHDBC dbc = handleOf(driver->handle());
    if (!stmt || !dbc)
        return;
    // A text longer than its place in the buffers is read on its own, from its row made
    // current: a driver that cannot do that within a block (SQLite's) is read a row at a time,
    // still one call for the row instead of one for each value.
    SQLUINTEGER extensions = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(dbc, SQL_GETDATA_EXTENSIONS, &extensions, sizeof extensions, nullptr)))
        return;
    const SQLUINTEGER needed = SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BOUND;
    if ((extensions & needed) != needed)
        return;
    if (!(extensions & SQL_GD_BLOCK))
        blockRows = 1;

    auto b = std::make_unique<Block>();
    b->stmt = stmt;
    b->utf8 = kind == DbKind::Sqlite; // the SQLite driver keeps UTF-8; UTF-16 is what it would convert to
    b->rows = blockRows;
    for (int i = 0; i < m_record.count(); ++i) {
        const QSqlField f = m_record.field(i);
        Block::Column c;
        c.nullType = f.metaType();
        switch (f.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::Short:
            c.kind = Block::Kind::Int, c.ctype = SQL_C_SLONG, c.width = sizeof(SQLINTEGER);
            c.nullType = QMetaType::fromType<int>();
            break;
        case QMetaType::UInt:
        case QMetaType::UShort:
            c.kind = Block::Kind::UInt, c.ctype = SQL_C_ULONG, c.width = sizeof(SQLUINTEGER);
            c.nullType = QMetaType::fromType<uint>();
            break;
        case QMetaType::LongLong:
            c.kind = Block::Kind::BigInt, c.ctype = SQL_C_SBIGINT, c.width = sizeof(SQLBIGINT);
            break;
        case QMetaType::ULongLong:
            c.kind = Block::Kind::UBigInt, c.ctype = SQL_C_UBIGINT, c.width = sizeof(SQLUBIGINT);
            break;
        case QMetaType::Double:
            if (m_query.numericalPrecisionPolicy() != QSql::LowPrecisionDouble)
                return;
            c.kind = Block::Kind::Double, c.ctype = SQL_C_DOUBLE, c.width = sizeof(SQLDOUBLE);
            break;
        case QMetaType::QString: {
            const qsizetype chars = f.length() > 0 ? std::min<qsizetype>(f.length(), kMaxHeldChars) : 255;
            c.kind = Block::Kind::Text;
            c.ctype = b->utf8 ? SQL_C_CHAR : SQL_C_WCHAR;
            // Thai takes three bytes a character in UTF-8; a text that does not fit is read whole.
            c.width = b->utf8 ? SQLLEN(chars * 3 + 1) : SQLLEN((chars + 1) * qsizetype(sizeof(SQLWCHAR)));
            break;
        }
        default:
            return; // dates, times and bytes as the query reads them
        }
        c.data.resize(size_t(c.width) * size_t(blockRows));
        c.length.resize(size_t(blockRows));
        b->columns.push_back(std::move(c));
    }
    b->status.resize(size_t(blockRows));
    bool ok = SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_BIND_TYPE, SQLPOINTER(SQL_BIND_BY_COLUMN), 0)) &&
              SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(SQLULEN(blockRows)), 0)) &&
              SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, &b->fetched, 0)) &&
              SQL_SUCCEEDED(SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, b->status.data(), 0));
    for (size_t i = 0; ok && i < b->columns.size(); ++i) {
        Block::Column& c = b->columns[i];
        ok = SQL_SUCCEEDED(SQLBindCol(stmt, SQLUSMALLINT(i + 1), c.ctype, c.data.data(), c.width, c.length.data()));
    }
    if (ok && blockRows > 1) {
        // A driver may take a smaller block than asked.
        SQLULEN size = 0;
        ok = SQL_SUCCEEDED(SQLGetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, &size, 0, nullptr)) && size >= 1 &&
             size <= SQLULEN(blockRows);
        if (ok)
            b->rows = int(size);
    }
    if (!ok) {
        SQLFreeStmt(stmt, SQL_UNBIND);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_ARRAY_SIZE, SQLPOINTER(SQLULEN(1)), 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        return;
    }
    m_block = std::move(b);
}

RowReader::~RowReader() {
    finish();
}

void RowReader::finish() {
    // The buffers are let go before the statement that writes into them, and only while the
    // connection is still open (a closed one has let go of its statements).
    if (m_block && m_query.driver() && m_query.driver()->isOpen()) {
        SQLFreeStmt(m_block->stmt, SQL_UNBIND);
        SQLSetStmtAttr(m_block->stmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(m_block->stmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    }
    m_block.reset();
    m_query = QSqlQuery();
}

bool RowReader::read(int n, std::vector<QVariantList>& out) {
    if (m_atEnd)
        return false;
    if (m_drained) {
        for (; n != 0 && m_next < m_rows.size(); --n)
            out.push_back(std::move(m_rows[m_next++]));
        if (m_next < m_rows.size())
            return true;
        m_atEnd = true;
        m_rows.clear();
        return false;
    }
    bool more = m_block ? readBlocks(n, out) : readValueByValue(n, out);
    if (more && m_drain) {
        // An open SQLite statement holds the file's read lock, which keeps every other
        // workstation from saving: the rest is read now and handed out as asked.
        if (m_block)
            readBlocks(-1, m_rows);
        else
            readValueByValue(-1, m_rows);
        m_drained = true;
        finish();
        m_atEnd = m_rows.empty();
        return !m_atEnd;
    }
    if (!more) {
        m_atEnd = true;
        finish();
    }
    return more;
}

bool RowReader::readValueByValue(int n, std::vector<QVariantList>& out) {
    const int columns = m_record.count();
    for (int i = 0; n < 0 || i < n; ++i) {
        if (!m_query.next()) {
            const QSqlError e = m_query.lastError();
            if (e.isValid() && !(e.databaseText() + e.driverText()).trimmed().isEmpty())
                throw statementFailure(e);
            return false;
        }
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << m_query.value(c);
        out.push_back(std::move(row));
    }
    return true;
}

bool RowReader::readBlocks(int n, std::vector<QVariantList>& out) {
    Block& b = *m_block;
    const int columns = int(b.columns.size());
    for (int taken = 0; n < 0 || taken < n;) {
        if (b.next >= b.fetched) {
            b.fetched = 0;
            b.next = 0;
            const SQLRETURN r = SQLFetch(b.stmt);
            if (r == SQL_NO_DATA)
                return false;
            if (!SQL_SUCCEEDED(r))
                throw readFailure(b.stmt);
            if (b.fetched == 0)
                return false;
            continue;
        }
        const SQLULEN k = b.next++;
        if (b.status[k] == SQL_ROW_NOROW)
            continue;
        if (b.status[k] == SQL_ROW_ERROR)
            throw readFailure(b.stmt);
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << b.value(c, k);
        out.push_back(std::move(row));
        ++taken;
    }
    return true;
}

} // namespace tamra::db
