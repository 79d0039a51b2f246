#pragma once
// The product rows of the register and its search list, read a page at a time as the screen
// needs them: the count, then code, name and group of the rows around the ones shown, in one
// order (code, or name or group with the code after it). Nothing holds all rows in memory, so
// a register of 100,000 products opens as fast as one of a hundred.
#include "platform/db.h"

#include <QString>
#include <QVariant>

#include <array>
#include <map>
#include <vector>

namespace tamra::registers {

enum class ProductOrder { Code = 0, Name = 1, Group = 2 };

class ProductRows {
public:
    using Row = std::array<QString, 3>; // pro_no, pro_name, pro_group

    explicit ProductRows(tamra::db::Connection& c) : m_db(c) {}

    // Reads the count again and forgets every page read before. Throws DbError.
    void open(ProductOrder order);
    ProductOrder order() const { return m_order; }
    int count() const { return m_count; }
    // Row i (0 <= i < count), read with its page when not yet read. Throws DbError.
    const Row& row(int i);
    QString code(int i) { return row(i)[0]; }

    // The position of the row whose code equals code, letter case ignored (an exact match
    // first); -1 when none.
    int indexOfCode(const QString& code);
    // The first row, in this order, whose ordering column (code, name or group) begins with
    // text, letter case ignored; -1 when none.
    int indexOfPrefix(const QString& text);

    static constexpr int kPage = 100;

private:
    QString column() const;
    QString orderBy() const;
    int positionOf(const QString& code, const QVariant& value);

    tamra::db::Connection& m_db;
    ProductOrder m_order = ProductOrder::Code;
    int m_count = 0;
    std::map<int, std::vector<Row>> m_pages;
};

} // namespace tamra::registers
