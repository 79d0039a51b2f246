#pragma once
// The customer and supplier listings: a partner register searched by one of seven modes,
// sorted by name, code or group, printed two lines a partner and exported whole.
#include "core/frames/reportframe.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace tamra::report {
class Report;
}

namespace tamra::reports {

class SearchModeBox;
struct SearchMode;

enum class PartnerRegister { Customers = 0, Suppliers = 1 };
enum class PartnerOrder { Name = 0, Code = 1, Group = 2 };

// What sets the two listings apart.
struct PartnerListing {
    const char* table;
    const char* caption;
    const char* title;
    const char* codeTitle;
    const char* nameTitle;
    const char* csvFile;
    QStringList fields; // selected, in order: the CSV's columns
    bool customers;     // e-mail, credit and discount columns, the note box
};
const PartnerListing& partnerListing(PartnerRegister which);
const std::vector<SearchMode>& partnerSearchModes();

ReportQuery PartnerQuery(PartnerRegister which, const SearchMode& mode, const QString& text, PartnerOrder order);

// The printed address: CUST_ADD1, then, each only when not empty, the sub-district and
// district, the province and the postcode after two blanks, the telephone after " โทร. " and
// the fax after " แฟกซ์ ".
QString partnerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip,
                           const QString& tel, const QString& fax);

class PartnerListWindow : public tamra::ReportFrame {
    Q_OBJECT
public:
    ResultModel& result() { return *m_result; }
    std::unique_ptr<tamra::report::Report> buildReport();

protected:
    PartnerListWindow(PartnerRegister which, QWidget* parent);
    void firstActivation() override;
    void activation() override;

private slots:
    void SearchClick();
    void PrintClick();
    void ExportClick();
    void ModeChosen(int index);
    void GridClick(const QModelIndex& index);
    void followRows();

private:
    PartnerRegister m_which;
    SearchModeBox* m_modes = nullptr;
    QRadioButton *m_byName = nullptr, *m_byCode = nullptr, *m_byGroup = nullptr;
    QLabel* m_searchCaption = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton *m_process = nullptr, *m_print = nullptr, *m_export = nullptr, *m_close = nullptr;
    QTableView* m_grid = nullptr;
    QPlainTextEdit* m_note = nullptr;
    ResultModel* m_result = nullptr;
};

class Trepcust : public PartnerListWindow {
    Q_OBJECT
public:
    explicit Trepcust(QWidget* parent = nullptr) : PartnerListWindow(PartnerRegister::Customers, parent) {}
};

class Trepsupply : public PartnerListWindow {
    Q_OBJECT
public:
    explicit Trepsupply(QWidget* parent = nullptr) : PartnerListWindow(PartnerRegister::Suppliers, parent) {}
};

} // namespace tamra::reports
