/*
 * Makes one backup copy of the business database per day of the month and asks the questions shown
 * when the program closes. makeCopy checks the source, makes sure the folder exists, fills a
 * temporary file next to the target and finally renames it over the target, so an earlier copy
 * stays intact until the new one is complete. The helpers report failure through a bool or an
 * empty name plus an error text, which makeCopy turns into a CopyResult. Only askQuit and
 * askBackup show anything to the user; askBackup joins the question, the copy and the failure
 * message.
 */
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

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An empty file in the backup folder that nothing else uses, readable by its owner only (as
// temporary files are created); the copy is written into it, so it never has a wider mode.
QString createTempBeside(const QString& target, QString* error) {
    // Qt replaces the XXXXXX with characters that give an unused name. Keeping the file in the
    // target's own folder lets the final rename stay within one file system.
    QTemporaryFile f(target + QStringLiteral(".XXXXXX.tmp"));
    // Without this the file would be deleted when f goes out of scope, before the copy is written.
    // From here on the caller has to rename or remove it.
    f.setAutoRemove(false);
    if (!f.open()) {
        *error = f.errorString();
        return {};
    }
    f.setPermissions(OwnerOnly);
    return f.fileName();
}

bool snapshotSqlite(const QString& source, const QString& temp, QString* error) {
    auto c = tamra::db::Connection::openLocal(source, true);
    if (!c->isOpen()) {
        *error = c->lastError();
        return false;
    }
    try {
        // VACUUM INTO accepts a target that is missing or empty, so the empty temporary file is
        // suitable. It reads the source in one transaction, which gives a consistent state even if
        // others are writing.
        c->exec(QStringLiteral("VACUUM INTO ?"), {temp});
    } catch (const tamra::db::DbError& e) {
        *error = e.message();
        return false;
    }
    // An empty result counts as a failure, but sets no error text; the message then shows only the
    // path.
    return QFileInfo(temp).size() > 0;
}

bool copyBytes(const QString& source, const QString& temp, QString* error) {
    QFile in(source), out(temp);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = out.errorString();
        return false;
    }
    QByteArray block;
    // Copies in blocks of 1 MiB, so memory use does not grow with the database. read returns an
    // empty block both at the end and on an error, which is why in.error() is checked after the
    // loop.
    while (!(block = in.read(1 << 20)).isEmpty())
        if (out.write(block) != block.size()) {
            *error = out.errorString();
            return false;
        }
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return false;
    }
    // Pushes out what QFile still buffers, so that a full disk is noticed here and not after the
    // old copy has been replaced.
    if (!out.flush()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool replaceWith(const QString& temp, const QString& target, QString* error) {
    std::error_code ec;
    // Unlike QFile::rename, this replaces an existing target. The UTF-16 text keeps Thai
    // characters in the path intact, and the error_code form reports failure without throwing.
    std::filesystem::rename(std::filesystem::path(temp.toStdU16String()),
                            std::filesystem::path(target.toStdU16String()), ec);
    if (ec)
        *error = QString::fromStdString(ec.message());
    return !ec;
}

// The path on a line of its own, then the system's reason.
QString joined(const QString& path, const QString& reason) {
    const QString shown = QDir::toNativeSeparators(path);
    return reason.isEmpty() ? shown : shown + QStringLiteral("\n") + reason;
}

} // namespace

QString backupQuestionThai(const QString& appPath) {
    return QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ ") +
           QDir::toNativeSeparators(appPath + QStringLiteral("backup/tamraservicexx.s3db")) +
           QStringLiteral(" อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore จะต้องลบ xx ออกก่อนจึงจะใช้ได้ ");
}

QString sourcePath(const QString& appPath) {
    return appPath + QStringLiteral("tamraservice.s3db");
}

QString copyPath(const QString& appPath, const QDate& day) {
    // The day has no leading zero: the 5th gives tamraservice5.s3db. The same day of the next
    // month overwrites it, so at most 31 copies build up for valid dates.
    return appPath + QStringLiteral("backup/tamraservice") + QString::number(day.day()) +
           QStringLiteral(".s3db");
}

CopyResult makeCopy(const QString& appPath, const QString& dbDialect, const QDate& day) {
    const QString source = sourcePath(appPath);
    const QString target = copyPath(appPath, day);
    // Checked first, so that a missing database leaves no new folder or temporary file behind.
    if (!QFileInfo(source).isFile())
        return CopyResult{CopyFailure::NoSource, joined(source, {})};
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), ec);
        // The folder is looked at again because the path may exist as something other than a
        // directory; if the system gave no reason, a fixed text is used.
        if (ec || !QFileInfo(folder).isDir())
            return CopyResult{CopyFailure::NoFolder,
                              joined(folder, ec ? QString::fromStdString(ec.message())
                                                : QStringLiteral("Not a directory"))};
    }
    QString error;
    const QString temp = createTempBeside(target, &error);
    if (temp.isEmpty())
        return CopyResult{CopyFailure::NotWritten, joined(target, error)};
    // Dialect "3" goes through SQLite itself; every other value gets a plain byte copy of the same
    // file.
    const bool written = dbDialect == QLatin1String("3") ? snapshotSqlite(source, temp, &error)
                                                         : copyBytes(source, temp, &error);
    // The rename is tried only if the copy was written in full. On either failure the temporary
    // file is removed, because its automatic removal was switched off, and the previous copy of
    // that day stays as it was.
    if (!written || !replaceWith(temp, target, &error)) {
        QFile::remove(temp);
        return CopyResult{CopyFailure::NotWritten, joined(target, error)};
    }
    return {};
}

QString copyFailedMessage(const CopyResult& r, bool thai) {
    switch (r.failure) {
    case CopyFailure::None:
        return {};
    case CopyFailure::NoSource:
        return (thai ? QStringLiteral("สำรองข้อมูลไม่สำเร็จ ไม่พบแฟ้มฐานข้อมูล\n")
                     : QStringLiteral("Backup failed: the database file does not exist:\n")) +
               r.detail;
    case CopyFailure::NoFolder:
        return (thai ? QStringLiteral("สำรองข้อมูลไม่สำเร็จ สร้างโฟลเดอร์ backup ไม่ได้\n")
                     : QStringLiteral("Backup failed: cannot create the backup folder:\n")) +
               r.detail;
    // Leaves the switch for the shared return below, which also gives the function a result for a
    // value outside the enum.
    case CopyFailure::NotWritten:
        break;
    }
    return (thai ? QStringLiteral("สำรองข้อมูลไม่สำเร็จ เขียนแฟ้มสำรองไม่ได้\n")
                 : QStringLiteral("Backup failed: cannot write the copy:\n")) +
           r.detail;
}

Quit askQuit(const SharedState& s, QWidget* parent) {
    const bool thai = s.LangCode == QLatin1String("0");
    // Only "0" (Thai) and "1" (English) have a question; with any other code nothing is shown and
    // the caller gets LeaveSilently.
    if (!thai && s.LangCode != QLatin1String("1"))
        return Quit::LeaveSilently;
    return tamra::ui::askYesNo(thai ? QuitQuestionThai : QuitQuestionEnglish, parent) ? Quit::Leave
                                                                                      : Quit::Stay;
}

void askBackup(const SharedState& s, QWidget* parent) {
    const bool thai = s.LangCode == QLatin1String("0");
    if (!tamra::ui::askYesNo(thai ? backupQuestionThai(s.AppPath) : BackupQuestionEnglish, parent))
        return;
    const CopyResult r = makeCopy(s.AppPath, s.DbDialect, tamra::clock::today());
    // Only a failure is shown; after a successful copy the user sees no message. Any language code
    // other than "0" gets the English texts here.
    if (!r)
        tamra::ui::warning(copyFailedMessage(r, thai), parent);
}

} // namespace tamra::backup
