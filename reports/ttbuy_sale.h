#pragma once
// Ttbuy_sale: every purchase line and every sales line of a date range, for one branch or all,
// in one grid, with the totals of each side, written to the quoted CSV file that is sent to the
// head office.
#include "core/frames/reportframe.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QTableView;

namespace tamra {
class TotalsPanel;
}

namespace tamra::reports {

enum class TradeSide;

struct HeadOfficeSearch {
    QString fromKey, toKey;
    QString branch; // "" every branch; else the line's of_no, on both sides
};

// The lines of one side, in the columns of the listing.
ReportQuery HeadOfficeHalf(tamra::db::DbKind kind, TradeSide side, const HeadOfficeSearch& search);
// Both sides, every line kept (two identical lines of one document are two rows).
ReportQuery HeadOfficeQuery(tamra::db::DbKind kind, const HeadOfficeSearch& search);
// The names the CSV file gives the fields, in their order.
const QStringList& headOfficeFieldNames();

class Ttbuy_sale : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Ttbuy_sale(QWidget* parent = nullptr);
    ~Ttbuy_sale() override;

    ResultModel& result() { return *m_result; }
    // Amount, VAT and net of each side (sales 0, purchases 1), in money units of 1/10000 baht.
    qint64 total(int side, int which) const { return m_totals[side][which]; }

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();
    void ExportClick();
    void followRows();

private:
    QString m_branchFilter;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QPushButton *m_process = nullptr, *m_export = nullptr, *m_online = nullptr;
    QPushButton* m_close[2] = {};
    tamra::TotalsPanel* m_panels[2] = {};
    QTableView* m_grid = nullptr;
    ResultModel* m_result = nullptr;
    qint64 m_totals[2][3] = {};
};

} // namespace tamra::reports
