#pragma once
// The monthly VAT listings: purchases with VAT (order0, kind 4), tax invoices (invoice, kind 2)
// and repair jobs of the VAT series (service, kind 2), one line per document with the partner's
// branch and tax id from its register, and the month's totals in ten-thousandths of a baht.
#include "core/frames/reportframe.h"

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

enum class TaxReport { Purchases = 0, Sales = 1, Repairs = 2 };

// What sets one listing apart from the others.
struct TaxSource {
    const char* table;     // the headers read
    const char* dateCol;   // "dd/mm/yyyy"
    const char* numberCol;
    const char* valueCol;  // before VAT
    const char* vatCol;
    const char* kindDigit; // fifth character of the number
    const char* partners;  // the partner register
    const char* caption;
    const char* monthCaption;
    const char* partnerTitle;
    const char* printTitle;
};
const TaxSource& taxSource(TaxReport report);

// The month as the query compares it: "1" to "12" (blanks trimmed, a single digit padded with a
// zero); nothing for any other text.
std::optional<QString> taxMonthText(const QString& typed);
// The year as the query compares it: four digits of a Buddhist-era year; nothing otherwise.
std::optional<QString> taxYearText(const QString& typed);
// The year box's items: "2539" up to the given year.
QStringList taxYearItems(int currentBuddhistYear);

// The month's documents of the listing, with the partner's branch (mcust_attn) and tax id
// (mcust_card) from its register row; an empty branch filter lists every branch. The result's
// fields are doc_date, doc_no, cust_no, cust_name, doc_value, doc_vat, mcust_attn, mcust_card.
ReportQuery TaxQuery(tamra::db::DbKind kind, TaxReport report, const QString& month, const QString& year,
                     const QString& branch);

// Value, VAT and grand total of a result, each value rounded to the nearest ten-thousandth.
struct TaxTotals {
    qint64 value = 0, vat = 0;
    qint64 grand() const { return value + vat; }
};
TaxTotals taxTotals(const ResultModel& result);

// The sales and purchase tax listings (by TaxReportKind at creation) and, through TsvTax, the
// repair tax listing.
class TsTax : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TsTax(QWidget* parent = nullptr);
    ~TsTax() override;

    TaxReport report() const { return m_report; }
    ResultModel& result() { return *m_result; }
    const TaxTotals& totals() const { return m_totals; }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    TsTax(TaxReport report, QWidget* parent);
    void firstActivation() override;

private slots:
    void ProcessClick();
    void ReportClick();

private:
    void build();
    bool english() const;

    TaxReport m_report;
    QString m_officeName, m_officeTaxId;
    QComboBox *m_month = nullptr, *m_year = nullptr, *m_branch = nullptr;
    QLabel *m_monthLabel = nullptr, *m_yearLabel = nullptr, *m_branchLabel = nullptr;
    QLabel *m_grandCaption = nullptr, *m_sumCaption = nullptr;
    QLabel *m_grandLabel = nullptr, *m_valueLabel = nullptr, *m_vatLabel = nullptr;
    QPushButton *m_process = nullptr, *m_reportButton = nullptr, *m_close = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    TaxTotals m_totals;
};

// The repair tax listing: the VAT-series repair jobs of a month.
class TsvTax : public TsTax {
    Q_OBJECT
public:
    explicit TsvTax(QWidget* parent = nullptr);
};

} // namespace tamra::reports
