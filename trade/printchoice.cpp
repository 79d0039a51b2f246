/*
 * Decides from its arguments alone what a press of a print button hands over and creates, and
 * which print buttons are enabled afterwards; it keeps no state. choosePrint sorts by document
 * kind first, and reaches the layout table through layoutOfSetting only for kinds 1 to 4 with a
 * known destination setting. Handing over and creating a layout are separate results, so a press
 * can do the first without the second.
 */
#include "trade/printchoice.h"

namespace tamra::trade {

namespace {

// By LINE5 "0" to "9": the sale window's three buttons, then the purchase window's first.
struct LayoutRow {
    const char *saleFirst, *saleReceipt, *saleSet, *purchaseFirst;
};
// The position of a row is its LINE5 digit, so rows must not be moved, and the range check in
// layoutOfSetting must match their number. LINE5 "4" gives TfPrnSTORE9s for the sale buttons and
// TfPrnDO2 for the purchase one.
constexpr LayoutRow kLayouts[] = {
    {"TfprnDO9s", "TfprnDO9s", "TfprnDO9s", "TfprnDO9s"},
    {"TfPrnDO8", "TfPrnDO8", "TfPrnDO8", "TfPrnDO8"},
    {"TfprnDO4s", "TfprnDO4s", "TfprnDO4s", "TfprnDO4s"},
    {"TfPrnDO9", "TfPrnDO9", "TfPrnDO9", "TfPrnDO9"},
    {"TfPrnSTORE9s", "TfPrnSTORE9s", "TfPrnSTORE9s", "TfPrnDO2"},
    {"TfPrnSTORE8", "TfPrnSTORE8", "TfPrnSTORE8", "TfPrnDO1"},
    {"TfPos_Slip_Detail", "TfPos_Slip_Detail", "TfPos_Slip_Detail", "TfPrnSTORE9s"},
    {"TfPos_Slip_Sum", "TfPos_Slip_Sum", "TfPos_Slip_Sum", "TfPrnSTORE8"},
    {"TfPrnDO8b", "TfPrnDO8b", "TfPrnDO8head", "TfPos_Slip_Detail_Vat"},
    {"TfPrnDO8new", "TfPrnDO8new", "TfPrnDO8new", ""},
};

} // namespace

QString layoutOfSetting(bool purchaseWindow, PrintButton button, const QString& line5) {
    // Exactly one digit is accepted; "", "10" and "x" give an empty name, which keeps the index
    // within the table.
    if (line5.size() != 1 || line5.at(0) < QLatin1Char('0') || line5.at(0) > QLatin1Char('9'))
        return {};
    const LayoutRow& row = kLayouts[line5.at(0).unicode() - '0'];
    if (purchaseWindow)
        return button == PrintButton::First ? QString::fromLatin1(row.purchaseFirst) : QString();
    switch (button) {
    case PrintButton::First:
        return QString::fromLatin1(row.saleFirst);
    case PrintButton::Receipt:
        return QString::fromLatin1(row.saleReceipt);
    case PrintButton::DocumentSet:
        return QString::fromLatin1(row.saleSet);
    }
    return {};
}

PrintChoice choosePrint(bool purchaseWindow, int docKind, PrintButton button, const QString& line5,
                        const QString& view1) {
    PrintChoice c;
    if (docKind < 1 || docKind > 8)
        return c;
    if (docKind >= 5) {
        // Purchase orders and quotations: the first button only, always previewed.
        if (button == PrintButton::First) {
            c.handOver = true;
            // Kinds 5 and 6 share one layout, 7 and 8 the other. LINE5 and VIEW1 are not read, and
            // preview keeps its default of true.
            c.layoutClass = docKind <= 6 ? QStringLiteral("TfPrnORD3") : QStringLiteral("TfPrnQUO3");
        } else if (button == PrintButton::DocumentSet) {
            c.handOver = true; // the number and kind are handed over; nothing is printed
            c.variant = 0;
        }
        return c;
    }
    // The purchase window prints purchases through its first button only.
    if (purchaseWindow && button != PrintButton::First)
        return c;
    // Set before VIEW1 is checked: with a value other than "0" or "1" the document is still handed
    // over, but no layout is created.
    c.handOver = true;
    c.variant = button == PrintButton::First ? 1 : button == PrintButton::Receipt ? 2 : 0;
    if (view1 != QLatin1String("0") && view1 != QLatin1String("1"))
        return c;
    c.layoutClass = layoutOfSetting(purchaseWindow, button, line5);
    c.preview = view1 == QLatin1String("0");
    return c;
}

// before matters in two cases only: cancelling or deleting with kinds 6 to 8, which keeps it, and
// an accepted line, which adds the first button to it.
PrintButtonsOn printButtonsAfter(PrintMoment moment, int docKind, PrintButtonsOn before) {
    const bool sale = docKind == 1 || docKind == 2;
    switch (moment) {
    case PrintMoment::Activated:
        if (sale)
            return {true, true, docKind == 2};
        // Purchases start with no print button; Saved gives them the first.
        if (docKind == 3 || docKind == 4)
            return {};
        return {true, false, false};
    case PrintMoment::Entering:
        return {};
    case PrintMoment::CancelledOrDeleted:
        if (sale)
            return {true, true, docKind == 2};
        if (docKind >= 6)
            return before;
        return {true, false, false};
    case PrintMoment::Saved:
        if (sale)
            return {true, true, docKind == 2};
        return {true, false, false};
    case PrintMoment::LineAccepted:
        before.first = true;
        return before;
    }
    return before;
}

} // namespace tamra::trade
