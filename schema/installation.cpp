/*
 * Reads the SQL scripts compiled into the program and uses them to set up an installation folder.
 * createInstallation first refuses a folder that already holds an installation, then writes the
 * small text files, then creates the control database, which records the business and host
 * connection strings, and last the other databases. Database files it creates itself are made
 * empty with owner-only access before a connection opens them. Failures come back as text, and a
 * DbError thrown by a script is turned into its message.
 */
#include "installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The schema files are compiled into this static library; make sure they are registered.
static void initSchemaResources() {
    // This macro declares an external function, so it has to be used outside a namespace. That is
    // why the wrapper stands at global scope.
    Q_INIT_RESOURCE(schema);
}

namespace tamra::install {
namespace {

QString kindFolder(DbKind kind) {
    switch (kind) {
    case DbKind::Postgres:
        return QStringLiteral("postgresql");
    case DbKind::MsSql:
        return QStringLiteral("mssql");
    default:
        return QStringLiteral("sqlite");
    }
}

// The static local registers the resources once, on the first call, before a path is looked up. A
// path that cannot be opened gives an empty string, not an error.
QString resourceText(const QString& path) {
    static const bool registered = (initSchemaResources(), true);
    Q_UNUSED(registered);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Replaces the file's whole content. Empty text counts as success, because write then returns 0
// and only a negative result means failure.
bool writeTextFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text.toUtf8()) >= 0;
}

// Database files hold password hashes and the business's data: readable by their owner only.
// SQLite gives its journal files the mode of the database file.
bool createOwnerOnlyFile(const QString& path) {
    // An empty path or an existing file is reported as success, and an existing file keeps its
    // content and its permissions.
    if (path.isEmpty() || QFile::exists(path))
        return true;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QString aboutText() {
    return QStringLiteral("Ostra TamraSERVICE  VER 5.58\n"
                          "โปรแกรมบริหารงานซ่อม - บริการ และงานขาย\n"
                          "\n"
                          "ทะเบียนลูกค้า ผู้ขาย สินค้า พนักงาน ช่าง เอกสารซื้อขาย งานซ่อมตั้งแต่รับจนส่งคืน "
                          "เอกสารพิมพ์ และรายงาน\n"
                          "\n"
                          "สิทธิการใช้งาน: ใช้ได้ในสถานประกอบการที่ติดตั้งโปรแกรมนี้\n"
                          "Licence: for use by the business that installed this copy.\n");
}

QString businessSchema(DbKind kind) {
    return resourceText(QStringLiteral(":/schema/%1/business.sql").arg(kindFolder(kind)));
}

QString businessSeed(DbKind kind) {
    return resourceText(QStringLiteral(":/schema/%1/seed.sql").arg(kindFolder(kind)));
}

QString hostSchema(DbKind kind) {
    return resourceText(QStringLiteral(":/schema/%1/host.sql").arg(kindFolder(kind)));
}

QString controlSchema() {
    return resourceText(QStringLiteral(":/schema/local/control.sql"));
}
QString tamraLocalSchema() {
    return resourceText(QStringLiteral(":/schema/local/tamra.sql"));
}

// The schema script runs before the transaction starts, so the transaction covers the seed rows
// alone, and commit is reached only when the whole seed script has run.
void createBusinessDatabase(tamra::db::Connection& connection) {
    connection.execScript(businessSchema(connection.kind()));
    tamra::db::Transaction tx(connection);
    connection.execScript(businessSeed(connection.kind()));
    tx.commit();
}

// The path is made absolute so that the stored string does not depend on the current folder:
// "data/x.s3db" set up from /srv becomes Database=/srv/data/x.s3db.
QString sqliteConnectionString(const QString& path) {
    return QStringLiteral("DRIVER={SQLite3};Database=%1;").arg(QFileInfo(path).absoluteFilePath());
}

// For kinds other than SQLite there is no default, so an empty option comes back as an empty
// string.
QString businessConnectionString(const InstallationOptions& o) {
    if (!o.businessConnectionString.isEmpty() || o.kind != DbKind::Sqlite)
        return o.businessConnectionString;
    return sqliteConnectionString(QDir(o.appFolder).filePath(QStringLiteral("tamraservice.s3db")));
}

QString createInstallation(const InstallationOptions& o) {
    using tamra::db::Connection;
    QDir dir(o.appFolder);
    if (!dir.exists() && !QDir().mkpath(o.appFolder))
        return QStringLiteral("Cannot create folder %1").arg(o.appFolder);
    QString appPath = QDir(o.appFolder).absolutePath();
    // File names are appended directly to appPath below, so it must end in a slash: "/opt/app"
    // becomes "/opt/app/", while "/" stays as it is.
    if (!appPath.endsWith(QLatin1Char('/')))
        appPath += QLatin1Char('/');

    // Never over an existing installation: its control file and business data would be lost.
    const QString controlPath = appPath + QStringLiteral("data_control.abs");
    const QString sqliteBusiness = appPath + QStringLiteral("tamraservice.s3db");
    if (QFile::exists(controlPath))
        return QStringLiteral("An installation already exists in %1").arg(appPath);
    // With createBusiness off, an existing file is accepted here, as it is then the database to be
    // used and not one to be created.
    if (o.createBusiness && o.kind == DbKind::Sqlite && o.businessConnectionString.isEmpty() &&
        QFile::exists(sqliteBusiness))
        return QStringLiteral("A business database already exists: %1").arg(sqliteBusiness);

    if (!o.workingFolder.isEmpty()) {
        if (!QDir().mkpath(o.workingFolder))
            return QStringLiteral("Cannot create folder %1").arg(o.workingFolder);
        const QString appPathFile = QDir(o.workingFolder).filePath(QStringLiteral("app_path.txt"));
        QFile f(appPathFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(appPath.toUtf8()) < 0)
            return QStringLiteral("Cannot write %1: %2").arg(appPathFile, f.errorString());
    }
    if (!writeTextFile(appPath + QStringLiteral("App_Database.txt"), tamra::db::kindText(o.kind)))
        return QStringLiteral("Cannot write App_Database.txt");
    if (!writeTextFile(appPath + QStringLiteral("App_Cash.txt"), o.cashDrawerPort))
        return QStringLiteral("Cannot write App_Cash.txt");
    // The text the about box shows; an installation's own text is kept.
    if (!QFile::exists(appPath + AboutTextFile) && !writeTextFile(appPath + AboutTextFile, aboutText()))
        return QStringLiteral("Cannot write ") + AboutTextFile;

    const QString business = businessConnectionString(o);
    QString host = o.hostConnectionString;
    if (host.isEmpty())
        host = sqliteConnectionString(appPath + QStringLiteral("host.s3db"));

    // The control file holds connection strings: owner-only, created before anything is written to it.
    {
        // The inner block closes the file before SQLite opens it, and a zero-length file is a
        // valid empty SQLite database. NewOnly makes the open fail if the file has appeared since
        // the check above.
        QFile f(controlPath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return QStringLiteral("Cannot create data_control.abs");
    }
    try {
        auto control = Connection::openLocal(controlPath);
        if (!control->isOpen())
            return QStringLiteral("Cannot open data_control.abs");
        control->execScript(controlSchema());
        // The connection string is bound as a parameter, so quotes or semicolons inside it cannot
        // upset the statement.
        control->exec(QStringLiteral("INSERT INTO provider (PROV_NO, PROV_NAME) VALUES (?, ?)"),
                      {tamra::db::kindText(o.kind), business});
        control->exec(QStringLiteral("INSERT INTO Provider_Report (PROV_NO, PROV_NAME) VALUES ('2', ?)"),
                      {host});

        const QString tamraPath = appPath + QStringLiteral("data_tamra.abs");
        // A local file that is already there keeps its rows, and the schema script runs only on
        // one just created.
        if (!QFile::exists(tamraPath)) {
            if (!createOwnerOnlyFile(tamraPath))
                return QStringLiteral("Cannot create data_tamra.abs");
            auto local = Connection::openLocal(tamraPath);
            local->execScript(tamraLocalSchema());
        }

        // For PostgreSQL and SQL Server the database itself must already exist, since only a
        // SQLite file is created here.
        if (o.createBusiness) {
            // A SQLite database is never created by connecting to it.
            if (o.kind == DbKind::Sqlite && !createOwnerOnlyFile(tamra::db::sqliteDatabaseFile(business)))
                return QStringLiteral("Cannot create the business database file");
            Connection c(business, o.kind);
            if (!c.isOpen())
                return QStringLiteral("Cannot connect to the business database: ") + c.lastError();
            createBusinessDatabase(c);
        }
        if (o.hostConnectionString.isEmpty() && !QFile::exists(appPath + QStringLiteral("host.s3db"))) {
            if (!createOwnerOnlyFile(appPath + QStringLiteral("host.s3db")))
                return QStringLiteral("Cannot create host.s3db");
            Connection h(host, DbKind::Sqlite);
            if (h.isOpen())
                h.execScript(hostSchema(DbKind::Sqlite));
        }
    } catch (const tamra::db::DbError& e) {
        return e.message();
    }
    QFile(controlPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

} // namespace tamra::install
