#pragma once
// Repair billing and collection: the billing groups of repair jobs due in a range, one kind and
// one payment status; the jobs of the group in focus and their sum; the group's payment status
// recorded; the billing note, receipt and billing-run report.
#include "core/frames/reportframe.h"
#include "service/billing/billing.h"
#include "service/billing/billprints.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::service {

class TP_BillServ : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TP_BillServ(QWidget* parent = nullptr);
    ~TP_BillServ() override;

    ResultModel& bills() { return *m_bills; }
    ResultModel& jobs() { return *m_jobs; }
    double billTotal() const { return unitsToMoney(m_billUnits); }
    double grandTotal() const { return unitsToMoney(m_grandUnits); }
    BillFilter filter() const;
    BillPrintData printData(bool withAddress);

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void BillRowChanged();
    void EditClick();
    void SaveClick();
    void CancelClick();
    void BillNoteClick();
    void ReceiptClick();
    void ReportClick();
    void FromPicked();
    void TypeChanged();

private:
    void readJobs(int billRow);
    void browse();
    void setCaption(bool busy = false);
    int currentBill() const;

    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox *m_type = nullptr, *m_filter = nullptr, *m_status = nullptr;
    QPushButton *m_process = nullptr, *m_note = nullptr, *m_receipt = nullptr, *m_report = nullptr,
                *m_closeButton = nullptr, *m_edit = nullptr, *m_save = nullptr, *m_cancel = nullptr;
    QTableView *m_billGrid = nullptr, *m_jobGrid = nullptr;
    QLabel *m_billTotalLabel = nullptr, *m_grandTotalLabel = nullptr;
    std::vector<QLineEdit*> m_payment;
    ResultModel* m_bills = nullptr;
    ResultModel* m_jobs = nullptr;
    qint64 m_billUnits = 0, m_grandUnits = 0;
    BillFilter m_processed; // the range and kind of the last processing
};

} // namespace tamra::service
