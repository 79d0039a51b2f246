#pragma once
// The purchase and sales histories: the lines of a date range, for one branch or all, for every
// item or one (a product, a partner name or a product group), sorted by document, quantity or
// price, with the quantity and amount totals in ten-thousandths, one printed layout and a CSV.
#include "core/frames/reportframe.h"
#include "reports/taxreports.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

enum class HistoryBy { Product = 0, Partner = 1, Group = 2 };
enum class HistoryOrder { Document = 0, Quantity = 1, Price = 2 };

// The fixed value that no product code, partner name or group holds: "every item".
extern const QString kEveryItem;

struct HistorySearch {
    HistoryBy by = HistoryBy::Product;
    bool sales = false;
    QString fromKey, toKey; // "yyyymmdd" of the header dates
    QString branch;         // empty: every branch
    bool oneItem = false;
    QString item;           // product code, partner name or group
    HistoryOrder order = HistoryOrder::Document;
};

ReportQuery HistoryQuery(tamra::db::DbKind kind, const HistorySearch& search);
QString historyCsvFile(HistoryBy by, bool sales);

// Quantity and amount totals of a result, each value in ten-thousandths.
struct HistoryTotals {
    qint64 quantity = 0, amount = 0;
};
HistoryTotals historyTotals(const ResultModel& result);

class HistoryWindow : public tamra::ReportFrame {
    Q_OBJECT
public:
    ResultModel& result() { return *m_result; }
    const HistoryTotals& totals() const { return m_totals; }
    std::unique_ptr<tamra::report::Report> buildReport(); // QrPro1

protected:
    HistoryWindow(HistoryBy by, QWidget* parent);
    void firstActivation() override;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void KindChosen(int id);
    void ItemChoiceClick(int id);
    void GridClick(const QModelIndex& index);

private:
    bool sales() const;
    QString kindCaption() const;
    void fillBranches();
    void setColumns();
    void run(const QString& branch);
    void followRows();

    HistoryBy m_by;
    QString m_lastBranch;
    QString m_chosenItem; // from a row click
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QButtonGroup *m_kind = nullptr, *m_item = nullptr, *m_order = nullptr;
    QGroupBox* m_itemBox = nullptr;
    QLabel* m_itemLabel = nullptr;
    QLineEdit* m_itemText = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel *m_quantityLabel = nullptr, *m_amountLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    HistoryTotals m_totals;
};

class Trep_history_pro : public HistoryWindow {
    Q_OBJECT
public:
    explicit Trep_history_pro(QWidget* parent = nullptr) : HistoryWindow(HistoryBy::Product, parent) {}
};
class Trep_history_na : public HistoryWindow {
    Q_OBJECT
public:
    explicit Trep_history_na(QWidget* parent = nullptr) : HistoryWindow(HistoryBy::Partner, parent) {}
};
class Trep_history_group : public HistoryWindow {
    Q_OBJECT
public:
    explicit Trep_history_group(QWidget* parent = nullptr) : HistoryWindow(HistoryBy::Group, parent) {}
};

} // namespace tamra::reports
