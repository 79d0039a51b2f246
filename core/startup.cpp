#include "startup.h"

#include "core/settings.h"
#include "platform/db.h"
#include "platform/desktop.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>

namespace tamra::startup {

using tamra::db::Connection;
using tamra::db::DbError;

QString cannotOpenMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
}

FileText readConfigFile(const QString& path) {
    FileText r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = cannotOpenMessage(path, f.errorString());
        return r;
    }
    r.ok = true;
    r.text = QString::fromUtf8(f.readAll());
    return r;
}

QString settingsFailureMessage(const DbError& e) {
    QString text = QStringLiteral("ระบบฐานข้อมูลไม่รองรับ ...");
    switch (e.failure()) {
    case tamra::db::Failure::Other:
    case tamra::db::Failure::NoConnectionString: // the provider message has said so
        break;
    default:
        text += QLatin1Char('\n') + e.message();
    }
    return text;
}

QString captionFor(const QString& os, const QString& langCode) {
    if (os == QLatin1String("0") || os == QLatin1String("1"))
        return langCode == QLatin1String("0") ? ThaiCaption : EnglishCaption;
    return DesignedCaption;
}

namespace {

// The application folder: the file's content, with a trailing line break removed
// (editors add one) and the system's "\" separators made portable.
QString appPathFrom(QString text) {
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return tamra::desktop::portablePath(text);
}

// Step 5: the connection string of the kind, from the control database.
void readProvider(SharedState& s) {
    bool found = false;
    {
        auto control = Connection::openLocal(s.AppPath + QStringLiteral("data_control.abs"), true);
        if (control->isOpen()) {
            try {
                QSqlQuery q = control->exec(
                    QStringLiteral("SELECT PROV_NO, PROV_NAME FROM provider ORDER BY PROV_NO, rowid"));
                while (q.next()) {
                    if (q.value(0).toString().compare(s.DbDialect, Qt::CaseInsensitive) == 0) {
                        s.DbConnectionString = q.value(1).toString();
                        found = true;
                        break;
                    }
                }
            } catch (const DbError&) {
                // No provider table: reported as a missing row.
            }
        }
    }
    if (!found) {
        s.DbConnectionString.clear();
        tamra::ui::info(s.DbDialect + QStringLiteral("   ไม่พบข้อมูล PROVIDER ..."));
    }
}

} // namespace

Result run(SharedState& s, const Options& options) {
    Result r;
    s.BrowseMode = QStringLiteral("0");
    r.caption = DesignedCaption;

    const QString working = options.workingFolder.isEmpty() ? QDir::currentPath() : options.workingFolder;
    const FileText appPath = readConfigFile(QDir(working).filePath(QStringLiteral("app_path.txt")));
    if (!appPath.ok) {
        tamra::ui::error(appPath.error);
        return r;
    }
    s.AppPath = appPathFrom(appPath.text);

    const FileText dialect = readConfigFile(s.AppPath + QStringLiteral("App_Database.txt"));
    if (!dialect.ok) {
        tamra::ui::error(dialect.error);
        return r;
    }
    s.DbDialect = dialect.text.trimmed();

    readProvider(s);

    const FileText cash = readConfigFile(s.AppPath + QStringLiteral("App_Cash.txt"));
    if (!cash.ok) {
        tamra::ui::error(cash.error);
        return r;
    }
    s.CashDrawerPort = cash.text.trimmed();
    r.configurationRead = true;

    // Step 8 reads into a copy, so that a row that cannot be read whole leaves every settings
    // value empty.
    QString os;
    try {
        SharedState read = s;
        Connection c(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
        const tamra::settings::Row row = tamra::settings::readSorvigsys(c);
        os = row.text("OS");
        read.OfficeTaxId = row.text("OF_TAXID");
        read.OfficeName = row.text("OF_NAME");
        read.OfficeAddr1 = row.text("OF_ADD1");
        read.OfficeAddr2 = row.text("OF_ADD2");
        read.OfficeAddr4 = row.text("OF_ADD4");
        read.OfficeZip = row.text("OF_ZIP");
        read.OfficeTel = row.text("OF_TEL");
        read.OfficeFax = row.text("OF_FAX");
        read.OfficeEmail = row.text("OF_EMAIL");
        read.LangCode = row.text("LANGQUE");
        read.StockCheckFlag = row.text("FG_STOCK");
        read.ChequeTop = row.real("PRN_C_TOP");
        read.ChequeLeft = row.real("PRN_C_LEFT");
        read.SkinBusiness = row.text("SKIN_BUSINESS");
        read.HaveVat = row.text("HAVE_VAT");
        read.VatType = row.text("TYPE_VAT");
        read.BrowseMode = os;
        read.AutoPilot = row.text("AUTO_PILOT");
        read.PrintCopies = row.integer("print_copy");
        read.PosConfirm = row.text("pos_confirm");
        const QString version = row.text("OF_VERSION").trimmed();
        read.OfficeNo = row.text("OF_NO");
        read.StartOfficeNo = read.OfficeNo;
        s = read;
        r.settingsRead = true;
        tamra::db::setEnglishMessages(s.LangCode != QLatin1String("0"));

        // Step 9.
        if (options.checkVersion && version != RequiredVersion) {
            r.terminate = true;
            if (options.showVersionMessage)
                tamra::ui::error(
                    s.LangCode == QLatin1String("0")
                        ? QStringLiteral(
                              "ฐานข้อมูลเก่าเกินไป ไม่รองรับ.....โปรแกรมจะปิดตัวเอง...กรุณาติดต่อเจ้าของโปรแกรม")
                        : QStringLiteral(
                              "Database not support.....Application will Terminate...Contact Support"));
        }
        r.versionOk = !r.terminate;
    } catch (const DbError& e) {
        os.clear();
        tamra::ui::error(settingsFailureMessage(e));
    }

    r.caption = captionFor(os, s.LangCode);
    return r;
}

} // namespace tamra::startup
