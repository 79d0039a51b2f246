#pragma once
// Point-of-sale slips: a trade document printed as a narrow receipt on 3-inch roll paper, in a
// column 212 layout units (1/96 inch) wide at the left of the page. TfPos_Slip_Detail prints the
// lines and TfPos_Slip_Sum the total only, both as receipts that are no tax invoice, with the
// cash received and the change when the window hands them over; the VAT slips
// TfPos_Slip_Detail_Vat and tPos_Slip_Detail_Vat (one layout, a row per generation) print the
// document's title by its kind, the VAT computed from the lines and the amount in words.
//
// A slip opens its own connection and reads the document, its lines, its partner and the
// settings row when it is laid out; the kind is the kind digit of the document number, so a
// purchase reads the purchase tables and its supplier.
#include "trade/prints/tradelayouts.h"

#include "platform/report/report.h"

#include <vector>

namespace tamra::trade {

enum class SlipKind { Detail, Sum, Vat };

// One member's differences.
struct PosSlipMember {
    const char* className;
    SlipKind kind;
    bool newer;  // newer generation: first settings row, English captions, words in English
    int variant; // the print variant of the button that reaches it (VAT slips)
};

// nullptr for a name that is no point-of-sale slip.
const PosSlipMember* posSlipMember(const QString& className);

// True when this program has the slip class.
bool posSlipBuilt(const QString& className);

// Lays the document out on the slip and previews or prints it; false when the class is no slip
// or nothing was printed (the slip has said why).
bool runPosSlip(const QString& className, const TradePrintRequest& request, QWidget* parent);

// The totals of a VAT slip, computed from the document's lines.
struct SlipTotals {
    double subtotal = 0, tax = 0, grandTotal = 0;
};
struct SlipLine {
    double qty = 0, unitPrice = 0, discountPercent = 0, taxRate = 0;
};
// The totals of the document print frame (ComputeDocumentTotals) without a cash discount: VAT
// kinds (2 and 4) the tax of each line by its rate, added to the prices ("0") or held in them
// ("1"); kinds 1 and 3 no tax.
SlipTotals slipTotals(int kind, const QString& typeVat, const std::vector<SlipLine>& lines);

class PosSlip {
public:
    PosSlip(const PosSlipMember& member, TradePrintRequest request);
    ~PosSlip();

    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }

private:
    void build();
    bool prepare();
    const PosSlipMember& m_member;
    TradePrintRequest m_request;
    tamra::report::Report m_report;
};

} // namespace tamra::trade
