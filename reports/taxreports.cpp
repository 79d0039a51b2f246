/*
 * Lists a month's VAT documents in a window and prints them, with one class serving purchases,
 * sales and repairs. The row that taxSource gives for m_report supplies the tables, columns, kind
 * digit and captions. The constructor builds the widgets, and firstActivation adds the grid
 * columns, the language, the office details and the branches. ProcessClick checks the typed month
 * and year, runs TaxQuery into m_result and sums it into m_totals. ReportClick prints from those
 * two without another query, so its button stays disabled until a month has been processed.
 */
#include "reports/taxreports.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "reports/reportcontrols.h"
#include "service/reports/tmaker_percent.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>


namespace tamra::reports {

using namespace tamra::report;

namespace {

const QString kMoney = QStringLiteral("##,###,##0.00");

// Units are ten-thousandths: 1500000 becomes 150.0 and shows as "150.00". The division is for
// display only; sums stay in whole units.
QString money(qint64 units) {
    return formatFloat(double(units) / 10000.0, kMoney);
}

} // namespace

// The enum value is the index, so the rows must stay in the order Purchases, Sales, Repairs. The
// table is static, so the returned reference stays valid. The column names go into SQL as they
// stand and must be real columns of their table.
const TaxSource& taxSource(TaxReport report) {
    static const TaxSource sources[] = {
        {"order0", "inv_date", "inv_no", "total", "tax", "4", "supply", "รายงานภาษีซื้อ", "ภาษีซื้อเดือน",
         "ชื่อผู้ขายสินค้า", "เอกสารอ้างอิงบัญชีรายงานภาษีซื้อ"},
        {"invoice", "inv_date", "inv_no", "total", "tax", "2", "customer", "รายงานภาษีขาย", "ภาษีขายเดือน",
         "ชื่อผู้ซื้อสินค้า", "เอกสารอ้างอิงบัญชีรายงานภาษีขาย"},
        {"service", "serv_date", "serv_no", "sum", "stax", "2", "customer", "รายงานภาษีซ่อม", "ภาษีซ่อมเดือน",
         "ชื่อลูกค้า", "เอกสารอ้างอิงบัญชีรายงานภาษีซ่อม"},
    };
    return sources[int(report)];
}

// The query compares the month as text with two characters of the date, so "3" would match nothing
// while "03" does. " 3 " gives "03"; "0", "13", "003" and "3a" give nothing.
std::optional<QString> taxMonthText(const QString& typed) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    const QString t = typed.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    const int m = t.toInt();
    if (m < 1 || m > 12)
        return std::nullopt;
    return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

// Only the form is checked: any four digits pass, whatever the year or era.
std::optional<QString> taxYearText(const QString& typed) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4}$"));
    const QString t = typed.trimmed();
    if (!digits.match(t).hasMatch())
        return std::nullopt;
    return t;
}

// The list reaches at least 2555, even for an earlier year: 2550 gives 2539 to 2555, and 2560
// gives 2539 to 2560.
QStringList taxYearItems(int currentBuddhistYear) {
    QStringList years;
    for (int y = 2539; y <= std::max(2555, currentBuddhistYear); ++y)
        years << QString::number(y);
    return years;
}

ReportQuery TaxQuery(tamra::db::DbKind kind, TaxReport report, const QString& month, const QString& year,
                     const QString& branch) {
    using tamra::sql::substr;
    const TaxSource& s = taxSource(report);
    const QString date = QStringLiteral("h.") + QString::fromLatin1(s.dateCol);
    const QString number = QStringLiteral("h.") + QString::fromLatin1(s.numberCol);
    ReportQuery q;
    // The LEFT JOIN keeps a document whose partner has no register row, and COALESCE then gives
    // empty branch and tax id. The listing relies on cust_no being unique in the register: a
    // second row would list the document twice and count it twice in the totals. The text put in
    // by arg comes from taxSource; what the user typed is bound as parameters.
    q.sql = QStringLiteral("SELECT %1 AS doc_date, %2 AS doc_no, h.cust_no AS cust_no, h.cust_name AS cust_name, "
                           "h.%3 AS doc_value, h.%4 AS doc_vat, COALESCE(p.cust_attn, '') AS mcust_attn, "
                           "COALESCE(p.cust_card, '') AS mcust_card FROM %5 h LEFT JOIN %6 p ON p.cust_no = h.cust_no "
                           "WHERE %7 = ? AND %8 = ? AND %9 = ?")
                .arg(date, number, QString::fromLatin1(s.valueCol), QString::fromLatin1(s.vatCol),
                     QString::fromLatin1(s.table), QString::fromLatin1(s.partners), substr(kind, date, 7, 4),
                     substr(kind, date, 4, 2), substr(kind, number, 5, 1));
    // Follows the placeholders: characters 7-10 of the date are the year, 4-5 the month, and
    // character 5 of the number is the kind. The branch comes last because its condition is
    // appended last.
    q.params << year << month << QString::fromLatin1(s.kindDigit);
    if (!branch.isEmpty()) {
        q.sql += QStringLiteral(" AND h.of_no = ?");
        q.params << branch;
    }
    q.sql += QStringLiteral(" ORDER BY ") + number;
    return q;
}

TaxTotals taxTotals(const ResultModel& result) {
    // Borrows a helper that sums two columns of a result: its amount is the value before VAT here,
    // and its commission is the VAT.
    const auto sums = tamra::service::performanceTotals(result, QStringLiteral("doc_value"), QStringLiteral("doc_vat"));
    return {sums.amount, sums.commission};
}

// TaxReportKind is read once, at creation: 1 gives sales and any other value purchases. A later
// change does not affect an open window. Repairs can be had only through the protected
// constructor.
TsTax::TsTax(QWidget* parent) : TsTax(shared().TaxReportKind == 1 ? TaxReport::Sales : TaxReport::Purchases, parent) {}

TsTax::TsTax(TaxReport report, QWidget* parent) : ReportFrame(parent), m_report(report) {
    setObjectName(report == TaxReport::Repairs ? QStringLiteral("TsvTax") : QStringLiteral("TsTax"));
    build();
}

TsTax::~TsTax() = default;

// Read afresh on each call. The window's texts are set once, in firstActivation, while a report
// takes the language in force when it is built.
bool TsTax::english() const {
    return shared().LangCode == QStringLiteral("1");
}

// Sets the Thai texts; firstActivation replaces them when the language is English. It reads
// m_report, which the constructor must have set before.
void TsTax::build() {
    const TaxSource& s = taxSource(m_report);
    setWindowTitle(QString::fromUtf8(s.caption));
    m_result = new ResultModel(this);

    auto box = [this](const char* name, const QStringList& items) {
        auto* b = new QComboBox(this);
        b->setObjectName(QString::fromLatin1(name));
        // The user may type as well as choose, which is why ProcessClick checks the month and the
        // year again.
        b->setEditable(true);
        b->addItems(items);
        return b;
    };
    // The current month and year are cut from the "dd/mm/yyyy" text: "05/02/2556" gives "02" and
    // "2556".
    const QString today = DateToThaiText(QDate::currentDate());
    QStringList months;
    for (int m = 1; m <= 12; ++m)
        months << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    m_month = box("MonthBox", months);
    m_month->setCurrentText(today.mid(3, 2));
    m_year = box("YearBox", taxYearItems(today.mid(6, 4).toInt()));
    m_year->setCurrentText(today.mid(6, 4));
    // Left empty here, as the branches come from the database in firstActivation.
    m_branch = box("BranchBox", {});
    m_monthLabel = new QLabel(QString::fromUtf8(s.monthCaption), this);
    m_yearLabel = new QLabel(QStringLiteral("พ.ศ."), this);
    m_branchLabel = new QLabel(QStringLiteral("ต้องการดู สนง / สาขา"), this);
    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    m_reportButton = reportButton(this, "ReportButton", QStringLiteral("รายงาน"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    m_reportButton->setEnabled(false);

    m_grandLabel = totalPanel(this, "GrandTotal");
    m_valueLabel = totalPanel(this, "ValueTotal");
    m_vatLabel = totalPanel(this, "VatTotal");
    m_grandCaption = new QLabel(QStringLiteral("ยอดรวมทั้งหมด"), this);
    m_sumCaption = new QLabel(QStringLiteral("รวม"), this);

    m_grid = resultGrid(this, "DBGrid1", m_result);
    m_grid->setMinimumSize(860, 340);

    auto* top = new QGridLayout;
    top->addWidget(m_monthLabel, 0, 0);
    top->addWidget(m_month, 0, 1);
    top->addWidget(m_yearLabel, 0, 2);
    top->addWidget(m_year, 0, 3);
    top->addWidget(m_branchLabel, 0, 4);
    top->addWidget(m_branch, 0, 5);
    top->setColumnStretch(6, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_grandCaption);
    bottom->addWidget(m_grandLabel);
    bottom->addStretch();
    bottom->addWidget(m_sumCaption);
    bottom->addWidget(m_valueLabel);
    bottom->addWidget(m_vatLabel);
    stackReportPage(this, top, {m_process, m_reportButton, m_close}, m_grid, bottom);

    connect(m_process, &QPushButton::clicked, this, &TsTax::ProcessClick);
    connect(m_reportButton, &QPushButton::clicked, this, &TsTax::ReportClick);
    connect(m_close, &QPushButton::clicked, this, &TsTax::closeWindow);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

void TsTax::firstActivation() {
    const bool en = english();
    const TaxSource& s = taxSource(m_report);
    // The keys are the column aliases of TaxQuery and must change with them. cust_no is selected
    // there but has no column in the grid.
    m_result->setColumns({{"doc_date", en ? "Date" : "วันที่", {}},
                          {"doc_no", en ? "Bill No" : "เลขที่", {}},
                          {"cust_name", en ? QStringLiteral("Descript") : QString::fromUtf8(s.partnerTitle), {}},
                          {"mcust_attn", "สนง. / สาขา", {}},
                          {"mcust_card", "เลขประจำตัวผู้เสียภาษี", {}},
                          {"doc_value", en ? "Value" : "มูลค่าสินค้า/บริการ", kMoney},
                          {"doc_vat", en ? "Vat" : "ภาษีมูลค่าเพิ่ม", kMoney}});
    if (en) {
        setWindowTitle(QStringLiteral("Output Tax"));
        m_monthLabel->setText(QStringLiteral("Tax Month"));
        m_yearLabel->setText(QStringLiteral("Tax Year"));
        m_branchLabel->setText(QStringLiteral("Office/Branch"));
        m_process->setText(QStringLiteral("&Process"));
        m_reportButton->setText(QStringLiteral("&Report"));
        m_close->setText(QStringLiteral("E&xit"));
        m_grandCaption->setText(QStringLiteral("Total"));
        m_sumCaption->setText(QStringLiteral("Grand Total"));
    }
    m_branch->clear();
    m_branch->addItem(en ? QStringLiteral("All") : QStringLiteral("ทั้งหมด"));
    // A database failure is reported, but the window stays usable: the entry for all branches was
    // added before the queries, and it is selected below in either case.
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT OF_NAME, OF_TAXID FROM Sorvigsys"));
        // Only the first row is used. The name and tax id serve the heading of the printed report.
        if (q.next()) {
            m_officeName = q.value(0).toString();
            m_officeTaxId = q.value(1).toString();
        }
        // The sales headers give the branches of all three listings.
        QSqlQuery b = db().exec(QStringLiteral("SELECT DISTINCT of_no FROM invoice ORDER BY of_no"));
        while (b.next())
            m_branch->addItem(b.value(0).toString());
    } catch (const tamra::db::DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    m_branch->setCurrentIndex(0);
}

void TsTax::ProcessClick() {
    const auto month = taxMonthText(m_month->currentText());
    if (!month) {
        tamra::ui::error(QStringLiteral("กรุณาระบุเดือนเป็นตัวเลข 01 ถึง 12"), this);
        m_month->setFocus();
        return;
    }
    const auto year = taxYearText(m_year->currentText());
    if (!year) {
        tamra::ui::error(QStringLiteral("กรุณาระบุปี พ.ศ. เป็นตัวเลข 4 หลัก"), this);
        m_year->setFocus();
        return;
    }
    // Writes the padded month back, so a typed "3" shows as the "03" that is searched for.
    m_month->setCurrentText(*month);
    m_reportButton->setEnabled(true);
    const QString branch = BranchFilterFromText(m_branch->currentText());
    // An empty branch makes TaxQuery leave out the branch condition.
    runInto(*m_result, TaxQuery(kind(), m_report, *month, *year, branch), true);
    // Summed from the rows just read, not by a second query, so the totals agree with the grid.
    // This must follow runInto, or they would belong to the previous month.
    m_totals = taxTotals(*m_result);
    m_valueLabel->setText(money(m_totals.value));
    m_vatLabel->setText(money(m_totals.vat));
    // Added in whole units: 1000000 and 70000 make 1070000, shown as "107.00".
    m_grandLabel->setText(money(m_totals.grand()));
}

// Prints what the last ProcessClick left in m_result and m_totals; month, year or branch changed
// in the boxes since then have no effect.
std::unique_ptr<Report> TsTax::buildReport() {
    const bool en = english();
    const TaxSource& s = taxSource(m_report);
    auto r = std::make_unique<Report>();
    r->title = QString::fromUtf8(s.printTitle);
    r->page = PageSetup::letter().withMargins(10, 5, 10, 5);
    const double width = r->page.printable().width();
    const Font body{QStringLiteral("EucrosiaUPC"), 14, false};
    const Font small{QStringLiteral("EucrosiaUPC"), 12, false};
    const Font title{QStringLiteral("EucrosiaUPC"), 20, true};
    auto t = [en](const char* thai, const char* english) {
        return en ? QString::fromUtf8(english) : QString::fromUtf8(thai);
    };

    Band& h = r->addBand(BandKind::PageHeader, 30);
    h.text("title", {0, 0, width, 10}, en ? QStringLiteral("Report Output Tax") : QString::fromUtf8(s.printTitle))
        .withFont(title)
        .withAlign(Align::Center);
    h.text("reference", {0, 10, width, 6},
           t("(ใช้อ้างอิงเท่านั้น ไม่สามารถยื่นหน่วยราชการโดยตรงได้)", "For reference only"))
        .withFont(small)
        .withAlign(Align::Center);
    h.text("office_caption", {0, 17, 40, 6}, t("ชื่อสถานประกอบการ", "Office Name")).withFont(body);
    h.text("office_name", {40, 17, width - 80, 6}, m_officeName).withFont(body);
    h.text("taxid_caption", {0, 23, 40, 6}, t("เลขประจำตัวผู้เสียภาษี", "Tax ID")).withFont(body);
    h.text("office_taxid", {40, 23, 80, 6}, m_officeTaxId).withFont(body);
    h.pageNumber("page", {width - 40, 23, 40, 6}, t("หน้า", "Page") + QStringLiteral(" %1"))
        .withFont(body)
        .withAlign(Align::Right);

    struct Col {
        const char* key;
        QString head;
        const char* field;
        double width; // 0: what is left
        bool right;
    };
    const Col cols[] = {{"doc_date", t("วัน/เดือน/ปี", "Date"), "doc_date", 22, false},
                        {"doc_no", t("เลขที่", "Bill No"), "doc_no", 26, false},
                        {"cust_name", en ? QStringLiteral("Description") : QString::fromUtf8(s.partnerTitle),
                         "cust_name", 0, false},
                        {"mcust_card", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), "mcust_card", 32, false},
                        {"mcust_attn", QStringLiteral("สนง./สาขา"), "mcust_attn", 28, false},
                        {"doc_value", t("มูลค่าสินค้า/บริการ", "Value"), "doc_value", 28, true},
                        {"doc_vat", t("ภาษีมูลค่าเพิ่ม", "Vat"), "doc_vat", 24, true}};
    // The fixed widths add up to 160, so the partner's name gets the printable width less 160: 40
    // if that width were 200. Only one column may have width 0, since each such column would be
    // given the whole remainder.
    double fixed = 0;
    for (const Col& c : cols)
        fixed += c.width;
    Band& ch = r->addBand(BandKind::ColumnHeader, 8);
    ch.hline("head_top", 0, 0.5, width);
    Band& d = r->addBand(BandKind::Detail, 6);
    double left = 0, valueLeft = 0, vatLeft = 0;
    // Heading and detail field are placed from the same left edge and width, which keeps them in
    // line. A new column needs only an entry in cols, with a field that TaxQuery returns.
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.key);
        const double w = c.width > 0 ? c.width : width - fixed;
        const Align align = c.right ? Align::Right : Align::Left;
        ch.text(QStringLiteral("head_") + key, {left, 1, w, 6}, c.head).withFont(body).withAlign(align);
        Item& f = d.field(key, {left, 0, w, 6}, QString::fromLatin1(c.field)).withFont(body).withAlign(align);
        // Right-aligned columns are taken to be money, so a right-aligned column of another type
        // would get the money mask too.
        if (c.right)
            f.withMask(kMoney);
        // The left edges of the two money columns are kept for the totals in the footer.
        if (key == QStringLiteral("doc_value"))
            valueLeft = left;
        if (key == QStringLiteral("doc_vat"))
            vatLeft = left;
        left += w;
    }
    ch.hline("head_bottom", 0, 7.5, width);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.hline("foot_top", 0, 0.5, width);
    // The caption ends 2 units before the value column. The widths 28 and 24 below repeat those of
    // doc_value and doc_vat in cols and must change with them.
    f.text("total_caption", {valueLeft - 30, 1, 28, 6}, t("รวม", "Grand Total")).withFont(body).withAlign(Align::Right);
    // Fixed text made when the report is built: the total of the whole result, not of the page.
    f.text("total_value", {valueLeft, 1, 28, 6}, money(m_totals.value)).withFont(body).withAlign(Align::Right);
    f.text("total_vat", {vatLeft, 1, 24, 6}, money(m_totals.vat)).withFont(body).withAlign(Align::Right);
    f.hline("foot_bottom", 0, 7.5, width);

    setReportRows(*r, *m_result);
    return r;
}

void TsTax::ReportClick() {
    // Builds a new report on each click; it is destroyed once openPreview returns.
    buildReport()->openPreview(this);
}

// Differs from TsTax only in the report it passes, which selects the third row of taxSource and
// the object name.
TsvTax::TsvTax(QWidget* parent) : TsTax(TaxReport::Repairs, parent) {}

} // namespace tamra::reports
