#pragma once
// The trade-document window: the sale window Tmobile (kinds 1, 2, 7, 8) and the purchase window
// Tinstock (kinds 3 to 6), one class drawn from a table of what sets the two apart. It sets
// itself up for its kind at its first activation, browses the kind's documents by position,
// and adds, edits, cancels and saves a header. The lines are shown read-only.
#include "core/documents/pagedlist.h"
#include "core/frames/documentwindow.h"
#include "registers/picktarget.h"
#include "trade/docbrowse.h"
#include "trade/docheader.h"
#include "trade/printchoice.h"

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
