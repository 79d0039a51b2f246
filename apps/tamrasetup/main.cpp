// tamrasetup: creates an installation folder (configuration files, control database and,
// for SQLite, the business database with its schema and first rows).
//
//   tamrasetup --app DIR [--work DIR] [--kind 3|4|2] [--connection ODBC] [--host ODBC] [--no-schema]
//              [--admin NAME]
//
// --admin adds a first administrator with every right, so that somebody can log in. Its password
// is taken from the environment variable TAMRA_ADMIN_PASSWORD, or made up and printed once.
#include "core/users.h"
#include "schema/installation.h"

#include <QRandomGenerator>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// The alphabet has no i, l, o, 0 or 1, characters easily misread when the printed password is
// copied by hand.
QString madeUpPassword() {
    static const char letters[] = "abcdefghjkmnpqrstuvwxyz23456789";
    QString out;
    // sizeof counts the closing NUL, so the bound is 32 - 1 = 31. bounded() excludes its bound,
    // hence the index runs from 0 to 30 and the NUL is never drawn.
    for (int i = 0; i < 10; ++i)
        out += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)]);
    return out;
}

// Returns the exit code for main. It opens its own connection from the options the installation
// was made with, so the installation must come first, and the sale table must exist even after
// --no-schema.
int addAdministrator(const tamra::install::InstallationOptions& o, const QString& name) {
    tamra::db::Connection c(tamra::install::businessConnectionString(o), o.kind);
    if (!c.isOpen()) {
        std::fprintf(stderr, "cannot connect to the business database: %s\n", qPrintable(c.lastError()));
        return 1;
    }
    // An unset and an empty variable both read as empty, so both lead to a made-up password.
    // madeUp keeps that answer, since password itself is filled from here on.
    QString password = qEnvironmentVariable("TAMRA_ADMIN_PASSWORD");
    const bool madeUp = password.isEmpty();
    if (madeUp)
        password = madeUpPassword();
    // The administrator is also the first employee, so the login can name a salesperson.
    const QString staffCode = QStringLiteral("001");
    // usrname and name both get the --admin text; perNo carries the same code 001 as the sale row
    // below, which ties the two records together.
    tamra::users::Edit e;
    e.perNo = staffCode;
    e.usrname = name;
    e.name = name;
    e.password = password;
    e.typeUser = QStringLiteral("1");
    e.rights.fill(true);
    try {
        // A sale row 001 that is already there keeps its own name; one is inserted only when the
        // lookup finds none.
        if (!c.scalar(QStringLiteral("SELECT sale_no FROM sale WHERE sale_no = ?"), {staffCode}).isValid())
            c.exec(QStringLiteral("INSERT INTO sale (sale_no, sale_name) VALUES (?, ?)"), {staffCode, name});
        tamra::users::insertUser(c, e);
    } catch (const tamra::db::DbError& err) {
        std::fprintf(stderr, "cannot add the administrator: %s\n", qPrintable(err.message()));
        return 1;
    }
    if (madeUp)
        std::printf("first administrator \"%s\", password: %s (change it after the first login)\n",
                    qPrintable(name), qPrintable(password));
    else
        std::printf("first administrator \"%s\" added\n", qPrintable(name));
    return 0;
}

} // namespace

// Exit codes: 2 for a command line that is refused before anything is created, 1 when creating the
// installation or adding the administrator fails, 0 otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Creates a tamra installation."));
    p.addHelpOption();
    p.addOption({QStringLiteral("app"), QStringLiteral("Application folder."), QStringLiteral("dir")});
    p.addOption({QStringLiteral("work"),
                 QStringLiteral("Working folder for app_path.txt (default: current)."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("kind"),
                 QStringLiteral("Database kind: 2 MS SQL Server, 3 SQLite, 4 PostgreSQL."),
                 QStringLiteral("digit"), QStringLiteral("3")});
    p.addOption({QStringLiteral("connection"),
                 QStringLiteral("ODBC connection string of the business database."), QStringLiteral("odbc")});
    p.addOption({QStringLiteral("host"), QStringLiteral("ODBC connection string of the host database."),
                 QStringLiteral("odbc")});
    p.addOption({QStringLiteral("no-schema"), QStringLiteral("Do not create the business schema.")});
    p.addOption({QStringLiteral("admin"), QStringLiteral("Add a first administrator with this login name."),
                 QStringLiteral("name")});
    // Ends the program itself on --help or an unknown option, so the code below sees known options
    // only.
    p.process(app);
    if (!p.isSet(QStringLiteral("app"))) {
        std::fprintf(stderr, "--app is required\n");
        return 2;
    }
    tamra::install::InstallationOptions o;
    o.appFolder = p.value(QStringLiteral("app"));
    o.workingFolder = p.isSet(QStringLiteral("work")) ? p.value(QStringLiteral("work")) : QDir::currentPath();
    o.kind = tamra::db::kindFromText(p.value(QStringLiteral("kind")));
    o.businessConnectionString = p.value(QStringLiteral("connection"));
    o.hostConnectionString = p.value(QStringLiteral("host"));
    o.createBusiness = !p.isSet(QStringLiteral("no-schema"));
    if (o.kind == tamra::db::DbKind::Unknown || o.kind == tamra::db::DbKind::MySql) {
        std::fprintf(stderr, "unknown or reserved database kind\n");
        return 2;
    }
    const QString error = tamra::install::createInstallation(o);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("installation created in %s\n", qPrintable(QDir(o.appFolder).absolutePath()));
    // Reached only once the installation has been created, so exit code 1 from here means that it
    // stands but adding the administrator failed.
    if (p.isSet(QStringLiteral("admin")))
        return addAdministrator(o, p.value(QStringLiteral("admin")));
    return 0;
}
