#pragma once
// The product finder: products by brand, model and what they are used with; the chosen
// product's code goes to the clipboard for pasting into a sale.
#include "platform/db.h"
#include "registers/productfinder.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolButton;

namespace tamra::registers {

class ProductPageModel;

class Tsearch : public QWidget {
    Q_OBJECT
public:
    explicit Tsearch(QWidget* parent = nullptr);
    ~Tsearch() override;

    const FinderCriteria& criteria() const { return m_criteria; }
    ProductPageModel* results() const { return m_results; }
    ValueListKind valueListKind() const { return m_listKind; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void Button1Click();  // search
    void Button2Click();  // clear
    void Button3Click();  // use this
    void SpeedButton1Click() { showValueList(ValueListKind::Brand); }
    void SpeedButton2Click() { showValueList(ValueListKind::Model); }
    void SpeedButton3Click() { showValueList(ValueListKind::UsedWith); }
    void Button4Click();  // value panel OK
    void Button5Click();  // value panel cancel
    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid1DblClick(const QModelIndex& index);
    void DBGrid2DblClick();
    void Image1Click();

private:
    void buildWidgets();
    void search();
    bool criterionHoldsNul(); // says which criterion holds a NUL
    void showValueList(ValueListKind kind);
    void chooseValue();
    void takeCurrentResult(); // a click on the current result, without moving the focus
    void updateUseThis();
    QString currentLine(const char* codeCaption, const char* nameCaption) const;
    int currentRow() const;
    QLineEdit* criterionEntry(ValueListKind kind) const;

    std::unique_ptr<tamra::db::Connection> m_db;
    FinderCriteria m_criteria;
    ValueListKind m_listKind = ValueListKind::Brand;
    bool m_placed = false;

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr, *Image1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr;
    QLabel* Label5 = nullptr; // status line
    QTableView* DBGrid1 = nullptr;
    QTableWidget* DBGrid2 = nullptr;
    QWidget* Panel1 = nullptr; // value panel
    ProductPageModel* m_results = nullptr;
};

} // namespace tamra::registers
