#pragma once
// The two parts usage windows: the lines of the jobs of the current tax series taken in within a
// date range, priced with VAT or the job's discount, with their totals; Trpart_service with the
// customer code and two printed layouts, Trpart_maker with the customer's and technician's
// names, ordered by technician, and one layout. One class; each window is its table.
#include "core/frames/reportframe.h"
#include "service/reports/partsusage.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::service {

class PartsUsageWindow : public tamra::ReportFrame {
    Q_OBJECT
public:
    ~PartsUsageWindow() override;

    ResultModel& result() { return *m_result; }
    const PartsUsageTotals& totals() const { return m_totals; }
    // The printed layout of the current result: 1 or 2 (Trpart_service only).
    std::unique_ptr<tamra::report::Report> buildReport(int layout);

protected:
    PartsUsageWindow(bool withNames, QWidget* parent);
    void firstActivation() override;

private slots:
    void ProcessClick();
    void Report1Click();
    void Report2Click();
    void ExportClick();

private:
    void bindGrid();
    void followRows();
    void showTotals();

    const bool m_withNames;
    PartsPricing m_pricing = PartsPricing::LumpSum;
    QString m_haveVat;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QPushButton *m_process = nullptr, *m_report1 = nullptr, *m_report2 = nullptr, *m_export = nullptr,
                *m_close = nullptr;
    struct TotalLine {
        QLabel* caption;
        QLabel* value;
    };
    TotalLine m_sum{}, m_discount{}, m_afterDiscount{}, m_vat{}, m_net{};
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    PartsUsageTotals m_totals;
};

// The lines with the customer code ("การใช้อะไหล่").
class Trpart_service : public PartsUsageWindow {
    Q_OBJECT
public:
    explicit Trpart_service(QWidget* parent = nullptr);
};

// The lines with the customer's and the technician's names, by technician ("การใช้อะไหล่ - ช่าง").
class Trpart_maker : public PartsUsageWindow {
    Q_OBJECT
public:
    explicit Trpart_maker(QWidget* parent = nullptr);
};

} // namespace tamra::service
