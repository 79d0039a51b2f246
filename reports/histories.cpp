/*
 * Runs the purchase and sales histories of the trade reports: one window class, set by a HistoryBy
 * value, searches, shows, totals, prints and exports the document lines. ProcessClick feeds run,
 * which gathers the controls into a HistorySearch, has HistoryQuery turn it into SQL with
 * positional parameters, and loads the answer into m_result. The grid, the totals, the report and
 * the CSV all take their data from that one model, so nothing can be printed or exported until a
 * run has brought rows. The radio button ids, the enum values and the order of several small
 * tables must agree, because they index one another directly.
 */
#include "reports/histories.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"
#include "platform/sqldialect.h"
#include "reports/reportcontrols.h"
#include "service/reports/tmaker_percent.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::reports {

using namespace tamra::report;

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to its source file.
const QString kEveryItem = QStringLiteral("1zx952");

namespace {

// Used for the summed figures, on the window and in the report summary.
const QString kTotal = QStringLiteral("##,###,##0.00");
// Used for single rows, in the grid and in the printed detail columns.
const QString kNumber = QStringLiteral("###,###,##0.00");

// What sets the three histories apart.
struct HistoryTwin {
    // Window title set by the constructor. Partner keeps it until a kind is chosen or a search
    // runs; Product and Group replace it on first activation.
    const char* firstCaption;
    const char* by;         // "(โดยชื่อสินค้า)"
    // Pasted into the SQL text as it stands, so it must stay a fixed column name. What the user
    // picked is bound as a parameter instead.
    const char* itemColumn; // compared with the chosen item
    const char* extraField; // selected after cust_name (partner) or pro_name (group)
    const char* csvWord;    // "ชื่อสินค้า"
    const char* allCaption;
    const char* oneCaption;
};

// Picks the row by the numeric value of the enum, so the rows must stay in HistoryBy order:
// Product, Partner, Group. The table is static, so the reference stays valid after the return.
const HistoryTwin& twin(HistoryBy by) {
    static const HistoryTwin twins[] = {
        {"ประวัติการซื้อ - ขาย (โดยชื่อสินค้า)", "(โดยชื่อสินค้า)", "p.pro_no", "", "ชื่อสินค้า", "ทั้งหมด", "เฉพาะราย"},
        {"ประวัติการซื้อ-ขายสินค้า (โดยชื่อลูกค้า)", "(โดยชื่อลูกค้า)", "h.cust_name", "h.cust_no", "ชื่อลูกค้า", "ทั้งหมด",
         "เฉพาะราย"},
        {"ประวัติการซื้อ - ขาย (โดยกลุ่มสินค้า)", "(โดยกลุ่มสินค้า)", "p.pro_group", "p.pro_group", "กลุ่มสินค้า",
         "กลุ่มทั้งหมด", "เฉพาะกลุ่ม"},
    };
    return twins[int(by)];
}

// Sales have customers and purchases have suppliers; the grid and the printed heading both take
// the word from here.
QString partnerTitle(bool sales) {
    return sales ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ชื่อผู้ขาย");
}

} // namespace

// Builds the SQL and its parameters side by side. The placeholders are positional, so each value
// must be appended in the order its question mark appears. For a sales search by Product with
// branch "01", item "A1" and Price order, the parameters are fromKey, toKey, "01", "A1", 1 and the
// text ends in ORDER BY l.price. Both joins are inner joins, so a line without its product or its
// header is left out.
ReportQuery HistoryQuery(tamra::db::DbKind kind, const HistorySearch& s) {
    const QString lines = s.sales ? QStringLiteral("invoice1") : QStringLiteral("order1");
    const QString header = s.sales ? QStringLiteral("invoice") : QStringLiteral("order0");
    QStringList fields{"p.pro_no AS pro_no", "p.pro_name AS pro_name", "l.attrib AS attrib", "l.of_no AS of_no"};
    if (s.by == HistoryBy::Group)
        fields << "p.pro_group AS pro_group";
    // The AS names are what the rest of the window works with: setColumns, GridClick,
    // historyTotals and buildReport look values up by them. Renaming one here means renaming it
    // there.
    fields << "l.pro_qty AS pro_qty" << "l.price AS price" << "l.total AS total" << "l.inv_no AS inv_no"
           << "l.tax_rate AS tax_rate" << "h.inv_no AS inv_no_1" << "h.inv_date AS inv_date";
    if (s.by == HistoryBy::Partner)
        fields << "h.cust_name AS cust_name" << "h.cust_no AS cust_no" << "h.cust_disc AS cust_disc";
    else
        fields << "h.cust_disc AS cust_disc" << "h.cust_name AS cust_name";
    // The line total is selected a second time as m_price, and this is the name that the grid, the
    // amount total and the printed price column read.
    fields << "l.total AS m_price";
    ReportQuery q;
    q.sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM product p JOIN %1 l ON l.pro_no = p.pro_no JOIN %2 h ON h.inv_no = l.inv_no WHERE ")
                .arg(lines, header) +
            tamra::dateKeyBetween(kind, QStringLiteral("h.inv_date"));
    // These two fill the date range that ends the SQL so far, so they must come before the branch
    // and item values.
    q.params << s.fromKey << s.toKey;
    if (!s.branch.isEmpty()) {
        q.sql += QStringLiteral(" AND l.of_no = ?");
        q.params << s.branch;
    }
    // Both cases keep one placeholder, so the parameter count doesn't depend on oneItem: one item
    // is an equality test, every item is "differs from kEveryItem". By SQL rules a NULL in the
    // column satisfies neither test.
    q.sql += QStringLiteral(" AND ") + QString::fromLatin1(twin(s.by).itemColumn) +
             (s.oneItem ? QStringLiteral(" = ?") : QStringLiteral(" <> ?")) + QStringLiteral(" AND l.stk_post = ?");
    // The item value comes first and the stk_post value second, as in the text above; stk_post
    // must be 1 for sales lines and 2 for purchase lines.
    q.params << (s.oneItem ? tamra::db::emptyIfNull(s.item) : kEveryItem) << (s.sales ? 1 : 2);
    // Indexed by HistoryOrder, so the entries must keep the order Document, Quantity, Price.
    static const char* const orders[] = {"h.inv_no", "l.pro_qty", "l.price"};
    q.sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(orders[int(s.order)]);
    return q;
}

// Joins the kind and the grouping word: sales by Product gives "รายการขายโดยชื่อสินค้า.csv".
QString historyCsvFile(HistoryBy by, bool sales) {
    return (sales ? QStringLiteral("รายการขายโดย") : QStringLiteral("รายการซื้อโดย")) +
           QString::fromUtf8(twin(by).csvWord) + QStringLiteral(".csv");
}

// Borrows the sales performance sums, which return two slots named for another report. The amount
// slot carries the pro_qty sum and the commission slot the m_price sum, so the order in the braces
// matters.
HistoryTotals historyTotals(const ResultModel& result) {
    const auto sums = tamra::service::performanceTotals(result, QStringLiteral("pro_qty"), QStringLiteral("m_price"));
    return {sums.amount, sums.commission};
}

// Builds the widgets and connections only; the start values that depend on the chosen kind are
// left to firstActivation. The subclasses differ just in the HistoryBy they pass.
HistoryWindow::HistoryWindow(HistoryBy by, QWidget* parent) : ReportFrame(parent), m_by(by) {
    static const char* const names[] = {"Trep_history_pro", "Trep_history_na", "Trep_history_group"};
    setObjectName(QString::fromLatin1(names[int(by)]));
    const HistoryTwin& t = twin(by);
    setWindowTitle(QString::fromUtf8(t.firstCaption));
    m_result = new ResultModel(this);

    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    // Both dates are set before followFromDate ties the pickers together, so the link plays no
    // part in the starting range.
    m_from->setDate(monthEdge(QDate::currentDate(), false));
    m_to->setDate(monthEdge(QDate::currentDate(), true));
    followFromDate(m_from, m_to);
    m_branch = new QComboBox(this);
    m_branch->setObjectName(QStringLiteral("BranchBox"));
    m_branch->setEditable(true);

    // sales() counts on the second caption, "ขาย", having id 1, so the captions can't be swapped
    // on their own.
    QGroupBox* kindBox = radioChoice(this, QStringLiteral("  สินค้าที่..... "), m_kind, "Kind", {"ซื้อ", "ขาย"});
    m_itemBox = radioChoice(this, by == HistoryBy::Partner ? QStringLiteral("ผู้ขาย") : QStringLiteral("  สินค้า  "), m_item, "Item",
                       {QString::fromUtf8(t.allCaption), QString::fromUtf8(t.oneCaption)});
    // The ids are cast straight to HistoryOrder in run, so the captions must keep the order of
    // that enum.
    QGroupBox* orderBox =
        radioChoice(this, QStringLiteral(" เรียงลำดับโดย "), m_order, "Order", {"เลขใบสำคัญ", "จำนวน", "ราคา"});
    m_itemLabel = new QLabel(this);
    m_itemLabel->setObjectName(QStringLiteral("ItemLabel"));
    m_itemText = new QLineEdit(this);
    m_itemText->setObjectName(QStringLiteral("ItemText"));
    // Only a group may be typed. For Product and Partner the search uses m_chosenItem, which a row
    // click sets, so typed text would have no effect on it.
    m_itemText->setReadOnly(by != HistoryBy::Group);
    m_itemText->setMaxLength(100);

    m_process = reportButton(this, "ProcessButton", QStringLiteral("ประมวลผล"));
    m_report = reportButton(this, "ReportButton", QStringLiteral("รายงาน"));
    m_export = reportButton(this, "ExportButton", QStringLiteral("Export CSV"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เลิก"));
    m_quantityLabel = totalPanel(this, "QuantityTotal");
    m_amountLabel = totalPanel(this, "AmountTotal");
    // The grid shows m_result, which therefore has to be created first.
    m_grid = resultGrid(this, "DBGrid1", m_result, false);
    m_grid->setMinimumSize(900, 320);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("ช่วงเวลาเริ่มต้น"), this), 0, 0);
    top->addWidget(m_from, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("สิ้นสุด"), this), 0, 2);
    top->addWidget(m_to, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("สนง. / สาขา"), this), 0, 4);
    top->addWidget(m_branch, 0, 5);
    top->addWidget(kindBox, 1, 0, 1, 2);
    top->addWidget(m_itemBox, 1, 2, 1, 2);
    top->addWidget(orderBox, 1, 4, 1, 2);
    top->addWidget(m_itemLabel, 2, 0, 1, 2);
    top->addWidget(m_itemText, 2, 2, 1, 4);
    top->setColumnStretch(6, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("จำนวน / หน่วย :"), this));
    bottom->addWidget(m_quantityLabel);
    bottom->addWidget(new QLabel(QStringLiteral("รวมเงิน"), this));
    bottom->addWidget(m_amountLabel);
    stackReportPage(this, top, {m_process, m_report, m_export, m_close}, m_grid, bottom);

    connect(m_process, &QPushButton::clicked, this, &HistoryWindow::ProcessClick);
    connect(m_report, &QPushButton::clicked, this, &HistoryWindow::ReportClick);
    connect(m_export, &QPushButton::clicked, this, &HistoryWindow::ExportClick);
    connect(m_close, &QPushButton::clicked, this, &HistoryWindow::closeWindow);
    connect(m_kind, &QButtonGroup::idClicked, this, &HistoryWindow::KindChosen);
    connect(m_item, &QButtonGroup::idClicked, this, &HistoryWindow::ItemChoiceClick);
    connect(m_grid, &QTableView::clicked, this, &HistoryWindow::GridClick);
    // Enter in the group box searches again with the branch of the last ProcessClick, not with
    // what the branch box shows now. Before the first ProcessClick m_lastBranch is empty, which
    // means every branch.
    if (by == HistoryBy::Group)
        connect(m_itemText, &QLineEdit::returnPressed, this, [this] {
            run(m_lastBranch);
            m_itemText->setFocus();
        });
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// With no button checked checkedId() is -1, which counts as purchases.
bool HistoryWindow::sales() const {
    return m_kind->checkedId() == 1;
}

QString HistoryWindow::kindCaption() const {
    return (sales() ? QStringLiteral(" ประวัติการขาย ") : QStringLiteral(" ประวัติการซื้อ ")) +
           QString::fromUtf8(twin(m_by).by);
}

// Called again on each change of kind, because the partner heading switches between customer and
// supplier. The keys must match the AS names in HistoryQuery.
void HistoryWindow::setColumns() {
    const QString partner = partnerTitle(sales());
    const QString money = kNumber;
    switch (m_by) {
    case HistoryBy::Product:
        m_result->setColumns({{"pro_name", "ชื่อสินค้า", {}}, {"attrib", "Lot No. - S/N", {}}, {"cust_name", partner, {}},
                              {"of_no", "สาขา", {}}, {"inv_no", "เลขที่ใบสำคัญ", {}}, {"inv_date", "วันที่", {}},
                              {"pro_qty", "จำนวน", {}}, {"m_price", "ราคา", money}, {"pro_no", "รหัสสินค้า", {}}});
        break;
    case HistoryBy::Partner:
        m_result->setColumns({{"cust_name", partner, {}}, {"of_no", "สนง.", {}}, {"pro_name", "ชื่อสินค้า", {}},
                              {"attrib", "Lot No. - S/N", {}}, {"inv_no", "เลขที่ใบสำคัญ", {}}, {"inv_date", "วันที่", {}},
                              {"pro_qty", "จำนวน", {}}, {"m_price", "ราคา", money}});
        break;
    case HistoryBy::Group:
        m_result->setColumns({{"pro_name", "ชื่อสินค้า", {}}, {"attrib", "Lot No. - S/N", {}}, {"cust_name", partner, {}},
                              {"of_no", "สนง.", {}}, {"pro_group", "กลุ่มสินค้า", {}}, {"inv_no", "เลขที่ใบสำคัญ", {}},
                              {"inv_date", "วันที่", {}}, {"pro_qty", "จำนวน", {}}, {"m_price", "ราคา", money},
                              {"pro_no", "รหัสสินค้า", {}}});
        break;
    }
}

// Rebuilds the list from the headers of the current kind. The "ทั้งหมด" entry goes in before the
// query, so the box still offers every branch when the database reports an error.
void HistoryWindow::fillBranches() {
    m_branch->clear();
    m_branch->addItem(QStringLiteral("ทั้งหมด"));
    try {
        QSqlQuery q = db().exec(QStringLiteral("SELECT DISTINCT of_no FROM ") +
                                (sales() ? QStringLiteral("invoice") : QStringLiteral("order0")) +
                                QStringLiteral(" ORDER BY of_no"));
        while (q.next())
            m_branch->addItem(q.value(0).toString());
    } catch (const tamra::db::DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    m_branch->setCurrentIndex(0);
}

// Sets the start state: purchases, document order, every item.
void HistoryWindow::firstActivation() {
    // The kind must be checked first, since the caption, the columns and the branch list below all
    // depend on sales().
    m_kind->button(0)->setChecked(true);
    m_order->button(0)->setChecked(true);
    if (m_by != HistoryBy::Partner)
        setWindowTitle(kindCaption());
    setColumns();
    fillBranches();
    // Called by hand because QButtonGroup sends idClicked only for a user's click, not for
    // setChecked.
    ItemChoiceClick(0);
    m_item->button(0)->setChecked(true);
    // The model has no rows yet, so this turns the report and export buttons off.
    followRows();
}

// Brings captions, headings and item choice in line with the newly clicked kind. Only Product
// reloads the branch list; the other two keep the one from first activation.
void HistoryWindow::KindChosen(int) {
    setWindowTitle(kindCaption());
    setColumns();
    if (m_by == HistoryBy::Product)
        fillBranches();
    if (m_by == HistoryBy::Partner)
        m_itemBox->setTitle(sales() ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย"));
    m_item->button(0)->setChecked(true);
    ItemChoiceClick(0);
    // The shown text and the stored key are dropped together, so a supplier picked under purchases
    // isn't searched for among the customers of sales.
    m_itemText->clear();
    m_chosenItem.clear();
}

// Shows the item label and text for id 1 and hides them for id 0. The chosen value isn't touched,
// so going back to a single item finds it still there.
void HistoryWindow::ItemChoiceClick(int id) {
    const bool one = id == 1;
    QString label = QStringLiteral("สินค้า  ( คลิ๊กเลือกจากตาราง )");
    if (m_by == HistoryBy::Partner)
        label = (sales() ? QStringLiteral("ลูกค้า") : QStringLiteral("ผู้ขาย")) + QStringLiteral("  ( คลิ๊กเลือกจากตาราง )");
    else if (m_by == HistoryBy::Group)
        label = QStringLiteral("กลุ่มสินค้าที่ต้องการค้นหา");
    m_itemLabel->setText(label);
    m_itemLabel->setVisible(one);
    m_itemText->setVisible(one);
}

// Takes the clicked row as the item for the next search. It works while the item line is hidden
// too, so a user can click a row first and then switch to a single item.
void HistoryWindow::GridClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const int r = index.row();
    switch (m_by) {
    case HistoryBy::Product:
        // The user sees the name, but the search compares the product code, so the two are kept
        // apart.
        m_itemText->setText(m_result->value(r, "pro_name").toString());
        m_chosenItem = m_result->value(r, "pro_no").toString();
        break;
    case HistoryBy::Partner:
        // Partners are searched by name, so the same string serves as key and as text.
        m_chosenItem = m_result->value(r, "cust_name").toString();
        m_itemText->setText(m_chosenItem);
        break;
    case HistoryBy::Group:
        // Only the text is set, because run reads a group from the text box and not from
        // m_chosenItem.
        m_itemText->setText(m_result->value(r, "pro_group").toString());
        break;
    }
}

void HistoryWindow::ProcessClick() {
    // Remembered so that Enter in the group box can repeat the search with the same branch.
    m_lastBranch = BranchFilterFromText(m_branch->currentText());
    run(m_lastBranch);
}

// Does one search from reading the controls to showing the totals. The branch comes in as an
// argument, since it may be the remembered one; everything else is read from the controls here.
void HistoryWindow::run(const QString& branch) {
    HistorySearch s;
    s.by = m_by;
    s.sales = sales();
    s.fromKey = DateKeyFromDate(m_from->date());
    s.toKey = DateKeyFromDate(m_to->date());
    s.branch = branch;
    s.oneItem = m_item->checkedId() == 1;
    s.item = m_by == HistoryBy::Group ? m_itemText->text() : m_chosenItem;
    // checkedId() is -1 when nothing is checked; the lower bound turns that into 0, Document
    // order.
    s.order = HistoryOrder(std::max(0, m_order->checkedId()));
    // Kept in a variable so that the busy title can be put over it and the same caption restored
    // at the end.
    const QString caption = kindCaption();
    setWindowTitle(caption + (m_by == HistoryBy::Partner ? QString() : QStringLiteral("  ")) +
                   QStringLiteral(" ...กำลังประมวลผล..."));
    // Hidden while the query runs, so it can't be clicked a second time.
    m_process->hide();
    // A false result keeps the "nothing found" message below from appearing for a search that
    // didn't run.
    const bool ran = runInto(*m_result, HistoryQuery(kind(), s), true);
    m_process->show();
    if (ran && m_result->rowCount() == 0)
        tamra::ui::info(QStringLiteral("ไม่พบข้อมูลที่ค้นหา..."), this);
    else if (m_result->rowCount() > 0)
        m_grid->setCurrentIndex(m_result->index(0, 0));
    // Summed from what the model holds now, and stored because buildReport prints these same
    // totals later.
    m_totals = historyTotals(*m_result);
    // Totals are whole numbers of ten-thousandths: 12345000 divided by 10000.0 is 1234.5. The
    // division is left to the display, so the stored sums stay exact.
    m_quantityLabel->setText(formatFloat(double(m_totals.quantity) / 10000.0, kTotal));
    m_amountLabel->setText(formatFloat(double(m_totals.amount) / 10000.0, kTotal));
    setWindowTitle(caption);
    followRows();
}

// Report and export need rows; run and firstActivation call this after the model may have changed.
void HistoryWindow::followRows() {
    const bool rows = m_result->rowCount() > 0;
    m_report->setEnabled(rows);
    m_export->setEnabled(rows);
}

// Lays out one report for all three histories from a list of columns. The heading and the detail
// field of a column share the same left edge and width, so they line up. The summary reuses
// m_totals, so the paper shows the same sums as the window.
std::unique_ptr<Report> HistoryWindow::buildReport() {
    const bool sale = sales();
    const QString title = sale ? QStringLiteral(" ประวัติการขาย") : QStringLiteral(" ประวัติการซื้อ");
    const QString range = QStringLiteral(" ระหว่างวันที่ ") + DateToThaiText(m_from->date()) +
                          QStringLiteral(" ถึงวันที่ ") + DateToThaiText(m_to->date());
    auto r = std::make_unique<Report>();
    r->title = title;
    r->page = PageSetup::letter().withMargins(10, 12, 10, 5);
    const double width = r->page.printable().width();
    const Font head{QStringLiteral("EucrosiaUPC"), 18, true};
    const Font line{QStringLiteral("EucrosiaUPC"), 14, false};
    const Font value{QStringLiteral("EucrosiaUPC"), 12, false};

    Band& h = r->addBand(BandKind::PageHeader, 24);
    h.text("title", {0, 0, width, 9}, title).withFont(head).withAlign(Align::Center);
    h.text("range", {0, 9, width, 6}, m_by == HistoryBy::Partner ? range : title + range)
        .withFont(line)
        .withAlign(Align::Center);
    struct Col {
        const char* key;
        QString head;
        double width; // 0: what is left
        bool number;
    };
    // A width of 0 marks the column that takes the space left over; only the product name uses it.
    std::vector<Col> cols{{"inv_no", "เลขใบสำคัญ", 26, false}, {"inv_date", "วันที่", 22, false},
                          {"pro_name", "ชื่อสินค้า", 0, false}};
    if (m_by == HistoryBy::Partner)
        cols.push_back({"cust_name", partnerTitle(sale), 46, false});
    else
        cols.push_back({"pro_no", "รหัสสินค้า", 28, false});
    if (m_by == HistoryBy::Group)
        cols.push_back({"pro_group", "กลุ่มสินค้า", 18, false});
    if (m_by != HistoryBy::Product)
        cols.push_back({"attrib", "Lot No. - S/N", 28, false});
    cols.push_back({"m_price", "ราคา", 26, true});
    cols.push_back({"pro_qty", "จำนวน", 22, true});
    // Adds up the given widths. For Product they are 26 + 22 + 28 + 26 + 22 = 124, so on a
    // printable width of 200 the name column would get 76.
    double fixed = 0;
    for (const Col& c : cols)
        fixed += c.width;
    Band& d = r->addBand(BandKind::Detail, 6);
    double left = 0, priceLeft = 0;
    for (const Col& c : cols) {
        const QString key = QString::fromLatin1(c.key);
        const double w = c.width > 0 ? c.width : std::max(30.0, width - fixed);
        const Align align = c.number ? Align::Right : Align::Left;
        // Headings sit at 17 in the 24 high page header, below title and range, and so repeat on
        // every page.
        h.text(QStringLiteral("head_") + key, {left, 17, w, 6}, c.head).withFont(line).withAlign(align);
        Item& f = d.field(key, {left, 0, w, 6}, key).withFont(value).withAlign(align);
        if (c.number)
            f.withMask(kNumber);
        // Remembers where the price column starts, so that the total can stand right under it. The
        // place differs with the history, as the columns before it do.
        if (key == QStringLiteral("m_price"))
            priceLeft = left;
        left += w;
    }
    Band& s = r->addBand(BandKind::Summary, 8);
    const double amount = double(m_totals.amount) / 10000.0;
    // Starts 30 left of the price column and is 28 wide, which leaves a gap of 2 before the
    // amount.
    s.text("total_caption", {priceLeft - 30, 1, 28, 6}, QStringLiteral("รวมเงิน")).withFont(line).withAlign(Align::Right);
    // The width of 26 repeats that of the m_price column and must change with it. Without a
    // positive total, Group prints "0.00" and the other two leave the place blank.
    s.text("total_amount", {priceLeft, 1, 26, 6},
           m_totals.amount > 0 ? formatFloat(amount, kTotal)
                               : (m_by == HistoryBy::Group ? QStringLiteral("0.00") : QString()))
        .withFont(line)
        .withAlign(Align::Right);
    Band& f = r->addBand(BandKind::PageFooter, 8);
    f.pageNumber("page", {width - 40, 1, 40, 6}, QStringLiteral("หน้า %1")).withFont(value).withAlign(Align::Right);

    setReportRows(*r, *m_result);
    return r;
}

// The report belongs to a temporary pointer and is destroyed when this statement ends.
void HistoryWindow::ReportClick() {
    buildReport()->openPreview(this);
}

// Exports the query kept in the model, so dates or items changed since the last search don't alter
// the file's rows.
void HistoryWindow::ExportClick() {
    exportCsv(m_result->query(), historyCsvFile(m_by, sales()), false);
}

} // namespace tamra::reports
