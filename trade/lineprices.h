#pragma once
// Prices of trade-document lines: the price level a quantity reaches, the re-pricing of a
// mixed-item group's lines by the quantities in the document, the sums it rests on, the cost
// of a lot from its purchase and the prices a partner was charged before.
#include "trade/docnumbers.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace tamra::trade {

// The price of the highest level whose step the quantity reaches (a step is a lower bound,
// levels tried from 5 down); nothing below the first step.
std::optional<double> levelPrice(double qty, const std::array<double, 5>& steps, const std::array<double, 5>& prices);

// The five selling prices of a product (pro_sprice, pro_sp2 .. pro_sp5).
std::array<double, 5> productPrices(tamra::db::Connection& c, const QString& code);

// The unit-price text of a quantity by the shop's steps; empty below the first step (and for a
// text that is no number).
QString PriceLevelByQty(const QString& qtyText, const std::array<double, 5>& shopSteps,
                        const std::array<double, 5>& prices);

// The group price: the group's quantity against its steps (q1 .. q3); below q1 nothing (each
// line is then priced by its product's own steps).
std::optional<double> groupPrice(double groupQty, const std::array<double, 3>& steps,
                                 const std::array<double, 3>& prices);

// Sums over a sale document's lines: the quantities of a group, and the quantities of a
// product each rounded to the nearest whole number (a half to the even neighbour).
double MixGroupQtyInDocument(tamra::db::Connection& c, const QString& number, const QString& group);
double ProductQtyInDocument(tamra::db::Connection& c, const QString& number, const QString& code);

enum class RepriceOutcome { NotRun, Repriced, Failed };
// Re-prices the lines of the sale document (kinds 1 and 2) that belong to the group, and
// rewrites the header totals, in one transaction under the header's lock. Nothing runs when
// mixed-item pricing is off, the group is empty or the kind is not a sale. Failed: rolled back
// (the header is gone or a line changed no row).
RepriceOutcome RepriceByQuantity(tamra::db::Connection& c, const DocumentKind& kind, const QString& number,
                                 const QString& group, const QString& vatMode, const QString& autoMix,
                                 double cashDiscount);

// The cost of a lot from its purchase (order1, stk_post 2, first row): the unit price less its
// discount (the sale window's) or the unit price alone (the purchase window's); 0 without one.
double LastBuyPrice(tamra::db::Connection& c, const QString& code, const QString& lot, bool purchaseWindow = false);

// The distinct unit prices the kind's lines of the product charged the partner, ascending.
std::vector<double> previousPrices(tamra::db::Connection& c, const DocumentKind& kind, const QString& code,
                                   const QString& partner);

} // namespace tamra::trade
