#pragma once
// The products bought or sold in a period, line by line with their product, on the business
// connection: quantity, amount and VAT totals from the lines' stored totals and tax, narrowed
// to one value of a clicked column, printed as a list, by product, or as product totals only.
#include "core/frames/reportframe.h"

#include <vector>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

enum class ProductLinesOrder { Date = 0, Code = 1, Name = 2 };

// pro_no, Pro_Name, Pro_Qty, Price (the line total), tax (the line's VAT), inv_no, inv_Date and
// FInv_Date (the header date's key) of the lines of the two kinds of purchases or sales.
ReportQuery ProductLinesQuery(tamra::db::DbKind kind, bool sales, const QString& fromKey, const QString& toKey,
                              ProductLinesOrder order);

// A column value a click narrows the list to: rows whose value of the field equals it, numbers
// compared as numbers and texts as texts.
struct LineFilter {
    QString field;
    QVariant value;
    bool matches(const QVariant& v) const;
};

// Totals over the given rows, in ten-thousandths: quantity; amount (the line total, plus its
// stored VAT for the VAT kinds "2" and "4"); VAT. Lines of another kind digit count for
// quantity only.
struct ProductLineTotals {
    qint64 quantity = 0, amount = 0, vat = 0;
};
ProductLineTotals productLineTotals(const ResultModel& result, const std::vector<int>& rows);

class TrPro : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TrPro(QWidget* parent = nullptr);
    ~TrPro() override;

    ResultModel& result() { return *m_result; }
    // The rows on show: every row, or those the filter keeps.
    const std::vector<int>& shownRows() const { return m_shown; }
    const ProductLineTotals& totals() const { return m_totals; }
    // 1: list, 2: by product, 3: product totals only.
    std::unique_ptr<tamra::report::Report> buildReport(int layout);

protected:
    void activation() override;

private slots:
    void ProcessClick();
    void KindChosen();
    void OrderChosen(int id);
    void FilterChosen(int id);
    void GridClick(const QModelIndex& index);

private:
    bool sales() const;
    QString kindText() const;
    void run();
    void applyFilter(bool on);

    bool m_processed = false;
    LineFilter m_filter;
    bool m_filterOn = false;
    std::vector<int> m_shown;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QButtonGroup *m_kind = nullptr, *m_order = nullptr, *m_filterChoice = nullptr;
    QLabel* m_filterCaption = nullptr;
    QLineEdit* m_filterText = nullptr;
    QPushButton *m_process = nullptr, *m_report1 = nullptr, *m_report2 = nullptr, *m_summary = nullptr,
                *m_close = nullptr;
    QLabel *m_quantityLabel = nullptr, *m_vatLabel = nullptr, *m_amountLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    ProductLineTotals m_totals;
};

} // namespace tamra::reports
