#pragma once
// The credit-note window Tcreditnote1: browses the whole kind-2 series (tax invoices and credit
// notes), adds a credit note's header, credits lines of the series' documents on a credit note
// shown, and carries a whole document over to a new credit note. A tax invoice shown is never
// changed by its line buttons: they and the print button are offered on credit notes only.
#include "core/frames/documentwindow.h"
#include "platform/sqldialect.h"
#include "registers/picktarget.h"
#include "trade/creditnote.h"

#include <QStringList>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTableWidget;
class QToolButton;

namespace tamra::documents {
class KeyPagedList;
class PagedList;
class SeriesList;
} // namespace tamra::documents

namespace tamra::trade {

// The working values of the window.
struct CreditNoteValues {
    QString head;          // the kind-2 series head
    QString view1, typeVat; // print destination, VAT mode
    QString officeNo;       // OF_NO as read at activation: the office of new credit notes
    QString currentNumber;  // the document shown, or the temporary number of a new one
    std::optional<TradeHeader> CurrentHeader; // the header shown, as read
    std::vector<CreditLine> lines;             // its lines, in the grid's order
    CreditNoteFigures totals;
    std::optional<tamra::registers::PickedPartner> partner; // the customer shown or taken
    QString salespersonCode, salespersonName;
    TradeHeader draft;   // the new credit note's date, term, due date and reference while it is entered
    double custDisc = 0; // the new credit note's cust_disc (the customer's)
    bool printAllowed = true;
    // Line entry: "normal", "add", "edit"; the line edited; the invoice line chosen in the list.
    QString lineMode = QStringLiteral("normal");
    CreditLine line;
    std::optional<CreditLine> chosen;
};

class Tcreditnote1 : public tamra::frames::DocumentWindow {
    Q_OBJECT
public:
    explicit Tcreditnote1(QWidget* parent = nullptr);
    ~Tcreditnote1() override;
    const CreditNoteValues& values() const { return v; }

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click();  // add
    void SpeedButton6Click();  // cancel
    void SpeedButton8Click();  // save
    void SpeedButton2Click();  // close
    void SpeedButton9Click();  // print
    void SpeedButton11Click(); // carry-over
    void SpeedButton5Click();  // document list page
    void navigate(int step);   // DBNavigator1: first, prior, next, last
    void RadioGroup3Click();
    void Edit19KeyPress();
    void DBGrid4CellClick();
    void Button6Click();
    void Edit2KeyPress();
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click();
    void Button3Click();
    void ComboBox1Click();
    void DBEdit1Exit();
    void BitBtn1Click(); // line add
    void BitBtn3Click(); // line edit
    void BitBtn2Click(); // line delete
    void Button10Click(); // the lines of one document
    void Button11Click(); // every line of the series
    void DBGrid3CellClick();
    void Button2Click(); // line OK
    void Button1Click(); // line cancel
    void RadioGroup1Click();
    void MaskEdit1Enter();
    void DBEdit1KeyPress();
    void DBGrid1KeyPress();
    void DBGrid2KeyPress();
    void DBGrid4KeyPress();

private:
    void FormCreate();
    void FormActivate();
    void buildWidgets();
    void buildLinePanel(QWidget* page);
    void buildPages();
    void ApplyEnglishCaptions();
    void applyCaptions(bool english); // the captions of the table, Thai or English
    void LoadDocNumbers();
    void LockHeaderFields();
    void UnlockHeaderFields();
    void SetDocState(const QString& state);
    void ShowHeader();
    void SetInitialButtons();
    void CreditNoteToolbarState(int state);
    void OpenCreditLinePanel(bool editing);
    void ShowCreditLineProduct();
    // The line computed and saved with the header totals; Refused: an amount the line cannot hold.
    enum class LineSave { Saved, Refused, Locked };
    LineSave CreditNoteSaveLine();
    void CalcDueDate();
    void showNumber(const QString& number); // Data_MasterDataChange for the number list's current row
    void Data_MasterDataChange();
    void showLines();
    void showTotals();
    void showPage(QWidget* page);
    void takeCustomer(const QString& code);
    void refreshLineButtons();
    void closeLinePanel();
    void fillLineList(const QString& number, bool all);
    void chooseListRow(int row);
    void showProductPicture(const QString& code);
    void locateDocument(const QString& text);
    void selectDocumentRow(const QString& number);
    void invoiceLinesTitles(bool english);
    // The rows of the window's series in invoice: condition and values.
    tamra::sql::Condition seriesRows() const;
    bool english() const;
    bool creditNoteShown() const;

    CreditNoteValues v;
    std::unique_ptr<tamra::documents::SeriesList> q_master;

    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *Inv_Seek = nullptr, *fine_cust_mobile = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton7 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr,
              *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
    QLabel *Label29 = nullptr, *Label8 = nullptr, *Label60 = nullptr, *Panel3 = nullptr, *Image1 = nullptr,
           *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
    // The line panel.
    QWidget* Panel8 = nullptr;
    QLineEdit *MaskEdit1 = nullptr, *MaskEdit2 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr,
              *Edit8 = nullptr, *Edit10 = nullptr, *Edit15 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Image2 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton *RadioGroup1Code = nullptr, *RadioGroup1Name = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button10 = nullptr, *Button11 = nullptr;
    QTableView* DBGrid3 = nullptr;
    tamra::documents::KeyPagedList* invoiceLines = nullptr;
    // The document list page.
    QTableView* DBGrid4 = nullptr;
    tamra::documents::PagedList* numberList = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    QRadioButton* RadioGroup3Items[3] = {};
    QLineEdit* Edit19 = nullptr;
    QPushButton* Button6 = nullptr;
    // The partner search page.
    QGroupBox* RadioGroup2 = nullptr;
    QRadioButton *RadioGroup2Code = nullptr, *RadioGroup2Name = nullptr;
    QLineEdit* Edit26 = nullptr;
    QTableView* DBGrid1 = nullptr;
    tamra::documents::PagedList* list_cust = nullptr;
    QPushButton *Button7 = nullptr, *Button3 = nullptr;
};

} // namespace tamra::trade
