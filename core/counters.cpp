/*
 * Recomputes the last-number counters by asking the database, for each document series, for the
 * highest stored number that begins with the series' head. The heads come from the settings rows,
 * one query runs for each head of usable length, and the save repeats both reads inside its own
 * transaction once the que row is locked. All arrays share the index of series(), so heads,
 * numbers and counter columns at the same index belong to one series.
 */
#include "counters.h"

#include "core/settings.h"
#include "platform/sqldialect.h"

namespace tamra::counters {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::DbKind;

const std::array<Series, SeriesCount>& series() {
    return tamra::documents::documentKinds();
}

Numbers heads(Connection& c) {
    const settings::Row sorvigsys = settings::readSorvigsys(c);
    const settings::Row servsys = settings::readServsys(c);
    Numbers out;
    for (int i = 0; i < SeriesCount; ++i) {
        const Series& s = series()[i];
        // A prefix of "AB01" and the digit '1' give the head "AB011". Only a four-character prefix
        // yields the five characters the callers require.
        out[i] = (s.servsys ? servsys : sorvigsys).text(s.prefixColumn) + QLatin1Char(s.digit);
    }
    return out;
}

Numbers highestNumbers(Connection& c, DbKind kind) {
    const Numbers h = heads(c);
    Numbers out;
    for (int i = 0; i < SeriesCount; ++i) {
        if (h[i].size() != 5)
            continue;
        const Series& s = series()[i];
        const sql::Statement st = sql::highestNumberWithHead(kind, QString::fromLatin1(s.table),
                                                             QString::fromLatin1(s.column), h[i]);
        if (st.sql.isEmpty())
            throw DbError(QStringLiteral("Unknown database kind"));
        const QVariant v = c.scalar(st.sql, st.params);
        out[i] = v.isNull() ? QString() : v.toString();
    }
    return out;
}

int firstQueKey(Connection& c) {
    const QVariant v = c.scalar(QStringLiteral("SELECT que_id FROM que"));
    return v.isValid() ? v.toInt() : 0;
}

Numbers store(Connection& c, DbKind kind, int queKey) {
    db::Transaction tx(c);
    // The row first: a document numbered meanwhile waits for this commit, or is already seen.
    c.execOne(QStringLiteral("UPDATE que SET of_no = of_no WHERE que_id = ?"), {queKey});
    const Numbers numbers = highestNumbers(c, kind);
    // An empty number alone is ambiguous. With a five-character head it means that no document is
    // stored, and the counter is cleared; with another length no query was run.
    const Numbers h = heads(c);
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < SeriesCount; ++i) {
        if (h[i].size() != 5)
            continue; // a head that matches nothing must not empty a good counter
        sets << QString::fromLatin1(series()[i].queColumn) + QStringLiteral(" = ?");
        params << db::emptyIfNull(numbers[i]);
    }
    if (!sets.isEmpty()) {
        // The key goes last because its placeholder follows those of the SET list.
        params << queKey;
        c.execOne(QStringLiteral("UPDATE que SET ") + sets.join(QStringLiteral(", ")) +
                      QStringLiteral(" WHERE que_id = ?"),
                  params);
    }
    tx.commit();
    return numbers;
}

} // namespace tamra::counters
