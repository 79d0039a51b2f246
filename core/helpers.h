#pragma once
// Shared helper routines (amounts in words, Buddhist-era dates, terms, padding, CSV export).
//
// Date texts are "dd/mm/yyyy" with the Buddhist-era year (Christian year + 543). The blank
// date text "  /  /    " stands for no date; as a date value "no date" is a null QDate.
//
// Bad input never throws and never crashes:
// - A date text whose day, month or year is not a number (all digits) is not a valid date:
//   IsValidThaiDate gives false, ThaiTextToDate shows its "wrong date" box.
// - DueDateFromTerm and PeriodEndFromTerm return the given date text unchanged when its
//   day, month or year cannot be read as numbers (the blank date text stays blank, an
//   empty text stays empty), and also for month and year terms when the day or month is
//   out of range. For day terms the date is read with ThaiTextToDate: a text that is no
//   date shows its box and the result is the blank date text.
// - The amount routines return an empty text for a text that is no decimal number and for
//   amounts of 1,000,000,000 or more (outside their nine-digit range).
// - FirstDayOfMonthText and LastDayOfMonthText give the blank date text for a month outside
//   1 to 12; MonthLength gives 0 for it.
#include <QDate>
#include <QString>

class QSqlQuery;
class QSqlQueryModel;
class QWidget;

namespace tamra {

// The blank date text, "  /  /    ".
QString blankDateText();

// Amounts in words. The amount is a decimal text, normally formatted "#######0.00".
QString BahtTextThai(const QString& amount);
QString BahtTextEnglish(const QString& amount);

// Date value -> date text; a null date gives the blank date text.
QString DateToThaiText(const QDate& date);
// Date text -> date value; a bad text shows an information box and gives a null date.
QDate ThaiTextToDate(const QString& text, QWidget* parent = nullptr);
// Ten characters, month 1 to 12 and day not above the month's length (day 00 passes).
bool IsValidThaiDate(const QString& text);
// A date as a user types it into a date field: a real day (IsValidThaiDate) whose Buddhist-era
// year lies within 100 years of this year's, so that a Christian-era year typed by habit
// (05/01/2027) or a day that does not exist (31/02/2567) gets the date message.
bool IsTypedThaiDate(const QString& text);
// The date message: a date that is no real day, or not of these times.
QString WrongDateText();
// True when the text is a decimal number; otherwise shows "ตัวเลข...ไม่ถูกต้อง " and gives false.
bool IsValidNumber(const QString& text, QWidget* parent = nullptr);

// Payment due date from a credit term ("สด"/"Cash", "N ว."/"N D.", "N ด."/"N M.").
QString DueDateFromTerm(const QString& dateText, const QString& term, QWidget* parent = nullptr);
// Warranty end from a warranty term ("N ว.", "N ด.", "N ป.").
QString PeriodEndFromTerm(const QString& startText, const QString& term, QWidget* parent = nullptr);

// Month helpers; the year is Buddhist-era and is written as given.
QString FirstDayOfMonthText(int month, int buddhistYear);
QString LastDayOfMonthText(int month, int buddhistYear);
// 31/30 days, February 29 when (year - 543) is divisible by 4 (no century rule).
int MonthLength(int month, int buddhistYear);

// Trimmed text with "0" in front up to width; never cut; empty stays empty.
QString ZeroPadLeft(const QString& text, int width);
// A time text of other than 8 characters gets one "0" in front.
QString PadTimeText(const QString& text);

// Writes a result table to a CSV file: field names and values in single quotes, "," between,
// CRLF after every line, Windows-874 bytes; shows the outcome. An empty table writes no file.
// The query is walked from its first row and left after its last row. A query that is not
// active or fails while being read throws tamra::db::DbError and writes nothing. True when the
// file was written.
bool ExportDatasetCsv(const QString& path, QSqlQuery& table, QWidget* parent = nullptr);
// The same for the result behind a grid (every row is fetched first).
bool ExportDatasetCsv(const QString& path, QSqlQueryModel& table, QWidget* parent = nullptr);

} // namespace tamra
