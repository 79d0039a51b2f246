#pragma once
// The product register: one product at a time with its two stock balances; add, copy, change
// and delete products; the default lot offered for sales; a search page with the product's
// picture; the price-label sheets of the shown product. Three menu items open it, each in one
// ProductRegisterMode: 1 keep the register, 2 choose a product's default lot, 3 look at
// products and balances.
//
// Every value below belongs to its own window: two open registers never share a remembered
// key, working values or the values a label sheet prints.
#include "platform/db.h"
#include "registers/productrows.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace tamra::printing {
class PriceLabelSheet;
}

namespace tamra::registers {

class ProductListModel;

class TRef_Part_Sql : public QWidget {
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget* parent = nullptr);
    ~TRef_Part_Sql() override;

    int windowMode() const { return m_mode; }
    QString registerMode() const { return RegisterMode; }
    int rowCount() const { return m_rows ? m_rows->count() : 0; }
    int currentIndex() const { return m_current; }
    // A column of the current product as read from the database ("" without a product).
    QString currentValue(const QString& column) const;
    double balanceAllLots() const { return m_balances[0]; }
    double balanceLot() const { return m_balances[1]; }
    std::array<double, 5> quantitySteps() const { return m_steps; }

    // How a label sheet is shown; tests look at the sheet instead. Empty: the print preview.
    using LabelPreview = std::function<void(tamra::printing::PriceLabelSheet& sheet, QWidget* parent)>;
    static void setLabelPreview(LabelPreview preview);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click();  // Add
    void SpeedButton10Click(); // Add copy
    void SpeedButton3Click();  // Edit
    void SpeedButton4Click();  // Delete
    void SpeedButton11Click(); // Refresh
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // Close
    void BitBtn1Click();       // search page
    void BitBtn2Click();       // EAN-13 labels
    void BitBtn3Click();       // other labels
    void Button9Click();       // usage stickers (the button is kept hidden)
    void Image1Click();        // help video
    void Button1Click();       // Detail
    void RadioGroup1Click(int key);
    void Edit1Change();
    void DBGrid1CellClick(const class QModelIndex& index);
    void DBGrid1RowChange(const class QModelIndex& current);
    void NavigatorFirst();
    void NavigatorPrior();
    void NavigatorNext();
    void NavigatorLast();

private:
    void buildWidgets();
    void applyCaptions();
    void FormActivate();
    void readSteps();
    void loadRows(ProductOrder order);
    void setCurrent(int index);
    void showProduct();
    void showBalances(const QString& code, const QString& lot);
    void clearBalances();
    void clearLotForNewProduct();
    void fillLotList(const QString& code);
    void setBrowseState();
    void setEditState();
    void setFieldsReadOnly(bool readOnly);
    void enterInField(int index);
    void DBEdit1Enter();
    void Edit1Enter();
    void DBGrid1Enter();
    void startAdd();
    void showPicture(const QString& code, bool atCreation);
    void openSearchList(ProductOrder order);
    void setListRow(int row);
    void printLabels(bool ean13);
    enum class SaveOutcome { Saved, Failed, ChangedMeanwhile };
    SaveOutcome save();
    // After a save refused for another workstation's change: the row as it is now becomes the
    // edit's base, and the fields the user has not changed show it.
    void takeChangedRow(const QStringList& row);
    bool codeTaken(const QString& code, bool adding);
    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);
    QString say(const char* thai, const char* english) const;
    QStringList readProduct(const QString& code); // empty when there is no such row

    std::unique_ptr<tamra::db::Connection> m_db;
    std::unique_ptr<ProductRows> m_rows; // the product rows
    std::unique_ptr<ProductRows> m_list; // the search list
    ProductListModel* m_listModel = nullptr;
    bool m_activated = false;
    bool m_english = false;

    // Window state.
    int m_mode = 1;
    QString RegisterMode = QStringLiteral("normal");
    QString m_rememberedKey;
    int m_rememberedPosition = -1;
    QStringList m_editSnapshot; // the row as Edit read it; a save refuses when it changed since
    std::array<double, 5> m_steps{};
    std::array<double, 2> m_balances{};
    int m_current = -1;
    QStringList m_record; // the current product, columns as kColumns
    int m_searchKey = 0;  // 0 code, 1 name, 2 group
    int m_listCurrent = -1;

    // Widgets.
    QToolButton *SpeedButton1 = nullptr, *SpeedButton10 = nullptr, *SpeedButton3 = nullptr,
                *SpeedButton4 = nullptr, *SpeedButton11 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton2 = nullptr;
    QPushButton* Button8 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    std::vector<QWidget*> m_fields; // Enter order
    std::vector<QLabel*> m_labels;
    QLabel *LabelCodeNote = nullptr, *LabelStockNote = nullptr, *LabelUnit2 = nullptr;
    std::array<QLabel*, 5> m_stepLabels{};
    QLabel* LabelPrices = nullptr;
    QGroupBox* GroupLot = nullptr;
    QLabel* LabelLotNote = nullptr;
    QComboBox* ComboBox1 = nullptr; // the lot field
    QGroupBox* GroupBalance = nullptr;
    QLabel* LabelAllLots = nullptr;
    QLineEdit* EditBalanceAll = nullptr;
    QLabel* LabelLotCaption = nullptr;
    QLineEdit* EditBalanceLot = nullptr;
    QGroupBox* RadioGroup2 = nullptr; // the EAN choice
    QRadioButton *EanNo = nullptr, *EanYes = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QPushButton* Button9 = nullptr; // "พิมพ์ฉลากสินค้า", hidden
    QToolButton* Image1 = nullptr;
    // Search page.
    QLabel* Label101 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* m_keyButtons = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelPicture = nullptr;
    QLabel* Image2 = nullptr;
};

} // namespace tamra::registers
