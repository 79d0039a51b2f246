#pragma once
// Repair billing and collection: the billing groups of repair jobs due in a range, one kind and
// one payment status; the jobs of the group in focus and their sum; the group's payment status
// recorded; the billing note, receipt and billing-run report.
#include "core/frames/reportframe.h"
#include "service/billing/billing.h"
#include "service/billing/billprints.h"

#include <vector>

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
    // The sums; 0 when refused (an amount or sum that cannot be represented).
    double billTotal() const { return m_billSum.value(); }
    double grandTotal() const { return m_grandSum.value(); }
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
    void TypeChanged();

private:
    // The bill list of the filter, its grand total, and the jobs of the bill with that key (the
    // last bill when it is not listed).
    void processBills(const BillFilter& filter, const QString& focusKey);
    void readJobs(int billRow);
    void showSum(QLabel* label, const tamra::documents::MoneySum& sum);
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
    tamra::documents::MoneySum m_billSum, m_grandSum;
    std::vector<tamra::documents::ListedDocument> m_listed; // the jobs of the bill in focus as saved last
    BillFilter m_processed; // the range and kind of the last processing
};

} // namespace tamra::service
