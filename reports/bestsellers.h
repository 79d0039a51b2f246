#pragma once
// The most-bought and best-selling products of a period: per product code and name the summed
// quantity and amount of its lines, largest first, with the product's all-time sums for the CSV.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

enum class BestKind { Bought = 0, Sold = 1 };
enum class BestOrder { Quantity = 0, Amount = 1 };

// The kind digit counted for the tax system ("0" lump-sum, "1" VAT-registered); empty (every
// kind) for any other value.
QString bestKindDigit(BestKind kind, const QString& haveVat);

// One grouped query over the line table of the kind: pro_no, pro_name, sqty, st of the lines
// whose own date lies in the range (keys "yyyymmdd", both included), and msum_pro_qty,
// msum_total over every line of the product code.
ReportQuery BestQuery(tamra::db::DbKind db, BestKind kind, const QString& fromKey, const QString& toKey,
                      const QString& kindDigit, BestOrder order);

class TBest_Buy : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TBest_Buy(QWidget* parent = nullptr);
    ~TBest_Buy() override;

    BestKind bestKind() const { return m_kind; }
    ResultModel& result() { return *m_result; }
    double amountTotal() const { return m_amountTotal; }
    std::unique_ptr<tamra::report::Report> buildReport();
    QString csvFileName() const;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void followRows();

private:
    BestKind m_kind;
    bool m_english = false;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QButtonGroup* m_order = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel* m_totalLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    double m_amountTotal = 0;
};

} // namespace tamra::reports
