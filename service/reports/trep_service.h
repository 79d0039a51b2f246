#pragma once
// The inspection and service charges report: the job lines whose item code begins with a chosen
// two-digit prefix ("00" to "09"), of the jobs taken in within a date range, printed at once.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QDateEdit;
class QPushButton;

namespace tamra::report {
class Report;
}

namespace tamra::service {

// The lines with their job's serv_no (serv_no_1) and intake date, by item code.
ReportQuery ServiceItemQuery(tamra::db::DbKind kind, const QString& fromKey, const QString& toKey,
                             const QString& prefix);

class Trep_service : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Trep_service(QWidget* parent = nullptr);
    ~Trep_service() override;

    QString prefix() const;
    // Runs the query for the chosen prefix and range and lays out its print; nothing when the
    // database refused the query (its message has been shown).
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void activation() override;

private slots:
    void ReportClick();

private:
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QButtonGroup* m_prefix = nullptr;
    QPushButton *m_report = nullptr, *m_close = nullptr;
    ResultModel* m_result = nullptr;
};

} // namespace tamra::service
