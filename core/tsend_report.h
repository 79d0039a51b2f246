#pragma once
// The two job lists of host publishing, one window and a table of differences: the publishing
// window Tsend_report lists the open jobs of the business database and replaces the host's
// rows with them; the host view window Tview_report lists what the host holds.
#include "platform/db.h"

#include <QWidget>

#include <memory>

class QProgressBar;
class QPushButton;
class QTableView;

namespace tamra {

class ResultModel;

struct HostJobsDefinition {
    const char* className;
    QString caption;
    QString label;
    bool publishes = false;      // lists the business database's jobs and sends them
    QString cannotConnectOnOpen; // the string of row "2" cannot be read
    QString cannotConnect;       // the host cannot be reached (or, viewing, read)
};

class HostJobsWindow : public QWidget {
    Q_OBJECT
public:
    HostJobsWindow(const HostJobsDefinition& def, QWidget* parent = nullptr);
    ~HostJobsWindow() override;

    static const QString UploadQuestion;
    static const QString NotDone;
    static const QString Done;
    static const QString Failed;

private slots:
    void ProcessClick(); // "ประมวลผล"
    void SendClick();    // "ส่งขึ้น HOST"
    void CloseClick();   // "เลิก"

private:
    void FormCreate();

    const HostJobsDefinition& m_def;
    std::unique_ptr<tamra::db::Connection> m_business; // publishing only
    std::unique_ptr<tamra::db::Connection> m_host;
    QString m_hostString; // never shown
    ResultModel* m_jobs = nullptr;
    QTableView* m_grid = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton *m_process = nullptr, *m_send = nullptr, *m_close = nullptr;
};

class Tsend_report : public HostJobsWindow {
    Q_OBJECT
public:
    explicit Tsend_report(QWidget* parent = nullptr);
};

class Tview_report : public HostJobsWindow {
    Q_OBJECT
public:
    explicit Tview_report(QWidget* parent = nullptr);
};

} // namespace tamra
