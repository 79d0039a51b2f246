#pragma once
// The trade-document window: the sale window Tmobile (kinds 1, 2, 7, 8) and the purchase window
// Tinstock (kinds 3 to 6), one class drawn from a table of what sets the two apart. It sets
// itself up for its kind at its first activation, browses the kind's documents by position,
// adds, edits, cancels and saves a header, takes its partner and salesperson, enters its lines
// in the line panel, and finds, deletes and prints its documents.
#include "core/documents/pagedlist.h"
#include "core/frames/documentwindow.h"
#include "registers/picktarget.h"
#include "trade/docbrowse.h"
#include "trade/docheader.h"
#include "trade/printchoice.h"
#include "trade/doclines.h"
#include "trade/partnersearch.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QStackedWidget;
class QTableView;
class QLabel;
class QSqlRecord;
class QTableView;
class QPushButton;
class QTableWidget;
class QTimer;
class QToolButton;

namespace tamra::trade {

// What sets the purchase window apart from the sale window.
struct TradeDocTwin {
    const char* objectName;
    bool SharedState::*openFlag;
    bool purchase;           // supplier partners, header discount field, salesperson field read-only
    const char* helpVideo;   // opened by the help picture in kinds 1 and 2 (sale) or 3 and 4 (purchase)
    int helpKinds[2];
    const char* staffButton; // the find-salesperson button
    const char* staffPickMode;
    const char* staffCaptionEn;
};
const TradeDocTwin& saleWindow();
const TradeDocTwin& purchaseWindow();

// The working values of one window; nothing is shared with another window.
struct TradeDocValues {
    int DocKind = 1;
    const DocumentKind* kind = nullptr;
    QString head; // the series head
    QString line5, view1, haveVat, typeVat, autoMix;
    QString officeNo;
    QString lastOfficeNo; // the purchase window's office number taken last (written as of_no)
    QString DefaultLotKey;
    int DocCount = 0;
    int DocPosition = 0;
    int rememberedPosition = 0;
    QString currentNumber; // the document shown or being entered
    std::optional<TradeHeader> CurrentHeader; // the header shown, as read
    // The partner of the document being entered.
    QString partnerCode, partnerName, partnerCard, partnerBirth;
    double partnerDiscount = 0;
    QString salespersonCode;
    QStringList staffCodes, staffNames;
    qlonglong CurrentLine = 0;
    std::array<double, 5> scaleSteps{}; // SCALE1 to SCALE5 of the first row of scale (zeros when none)
};

class TradeDocWindow : public tamra::frames::DocumentWindow,
                       public tamra::registers::PartnerPickTarget,
                       public tamra::registers::StaffPickTarget {
    Q_OBJECT
public:
    ~TradeDocWindow() override;
    const TradeDocValues& values() const { return v; }
    // Shows the kind's document at the position, counted from 0 in number order; false when there is none.
    bool LoadDocByPosition(int position);

    void receivePartner(const tamra::registers::PickedPartner& partner) override;
    void receiveStaff(const QString& code, const QString& name) override;

protected:
    TradeDocWindow(const TradeDocTwin& twin, QWidget* parent);
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void SpeedButton6Click(); // cancel
    void Button88Click();     // save
    void SpeedButton2Click(); // exit
    void Edit2Enter();        // partner code typed
    void Button10Click();     // partner register pick
    void staffButtonClick();  // staff register pick
    void DBEdit1Exit();       // date left
    void ImageHelpClick();
    void Timer1Timer();

private:
    void buildWidgets();
    void FormCreate();
    void FormActivate();
    void ApplyEnglishCaptions();
    void setGridTitles();
    void applyKind();
    void SetInitialButtons();
    void SetDocButtons(bool enteringState);
    void showPartner(const tamra::registers::PickedPartner& partner);
    void pickPartner();
    void pickStaff();
    void LockHeaderFields();
    void UnlockHeaderFields();
    void ShowHeader();
    void clearHeader();
    void LoadDocLines();
    void Data_MasterDataChange();
    void CalcDueDate();
    void enableBrowseButtons();
    bool english() const;
    bool creditNoteShown() const;
    QString showCreditTerm(const QString& term);
    TradeHeader collectHeader();
    // The partner's register row (customer or supplier by the kind), when it is there.
    std::optional<tamra::registers::PickedPartner> partnerRow(const QString& code);

    const TradeDocTwin& m_twin;
    TradeDocValues v;

    QWidget* Panel2 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton7 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr;
    QPushButton *Button88 = nullptr, *Button10 = nullptr, *Button20 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr, *Button21 = nullptr, *Button22 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr,
              *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
    QPushButton* staffButton = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label17 = nullptr, *Label29 = nullptr, *Label24 = nullptr,
           *Label53 = nullptr, *Label60 = nullptr, *Label11 = nullptr, *Label55 = nullptr, *Label16 = nullptr,
           *Label19 = nullptr, *Label44 = nullptr, *Label50 = nullptr, *Label62 = nullptr, *Panel19 = nullptr, *Panel3 = nullptr,
           *Image3 = nullptr, *Image1 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    QTimer* Timer1 = nullptr;

    // browsing, finding, deleting and printing
    void buildBrowseWidgets();
    void buildSearchPage();
    bool listMode() const;
    tamra::documents::SeriesList series();
    void CountDocs();
    void showFirstDocument();
    void LoadDocNumbers();
    void showNumber(const QString& number);
    void showPositionButtons();
    void navigatorMove(PositionMove move);
    void documentSaved(const QString& number);
    void DataSource4DataChange();
    void Button20Click(); // first
    void Button18Click(); // previous
    void Button19Click(); // next
    void Button21Click(); // last
    void Button22Click(); // refresh
    void SpeedButton3Click(); // delete
    void DeleteDocument();
    void SpeedButton5Click(); // the document list page
    void listDocuments(const std::optional<QString>& typed);
    void searchListChanged();
    void Button24Click(); // show all
    void Button25Click(); // search
    void Button6Click();  // back with the chosen document
    void Edit15Enter();
    void RadioGroup3Click();
    void DBGrid4CellClick();
    void SpeedButton9Click();  // delivery note or tax invoice
    void SpeedButton10Click(); // receipt
    void SpeedButton7Click();  // document set
    void printDocument(PrintButton button);
    void showPrintButtons();

    NumberList m_numbers; // list mode's number list (q_master)
    PositionButtons m_positionButtons;
    PrintButtonsOn m_printButtons;
    std::optional<tamra::documents::PagedList::Query> m_searchQuery; // the list shown on the list page
    bool m_searchStale = false; // documents saved or deleted since it was listed
    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *Inv_Seek = nullptr, *DBNavigator1 = nullptr;
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr;
    QGroupBox* RadioGroup3 = nullptr;
    QButtonGroup* m_searchChoice = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton *Button24 = nullptr, *Button25 = nullptr, *Button6 = nullptr;
    QTableView* DBGrid4 = nullptr;
    tamra::documents::PagedList* Query_Search = nullptr;
    // line entry, partner and salesperson
public:
    const LineEntry& lineEntry() const { return ln; }

private:
    void buildLineWidgets();
    void setLineButtons();
    void lineDocumentShown();
    void BitBtn1Click(); // add a line
    void BitBtn3Click(); // change the current line
    void BitBtn2Click(); // delete the current line
    void Button2Click(); // line OK
    void Button1Click(); // line panel closed
    void ClearLinePanel();
    void OpenLinePanel(bool newLine);
    void closeLinePanel();
    bool SaveLine();
    void RecalcTotals();
    double cashDiscount() const;
    void list_part();
    void moveProductList(int row);
    int productListRow() const;
    void MaskEdit1Enter();
    void MaskEdit1Change();
    void MaskEdit1KeyPress();
    void RadioGroup1Click();
    void LoadLineProduct();
    void LoadLotChoice();
    void LoadProductLots(const QString& code);
    void Button23Click();
    void DBGrid6Choose();
    void DBGrid3Choose(bool toQuantity);
    void Edit5Exit();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button26Click();
    void Edit8KeyPress();
    void openUnregisteredItem();
    void showStockIndicator(const char* colour, const char* text);
    void repriceGroup(const QString& group);
    bool lineEditPermitted() const;
    void showUnlockPanel();
    void Button16Click(); // unlock
    void Button17Click(); // cancel
    void Button15Click(); // revoke
    QString lineText(const char* thai, const char* english) const;
    QString noStockText() const;
    QString lotTakenText(const QString& code, const QString& lot) const;

    LineEntry ln;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QWidget *Panel8 = nullptr, *Panel9 = nullptr, *Panel18 = nullptr, *Panel20 = nullptr, *Panel17 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QLineEdit *MaskEdit1 = nullptr, *DBEdit17 = nullptr, *DBEdit18 = nullptr, *DBEdit19 = nullptr, *Edit1 = nullptr,
              *Edit5 = nullptr, *Edit7 = nullptr, *Edit10 = nullptr, *Edit6 = nullptr, *Edit8 = nullptr,
              *Edit18 = nullptr, *Edit19 = nullptr;
    QLabel *Label58 = nullptr, *Shape4 = nullptr, *Label25 = nullptr, *Image2 = nullptr;
    QPushButton *Button23 = nullptr, *Button12 = nullptr, *Button11 = nullptr, *Button1 = nullptr, *Button2 = nullptr,
                *Button13 = nullptr, *Button14 = nullptr, *Button26 = nullptr, *Button15 = nullptr,
                *Button16 = nullptr, *Button17 = nullptr;
    QTableView* DBGrid3 = nullptr;
    QTableWidget *DBGrid6 = nullptr, *DBGrid5 = nullptr;
    class ProductListModel* productModel = nullptr;

    void buildPartnerSearch();
    void showPartnerSearch();
    void closePartnerSearch();
    void Edit26KeyPress();
    void Button7Click();
    void Button3Click();
    void partnerByCode();
    void partnerNotFound(const QString& message);
    void takePartner(const tamra::registers::PickedPartner& partner, bool noDiscount);
    void ComboBox1Chosen();
    bool salespersonKnown();
    QWidget* fine_cust_mobile = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *Button7 = nullptr, *Button3 = nullptr;
    std::vector<PartnerEntry> m_partners;
};

class Tmobile : public TradeDocWindow {
    Q_OBJECT
public:
    explicit Tmobile(QWidget* parent = nullptr) : TradeDocWindow(saleWindow(), parent) {}
};

class Tinstock : public TradeDocWindow {
    Q_OBJECT
public:
    explicit Tinstock(QWidget* parent = nullptr) : TradeDocWindow(purchaseWindow(), parent) {}
};

} // namespace tamra::trade
