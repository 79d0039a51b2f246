#pragma once
// TrPro: every purchase line or every sales line of a period with its product, the totals of
// quantity, amount and VAT, a narrowing to one value of a clicked column, and three layouts.
// It reads the business database on the window's own connection.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QDateEdit;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

enum class TradeSide;
enum class ProductLineOrder { Date = 0, Code = 1, Name = 2 };

// The lines of one side (kinds 3 and 4 purchases, 1 and 2 sales) with their product's name, in
// the order asked (the newest date first for Date).
ReportQuery ProductLinesQuery(tamra::db::DbKind kind, TradeSide side, const QString& fromKey, const QString& toKey,
                              ProductLineOrder order);

class TrPro : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TrPro(QWidget* parent = nullptr);
    ~TrPro() override;

    ResultModel& result() { return *m_result; }
    // Rows shown (those the narrowing keeps, when it is on).
    int shownRows() const;
    // Quantity, VAT and amount over the rows shown, in money units of 1/10000.
    qint64 total(int i) const { return m_totals[i]; }
    // " รายงาน 1" (1), "รายงาน 2" (2) or "สรุป" (3) over the rows shown.
    std::unique_ptr<tamra::report::Report> buildReport(int layout);

protected:
    void activation() override;

private slots:
    void ProcessClick();
    void KindClick();
    void OrderClick(int id);
    void FilterClick(int id);
    void GridClick();

private:
    void runQuery();
    void countTotals();
    bool kept(int row) const;
    QString kindText() const;

    bool m_processed = false;
    int m_filterColumn = -1;
    QVariant m_filterValue;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QButtonGroup *m_kind = nullptr, *m_order = nullptr, *m_filter = nullptr;
    QLabel *m_conditionCaption = nullptr, *m_condition = nullptr;
    QPushButton *m_process = nullptr, *m_close = nullptr;
    QPushButton* m_reports[3] = {};
    QLabel* m_totalLabels[3] = {};
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    QSortFilterProxyModel* m_shown = nullptr;
    qint64 m_totals[3] = {};
};

} // namespace tamra::reports
