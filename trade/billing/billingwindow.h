#pragma once
// Billing and collection of trade documents: the sales billing window TP_Bill2 (invoices due in
// a range of days) and the supplier bill window TR_Bill (purchases due in one month), one class
// drawn from a table of what sets the two apart. Each lists the billing groups of its period and
// payment status, one row per billing key with its amount and the grand total, the documents of
// the group in focus, and sets the payment status of all those documents at once. The sales
// window prints the billing note, the receipt and the billing list, the supplier window its bill
// list; every print is fed the window's own rows.
#include "core/documents/billing.h"
#include "core/documents/billtexts.h"
#include "core/documents/money.h"
#include "core/frames/reportframe.h"

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::trade {

// The customer data the sales billing window hands its billing note and receipt.
struct BillingPrintData {
    QString CustomerName, AddressLine1, AddressLine2, CustomerTaxId, CustomerBranch;
};
// The receipt's customer lines from the customer register (by code); every line empty when the
// customer is not there. The name is the group's own.
BillingPrintData receiptCustomer(tamra::db::Connection& c, const QString& custNo, const QString& groupName);
// The billing note's customer: the register's name (empty when the customer is not there).
BillingPrintData billingNoteCustomer(tamra::db::Connection& c, const QString& custNo);

// The tables as the billing windows read them: a group's amount is the sum of its documents'
// totals, rounded to two decimals when it is added to the grand total.
const tamra::documents::BillingTable& invoiceBilling();
const tamra::documents::BillingTable& purchaseBilling();

// The chosen month of the supplier bill window as a key month: characters 3 and 4 of the year
// text, then the month text ("2568", "03" give "6803").
QString chosenKeyMonth(const QString& year, const QString& month);

// What sets the supplier bill window apart from the sales billing window.
struct BillingTwin {
    const char* objectName;
    bool supplier;
    const tamra::documents::BillingTable& (*table)();
    int kindOffset; // added to HaveVat for the kind digit listed
    const char *caption, *captionEn;
    const char* helpVideo;
    const char *groupHeads[3], *documentHeads[5];
    const char *groupsTitle, *documentsTitle;
    const char* editorTitle;
};
const BillingTwin& salesBilling();
const BillingTwin& supplierBilling();

class BillingWindow : public tamra::ReportFrame {
    Q_OBJECT
public:
    ~BillingWindow() override;

    ResultModel& groups() { return *m_groups; }
    ResultModel& documents() { return *m_documents; }
    double grandTotal() const { return m_grandSum.value(); }
    // The filter of the last processing, which the group amounts and the document list follow.
    const tamra::documents::BillFilter& processed() const { return m_processed; }
    // The group in focus (-1 for none).
    int currentGroup() const;
    // The bill of the group in focus as the billing note or the receipt prints it.
    tamra::documents::BillPrintData printData(const BillingPrintData& customer) const;

protected:
    BillingWindow(const BillingTwin& twin, QWidget* parent);
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton2Click(); // process
    void SpeedButton6Click(); // billing note
    void SpeedButton5Click(); // receipt
    void BitBtn4Click();      // report
    void SpeedButton1Click(); // exit
    void BitBtn1Click();      // edit
    void BitBtn2Click();      // save
    void BitBtn3Click();      // cancel
    void ComboBox1Click();    // the due month chosen
    void Image3Click();
    void GroupChanged();
    void DocumentChanged();

private:
    void buildWidgets();
    void ApplyEnglishCaptions();
    bool english() const;
    QString text(const char* thai, const char* eng) const;
    QString kindDigit() const;
    bool readWhole(ResultModel& model, const tamra::ReportQuery& query);
    void readDocuments();
    void browse();
    void setEditing(bool on);
    QString groupValue(const char* field) const;

    const BillingTwin& m_twin;
    QDateEdit *Picker1 = nullptr, *Picker2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLabel *periodFromLabel = nullptr, *periodToLabel = nullptr, *groupsTitle = nullptr, *documentsTitle = nullptr,
           *grandCaption = nullptr, *GrandTotal = nullptr, *Image3 = nullptr;
    QGroupBox *filterBox = nullptr, *editorBox = nullptr;
    QButtonGroup *m_filter = nullptr, *m_editor = nullptr;
    QPushButton *SpeedButton2 = nullptr, *SpeedButton6 = nullptr, *SpeedButton5 = nullptr, *BitBtn4 = nullptr,
                *SpeedButton1 = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    ResultModel* m_groups = nullptr;
    ResultModel* m_documents = nullptr;
    tamra::documents::MoneySum m_grandSum;
    std::vector<tamra::documents::ListedDocument> m_listed; // the documents of the group in focus as read
    tamra::documents::BillFilter m_processed;
};

class TP_Bill2 : public BillingWindow {
    Q_OBJECT
public:
    explicit TP_Bill2(QWidget* parent = nullptr) : BillingWindow(salesBilling(), parent) {}
};

class TR_Bill : public BillingWindow {
    Q_OBJECT
public:
    explicit TR_Bill(QWidget* parent = nullptr) : BillingWindow(supplierBilling(), parent) {}
};

} // namespace tamra::trade
