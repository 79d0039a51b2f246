/*
 * Lists the customer or the supplier register in one shared window, with search, sorting, a
 * printed list and a CSV. partnerListing holds what differs between the two registers, and the
 * window asks it for table, fields, titles and file name. SearchClick combines the search mode,
 * the typed text and the sort order into PartnerQuery and loads m_result, from which the grid, the
 * report and the export work. Each reset of that model leads to followRows, which switches the
 * print and export buttons.
 */
#include "reports/partnerlists.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "platform/placement.h"
#include "platform/report/report.h"
#include "reports/searchmode.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

// Picks the row by the numeric value of the register, so the rows must keep the order of
// PartnerRegister. The field names serve as column names of the result, so their upper and lower
// case must match the lookups further down. The closing flag marks customers, who get extra
// columns and a note box.
const PartnerListing& partnerListing(PartnerRegister which) {
    static const PartnerListing listings[] = {
        {"customer", " ทะเบียนลูกค้า", "ทะเบียนลูกค้า", "รหัสลูกค้า", "ชื่อลูกค้า", "รายการทะเบียนลูกค้า.csv",
         {"CUST_NO", "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "CUST_ADD1", "CUST_ADD2", "CUST_ADD3", "CUST_ADD4",
          "CUST_ADD5", "CUST_ZIP", "CUST_TEL", "CUST_FAX", "cust_email", "cust_favorite", "CUST_GROUP", "CUST_CRE",
          "CUST_DISC"},
         true},
        {"supply", " ทะเบียนผู้ขาย", "ทะเบียนผู้ขาย", "รหัสผู้ขาย", "ชื่อผู้ขาย", "รายการทะเบียนผู้ขาย.csv",
         {"CUST_NO", "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_CARD", "CUST_BIRTH", "CUST_ATTN", "CUST_ADD1",
          "CUST_ADD2", "CUST_ADD3", "CUST_ADD4", "CUST_ADD5", "CUST_ZIP", "CUST_TEL", "CUST_FAX", "CUST_CRE",
          "CUST_DISC", "CUST_GROUP"},
         false},
    };
    return listings[int(which)];
}

// The position in this list is the mode's index: ModeChosen looks captions up by it, and the first
// entry supplies the caption the window starts with.
const std::vector<SearchMode>& partnerSearchModes() {
    static const std::vector<SearchMode> modes{
        {"1. ชื่อ", "ชื่อ ที่ต้องการค้นหา", "cust_name", SearchMatch::Exact},
        {"2. ส่วนของชื่อ", "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา", "cust_name", SearchMatch::Contains},
        {"3. รหัส", "รหัส ที่ต้องการค้นหา", "cust_no", SearchMatch::Exact},
        {"4. ส่วนของรหัส", "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา", "cust_no", SearchMatch::Contains},
        {"5. กลุ่ม", "กลุ่ม ที่ต้องการค้นหา", "cust_group", SearchMatch::Exact},
        {"6. ส่วนของจังหวัด", "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา", "cust_add4", SearchMatch::Contains},
        {"7. ทั้งหมด", "ทั้งหมด", "cust_no", SearchMatch::All},
    };
    return modes;
}

// Selects each field in lower case under its listed spelling, so "CUST_NO" becomes cust_no AS
// "CUST_NO". Table, fields and sort column come from fixed tables; the search text goes only
// through searchCondition.
ReportQuery PartnerQuery(PartnerRegister which, const SearchMode& mode, const QString& text, PartnerOrder order) {
    const PartnerListing& l = partnerListing(which);
    QStringList columns;
    for (const QString& f : l.fields)
        columns << f.toLower() + QStringLiteral(" AS \"") + f + QLatin1Char('"'); // the same heading on every server
    // The SQL and the parameters of the condition belong together. It's the only part that takes
    // values, so its parameters become those of the whole query.
    const auto cond = searchCondition(mode, text);
    // Indexed by PartnerOrder, so the entries must keep its order: name, code, group.
    static const char* const orders[] = {"cust_name", "cust_no", "cust_group"};
    ReportQuery q;
    q.sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
            QString::fromLatin1(l.table) + QStringLiteral(" WHERE ") + cond.sql + QStringLiteral(" ORDER BY ") +
            QString::fromLatin1(orders[int(order)]);
    q.params = cond.params;
    return q;
}

// Strings the address parts together, each with its own lead, and skips empty ones so that no lone
// "โทร." or double gap is left. With add1 "A", add4 "B", zip "10", tel "5" and the rest empty it
// gives "A  B  10 โทร. 5". add1 goes in without a test, as it has no lead.
QString partnerAddressLine(const QString& add1, const QString& add2, const QString& add4, const QString& zip,
                           const QString& tel, const QString& fax) {
    QString line = add1;
    const std::pair<const char*, const QString*> parts[] = {
        {"  ", &add2}, {"  ", &add4}, {"  ", &zip}, {" โทร. ", &tel}, {" แฟกซ์ ", &fax}};
    for (const auto& [lead, value] : parts)
        if (!value->isEmpty())
            line += QString::fromUtf8(lead) + *value;
    return line;
}

// Builds the window for one register. The model and its columns come before the grid, which is
// created on top of them.
PartnerListWindow::PartnerListWindow(PartnerRegister which, QWidget* parent) : ReportFrame(parent), m_which(which) {
    const PartnerListing& l = partnerListing(which);
    setObjectName(which == PartnerRegister::Customers ? QStringLiteral("Trepcust") : QStringLiteral("Trepsupply"));
    setWindowTitle(QString::fromUtf8(l.caption));
    m_result = new ResultModel(this);
    std::vector<ReportColumn> columns{{"CUST_NO", QString::fromUtf8(l.codeTitle), {}},
                                      {"CUST_NAME", QString::fromUtf8(l.nameTitle), {}},
                                      {"CUST_GROUP", "กลุ่ม", {}},
                                      {"CUST_ADD1", "ที่อยู่", {}},
                                      {"CUST_ADD2", "ตำบล  / อำเภอ", {}},
                                      {"CUST_ADD4", "จังหวัด", {}},
                                      {"CUST_ZIP", "รหัสไปรษณีย์", {}},
                                      {"CUST_TEL", "โทร.", {}},
                                      {"CUST_FAX", "แฟกซ์", {}}};
    // These fields are selected for customers as well as suppliers only in part: cust_email is
    // missing from the supplier listing, so the block stays tied to the flag.
    if (l.customers) {
        columns.push_back({"cust_email", "E-mail", {}});
        columns.push_back({"CUST_CRE", "เครดิต", {}});
        columns.push_back({"CUST_DISC", " ส่วนลด %", {}});
    }
    m_result->setColumns(columns);

    m_modes = new SearchModeBox(QStringLiteral(" ค้นหาโดย "), partnerSearchModes(), QStringLiteral("Mode"), this);
    QGroupBox* sort = sortChoice(this, QStringLiteral(" จัด เรียงโดย "),
                                 {{"SortName", "ชื่อ", &m_byName}, {"SortCode", "รหัส", &m_byCode},
                                  {"SortGroup", "กลุ่ม", &m_byGroup}});
    m_searchCaption = new QLabel(QString::fromUtf8(partnerSearchModes().front().boxCaption), this);
    m_searchCaption->setObjectName(QStringLiteral("SearchCaption"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Edit1"));
    m_search->setMaxLength(100);
    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    m_print = reportButton(this, "PrintButton", QStringLiteral("พิมพ์"));
    m_export = reportButton(this, "ExportButton", QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(900, 340);
    fitResultColumns(m_grid, columns);

    auto* top = new QHBoxLayout;
    top->addWidget(m_modes);
    top->addWidget(sort);
    auto* search = new QHBoxLayout;
    search->addWidget(m_searchCaption);
    search->addWidget(m_search, 1);
    for (QPushButton* b : {m_process, m_print, m_export, m_close})
        search->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(search);
    lay->addWidget(m_grid, 1);
    // Only customers have a cust_favorite field, so suppliers get no note box. Code that touches
    // m_note has to test it first.
    if (l.customers) {
        m_note = new QPlainTextEdit(this);
        m_note->setObjectName(QStringLiteral("FavoriteNote"));
        m_note->setReadOnly(true);
        m_note->setMaximumHeight(60);
        lay->addWidget(m_note);
    }

    connect(m_modes, &SearchModeBox::chosen, this, &PartnerListWindow::ModeChosen);
    connect(m_search, &QLineEdit::returnPressed, this, &PartnerListWindow::SearchClick);
    connect(m_process, &QPushButton::clicked, this, &PartnerListWindow::SearchClick);
    connect(m_print, &QPushButton::clicked, this, &PartnerListWindow::PrintClick);
    connect(m_export, &QPushButton::clicked, this, &PartnerListWindow::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &PartnerListWindow::closeWindow);
    connect(m_grid, &QTableView::clicked, this, &PartnerListWindow::GridClick);
    // A reset reaches followRows whoever causes it, so the buttons can't stay on for a result that
    // has become empty.
    connect(m_result, &QAbstractItemModel::modelReset, this, &PartnerListWindow::followRows);
    // The selection model belongs to the grid's current model, so this has to come after
    // resultGrid; setting another model on the view would bring a new selection model without this
    // connection. It follows the current row, so moving with the keys updates the note too.
    if (m_note)
        connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& i) {
                    if (i.isValid())
                        m_note->setPlainText(m_result->value(i.row(), "cust_favorite").toString());
                });
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(15, 5));
}

// Puts the window back at the place the constructor gave it; the two points should be changed
// together.
void PartnerListWindow::activation() {
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(15, 5));
}

// Opens with the first search mode and runs a search at once, so the grid is filled from the
// start.
void PartnerListWindow::firstActivation() {
    m_modes->choose(0);
    m_search->setFocus();
    SearchClick();
    // Print and export are turned off after the opening search even if it found rows; the next
    // search turns them on again through followRows.
    m_print->setEnabled(false);
    m_export->setEnabled(false);
}

// The index comes from the mode box, which was built from the same list, so it fits
// partnerSearchModes.
void PartnerListWindow::ModeChosen(int index) {
    m_searchCaption->setText(QString::fromUtf8(partnerSearchModes()[size_t(index)].boxCaption));
    m_search->setFocus();
}

// Reads mode, text and order afresh each time; if neither code nor group is checked, the order is
// by name.
void PartnerListWindow::SearchClick() {
    const PartnerOrder order = m_byCode->isChecked()    ? PartnerOrder::Code
                               : m_byGroup->isChecked() ? PartnerOrder::Group
                                                        : PartnerOrder::Name;
    runInto(*m_result, PartnerQuery(m_which, m_modes->mode(), m_search->text(), order), true);
    if (m_result->rowCount() > 0)
        m_grid->setCurrentIndex(m_result->index(0, 0));
    // The reset signal may have called this already, but before a current row was set. This second
    // call sees the row chosen just above.
    followRows();
    m_search->setFocus();
}

void PartnerListWindow::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_print->setEnabled(rows);
    m_export->setEnabled(rows);
    if (rows && m_note) {
        const QModelIndex i = m_grid->currentIndex();
        // Falls back to the first row while the grid has no current one, as during a model reset.
        m_note->setPlainText(m_result->value(i.isValid() ? i.row() : 0, "cust_favorite").toString());
    }
}

// Copies a value of the clicked row into the search box as a start for the next search. It neither
// searches nor changes the mode.
void PartnerListWindow::GridClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // Code, name; group and the address columns give the code; the postcode gives the group.
    static const char* const copied[] = {"CUST_NO", "CUST_NAME", "CUST_NO", "CUST_NO", "CUST_NO", "CUST_NO", "CUST_GROUP"};
    // The table covers columns 0 to 6, up to the postcode. Telephone, fax and the extra customer
    // columns lie beyond it, and clicking them leaves the search text alone.
    if (index.column() >= int(std::size(copied)))
        return;
    m_search->setText(m_result->value(index.row(), QString::fromLatin1(copied[index.column()])).toString());
    m_search->setFocus();
}

std::unique_ptr<Report> PartnerListWindow::buildReport() {
    const PartnerListing& l = partnerListing(m_which);
    auto r = std::make_unique<Report>();
    r->title = QString::fromUtf8(l.title);
    r->page = PageSetup::letter().withMargins(10, 10, 10, 10);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 14, false};
    const Font bold{QStringLiteral("Angsana New"), 14, true};

    Band& h = r->addBand(BandKind::PageHeader, 10);
    h.text("title", {0, 0, width - 40, 9}, QString::fromUtf8(l.title)).withFont(head);
    h.text("printed", {width - 40, 2, 40, 6}, DateToThaiText(QDate::currentDate())).withFont(body).withAlign(Align::Right);
    Band& ch = r->addBand(BandKind::ColumnHeader, 2);
    ch.hline("head_line", 0, 0.5, width);
    Band& d = r->addBand(BandKind::Detail, 13);
    d.lineNumber("no", {0, 0, 10, 6}).withFont(body).withAlign(Align::Right);
    d.text("code_caption", {12, 0, 24, 6}, QString::fromUtf8(l.codeTitle)).withFont(bold);
    d.field("CUST_NO", {36, 0, 26, 6}, "CUST_NO").withFont(body);
    d.text("name_caption", {64, 0, 22, 6}, QString::fromUtf8(l.nameTitle)).withFont(bold);
    // The name takes what the fixed parts leave. On a width of 196 it is 80 wide and runs from 86
    // to 166, just before the group caption at 168.
    d.field("CUST_NAME", {86, 0, width - 86 - 30, 6}, "CUST_NAME").withFont(body);
    d.text("group_caption", {width - 28, 0, 12, 6}, QStringLiteral("กลุ่ม")).withFont(bold);
    d.field("CUST_GROUP", {width - 16, 0, 16, 6}, "CUST_GROUP").withFont(body);
    d.text("address_caption", {12, 6.5, 24, 6}, QStringLiteral("ที่อยู่")).withFont(bold);
    // Left empty here and filled for each row by beforePrint, which finds it by the name
    // "address".
    d.text("address", {36, 6.5, width - 36, 6}, QString()).withFont(body);
    // The function captures nothing from the window or from buildReport, so it can still run after
    // both the locals and the call are gone.
    d.beforePrint = [](BandContext& c) {
        auto v = [&c](const char* f) { return c.value(QString::fromLatin1(f)).toString(); };
        c.item("address").text = partnerAddressLine(v("CUST_ADD1"), v("CUST_ADD2"), v("CUST_ADD4"), v("CUST_ZIP"),
                                                    v("CUST_TEL"), v("CUST_FAX"));
        return true;
    };
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {width - 40, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(body).withAlign(Align::Right);

    setReportRows(*r, *m_result);
    return r;
}

// Builds a new report on each click, so it shows the rows the model holds at that moment.
void PartnerListWindow::PrintClick() {
    buildReport()->openPreview(this);
}

// Exports the query of the last search, not the text now in the search box; the register decides
// the file name.
void PartnerListWindow::ExportClick() {
    exportCsv(m_result->query(), QString::fromUtf8(partnerListing(m_which).csvFile), false);
}

} // namespace tamra::reports
