#pragma once
// The salesperson performance list (the sales documents of a period by document or due date,
// for everyone or one salesperson, each with its commission at the staff member's rate) and the
// printed staff register.
#include "core/frames/reportframe.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

struct SalesSearch {
    QString fromKey, toKey; // "yyyymmdd"
    bool byDueDate = false;
    bool onePerson = false;
    QString name; // the salesperson name stored on the documents
};

// Every column of the sales headers, then the staff row's (SALE_NO_1, SALE_NAME_1, SALE_COM ...)
// and Value_Com, the commission at four decimals; ordered by document number.
ReportQuery SalesPerformanceQuery(tamra::db::DbKind kind, const SalesSearch& search);
// The distinct non-empty salesperson names of the documents whose date of the chosen basis lies
// in the range, in ascending order.
ReportQuery SalespersonNamesQuery(tamra::db::DbKind kind, const SalesSearch& search);

class TfSaleR : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit TfSaleR(QWidget* parent = nullptr);
    ~TfSaleR() override;

    ResultModel& result() { return *m_result; }
    double salesTotal() const { return double(m_salesUnits) / 10000.0; }
    double commissionTotal() const { return double(m_commissionUnits) / 10000.0; }
    std::unique_ptr<tamra::report::Report> buildReport(); // qMak

protected:
    void activation() override;

private slots:
    void ProcessClick();
    void ReportClick();
    void ExportClick();
    void BasisChosen(int id);
    void ScopeChosen(int id);
    void GridClick();
    void followRows();

private:
    bool m_first = true;
    bool m_found = false;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QLabel* m_fromCaption = nullptr;
    QButtonGroup *m_basis = nullptr, *m_scope = nullptr;
    QWidget* m_namePanel = nullptr;
    QComboBox* m_names = nullptr;
    QPushButton *m_process = nullptr, *m_report = nullptr, *m_export = nullptr, *m_close = nullptr;
    QLabel *m_salesLabel = nullptr, *m_commissionLabel = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    qint64 m_salesUnits = 0, m_commissionUnits = 0;
};

// The staff register, every member by name, on a connection of its own.
class TrepSale {
public:
    static std::unique_ptr<tamra::report::Report> buildReport(tamra::db::Connection& c);
    // Builds the report and opens its preview; the connection closes before it shows.
    static QWidget* preview(QWidget* parent);
};

} // namespace tamra::reports
