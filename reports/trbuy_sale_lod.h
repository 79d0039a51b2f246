#pragma once
// Trbuy_sale_lod: the purchase lines ("รายการซื้อ", kind tag 0) or the sales lines ("รายการขาย",
// kind tag 1) of a date range, one row per line, for one branch and optionally one second serial
// text, with their totals, five printed layouts and the CSV export.
#include "core/frames/reportframe_lines.h"
#include "reports/tradelines.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::reports {

struct LineListSearch {
    TradeSide side = TradeSide::Sales;
    QString fromKey, toKey;
    QString branch;    // "" every branch
    QString taxSystem; // HAVE_VAT: the kind digit listed
    QString serial2;   // not empty: only the lines with this second serial text
};

// The lines of the search in document and line order, with the computed fields.
ReportQuery LineListQuery(tamra::db::DbKind kind, const LineListSearch& search);

class Trbuy_sale_lod : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Trbuy_sale_lod(QWidget* parent = nullptr);
    ~Trbuy_sale_lod() override;

    TradeSide side() const { return m_side; }
    ResultModel& result() { return *m_result; }
    const tamra::PeriodLinesTotals& totals() const { return m_totals; }
    const QString& branchFilter() const { return m_branchFilter; }
    // Layout 1 (portrait), 2 (landscape) or 3 (portrait, branch and reference) in variant 1
    // (lines) or 2 (one row per document; layouts 1 and 2), over the whole result.
    std::unique_ptr<tamra::report::Report> buildReport(int layout, int variant);

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void ExportClick();
    void SerialChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    void showTotals();
    void applyTaxSystem();
    bool english() const;

    TradeSide m_side = TradeSide::Sales;
    QString m_taxSystem;
    QString m_branchFilter;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QButtonGroup* m_serial = nullptr;
    QLineEdit* m_serialText = nullptr;
    QPushButton *m_process = nullptr, *m_export = nullptr;
    QPushButton* m_close[2] = {};
    QPushButton* m_reports[5] = {};
    tamra::TotalsPanel* m_totalsPanel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    tamra::PeriodLinesTotals m_totals;
};

} // namespace tamra::reports
