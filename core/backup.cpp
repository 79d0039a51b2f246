#include "backup.h"

#include "platform/clock.h"
#include "platform/db.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace tamra::backup {
namespace {

// A file name in the backup folder that nothing else uses; the file itself is not created.
QString unusedNameBeside(const QString& target) {
    QTemporaryFile probe(target + QStringLiteral(".XXXXXX.tmp"));
    if (!probe.open())
        return {};
    const QString name = probe.fileName();
    probe.close();
    probe.remove();
    return name;
}

bool snapshotSqlite(const QString& source, const QString& temp) {
    auto c = tamra::db::Connection::openLocal(source, true);
    if (!c->isOpen())
        return false;
    try {
        c->exec(QStringLiteral("VACUUM INTO ?"), {temp});
    } catch (const tamra::db::DbError&) {
        return false;
    }
    return QFileInfo::exists(temp);
}

bool replaceWith(const QString& temp, const QString& target) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temp.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), ec);
    return !ec;
}

} // namespace

QString sourcePath(const QString& appPath) {
    return appPath + QStringLiteral("tamraservice.s3db");
}

QString copyPath(const QString& appPath, const QDate& day) {
    return appPath + QStringLiteral("backup/tamraservice") + QString::number(day.day()) +
           QStringLiteral(".s3db");
}

bool makeCopy(const QString& appPath, const QString& dbDialect, const QDate& day) {
    const QString source = sourcePath(appPath);
    const QString target = copyPath(appPath, day);
    if (!QFileInfo(source).isFile() || !QFileInfo(QFileInfo(target).absolutePath()).isDir())
        return false;
    const QString temp = unusedNameBeside(target);
    if (temp.isEmpty())
        return false;
    const bool written =
        dbDialect == QLatin1String("3") ? snapshotSqlite(source, temp) : QFile::copy(source, temp);
    if (!written || !replaceWith(temp, target)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

Quit askQuit(const SharedState& s, QWidget* parent) {
    const bool thai = s.LangCode == QLatin1String("0");
    if (!thai && s.LangCode != QLatin1String("1"))
        return Quit::LeaveSilently;
    return tamra::ui::askYesNo(thai ? QuitQuestionThai : QuitQuestionEnglish, parent) ? Quit::Leave
                                                                                      : Quit::Stay;
}

void askBackup(const SharedState& s, QWidget* parent) {
    const bool thai = s.LangCode == QLatin1String("0");
    if (tamra::ui::askYesNo(thai ? BackupQuestionThai : BackupQuestionEnglish, parent))
        makeCopy(s.AppPath, s.DbDialect, tamra::clock::today());
}

} // namespace tamra::backup
