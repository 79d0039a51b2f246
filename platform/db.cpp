/*
 * Runs SQL over one named Qt connection per Connection object, through ODBC or Qt's SQLite and
 * PostgreSQL drivers. The constructor picks the driver, opens the session and bounds its lock
 * waits; a failure there is recorded and thrown as a DbError by the first statement. Each
 * statement first ends a cursor read still open, then runs kept prepared, directly, or through a
 * cursor in blocks. Driver errors are sorted into Failure values that choose the text shown, while
 * the database's wording goes into the detail. Transaction counts itself on its connection, which
 * keeps cursor reads out of it.
 */
#include "db.h"

#include "platform/sqldialect.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <libpq-fe.h>

#include <atomic>
#include <optional>

namespace tamra::db {
namespace {

// Gives "tamra-1", "tamra-2" and so on, also across threads. Qt replaces a connection added under
// a name already in use, so a repeated name would cut off an earlier Connection.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("tamra-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

std::atomic<bool> englishMessages{false};
std::atomic<bool> odbcOnly{false};
// Read when a connection is made, so a later change does not reach sessions already open.
std::atomic<long long> lockWaitMs{DefaultLockWait.count()};

bool mentionsAny(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

// What a statement's failure means, from the driver's own codes: SQLite's (extended) result
// codes on QSQLITE, PostgreSQL's SQLSTATE on QPSQL; through ODBC the database's text, as
// each engine words it (SQLite, PostgreSQL, SQL Server, MySQL).
Failure classify(const QSqlError& e) {
    const QString driver = e.driverText();
    const QString code = e.nativeErrorCode();
    const QString text = e.databaseText();
    if (driver.startsWith(QLatin1String("QPSQL"))) {
        if (code == QLatin1String("55P03") || code == QLatin1String("40P01"))
            return Failure::Locked; // lock_timeout, a deadlock given up
        if (code == QLatin1String("23505"))
            return Failure::Duplicate;
        if (code == QLatin1String("22001"))
            return Failure::TooLong;
        return Failure::Other;
    }
    bool numeric = false;
    const int sqliteCode = code.toInt(&numeric);
    // Other engines behind ODBC also report numeric codes with meanings of their own, so those are
    // left to the text comparison below.
    if (numeric && !driver.startsWith(QLatin1String("QODBC"))) { // QSQLITE
        // The low byte of an extended code is its basic code: 261 (busy during recovery) & 0xff is
        // 5 and counts as Locked.
        if ((sqliteCode & 0xff) == 5 || (sqliteCode & 0xff) == 6) // SQLITE_BUSY, SQLITE_LOCKED
            return Failure::Locked;
        // Here the whole code is compared, because the low byte is 19 for other broken constraints
        // too: 787, a foreign key, has to stay Other.
        if (sqliteCode == 2067 || sqliteCode == 1555) // SQLITE_CONSTRAINT_UNIQUE, _PRIMARYKEY
            return Failure::Duplicate;
        return Failure::Other;
    }
    if (mentionsAny(text, {"database is locked", "database table is locked", "lock timeout",
                           "Lock request time out", "Lock wait timeout", "deadlock detected"}))
        return Failure::Locked;
    if (mentionsAny(text, {"UNIQUE constraint failed", "duplicate key", "Violation of PRIMARY KEY",
                           "Violation of UNIQUE KEY", "Duplicate entry"}))
        return Failure::Duplicate;
    if (mentionsAny(text, {"value too long", "would be truncated", "Data too long"}))
        return Failure::TooLong;
    return Failure::Other;
}

// The texts are tried from top to bottom and the first match decides, so moving a group changes
// the result for messages that fit two of them.
Failure connectFailure(DbKind kind, const QString& connectionString, const QSqlError& e) {
    if (kind == DbKind::Sqlite) {
        // Looked up on disk before the driver's text is read, so the message can name the missing
        // file.
        const QString file = sqliteDatabaseFile(connectionString);
        if (!file.isEmpty() && !QFileInfo::exists(file))
            return Failure::MissingFile;
    }
    const QString text = e.databaseText();
    if (mentionsAny(text, {"Can't open lib", "Data source name not found"}))
        return Failure::CannotOpen; // no such ODBC driver here
    if (mentionsAny(text, {"Connection refused",
                           "could not translate host name", "timeout expired", "timed out",
                           "Is the server running", "server is unavailable", "could not connect",
                           "No route to host", "Network is unreachable"}))
        return Failure::CannotReach;
    // Has to come before the "does not exist" test: PostgreSQL's message for an unknown role, role
    // "x" does not exist, fits both and means a refused login, while database "x" does not exist
    // fits only the later one.
    if (mentionsAny(text, {"password authentication failed", "no pg_hba.conf entry", "role \"",
                           "Login failed", "Access denied", "authentication"}))
        return Failure::Refused;
    if (mentionsAny(text, {"does not exist", "Cannot open database", "Unknown database"}))
        return Failure::NoDatabase;
    return Failure::CannotOpen;
}

// Shows the busy cursor while the user-interface thread waits for the database; nested
// waits (the statements of one save) keep the one cursor.
class BusyWait {
public:
    // The depth is counted first, whatever the other conditions say, because the destructor always
    // takes one off. With two nested waits the outer one goes from 0 to 1 and shows the cursor,
    // the inner one from 1 to 2 and leaves m_shown false, so only the outer one restores it.
    BusyWait() {
        if (s_depth++ > 0 || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        m_shown = true;
    }
    ~BusyWait() {
        --s_depth;
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

private:
    // One depth per thread, so a wait on a worker thread does not keep the user-interface thread
    // from showing its cursor.
    static thread_local int s_depth;
    bool m_shown = false;
};
thread_local int BusyWait::s_depth = 0;

// Looks at the first word only. The answer decides whether the busy cursor appears, whether a
// statement is kept prepared and whether it may run through a cursor.
bool isRead(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    return text.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
}

// The database's own wording of a failure, for DbError::detail().
QString errorText(const QSqlError& e) {
    QString text = e.databaseText().trimmed();
    const QString driver = e.driverText().trimmed();
    // The driver's text is put in front unless the database's text already contains it, so the
    // same sentence is not shown twice.
    if (text.isEmpty())
        text = driver;
    else if (!driver.isEmpty() && !text.contains(driver))
        text = driver + QStringLiteral(": ") + text;
    return text;
}

} // namespace

DbKind kindFromText(const QString& digit) {
    const QString d = digit.trimmed();
    if (d == QLatin1String("1"))
        return DbKind::MySql;
    if (d == QLatin1String("2"))
        return DbKind::MsSql;
    if (d == QLatin1String("3"))
        return DbKind::Sqlite;
    if (d == QLatin1String("4"))
        return DbKind::Postgres;
    return DbKind::Unknown;
}

// The way back from kindFromText. It holds only while the enum's numeric values equal the digits
// tested there.
QString kindText(DbKind kind) {
    return kind == DbKind::Unknown ? QString() : QString::number(int(kind));
}

QString kindName(DbKind kind) {
    switch (kind) {
    case DbKind::MySql:
        return QStringLiteral("MySQL");
    case DbKind::MsSql:
        return QStringLiteral("MS SQL Server");
    case DbKind::Sqlite:
        return QStringLiteral("SQLite");
    case DbKind::Postgres:
        return QStringLiteral("PostgreSQL");
    case DbKind::Unknown:
        break;
    }
    return {};
}

DbError::DbError(const QString& message, Failure failure, const QString& detail)
    : std::runtime_error(message.toStdString()), m_failure(failure), m_detail(detail) {}

namespace {

// A recognised failure gets its own sentence, any other the general one. The database's own words
// go only into the detail, so message() can be shown to a user.
DbError statementError(const QSqlError& e) {
    const Failure f = classify(e);
    return DbError(f == Failure::Other ? statementFailedText() : failureText(f), f, errorText(e));
}

} // namespace

DbError statementFailure(const QSqlError& error) {
    return statementError(error);
}

namespace {
// Names of dynamic properties on the QSqlDriver. They hold the state of the cursor read, so the
// connection and the reader of its rows see the same values without knowing each other.
const char* const kFetchAhead = "tamraFetchAhead";
const char* const kCursorDone = "tamraCursorDone";
const char* const kCursorNumber = "tamraCursorNumber";
// The first block of a read in blocks: small, so that the rows start coming at once.
constexpr int kFirstBlockRows = 500;
}

// Returns null when the driver is not PostgreSQL's. The type name is checked first, because the
// cast below would misread another driver's handle. The pointer is borrowed: the driver owns the
// connection and closes it.
pg_conn* pgConnection(const QSqlDriver* driver) {
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

// Pending means that a block has been asked for and its results are still to be collected from
// libpq. endCursorRead has to collect them before another command can be sent.
void markFetchAhead(QSqlDriver* driver, bool pending) {
    driver->setProperty(kFetchAhead, pending);
}

bool fetchAheadPending(const QSqlDriver* driver) {
    return driver && driver->property(kFetchAhead).toBool();
}

void markCursorDone(QSqlDriver* driver, bool done) {
    driver->setProperty(kCursorDone, done);
}

// A property never set reads as 0, so the first cursor gets number 1. A reader that remembers its
// number can tell when a newer cursor has taken the place of its own.
int currentCursor(const QSqlDriver* driver) {
    return driver ? driver->property(kCursorNumber).toInt() : -1;
}

// Without a driver there is nothing left to read, so that counts as done.
bool cursorDone(const QSqlDriver* driver) {
    return !driver || driver->property(kCursorDone).toBool();
}

Failure failureOf(const QSqlError& error) {
    return classify(error);
}

void setEnglishMessages(bool english) {
    englishMessages = english;
}

// The result is empty for Failure::Other, which callers take as having no plain reason to show.
// The file name is used for MissingFile alone.
QString failureText(Failure failure, const QString& file) {
    const bool en = englishMessages;
    const QString shown = QDir::toNativeSeparators(file);
    switch (failure) {
    case Failure::Locked:
        return en ? QStringLiteral("The data is in use on another workstation. Please try again.")
                  : QStringLiteral("ข้อมูลกำลังถูกใช้งานจากเครื่องอื่น กรุณาลองใหม่อีกครั้ง");
    case Failure::Duplicate:
        return en ? QStringLiteral("Duplicate data ...") : QStringLiteral("รหัสข้อมูลซ้ำ ...");
    case Failure::TooLong:
        return en ? QStringLiteral("A text is longer than the database can keep.")
                  : QStringLiteral("ข้อความยาวเกินกว่าที่ฐานข้อมูลเก็บได้");
    case Failure::NoConnectionString:
        return en ? QStringLiteral("No database connection is set up.")
                  : QStringLiteral("ยังไม่ได้กำหนดการเชื่อมต่อฐานข้อมูล");
    case Failure::CannotReach:
        return en ? QStringLiteral("Cannot reach the database server.")
                  : QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้");
    case Failure::Refused:
        return en ? QStringLiteral("The database server refused the login.")
                  : QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่ยอมให้เข้าใช้งาน");
    case Failure::NoDatabase:
        return en ? QStringLiteral("The server has no such database.")
                  : QStringLiteral("ไม่พบฐานข้อมูลนี้ในเครื่องแม่ข่าย");
    case Failure::MissingFile:
        return en ? QStringLiteral("Database file \"%1\" not found.").arg(shown)
                  : QStringLiteral("ไม่พบไฟล์ฐานข้อมูล \"%1\"").arg(shown);
    case Failure::CannotOpen:
        return en ? QStringLiteral("The database could not be opened.")
                  : QStringLiteral("เปิดฐานข้อมูลไม่ได้");
    case Failure::Other:
        break;
    }
    return {};
}

// The general sentence for failures to which failureText gives no text.
QString statementFailedText() {
    return englishMessages ? QStringLiteral("Cannot process...") : QStringLiteral("ไม่สามารถดำเนินการได้...");
}

std::chrono::milliseconds lockWait() {
    return std::chrono::milliseconds(lockWaitMs.load());
}

// Kept at 1 ms or more, because PostgreSQL takes a lock_timeout of 0 as no limit at all.
void setLockWait(std::chrono::milliseconds wait) {
    lockWaitMs = qMax<long long>(1, wait.count());
}

// Database={a;b}}c};Port=5 gives two entries: the ";" after a is inside braces, the "}}" is kept
// as it stands, and the "}" after c closes the value, so the next ";" splits. Braces are left in
// the entries; connectionValue removes them.
QStringList connectionEntries(const QString& text) {
    // KEY=value entries split at ";"; a value that begins with "{" runs to its closing "}"
    // ("}}" inside it stands for "}") and may hold ";".
    QStringList out;
    QString current;
    bool inValue = false, braced = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (braced) {
            current += ch;
            if (ch == QLatin1Char('}')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('}'))
                    current += text.at(++i);
                else
                    braced = false;
            }
            continue;
        }
        if (ch == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                out << current;
            current.clear();
            inValue = false;
            continue;
        }
        // A brace opens a quoted value only as its first character apart from blanks. In
        // Database=a{b;c the brace is plain text and the ";" splits.
        if (inValue && ch == QLatin1Char('{') && current.section(QLatin1Char('='), 1).trimmed().isEmpty())
            braced = true;
        if (ch == QLatin1Char('='))
            inValue = true;
        current += ch;
    }
    if (!current.trimmed().isEmpty())
        out << current;
    return out;
}

// The first matching entry in the string wins, whatever the order of the keys given. A missing key
// and an empty value both come back empty, so callers cannot tell them apart.
QString connectionValue(const QString& odbcConnectionString, std::initializer_list<const char*> keys) {
    for (const QString& entry : connectionEntries(odbcConnectionString)) {
        const qsizetype at = entry.indexOf(QLatin1Char('='));
        if (at < 0)
            continue;
        const QString key = entry.left(at).trimmed();
        bool wanted = false;
        for (const char* k : keys)
            wanted = wanted || key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
        if (!wanted)
            continue;
        QString value = entry.mid(at + 1).trimmed();
        // Undoes the quoting: {a;b}}c} becomes a;b}c.
        if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')) && value.size() >= 2)
            value = value.mid(1, value.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
        return value;
    }
    return {};
}

ConnectionTarget parseConnectionString(const QString& s) {
    ConnectionTarget t;
    t.driver = connectionValue(s, {"DRIVER"});
    t.server = connectionValue(s, {"Server", "Servername", "Host"});
    // A missing or unreadable port becomes 0, and openNative then leaves the driver's default in
    // place.
    t.port = connectionValue(s, {"Port"}).toInt();
    t.database = connectionValue(s, {"Database"});
    t.user = connectionValue(s, {"Uid", "UserName", "User"});
    t.password = connectionValue(s, {"Pwd", "Password"});
    t.sslMode = connectionValue(s, {"SSLmode"});
    return t;
}

// A native driver is taken only when the configured kind and the DRIVER entry agree; in any other
// case the string goes to ODBC as it is.
Driver driverFor(DbKind kind, const QString& odbcConnectionString) {
    const QString driver = connectionValue(odbcConnectionString, {"DRIVER"});
    if (kind == DbKind::Sqlite && driver.contains(QLatin1String("SQLite"), Qt::CaseInsensitive))
        return Driver::Sqlite;
    if (kind == DbKind::Postgres && driver.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive))
        return Driver::Postgres;
    return Driver::Odbc;
}

QString sqliteDatabaseFile(const QString& odbcConnectionString) {
    return connectionValue(odbcConnectionString, {"Database"});
}

void setOdbcOnly(bool only) {
    odbcOnly = only;
}

// Does not throw when the database cannot be opened: m_failure and m_error keep the reason, and
// exec throws it later. The driver is settled in the initialiser list because the body branches on
// it.
Connection::Connection(const QString& odbcConnectionString, DbKind kind, Route route)
    : m_name(nextConnectionName()), m_kind(kind),
      m_driver(route == Route::Odbc || odbcOnly ? Driver::Odbc : driverFor(kind, odbcConnectionString)) {
    const int waitMs = int(lockWait().count());
    if (m_driver == Driver::Odbc) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        db.setDatabaseName(tamra::sql::boundedConnectionString(kind, odbcConnectionString, waitMs));
    } else {
        openNative(odbcConnectionString);
    }
    QSqlDatabase db = database();
    // An empty string is told apart first, so the user hears that nothing is set up and not that
    // opening failed.
    if (odbcConnectionString.trimmed().isEmpty()) {
        m_failure = Failure::NoConnectionString;
    } else if (db.isValid()) {
        // Covers the opening and the statement after it, both of which may wait for a server.
        BusyWait busy;
        if (!db.open()) {
            m_failure = connectFailure(kind, odbcConnectionString, db.lastError());
        } else if (const QString bound = tamra::sql::lockWaitStatement(kind, waitMs); !bound.isEmpty()) {
            QSqlQuery q(db);
            if (!q.exec(bound)) {
                // A session without the bound could wait for ever: not used.
                db.close();
                m_failure = Failure::CannotOpen;
            }
        }
    }
    // The text is made once, in the language set at this moment.
    if (!db.isOpen())
        m_error = failureText(m_failure, sqliteDatabaseFile(odbcConnectionString));
}

// Only registers the connection and its options under m_name; the constructor opens it afterwards.
void Connection::openNative(const QString& odbcConnectionString) {
    const ConnectionTarget t = parseConnectionString(odbcConnectionString);
    if (m_driver == Driver::Sqlite) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // Opened read-write as a URI with mode=rw: SQLite then never creates a missing file.
        const QString file = t.database.isEmpty() ? QString() : QFileInfo(t.database).absoluteFilePath();
        // The path is encoded as a URL so that a "?" or "#" in a folder name is not taken for the
        // start of the URI's options.
        db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=rw"));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(qMax<long long>(1, lockWait().count())));
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
    db.setHostName(t.server);
    if (t.port > 0)
        db.setPort(t.port);
    db.setDatabaseName(t.database);
    db.setUserName(t.user);
    db.setPassword(t.password);
    if (!t.sslMode.isEmpty()) {
        // The options string is split at ";", so a value with any other character than a-z and "-"
        // is dropped and could not add an option of its own.
        static const QRegularExpression word(QStringLiteral("^[a-z-]+$"));
        if (word.match(t.sslMode).hasMatch())
            db.setConnectOptions(QStringLiteral("sslmode=") + t.sslMode);
    }
    // A connection for results shown a screenful at a time reads rows as the server sends them
    // (the ODBC driver's server cursor); any other reads a result whole when it runs, so that a
    // statement may run while another's rows are still being walked.
    m_forwardOnly = connectionValue(odbcConnectionString, {"UseDeclareFetch"}) == QLatin1String("1");
    // Fetch=50 gives blocks of 50 rows, while Fetch=0 or text gives 1, as a block of no rows would
    // never move forward. Without the entry the size is 100.
    m_cursorRows = qMax(1, connectionValue(odbcConnectionString, {"Fetch"}).toInt());
    if (connectionValue(odbcConnectionString, {"Fetch"}).isEmpty())
        m_cursorRows = 100;
}

// Opens a SQLite file by path, without a connection string. Unless readOnly is set, SQLite creates
// the file if it is missing, unlike openNative. The object is returned even when opening fails,
// with the reason in m_error.
std::unique_ptr<Connection> Connection::openLocal(const QString& path, bool readOnly) {
    std::unique_ptr<Connection> c(new Connection);
    c->m_name = nextConnectionName();
    c->m_kind = DbKind::Sqlite;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->m_name);
    db.setDatabaseName(path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWait().count());
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open())
        c->m_error = failureText(Failure::CannotOpen);
    return c;
}

Connection::~Connection() {
    // Kept queries hold on to the connection, so they go first.
    m_prepared.clear();
    {
        // The handle lives in its own block because Qt wants no QSqlDatabase copy in use when
        // removeDatabase is called.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::isOpen() const {
    return QSqlDatabase::database(m_name, false).isOpen();
}

// The false keeps Qt from opening a closed connection by itself, which would bypass the lock bound
// set in the constructor.
QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_name, false);
}

namespace {

bool isDefinition(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "DROP", "ALTER", "TRUNCATE"})
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The statements PostgreSQL prepares on the server (others, such as LOCK or ANALYZE, only run).
bool preparable(const QString& sql) {
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"SELECT", "WITH", "INSERT", "UPDATE", "DELETE", "VALUES"})
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// A statement PostgreSQL cannot prepare, with its values written in by the driver's own
// quoting (as the driver writes the values of the statements it prepares): each "?" outside
// quotes and comments takes the next value.
QString withValues(const QSqlDriver& driver, const QString& sql, const QVariantList& params) {
    // With the value 5, WHERE a = ? AND b = '?' becomes WHERE a = 5 AND b = '?'. The question mark
    // in quotes takes no value, and a "?" beyond the last value stays as it is.
    QString out;
    int next = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar ch = sql.at(i);
        if (!quote.isNull()) {
            out += ch;
            // A doubled quote needs no case of its own: in 'it''s' the second quote closes the
            // text and the third opens it again at once.
            if (ch == quote)
                quote = QChar();
            continue;
        }
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            quote = ch;
        } else if (ch == QLatin1Char('-') && sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            out += sql.mid(i, end < 0 ? -1 : end - i);
            if (end < 0)
                break;
            // Steps back by one so that the loop goes on at the line break itself, which is then
            // copied like any other character.
            i = end - 1;
            continue;
        } else if (ch == QLatin1Char('?') && next < params.size()) {
            const QVariant& v = params[next++];
            QSqlField field(QString(), v.metaType());
            field.setValue(v);
            out += driver.formatValue(field);
            continue;
        }
        out += ch;
    }
    return out;
}

void bind(QSqlQuery& q, const QVariantList& params) {
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params[i]);
}

} // namespace

void Connection::forget(const QString& sql) {
    m_prepared.erase(sql);
}

// Hands out the kept query for exactly this text, preparing it on first use. The reference points
// into m_prepared and is good only until the entry is dropped by forget, by the limit or by a
// definition statement.
QSqlQuery& Connection::prepared(const QString& sql) {
    auto it = m_prepared.find(sql);
    // A read still being walked by the caller it was handed to is left to that caller.
    if (it != m_prepared.end()) {
        // Running the kept query again would replace the rows its earlier caller is still reading.
        // Only the map's share is dropped; the caller's copy keeps the result, and a new query is
        // prepared for this call.
        const QSqlQuery& q = it->second.query;
        if (q.isActive() && q.isSelect() && q.at() != QSql::AfterLastRow)
            it = m_prepared.erase(it), it = m_prepared.end();
    }
    if (it == m_prepared.end()) {
        if (int(m_prepared.size()) >= PreparedLimit) {
            // When the store is full, the entry with the lowest use number goes, which is the one
            // unused for longest. With uses 7, 3 and 9, the entry at 3 is removed.
            auto oldest = m_prepared.begin();
            for (auto i = m_prepared.begin(); i != m_prepared.end(); ++i)
                if (i->second.used < oldest->second.used)
                    oldest = i;
            m_prepared.erase(oldest);
        }
        QSqlQuery q(database());
        q.setForwardOnly(m_forwardOnly);
        if (!q.prepare(sql))
            throw statementError(q.lastError());
        // Stored after prepare() has succeeded, so a statement with an error in it is never kept.
        it = m_prepared.emplace(sql, Kept{std::move(q), 0}).first;
    }
    it->second.used = ++m_uses;
    return it->second.query;
}

// Runs a statement on its kept prepared form: the result is read by the caller before the next
// statement of the connection.
QSqlQuery& Connection::run(const QString& sql, const QVariantList& params) {
    QSqlQuery& q = prepared(sql);
    bind(q, params);
    if (!q.exec()) {
        // Taken before forget(), which destroys the entry that q refers to. Locks, duplicates and
        // too long texts leave the statement in place, since the same text can succeed with the
        // next try or other values.
        const DbError why = statementError(q.lastError());
        if (why.failure() == Failure::Other)
            forget(sql); // prepared anew next time (a table made again, say)
        throw why;
    }
    return q;
}

// Called before each new statement and transaction, because a cursor read holds the session inside
// a BEGIN of its own. Does nothing when no cursor read is open.
void Connection::endCursorRead() {
    if (m_cursorOpen && m_driver == Driver::Postgres) {
        QSqlDriver* driver = database().driver();
        if (fetchAheadPending(driver)) { // the rows on their way let go: the cursor ends here
            // libpq accepts a new command only after PQgetResult has returned null, so the
            // remaining results are taken and thrown away.
            if (PGconn* pg = pgConnection(driver))
                while (PGresult* r = PQgetResult(pg))
                    PQclear(r);
            markFetchAhead(driver, false);
        }
        // A reader that reached the last row has already closed the transaction, so the COMMIT
        // below is skipped.
        if (cursorDone(driver)) // its reader has ended it
            m_cursorOpen = false;
        // Tells a reader still holding the old cursor that there is nothing more to fetch from it.
        markCursorDone(driver, true);
    }
    if (m_cursorOpen) {
        // The reader stopped early. Ending the transaction also removes the cursor, whose name the
        // next cursorRead uses again.
        QSqlQuery(database()).exec(QStringLiteral("COMMIT"));
        m_cursorOpen = false;
    }
}

// Takes one of four ways: a kept prepared statement, a cursor read in blocks, a direct run with
// the values written into the text, or a single prepare and run. Each failure is thrown as a
// DbError, so a returned query has run.
QSqlQuery Connection::exec(const QString& sql, const QVariantList& params) {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        throw DbError(m_error.isEmpty() ? failureText(Failure::CannotOpen) : m_error, m_failure);
    // Has to come before any way below, or the new statement would join the cursor's transaction.
    endCursorRead();
    // Writes are what waits behind another workstation's lock; reads skip the cursor, which
    // costs a round trip to the display on every statement of a long report.
    const bool read = isRead(sql);
    std::optional<BusyWait> busy;
    if (!read)
        busy.emplace();
    // Kept prepared: the writes of the native drivers, and the reads of PostgreSQL's whole
    // results. A SQLite read is not kept: a statement left open holds the file's read lock.
    const bool definition = isDefinition(sql);
    const bool keep = m_driver != Driver::Odbc && !definition && preparable(sql) &&
                      (!read || (m_driver == Driver::Postgres && !m_forwardOnly));
    if (keep) {
        QSqlQuery& kept = run(sql, params);
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        return kept; // shares the kept statement, as the next run of the same text will
        QT_WARNING_POP
    }
    QSqlQuery q(db);
    q.setForwardOnly(m_forwardOnly);
    // The cursor opens and commits a transaction of its own, so inside a Transaction the same read
    // runs as an ordinary statement.
    if (m_driver == Driver::Postgres && m_forwardOnly && read && m_transactions == 0)
        return cursorRead(sql, params, m_cursorRows, false);
    if (m_driver == Driver::Postgres && (params.isEmpty() || !preparable(sql))) {
        // One round trip, where preparing would take three (prepare, run, let go).
        if (!q.exec(params.isEmpty() ? sql : withValues(*db.driver(), sql, params)))
            throw statementError(q.lastError());
    } else {
        if (!q.prepare(sql))
            throw statementError(q.lastError());
        bind(q, params);
        if (!q.exec())
            throw statementError(q.lastError());
    }
    if (definition)
        m_prepared.clear(); // a kept statement may read a table as it was
    return q;
}

// Rows from a cursor a block at a time (as the ODBC driver's UseDeclareFetch; RowReader fetches
// the next block). A screenful read is planned for its first rows, so the first block comes at
// once; a read of every row (everyRow) for the whole result. The cursor's transaction ends when
// its reader reaches the last row, or else with the connection's next statement. Never inside a
// Transaction, whose work its COMMIT would end.
QSqlQuery Connection::cursorRead(const QString& sql, const QVariantList& params, int firstRows, bool everyRow) {
    const QSqlDatabase db = database();
    QSqlQuery step(db);
    QSqlQuery q(db);
    q.setForwardOnly(false); // each block one result of the driver's, read straight by RowReader
    // Every row to be read: planned for the whole result, as a statement run at once is.
    if (!step.exec(everyRow ? QStringLiteral("BEGIN; SET LOCAL cursor_tuple_fraction = 1") : QStringLiteral("BEGIN")))
        throw statementError(step.lastError());
    m_cursorOpen = true;
    markCursorDone(db.driver(), false);
    // The new number marks rows of an earlier cursor as belonging to another read, although the
    // cursor's name is the same.
    db.driver()->setProperty(kCursorNumber, currentCursor(db.driver()) + 1);
    // DECLARE is run with the values in its text, as PostgreSQL does not prepare it. The first
    // block is fetched here, so an error in the statement is met by the caller and not by the
    // reader.
    if (!step.exec(QStringLiteral("DECLARE tamra_rows NO SCROLL CURSOR FOR ") + withValues(*db.driver(), sql, params)) ||
        !q.exec(QStringLiteral("FETCH %1 FROM tamra_rows").arg(firstRows))) {
        // If DECLARE succeeded, step carries no error and the one from FETCH is used. It is read
        // before the ROLLBACK, which frees the session from the failed transaction.
        const DbError why = statementError(step.lastError().isValid() ? step.lastError() : q.lastError());
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        m_cursorOpen = false;
        throw why;
    }
    return q;
}

// For long reads where every row is wanted. The first 500 rows come with the returned query and
// the rest is fetched by its reader. Writes, other drivers and calls inside a Transaction go to
// exec and get the ordinary result.
QSqlQuery Connection::execInBlocks(const QString& sql, const QVariantList& params) {
    if (m_driver != Driver::Postgres || m_transactions > 0 || !isRead(sql))
        return exec(sql, params);
    const QSqlDatabase db = database();
    if (!db.isOpen())
        throw DbError(m_error.isEmpty() ? failureText(Failure::CannotOpen) : m_error, m_failure);
    endCursorRead();
    return cursorRead(sql, params, kFirstBlockRows, true);
}

// The count is checked after the statement has run. If 2 rows changed, the exception does not undo
// them by itself; that takes a Transaction around the call, which rolls back when it is left.
void Connection::execOne(const QString& sql, const QVariantList& params) {
    const int n = execCount(sql, params);
    if (n != 1)
        throw DbError(QStringLiteral("Expected one row to change, %1 changed").arg(n));
}

// Qt gives -1 when the driver cannot tell the number of rows, and execOne then throws as well.
int Connection::execCount(const QString& sql, const QVariantList& params) {
    QSqlQuery q = exec(sql, params);
    return q.numRowsAffected();
}

// No row gives an invalid QVariant, which converts to 0 or an empty text. Statements that cannot
// be kept prepared go through exec, the others through scalarPrepared.
QVariant Connection::scalar(const QString& sql, const QVariantList& params) {
    if (m_driver == Driver::Odbc || isDefinition(sql) || !preparable(sql)) {
        QSqlQuery q = exec(sql, params);
        return q.next() ? q.value(0) : QVariant();
    }
    return scalarPrepared(sql, params);
}

// Unlike exec, this may also keep a SQLite read prepared: it takes the one value and finishes the
// query before returning, so the file's read lock does not outlast the call.
QVariant Connection::scalarPrepared(const QString& sql, const QVariantList& params) {
    const QSqlDatabase db = database();
    if (!db.isOpen())
        throw DbError(m_error.isEmpty() ? failureText(Failure::CannotOpen) : m_error, m_failure);
    endCursorRead();
    std::optional<BusyWait> busy;
    if (!isRead(sql))
        busy.emplace();
    QSqlQuery& q = run(sql, params);
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish(); // no open cursor, and so no read lock, between calls
    return v;
}

// Each engine has its own way to give the new key. idColumn is used for PostgreSQL alone and goes
// into the SQL text unquoted, so it has to be a column name from the program and not user input.
qlonglong Connection::insertReturningId(const QString& statement, const QVariantList& params,
                                        const QString& idColumn) {
    // The key query is appended to the statement: drop a closing ";".
    QString insertSql = statement.trimmed();
    // A loop, because several may follow each other: "...; ;" loses both, with the blanks between
    // them.
    while (insertSql.endsWith(QLatin1Char(';')))
        insertSql = insertSql.chopped(1).trimmed();
    switch (m_kind) {
    case DbKind::Postgres: {
        QSqlQuery q = exec(insertSql + QStringLiteral(" RETURNING ") + idColumn, params);
        if (!q.next())
            throw DbError(QStringLiteral("No key returned"));
        return q.value(0).toLongLong();
    }
    case DbKind::MsSql: {
        QSqlQuery q = exec(insertSql + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS BIGINT)"), params);
        // The batch can give a result without rows for the INSERT before the one with the key, so
        // the results are walked until one has a row.
        do {
            if (q.next())
                return q.value(0).toLongLong();
        } while (q.nextResult());
        throw DbError(QStringLiteral("No key returned"));
    }
    case DbKind::MySql:
        exec(insertSql, params);
        // The last key belongs to the session, so it has to be asked on this same connection,
        // straight after the insert.
        return scalar(QStringLiteral("SELECT LAST_INSERT_ID()")).toLongLong();
    case DbKind::Sqlite:
    case DbKind::Unknown:
        break;
    }
    exec(insertSql, params);
    return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// A statement ends where a line ends in ";". Two statements on one line, as in "A; B;", stay
// together as "A; B", and a ";" followed by a comment on the same line does not end anything.
// Blank lines and lines that begin with "--" are left out.
QStringList splitScript(const QString& script) {
    QStringList statements;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (QString line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QString stmt = current.trimmed();
            stmt.chop(1);
            if (!stmt.trimmed().isEmpty())
                statements << stmt.trimmed();
            current.clear();
        }
    }
    // The last statement may go without its ";".
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// Stops at the first statement that fails and adds up to 200 characters of it to the message. The
// statements before it stay carried out unless the caller has put a Transaction around the script.
void Connection::execScript(const QString& script) {
    for (const QString& stmt : splitScript(script)) {
        try {
            exec(stmt);
        } catch (const DbError& e) {
            throw DbError(e.message() + QStringLiteral("\nin: ") + stmt.left(200));
        }
    }
}

// Holds a reference, so the connection has to outlive it. Work is kept only by commit(); leaving
// the scope in any other way, an exception included, rolls it back.
Transaction::Transaction(Connection& connection) : m_connection(connection) {
    if (!m_connection.isOpen())
        throw DbError(m_connection.lastError().isEmpty() ? failureText(Failure::CannotOpen)
                                                         : m_connection.lastError(),
                      m_connection.failure());
    // A cursor read left open has its own BEGIN, and its COMMIT would otherwise fall into this
    // transaction.
    m_connection.endCursorRead();
    BusyWait busy;
    if (!m_connection.database().transaction())
        throw statementError(m_connection.database().lastError());
    // Counted after the transaction has really begun: if the constructor throws, no destructor
    // runs to take it off again.
    ++m_connection.m_transactions;
}

Transaction::~Transaction() {
    if (!m_done) {
        m_connection.database().rollback();
        --m_connection.m_transactions;
    }
}

void Transaction::commit() {
    BusyWait busy;
    // Both are settled before the database is asked, so that if the commit fails and throws, the
    // destructor neither rolls back nor lowers the count a second time.
    m_done = true;
    --m_connection.m_transactions;
    if (!m_connection.database().commit()) {
        // The error is read before the rollback, which may replace it as the connection's last
        // error.
        const DbError error = statementError(m_connection.database().lastError());
        m_connection.database().rollback();
        throw error;
    }
}

} // namespace tamra::db
