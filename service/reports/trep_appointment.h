#pragma once
// The next-appointment report: jobs whose next-service appointment falls in a date range,
// with the telephone of the current row's customer.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::service {

enum class AppointmentOrder { Customer = 0, AppointmentDate = 1, JobNo = 2, IntakeDate = 3 };

// Dates sort by their key, not by their "dd/mm/yyyy" text.
ReportQuery AppointmentQuery(tamra::db::DbKind kind, const QString& fromKey, const QString& toKey,
                             AppointmentOrder order);

class Trep_appointment : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Trep_appointment(QWidget* parent = nullptr);
    ~Trep_appointment() override;
    ResultModel& result() { return *m_result; }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void PrintClick();
    void ExportClick();
    void rowChanged();

private:
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QButtonGroup* m_order = nullptr;
    QLineEdit* m_tel = nullptr;
    QPushButton *m_process = nullptr, *m_print = nullptr, *m_export = nullptr, *m_close = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
};

} // namespace tamra::service
