#pragma once
// The lines of the documents of a period given to the second (a start date and time, an end date
// and time), for one branch and for one person (salesperson, technician), the persons whose name
// begins with a text, or all: one window over a table of differences (PeriodLinesTwin), with its
// grid, its totals under the grid, two printed layouts in detail and summary mode and the CSV
// export. The repair lines reports and the sales by salesperson report stand on it.
//
// The twin gives the SQL: the lines of the period and the sum of the documents' discounts. The
// totals come from one aggregate over the lines' own statement (totalsQuery), so they always
// obey the same filters as the rows; the grid reads its rows a screenful at a time.
#include "core/frames/reportframe.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
namespace tamra {
class TotalsPanel;
}
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;

namespace tamra::report {
class Report;
}

namespace tamra {

enum class PersonChoice { Code = 0, Name = 1, All = 2 };

// What the window asks its twin for.
struct PeriodLinesSearch {
    QString fromKey, toKey; // "yyyymmdd" of the two pickers
    QString fromTime = QStringLiteral("00:00:00"), toTime = QStringLiteral("23:59:59"); // "HH:mm:ss"
    QString branch;                                                                      // "" = every branch
    QString taxSystem; // HaveVat: "0" keeps the documents of the lump-sum kind, else the VAT kind
    PersonChoice person = PersonChoice::All;
    QString personText;
};

// The totals of the last run, in money units of 1/10000 baht (reportMoneyUnits).
struct PeriodLinesTotals {
    qint64 sum = 0, discount = 0, vat = 0, lineTotals = 0; // amounts after the line discount, the
                                                           // documents' discounts, VAT, line totals
    qint64 cost = 0, selling = 0, margin = 0;              // the cost twin's
    double value(qint64 units) const { return reportMoneyValue(units); }
    double afterDiscount() const { return value(sum - discount); }
    // The lines' stored totals less the documents' discounts: VAT is in a line's total once,
    // whether its price was written with VAT added or with VAT included.
    double net() const { return value(lineTotals - discount); }
};

// One grid column: result field, titles, money mask, hidden.
struct PeriodGridColumn {
    const char* field;
    const char* thai;
    const char* english;
    bool money;
    bool hidden;
};

// One column of a printed layout: its head, the line's field, and what the document row of the
// summary shows under it. In summary mode a head marked hiddenInSummary is left out, and so is
// the document's sum under it.
struct PeriodLayoutColumn {
    const char* key;
    const char* thai;
    const char* english;
    const char* field;
    double left, width;
    bool money;
    bool hiddenInSummary;
    enum DocumentRow { None, Field, Sum, TotalCaption } documentRow;
};

// An item of the document row of the landscape layout, which names its values itself: a
// caption (field empty) or a field.
struct PeriodRowItem {
    const char* name;
    double left, width;
    const char* thai;
    const char* english;
    const char* field;
};

// A banded list of document lines on Letter paper (10 mm margins): title and time of printing,
// column heads, one detail line per row, a row per document (its sums restart for each
// document), the page number, and a summary band of captioned totals, or of the column sums
// under one caption when totals is empty.
struct LinesLayout {
    QString title;
    double top = 10, left = 10, bottom = 10, right = 10; // margins, mm
    bool landscape = false;
    bool summary = false;        // no detail lines: the document rows stand for them
    bool documentRowsInDetail = false; // the document rows print under the detail lines as well
    bool documentRows = true;    // false: no document rows at all
    bool english = false;
    std::vector<PeriodLayoutColumn> columns;
    std::vector<PeriodRowItem> documentRow; // further items of the document row (summary mode)
    QString documentField;
    struct Total {
        QString key, caption;
        double value;
    };
    std::vector<Total> totals;
    QString sumCaption; // the caption of the column sums
    std::function<bool(int)> keep; // the result's rows printed (every row when empty)
};
// Fields of the document row (PeriodLayoutColumn::Field) and its further items print in summary
// mode only. The rows are the result's whole read rows.
std::unique_ptr<tamra::report::Report> buildLinesLayout(const LinesLayout& layout, const ResultModel& rows);

enum class PeriodTotalsKind { Amounts, CostMargin };

// The totals of a run from one aggregate over the lines' statement: fields name the amount, the
// VAT and the line total (Amounts) or the cost, selling amount and margin (CostMargin); the
// discounts' statement, when given, adds the documents' discounts. nullopt after the frame said
// a refusal.
std::optional<PeriodLinesTotals> readLinesTotals(ReportFrame& frame, PeriodTotalsKind kind, const ReportQuery& lines,
                                                 const QStringList& fields,
                                                 const std::optional<ReportQuery>& discount);
// The captioned amount totals of a layout's summary band: "รวม", then "ส่วนลดรวม" and
// "หลังส่วนลดรวม" (lump-sum business) or "ภาษี", then "รวมสุทธิ"; all five when every is set.
std::vector<LinesLayout::Total> amountLayoutTotals(const PeriodLinesTotals& t, bool lumpSum, bool every, bool english);

struct PeriodLinesTwin {
    const char* objectName;
    const char* thaiCaption;
    const char* englishCaption;
    const char* thaiLayoutTitle;
    const char* englishLayoutTitle;
    const char* personBoxCaption; // the person choice group's Thai caption
    const char* personPrefix;     // object names of its controls: prefix + "Box", "Code", "Name", "All", "Text"
    std::vector<PeriodGridColumn> grid;
    std::vector<PeriodLayoutColumn> layout1;       // portrait
    std::vector<PeriodLayoutColumn> layout2;       // landscape; empty: one layout
    std::vector<PeriodRowItem> landscapeDocumentRow;
    const char* documentField;  // groups the layouts' document rows
    const char* personCode;     // copied into the search box by a grid click (mode by code)
    const char* personName;     // the same in the mode by name
    bool times;                 // the time boxes are shown (else the whole end days count)
    bool nameChoiceInThai;      // the choice by name is offered in Thai as well as in English
    PeriodTotalsKind totals;
    // Summed over the lines: Amounts: amount, VAT, line total; CostMargin: cost, selling, margin.
    QStringList totalFields;
    const char* csvThai;
    const char* csvEnglish;
    std::function<ReportQuery(tamra::db::DbKind, const PeriodLinesSearch&)> lines;
    // The sum of the documents' discounts (Amounts only).
    std::function<ReportQuery(tamra::db::DbKind, const PeriodLinesSearch&)> discount;
    BranchSource branches = BranchSource::Sales;
    // The grid's rows read whole at each run (else a screenful at a time, the rest as it scrolls
    // and before a print).
    bool readWhole = false;
};

class PeriodLinesReport : public ReportFrame {
    Q_OBJECT
public:
    PeriodLinesReport(const PeriodLinesTwin& twin, QWidget* parent);
    ~PeriodLinesReport() override;

    const PeriodLinesTwin& twin() const { return m_twin; }
    ResultModel& result() { return *m_result; }
    const PeriodLinesTotals& totals() const { return m_totals; }
    // The branch the last run was made for ("" = every branch).
    const QString& branchFilter() const { return m_branchFilter; }
    // What the window's controls ask for now.
    PeriodLinesSearch currentSearch() const;
    // Layout 1 or 2, detail or summary, over the whole current result.
    std::unique_ptr<tamra::report::Report> buildReport(int layout, bool summary);

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ProcessClick();
    void Report1Click();
    void ReportSummary1Click();
    void Report2Click();
    void ReportSummary2Click();
    void ExportClick();
    void PersonChoiceClick(int id);
    void GridClick();
    void followRows();

private:
    void runQuery();
    void showTotals();
    void preview(int layout, bool summary);
    bool english() const;

    PeriodLinesTwin m_twin;
    QString m_branchFilter;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QTimeEdit *m_fromTime = nullptr, *m_toTime = nullptr;
    QComboBox* m_branch = nullptr;
    QGroupBox* m_personBox = nullptr;
    QButtonGroup* m_person = nullptr;
    QLineEdit* m_personText = nullptr;
    QLabel* m_personCaption = nullptr;
    QPushButton *m_process = nullptr, *m_export = nullptr, *m_close = nullptr;
    QPushButton* m_reports[4] = {};
    TotalsPanel* m_totalsPanel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    PeriodLinesTotals m_totals;
};

} // namespace tamra
