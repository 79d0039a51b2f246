#pragma once
// The repair lines of the jobs taken in between two moments (date and time), for one branch and
// one technician or all: Trservice_name with each line's amount and VAT and the jobs' discounts,
// and its twin Trservice_budget with each line's cost, selling amount and margin.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace tamra::report {
class Report;
}

namespace tamra::service {

// Which of the two twins: they share the query and the window and differ in their computed
// columns, grid, totals and printed layouts.
enum class ServiceLinesKind { ByTechnician, Cost };

enum class TechnicianChoice { Code = 0, Name = 1, All = 2 };

struct ServiceLinesSearch {
    QString fromKey, toKey;   // "yyyymmdd" of the two pickers
    QString fromTime = QStringLiteral("00:00:00"), toTime = QStringLiteral("23:59:59");
    QString branch;           // "" = every branch
    QString taxSystem;        // HaveVat: "0" keeps jobs of kind "1", else kind "2"
    TechnicianChoice technician = TechnicianChoice::All;
    QString technicianText;
};

// The job kind digit (5th character of the job number) of a tax system.
QString jobKindOfTaxSystem(const QString& haveVat);
// Every line of the jobs in the range with its job's header columns and the twin's computed
// columns, lines of one job together, in job number and line order.
ReportQuery ServiceLinesQuery(tamra::db::DbKind kind, ServiceLinesKind which, const ServiceLinesSearch& search);
// The sum of the jobs' discounts (sdisc) over the jobs taken in on the range's dates, of the
// branch and the tax system, whatever the technician and whether the job has lines.
ReportQuery ServiceDiscountQuery(tamra::db::DbKind kind, const ServiceLinesSearch& search);

// The totals of a result, in money units of 1/10000 baht.
struct ServiceLinesTotals {
    qint64 sum = 0, discount = 0, vat = 0; // ByTechnician: S, H, V
    qint64 cost = 0, selling = 0, margin = 0; // Cost
    double value(qint64 units) const { return double(units) / 10000.0; }
    double afterDiscount() const { return value(sum - discount); }
    double net() const { return value(sum - discount + vat); }
};

class ServiceLinesReport : public tamra::ReportFrame {
    Q_OBJECT
public:
    ServiceLinesReport(ServiceLinesKind which, QWidget* parent);
    ~ServiceLinesReport() override;

    ServiceLinesKind which() const { return m_which; }
    ResultModel& result() { return *m_result; }
    const ServiceLinesTotals& totals() const { return m_totals; }
    // The branch the last run was made for ("" = every branch).
    const QString& branchFilter() const { return m_branchFilter; }
    // Layout 1 or 2, detail or summary, over the current result.
    std::unique_ptr<tamra::report::Report> buildReport(int layout, bool summary);

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ProcessClick();
    void Report1Click();
    void ReportSummary1Click();
    void Report2Click();
    void ReportSummary2Click();
    void ExportClick();
    void TechnicianChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    void runQuery();
    void showTotals();
    void preview(int layout, bool summary);
    bool english() const;

    ServiceLinesKind m_which;
    QString m_branchFilter;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QTimeEdit *m_fromTime = nullptr, *m_toTime = nullptr;
    QComboBox* m_branch = nullptr;
    QButtonGroup* m_technician = nullptr;
    QLineEdit* m_technicianText = nullptr;
    QLabel* m_technicianCaption = nullptr;
    QPushButton *m_process = nullptr, *m_export = nullptr, *m_close = nullptr;
    QPushButton* m_reports[4] = {};
    QGroupBox* m_totalsPanel = nullptr;
    QLabel* m_totalCaption[5] = {};
    QLabel* m_totalValue[5] = {};
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    ServiceLinesTotals m_totals;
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
