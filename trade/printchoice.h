#pragma once
// The print buttons of the trade-document windows: which layout class a press creates (by the
// window, its kind, the button and the layout setting LINE5), whether it is previewed or printed
// at once (the destination setting VIEW1), what the press hands over, and which buttons each
// moment of the window leaves enabled.
#include <QString>

namespace tamra::trade {

// SpeedButton9 (delivery note or tax invoice), SpeedButton10 (receipt), SpeedButton7 (document set).
enum class PrintButton { First, Receipt, DocumentSet };

struct PrintChoice {
    bool handOver = false; // the document's number, kind and variant are handed over
    int variant = 1;       // 1 delivery note or tax invoice, 2 receipt, 0 document set
    QString layoutClass;   // empty: nothing is created
    bool preview = true;   // otherwise printed at once
};

// The layout class of the LINE5 table for a sale (kinds 1, 2) or purchase (kinds 3, 4) button;
// empty for a value outside the table and for buttons the table has no column for.
QString layoutOfSetting(bool purchaseWindow, PrintButton button, const QString& line5);

// The whole choice of a press. Purchase orders and quotations are always previewed.
PrintChoice choosePrint(bool purchaseWindow, int docKind, PrintButton button, const QString& line5,
                        const QString& view1);

// The print buttons each moment of the window leaves enabled.
struct PrintButtonsOn {
    bool first = false, receipt = false, set = false;
    bool operator==(const PrintButtonsOn&) const = default;
};
enum class PrintMoment { Activated, Entering, CancelledOrDeleted, Saved, LineAccepted };
PrintButtonsOn printButtonsAfter(PrintMoment moment, int docKind, PrintButtonsOn before);

} // namespace tamra::trade
