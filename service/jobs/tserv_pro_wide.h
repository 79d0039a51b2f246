#pragma once
// The repair job form: the jobs of one tax series, the current job with its customer, item,
// dates, status, technician, parts, tasks and totals, and the search pages. The window owns its
// connection and its working values; the rules and queries are the plain functions of
// servicerules.h and servicejobs.h.
#include "core/frames/documentwindow.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/db.h"
#include "registers/productlookup.h"
#include "service/documents/jobdocuments.h"
#include "service/jobs/servicejobs.h"
#include "service/jobs/servicepicktarget.h"

#include <QPointer>
#include <QWidget>

#include <QPoint>
#include <QSize>

#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace tamra::documents {
class PagedList;
}

namespace tamra::service {

using tamra::documents::PagedList;

// The working values of one job window. Nothing here is shared with another job window: two
// windows side by side never save, print or reprice each other's job.
struct JobFormValues {
    int JobSeries = 1; // 1 lump-sum tax, 2 VAT-registered
    // Copies of the repair settings row, read at the first activation.
    QString prefix1, prefix2, prefix3, prefix4, line1, line2, line3, line4, remark1, remark2, catagory,
        prn_job;
    int after_fi = 0, blank = 0, paper = 0, paper1 = 0, paper2 = 0, logo = 0;
    QString officeNo; // OF_NO of the settings row; new jobs take it
    QString vatMode;  // VatType at the first activation
    int vatRate = 7;

    QString currentJob;    // the job shown: the list position as its key
    QString rememberedJob; // the job being edited
    qlonglong partLineKey = 0;
    int fgOk = 0;
    double commissionPercent = 0;
    ServiceTotals totals;
    NumberingOutcome numbering;
    QString creditTerm; // the term of the job shown
    // The job shown as stored, for the columns the form has no field for and the customer of
    // a job whose customer row is gone.
    std::optional<ServiceJob> stored;
    std::vector<ServiceLine> lines; // the part lines shown, as they were read
    bool customerChanged = false;

    // Part and task lines.
    QString PartLineMode = "normal"; // "add", "edit", "normal"
    QString TaskLineMode = "normal";
    qlonglong taskLineKey = 0; // the task line the panel edits
    struct PickedPart {
        QString code, name, lot, unit, stockFlag;
        double buyPrice = 0;
        QString oldCode, oldLot; // the edited line's product, lot and quantity as it was opened
        double oldQty = 0;
        qlonglong lineKey = 0;
    } part;
};

// What sets a twin of the job form apart from the wide form. One class draws both from their
// tables: the wide form's is wideJobForm(), the front desk's narrow form gives its own.
struct JobFormTwin {
    const char* objectName = "TServ_Pro_Wide";
    bool SharedState::*openFlag = &SharedState::ServiceFormOpen; // set while the form is open
    JobFormKind documents = JobFormKind::Wide;                   // how it hands its job to a document
    // The narrow arrangement: the three groups over the line pages, whose tabs stand on the
    // left and whose buttons stand in one row above their grid; entries a little narrower.
    bool narrow = false;
    QSize clientSize;                 // the least client area (empty: what the controls ask for)
    QPoint partPanelAt{374, 201};     // where the part panel opens
    bool shortJobList = false;        // search list without type, brand, model and status; back "กลับ"
    bool receiptButton = false;       // the receipt button, shown and enabled when the form is made
    bool quotationPrint = true;       // a quotation's intake button prints the repair quotation
    // English captions over the Thai design, by control (nullptr: the wide form's captions).
    // "Name" a button, label or group title; "Name:i" a tab; "Name|" the titles of a grid, "|"-separated.
    const std::vector<std::pair<const char*, const char*>>* englishCaptions = nullptr;
    // Labels by repair category (nullptr: the wide form's): category, LangCode, JobSeries.
    CategoryLabels (*categoryLabels)(const QString&, const QString&, int) = nullptr;
};
const JobFormTwin& wideJobForm();

class TServ_Pro_Wide : public tamra::frames::DocumentWindow, public ServiceCustomerPickTarget {
    Q_OBJECT
public:
    explicit TServ_Pro_Wide(QWidget* parent = nullptr);
    ~TServ_Pro_Wide() override;

    const JobFormValues& values() const { return v; }
    QString seriesHead() const;
    // Shows the job of the series with that number (letter case ignored); false when none.
    bool showJob(const QString& number);

    void receiveServiceCustomer(const PickedServiceCustomer& customer) override;

protected:
    TServ_Pro_Wide(const JobFormTwin& twin, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void FormActivate();
    void SpeedButton1Click();  // Add
    void SpeedButton3Click();  // Edit
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // Exit
    void NavigatorPrior();
    void NavigatorNext();
    void SpeedButton11Click(); // "?" customer register
    void SpeedButton12Click(); // "R" technicians again
    void Image3Click();        // help video
    // Job search page.
    void BitBtn3Click();
    void RadioGroup2Click();
    void Edit100Enter();
    void DBGrid4CellClick(const QModelIndex& index);
    void BitBtn5Click(); // "กลับใช้งาน"
    // Sold-item serial page.
    void SpeedButton15Click();
    void Edit102Enter();
    void DBGrid6CellClick(const QModelIndex& index);
    void BitBtn6Click(); // "ตกลง"
    // Customer search page.
    void showCustomerSearch();
    void RadioGroup3Click();
    void Edit103Enter();
    void DBGrid7CellClick(const QModelIndex& index);
    void BitBtn8Click(); // "ตกลง"
    // Sold-item panel.
    void BitBtn7Click();
    void RadioGroup5Click();
    void Edit104Enter();
    void BitBtn9Click(); // "กลับ"

    // Status workflow and delete.
    void SpeedButton4Click();  // Delete
    void SpeedButton5Click();  // "ช่าง"
    void SpeedButton7Click();  // "ซ่อมเสร็จ"
    void SpeedButton8Click();  // "ส่งคืนสินค้า"
    void SpeedButton10Click(); // "นัด"
    void Edit119Enter();       // customer code look-up
    void Edit132Enter();       // serial look-up
    void dueDateFromTerm();
    // Part lines.
    void BitBtn10Click(); // add
    void BitBtn11Click(); // edit
    void BitBtn12Click(); // delete
    void BitBtn13Click(); // parts requisition
    void PartPanelClose();
    void PartPanelSave();
    void RadioGroup4Click();
    void Edit1Changed(const QString& text);
    void pickProduct(const QString& code, bool byName, bool enter);
    // Task lines.
    void BitBtn14Click();
    void BitBtn15Click();
    void BitBtn16Click();
    void TaskPanelCancel();
    void TaskPanelSave();
    // Documents.
    void SpeedButton13Click(); // intake slip
    void SpeedButton14Click(); // return slip
    void SpeedButton18Click(); // receipt (the narrow form)
    void BitBtn17Click();      // job sheet

private:
    // The pages of the window, in their order.
    enum Page { JobPage = 0, JobSearchPage, SerialPage, CustomerPage, SoldItemPage };

    void connectEntryActions();
    void connectDocumentActions();
    bool documentJob();
    tamra::settings::Row readRepairSettings();
    void fillTaskList();
    bool beginEdit();
    static QString shownDateText(const QString& stored);
    bool entryKey(QWidget* field);
    void entryFocusOut(QWidget* field);
    void buildPartPanel();
    void buildTaskPanel();
    void showPartPicture(const QString& code);
    void showStockMark(const QString& stockFlag);
    void loadProductList();
    void setPartPanelOpen(bool open);
    bool linePanelOpen() const;
    void holdForOpenPanel();
    int positionProductList();
    void limitPartKey();
    int productRowForEnter();
    const ServiceLine* currentPartLine() const;
    void setTaskPanelOpen(bool open);
    void reloadAndShow(const QString& number);
    void buildWidgets();
    QWidget* buildJobPage();
    QWidget* buildJobSearchPage();
    QWidget* buildSerialPage();
    QWidget* buildCustomerPage();
    QWidget* buildSoldItemPage();
    void applyCaptions();
    void applyTwinCaptions();
    void applyCategoryLabels();

    void showCurrentJob();
    void showBrowsedJob();
    void clearJobFields();
    void showTotals();
    void setBrowseLock(bool locked);
    void setButtonStates(bool browsing);
    void backToJobPage();
    bool english() const;
    QString t(const char* thai, const char* eng) const;
    void reportError(const QString& text);
    bool filterEvent(QObject* watched, QEvent* event);

    // The job built from the fields for a save.
    ServiceJob jobFromFields();

    const JobFormTwin& m_twin;
    JobFormValues v;

    QStackedWidget* Pages = nullptr;
    QFrame* ToolBar1 = nullptr;
    std::vector<QAbstractButton*> m_toolButtons;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton10 = nullptr, *SpeedButton6 = nullptr, *SpeedButton13 = nullptr,
                *SpeedButton14 = nullptr, *SpeedButton18 = nullptr, *SpeedButton2 = nullptr, *Prior = nullptr,
                *Next = nullptr;
    QPushButton* Button8 = nullptr;
    QLabel *Label19 = nullptr, *Label57 = nullptr, *Image3 = nullptr, *Image1 = nullptr;

    // Job page.
    QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *MaskEdit3 = nullptr, *MaskEdit4 = nullptr,
              *MaskEdit5 = nullptr, *MaskEdit7 = nullptr, *MaskEdit8 = nullptr, *Edit12 = nullptr,
              *Edit18 = nullptr, *Edit119 = nullptr, *Edit120 = nullptr, *Edit121 = nullptr,
              *Edit122 = nullptr, *Edit123 = nullptr, *Edit10 = nullptr, *Edit124 = nullptr,
              *Edit11 = nullptr, *Edit132 = nullptr, *Edit127 = nullptr, *Edit129 = nullptr,
              *Edit130 = nullptr, *Edit125 = nullptr, *Edit126 = nullptr, *EditColor = nullptr,
              *EditLocate = nullptr, *EditDiscount = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr;
    QGroupBox *RadioGroup8 = nullptr, *RadioGroup9 = nullptr;
    QButtonGroup *m_status = nullptr, *m_business = nullptr;
    QToolButton *BitBtn3 = nullptr, *SpeedButton11 = nullptr, *SpeedButton12 = nullptr,
                *SpeedButton15 = nullptr, *BitBtn7 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QTableWidget *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    std::vector<QAbstractButton*> m_partButtons, m_taskButtons;
    QLabel *Label20 = nullptr, *Label25 = nullptr, *Label28 = nullptr, *LabelVat = nullptr;
    QFrame *Panel5 = nullptr; // the part panel
    QLabel *Label42 = nullptr, *Label43 = nullptr, *Label40 = nullptr, *LabelStock = nullptr,
           *Image2 = nullptr, *LabelPicture = nullptr, *LabelEdit1 = nullptr;
    QGroupBox* RadioGroup4 = nullptr;
    QButtonGroup* m_partKey = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit15 = nullptr, *Edit5 = nullptr, *Edit7 = nullptr, *Edit9 = nullptr,
              *Edit8 = nullptr;
    QTableWidget* DBGrid5 = nullptr;
    std::vector<tamra::registers::ProductListEntry> m_products; // the list DBGrid5 shows
    QPushButton *BitBtnPartClose = nullptr, *BitBtnPartSave = nullptr;
    QFrame* PanelTask = nullptr; // the task panel
    QComboBox* ComboBoxTask = nullptr;
    QPushButton *BitBtnTaskCancel = nullptr, *BitBtnTaskSave = nullptr;
    std::vector<std::pair<QLabel*, QString>> m_fieldLabels; // label, control name

    // Job search page.
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* m_sort = nullptr;
    QLabel* Label100 = nullptr;
    QLineEdit* Edit100 = nullptr;
    QTableView* DBGrid4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QLabel* Label101 = nullptr;
    PagedList* m_jobList = nullptr;

    // Sold-item serial page.
    QLabel* Label102 = nullptr;
    QLineEdit* Edit102 = nullptr;
    QTableView* DBGrid6 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    PagedList* m_serials = nullptr;

    // Customer search page.
    QGroupBox* RadioGroup3 = nullptr;
    QButtonGroup* m_custKey = nullptr;
    QLabel* Label103 = nullptr;
    QLineEdit* Edit103 = nullptr;
    QTableView* DBGrid7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    PagedList* m_customers = nullptr;

    // Sold-item panel.
    QGroupBox* RadioGroup5 = nullptr;
    QButtonGroup* m_soldKey = nullptr;
    QLineEdit* Edit104 = nullptr;
    QTableView* DBGrid8 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    PagedList* m_sold = nullptr;
};

} // namespace tamra::service
