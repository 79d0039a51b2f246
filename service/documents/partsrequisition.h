#pragma once
// The parts requisition of a job: its part lines for the technician to draw from the store.
#include "platform/report/report.h"

namespace tamra::service {

// Letter, portrait, margins 9.9 mm; the rows are the job's part lines in line order.
std::unique_ptr<tamra::report::Report> partsRequisition(tamra::db::Connection& c, const QString& jobNumber,
                                                        const QString& technician);

} // namespace tamra::service
