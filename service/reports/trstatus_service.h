#pragma once
// The job status report: the repair jobs of one status (or all) whose intake, finish or return
// date falls in a range, optionally for customers whose name contains a text, with their total.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::service {

struct StatusSearch {
    int preset = 0;          // JobStatusPreset: 0..4 one status, 5 every status
    QString category;        // servsys.catagory
    QString fromKey, toKey;  // "yyyymmdd"
    bool oneCustomer = false;
    QString customerText;
};

// The date column the preset ranges on: fini_date for 3, recv_date for 4, serv_date otherwise.
QString statusDateColumn(int preset);
// The result with its computed description (mDesp, at most 40 characters) and status text
// (mprocess), ordered by job number.
ReportQuery JobStatusQuery(tamra::db::DbKind kind, const StatusSearch& search);
// Window titles and the From caption.
QString statusWindowTitle(int preset);
QString statusFromCaption(int preset, const QString& category);

class Trstatus_service : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Trstatus_service(QWidget* parent = nullptr);
    ~Trstatus_service() override;

    ResultModel& result() { return *m_result; }
    double total() const { return double(m_totalUnits) / 10000.0; }
    int preset() const { return m_preset; }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void firstActivation() override;
    void activation() override;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void CustomerChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    int m_preset = 0;
    QString m_category;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QLabel* m_fromCaption = nullptr;
    QButtonGroup* m_customerChoice = nullptr;
    QLineEdit* m_customer = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel* m_totalLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    qint64 m_totalUnits = 0;
};

} // namespace tamra::service
