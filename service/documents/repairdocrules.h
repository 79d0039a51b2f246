#pragma once
// Rules of the printed repair documents, kept apart from the layouts so that they can be
// checked directly: the customer block, the totals lines, the appointment line and which
// layout a setting names. The rules every document shares (shop lines, amounts, margins, the
// logo) are in core/documents/printrules.h.
#include "core/documents/printrules.h"

#include <QString>

namespace tamra::service {

using tamra::documents::AddressJoin;
using tamra::documents::BottomRule;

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
