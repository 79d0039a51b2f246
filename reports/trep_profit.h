#pragma once
// Trep_profit: every sales line of a period with its cost, its net selling value and the margin,
// before VAT, for one branch, optionally one product name pattern and one lot beginning; with
// the margin total, a printed list and the CSV export.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

struct ProfitSearch {
    QString fromKey, toKey;
    QString branch;         // "" every branch; else the line's of_no
    QString productPattern; // not empty: the product name LIKE it, as typed
    QString lotPrefix;      // not empty: lots that begin with it
    bool byProduct = false; // order by product code, else by document
};

// The sales lines with cost (msum_aver_price_in = s_price x qty, an empty cost as 0), net unit
// price (munit_price: unit_price less a positive line discount percent), net selling value
// (msum_total: qty x munit_price; for a line whose price includes VAT, its price less its tax)
// and margin (mbalance).
ReportQuery ProfitQuery(tamra::db::DbKind kind, const ProfitSearch& search);

class Trep_profit : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Trep_profit(QWidget* parent = nullptr);
    ~Trep_profit() override;

    ResultModel& result() { return *m_result; }
    double marginTotal() const { return reportMoneyValue(m_margin); }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void activation() override;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void ProductChoiceClick(int id);
    void LotChoiceClick(int id);
    void OrderChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    void runQuery();

    bool m_once = true;
    QString m_branchFilter;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QButtonGroup *m_product = nullptr, *m_lot = nullptr, *m_order = nullptr;
    QLineEdit *m_productText = nullptr, *m_lotText = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel* m_marginLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    qint64 m_margin = 0;
};

} // namespace tamra::reports
