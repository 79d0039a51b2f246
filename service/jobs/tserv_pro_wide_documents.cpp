// The job form's documents: the intake slip, the return slip, the job sheet, the narrow form's
// receipt, and the cash drawer behind the total caption. The choice of layout and the hand-over are jobdocuments.h's.
#include "tserv_pro_wide.h"

#include "platform/messages.h"
#include "service/documents/cashdrawer.h"
#include "service/documents/jobdocuments.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace tamra::service {

using tamra::db::DbError;

namespace {

// The total caption opens the cash drawer; while the mouse is over it, it says so.
class DrawerCaption : public QObject {
public:
    explicit DrawerCaption(QLabel* caption) : QObject(caption), m_caption(caption) {
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Enter:
            m_caption->setText(QStringLiteral("เปิดลิ้นชักเก็บเงิน"));
            break;
        case QEvent::Leave:
            m_caption->setText(QStringLiteral("รวมเงิน"));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                OpenCashDrawer(m_caption->window());
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLabel* m_caption;
};

JobTotals jobTotals(const ServiceTotals& t) {
    return {t.subtotal, t.billDiscount, t.vat, t.grandTotal};
}

} // namespace

void TServ_Pro_Wide::connectDocumentActions() {
    connect(SpeedButton13, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton13Click));
    connect(SpeedButton14, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton14Click));
    connect(SpeedButton18, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton18Click));
    connect(m_taskButtons.back(), &QAbstractButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn17Click));
    new DrawerCaption(findChild<QLabel*>(QStringLiteral("LabelTotal")));
}

// A document prints the job shown; without one there is nothing to print.
bool TServ_Pro_Wide::documentJob() {
    if (!v.currentJob.isEmpty() && m_db->isOpen())
        return true;
    tamra::ui::info(QStringLiteral("ไม่มีรายการพิมพ์..."), this);
    return false;
}

void TServ_Pro_Wide::SpeedButton13Click() {
    if (!documentJob())
        return;
    try {
        readRepairSettings();
        // A quotation (kinds 7 and 8) prints as the repair quotation, on the form that has it.
        if (v.JobSeries == 7 || v.JobSeries == 8) {
            if (m_twin.quotationPrint)
                printServiceQuotation(this, v.currentJob, v.JobSeries, jobTotals(v.totals));
        } else {
            printIntakeSlip(this, *m_db, v.currentJob, jobTotals(v.totals), m_twin.documents);
        }
    } catch (const DbError& e) {
        failure(e);
    }
}

void TServ_Pro_Wide::SpeedButton14Click() {
    if (!documentJob())
        return;
    try {
        readRepairSettings();
        printReturnSlip(this, *m_db, v.currentJob, m_status->checkedId(), m_twin.documents);
    } catch (const DbError& e) {
        failure(e);
    }
}

void TServ_Pro_Wide::BitBtn17Click() {
    if (!documentJob())
        return;
    try {
        printJobSheet(this, *m_db, v.currentJob, v.prn_job, m_twin.documents);
    } catch (const DbError& e) {
        failure(e);
    }
}

void TServ_Pro_Wide::SpeedButton18Click() {
    if (!documentJob())
        return;
    try {
        readRepairSettings();
        printReceipt(this, *m_db, v.currentJob, v.JobSeries == 1 || v.JobSeries == 2);
    } catch (const DbError& e) {
        failure(e);
    }
}

} // namespace tamra::service
