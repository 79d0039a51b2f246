#pragma once
// Reading a register's table a record at a time: the current record of the window, moved by
// its code through the table's indexes, and the grids of the search panel, which fetch only the
// rows they show. Nothing here holds the whole table; each move asks the database, so rows
// that another workstation changed show as soon as they are reached.
//
// Codes are compared as the database orders them; "letter case ignored" is the database's
// upper-case form (sql::equalsIgnoringCase). Every method that reads may throw DbError and
// leaves the current record as it was when it does.
#include "platform/db.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <map>
#include <vector>

namespace tamra::registers {

// What a register reads: its table and columns, the code first. Numeric columns are shown as
// numberText shows them, a NULL as "".
struct RowSource {
    QString table;
    QStringList columns;
    std::vector<bool> numeric; // per column; missing entries are text

    QString code() const { return columns.first(); }
    QString select() const; // "SELECT c1, c2, ... FROM table"
    QStringList rowFrom(const QSqlQuery& q) const;
};

class RegisterRows {
public:
    RegisterRows(tamra::db::Connection& db, RowSource source);

    const RowSource& source() const { return m_source; }
    bool hasCurrent() const { return !m_current.isEmpty(); }
    const QStringList& current() const { return m_current; }
    QString value(int column) const; // "" without a current record
    QString code() const { return value(0); }

    // Each returns whether a record is current afterwards.
    bool first();
    bool last();
    bool next(); // at the end (or when the rest was deleted): the last record
    bool prior();
    // The record with this code, letter case ignored (an exact match first); when none has it
    // the current record stays and the answer is false.
    bool locate(const QString& code);
    // The first record in code order whose column begins with text (letter case ignored);
    // false and nothing moved when none does.
    bool locatePrefix(const QString& column, const QString& text);
    // The record at a position of the code order, clamped to the rows (none when empty).
    bool atPosition(int position);
    // The current record read again; false (current unchanged) when its code is gone.
    bool reread();
    // Records before the current code in code order (its position); -1 without a current record.
    int position();
    int count();
    void clear() { m_current.clear(); }

private:
    bool fetch(const QString& where, const QVariantList& params, const QString& order,
               bool clearWhenNone);

    tamra::db::Connection& m_db;
    RowSource m_source;
    QStringList m_current;
};

// The search panel's grid: some columns of the table ordered by one of them (then the code),
// read a page at a time as the view asks for rows.
class RegisterListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // columns: the grid's columns (from the register's table); the first is the code.
    RegisterListModel(tamra::db::Connection& db, QString table, QStringList columns, QObject* parent = nullptr);

    void setTitles(const QStringList& titles);
    // Orders the rows by columns[column], then by code, and reads them again.
    void setOrder(int column);
    int order() const { return m_order; }
    // Reads the rows again (count and pages); on failure the grid is emptied and DbError thrown.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A value of a row; "" outside the rows or when the page cannot be read.
    QString value(int row, int column) const;
    // Row of the first row in order whose ordering column begins with text (letter case
    // ignored); -1 when none.
    int findPrefix(const QString& text);
    // Row of the record with this exact code; -1 when it is not there.
    int rowOfCode(const QString& code);

    static constexpr int kPageSize = 100;

private:
    QString orderBy() const;
    QString selectColumns() const;
    // The row from the pages read so far, reading its page (by offset) when it is not there.
    const QStringList* rowAt(int row) const;
    void keep(int firstRow, std::vector<QStringList> rows) const;
    // Rows before (key, code) in the order; key null: a row whose ordering value is NULL.
    int rowsBefore(const QVariant& key, const QString& code);
    // A located row and the page after it, read from the index at the row (no offset to walk).
    void readFrom(int row, const QString& key, const QString& code);

    tamra::db::Connection& m_db;
    QString m_table;
    QStringList m_columns;
    QStringList m_titles;
    int m_order = 0;
    int m_count = 0;
    mutable std::map<int, std::vector<QStringList>> m_pages; // first row -> the rows read from it
};

} // namespace tamra::registers
