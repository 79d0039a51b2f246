#pragma once
// The repair lines of the jobs taken in between two moments (date and time), for one branch and
// one technician or all: Trservice_name with each line's amount and VAT and the jobs' discounts,
// and its twin Trservice_budget with each line's cost, selling amount and margin. Both are
// period lines reports (core/frames/reportframe_lines.h) over the repair tables.
#include "core/frames/reportframe_lines.h"

namespace tamra::service {

// Which of the two twins: they share the query and the window and differ in their computed
// columns, grid, totals and printed layouts.
enum class ServiceLinesKind { ByTechnician, Cost };

using TechnicianChoice = tamra::PersonChoice;
using ServiceLinesSearch = tamra::PeriodLinesSearch;
using ServiceLinesTotals = tamra::PeriodLinesTotals;

// The job kind digit (5th character of the job number) of a tax system.
QString jobKindOfTaxSystem(const QString& haveVat);
// Every line of the jobs in the range with its job's header columns and the twin's computed
// columns, lines of one job together, in job number and line order.
ReportQuery ServiceLinesQuery(tamra::db::DbKind kind, ServiceLinesKind which, const ServiceLinesSearch& search);
// The sum of the jobs' discounts (sdisc) over the jobs taken in on the range's dates, of the
// branch and the tax system, whatever the technician and whether the job has lines.
ReportQuery ServiceDiscountQuery(tamra::db::DbKind kind, const ServiceLinesSearch& search);

class ServiceLinesReport : public tamra::PeriodLinesReport {
    Q_OBJECT
public:
    ServiceLinesReport(ServiceLinesKind which, QWidget* parent);
    ServiceLinesKind which() const { return m_which; }

private:
    ServiceLinesKind m_which;
};

// "รายงานการซ่อมตามวันที่ - เวลา และช่าง": amounts, VAT and the jobs' discounts.
class Trservice_name : public ServiceLinesReport {
    Q_OBJECT
public:
    explicit Trservice_name(QWidget* parent = nullptr);
};

// "รายงานต้นทุนการซ่อม": cost, selling amount and margin of each line.
class Trservice_budget : public ServiceLinesReport {
    Q_OBJECT
public:
    explicit Trservice_budget(QWidget* parent = nullptr);
};

} // namespace tamra::service
