#pragma once
// The last-number counters of the ten document series in table que, set from the highest
// number of each series actually stored.
#include "core/documents/documentkinds.h"
#include "platform/db.h"

#include <QString>

#include <array>

namespace tamra::counters {

// A series is a document kind: its rows come from the one table of kinds.
using Series = tamra::documents::DocumentKind;

constexpr int SeriesCount = tamra::documents::DocumentKindCount;
const std::array<Series, SeriesCount>& series();

using Numbers = std::array<QString, SeriesCount>;

// The heads (prefix and kind digit) of the ten series from the settings rows as stored now.
Numbers heads(tamra::db::Connection& c);
// The highest stored number of each series ("" when there is none, or when the head is not
// five characters long and so can match no number).
Numbers highestNumbers(tamra::db::Connection& c, tamra::db::DbKind kind);

// The first que row's key, 0 when the table is empty.
int firstQueKey(tamra::db::Connection& c);

// Locks the que row, reads the prefixes and the highest numbers, and writes them in one
// transaction, so no number issued meanwhile is set back. A series whose head cannot match
// keeps its counter. Throws DbError when the row is missing or a statement fails; returns the
// numbers stored.
Numbers store(tamra::db::Connection& c, tamra::db::DbKind kind, int queKey);

} // namespace tamra::counters
