#pragma once
// The purchase made from a purchase order: Tmove_order lists the purchase orders of the local
// file "data_tamra.abs" (of the VAT kind its settings give), shows one with its lines, and turns
// it into a purchase of that file with all its lines, numbered from the file's own counter row.
// The purchase order stays as it is.
#include "core/frames/documentwindow.h"
#include "trade/docheader.h"

#include <QStringList>

#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;

namespace tamra::trade {

// The settings of the local file the window works by.
struct MoveOrderSettings {
    QString prefix3, prefix4, line5, view1, haveVat, typeVat;
};
// The local settings row of the office, else the first row.
MoveOrderSettings readMoveOrderSettings(tamra::db::Connection& local, const QString& officeNo);
// The purchase kind: 3, raised to 4 when the business is VAT-registered.
int moveOrderKind(const QString& haveVat);
// The numbers of the purchase orders the kind lists begin with this ("TORD5" or "TORD6").
QString sourcePrefix(int kind);
// The series head of the purchases: the local prefix of the kind and its digit.
QString moveOrderHead(const MoveOrderSettings& settings, int kind);

// One line of a purchase order, with the columns a purchase line copies.
struct OrderLine {
    QVariantList values; // in the order of orderLineColumns()
    double qty() const;
    double unitPrice() const;
    double discount() const;
    double taxRate() const;
};
const QStringList& orderLineColumns();
// The lines of a purchase order in the order the database gives them.
std::vector<OrderLine> readOrderLines(tamra::db::Connection& local, const QString& number);

struct MoveTotals {
    double total = 0, discount = 0, tax = 0, sumTotal = 0;
};
// The purchase's totals from its lines: each line's quantity by price less its discount; kind 4
// adds each taxed line's VAT by the VAT mode ("0" added, "1" included, which the total then
// leaves out) and takes no cash discount; kind 3 takes the cash discount and no tax.
MoveTotals RecalcTotals(const std::vector<OrderLine>& lines, int kind, const QString& vatMode, double cashDiscount);

// A purchase saved from an order: the number taken under the counter row's lock, the header
// and every line inserted, committed together before anything is said.
struct MoveOrderSave {
    enum class Outcome { Saved, Refused, Locked };
    Outcome outcome = Outcome::Refused;
    QString number;
};
// The header's inv_no and p_bill are given from the number taken; the partner's card number and
// birth date go with it. Throws DbError when the file refuses a statement.
MoveOrderSave saveMovedOrder(tamra::db::Connection& local, int kind, const QString& head, const DocNumber& built,
                             TradeHeader header, const QString& partnerCard, const QString& partnerBirth,
                             const std::vector<OrderLine>& lines);

// The message of a saved purchase.
QString movedOrderText(int kind, const QString& number);

class Tmove_order : public tamra::frames::DocumentWindow {
    Q_OBJECT
public:
    explicit Tmove_order(QWidget* parent = nullptr);
    ~Tmove_order() override;

    int DocKind() const { return m_kind; }
    const QString& HeaderMode() const { return m_headerMode; }
    const QString& currentNumber() const { return m_number; }
    const std::vector<OrderLine>& lines() const { return m_lines; }
    // The source list's numbers and the row shown.
    const QStringList& sourceNumbers() const { return m_sourceNumbers; }
    int sourceRow() const { return m_sourceRow; }
    // Moves the source list to a row, which loads that purchase order.
    void moveToSource(int row);

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void SpeedButton5Click(); // search page
    void Button11Click();     // import
    void Button88Click();     // save
    void SpeedButton6Click(); // cancel
    void SpeedButton9Click(); // print
    void SpeedButton2Click(); // close
    void Edit2KeyPress();     // supplier code, Enter
    void ComboBox1Click();    // payment term
    void DBEdit1Exit();       // date left
    void RadioGroup3Click();  // search key
    void Edit15KeyPress();    // search text, Enter
    void DBGrid4CellClick();
    void Button6Click();      // back to the main page
    void supplierListKeyChanged();
    void supplierSearchEnter();
    void supplierRowClicked();
    void Button7Click();      // use the supplier chosen
    void supplierListCancel();

private:
    void buildWidgets();
    QWidget* buildSearchPage();
    QWidget* buildSupplierPage();
    void FormActivate();
    tamra::db::Connection& local();
    void LoadSourceDocs();
    void Data_MasterDataChange();
    void ShowHeader();
    void showTotals(const MoveTotals& t);
    void CalcDueDate();
    void lockHeader(bool locked);
    void setButtons(int state); // 0 browsing, 1 importing, 2 browsing after a save or cancel
    void showMainPage();
    bool findSupplier(const QString& where, const QString& value);
    void supplierFound(bool moveFocus);
    void readSearchList();
    TradeHeader collectHeader(const MoveTotals& totals);

    std::unique_ptr<tamra::db::Connection> m_local;
    int m_kind = 3;
    MoveOrderSettings m_settings;
    QString m_headerMode = Normal;
    QStringList m_sourceNumbers, m_sourceDates, m_sourceNames;
    int m_sourceRow = -1;
    QString m_number;        // the number held: the purchase order shown, or TEMP while importing
    QString m_date, m_dueDate;
    std::optional<TradeHeader> CurrentHeader;
    std::vector<OrderLine> m_lines;
    // The supplier, term and staff held.
    QString m_partnerCode, m_partnerName, m_partnerCard, m_partnerBirth;
    QString m_partnerAddr[7]; // address lines 1, 2 and 4, postcode, telephone, fax (and spare)
    QString m_term;
    double m_partnerDiscount = 0;
    QString m_staffCode, m_staffName;
    QStringList m_staffCodes, m_staffNames;
    QStringList m_supplierCodes, m_supplierNames;

    QStackedWidget* pages = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton *SpeedButton5 = nullptr, *SpeedButton6 = nullptr, *SpeedButton2 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton10 = nullptr, *SpeedButton7 = nullptr;
    QPushButton *Button11 = nullptr, *Button88 = nullptr, *Button20 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr, *Button21 = nullptr, *Button22 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit9 = nullptr, *Edit11 = nullptr,
              *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr,
              *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit6 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox3 = nullptr;
    QLabel *Label24 = nullptr, *Label50 = nullptr, *Label19 = nullptr, *Label44 = nullptr, *Label55 = nullptr,
           *Label60 = nullptr, *Label16 = nullptr, *Label62 = nullptr, *Panel3 = nullptr, *Image1 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    // search page
    QButtonGroup* RadioGroup3 = nullptr;
    QLabel* searchLabel = nullptr;
    QLineEdit* Edit15 = nullptr;
    QTableWidget* DBGrid4 = nullptr;
    QPushButton* Button6 = nullptr;
    // supplier list page
    QButtonGroup* supplierKey = nullptr;
    QLineEdit* supplierSearch = nullptr;
    QTableWidget* supplierGrid = nullptr;
    QPushButton *Button7 = nullptr, *supplierCancel = nullptr;
};

} // namespace tamra::trade
