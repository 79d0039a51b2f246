#pragma once
// The product count by lot (Tt_product_count): per kind digit, product and lot, the lot's
// receipts (on purchase rows), its issues (on sales rows) and its balance, gathered into the
// work table `stock` of the window's own in-memory database and shown by code and lot. Thai
// only; nothing opens it from the menu.
#include "core/frames/reportframe.h"
#include "reports/stockcardtable.h"

#include <memory>

class QPushButton;
class QRadioButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

// Drops and creates `stock` in the product count's layout (fg, pro_no, pro_name, attrib, Pro_In,
// Pro_Out, Pro_Bal, and the product's unit and group for the print) and fills it from one
// grouped read of the purchase and sales lines, by name or by code. Returns the rows written.
// Throws DbError.
int buildProductCountTable(tamra::db::Connection& business, tamra::db::Connection& work, bool byName,
                           RunProgress* progress = nullptr);
// The grouped read behind it over the codes from `from` up to `before` (a null end: open), its
// bound values added to params. A long count is read a range of codes at a time.
QString productCountSql(tamra::db::DbKind kind, bool byName, const QString& from, const QString& before,
                        QVariantList& params);
// The table as the grid shows it, by code and lot.
tamra::ReportQuery productCountView();
// One row per product and lot for the print: code, name, m_pro_total (the lot's balance), unit
// and group.
tamra::ReportQuery productCountPrintRows();

class Tt_product_count : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Tt_product_count(QWidget* parent = nullptr);
    ~Tt_product_count() override;

    ResultModel& result() { return *m_result; }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void PrintClick();

private:
    std::unique_ptr<tamra::db::Connection> m_work;
    QRadioButton *m_byName = nullptr, *m_byCode = nullptr;
    QPushButton *m_process = nullptr, *m_print = nullptr, *m_exportCsv = nullptr, *m_exportOnline = nullptr,
                *m_close = nullptr;
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
};

} // namespace tamra::reports
