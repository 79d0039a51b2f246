#pragma once
// The lines of a trade document: the amounts and VAT of one line, the VAT rate and stock flag
// it is stored with, the document totals recomputed from the lines, the quantity check of the
// line OK, and the writes: a line saved under the header's lock with its stock checked again
// under the product's stock lock, the header totals rewritten from the stored lines, and a line
// deleted.
#include "registers/productlookup.h"
#include "trade/docnumbers.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tamra::trade {

// Whether the kind is one of the VAT kinds (2, 4, 6, 8).
bool isVatKind(int docKind);

// One line of a document as it is stored.
struct TradeLine {
    qlonglong autoKey = 0;
    QString inv_no, of_no, inv_date, inv_time, cust_no;
    QString pro_no, pro_name, pro_mix, attrib, attrib2, exp_date, pro_unit;
    double pro_qty = 0, unit_price = 0, discount = 0, earn = 1;
    QString warn_date, v_status;
    double price = 0, s_price = 0;
    int fg_bill = 0;
    QString p_bill;
    double tax_rate = 0, tax = 0, total = 0;
    QString cut_stock;
    int stk_post = 0;
};

// The amount of a line (quantity x price less the discount percent, any sign), its VAT and
// total: in the VAT kinds with VatMode "0" the VAT is added, with "1" it is inside the amount.
struct LineAmounts {
    double price = 0, tax = 0, total = 0;
};
LineAmounts lineAmounts(double qty, double unitPrice, double discountPercent, double rate, int docKind,
                        const QString& vatMode);

// The VAT rate and stk_post of a saved line, by window, kind and stock flag ("0" not
// stock-tracked). nullopt stk_post: a changed line keeps its stored value.
struct LineStockColumns {
    double taxRate = 0;
    std::optional<int> stkPost;
};
LineStockColumns lineStockColumns(bool purchase, int docKind, const QString& stockFlag, double productRate,
                                  bool newLine);

// The document totals from the lines' quantity, price, discount and rate (the stored amounts
// are not read). The cash discount counts in kinds 1, 3, 5 and 7 only. The sale window's
// totals of a document without lines are all 0.
struct DocTotals {
    double total = 0, discount = 0, tax = 0, sum_total = 0;
};
DocTotals RecalcTotals(const std::vector<TradeLine>& lines, int docKind, const QString& vatMode, double cashDiscount,
                       bool purchase);

// The quantity check of the line OK: Q the quantity, B the balance, P the quantity before the
// change. Sale kinds 1 and 2 test products whose cut_stock is "1" (new: Q > B, changed:
// Q > B + P refused); purchase kinds 3 and 4 every product (changed: Q < P - B refused);
// the other kinds are never refused. True when refused.
bool quantityRefused(bool purchase, int docKind, bool productTested, bool newLine, double q, double b, double p);
// The purchase line delete's check: refused when the line's quantity is above the lot's
// balance, which counts the line itself.
bool purchaseDeleteRefused(double qty, double balance);

// The header row locked by an update that changes nothing (the first lock of every line write,
// after the que row); false when the header is gone.
bool lockHeaderRow(tamra::db::Connection& c, const DocumentKind& kind, const QString& number);
// Inside the caller's transaction: the header totals recomputed from the stored lines and written
// (with the salesperson, when given); false when no row changed.
bool rewriteTotals(tamra::db::Connection& c, const DocumentKind& kind, const QString& number, const QString& vatMode,
                   double cashDiscount, bool purchase,
                   const std::optional<std::pair<QString, QString>>& salesperson = std::nullopt);

// Whether a lot of the product was received before (a purchase line posted to stock).
bool lotReceivedBefore(tamra::db::Connection& c, const QString& code, const QString& lot);

// The lines of a document in auto order.
std::vector<TradeLine> readLines(tamra::db::Connection& c, const DocumentKind& kind, const QString& number);

// The outcome of a line write.
enum class LineOutcome {
    Saved,
    NoStock,     // the quantity check refused under the stock lock
    LotTaken,    // a new purchase line of a product and lot received before
    Locked,      // the header or the line is gone or changed elsewhere, or no row changed
    TotalsFailed // the line is saved, the header totals could not be rewritten
};

// A line save. The line carries the columns the window computed (amounts and stock columns
// are computed here from the product row read again); autoKey 0 for a new line.
struct LineSave {
    const DocumentKind* kind = nullptr;
    bool purchase = false;
    TradeLine line;
    QString vatMode;
    bool withCarried = true;   // the balance checked counts the product's pro_total
    bool unregistered = false; // an item outside the product register: no product row is read
    // The changed line as it was opened: another workstation's change since refuses the save.
    QString openedCode, openedLot;
    double openedQty = 0;
    std::optional<QString> lotDefault; // written into the product with a new purchase line
};
struct LineSaveResult {
    LineOutcome outcome = LineOutcome::Locked;
    qlonglong autoKey = 0;
    double available = 0; // the balance the check found
};
// The first transaction of a line save: the header row locked, the line row locked and read
// again (changed line), the product's stock lock taken (every product whose lot changes), the
// balance recomputed and checked, the line written, the lot default written; committed only
// when each write changed exactly one row. Throws DbError when the database refuses.
LineSaveResult saveLineRow(tamra::db::Connection& c, const LineSave& save);

// The second transaction: the header locked, its totals recomputed from the stored lines and
// written (with the salesperson, when given). Saved or Locked (the header is gone).
LineOutcome storeHeaderTotals(tamra::db::Connection& c, const DocumentKind& kind, const QString& number,
                              const QString& vatMode, double cashDiscount, bool purchase,
                              const std::optional<std::pair<QString, QString>>& salesperson = std::nullopt);

// A line delete in one transaction: header and line locked, the purchase check of kinds 3 and
// 4 under the stock lock, the row deleted and the header totals rewritten.
struct LineDelete {
    const DocumentKind* kind = nullptr;
    bool purchase = false;
    QString number;
    qlonglong autoKey = 0;
    QString vatMode;
    double cashDiscount = 0;
    QString openedCode, openedLot;
    double openedQty = 0;
};
LineOutcome deleteLineRow(tamra::db::Connection& c, const LineDelete& del);

// The line being entered in a document window's line panel, and what the panel keeps beside it.
struct LineEntry {
    QString mode = QStringLiteral("normal"); // "normal", "add", "edit"
    // The line opened for a change, as stored when it was opened (its key, product, lot and
    // quantity); the save and the delete act on this key only.
    std::optional<TradeLine> opened;
    // The product loaded into the line (every column of its row); nothing for an unregistered
    // item or before a product is chosen.
    bool loaded = false;
    bool unregistered = false;
    QString code, name, mix, group, warrantyTerm, cutStock, lotDefault;
    double cost = 0;
    double balance = 0;
    bool balanceWithCarried = false;
    QString stockFlag;
    std::vector<tamra::registers::ProductListEntry> products;
    int order = 0; // the search choice: 0 code, 1 name, 2 group
    bool productsOpen = false;
    QStringList lots;
    std::vector<double> previous;
    bool lineEditAllowed = true; // the purchase window's own right
    std::optional<std::array<double, 5>> shopSteps;
};

} // namespace tamra::trade
