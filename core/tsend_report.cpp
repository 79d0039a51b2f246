/*
 * Builds one window class that serves two jobs, with a definition record choosing the texts and
 * whether it publishes. The constructor lays out the widgets and then calls FormCreate, which
 * prepares the business connection (when publishing) and the host connection string. ProcessClick
 * fills the shared model m_jobs from the business database or from the host. SendClick then sends
 * what m_jobs holds at that moment, so a list has to be loaded first; the send button stays
 * disabled until that has happened.
 */
#include "core/tsend_report.h"

#include "core/frames/reportframe.h"
#include "core/frames/reportwidgets.h"
#include "core/hostpublish.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra {

using tamra::db::DbError;

const QString HostJobsWindow::UploadQuestion = QStringLiteral("ต้องการ Up Load  ข้อมูลขึ้น HOST ?");
const QString HostJobsWindow::NotDone = QStringLiteral("ไม่ดำเนินการ...");
const QString HostJobsWindow::Done = QStringLiteral("ดำเนินการเรียบร้อยแล้ว...");
const QString HostJobsWindow::Failed = QStringLiteral("ไม่สามารถดำเนินการได้...");

namespace {

// Both definitions live at namespace scope because the window keeps a reference to its definition,
// not a copy.
const HostJobsDefinition kSend{"send_report",
                               QStringLiteral("ส่ง Report ขี้น  HOST"),
                               QStringLiteral("รายการสินค้าที่พร้อม  UPLOAD  ขื้น  HOST"),
                               true,
                               QStringLiteral("ไม่สามารถ Connect Host ได้ ..."),
                               QStringLiteral("ไม่สามารถ Connect Host ได้...")};
const HostJobsDefinition kView{"view_report",
                               QStringLiteral(" รายงานสินค้าที่แสดงบน  HOST"),
                               QStringLiteral("รายการสินค้าที่แสดงบน    HOST"),
                               false,
                               QStringLiteral("ไม่สามารถ Connect HOST ได้ ..."),
                               QStringLiteral("ไม่สามารถ Connect HOST ได้ ...")};

} // namespace

// m_progress and m_send are created for a publishing definition and otherwise stay null, so code
// that touches them must run on the publishing path.
HostJobsWindow::HostJobsWindow(const HostJobsDefinition& def, QWidget* parent) : QWidget(parent), m_def(def) {
    setObjectName(QString::fromLatin1(def.className));
    setWindowTitle(def.caption);
    // The window deletes itself when closed, so it must be created with new, and a plain pointer
    // to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    auto* label = new QLabel(def.label, this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    outer->addWidget(label);
    if (def.publishes) {
        m_progress = new QProgressBar(this);
        m_progress->setObjectName(QStringLiteral("ProgressBar1"));
        m_progress->setValue(0);
        outer->addWidget(m_progress);
    }
    m_jobs = new ResultModel(this);
    m_jobs->setColumns(hostpublish::jobColumns());
    m_grid = resultGrid(this, "JobGrid", m_jobs, false);
    m_grid->setMinimumSize(640, 360);
    fitResultColumns(m_grid, hostpublish::jobColumns());
    outer->addWidget(m_grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    buttons->addWidget(m_process);
    if (def.publishes) {
        m_send = reportButton(this, "SendButton", QStringLiteral("ส่งขึ้น HOST"));
        // SendClick does not check for itself that a list was loaded; this disabled state is what
        // keeps that order.
        m_send->setEnabled(false);
        buttons->addWidget(m_send);
        connect(m_send, &QPushButton::clicked, this, &HostJobsWindow::SendClick);
    }
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    buttons->addWidget(m_close);
    outer->addLayout(buttons);
    connect(m_process, &QPushButton::clicked, this, &HostJobsWindow::ProcessClick);
    connect(m_close, &QPushButton::clicked, this, &HostJobsWindow::CloseClick);
    // Runs after the widgets exist. It may show a modal error, which then appears while the
    // constructor is still running.
    FormCreate();
    tamra::ui::place(this, tamra::ui::Placement::Centred);
}

HostJobsWindow::~HostJobsWindow() = default;

void HostJobsWindow::FormCreate() {
    if (m_def.publishes)
        m_business =
            std::make_unique<db::Connection>(shared().DbConnectionString, db::kindFromText(shared().DbDialect));
    // A failed read leaves the string empty and the window open. When publishing, the job list can
    // still be loaded, because it comes from m_business.
    try {
        m_hostString = settings::readHostConnectionString(shared().AppPath);
    } catch (const DbError&) {
        m_hostString.clear();
        tamra::ui::error(m_def.cannotConnectOnOpen, this);
    }
}

// The database layer shows the busy cursor while each statement runs.
void HostJobsWindow::ProcessClick() {
    if (m_def.publishes) {
        try {
            m_jobs->open(*m_business, hostpublish::openJobsQuery());
            // Loads the whole result now, since SendClick later builds its jobs from this model
            // without querying again.
            m_jobs->fetchAll();
        } catch (const DbError& e) {
            // Drops the rows of an earlier run, so an error does not leave an old list on screen.
            // A failure with a kind of its own gets its own text, and Other gets the general one.
            m_jobs->clear();
            tamra::ui::error(e.failure() == db::Failure::Other ? Failed : db::failureText(e.failure()), this);
        }
        // An empty list may be published too: the host then shows no job.
        m_send->setEnabled(m_jobs->isOpen());
        return;
    }
    try {
        // Each press opens a new connection, and the assignment closes the previous one.
        m_host = hostpublish::openHost(m_hostString);
        // A connection that did not open is turned into the same exception as a failed query, so
        // the one handler below covers both. That handler shows the definition's text, not the
        // exception's.
        if (!m_host->isOpen())
            throw DbError(m_def.cannotConnect);
        m_jobs->open(*m_host, hostpublish::hostJobsQuery());
        m_jobs->fetchAll();
    } catch (const DbError&) {
        m_jobs->clear();
        tamra::ui::error(m_def.cannotConnect, this);
    }
}

void HostJobsWindow::SendClick() {
    if (!tamra::ui::askYesNo(UploadQuestion, this)) {
        tamra::ui::info(NotDone, this);
        return;
    }
    // Taken from the model rather than read again: jobs changed in the database since the last
    // ProcessClick are sent as they were listed.
    const std::vector<hostpublish::Job> jobs = hostpublish::jobsOf(*m_jobs);
    m_host = hostpublish::openHost(m_hostString);
    if (!m_host->isOpen()) {
        m_host.reset();
        tamra::ui::error(m_def.cannotConnect, this);
        return;
    }
    // Keeps the maximum at 1 or more. For an empty list, max(1, 0) gives 1; a range of 0 to 0
    // would turn the bar into Qt's endless busy indicator.
    m_progress->setMaximum(std::max<int>(1, int(jobs.size())));
    bool ok = false;
    // The exception is reduced to a flag, and the user sees one general failure text whatever the
    // cause.
    try {
        hostpublish::publishJobs(*m_host, jobs, [this](int written) { m_progress->setValue(written); });
        ok = true;
    } catch (const DbError&) {
    }
    if (ok)
        tamra::ui::info(Done, this);
    else
        tamra::ui::error(Failed, this);
    // Reset after the message, so the bar still shows how far the run got while the box is open.
    m_progress->setValue(0);
}

void HostJobsWindow::CloseClick() {
    close();
}

Tsend_report::Tsend_report(QWidget* parent) : HostJobsWindow(kSend, parent) {}

Tview_report::Tview_report(QWidget* parent) : HostJobsWindow(kView, parent) {}

} // namespace tamra
