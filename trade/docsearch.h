#pragma once
// The document list page of the trade-document windows: its columns and search choices by
// window, and the list's query (the series' rows, restricted by the typed text of a choice and
// ordered by the choice's column), read a block at a time as the list is shown.
#include "core/documents/pagedlist.h"
#include "trade/docnumbers.h"

#include <QStringList>

#include <optional>
#include <span>

namespace tamra::trade {

// One search choice: the column searched and sorted, its captions, and how the typed text matches.
enum class TextMatch { Begins, Contains, Amount };
struct SearchChoice {
    const char* column;
    const char* thai;
    const char* english;
    TextMatch match;
};
std::span<const SearchChoice> searchChoices(bool purchaseWindow);

// The list's columns (its first the number) and titles.
QStringList documentListColumns(bool purchaseWindow);
QStringList documentListTitles(bool purchaseWindow, bool english);

// Every row of the series (typed: nothing), or the rows the typed text matches by the choice; in
// the order of the choice's column. A typed amount that is no number matches no row.
tamra::documents::PagedList::Query documentListQuery(tamra::db::DbKind dbKind, const DocumentKind& kind,
                                                     const QString& head, bool purchaseWindow, int choice,
                                                     const std::optional<QString>& typed);

// The messages of the list page: nothing typed or listed, and nothing to go back with.
QString nothingSearchedText(bool english);
QString nothingFoundText(bool purchaseWindow, bool english);

} // namespace tamra::trade
