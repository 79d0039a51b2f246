#pragma once
// The parts usage reports' rules: the part and service lines of the jobs taken in within a
// range, each line priced with its VAT at its own rate (or, in a lump-sum business, with its
// job's discount), and the totals of the panel and of the printed summary.
#include "core/frames/reportframe.h"

namespace tamra::service {

// How the business charges VAT, from HaveVat and VatType: VAT added to prices ("1", "0"), VAT
// included in prices ("1", "1"), anything else is a lump-sum business.
enum class PartsPricing { LumpSum, VatAdded, VatIncluded };
PartsPricing partsPricing(const QString& haveVat, const QString& vatType);

struct PartsUsageSearch {
    QString fromKey, toKey; // "yyyymmdd" of the intake date
    QString haveVat;        // jobs of the series "1" when "0", "2" when "1"
    PartsPricing pricing = PartsPricing::LumpSum;
    bool withNames = false; // the customer's and technician's names at the end, lines by technician
};

// The lines with their job's serv_no, serv_date, cust_no, tax and discount, then the line's own
// columns and the computed TT_price (quantity x unit price), Total_rate_vat (the VAT of the line
// amount after its discount, at the line's rate; lump-sum: the job's discount, on the job's first
// line only), Total_vat (the amount with VAT, before VAT, or less the job's discount) and
// total_price (the line amount after its discount). Lines of one job stay together.
ReportQuery PartsUsageQuery(tamra::db::DbKind kind, const PartsUsageSearch& search);

// The five totals over all lines (lineAmounts: the sum of total_price, vat: of Total_rate_vat)
// and which captions show: discount and the amount after it in a lump-sum business, VAT otherwise.
struct PartsUsageTotals {
    double sum = 0, discount = 0, afterDiscount = 0, vat = 0, net = 0;
    bool showDiscount = false, showAfterDiscount = false, showVat = false;
};
PartsUsageTotals partsUsageTotals(PartsPricing pricing, double lineAmounts, double vat);

// The fields the grid's "เป็นเงิน" and "รวมสุทธิ" columns show.
QString partsAmountField(PartsPricing pricing);
QString partsNetField(PartsPricing pricing);

} // namespace tamra::service
