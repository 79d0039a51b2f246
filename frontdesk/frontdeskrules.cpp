/*
 * Turns codes and settings into what the front-desk window shows: the skin file, its style sheet,
 * captions and field labels from fixed tables. These functions keep no state; skinFor gets the
 * previous skin passed in, and its result feeds styleSheetFor. checkLogin is the one that goes to
 * the database, through the shared user login, and then looks at a single right.
 */
#include "frontdeskrules.h"

#include "core/users.h"

#include <QFileInfo>

namespace tamra::frontdesk {

Skin skinFor(const QString& code, const QString& appPath, const Skin& previous) {
    Skin s = previous;
    s.on = false;
    static const struct {
        const char* code;
        const char* file;
    } files[] = {{"1", "mxskin23.skn"}, {"2", "mxskin24.skn"}, {"3", "mxskin28.skn"}, {"4", "itunes.skn"}};
    if (code == QLatin1String("0"))
        s.file.clear();
    // The path is joined without a separator, so appPath must end with one: "/app/" and code "2"
    // give "/app/mxskin24.skn". An unknown code matches no entry, and the file copied from
    // previous stays.
    for (const auto& f : files)
        if (code == QLatin1String(f.code))
            s.file = appPath + QLatin1String(f.file);
    s.on = code != QLatin1String("0");
    return s;
}

QString styleSheetFor(const Skin& skin) {
    if (!skin.on || skin.file.isEmpty())
        return {};
    // The folder is dropped and letter case ignored, so the look depends on the file name alone.
    const QString name = QFileInfo(skin.file).fileName();
    // Window, button and box colours of each look.
    struct Look {
        const char* file;
        const char* window;
        const char* text;
        const char* button;
        const char* buttonText;
        const char* border;
    };
    // The names must match those in skinFor; a file without an entry here gives an empty style
    // sheet.
    static const Look looks[] = {
        {"mxskin23.skn", "#dfe7f2", "#1d2a3a", "#4a78b0", "#ffffff", "#2f5686"},
        {"mxskin24.skn", "#e9efe4", "#22311c", "#5e8c46", "#ffffff", "#3f6a2c"},
        {"mxskin28.skn", "#3a3d42", "#f0f0f0", "#5b6068", "#ffffff", "#202226"},
        {"itunes.skn", "#e8e8e8", "#202020", "#f6f6f6", "#202020", "#9a9a9a"},
    };
    for (const Look& l : looks) {
        if (name.compare(QLatin1String(l.file), Qt::CaseInsensitive) != 0)
            continue;
        // One call fills all the places, and %5, the border colour, is used twice.
        return QStringLiteral("QWidget { background-color: %1; color: %2; }\n"
                              "QPushButton, QToolButton { background-color: %3; color: %4; border: 1px solid %5;"
                              " border-radius: 3px; padding: 4px 10px; }\n"
                              "QPushButton:disabled, QToolButton:disabled { color: #9a9a9a; }\n"
                              "QLineEdit, QPlainTextEdit, QComboBox, QTableView, QTableWidget { background-color: "
                              "#ffffff; color: #000000; border: 1px solid %5; }\n")
            .arg(QLatin1String(l.window), QLatin1String(l.text), QLatin1String(l.button),
                 QLatin1String(l.buttonText), QLatin1String(l.border));
    }
    return {};
}

// users::login may write a password hash before the right is looked at, so even a NotAdmitted
// result can have changed the user row.
Login checkLogin(tamra::db::Connection& c, const QString& name, const QString& password) {
    const auto user = tamra::users::login(c, name, password);
    if (!user)
        return Login::Wrong;
    // Counted from zero: index 14 is ac15.
    return user->rights[14] ? Login::Admitted : Login::NotAdmitted;
}

Captions captionsFor(const QString& langCode) {
    if (langCode == QLatin1String("1"))
        return {QStringLiteral("SERVICE"), QStringLiteral("Service Job"), QStringLiteral("Set Printing"),
                QStringLiteral("Exit")};
    return {WindowCaption, QStringLiteral("รับงานซ่อม / ส่งคืน"), QStringLiteral("คั้งค่าการพิมพ์"),
            QStringLiteral("เลิกการทำงาน")};
}

QString branchText(const QString& officeNo) {
    return QStringLiteral("สาขา ") + officeNo;
}

tamra::service::CategoryLabels narrowCategoryLabels(const QString& category, const QString& langCode, int series) {
    // Intake date, promised date, number, condition, other; for "Thai", "English" or either.
    struct Row {
        const char* category;
        const char* lang; // nullptr: either language
        const char *intake, *promised, *number, *condition, *other;
    };
    // At most one row fits a category and language, so the loop needs no early exit. Category "0"
    // with language "2" fits none, and the labels come back as default-constructed.
    static const Row rows[] = {
        {"0", "0", "วันที่รับซ่อม", "วันนัดรับคืน", "เลข S/N", "สภาพ", "เลขไมล์"},
        {"0", "1", "Serv. Date", "Eval. Date", "เลขทะเบียน", "สภาพ", "เลขไมล์"},
        {"1", nullptr, "วันที่รับแจ้ง", "วันที่นัด", "Serial No.", "เงื่อนไข", "BTU."},
        {"2", nullptr, "วันที่รับซ่อม", "วันที่นัดรับ", "เลข/SN:", "สภาพ", "อื่น ๆ"},
        {"3", "0", "วันที่รับซ่อม", "วันที่นัดรับ", "เลข IMEI:", "สภาพ", "อื่น ๆ"},
        {"3", "1", "วันที่รับซ่อม", "วันที่นัดรับ", "เลข/SN:", "สภาพ", "อื่น ๆ"},
    };
    tamra::service::CategoryLabels l;
    for (const Row& r : rows) {
        if (category != QLatin1String(r.category) || (r.lang && langCode != QLatin1String(r.lang)))
            continue;
        l.intakeDate = QString::fromUtf8(r.intake);
        // Replaces the label just taken from the table: category "1" with series 7 gets the
        // quotation date, with any series but 7 and 8 the table's text.
        if (category == QLatin1String("1") && (series == 7 || series == 8))
            l.intakeDate = QStringLiteral("วันที่เสนอราคา");
        l.promisedDate = QString::fromUtf8(r.promised);
        l.number = QString::fromUtf8(r.number);
        l.condition = QString::fromUtf8(r.condition);
        l.other = QString::fromUtf8(r.other);
    }
    return l;
}

} // namespace tamra::frontdesk
