// tamrasetup: creates an installation folder (configuration files, control database and,
// for SQLite, the business database with its schema and first rows).
//
//   tamrasetup --app DIR [--work DIR] [--kind 3|4|2] [--connection ODBC] [--host ODBC] [--no-schema]
#include "schema/installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Creates a tamra installation."));
    p.addHelpOption();
    p.addOption({QStringLiteral("app"), QStringLiteral("Application folder."), QStringLiteral("dir")});
    p.addOption({QStringLiteral("work"), QStringLiteral("Working folder for app_path.txt (default: current)."),
                 QStringLiteral("dir")});
    p.addOption({QStringLiteral("kind"), QStringLiteral("Database kind: 2 MS SQL Server, 3 SQLite, 4 PostgreSQL."),
                 QStringLiteral("digit"), QStringLiteral("3")});
    p.addOption({QStringLiteral("connection"), QStringLiteral("ODBC connection string of the business database."),
                 QStringLiteral("odbc")});
    p.addOption({QStringLiteral("host"), QStringLiteral("ODBC connection string of the host database."),
                 QStringLiteral("odbc")});
    p.addOption({QStringLiteral("no-schema"), QStringLiteral("Do not create the business schema.")});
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
    if (o.kind == tamra::db::DbKind::Unknown) {
        std::fprintf(stderr, "unknown database kind\n");
        return 2;
    }
    const QString error = tamra::install::createInstallation(o);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("installation created in %s\n", qPrintable(QDir(o.appFolder).absolutePath()));
    return 0;
}
