#pragma once
// The register of received products (Tfind_product_true): the products found on purchase lines
// with each product's balance, and the lots of the chosen product with their receipts, issues
// and balance; two printed lists and a CSV export. Thai only; its menu item starts hidden.
#include "core/frames/reportframe.h"
#include "reports/productbalance.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

class SearchModeBox;

class Tfind_product_true : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Tfind_product_true(QWidget* parent = nullptr);

    ResultModel& products() { return *m_products; }
    ResultModel& lots() { return *m_lots; }
    SearchModeBox& searchMode() { return *m_modes; }
    // "รายงาน 1" (the products) and "รายงาน 2 " (the lots of the current product).
    std::unique_ptr<tamra::report::Report> buildReport(int layout);

protected:
    void firstActivation() override;

private slots:
    void SearchClick();
    void ProductClick(const QModelIndex& index);
    void ModeChosen(int index);
    void Report1Click();
    void Report2Click();
    void ExportClick();

private:
    void showLots(int productRow);
    void followRows();

    SearchModeBox* m_modes = nullptr;
    QRadioButton *m_byName = nullptr, *m_byCode = nullptr;
    QLabel* m_searchCaption = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton *m_report1 = nullptr, *m_report2 = nullptr, *m_export = nullptr, *m_close = nullptr;
    QTableView *m_productGrid = nullptr, *m_lotGrid = nullptr;
    ResultModel *m_products = nullptr, *m_lots = nullptr;
    int m_currentProduct = -1;
    bool m_lotsEmpty = false; // the lots shown have no lot text: no balances
};

} // namespace tamra::reports
