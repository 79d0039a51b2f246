#pragma once
// Rules of the front-desk main window: the skin a skin code chooses, the login by the
// front-desk right, the captions of the language and the status bar texts.
#include "platform/db.h"
#include "service/jobs/servicerules.h"

#include <QString>
#include <QStringList>

namespace tamra::frontdesk {

// The skin component: a skin file (empty: none chosen) and whether it is switched on.
struct Skin {
    bool on = false;
    QString file;
    bool operator==(const Skin&) const = default;
};

// ApplySkin: the component is switched off, given the file of the code ("0" none, "1"
// mxskin23, "2" mxskin24, "3" mxskin28, "4" itunes, each in the application folder; any other
// code keeps the file it had) and switched on again for every code but "0".
Skin skinFor(const QString& code, const QString& appPath, const Skin& previous);

// The Qt style sheet that stands for the skin: empty while it is off or has no file; each of
// the four skin files has a look of its own.
QString styleSheetFor(const Skin& skin);

// The login of the front desk, through the shared password check.
enum class Login {
    Wrong,       // no user with that name and password
    Admitted,    // right ac15 is 1
    NotAdmitted, // the password is right but the user lacks ac15
};
// Throws DbError when the user table cannot be read.
Login checkLogin(tamra::db::Connection& c, const QString& name, const QString& password);

// The captions that follow the language; only "1" gives English.
struct Captions {
    QString window, narrowJob, printSettings, quit;
};
Captions captionsFor(const QString& langCode);

inline const QString WindowCaption = QStringLiteral(" Ostra  TamraSERVICE 5.3  รับงาน / ส่งคืน ");
inline const QString ApplicationTitle = QStringLiteral("Ostra Front Service");
inline const QString WrongLogin = QStringLiteral("...ไม่ถูกต้อง...");
inline const QString CloseOthersFirst = QStringLiteral("ปิดหน้าต่างอื่น ๆ ก่อน...");
// Relative to the working folder.
inline const QString HelpVideo = QStringLiteral("help_tamraservice/kvl_overview_service.mp4");

// The narrow job form's labels by repair category: intake date, promised date, number,
// condition and other, for the category, the language code and the form's series (kinds 7
// and 8 are quotations). Rows of one language are skipped for a language code other than "0"
// and "1"; an empty text keeps the caption as it is.
tamra::service::CategoryLabels narrowCategoryLabels(const QString& category, const QString& langCode, int series);

// "สาขา " and the branch number.
QString branchText(const QString& officeNo);

} // namespace tamra::frontdesk
