#pragma once
// The stock card (TrStock_Card): the movements of one product within a date range, each with
// its receipt, issue and running balance from the balance brought forward, in the window's own
// work table; previewed and printed as the tax report of goods and raw materials, exported to
// CSV. Thai only.
#include "core/frames/reportframe.h"
#include "reports/stockcardtable.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}
namespace tamra::registers {
class RegisterListModel;
}

namespace tamra::reports {

class TrStock_Card : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TrStock_Card(QWidget* parent = nullptr);
    ~TrStock_Card() override;

    ResultModel& result() { return *m_result; }
    const StockCardTotals& totals() const { return m_totals; }
    QString balanceMode() const { return m_balanceMode; }
    tamra::db::Connection& workDatabase() { return *m_work; }
    // The printed card over the movements shown.
    std::unique_ptr<tamra::report::Report> buildReport();

public slots:
    void BuildStockCardTable();

private slots:
    void PreviewClick();
    void PrintClick();
    void ExportClick();
    void GridClick(const QModelIndex& index);

private:
    void showTotals();
    void followRows();

    std::unique_ptr<tamra::db::Connection> m_work;
    QString m_balanceMode;
    StockCardRange m_range;
    StockCardTotals m_totals;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_product = nullptr;
    tamra::registers::RegisterListModel* m_products = nullptr;
    QPushButton *m_process = nullptr, *m_preview = nullptr, *m_print = nullptr, *m_export = nullptr,
                *m_close = nullptr;
    QLabel *m_opening = nullptr, *m_closing = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
};

} // namespace tamra::reports
