#pragma once
// The business schema files and the set-up of an installation folder.
// The programs never create or alter the schema; the set-up tool and the tests do, from here.
#include "platform/db.h"

#include <QString>

namespace tamra::install {

using tamra::db::DbKind;

// The business schema (tables and indexes) of a database kind, and the rows every database holds.
QString businessSchema(DbKind kind);
QString businessSeed(DbKind kind);
// The host database's table send_report.
QString hostSchema(DbKind kind);
// Local SQLite files: "data_control.abs" and "data_tamra.abs".
QString controlSchema();
QString tamraLocalSchema();

// Applies schema and seed rows to an empty business database.
void createBusinessDatabase(tamra::db::Connection& connection);

// ODBC connection string of a SQLite business database file.
QString sqliteConnectionString(const QString& path);

struct InstallationOptions {
    QString appFolder;     // the application folder (created when missing)
    QString workingFolder; // where "app_path.txt" is written; empty: none written
    DbKind kind = DbKind::Sqlite;
    // Business database. For SQLite empty means "tamraservice.s3db" in the application folder.
    QString businessConnectionString;
    bool createBusiness = true; // apply the schema to the business database
    // Host database of the repair-status publishing; empty: a SQLite file "host.s3db" beside it.
    QString hostConnectionString;
    QString cashDrawerPort = QStringLiteral("0");
};

// The business database of the options: the given connection string, or for SQLite the file
// "tamraservice.s3db" in the application folder.
QString businessConnectionString(const InstallationOptions& options);

// The about box's text file in the application folder, and what the set-up tool writes there:
// the program, its version and its licence.
inline const QString AboutTextFile = QStringLiteral("tamraservice50LC.txt");
QString aboutText();

// Creates the three text files, the about box's text (unless one is there), "data_control.abs" (readable by its owner only) and, when asked,
// the business database. Returns an empty string on success, else what went wrong.
QString createInstallation(const InstallationOptions& options);

} // namespace tamra::install
