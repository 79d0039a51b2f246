/*
 * Reads, checks and saves two price tables: the row of five scale steps, and the mix groups with
 * three quantity and price levels each. The check functions turn typed text into numbers and
 * answer with a SaveCheck, without touching the database. The save functions take the checked
 * values and write inside a transaction; saveMixGroup() also makes the one check that needs the
 * database, whether the code is in use.
 */
#include "pricescales.h"

#include "platform/sqldialect.h"
#include "registers/registerrules.h"

#include <QSqlQuery>

namespace tamra::registers {

using tamra::db::DbError;

// Uses the row with the lowest AUTO and ignores any others. An empty table gives nullopt, so the
// caller has no key to save under.
std::optional<ScaleSteps> readScaleSteps(tamra::db::Connection& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT AUTO, SCALE1, SCALE2, SCALE3, SCALE4, SCALE5 FROM scale ORDER BY AUTO"));
    if (!q.next())
        return std::nullopt;
    ScaleSteps s;
    s.autoKey = q.value(0).toLongLong();
    for (int i = 0; i < 5; ++i)
        s.levels[i] = q.value(i + 1).toDouble();
    return s;
}

SaveCheck checkScaleSteps(const QStringList& typed, std::array<double, 5>* levels) {
    if (typed.size() != 5)
        return SaveCheck::Incomplete;
    // All boxes are tested for emptiness before any is parsed, so an empty box outranks a bad
    // number. Use the levels just after Ok: with a bad third entry, the first two have already
    // been written.
    for (const QString& t : typed)
        if (t.isEmpty())
            return SaveCheck::Incomplete;
    for (int i = 0; i < 5; ++i) {
        const auto n = parseNumber(typed.at(i));
        if (!n)
            return SaveCheck::NotANumber;
        (*levels)[i] = *n;
    }
    return SaveCheck::Ok;
}

void saveScaleSteps(tamra::db::Connection& db, qlonglong autoKey, const std::array<double, 5>& levels) {
    tamra::db::Transaction tx(db);
    db.execOne(QStringLiteral("UPDATE scale SET SCALE1 = ?, SCALE2 = ?, SCALE3 = ?, SCALE4 = ?, SCALE5 = ? "
                              "WHERE AUTO = ?"),
               {levels[0], levels[1], levels[2], levels[3], levels[4], autoKey});
    tx.commit();
}

std::vector<MixGroup> readMixGroups(tamra::db::Connection& db) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT auto, pro_mix, pro_qty1, pro_qty2, pro_qty3, pro_price1, pro_price2, "
                                         "pro_price3, attrib FROM scale_mix ORDER BY pro_mix, auto"));
    std::vector<MixGroup> groups;
    while (q.next()) {
        MixGroup g;
        g.autoKey = q.value(0).toLongLong();
        g.code = q.value(1).toString();
        // Quantities are columns 2 to 4 and prices 5 to 7, so level i = 1 takes columns 3 and 6.
        for (int i = 0; i < 3; ++i) {
            g.quantities[i] = q.value(2 + i).toDouble();
            g.prices[i] = q.value(5 + i).toDouble();
        }
        g.name = q.value(8).toString();
        groups.push_back(g);
    }
    return groups;
}

// Equal neighbours are allowed: 10, 10, 20 passes and 10, 5, 20 does not.
bool mixLevelsInOrder(const std::array<double, 3>& q) {
    return q[1] >= q[0] && q[2] >= q[1];
}

// Compares without regard to case or outer spaces, so " ab1 " clashes with a stored "AB1". The row
// with exceptKey is left out, or a group could not be saved under its own code.
bool mixCodeTaken(tamra::db::Connection& db, const QString& code, qlonglong exceptKey) {
    const auto k = db.kind();
    const QString column = tamra::sql::upper(k, tamra::sql::trim(k, QStringLiteral("pro_mix")));
    return db
        .scalar(QStringLiteral("SELECT COUNT(*) FROM scale_mix WHERE %1 = %2 AND auto <> ?")
                    .arg(column, tamra::sql::upper(k, QStringLiteral("?"))),
                {tamra::db::emptyIfNull(code.trimmed()), exceptKey})
        .toInt() > 0;
}

SaveCheck checkMixGroup(const QString& code, const QStringList& quantities, const QString& name, MixGroup* g) {
    if (code.trimmed().isEmpty() || name.isEmpty() || quantities.size() != 3)
        return SaveCheck::Incomplete;
    for (const QString& t : quantities)
        if (t.isEmpty())
            return SaveCheck::Incomplete;
    // Parsed into a local array, so the group stays unchanged unless every check passes. Its key
    // and prices are not set here and must come from the caller.
    std::array<double, 3> q{};
    for (int i = 0; i < 3; ++i) {
        const auto n = parseNumber(quantities.at(i));
        if (!n)
            return SaveCheck::NotANumber;
        q[i] = *n;
    }
    if (!mixLevelsInOrder(q))
        return SaveCheck::OutOfOrder;
    g->code = code.trimmed();
    g->quantities = q;
    g->name = name;
    return SaveCheck::Ok;
}

SaveCheck saveMixGroup(tamra::db::Connection& db, const MixGroup& g) {
    tamra::db::Transaction tx(db);
    // Checked within the transaction that writes. A taken code returns before any write and
    // without a commit.
    if (mixCodeTaken(db, g.code, g.autoKey))
        return SaveCheck::CodeTaken;
    // The order follows the placeholders of both statements, each quantity followed by its price,
    // unlike the column order in readMixGroups().
    const QVariantList values = {g.code,          g.quantities[0], g.prices[0], g.quantities[1],
                                 g.prices[1],     g.quantities[2], g.prices[2], tamra::db::emptyIfNull(g.name)};
    // A negative key marks a group that has no row yet.
    if (g.autoKey < 0) {
        db.exec(QStringLiteral("INSERT INTO scale_mix (pro_mix, pro_qty1, pro_price1, pro_qty2, pro_price2, pro_qty3, "
                               "pro_price3, attrib) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
    } else {
        QVariantList params = values;
        params << g.autoKey;
        db.execOne(QStringLiteral("UPDATE scale_mix SET pro_mix = ?, pro_qty1 = ?, pro_price1 = ?, pro_qty2 = ?, "
                                  "pro_price2 = ?, pro_qty3 = ?, pro_price3 = ?, attrib = ? WHERE auto = ?"),
                   params);
    }
    tx.commit();
    return SaveCheck::Ok;
}

// A key that matches no row deletes nothing and is not an error in SQL.
void deleteMixGroup(tamra::db::Connection& db, qlonglong autoKey) {
    db.exec(QStringLiteral("DELETE FROM scale_mix WHERE auto = ?"), {autoKey});
}

} // namespace tamra::registers
