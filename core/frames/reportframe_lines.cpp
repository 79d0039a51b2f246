/*
 * Runs a search over a period's lines, shows them in a grid with totals, and prints or exports
 * them; the PeriodLinesTwin it is given supplies the captions, columns, statements and layouts. A
 * search gathers the controls into a PeriodLinesSearch, has the twin build the statements from it,
 * fills m_result and then m_totals. Printing reads the rest of m_result, describes the page in a
 * LinesLayout and has buildLinesLayout turn that into bands. Prints use m_totals as the last
 * search left it, so a search must come first; the buttons stay disabled until there are rows.
 */
#include "reportframe_lines.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tamra {

using namespace tamra::report;

namespace {

const QString kMoney = QStringLiteral("###,###,##0.00");
const QString kPrintMoney = QStringLiteral("##,###,##0.00");

// The Thai literals are UTF-8 and must be decoded as such; read as Latin-1 they would turn into
// garbage.
QString pick(bool english, const char* thai, const char* en) {
    return english ? QString::fromUtf8(en) : QString::fromUtf8(thai);
}

// Joins the twin's prefix to a fixed ending, so a prefix of "Sales" and the ending "Code" give the
// object name "SalesCode".
QString named(const char* prefix, const char* what) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(what);
}

} // namespace

// Builds every control with Thai captions, including those this twin does not use; firstActivation
// changes the texts when the language is English. Unused controls are hidden rather than left out,
// so later code can reach them without null tests.
PeriodLinesReport::PeriodLinesReport(const PeriodLinesTwin& twin, QWidget* parent) : ReportFrame(parent), m_twin(twin) {
    setObjectName(QString::fromLatin1(twin.objectName));
    setWindowTitle(QString::fromUtf8(twin.thaiCaption));
    const bool amounts = twin.totals == PeriodTotalsKind::Amounts;
    m_result = new ResultModel(this);

    auto timeBox = [this](const char* name, const QTime& t) {
        auto* e = new QTimeEdit(t, this);
        e->setObjectName(QString::fromLatin1(name));
        e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        // QTimeEdit has no signal for the Enter key, so the window watches the box's events and
        // starts the search from eventFilter.
        e->installEventFilter(this);
        selectDateSectionOnClick(e);
        return e;
    };
    auto button = [this](const char* name, const QString& caption) { return reportButton(this, name, caption); };
    auto label = [this](const char* name, const QString& caption) { return captionLabel(this, name, caption); };
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    // The starting times span the whole day, from 00:00:00 to 23:59:59.
    m_fromTime = timeBox("FromTime", QTime(0, 0, 0));
    m_toTime = timeBox("ToTime", QTime(23, 59, 59));
    m_branch = branchBox(this);

    m_personBox = new QGroupBox(QString::fromUtf8(twin.personBoxCaption), this);
    m_personBox->setObjectName(named(twin.personPrefix, "Box"));
    auto* tl = new QHBoxLayout(m_personBox);
    m_person = new QButtonGroup(this);
    // The position here becomes the button's id, and currentSearch casts that id back to
    // PersonChoice. The order must therefore match the values of that enum.
    const char* choiceNames[] = {"Code", "Name", "All"};
    const char* choiceCaptions[] = {"รหัส", "ชื่อ", "ทั้งหมด"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(choiceCaptions[i]), m_personBox);
        r->setObjectName(named(twin.personPrefix, choiceNames[i]));
        m_person->addButton(r, i);
        tl->addWidget(r);
    }
    if (!twin.nameChoiceInThai)
        m_person->button(int(PersonChoice::Name))->hide(); // the English choice only
    m_personCaption = new QLabel(QStringLiteral("ค้นหา..."), m_personBox);
    m_personCaption->setObjectName(named(twin.personPrefix, "Caption"));
    m_personText = new QLineEdit(m_personBox);
    m_personText->setObjectName(named(twin.personPrefix, "Text"));
    m_personText->setMinimumWidth(120);
    tl->addWidget(m_personCaption);
    tl->addWidget(m_personText);

    m_process = button("ProcessButton", QStringLiteral("&ประมวลผล"));
    // The order is fixed: positions 0 and 1 print layout 1 in full and in summary, positions 2 and
    // 3 do the same for layout 2.
    const char* reportNames[] = {"Report1Button", "ReportSummary1Button", "Report2Button", "ReportSummary2Button"};
    const char* reportCaptions[] = {"รายงาน 1", "รายงานสรุป 1", "รายงาน 2", "รายงานสรุป 2"};
    for (int i = 0; i < 4; ++i)
        m_reports[i] = button(reportNames[i], QString::fromUtf8(reportCaptions[i]));
    m_export = button("ExportButton", QStringLiteral("Export  CSV"));
    m_close = button("CloseButton", QStringLiteral("เ&ลิก"));

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(990, 360);

    // The order of these names is the index by which firstActivation sets the captions and
    // showTotals the values; all three lists must be changed together.
    m_totalsPanel = amounts ? new TotalsPanel(this, {"TotalSum", "TotalDiscount", "TotalAfterDiscount", "TotalVat", "TotalNet"})
                            : new TotalsPanel(this, {"TotalCost", "TotalSelling", "TotalMargin"});

    auto* top = new QGridLayout;
    top->addWidget(label("FromCaption", QStringLiteral("ตั้งแต่วันที่")), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(label("FromTimeCaption", QStringLiteral("เวลา")), 0, 2);
    top->addWidget(m_fromTime, 0, 3);
    top->addWidget(label("ToCaption", QStringLiteral("ถึงวันที่")), 0, 4);
    top->addWidget(m_to, 0, 5);
    top->addWidget(label("ToTimeCaption", QStringLiteral("เวลา")), 0, 6);
    top->addWidget(m_toTime, 0, 7);
    top->addWidget(label("BranchCaption", QStringLiteral("ต้องการดู สนง / สาขา")), 1, 0);
    top->addWidget(m_branch, 1, 1);
    // The box spans grid columns 2 to 7, under the time and end-date controls; the empty column 8
    // takes up the spare width.
    top->addWidget(m_personBox, 1, 2, 1, 6);
    top->setColumnStretch(8, 1);
    auto* buttons = buttonRow({m_process, m_reports[0], m_reports[1], m_reports[2], m_reports[3], m_export}, {m_close});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top);
    lay->addLayout(buttons);
    lay->addWidget(m_grid, 1);
    lay->addWidget(m_totalsPanel);

    // A twin without a second layout hides its two buttons. They still exist, so the loops over
    // all four reports need no special case.
    if (twin.layout2.empty()) {
        m_reports[2]->hide();
        m_reports[3]->hide();
    }
    if (!twin.times) {
        // The bounds are the whole end days.
        for (const char* n : {"FromTimeCaption", "ToTimeCaption"})
            findChild<QLabel*>(QString::fromLatin1(n))->hide();
        m_fromTime->hide();
        m_toTime->hide();
    }

    connect(m_process, &QPushButton::clicked, this, &PeriodLinesReport::ProcessClick);
    connect(m_reports[0], &QPushButton::clicked, this, &PeriodLinesReport::Report1Click);
    connect(m_reports[1], &QPushButton::clicked, this, &PeriodLinesReport::ReportSummary1Click);
    connect(m_reports[2], &QPushButton::clicked, this, &PeriodLinesReport::Report2Click);
    connect(m_reports[3], &QPushButton::clicked, this, &PeriodLinesReport::ReportSummary2Click);
    connect(m_export, &QPushButton::clicked, this, &PeriodLinesReport::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &PeriodLinesReport::closeWindow);
    connect(m_person, &QButtonGroup::idClicked, this, &PeriodLinesReport::PersonChoiceClick);
    connect(m_personText, &QLineEdit::returnPressed, this, &PeriodLinesReport::runQuery);
    connect(m_grid, &QTableView::clicked, this, &PeriodLinesReport::GridClick);
    // Reading the remaining rows before a print can fail and empty the model by a reset. This
    // connection then switches the print and export buttons off without a further call.
    connect(m_result, &QAbstractItemModel::modelReset, this, &PeriodLinesReport::followRows);

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
}

// An event filter is not a signal connection, so the base destructor's disconnecting would leave
// it in place. It is taken off here, while the members it compares against still exist.
PeriodLinesReport::~PeriodLinesReport() {
    m_fromTime->removeEventFilter(this);
    m_toTime->removeEventFilter(this);
    disconnect(m_personText, nullptr, this, nullptr);
    disconnect(m_result, nullptr, this, nullptr);
}

bool PeriodLinesReport::english() const {
    return shared().LangCode == QStringLiteral("1");
}

// Language and tax system are read from the shared state at this point, once, so a later change
// there does not alter the captions of a window already set up.
void PeriodLinesReport::firstActivation() {
    const bool en = english();
    const bool amounts = m_twin.totals == PeriodTotalsKind::Amounts;
    if (en) {
        setWindowTitle(QString::fromUtf8(m_twin.englishCaption));
        const char* reportCaptions[] = {"Report &1", "Report &2", "Report &3", "Report &4"};
        for (int i = 0; i < 4; ++i)
            m_reports[i]->setText(QString::fromLatin1(reportCaptions[i]));
        m_export->setText(QStringLiteral("Export CSV"));
        m_process->setText(QStringLiteral("&Process"));
        m_close->setText(QStringLiteral("E&xit"));
        findChild<QLabel*>(QStringLiteral("FromCaption"))->setText(QStringLiteral("Begin Date"));
        findChild<QLabel*>(QStringLiteral("ToCaption"))->setText(QStringLiteral("End Date"));
        findChild<QLabel*>(QStringLiteral("FromTimeCaption"))->setText(QStringLiteral("Time"));
        findChild<QLabel*>(QStringLiteral("ToTimeCaption"))->setText(QStringLiteral("Time"));
        findChild<QLabel*>(QStringLiteral("BranchCaption"))->setText(QStringLiteral("Office/Branch"));
        m_personBox->setTitle(QStringLiteral(" Search sales by "));
        m_person->button(0)->setText(QStringLiteral("Code"));
        m_person->button(1)->setText(QStringLiteral("Name"));
        m_person->button(2)->setText(QStringLiteral("All"));
        // The name choice is offered in English even when the twin hides it in Thai.
        m_person->button(1)->show();
        m_personCaption->setText(QStringLiteral("Search..."));
    } else {
        setWindowTitle(QString::fromUtf8(m_twin.thaiCaption));
    }
    std::vector<ReportColumn> columns;
    for (const PeriodGridColumn& c : m_twin.grid)
        columns.push_back({QString::fromLatin1(c.field), pick(en, c.thai, c.english), c.money ? kMoney : QString()});
    // The columns must be in the model before widths and hiding are applied, since the view can
    // only act on columns that exist.
    m_result->setColumns(columns);
    fitResultColumns(m_grid, columns);
    for (size_t i = 0; i < m_twin.grid.size(); ++i)
        m_grid->setColumnHidden(int(i), m_twin.grid[i].hidden);

    // Totals captions; which of them show follows the tax system.
    if (amounts) {
        const bool lumpSum = shared().HaveVat == QStringLiteral("0");
        const char* thai[] = {"รวม", "ส่วนลดรวม/บาท", "หลังหักส่วนลด", "ภาษี", "รวมสุทธิ"};
        const char* eng[] = {"Sum", "Disc Bath", "After Disc", "Tax", "Grand Total"};
        // With the tax system "0" the panel shows sum, discount and grand total; with any other
        // value it shows sum, tax and grand total. The amount after discount stays hidden in both
        // cases.
        const bool shown[] = {true, lumpSum, false, !lumpSum, true};
        for (int i = 0; i < 5; ++i) {
            m_totalsPanel->setCaption(i, pick(en, thai[i], eng[i]));
            m_totalsPanel->setShown(i, shown[i]);
        }
    } else {
        const char* thai[] = {"รวมต้นทุน", "รวมจำหน่าย", "รวมส่วนต่าง"};
        const char* eng[] = {"Price", "Sub Total", "Total"};
        for (int i = 0; i < 3; ++i)
            m_totalsPanel->setCaption(i, pick(en, thai[i], eng[i]));
    }

    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    for (QPushButton* b : m_reports)
        b->setEnabled(false);
    m_export->setEnabled(false);
    // Checking a button in code does not emit idClicked, so PersonChoiceClick does not run and the
    // search text has to be hidden by hand below.
    m_person->button(int(PersonChoice::All))->setChecked(true);
    m_personText->hide();
    m_personCaption->hide();

    fillBranchList(m_branch, m_twin.branches, en);
    // The first entry is selected at this point, so a search started by Enter before Process is
    // pressed covers all branches.
    m_branchFilter = branchFilterOf(m_branch);
}

bool PeriodLinesReport::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_fromTime || watched == m_toTime) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Enter is the one on the number pad. Returning true uses the key up, so the time box
        // does not handle it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runQuery();
            return true;
        }
    }
    return ReportFrame::eventFilter(watched, event);
}

// The branch box is read here and not in runQuery. A search started by Enter in the text or time
// boxes keeps the branch filter taken last.
void PeriodLinesReport::ProcessClick() {
    m_branchFilter = branchFilterOf(m_branch);
    runQuery();
}

// Collects the controls into one value, so the lines and the discount of a search are built from
// the same conditions. A picker at 5 March 2024 gives the key "25670305", the year being 2024 +
// 543.
PeriodLinesSearch PeriodLinesReport::currentSearch() const {
    PeriodLinesSearch s;
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    // Without times the two texts keep their defaults and the search is bounded by the date keys.
    if (m_twin.times) {
        s.fromTime = m_fromTime->time().toString(QStringLiteral("HH:mm:ss"));
        s.toTime = m_toTime->time().toString(QStringLiteral("HH:mm:ss"));
    }
    s.branch = m_branchFilter;
    s.taxSystem = shared().HaveVat;
    // checkedId is -1 when no button is checked; max turns that into 0, the first choice, so the
    // cast does not see a negative value.
    s.person = PersonChoice(std::max(0, m_person->checkedId()));
    s.personText = m_personText->text();
    return s;
}

// The meaning of a figure comes from its position in fields, not its name: sum, tax, line totals
// for Amounts, otherwise cost, selling, margin. A twin's totalFields must follow that order.
std::optional<PeriodLinesTotals> readLinesTotals(ReportFrame& frame, PeriodTotalsKind kind, const ReportQuery& lines,
                                                 const QStringList& fields,
                                                 const std::optional<ReportQuery>& discount) {
    const auto sums = frame.readTotals(lines, fields);
    if (!sums)
        return std::nullopt;
    // A position past the end of the list gives 0. The others are turned into ten-thousandths, so
    // further adding and subtracting is done in whole numbers.
    auto at = [&sums](size_t i) { return i < sums->size() ? reportMoneyUnits((*sums)[i]) : 0; };
    PeriodLinesTotals t;
    if (kind == PeriodTotalsKind::Amounts) {
        t.sum = at(0);
        t.vat = at(1);
        t.lineTotals = at(2);
    } else {
        t.cost = at(0);
        t.selling = at(1);
        t.margin = at(2);
    }
    // The discount comes from a statement of its own. If that is refused, the sums already read
    // are given up too, so the caller gets a full set of figures or none.
    if (discount) {
        const auto d = frame.readScalar(*discount);
        if (!d)
            return std::nullopt;
        // A NULL, as a sum over no documents gives, is converted to 0 here.
        t.discount = reportMoneyUnits(*d);
    }
    return t;
}

// With every false, a lump-sum discount gives four entries (sum, discount, after discount, net)
// and the other case three (sum, tax, net). With every set all five are given, whatever lumpSum
// says. The order here is the order of printing.
std::vector<LinesLayout::Total> amountLayoutTotals(const PeriodLinesTotals& t, bool lumpSum, bool every, bool en) {
    std::vector<LinesLayout::Total> out;
    out.push_back({"sum", pick(en, "รวม", "Sum"), t.value(t.sum)});
    if (every || lumpSum) {
        out.push_back({"discount", pick(en, "ส่วนลดรวม", "Discount"), t.value(t.discount)});
        out.push_back({"after_discount", pick(en, "หลังส่วนลดรวม", "After Disc"), t.afterDiscount()});
    }
    if (every || !lumpSum)
        out.push_back({"vat", pick(en, "ภาษี", "Tax"), t.value(t.vat)});
    out.push_back({"net", pick(en, "รวมสุทธิ", "Grand Total"), t.net()});
    return out;
}

void PeriodLinesReport::runQuery() {
    const PeriodLinesSearch s = currentSearch();
    const ReportQuery lines = m_twin.lines(kind(), s);
    // The old totals go first, so that after a refusal the panel shows zeros and not the figures
    // of the previous search.
    m_totals = {};
    std::optional<PeriodLinesTotals> totals;
    // The totals are read only after the rows have arrived. A refused run leaves totals empty and
    // so ends in the same clearing branch as refused totals.
    if (runInto(*m_result, lines, m_twin.readWhole))
        totals = readLinesTotals(*this, m_twin.totals, lines, m_twin.totalFields,
                                 m_twin.discount ? std::optional<ReportQuery>(m_twin.discount(kind(), s)) : std::nullopt);
    if (totals)
        m_totals = *totals;
    else
        m_result->clear(); // a refused part leaves no half result behind
    showTotals();
    followRows();
}

void PeriodLinesReport::showTotals() {
    const PeriodLinesTotals& t = m_totals;
    if (m_twin.totals == PeriodTotalsKind::Amounts) {
        // Hidden fields get their value as well; which of them show was settled at the first
        // activation.
        const double shown[] = {t.value(t.sum), t.value(t.discount), t.afterDiscount(), t.value(t.vat), t.net()};
        for (int i = 0; i < 5; ++i)
            m_totalsPanel->setValue(i, shown[i]);
    } else {
        const double shown[] = {t.value(t.cost), t.value(t.selling), t.value(t.margin)};
        for (int i = 0; i < 3; ++i)
            m_totalsPanel->setValue(i, shown[i]);
    }
}

// The rows read so far are enough for this test: a result with any row at all has one in its first
// screenful.
void PeriodLinesReport::followRows() {
    const bool rows = m_result->rowCount() > 0;
    for (QPushButton* b : m_reports)
        b->setEnabled(rows);
    m_export->setEnabled(rows);
}

void PeriodLinesReport::PersonChoiceClick(int id) {
    const bool searching = id == int(PersonChoice::Code) || id == int(PersonChoice::Name);
    m_personText->setVisible(searching);
    m_personCaption->setVisible(searching);
    // Switching between code and name starts from an empty text, because a code left from before
    // would not match a name.
    if (searching) {
        m_personText->clear();
        m_personText->setFocus();
    }
}

// Copies the clicked row's person into the search text according to the choice made, and does
// nothing under "All". The search itself waits for Enter or the process button.
void PeriodLinesReport::GridClick() {
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    if (m_person->checkedId() == int(PersonChoice::Code))
        m_personText->setText(m_result->value(i.row(), QString::fromLatin1(m_twin.personCode)).toString());
    else if (m_person->checkedId() == int(PersonChoice::Name))
        m_personText->setText(m_result->value(i.row(), QString::fromLatin1(m_twin.personName)).toString());
}

void PeriodLinesReport::preview(int layout, bool summary) {
    // A null report means the remaining rows could not be read. The user has been told by then, so
    // no preview opens.
    if (auto r = buildReport(layout, summary))
        previewWithProgress(*r, this);
}

void PeriodLinesReport::Report1Click() {
    preview(1, false);
}
void PeriodLinesReport::ReportSummary1Click() {
    preview(1, true);
}
void PeriodLinesReport::Report2Click() {
    preview(2, false);
}
void PeriodLinesReport::ReportSummary2Click() {
    preview(2, true);
}

void PeriodLinesReport::ExportClick() {
    const bool en = english();
    // The query is the one last opened in the model, not one built from the controls, so dates
    // changed since the last search do not affect the file.
    exportCsv(m_result->query(), pick(en, m_twin.csvThai, m_twin.csvEnglish), en);
}

// ---------------------------------------------------------------- layouts

std::unique_ptr<Report> buildLinesLayout(const LinesLayout& L, const ResultModel& rows) {
    // Prints the rows the model already holds and cannot fetch more through a const reference, so
    // the caller must have read the result to its end. Captions are settled here for one language;
    // the report keeps no switch for it.
    const bool en = L.english;
    auto r = std::make_unique<Report>();
    r->title = L.title;
    r->page = PageSetup::letter().withMargins(L.top, L.left, L.bottom, L.right);
    // The orientation is set before the printable width is asked for, because title, rules and
    // right-hand items are all placed by that width.
    r->page.landscape = L.landscape;
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("Angsana New"), 18, true};
    const Font body{QStringLiteral("Angsana New"), 12, false};
    const Font bold{QStringLiteral("Angsana New"), 12, true};

    Band& h = r->addBand(BandKind::PageHeader, 20);
    h.text("title", {0, 0, width, 9}, L.title).withFont(head).withAlign(Align::Center);
    const QDateTime now = tamra::clock::now();
    h.text("printed", {width - 60, 2, 60, 6},
           DateToThaiText(now.date()) + QStringLiteral(" ") + now.time().toString(QStringLiteral("HH:mm:ss")))
        .withFont(body)
        .withAlign(Align::Right);
    h.hline("head_line_top", 0, 11.5, width);
    h.hline("head_line", 0, 19, width);

    const bool summary = L.summary;
    // In a summary the detail band has no height and its fields are hidden, so just the document
    // rows remain visible between the headings and the totals.
    Band& d = r->addBand(BandKind::Detail, summary ? 0 : 6);
    // This band closes each run of rows with the same document field, so the statement must
    // deliver a document's lines next to one another.
    Band& doc = r->addBand(BandKind::GroupFooter, 7);
    doc.groupField = L.documentField;
    for (const PeriodLayoutColumn& c : L.columns) {
        const QString key = QString::fromLatin1(c.key);
        // Quantity and discount columns are recognised by their keys and aligned to the right like
        // money, but they get no money mask.
        const Align align = c.money || key == QLatin1String("qty") || key == QLatin1String("disc") ? Align::Right : Align::Left;
        const bool headHidden = summary && c.hiddenInSummary;
        h.text(QStringLiteral("head_") + key, {c.left, 12, c.width, 6}, pick(en, c.thai, c.english))
            .withFont(bold)
            .withAlign(align)
            .hidden(headHidden);
        Item& line = d.field(key, {c.left, 0, c.width, 6}, QString::fromLatin1(c.field)).withFont(body).withAlign(align);
        if (c.money)
            line.withMask(kPrintMoney);
        line.hidden(summary);
        // documentRow says what a column puts into the row that closes a document: its field, the
        // word for total, a sum or nothing.
        switch (c.documentRow) {
        // The document's own values appear in this row only in a summary; in the full layout the
        // lines above already carry them.
        case PeriodLayoutColumn::Field:
            doc.field(QStringLiteral("job_") + key, {c.left, 0.5, c.width, 6}, QString::fromLatin1(c.field))
                .withFont(bold)
                .hidden(!summary);
            break;
        case PeriodLayoutColumn::TotalCaption:
            doc.text(QStringLiteral("job_caption"), {c.left, 0.5, c.width, 6}, pick(en, "รวม ", "Total")).withFont(bold);
            break;
        case PeriodLayoutColumn::Sum: {
            // A column whose heading is missing from the summary gets no sum either, so no figure
            // stands without a heading.
            if (headHidden)
                break;
            // The reset starts the next document from zero. With lines of 100 and 50 in one
            // document and 30 in the next, the rows show 150 and 30, while the closing sum, built
            // without a reset, gives 180.
            Item& sum = doc.sum(QStringLiteral("job_") + key, {c.left, 0.5, c.width, 6}, QString::fromLatin1(c.field))
                            .withFont(bold)
                            .withAlign(Align::Right)
                            .withReset();
            if (c.money)
                sum.withMask(kPrintMoney);
            break;
        }
        case PeriodLayoutColumn::None:
            break;
        }
    }
    if (summary)
        for (const PeriodRowItem& it : L.documentRow) {
            const QRectF at{it.left, 0.5, it.width, 6};
            // The first character is tested, so field must point to a string, which may be empty
            // but not null. An empty one makes the item a fixed caption.
            if (*it.field)
                doc.field(QString::fromLatin1(it.name), at, QString::fromLatin1(it.field)).withFont(bold);
            else
                doc.text(QString::fromLatin1(it.name), at, pick(en, it.thai, it.english)).withFont(bold);
        }
    doc.hline("job_line", 0, 6.8, width).withPen(0.1, Qt::DotLine);
    // Document rows need documentRows in both forms; in the full layout documentRowsInDetail must
    // be set as well.
    const bool printed = L.documentRows && (summary || L.documentRowsInDetail);
    // The flag is captured by value because the report is printed after this function has returned
    // and its locals are gone.
    doc.beforePrint = [printed](BandContext&) { return printed; };

    // Without ready-made totals the report adds up the money columns itself, each sum standing
    // under its own column. Otherwise the given figures are printed as a block at the right.
    if (L.totals.empty()) {
        Band& s = r->addBand(BandKind::Summary, 8);
        s.hline("sum_line", 0, 0.5, width);
        s.text("sum_caption", {120, 1, 40, 6}, L.sumCaption).withFont(bold);
        for (const PeriodLayoutColumn& c : L.columns)
            if (c.documentRow == PeriodLayoutColumn::Sum && c.money)
                s.sum(QStringLiteral("sum_") + QString::fromLatin1(c.key), {c.left, 1, c.width, 6},
                      QString::fromLatin1(c.field))
                    .withMask(kPrintMoney)
                    .withFont(bold)
                    .withAlign(Align::Right);
    } else {
        // The block is 75 wide: 35 for the caption, then 40 for the value, which ends at the right
        // edge.
        const double capLeft = width - 75, valueLeft = width - 40;
        // Every entry takes 6.5, plus 2 for the rule and margins. Four entries give 28: they start
        // at 1.5, 8, 14.5 and 21, and the last one, 6 high, ends at 27.
        Band& s = r->addBand(BandKind::Summary, 2 + 6.5 * double(L.totals.size()));
        s.hline("sum_line", capLeft, 0.5, width - capLeft);
        double y = 1.5;
        for (const LinesLayout::Total& t : L.totals) {
            s.text(QStringLiteral("caption_") + t.key, {capLeft, y, 35, 6}, t.caption).withFont(bold);
            // These are fixed texts, not report sums, so the print shows the figures handed over
            // in the layout even if adding up the printed rows would round differently.
            s.text(QStringLiteral("total_") + t.key, {valueLeft, y, 40, 6}, formatFloat(t.value, kPrintMoney))
                .withFont(bold)
                .withAlign(Align::Right);
            y += 6.5;
        }
    }

    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_line", 0, 0.5, width);
    f.pageNumber("page", {width - 40, 1, 40, 6}, pick(en, "หน้า %1", "Page %1")).withFont(body).withAlign(Align::Right);

    setReportRows(*r, rows, L.keep);
    return r;
}

std::unique_ptr<Report> PeriodLinesReport::buildReport(int layout, bool summary) {
    // The grid may hold no more than its first screenful. Without this step the print would stop
    // there while the totals covered the whole result.
    if (!readWhole(*m_result))
        return nullptr;
    LinesLayout L;
    L.english = english();
    L.title = pick(L.english, m_twin.thaiLayoutTitle, m_twin.englishLayoutTitle);
    // Layout 2 is landscape and needs its own columns; if the twin has none, a request for it
    // falls back to layout 1 in portrait.
    L.landscape = layout == 2 && !m_twin.layout2.empty();
    L.summary = summary;
    L.columns = L.landscape ? m_twin.layout2 : m_twin.layout1;
    if (L.landscape)
        L.documentRow = m_twin.landscapeDocumentRow;
    L.documentField = QString::fromLatin1(m_twin.documentField);
    // Landscape leaves L.totals empty on purpose, which makes buildLinesLayout sum the columns and
    // print sumCaption beside them.
    if (L.landscape) {
        L.sumCaption = pick(L.english, "รวมทั้งสิ้น", "Sum");
    } else if (m_twin.totals == PeriodTotalsKind::Amounts) {
        // The figures come from the last search and are not read again, so the page agrees with
        // the panel. Passing false for every leaves out the entries that do not apply to the tax
        // system.
        L.totals = amountLayoutTotals(m_totals, shared().HaveVat == QStringLiteral("0"), false, L.english);
    } else {
        const PeriodLinesTotals& t = m_totals;
        L.totals.push_back({"cost", pick(L.english, "รวมต้นทุน", "Price"), t.value(t.cost)});
        L.totals.push_back({"selling", pick(L.english, "รวมจำหน่าย", "Sub Total"), t.value(t.selling)});
        L.totals.push_back({"margin", pick(L.english, "รวมส่วนต่าง", "Total"), t.value(t.margin)});
    }
    return buildLinesLayout(L, *m_result);
}

} // namespace tamra
