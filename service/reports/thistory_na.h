#pragma once
// The repair history: past jobs found by customer name, serial number, job number, telephone
// or technician within a range of intake or return dates, with the part lines of one job, a
// printed list and an export to CSV. It only reads.
#include "core/frames/reportframe.h"
#include "service/reports/historyquery.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::service {

// The main program's window searches by technician too; the front desk's has no technician
// search, no technician column and prints neither the technician nor the customer name.
enum class HistoryVariant { Main, FrontDesk };

class Thistory_na : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Thistory_na(QWidget* parent = nullptr, HistoryVariant variant = HistoryVariant::Main);
    HistoryVariant variant() const { return m_variant; }
    ~Thistory_na() override;

    tamra::documents::KeyPagedList& list() { return *m_list; }
    // The printed list of the current rows (every row is read first).
    std::unique_ptr<tamra::report::Report> buildReport();
    HistorySearch currentSearch() const;

protected:
    void firstActivation() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SearchClick();
    void ViewAllClick();
    void BillDetailsClick();
    void BackClick();
    void PrintClick();
    void ExportClick();
    void ListCellClick();
    void JobGridClick();
    void PartGridDoubleClick();
    void RadioClick();
    void HelpClick();

private:
    void BuildHistoryQuery();
    // Opens the list on its first screenful; a refusal shows the database's message.
    void openList(const tamra::documents::KeyPagedList::Query& query);
    void showCurrentJob();
    void followRows();
    QString currentListValue(const QString& field) const;

    QStackedWidget* m_pages = nullptr;
    QButtonGroup* m_searchKind = nullptr;
    QButtonGroup* m_dateBasis = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QLineEdit* m_text = nullptr;
    QPushButton *m_search = nullptr, *m_all = nullptr, *m_bill = nullptr, *m_print = nullptr, *m_export = nullptr,
                *m_close = nullptr, *m_back = nullptr;
    QTableView *m_grid = nullptr, *m_jobGrid = nullptr, *m_partGrid = nullptr;
    QPlainTextEdit *m_status = nullptr, *m_damage = nullptr, *m_rem = nullptr;
    tamra::documents::KeyPagedList* m_list = nullptr;
    ResultModel* m_job = nullptr;
    ResultModel* m_parts = nullptr;
    bool m_searching = false; // "search" mode, else "all"
    QString m_branchFilter;   // the branch of the last search ("" = every branch); this window's own
    QString m_fromText, m_toText;
    HistoryVariant m_variant = HistoryVariant::Main;
};

} // namespace tamra::service
