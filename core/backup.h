#pragma once
// Closing the main program: the quit question, the backup copy of the SQLite business
// database into the "backup" folder under the day of the month, and the backup advice.
#include "core/sharedstate.h"

#include <QDate>
#include <QString>

class QWidget;

namespace tamra::backup {

inline const QString QuitQuestionThai = QStringLiteral("ต้องการเลิกการทำงาน ?");
inline const QString QuitQuestionEnglish = QStringLiteral("To Close the program Yes/No ?");
// The Thai backup question names the installation's own backup folder where the old text named
// "c:\tamraservice50\backup\tamraservicexx.s3db"; the rest of the text stays as it was.
QString backupQuestionThai(const QString& appPath);
inline const QString BackupQuestionEnglish =
    QStringLiteral("Backup data now Yes/No ? (for SQlite Database only)");
inline const QString BackupAdvice =
    QStringLiteral("ต้องสำรองข้อมูลไว้ เพื่อความไม่ประมาท หากมีปัญหาจะได้นำกลับมาใช้ได้ทันที  ศึกษาวิธีการ Backup หรือ Restore "
                   "ได้จากคู่มือของ ฐานข้อมูลที่เลือกใช้  ....   < นี่เป็นข้อความเตือน ไม่ใช่เป็นการสำรองข้อมูล > ");

// AppPath + "tamraservice.s3db".
QString sourcePath(const QString& appPath);
// AppPath + "backup/tamraservice" + day of the month (1..31) + ".s3db".
QString copyPath(const QString& appPath, const QDate& day);

// Why a copy was not made; detail holds the path concerned and the system's reason.
enum class CopyFailure { None, NoSource, NoFolder, NotWritten };
struct CopyResult {
    CopyFailure failure = CopyFailure::None;
    QString detail;
    explicit operator bool() const { return failure == CopyFailure::None; }
};

// Copies the business database file to the copy of that day, creating the "backup" folder when
// it is missing. The copy is first written beside the old one under a temporary name, readable
// by its owner only like the database it copies, and replaces the old one only when complete;
// a SQLite database (dbDialect "3") is copied as a consistent snapshot even while other programs
// use it. Shows nothing.
CopyResult makeCopy(const QString& appPath, const QString& dbDialect, const QDate& day);
// The message for a failed copy, in Thai or English.
QString copyFailedMessage(const CopyResult& result, bool thai);

// The quit question of the language: Stay (No), Leave (Yes), or LeaveSilently for a language
// without the question (no backup question either).
enum class Quit { Stay, Leave, LeaveSilently };
Quit askQuit(const SharedState& state, QWidget* parent);
// The backup question; makes today's copy when the answer is Yes and says so when it fails.
void askBackup(const SharedState& state, QWidget* parent);

} // namespace tamra::backup
