#pragma once
// The creation sequence of the main window: configuration files, the control database,
// the settings row and the database version test. Fills the shared state.
#include "core/sharedstate.h"
#include "platform/db.h"

#include <QString>

namespace tamra::startup {

// Captions of the main window.
inline const QString DesignedCaption =
    QStringLiteral(" Ostra   TamraSERVICE 5.58  โปรแกรมบริหารงานซ่อม - บริการ และงานขาย");
inline const QString ThaiCaption =
    QStringLiteral(" Ostra   TamraSerVice 5.58  โปรแกรมบริหารงานซ่อม - บริการและงานขาย");
inline const QString EnglishCaption = QStringLiteral(" Ostra   TamraSerVice 5.58");
inline const QString ApplicationTitle = QStringLiteral("Ostra  TamraSERVICE 5.0");
inline const QString RequiredVersion = QStringLiteral("558");

struct Result {
    bool configurationRead = false; // false: a configuration file could not be opened
    bool settingsRead = false;
    bool versionOk = false;
    bool terminate = false; // the program must end (wrong database version)
    QString caption;        // the caption the main window takes
};

struct Options {
    QString workingFolder;    // where "app_path.txt" is; empty: the current folder
    bool checkVersion = true; // the front-desk program makes no version test
    bool showVersionMessage = true;
};

// Steps 1 and 3 to 10 (step 2, disabling the menu, is the main window's). Messages go through
// the message layer.
Result run(SharedState& state, const Options& options = {});

// The message shown when a file of the installation cannot be opened.
QString cannotOpenMessage(const QString& path, const QString& reason);

// Reads a one-line configuration file; ok is false and error holds the message when it cannot be
// opened.
struct FileText {
    bool ok = false;
    QString text;
    QString error;
};
FileText readConfigFile(const QString& path);

// The message of a settings row that cannot be read: a connection that failed or a lock that
// was not released in time adds its plain reason on a second line.
QString settingsFailureMessage(const tamra::db::DbError& e);

// The caption rule of step 10.
QString captionFor(const QString& os, const QString& langCode);

} // namespace tamra::startup
