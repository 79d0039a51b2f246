#pragma once
// The product look-up of a line panel (a repair part, a sale or purchase line): the register in
// order of code or of name, positioned as the user types at the first product that begins with
// the text, and a product loaded only when its code or name begins with what was typed.
#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace tamra::registers {

struct ProductListEntry {
    QString code, name, group;
};
// The orders of the list: by code, by name (then code), by group (then code).
enum class ProductOrder { Code, Name, Group };
// The whole register in the order, sorted by the texts themselves so that a search is a
// sorted look-up.
std::vector<ProductListEntry> productList(tamra::db::Connection& c, ProductOrder order);
std::vector<ProductListEntry> productList(tamra::db::Connection& c, bool byName);
// The first entry whose code (or name, or group) begins with the text; -1 when none does. The
// list is in order, so the entries that begin with it stand together and are found by halving.
int firstBeginningWith(const std::vector<ProductListEntry>& list, const QString& text, ProductOrder order);
int firstBeginningWith(const std::vector<ProductListEntry>& list, const QString& text, bool byName);

// A product as a line takes it.
struct LineProduct {
    QString code, name, lot, unit, stockFlag;
    double buyPrice = 0, salePrice = 0, taxRate = 0, carried = 0;
};
// The product whose code (or name) is the key; nothing when there is none.
std::optional<LineProduct> lineProduct(tamra::db::Connection& c, const QString& key, bool byName);

} // namespace tamra::registers
