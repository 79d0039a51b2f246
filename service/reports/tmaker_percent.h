#pragma once
// The technician performance report: the returned repair jobs taken in within a date range,
// with each job's technician, service amount and stored commission, for all technicians or one.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

namespace tamra::report {
class Report;
}

namespace tamra::service {

enum class MakerOrder { JobNo = 0, IntakeDate = 1, Technician = 2, Commission = 3 };

struct MakerSearch {
    QString fromKey, toKey; // "yyyymmdd" of the intake dates
    bool oneTechnician = false;
    QString technician;
    MakerOrder order = MakerOrder::JobNo;
};

// Returned jobs (process 4) with their description (mDesp, at most 50 characters); dates sort
// by their key.
ReportQuery MakerPercentQuery(tamra::db::DbKind kind, const MakerSearch& search);
// The distinct non-empty technician names of a result, in the order they first occur.
QStringList technicianNames(const ResultModel& result);
QString makerFromCaption(const QString& category);

// An amount in ten-thousandths of a baht, rounded to the nearest: the fixed-point form the
// performance and tax reports total in.
qint64 fixedUnits(double amount);
// The amount and commission sums of a performance list (one person's or everyone's), each value
// in ten-thousandths.
struct PerformanceTotals {
    qint64 amount = 0, commission = 0;
};
PerformanceTotals performanceTotals(const ResultModel& result, const QString& amountField,
                                    const QString& commissionField);

class Tmaker_percent : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Tmaker_percent(QWidget* parent = nullptr);
    ~Tmaker_percent() override;

    ResultModel& result() { return *m_result; }
    double sumTotal() const { return reportMoneyValue(m_sumUnits); }
    double commissionTotal() const { return reportMoneyValue(m_commissionUnits); }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void ShowChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    QString m_category;
    bool m_found = false;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QLabel* m_fromCaption = nullptr;
    QButtonGroup* m_show = nullptr;
    QButtonGroup* m_order = nullptr;
    QWidget* m_technicianPanel = nullptr;
    QComboBox* m_technicians = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel* m_commissionLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    qint64 m_sumUnits = 0, m_commissionUnits = 0;
};

} // namespace tamra::service
