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
inline const QString BackupQuestionThai = QStringLiteral(
    "ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ? (เฉพาะฐานข้อมูล SQlite เท่านั้น) ข้อมูลจะเก็บอยู่ที่ "
    "c:\\tamraservice50\\backup\\tamraservicexx.s3db อักษร xx คือวันที่ ที่ Backup เวลานำกลับมา Restore "
    "จะต้องลบ xx ออกก่อนจึงจะใช้ได้ ");
inline const QString BackupQuestionEnglish =
    QStringLiteral("Backup data now Yes/No ? (for SQlite Database only)");
inline const QString BackupAdvice =
    QStringLiteral("ต้องสำรองข้อมูลไว้ เพื่อความไม่ประมาท หากมีปัญหาจะได้นำกลับมาใช้ได้ทันที  ศึกษาวิธีการ Backup หรือ Restore "
                   "ได้จากคู่มือของ ฐานข้อมูลที่เลือกใช้  ....   < นี่เป็นข้อความเตือน ไม่ใช่เป็นการสำรองข้อมูล > ");

// AppPath + "tamraservice.s3db".
QString sourcePath(const QString& appPath);
// AppPath + "backup/tamraservice" + day of the month (1..31) + ".s3db".
QString copyPath(const QString& appPath, const QDate& day);

// Copies the business database file to the copy of that day. The copy is first written beside
// the old one under a temporary name and replaces it only when complete; a SQLite database
// (dbDialect "3") is copied as a consistent snapshot even while other programs use it.
// False when nothing was written (no file, no "backup" folder, a failed copy); nothing is shown.
bool makeCopy(const QString& appPath, const QString& dbDialect, const QDate& day);

// The quit question of the language: Stay (No), Leave (Yes), or LeaveSilently for a language
// without the question (no backup question either).
enum class Quit { Stay, Leave, LeaveSilently };
Quit askQuit(const SharedState& state, QWidget* parent);
// The backup question; makes today's copy when the answer is Yes.
void askBackup(const SharedState& state, QWidget* parent);

} // namespace tamra::backup
