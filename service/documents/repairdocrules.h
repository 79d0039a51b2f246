#pragma once
// Rules of the printed repair documents, kept apart from the layouts so that they can be
// checked directly: the address and contact joins, the margins, the totals lines, the
// appointment line and which layout a setting names.
#include <QString>

namespace tamra::service {

// How the shop's address parts (address 1, address 2, province, postcode) are joined.
enum class AddressJoin {
    Spaced,       // each non-empty part after one blank: the line begins with a blank
    DoubleSpaced, // address 1, then every other part after two blanks, empty ones included
    Plain,        // the first non-empty part as is, later non-empty parts after one blank
};
QString joinShopAddress(AddressJoin join, const QString& add1, const QString& add2, const QString& add4,
                        const QString& zip);
// " Tel. x Fax. y Email : z", each part only when not empty. telPrefix replaces " Tel. ".
QString shopContactLine(const QString& tel, const QString& fax, const QString& email,
                        const QString& telPrefix = QStringLiteral(" Tel. "));
// "เลขประจำตัวผู้เสียภาษี  " + the tax id, or empty without one.
QString shopTaxIdLine(const QString& taxId);

// The customer block in two lines: address 1 (+ "  " address 2), and province, "  " postcode,
// " Tel. " telephone, " Fax. " fax (each only when not empty; withFax false leaves the fax out).
QString customerLine1(const QString& add1, const QString& add2);
QString customerLine2(const QString& add4, const QString& zip, const QString& tel, const QString& fax,
                      bool withFax = true);

// Return side: the address parts after two blanks each, and " Tel. ", " Fax. ", " (attn)".
QString returnCustomerAddress(const QString& add1, const QString& add2, const QString& add4,
                              const QString& zip);
QString returnCustomerContact(const QString& tel, const QString& fax, const QString& attn, bool withAttn);

// Customer in one line. The short pre-printed intake slip joins every part after two blanks
// and adds " (attn)"; the small one-box slip joins the province after one blank and has no attn.
QString customerOneLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip,
                        const QString& tel, const QString& fax, const QString& attn, bool shortForm);

// "*** นัดครั้งต่อไป วันที่ ..." when an appointment date was entered, otherwise empty.
QString appointmentLine(const QString& nextDate, const QString& nextTime, const QString& nextServ);

// "PPPP-K-NNNNNN": the prefix, the kind digit and the running number of a job number.
QString dashedJobNumber(const QString& servNo);

// "<" + the amount in Thai words + ">".
QString amountInWords(double amount);
QString money(double amount); // "##,###,##0.00"

// Bottom margin rule of a layout: Letter-length slips 12.5 - top, half-Letter 22 - top,
// or the design value. The bottom margin follows the top one so that the printable height
// stays the same and the whole content shifts with the margins; it is never clamped.
enum class BottomRule { Letter, HalfLetter, Design };
double bottomMargin(BottomRule rule, double prnTop, double designBottom);

// Totals lines of the return side.
enum class TotalsRule {
    Long,      // TrOut2
    Short,     // TrOut4, TrOut3, TrOut7, TrOut55form
    ShortSum,  // TrOut4_sum
    Form,      // TPrnDOPart5, TPrnDOPart5_sum, TPrnCreNote
};
struct TotalsLines {
    bool sum = false, discount = false, net = false, vat = false;
    bool operator==(const TotalsLines&) const = default;
};
TotalsLines totalsLines(TotalsRule rule, bool blankPaper, bool vatTest, double taxRate, double discount);

// The layout that a setting names; empty when it names none.
QString intakeLayoutName(int paper);
QString returnLayoutName(int paper1);
// The narrow job form's receipt numbers the return layouts its own way: 1 to 7, with the
// receipt slip TrOut3 fourth, and neither the short pre-printed slip nor TrOut7.
QString receiptLayoutName(int paper1);
QString jobSheetLayoutName(const QString& prnJob);

} // namespace tamra::service
