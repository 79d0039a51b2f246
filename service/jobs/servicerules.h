#pragma once
// Plain rules of the repair job form: totals, the technician's commission, the payment status
// of a save, and the labels that follow the repair category. Job numbers and the billing key
// follow the document rules of core/documents.
#include <QString>

#include <vector>

namespace tamra::service {

// The tax series of a job window: 1 lump-sum tax, 2 VAT-registered (the kind digit).
int jobSeriesForTaxSystem(const QString& haveVat); // "0" -> 1, anything else -> 2

// Job totals from the job's lines.
struct ServiceLineAmounts {
    double sum = 0; // line amount after the line discount
    double tax = 0; // line VAT
};
struct ServiceTotals {
    double subtotal = 0;
    double vat = 0;
    double billDiscount = 0;
    double grandTotal = 0;
};
// Lump-sum ("0"): subtotal - bill discount; VAT-registered ("1"): subtotal + VAT, the bill
// discount not applied; any other tax system: a grand total of 0. A bill-discount text that is
// no number counts 0.
ServiceTotals RecalcServiceTotals(const std::vector<ServiceLineAmounts>& lines, const QString& haveVat,
                                  const QString& billDiscountText);

// The technician's commission in baht: subtotal x percent / 100 for a percent above 0, else 0.
double serviceCommission(double subtotal, double percent);

// fg_ok of a save: 1 for the credit term "สด" exactly, else 0.
int paymentStatusForTerm(const QString& creditTerm);

// Money as the form shows it, "##,###,##0.00".
QString moneyText(double value);

// Captions that follow the repair category (catagory of servsys). An empty text keeps the
// design caption.
struct CategoryLabels {
    QString intakeDate, promisedDate, number, other, condition;
    QString item, brand, model, symptoms;
    QString repairedDate, returnedDate, appointment, time, purpose;
};
CategoryLabels categoryLabels(const QString& category, bool english);
// The job search page's prompt for the number sort.
QString numberSearchPrompt(const QString& category);

} // namespace tamra::service
