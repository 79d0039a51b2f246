#pragma once
// Repair billing and collection: the repair jobs billed by the document billing rules, grouped
// by their billing key pbill.
#include "core/documents/billing.h"
#include "core/documents/billtexts.h"
#include "core/documents/money.h"

namespace tamra::service {

using tamra::documents::BillFilter;
using tamra::documents::BillPrintData;
using tamra::documents::PaymentStatus;

// The job table as the billing reads it.
inline const tamra::documents::BillingTable kJobBilling{QStringLiteral("service"), QStringLiteral("pbill"),
                                                        QStringLiteral("serv_no"), QStringLiteral("serv_date"),
                                                        QStringLiteral("total")};

} // namespace tamra::service
