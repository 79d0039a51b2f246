/*
 * Turns a purchase order held in the local file into a purchase document with a number of its own.
 * The window pages through the orders in tmpord; an import adds supplier, term and staff, then
 * copies the order's lines. The kind, 3 or 4, is read from the office settings at first activation
 * and decides the order series, the totals and the target tables. m_headerMode divides the work:
 * in Normal a move through the list reloads header, lines and totals, while in Adding the loaded
 * lines stay fixed until saving or cancelling. The rules and the writing are free functions that
 * need no window.
 */
#include "trade/moveorder.h"

#include "core/documents/billing.h"
#include "core/helpers.h"
#include "core/mainmenu.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "registers/registerrules.h"
#include "trade/docpartner.h"
#include "trade/headerboxes.h"
#include "trade/prints/tradelayouts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::emptyIfNull;
using tamra::frames::FieldEdit;

namespace {

QString T(const char* s) {
    return QString::fromUtf8(s);
}

// The locale is fixed, so grouping and decimal point do not follow the workstation: 1234.5 gives
// 1,234.50. The rounding to two places is for display; RecalcTotals itself does not round.
QString money(double amount) {
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

// The purchase-order kind whose table holds the sources (tmpord).
const DocumentKind& sourceKind() {
    // Both order series are read through kind 5, whether the document being made is of kind 3 or
    // 4; the series differ in the prefix of their numbers.
    return *tradeKind(5);
}

// The search keys: the column and the search box's label.
struct SearchKey {
    const char* column;
    const char* label;
};
// The order here must match the radio buttons of the search page and the columns of DBGrid4,
// because one checked id picks the label, the sort column and the grid column to search. The
// column is put into the SQL as plain text, so it has to be a fixed name from this table and not
// something typed.
constexpr SearchKey kSearchKeys[] = {
    {"inv_no", "ค้นหาเลขใบสำคัญ"}, {"inv_date", "ค้นหาวันที่ใบสำคัญ"}, {"cust_name", "ค้นหาชื่อลูกค้า"}};

QTableWidget* grid(QWidget* parent, const char* name, const QStringList& heads) {
    // The heads also fix the number of columns. The table starts without rows, and its parent owns
    // it.
    auto* g = new QTableWidget(0, int(heads.size()), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels(heads);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// The row must already have been inserted. The table takes ownership of the new items, and an item
// already in a cell is replaced.
void setRow(QTableWidget* g, int row, const QStringList& texts) {
    for (int c = 0; c < texts.size(); ++c)
        g->setItem(row, c, new QTableWidgetItem(texts[c]));
}

// The first row whose text in the column begins with the text, letter case ignored; -1 for none.
int firstBeginning(const QStringList& column, const QString& text) {
    // An empty text begins every string, so it gives row 0 unless the list itself is empty.
    for (int r = 0; r < column.size(); ++r)
        if (column[r].startsWith(text, Qt::CaseInsensitive))
            return r;
    return -1;
}

// The widest texts of the boxes: their columns' widths.
constexpr tamra::frames::TextLimit kLimits[] = {
    {"Edit2", 10},   {"Edit3", 100},  {"Edit4", 80},   {"Edit9", 80},    {"Edit11", 80},    {"Edit12", 10},
    {"Edit13", 40},  {"Edit14", 40},  {"DBEdit1", 10}, {"DBEdit2", 12},  {"DBEdit3", 100},  {"DBEdit4", 10},
    {"DBEdit6", 15}, {"ComboBox1", 6}, {"ComboBox3", 80}, {"Edit15", 100}, {"Edit1", 100},
};

// The first row equal to the text, letter case ignored; -1 for none.
int exactIndex(const QStringList& column, const QString& text) {
    for (int r = 0; r < column.size(); ++r)
        if (column[r].compare(text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

} // namespace

// ---------------------------------------------------------------- rules

MoveOrderSettings readMoveOrderSettings(Connection& local, const QString& officeNo) {
    // The return at the end fills the settings by position, so a column added or moved here must
    // be moved there too.
    const QString columns = QStringLiteral("PREFIX3, PREFIX4, LINE5, VIEW1, HAVE_VAT, TYPE_VAT");
    QSqlQuery q = local.exec(QStringLiteral("SELECT %1 FROM Sorvigsys WHERE OF_NO = ? ORDER BY OF_ID").arg(columns),
                             {emptyIfNull(officeNo)});
    // An office without a row of its own gets the row that comes first by OF_ID. If the table has
    // no rows, default-made settings are returned instead of an error.
    if (!q.next()) {
        q = local.exec(QStringLiteral("SELECT %1 FROM Sorvigsys ORDER BY OF_ID").arg(columns));
        if (!q.next())
            return {};
    }
    auto s = [&](int i) { return q.value(i).toString(); };
    return {s(0), s(1), s(2), s(3), s(4), s(5)};
}

// Only the exact text "1" gives kind 4; an empty value, "0" or anything else gives kind 3.
int moveOrderKind(const QString& haveVat) {
    return haveVat == QLatin1String("1") ? 4 : 3;
}

// The prefix names the series and is also the lower bound of the number range that LoadSourceDocs
// and readSearchList query.
QString sourcePrefix(int kind) {
    return kind == 4 ? QStringLiteral("TORD6") : QStringLiteral("TORD5");
}

// The kind's digit closes the head: a prefix AB gives AB3 for kind 3 and AB4 for kind 4, so the
// heads differ even when both prefixes are the same.
QString moveOrderHead(const MoveOrderSettings& settings, int kind) {
    return (kind == 4 ? settings.prefix4 : settings.prefix3) + QString::number(kind);
}

// Positions in this list are used as plain indexes elsewhere: 5 quantity, 7 unit price, 10
// discount, 12 price, 16 tax rate, and 0 and 20 rewritten on saving. Inserting a name in the
// middle shifts them; a new one belongs at the end. The same list selects from tmpord1 and inserts
// into the kind's line table, so both tables need these columns.
const QStringList& orderLineColumns() {
    static const QStringList c = {"inv_no",   "pro_no",   "pro_name",   "attrib",  "attrib2", "pro_qty", "pro_unit",
                                  "unit_price", "earn",   "warn_date",  "discount", "v_status", "price",  "s_price",
                                  "fg_bill",  "p_bill",   "tax_rate",   "tax",     "total",   "cut_stock", "stk_post"};
    return c;
}

double OrderLine::qty() const {
    return values.value(5).toDouble();
}
double OrderLine::unitPrice() const {
    return values.value(7).toDouble();
}
// A percentage of the line's amount, unlike the cash discount for the whole document that
// RecalcTotals receives as an argument.
double OrderLine::discount() const {
    return values.value(10).toDouble();
}
double OrderLine::taxRate() const {
    return values.value(16).toDouble();
}

std::vector<OrderLine> readOrderLines(Connection& local, const QString& number) {
    std::vector<OrderLine> out;
    QSqlQuery q = local.exec(QStringLiteral("SELECT %1 FROM tmpord1 WHERE inv_no = ? ORDER BY inv_no")
                                 .arg(orderLineColumns().join(QStringLiteral(", "))),
                             {emptyIfNull(number)});
    while (q.next()) {
        // One value is stored for each column, nulls included, so a line read here has all 21
        // positions. The direct indexing in Data_MasterDataChange and saveMovedOrder depends on
        // that.
        OrderLine l;
        for (int i = 0; i < orderLineColumns().size(); ++i)
            l.values << q.value(i);
        out.push_back(std::move(l));
    }
    return out;
}

// Adds up the lines for either kind. Kind 4 works with tax by line and ignores cashDiscount; kind
// 3 has no tax and takes cashDiscount off the sum. No lines give zero sums, less the cash discount
// for kind 3.
MoveTotals RecalcTotals(const std::vector<OrderLine>& lines, int kind, const QString& vatMode, double cashDiscount) {
    MoveTotals t;
    for (const OrderLine& l : lines) {
        const double gross = l.qty() * l.unitPrice();
        // The discount is a percentage: 2 pieces at 500 with a discount of 10 give 1000 - 100 =
        // 900. A zero or negative discount leaves the gross amount as it is.
        const double net = gross - (l.discount() > 0 ? gross * l.discount() / 100 : 0);
        // Mode "0" adds tax on top of the price: net 1000 at 7 gives 70. Mode "1" takes the tax
        // out of a price that already contains it: net 1070 at 7 gives 1070 - 1070 / 1.07 = 70.
        // With another mode, or a rate of zero or less, the line adds no tax.
        if (kind == 4 && l.taxRate() > 0) {
            if (vatMode == QLatin1String("0"))
                t.tax += net * l.taxRate() / 100;
            else if (vatMode == QLatin1String("1"))
                t.tax += net - net / ((l.taxRate() + 100) / 100);
        }
        t.total += net;
    }
    if (kind == 4) {
        // In mode "1" the total still contains the tax at this point. Taking it out first keeps
        // the next line right for both modes: 1070 - 70 = 1000, then 1000 + 70 = 1070. Without
        // this step the tax would be counted twice.
        if (vatMode == QLatin1String("1"))
            t.total -= t.tax;
        t.sumTotal = t.total + t.tax;
    } else {
        // Kind 3: a total of 1000 with a cash discount of 50 gives a sum of 950. The discount is
        // returned as well, because collectHeader stores it in the header.
        t.tax = 0;
        t.discount = cashDiscount;
        t.sumTotal = t.total - cashDiscount;
    }
    return t;
}

MoveOrderSave saveMovedOrder(Connection& local, int kind, const QString& head, const DocNumber& built,
                             TradeHeader header, const QString& partnerCard, const QString& partnerBirth,
                             const std::vector<OrderLine>& lines) {
    // Writes the document in one transaction: number, header row, supplier's card and birth, then
    // the lines. The header is passed by value because number and billing key are filled in here.
    // A database error leaves by exception before the commit, so no header is left without its
    // lines; Button88Click catches it.
    const DocumentKind& k = *tradeKind(kind);
    MoveOrderSave out;
    tamra::db::Transaction t(local);
    // The counter row is locked first: a second workstation saving waits for this one.
    const TakenNumber taken = takeDocNumber(local, k, head, built);
    // Without a number the function returns before the header or a line is inserted and without
    // committing. The two outcomes are kept apart because the window shows a different message for
    // each.
    if (!taken.ok()) {
        out.outcome = taken.outcome == TakenNumber::Outcome::Locked ? MoveOrderSave::Outcome::Locked
                                                                    : MoveOrderSave::Outcome::Refused;
        return out;
    }
    header.inv_no = taken.number;
    // The billing key is built from the final number, so this has to follow the assignment above
    // and come before the row is inserted.
    header.p_bill = tamra::documents::billingKey(header.due_date, header.inv_no, header.cust_no);
    insertHeaderRow(local, k, header);
    // Card and birth are not fields of the header passed in, so they are set by a second statement
    // that finds the row by its new number. It must therefore run after insertHeaderRow.
    local.exec(QStringLiteral("UPDATE %1 SET cust_card = ?, cust_birth = ? WHERE inv_no = ?").arg(k.table),
               {emptyIfNull(partnerCard), emptyIfNull(partnerBirth), taken.number});
    // One placeholder for each column keeps the statement in step with orderLineColumns() when
    // that list grows.
    QStringList marks;
    for (int i = 0; i < orderLineColumns().size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(k.lineTable, orderLineColumns().join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", ")));
    for (const OrderLine& l : lines) {
        // A copy is changed, so the caller's lines keep the number of the order they were read
        // from.
        QVariantList v = l.values;
        v[0] = taken.number;
        v[20] = k.stockPost; // a purchase line posts to stock
        local.exec(insert, v);
    }
    t.commit();
    // Saved is set only after the commit has returned, so the caller never reports a number that
    // was not stored.
    out.outcome = MoveOrderSave::Outcome::Saved;
    out.number = taken.number;
    return out;
}

QString movedOrderText(int kind, const QString& number) {
    return QStringLiteral("นำข้อมูลเข้า  โดยเปิด") +
           (kind == 4 ? QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีมูลค่าเพิ่ม") : QStringLiteral("ใบซื้อ-นำเข้า โดยภาษีเหมาจ่าย")) +
           QStringLiteral("...เลขที่ ") + number + QStringLiteral("  เรียบร้อยแล้ว");
}

// ---------------------------------------------------------------- window

Tmove_order::Tmove_order(QWidget* parent)
    : DocumentWindow("Tmove_order", &SharedState::MoveOrderFormOpen, tamra::ui::Placement::FrameCorner, QPoint(2, 1),
                     parent) {
    setWindowTitle(T("  นำเข้าข้อมูลจากใบสั่งซื้อ"));
    setFailureMessage(tamra::frames::lockMessageText());
    buildWidgets();
    // kLimits refers to the boxes by object name, so they must have been built and named before
    // this call.
    limitTexts(kLimits);
    placeWindow();
}

Tmove_order::~Tmove_order() = default;

Connection& Tmove_order::local() {
    // The connection is opened on first use and then kept. closeEvent drops it, and a later call
    // would open it again.
    if (!m_local) {
        // The local file of the application folder, as the branch window has it.
        const QString path = shared().AppPath + QStringLiteral("data_tamra.abs");
        if (!QFile::exists(path))
            throw DbError(tamra::startup::cannotOpenMessage(path, QStringLiteral("The file does not exist.")));
        m_local = Connection::openLocal(path);
        if (!m_local->isOpen()) {
            // The reason has to be read before the reset destroys the connection. The reset
            // matters too: if a closed connection stayed in m_local, the next call would skip this
            // block and return it as if it were open.
            const QString why = m_local->lastError();
            m_local.reset();
            throw DbError(tamra::startup::cannotOpenMessage(path, why));
        }
    }
    return *m_local;
}

void Tmove_order::buildWidgets() {
    auto* root = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* rows = new QVBoxLayout(Panel2);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    rows->addLayout(bar);
    // bar is captured by reference. Once it points to the second row's layout further down, the
    // same helper places its buttons in that row.
    auto tool = [&](QToolButton*& b, const char* name, const char* text) { b = addToolButton(bar, Panel2, name, T(text)); };
    auto push = [&](QPushButton*& b, QWidget* parentWidget, const char* name, const char* text) {
        return b = namedPushButton(parentWidget, name, T(text));
    };
    tool(SpeedButton5, "SpeedButton5", "ค้นหา");
    SpeedButton5->setToolTip(T("ค้นหา"));
    bar->addWidget(push(Button11, Panel2, "Button11", "ดำเนินการนำเข้าข้อมูลจากใบสั่งซื้อ"));
    bar->addWidget(push(Button88, Panel2, "Button88", "บัน&ทึก"));
    tool(SpeedButton6, "SpeedButton6", "ไ&ม่บันทึก");
    tool(SpeedButton2, "SpeedButton2", "เ&ลิก");
    bar->addStretch();
    bar = new QHBoxLayout;
    rows->addLayout(bar);
    tool(SpeedButton9, "SpeedButton9", "ใบสั่งซื้อ");
    tool(SpeedButton10, "SpeedButton10", "------");
    tool(SpeedButton7, "SpeedButton7", "------");
    // setButtons does not touch these two, so they stay disabled in each state of the window.
    SpeedButton10->setEnabled(false);
    SpeedButton7->setEnabled(false);
    for (auto [b, name, text] : {std::tuple{&Button20, "Button20", "[<"}, std::tuple{&Button18, "Button18", "<"},
                                 std::tuple{&Button19, "Button19", ">"}, std::tuple{&Button21, "Button21", ">]"},
                                 std::tuple{&Button22, "Button22", "Refresh"}})
        bar->addWidget(push(*b, Panel2, name, text));
    bar->addStretch();
    root->addWidget(Panel2);

    pages = new QStackedWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(pages, 1);
    auto* main = new QWidget(pages);
    main->setObjectName(QStringLiteral("TabSheet1"));
    auto* mainLay = new QVBoxLayout(main);
    auto* header = new QGridLayout;
    mainLay->addLayout(header);
    auto edit = [&](QLineEdit*& e, const char* name, int width) {
        e = new FieldEdit(main, width);
        e->setObjectName(QString::fromLatin1(name));
        // The filter gives the box its select-on-focus behaviour, and for DBEdit1 also the
        // recalculation when the box is left. A box without it would miss both.
        e->installEventFilter(this);
        return e;
    };
    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(T(text), main);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    header->addWidget(label("Label17", "รหัสผู้ขาย"), 0, 0);
    header->addWidget(edit(Edit2, "Edit2", 90), 0, 1);
    header->addWidget(label("Label2", "ชื่อผู้ขาย"), 1, 0);
    header->addWidget(edit(Edit3, "Edit3", 260), 1, 1);
    const AddressBoxes address = addAddressBoxes(
        header, 2, 1, [&](const char* name, int width) { QLineEdit* e = nullptr; return edit(e, name, width); }, main);
    // The boxes are created through a temporary pointer, so the members are set only here, one by
    // one in this order. It is also the order of m_partnerAddr: two address lines, province,
    // postcode, telephone, fax.
    std::tie(Edit4, Edit9, Edit11, Edit12, Edit13, Edit14) =
        std::tie(address.address1, address.address2, address.province, address.postcode, address.telephone, address.fax);
    header->addWidget(label("Label3", "ใบสำคัญเลขที่"), 0, 2);
    header->addWidget(edit(DBEdit2, "DBEdit2", 110), 0, 3);
    header->addWidget(label("Label5", "วันที่"), 1, 2);
    header->addWidget(edit(DBEdit1, "DBEdit1", 90), 1, 3);
    // With this mask an unfilled box still returns its slashes, so its text is not empty.
    // Button88Click tests the date for validity, not for emptiness.
    DBEdit1->setInputMask(QStringLiteral("99/99/9999"));
    header->addWidget(label("Label7", "การชำระเงิน"), 2, 2);
    ComboBox1 = new QComboBox(main);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(tamra::registers::creditTerms(false));
    ComboBox1->addItem(QString());
    ComboBox1->installEventFilter(this);
    header->addWidget(ComboBox1, 2, 3);
    header->addWidget(label("Label4", "วันครบชำระ"), 3, 2);
    header->addWidget(edit(DBEdit4, "DBEdit4", 90), 3, 3);
    header->addWidget(label("Label6", "พนักงาน"), 4, 2);
    ComboBox3 = new QComboBox(main);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setEditable(true);
    ComboBox3->installEventFilter(this);
    header->addWidget(ComboBox3, 4, 3);
    header->addWidget(label("Label8", "อ้างถึง"), 5, 2);
    header->addWidget(edit(DBEdit3, "DBEdit3", 150), 5, 3);
    header->addWidget(Label24 = label("Label24", "ส่วนลดรวม (บาท)"), 6, 2);
    header->addWidget(edit(DBEdit6, "DBEdit6", 90), 6, 3);
    header->addWidget(Image1 = label("Image1", ""), 7, 3);

    DBGrid2 = grid(main, "DBGrid2",
                   {T("รหัสสินค้า"), T("ชื่อสินค้า"), T("จำนวน"), T("หน่วยนับ"), T("ราคา/หน่วย"), T("ลด%"), T("เป็นเงิน")});
    DBGrid2->setMinimumSize(700, 200);
    DBGrid2->installEventFilter(this);
    mainLay->addWidget(DBGrid2, 1);
    auto* totals = new QHBoxLayout;
    mainLay->addLayout(totals);
    totals->addStretch();
    // A null first element marks a caption that is never changed later; the others are kept in
    // members because FormActivate hides some of them by kind and showTotals fills the amounts.
    for (auto [l, name, text] : {std::tuple{(QLabel**)nullptr, "Label53", "รวม"}, std::tuple{&Label55, "Label55", "0.00"},
                                 std::tuple{&Label50, "Label50", "ส่วนลดรวม"}, std::tuple{&Label19, "Label19", "0.00"},
                                 std::tuple{&Label44, "Label44", "บาท"}, std::tuple{&Label60, "Label60", "ภาษี"},
                                 std::tuple{&Label16, "Label16", "0.00"}, std::tuple{&Label62, "Label62", "บาท"},
                                 std::tuple{(QLabel**)nullptr, "Label11", "รวมสุทธิ"}, std::tuple{&Panel3, "Panel3", "0.00"}}) {
        QLabel* made = label(name, text);
        if (l)
            *l = made;
        totals->addWidget(made);
    }
    // The order of adding gives the page numbers used by setCurrentIndex: 0 main page, 1 search, 2
    // supplier list. A page put in between would shift them.
    pages->addWidget(main);
    pages->addWidget(buildSearchPage());
    pages->addWidget(buildSupplierPage());

    connect(Button20, &QPushButton::clicked, this, [this] { guarded([&] { moveToSource(0); }); });
    // The step buttons stop at the ends: on row 0 "<" stays on 0, and with five orders ">" stays
    // on 4. In an empty list the target falls outside the range, and moveToSource then shows an
    // empty header.
    connect(Button18, &QPushButton::clicked, this, [this] { guarded([&] { moveToSource(qMax(0, m_sourceRow - 1)); }); });
    connect(Button19, &QPushButton::clicked, this, [this] {
        guarded([&] { moveToSource(qMin(int(m_sourceNumbers.size()) - 1, m_sourceRow + 1)); });
    });
    connect(Button21, &QPushButton::clicked, this,
            [this] { guarded([&] { moveToSource(int(m_sourceNumbers.size()) - 1); }); });
    connect(Button22, &QPushButton::clicked, this, [this] {
        guarded([&] {
            // The number is remembered, not the row, because a row can shift when orders were
            // added or removed. If the order is gone, the last one, chosen by LoadSourceDocs,
            // stays on show.
            const QString shown = m_sourceNumbers.value(m_sourceRow);
            LoadSourceDocs();
            const int at = int(m_sourceNumbers.indexOf(shown));
            if (at >= 0)
                moveToSource(at);
        });
    });
    connect(SpeedButton5, &QToolButton::clicked, this, guard(&Tmove_order::SpeedButton5Click));
    connect(Button11, &QPushButton::clicked, this, guard(&Tmove_order::Button11Click));
    connect(Button88, &QPushButton::clicked, this, guard(&Tmove_order::Button88Click));
    connect(SpeedButton6, &QToolButton::clicked, this, guard(&Tmove_order::SpeedButton6Click));
    connect(SpeedButton9, &QToolButton::clicked, this, guard(&Tmove_order::SpeedButton9Click));
    connect(SpeedButton2, &QToolButton::clicked, this, guard(&Tmove_order::SpeedButton2Click));
    connect(Edit2, &QLineEdit::returnPressed, this, guard(&Tmove_order::Edit2KeyPress));
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { guarded([&] { ComboBox1Click(); }); });
    // Picking a term from the list and typing one followed by Enter lead to the same handler.
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, [this] { guarded([&] { ComboBox1Click(); }); });
    // Enter moves along the header; in the supplier's own boxes from the name down to the fax.
    const std::pair<QLineEdit*, QWidget*> chain[] = {
        {DBEdit2, DBEdit1}, {DBEdit1, ComboBox1}, {DBEdit4, ComboBox3}, {ComboBox3->lineEdit(), DBEdit3},
        {DBEdit3, DBEdit6}, {Edit3, Edit4},       {Edit4, Edit9},       {Edit9, Edit11},
        {Edit11, Edit12},   {Edit12, Edit13},     {Edit13, Edit14}};
    // Edit2 and ComboBox1 do not start a link in this chain because their own handlers move the
    // focus. The path through the right side is DBEdit2, DBEdit1, ComboBox1, DBEdit4, ComboBox3,
    // DBEdit3, DBEdit6 and then the save button.
    for (const auto& [from, to] : chain)
        connect(from, &QLineEdit::returnPressed, to, qOverload<>(&QWidget::setFocus));
    connect(DBEdit6, &QLineEdit::returnPressed, this, [this] {
        if (m_headerMode == Adding)
            Button88->setFocus();
    });
}

QWidget* Tmove_order::buildSearchPage() {
    auto* page = new QWidget(pages);
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* lay = new QVBoxLayout(page);
    QGroupBox* box = nullptr;
    RadioGroup3 = radioChoice(page, "RadioGroup3", T("  ค้นหาโดย  "), {T("เลขใบสำคัญ"), T("วันที่"), T("ชื่อ")}, &box);
    lay->addWidget(box);
    searchLabel = new QLabel(T(kSearchKeys[0].label), page);
    searchLabel->setObjectName(QStringLiteral("Label40"));
    lay->addWidget(searchLabel);
    Edit15 = new QLineEdit(page);
    Edit15->setObjectName(QStringLiteral("Edit15"));
    lay->addWidget(Edit15);
    DBGrid4 = grid(page, "DBGrid4", {T("เลขที่"), T("วันที่"), T("ชื่อ")});
    lay->addWidget(DBGrid4, 1);
    Button6 = new QPushButton(T("กลับรายการหลัก"), page);
    Button6->setObjectName(QStringLiteral("Button6"));
    // Enter belongs to the search box; in a dialog an auto-default button could be clicked by the
    // same key press.
    Button6->setAutoDefault(false);
    lay->addWidget(Button6);
    connect(RadioGroup3, &QButtonGroup::idClicked, this, [this](int) { guarded([&] { RadioGroup3Click(); }); });
    connect(Edit15, &QLineEdit::returnPressed, this, guard(&Tmove_order::Edit15KeyPress));
    connect(DBGrid4, &QTableWidget::cellClicked, this, [this](int, int) { DBGrid4CellClick(); });
    connect(Button6, &QPushButton::clicked, this, guard(&Tmove_order::Button6Click));
    return page;
}

QWidget* Tmove_order::buildSupplierPage() {
    auto* page = new QWidget(pages);
    page->setObjectName(QStringLiteral("fine_cust_mobile"));
    auto* lay = new QVBoxLayout(page);
    supplierGrid = grid(page, "DBGrid3", {T("รหัส"), T("ชื่อ")});
    lay->addWidget(supplierGrid, 1);
    QGroupBox* box = nullptr;
    supplierKey = radioChoice(page, "RadioGroup1", T("ค้นหาโดย"), {T("รหัส"), T("ชื่อ")}, &box);
    // Searching by name is preselected. Id 0 stands for the code and id 1 for the name wherever
    // supplierKey is read.
    supplierKey->button(1)->setChecked(true);
    lay->addWidget(box);
    supplierSearch = new QLineEdit(page);
    supplierSearch->setObjectName(QStringLiteral("Edit1"));
    lay->addWidget(supplierSearch);
    auto* buttons = new QHBoxLayout;
    Button7 = new QPushButton(T("ใช้ข้อมูลนี้"), page);
    Button7->setObjectName(QStringLiteral("Button7"));
    supplierCancel = new QPushButton(T("ยกเลิก"), page);
    supplierCancel->setObjectName(QStringLiteral("Button8"));
    for (QPushButton* b : {Button7, supplierCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    supplierGrid->installEventFilter(this);
    connect(supplierKey, &QButtonGroup::idClicked, this, [this](int) { supplierListKeyChanged(); });
    connect(supplierSearch, &QLineEdit::returnPressed, this, &Tmove_order::supplierSearchEnter);
    connect(supplierGrid, &QTableWidget::cellClicked, this, [this](int, int) { supplierRowClicked(); });
    connect(Button7, &QPushButton::clicked, this, guard(&Tmove_order::Button7Click));
    connect(supplierCancel, &QPushButton::clicked, this, &Tmove_order::supplierListCancel);
    return page;
}

bool Tmove_order::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType())
        selectWholeOnFocus(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event));
    // However the date is left, by Enter, Tab or mouse, the due date follows it. leavesField
    // decides which focus losses count as leaving.
    if (watched == DBEdit1 && event->type() == QEvent::FocusOut && leavesField(static_cast<QFocusEvent*>(event)))
        guarded([&] { DBEdit1Exit(); });
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == DBGrid2) {
            // Enter moves the selected column one step to the right, from the sixth back to the first.
            const int c = DBGrid2->currentColumn();
            // From column 2 the selection goes to 3, from 5 back to 0. With no current cell both
            // values are -1, which become row 0 and column 0, so Enter starts at the top left.
            // Returning true keeps the table from handling the key as well.
            DBGrid2->setCurrentCell(qMax(0, DBGrid2->currentRow()), c >= 5 ? 0 : c + 1);
            return true;
        }
        if (enter && watched == supplierGrid) {
            Button7->setFocus();
            return true;
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}

void Tmove_order::firstActivation() {
    guarded([&] { FormActivate(); });
}

void Tmove_order::FormActivate() {
    SharedState& s = shared();
    lockHeader(true);
    m_headerMode = Normal;
    // The settings give the kind, and the kind is needed by the label choice, the number prefix
    // and findSupplier, so this comes before any order is loaded.
    m_settings = readMoveOrderSettings(local(), s.StartOfficeNo);
    m_kind = moveOrderKind(m_settings.haveVat);
    s.DocKindSelector = m_kind;
    // The header picture; a missing or unreadable file leaves its place empty.
    QPixmap picture;
    if (picture.load(s.AppPath + QStringLiteral("business.jpg")))
        Image1->setPixmap(picture.scaled(QSize(160, 50), Qt::KeepAspectRatio));
    // Cash discount belongs to kind 3 and tax to kind 4, so just one of the two groups of labels
    // is visible. The kind is not read again afterwards, and the choice holds while the window is
    // open.
    const bool discount = m_kind == 3;
    for (QWidget* w : {static_cast<QWidget*>(Label24), static_cast<QWidget*>(DBEdit6),
                       static_cast<QWidget*>(Label50), static_cast<QWidget*>(Label19), static_cast<QWidget*>(Label44)})
        w->setVisible(discount);
    for (QWidget* w : {Label60, Label16, Label62})
        w->setVisible(!discount);
    setButtons(0);
    QSqlQuery sup = local().exec(QStringLiteral("SELECT cust_no, cust_name FROM supply ORDER BY cust_name"));
    supplierGrid->setRowCount(0);
    // The two lists and the grid are filled together, so a grid row is also the index of that
    // supplier's code and name.
    while (sup.next()) {
        m_supplierCodes << sup.value(0).toString();
        m_supplierNames << sup.value(1).toString();
        supplierGrid->insertRow(supplierGrid->rowCount());
        setRow(supplierGrid, supplierGrid->rowCount() - 1, {m_supplierCodes.last(), m_supplierNames.last()});
    }
    QSqlQuery staff = local().exec(QStringLiteral("SELECT sale_no, sale_name FROM sale"));
    while (staff.next()) {
        // Codes and names run in parallel, and the combo box gets the names in the same order. An
        // index in the box is therefore an index into the codes too.
        m_staffCodes << staff.value(0).toString();
        m_staffNames << staff.value(1).toString();
    }
    ComboBox3->addItems(m_staffNames);
    ComboBox3->setCurrentIndex(m_staffNames.isEmpty() ? -1 : 0);
    // This comes last because it shows an order at once and needs the kind, the Normal mode and
    // the widgets prepared above.
    LoadSourceDocs();
}

void Tmove_order::LoadSourceDocs() {
    m_sourceNumbers.clear();
    m_sourceDates.clear();
    m_sourceNames.clear();
    const QString prefix = sourcePrefix(m_kind);
    // The range from the prefix up to the end of its series keeps out the orders meant for the
    // other kind. Numbers, dates and names are stored in parallel, with m_sourceRow as the common
    // index.
    QSqlQuery q = local().exec(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM tmpord "
                                              "WHERE inv_no >= ? AND inv_no < ? ORDER BY inv_no"),
                               {prefix, tamra::documents::seriesEnd(prefix)});
    while (q.next()) {
        m_sourceNumbers << q.value(0).toString();
        m_sourceDates << q.value(1).toString();
        m_sourceNames << q.value(2).toString();
    }
    m_sourceRow = -1;
    // Shows the last order by number. With no orders the argument is -1, which empties the window
    // instead of leaving an earlier order on show. The import mode must have ended before this
    // runs, or the reload is skipped.
    moveToSource(int(m_sourceNumbers.size()) - 1);
}

void Tmove_order::moveToSource(int row) {
    if (row < 0 || row >= m_sourceNumbers.size()) {
        // A row outside the list still triggers the reload, so the boxes, lines and totals are
        // emptied.
        m_sourceRow = -1;
        Data_MasterDataChange();
        return;
    }
    m_sourceRow = row;
    Data_MasterDataChange();
}

void Tmove_order::Data_MasterDataChange() {
    if (m_headerMode == Adding)
        return; // while importing the number held stays the TEMP number
    // Row -1 gives an empty number and so no header. If the number has no header row either, the
    // lines are emptied too, so an import cannot pick up lines of an order shown before.
    m_number = m_sourceNumbers.value(m_sourceRow);
    CurrentHeader = m_number.isEmpty() ? std::nullopt : readHeader(local(), sourceKind(), m_number);
    m_lines = CurrentHeader ? readOrderLines(local(), m_number) : std::vector<OrderLine>{};
    const TradeHeader h = CurrentHeader.value_or(TradeHeader{});
    // On a miss findSupplier empties only the code. Without clearing all the fields here, the name
    // and address of the previous supplier would stay beside the new order.
    m_partnerCode.clear();
    m_partnerName.clear();
    m_partnerCard.clear();
    m_partnerBirth.clear();
    for (QString& a : m_partnerAddr)
        a.clear();
    if (CurrentHeader)
        findSupplier(QStringLiteral("cust_no = ?"), h.cust_no);
    // Term and discount come from the order itself. findSupplier leaves them alone outside an
    // import, so browsing shows what the order was stored with and not the supplier's present
    // terms.
    m_term = h.cust_cre;
    m_partnerDiscount = h.cust_disc;
    m_staffCode = h.sale_no;
    m_staffName = h.sale_name;
    m_date = h.inv_date;
    m_dueDate = h.due_date;
    ShowHeader();
    // ShowHeader has just put the supplier's discount into this box; here the order's own discount
    // replaces it, so the two calls cannot be swapped.
    DBEdit6->setText(tamra::registers::numberText(h.discount));
    DBGrid2->setRowCount(0);
    for (const OrderLine& l : m_lines) {
        const int r = DBGrid2->rowCount();
        DBGrid2->insertRow(r);
        // The last cell is the price stored with the line, not quantity times unit price worked
        // out again.
        setRow(DBGrid2, r,
               {l.values[1].toString(), l.values[2].toString(), money(l.qty()), l.values[6].toString(),
                money(l.unitPrice()), money(l.discount()), money(l.values[12].toDouble())});
    }
    // These are the stored sums. RecalcTotals runs only on saving, so the figures may change at
    // that moment, for example through a different discount.
    showTotals({h.total, h.discount, h.tax, h.sum_total});
    if (CurrentHeader)
        shared().PrintDocNo = m_number;
}

// The supplier row into the supplier held; false (and nothing held) when there is none.
bool Tmove_order::findSupplier(const QString& where, const QString& value) {
    // The condition is joined into the SQL as text and must be fixed and hold one placeholder; the
    // text typed goes in as a bound value. If several suppliers match, the first row returned is
    // used.
    QSqlQuery q = local().exec(QStringLiteral("SELECT cust_no, cust_name, cust_card, cust_birth, cust_add1, cust_add2, "
                                              "cust_add4, cust_zip, cust_tel, cust_fax, cust_cre, cust_disc "
                                              "FROM supply WHERE %1")
                                   .arg(where),
                               {emptyIfNull(value)});
    if (!q.next()) {
        m_partnerCode.clear();
        return false;
    }
    m_partnerCode = q.value(0).toString();
    m_partnerName = q.value(1).toString();
    m_partnerCard = q.value(2).toString();
    m_partnerBirth = q.value(3).toString();
    // Columns 4 to 9 of the query become address entries 0 to 5, so a column inserted before them
    // in the SELECT would move the address fields.
    for (int i = 0; i < 6; ++i)
        m_partnerAddr[i] = q.value(4 + i).toString();
    // During an import the new document takes the supplier's own term and discount. Kind 4 has no
    // cash discount, so it is held as 0 there.
    if (m_headerMode == Adding) {
        m_term = q.value(10).toString();
        m_partnerDiscount = m_kind == 4 ? 0 : q.value(11).toDouble();
    }
    return true;
}

void Tmove_order::ShowHeader() {
    // Boxes and texts are paired by position, so the two arrays must keep the same order and
    // length.
    QLineEdit* fields[] = {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    const QString texts[] = {m_partnerCode,     m_partnerName,     m_partnerAddr[0], m_partnerAddr[1],
                             m_partnerAddr[2], m_partnerAddr[3], m_partnerAddr[4], m_partnerAddr[5]};
    for (int i = 0; i < 8; ++i)
        showText(fields[i], texts[i]);
    showText(DBEdit2, m_number);
    showText(DBEdit1, m_date);
    // ShowHeader overwrites what stands in the boxes with the values held. A discount or reference
    // typed before another supplier is looked up is therefore replaced.
    DBEdit6->setText(tamra::registers::numberText(m_partnerDiscount));
    ComboBox1->setEditText(m_term);
    ComboBox3->setEditText(m_staffName);
    showText(DBEdit4, m_dueDate);
    showText(DBEdit3, CurrentHeader ? CurrentHeader->ref_order : QString());
}

void Tmove_order::showTotals(const MoveTotals& t) {
    Label55->setText(money(t.total));
    Label19->setText(money(t.discount));
    Label16->setText(money(t.tax));
    Panel3->setText(money(t.sumTotal));
}

void Tmove_order::lockHeader(bool locked) {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3, DBEdit4,
                         DBEdit6})
        e->setReadOnly(locked);
    // Unlocking opens the whole group first and then closes these again. What stays open for
    // typing is the supplier code, the date, the reference and the cash discount. The two combo
    // boxes are outside this method.
    if (!locked)
        for (QLineEdit* e : {Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit2, DBEdit4})
            e->setReadOnly(true); // the supplier's own boxes, the number and the due date
}

void Tmove_order::setButtons(int state) {
    // State 1 is the import: moving, searching and leaving by button are off, because the lines to
    // be copied are those of the order on show. State 0 is the start, and state 2 differs from it
    // by enabling SpeedButton9.
    const bool importing = state == 1;
    for (QWidget* w : {Button20, Button18, Button19, Button21, Button22})
        w->setEnabled(!importing);
    SpeedButton5->setEnabled(!importing);
    SpeedButton2->setEnabled(!importing);
    Button11->setEnabled(true);
    Button88->setEnabled(importing);
    SpeedButton6->setEnabled(importing);
    SpeedButton9->setEnabled(state == 2);
}

void Tmove_order::showMainPage() {
    // The search and supplier pages hide the button panel, so page and panel are restored
    // together; changing the page alone would leave the user without buttons.
    pages->setCurrentIndex(0);
    Panel2->show();
}

void Tmove_order::Button11Click() {
    // From here on Data_MasterDataChange returns early, so header and lines of the order on show
    // stay loaded as the source of the new document.
    m_headerMode = Adding;
    lockHeader(false);
    setButtons(1);
    m_number = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    DBEdit2->setText(m_number);
    DBEdit1->setText(m_date);
    m_date = tamra::DateToThaiText(tamra::clock::today());
    Edit2->setFocus();
}

void Tmove_order::Edit2KeyPress() {
    if (m_headerMode != Adding)
        return;
    const QString code = Edit2->text().trimmed();
    if (code == QLatin1String("+"))
        return;
    // Enter on an empty code opens the supplier list in place of a lookup. The import goes on, and
    // Button7Click or supplierListCancel leads back to the main page.
    if (code.isEmpty()) {
        Panel2->hide();
        pages->setCurrentIndex(2);
        supplierKey->button(1)->setChecked(true);
        supplierSearch->clear();
        supplierSearch->setFocus();
        return;
    }
    // A failed lookup also empties the supplier code held, so Button88Click refuses to save until
    // a supplier has been found.
    if (!findSupplier(QStringLiteral("cust_no = ?"), code)) {
        tamra::ui::info(T("ไม่พบ รหัสลูกค้านี้.."), this);
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    supplierFound(true);
}

void Tmove_order::supplierFound(bool moveFocus) {
    // The term goes into the box first because CalcDueDate reads it from there. ShowHeader comes
    // last and shows the new due date along with the supplier.
    ComboBox1->setEditText(m_term);
    CalcDueDate();
    if (CurrentHeader)
        CurrentHeader->ref_order.clear();
    ShowHeader();
    if (moveFocus)
        ComboBox3->setFocus();
}

void Tmove_order::supplierListKeyChanged() {
    supplierSearch->clear();
    supplierSearch->setFocus();
}

void Tmove_order::supplierSearchEnter() {
    const bool byCode = supplierKey->checkedId() == 0;
    const QString typed = supplierSearch->text();
    int row = -1;
    // A code must match as a whole, so 12 does not find 123, while a name is found by its
    // beginning. Letter case is ignored in both. Without a match the text typed stays in the box
    // for Button7Click to use.
    if (byCode)
        row = exactIndex(m_supplierCodes, typed.trimmed());
    else
        row = firstBeginning(m_supplierNames, typed);
    if (row >= 0) {
        supplierGrid->setCurrentCell(row, 0);
        supplierSearch->setText(byCode ? m_supplierCodes[row] : m_supplierNames[row]);
    }
    Button7->setFocus();
}

void Tmove_order::supplierRowClicked() {
    const int row = supplierGrid->currentRow();
    if (row >= 0)
        supplierSearch->setText(supplierKey->checkedId() == 0 ? m_supplierCodes.value(row) : m_supplierNames.value(row));
}

void Tmove_order::Button7Click() {
    showMainPage();
    const bool byCode = supplierKey->checkedId() == 0;
    // The lookup uses the text in the box, not the selected row; a clicked row counts because
    // supplierRowClicked copies its text there. By name the comparison is LIKE, so a text without
    // wildcards has to match the whole name, and one ending in % can match a beginning.
    if (!findSupplier(byCode ? QStringLiteral("cust_no = ?") : QStringLiteral("cust_name LIKE ?"),
                      supplierSearch->text())) {
        tamra::ui::info(T("ไม่พบ รหัสลูกค้านี้.."), this);
        Edit2->clear();
        Edit2->setFocus();
        return;
    }
    supplierFound(false);
}

void Tmove_order::supplierListCancel() {
    showMainPage();
}

void Tmove_order::ComboBox1Click() {
    if (m_headerMode != Adding)
        return;
    // Choosing a term also refreshes the staff held. A name not found in the list falls back to
    // the box's current row; Button88Click looks the name up again and does not accept that
    // fallback.
    m_term = ComboBox1->currentText();
    m_staffName = ComboBox3->currentText();
    int at = exactIndex(m_staffNames, m_staffName);
    if (at < 0)
        at = ComboBox3->currentIndex(); // the row the list is on
    if (at >= 0 && at < m_staffCodes.size())
        m_staffCode = m_staffCodes[at];
    CalcDueDate();
    DBEdit4->setFocus();
}

void Tmove_order::DBEdit1Exit() {
    if (m_headerMode != Adding)
        return;
    // The date must be held before the calculation, which reads m_date and not the box.
    m_date = DBEdit1->text();
    CalcDueDate();
}

void Tmove_order::CalcDueDate() {
    const QString due = tamra::DueDateFromTerm(m_date, ComboBox1->currentText(), this);
    // An empty result, as from a date or term that cannot be used, leaves the due date held so far
    // in place and on show.
    if (!due.isEmpty())
        m_dueDate = due;
    DBEdit4->setText(m_dueDate);
}

TradeHeader Tmove_order::collectHeader(const MoveTotals& totals) {
    // Starts from the source order's header, so fields not set below carry over into the new
    // document. Number and billing key are still those of the order here; saveMovedOrder replaces
    // both.
    TradeHeader h = CurrentHeader.value_or(TradeHeader{});
    h.inv_type = QString::number(m_kind);
    h.inv_date = DBEdit1->text();
    h.inv_time = tamra::PadTimeText(tamra::clock::now().time().toString(QStringLiteral("H:mm:ss")));
    h.cust_no = m_partnerCode;
    h.cust_name = m_partnerName;
    h.sale_no = m_staffCode;
    h.sale_name = ComboBox3->currentText();
    h.ref_order = DBEdit3->text();
    h.total = totals.total;
    h.discount = totals.discount;
    h.tax = totals.tax;
    h.sum_total = totals.sumTotal;
    h.cust_cre = ComboBox1->currentText();
    // Worked out again from the texts being stored, so the due date saved fits the date and term
    // saved even if m_dueDate held an older one.
    h.due_date = tamra::DueDateFromTerm(h.inv_date, h.cust_cre, this);
    h.fg_bill = 0;
    // Just the exact term สด gives 1; any credit term gives 0.
    h.fg_ok = h.cust_cre == T("สด") ? 1 : 0;
    h.cust_disc = tamra::registers::parseNumber(DBEdit6->text()).value_or(0);
    return h;
}

void Tmove_order::Button88Click() {
    if (m_headerMode != Adding)
        return;
    // The checks run from the boxes to the database: date, term present, staff, then term and
    // supplier, then discount. Each refusal leaves the mode on Adding, with the entries kept.
    if (!tamra::IsValidThaiDate(DBEdit1->text())) {
        tamra::ui::info(T("ข้อมูล วันที่ ไม่ถูกต้อง ..."), this);
        return;
    }
    if (ComboBox1->currentText().trimmed().isEmpty()) {
        tamra::ui::info(T("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."), this);
        return;
    }
    // The staff code saved is that of the staff name typed, letter case ignored (the trade windows'
    // rule, on the local file's staff); no such name, no save.
    std::optional<QString> staff;
    try {
        if (!ComboBox3->currentText().trimmed().isEmpty())
            staff = SalespersonCodeByName(local(), ComboBox3->currentText());
    } catch (const DbError& e) {
        failure(e);
        return;
    }
    if (!staff) {
        tamra::ui::info(T("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), this);
        return;
    }
    m_staffCode = *staff;
    showMainPage();
    // The next two checks are both made before giving up, so a wrong term and a missing supplier
    // are reported in one go.
    bool stop = false;
    if (!tamra::registers::isCreditTerm(ComboBox1->currentText(), false)) {
        tamra::ui::info(T("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"), this);
        ComboBox1->setFocus();
        stop = true;
    }
    if (m_partnerCode.trimmed().isEmpty()) {
        tamra::ui::info(T("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ "), this);
        stop = true;
    }
    if (stop)
        return;
    const auto discount = tamra::registers::parseNumber(DBEdit6->text());
    // An empty box is accepted and counts as 0; a text that is not a number stops the save, as it
    // would otherwise silently become no discount.
    if (!discount && !DBEdit6->text().trimmed().isEmpty()) {
        tamra::ui::info(T("ตัวเลข...ไม่ถูกต้อง "), this);
        DBEdit6->setFocus();
        return;
    }
    if (refuseNul(saveRefusedText()))
        return;
    // The totals are worked out from the loaded lines and the discount now in the box, so header
    // and lines agree. They are shown before writing and stay visible if saving fails.
    const MoveTotals totals = RecalcTotals(m_lines, m_kind, m_settings.typeVat, discount.value_or(0));
    showTotals(totals);
    const DocumentKind& k = *tradeKind(m_kind);
    const QString head = moveOrderHead(m_settings, m_kind);
    // This number is a proposal made before the transaction. takeDocNumber settles the final one
    // under the lock, so what is reported afterwards is saved.number and not this value.
    const DocNumber built = NextDocNo(local(), k, head, false, this);
    if (!built.accepted) {
        tamra::ui::info(saveRefusedText(), this);
        setButtons(2);
        return;
    }
    // The calculation reads m_date, so a date still held from before is replaced first, even if
    // the box was never left.
    m_date = DBEdit1->text();
    CalcDueDate();
    const TradeHeader h = collectHeader(totals);
    MoveOrderSave saved;
    try {
        saved = saveMovedOrder(local(), m_kind, head, built, h, m_partnerCard, m_partnerBirth, m_lines);
    } catch (const DbError&) {
        // A database error during the writing is handled like a lock: the user sees the lock
        // message and the import stays open.
        saved.outcome = MoveOrderSave::Outcome::Locked;
    }
    if (saved.outcome != MoveOrderSave::Outcome::Saved) {
        // Nothing was written; the entries stay for another try.
        if (saved.outcome == MoveOrderSave::Outcome::Locked)
            lockMessage();
        else
            tamra::ui::info(saveRefusedText(), this);
        setButtons(2);
        return;
    }
    m_number = saved.number;
    DBEdit2->setText(saved.number);
    tamra::ui::info(movedOrderText(m_kind, saved.number), this);
    // The mode must be Normal before LoadSourceDocs at the end, or the reload would return early
    // and the window would keep the lines just imported.
    m_headerMode = Normal;
    setButtons(2);
    lockHeader(true);
    DBEdit2->setFocus();
    LoadSourceDocs();
}

void Tmove_order::SpeedButton6Click() {
    // Ending the import first lets moveToSource reload the last order, which replaces the entries
    // and the TEMP number. There is nothing to undo in the database, since an import writes
    // nothing before it is saved.
    m_headerMode = Normal;
    lockHeader(true);
    showMainPage();
    setButtons(2);
    moveToSource(int(m_sourceNumbers.size()) - 1);
    Edit2->setFocus();
}

void Tmove_order::SpeedButton9Click() {
    SharedState& s = shared();
    if (CurrentHeader)
        s.PrintDocNo = m_number; // the order shown when the button is pressed
    s.PrintDocKind = m_kind;
    s.PrintVariant = 1;
    static const char* const layouts[] = {"TPrnDO9s", "TPrnDO8", "TPrnDO4s", "TPrnDO9", "TPrnDO2", "TPrnDO1", "TPrnDO8"};
    const QString& line5 = m_settings.line5;
    // Just one digit from 0 to 6 is accepted: "3" picks TPrnDO9, while "7", "10" or an empty text
    // gives -1. The limit must follow the length of the layout list.
    const int choice = line5.size() == 1 && line5[0] >= QLatin1Char('0') && line5[0] <= QLatin1Char('6')
                           ? line5[0].unicode() - '0'
                           : -1;
    const bool preview = m_settings.view1 == QLatin1String("0");
    // VIEW1 decides between preview ("0") and printing ("1"). With any other value, or no valid
    // layout, the button does nothing and shows no message.
    if (choice < 0 || (!preview && m_settings.view1 != QLatin1String("1")))
        return; // nothing is printed
    const QString className = QString::fromLatin1(layouts[choice]);
    if (!tradeLayoutBuilt(className)) {
        tamra::ui::info(s.LangCode == QLatin1String("1") ? tamra::mainmenu::WindowNotBuiltEnglish : tamra::mainmenu::WindowNotBuilt, this);
        return;
    }
    TradePrintRequest request = printRequestFromShared(m_kind, s.PrintDocNo);
    request.preview = preview;
    runTradeLayout(className, request, this);
}

void Tmove_order::SpeedButton5Click() {
    Panel2->hide();
    pages->setCurrentIndex(1);
    // checkedId is -1 while no button is checked; max turns that into the first key, so the array
    // index is never negative.
    searchLabel->setText(T(kSearchKeys[std::max(0, RadioGroup3->checkedId())].label));
    readSearchList();
    Edit15->clear();
    Edit15->setFocus();
}

void Tmove_order::readSearchList() {
    const int key = std::max(0, RadioGroup3->checkedId());
    const QString prefix = sourcePrefix(m_kind);
    // The same range as in LoadSourceDocs, so a row chosen here can be found in the list of the
    // main page. The number as second sort key gives orders with the same date or name a fixed
    // order.
    QSqlQuery q = local().exec(QStringLiteral("SELECT inv_no, inv_date, cust_name FROM tmpord "
                                              "WHERE inv_no >= ? AND inv_no < ? ORDER BY %1, inv_no")
                                   .arg(QString::fromLatin1(kSearchKeys[key].column)),
                               {prefix, tamra::documents::seriesEnd(prefix)});
    DBGrid4->setRowCount(0);
    while (q.next()) {
        const int r = DBGrid4->rowCount();
        DBGrid4->insertRow(r);
        setRow(DBGrid4, r, {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }
    if (DBGrid4->rowCount() > 0)
        DBGrid4->setCurrentCell(0, 0);
}

void Tmove_order::RadioGroup3Click() {
    searchLabel->setText(T(kSearchKeys[std::max(0, RadioGroup3->checkedId())].label));
    // The list is read again because the sort order follows the key.
    readSearchList();
    Edit15->clear();
}

void Tmove_order::Edit15KeyPress() {
    const int col = std::max(0, RadioGroup3->checkedId());
    QStringList column;
    for (int r = 0; r < DBGrid4->rowCount(); ++r)
        column << DBGrid4->item(r, col)->text();
    const int row = firstBeginning(column, Edit15->text());
    if (row >= 0) {
        DBGrid4->setCurrentCell(row, col);
        Edit15->setText(column[row]);
    }
    // The focus moves on whether or not a row was found, so a second Enter can return to the main
    // page with the row that is then selected.
    Button6->setFocus();
}

void Tmove_order::DBGrid4CellClick() {
    const int row = DBGrid4->currentRow();
    const int col = std::max(0, RadioGroup3->checkedId());
    if (row >= 0)
        Edit15->setText(DBGrid4->item(row, col)->text());
}

void Tmove_order::Button6Click() {
    const int row = DBGrid4->currentRow();
    // The number stands in column 0 whichever key was used for the search. With no row selected it
    // stays empty, and the main page keeps the order it showed.
    const QString number = row >= 0 ? DBGrid4->item(row, 0)->text() : QString();
    showMainPage();
    if (number.isEmpty())
        return;
    // The row is looked up by number because this list may be sorted by date or name, so its row
    // numbers differ from those of the main list.
    const int at = firstBeginning(m_sourceNumbers, number);
    if (at >= 0)
        moveToSource(at);
}

void Tmove_order::SpeedButton2Click() {
    close();
}

void Tmove_order::closeEvent(QCloseEvent* e) {
    // Releases the local file when the window is closed, not only when it is destroyed. If the
    // window is used again, local() opens a new connection.
    m_local.reset();
    DocumentWindow::closeEvent(e);
}

} // namespace tamra::trade
