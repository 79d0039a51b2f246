/*
 * Turns the typed criteria into SQL over table product, for a search and for the value lists. Both
 * go through match, which returns the condition of one column and appends its bound value, if it
 * has one, to the params. SQL text and params therefore have to grow together and in the same
 * order. finderCondition hands the pair to its caller, while readValueList runs its own query.
 */
#include "productfinder.h"

#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::registers {

namespace {

// What an empty criterion compares with: nothing begins with it, so every row whose column
// holds a value passes, and a null never does.
const char* const kSearchNothing = "1q9f2-45%";
// Without a wildcard, NOT LIKE drops only a row that holds this very text; a null still fails the
// condition.
const char* const kListNothing = "Edit1-02.Text";

QString match(tamra::db::DbKind kind, const char* column, const QString& typed, bool anywhere,
              const char* whenEmpty, QVariantList& params) {
    const QString col = QString::fromLatin1(column);
    if (typed.isEmpty())
        return QStringLiteral("%1 NOT LIKE '%2'").arg(col, QString::fromLatin1(whenEmpty));
    const QString pattern = tamra::sql::likeText(kind, typed);
    params << (anywhere ? QStringLiteral("%") + pattern + QStringLiteral("%") : pattern);
    return tamra::sql::likeIgnoringCase(kind, col, QStringLiteral("?"));
}

} // namespace

// name and code count here although no condition uses them, so false does not mean that a search
// is narrowed.
bool FinderCriteria::allEmpty() const {
    return brand.isEmpty() && model.isEmpty() && usedWith.isEmpty() && name.isEmpty() && code.isEmpty();
}

SqlCondition finderCondition(tamra::db::DbKind kind, const FinderCriteria& c) {
    SqlCondition out;
    // A braced list is evaluated left to right, so the params follow the order of the ? marks.
    // With an empty brand, model AB and used-with X, two values are bound, the one for pro_type
    // first.
    const QStringList parts = {
        match(kind, "pro_brand", c.brand, false, kSearchNothing, out.params),
        match(kind, "pro_type", c.model, false, kSearchNothing, out.params),
        match(kind, "pro_search", c.usedWith, true, kSearchNothing, out.params),
    };
    out.where = parts.join(QStringLiteral(" AND "));
    return out;
}

QStringList readValueList(tamra::db::Connection& db, ValueListKind list, const FinderCriteria& c) {
    const tamra::db::DbKind kind = db.kind();
    QVariantList params;
    QString sql;
    switch (list) {
    case ValueListKind::Brand:
        sql = QStringLiteral("SELECT DISTINCT pro_brand FROM product ORDER BY pro_brand");
        break;
    case ValueListKind::Model:
        sql = QStringLiteral("SELECT DISTINCT pro_type FROM product WHERE %1 ORDER BY pro_type")
                  .arg(match(kind, "pro_brand", c.brand, false, kListNothing, params));
        break;
    case ValueListKind::UsedWith: {
        const QStringList parts = {
            match(kind, "pro_brand", c.brand, false, kListNothing, params),
            match(kind, "pro_type", c.model, false, kListNothing, params),
            match(kind, "pro_search", c.usedWith, true, kListNothing, params),
        };
        sql = QStringLiteral("SELECT pro_search FROM product WHERE %1 ORDER BY pro_function")
                  .arg(parts.join(QStringLiteral(" AND ")));
        break;
    }
    }
    QSqlQuery q = db.exec(sql, params);
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}

} // namespace tamra::registers
