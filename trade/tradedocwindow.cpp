/*
 * Runs the sale and the purchase document windows from one class, with a TradeDocTwin holding what
 * differs between them. The first activation reads the settings, settles the document kind and
 * shows a document. From then on FormState separates browsing from entry, while v keeps the kind,
 * the current number, the stored header and the chosen partner and salesperson. Adding or editing
 * unlocks the header fields. A save checks them, gathers them into a TradeHeader and stores it,
 * and a cancel loads the earlier document again. Locks and button states have to be set anew at
 * each such change.
 */
#include "trade/tradedocwindow.h"

#include "trade/docpartner.h"
#include "trade/headerboxes.h"

#include "core/helpers.h"
#include "core/links.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "registers/pricescales.h"
#include "registers/registerrules.h"
#include "registers/tref_cust_sql.h"
#include "registers/tref_sale_sql.h"
#include "registers/tref_supply_sql.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::trade {

using tamra::db::DbError;
using tamra::frames::ButtonState;
using tamra::frames::FieldEdit;

// The sale side: the purchase flag is false and the help video belongs to kinds 1 and 2. The
// object is a function-local static, so the returned reference stays valid for the whole run.
const TradeDocTwin& saleWindow() {
    static const TradeDocTwin t{"Tmobile", &SharedState::SaleFormOpen, false, "kvl_out_stock.mp4", {1, 2}, "Button27", "2", "?"};
    return t;
}
// The purchase side, built the same way, with the purchase flag true and the help video for kinds
// 3 and 4.
const TradeDocTwin& purchaseWindow() {
    static const TradeDocTwin t{"Tinstock", &SharedState::PurchaseFormOpen, true, "kvl_in_stock.mp4", {3, 4}, "Button26", "1", "?"};
    return t;
}

namespace {

// Window caption and print buttons by kind: Thai, English.
struct KindCaptions {
    // The initialisers below are positional: the caption pair first, then a Thai and an English
    // text for each of three print buttons. A text of dashes marks a button the kind has no use
    // for.
    const char *caption, *captionEn, *print9, *print9En, *print10, *print10En, *print7, *print7En;
};
const KindCaptions& kindCaptions(int kind) {
    // One row for each kind from 1 to 8, in that order, so a row must not be moved. Kinds 3 and 4
    // repeat the Thai text in the English places.
    static const KindCaptions k[] = {
        {"ขายสินค้าโดย ใบส่งของ ชั่วคราว  DELIVERY  ORDER", "Temp  DELIVERY  ORDER", "ใบส่งของ", "Delivery", "ใบเสร็จ",
         "Receive", "------", "------"},
        {"ขายสินค้าโดย ใบกำกับภาษี  TAX INVOICE ", "TAX INVOICE ", "ใบส่งสินค้า/กำกับ", "Tax Invoice", "ใบเสร็จ/กำกับ",
         "Receipt Tax", "เอกสารชุด", "Suite"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ", "ใบนำเข้า", "ใบนำเข้า", "------",
         "------", "------", "------"},
        {"ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม", "ใบนำเข้า", "ใบนำเข้า", "------",
         "------", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "Purchase Order", "ใบสั่งซื้อ", "Purchase Order", "------", "------", "------", "------"},
        {"ใบสั่งซื้อสินค้า", "Purchase Order", "ใบสั่งซื้อ", "Purchase Order", "------", "------", "------", "------"},
        {"ใบเสนอราคา", "Quotation", "ใบเสนอราคา", "Quotation", "------", "------", "------", "------"},
        {"ใบเสนอราคา", "Quotation", "ใบเสนอราคา", "Quotation", "------", "------", "------", "------"},
    };
    // The clamp keeps the index inside the table: kind 0 reads row 0 like kind 1, and kind 9 reads
    // row 7 like kind 8.
    return k[qBound(1, kind, 8) - 1];
}

// The literals hold Thai as UTF-8, which a Latin-1 conversion would garble.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

// The English locale is fixed so that amounts look the same on any system: 1234.5 becomes
// 1,234.50.
QString money(double amount) {
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

// The buttons of browsing and entry.
constexpr ButtonState kButtons[] = {
    {"SpeedButton1", true, false}, {"SpeedButton4", true, false}, {"SpeedButton2", true, false},
    {"SpeedButton6", false, true}, {"Button88", false, true},     {"Button10", false, true},
    {"Button20", true, false},     {"Button18", true, false},     {"Button19", true, false},
    {"Button21", true, false},     {"Button22", true, false},
};

// The widest texts of the header fields: their columns' widths.
constexpr tamra::frames::TextLimit kLimits[] = {
    {"Edit2", 10}, {"Edit3", 100}, {"Edit4", 80},  {"Edit9", 80},   {"Edit11", 80}, {"Edit12", 10},
    {"Edit13", 40}, {"Edit14", 40}, {"DBEdit1", 10}, {"DBEdit2", 11}, {"DBEdit3", 20}, {"DBEdit4", 10},
    {"DBEdit6", 15}, {"ComboBox1", 6}, {"ComboBox3", 50},
};

} // namespace

TradeDocWindow::TradeDocWindow(const TradeDocTwin& twin, QWidget* parent)
    : DocumentWindow(twin.objectName, twin.openFlag, tamra::ui::Placement::FrameCorner, QPoint(2, 1), parent),
      m_twin(twin) {
    // Runs in the body, after m_twin is set, because the widgets built there depend on which twin
    // this is.
    FormCreate();
}

TradeDocWindow::~TradeDocWindow() = default;

// Only the code "1" means English; any other value, an empty one included, leaves the window in
// Thai.
bool TradeDocWindow::english() const {
    return shared().LangCode == QLatin1String("1");
}

void TradeDocWindow::FormCreate() {
    setFailureMessage(tamra::frames::lockMessageText());
    buildWidgets();
    // Must follow buildWidgets, as the limits refer by name to fields created there.
    limitTexts(kLimits);
    Timer1 = new QTimer(this);
    // Half a second is how long the saved notice stays up. Timer1Timer stops the timer, so each
    // start gives a single tick.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, guard(&TradeDocWindow::Timer1Timer));
    Timer1->start();
    placeWindow();
}

// Builds the window with Thai texts; ApplyEnglishCaptions replaces them later if needed. The
// object names matter, because the button table and the text limits above refer to widgets by
// them.
void TradeDocWindow::buildWidgets() {
    auto* root = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* rows = new QVBoxLayout(Panel2);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    rows->addLayout(bar);
    // The lambda captures the variable bar by reference, so once bar is pointed at the second row
    // the same lambda fills that row.
    auto tool = [&](QToolButton*& b, const char* name, const char* text) { b = addToolButton(bar, Panel2, name, T(text)); };
    auto push = [&](QPushButton*& b, QWidget* parentWidget, const char* name, const char* text) {
        return b = namedPushButton(parentWidget, name, T(text));
    };
    tool(SpeedButton5, "SpeedButton5", "ค้นหา");
    SpeedButton5->setToolTip(T("ค้นหา"));
    tool(SpeedButton1, "SpeedButton1", "เ&พิ่ม");
    tool(SpeedButton4, "SpeedButton4", "แ&ก้ไข");
    tool(SpeedButton3, "SpeedButton3", "&ลบ");
    tool(SpeedButton6, "SpeedButton6", "ไ&ม่บันทึก");
    push(Button88, Panel2, "Button88", "บัน&ทึก");
    bar->addWidget(Button88);
    tool(SpeedButton2, "SpeedButton2", "เ&ลิก");
    bar->addStretch();
    bar = new QHBoxLayout;
    rows->addLayout(bar);
    tool(SpeedButton9, "SpeedButton9", "------");
    tool(SpeedButton10, "SpeedButton10", "------");
    tool(SpeedButton7, "SpeedButton7", "------");
    SpeedButton7->setToolTip(T("สำหรับผู้ที่เพิ่มรูปแบบรายงาน เท่านั้น.."));
    for (auto [b, name, text] : {std::tuple{&Button20, "Button20", "[<"}, std::tuple{&Button18, "Button18", "<"},
                                 std::tuple{&Button19, "Button19", ">"}, std::tuple{&Button21, "Button21", ">]"},
                                 std::tuple{&Button22, "Button22", "Refresh"}}) {
        push(*b, Panel2, name, text);
        bar->addWidget(*b);
    }
    bar->addStretch();
    root->addWidget(Panel2);

    auto* header = new QGridLayout;
    root->addLayout(header);
    auto label = [&](QLabel*& l, const char* name, const char* text) {
        l = new QLabel(T(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Each field made here gets the event filter, which is how eventFilter learns of focus
    // entering it and of focus leaving the date.
    auto edit = [&](QLineEdit*& e, const char* name, int width) {
        e = new FieldEdit(this, width);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    auto plain = [&](const char* name, const char* text) {
        auto* l = new QLabel(T(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const bool p = m_twin.purchase;
    header->addWidget(label(Label17, "Label17", p ? "รหัสผู้ขาย" : "รหัสลูกค้า"), 0, 0);
    header->addWidget(edit(Edit2, "Edit2", 90), 0, 1);
    push(Button10, this, "Button10", "ค้น/เพิ่ม");
    header->addWidget(Button10, 0, 2);
    header->addWidget(label(Label2, "Label2", p ? "ชื่อผู้ขาย" : "ชื่อลูกค้า "), 1, 0);
    header->addWidget(edit(Edit3, "Edit3", 260), 1, 1, 1, 2);
    // The address boxes are made through the same edit lambda, so they get the filter too. The
    // local pointer is a throwaway; the real ones come back in the returned struct.
    const AddressBoxes address = addAddressBoxes(
        header, 2, 2, [&](const char* name, int width) { QLineEdit* e = nullptr; return edit(e, name, width); }, this);
    // Assigns the six members pairwise by position, so both lists must keep the same order.
    std::tie(Edit4, Edit9, Edit11, Edit12, Edit13, Edit14) =
        std::tie(address.address1, address.address2, address.province, address.postcode, address.telephone, address.fax);

    header->addWidget(label(Label3, "Label3", "ใบสำคัญเลขที่"), 0, 3);
    header->addWidget(edit(DBEdit2, "DBEdit2", 110), 0, 4);
    header->addWidget(label(Label5, "Label5", "วันที่"), 1, 3);
    header->addWidget(edit(DBEdit1, "DBEdit1", 90), 1, 4);
    // With a mask, text() of a blank date returns the two slashes and not an empty string. Code
    // that reads this field has to test for a valid date instead of calling isEmpty.
    DBEdit1->setInputMask(QStringLiteral("99/99/9999"));
    header->addWidget(label(Label7, "Label7", "การชำระเงิน"), 2, 3);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(tamra::registers::creditTerms(false));
    header->addWidget(ComboBox1, 2, 4);
    header->addWidget(label(Label4, "Label4", "วันครบชำระ"), 3, 3);
    header->addWidget(edit(DBEdit4, "DBEdit4", 90), 3, 4);
    header->addWidget(label(Label6, "Label6", "พนักงานขาย"), 4, 3);
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // Editable, so a name can be typed as well as picked. The box holds just the name; the code
    // that belongs to it is kept in v.salespersonCode.
    ComboBox3->setEditable(true);
    header->addWidget(ComboBox3, 4, 4);
    push(staffButton, this, m_twin.staffButton, "ค้น");
    header->addWidget(staffButton, 4, 5);
    header->addWidget(label(Label8, "Label8", "อ้างถึงใบสั่งซื้อเลขที่"), 5, 3);
    header->addWidget(edit(DBEdit3, "DBEdit3", 150), 5, 4);
    header->addWidget(label(Label24, "Label24", "ส่วนลดรวม (บาท)"), 6, 3);
    header->addWidget(edit(DBEdit6, "DBEdit6", 90), 6, 4);
    header->addWidget(label(Label29, "Label29", "สนง. "), 7, 3);
    header->addWidget(label(Image3, "Image3", "?"), 7, 4);
    header->addWidget(label(Image1, "Image1", ""), 8, 4);
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter.
    Image3->installEventFilter(this);

    // The purchase grid has one column more, the expiry date. This count, the titles in
    // setGridTitles and the query in LoadDocLines must change together.
    DBGrid2 = new QTableWidget(0, p ? 10 : 9, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    setGridTitles();
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setMinimumSize(760, 220);
    root->addWidget(DBGrid2);

    auto* totals = new QHBoxLayout;
    root->addLayout(totals);
    label(Panel19, "Panel19", "บันทึกเสร็จแล้ว");
    Panel19->hide();
    totals->addWidget(Panel19);
    totals->addStretch();
    for (auto [l, name, text] : {std::tuple{&Label50, "Label50", "ส่วนลดรวม"}, std::tuple{&Label19, "Label19", "0.00"},
                                 std::tuple{&Label44, "Label44", "บาท"}, std::tuple{&Label53, "Label53", "รวม"},
                                 std::tuple{&Label55, "Label55", "0.00"}, std::tuple{&Label60, "Label60", "ภาษี"},
                                 std::tuple{&Label16, "Label16", "0.00"}, std::tuple{&Label62, "Label62", "บาท"},
                                 std::tuple{&Label11, "Label11", "รวมสุทธิ"}}) {
        totals->addWidget(label(*l, name, text));
    }
    label(Panel3, "Panel3", "");
    Panel3->setMinimumWidth(110);
    Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals->addWidget(Panel3);

    connect(SpeedButton1, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton1Click));
    connect(SpeedButton4, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton4Click));
    connect(SpeedButton6, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton6Click));
    connect(Button88, &QPushButton::clicked, this, guard(&TradeDocWindow::Button88Click));
    connect(SpeedButton2, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton2Click));
    connect(Edit2, &QLineEdit::returnPressed, this, guard(&TradeDocWindow::Edit2Enter));
    connect(Button10, &QPushButton::clicked, this, guard(&TradeDocWindow::Button10Click));
    connect(staffButton, &QPushButton::clicked, this, guard(&TradeDocWindow::staffButtonClick));
    // Searching, deleting and printing are enabled once the window is set up.
    for (QToolButton* b : {SpeedButton5, SpeedButton3, SpeedButton9, SpeedButton10, SpeedButton7})
        b->setEnabled(false);
    Button10->setEnabled(false);
    // The sale window's button is enabled from the start and its click handler ignores it while
    // browsing. On the purchase window SetDocButtons switches the button itself.
    staffButton->setEnabled(!m_twin.purchase);
    buildLineWidgets();
    buildPartnerSearch();
    // The bar stays hidden until the end of FormActivate, so none of its buttons can be clicked
    // before the document kind is known.
    Panel2->hide();
    buildBrowseWidgets();
}

// Only the click on Image3 is consumed. The focus events are acted on and then still passed to the
// base class, so the fields handle them as usual.
bool TradeDocWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        guarded([&] { ImageHelpClick(); });
        return true;
    }
    // The cast relies on every watched object being a widget; do not install this filter on
    // anything else.
    if (event->type() == QEvent::FocusIn)
        selectWholeOnFocus(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event));
    if (watched == DBEdit1 && event->type() == QEvent::FocusOut && leavesField(static_cast<QFocusEvent*>(event)))
        guarded([&] { DBEdit1Exit(); });
    return DocumentWindow::eventFilter(watched, event);
}

void TradeDocWindow::firstActivation() {
    guarded([&] { FormActivate(); });
}

// Prepares the window in a fixed order: the kind is settled first, since the series head, the
// captions and the print buttons depend on it, and the first document is shown after the lists and
// settings are loaded.
void TradeDocWindow::FormActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors are stacked, and each one set must be taken off again. The destructor does
    // so even when a database call below throws.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    SharedState& s = shared();
    LockHeaderFields();
    v.DocKind = s.DocKindSelector;
    ApplyEnglishCaptions();
    Label29->setText(QStringLiteral("สนง. ") + s.OfficeNo);
    const auto row = tamra::settings::readSorvigsys(*m_db);
    v.line5 = row.text("LINE5");
    v.view1 = row.text("VIEW1");
    v.haveVat = row.text("HAVE_VAT");
    v.typeVat = row.text("TYPE_VAT");
    if (!m_twin.purchase)
        v.autoMix = row.text("AUTO_MIX");
    // With VAT on, an odd kind moves to the even one after it: 1 becomes 2 and 7 becomes 8. An
    // even kind is left alone, so the value written back to the shared selector is not raised
    // again the next time.
    if ((v.DocKind == 1 || v.DocKind == 3 || v.DocKind == 5 || v.DocKind == 7) && v.haveVat == QLatin1String("1"))
        ++v.DocKind;
    s.DocKindSelector = v.DocKind;
    v.kind = tradeKind(v.DocKind);
    // A kind that tradeKind does not know falls back to 3 for purchases or 1 for sales. DocKind is
    // then taken from the kind found, so that the two agree.
    if (!v.kind) {
        v.kind = tradeKind(m_twin.purchase ? 3 : 1);
        v.DocKind = v.kind->docKind;
    }
    v.head = tradeSeriesHead(*m_db, *v.kind);
    FormState = Normal;
    // A purchase takes its office from the settings row, a sale from the office the session
    // started with.
    v.officeNo = m_twin.purchase ? row.text("OF_NO").trimmed() : s.StartOfficeNo;
    v.lastOfficeNo = v.officeNo;
    v.DocPosition = 0;
    // With the stock check flag at "0" all offices share the lot key "0"; otherwise the key is the
    // office number, such as "000".
    v.DefaultLotKey = s.StockCheckFlag != QLatin1String("0") ? v.officeNo : QStringLiteral("0");
    if (const auto steps = tamra::registers::readScaleSteps(*m_db))
        v.scaleSteps = steps->levels;
    // The branch's picture; a missing or unreadable file leaves the place empty.
    if (QStringList{"1", "2", "3", "4", "5"}.contains(v.officeNo)) {
        QPixmap picture;
        // The file name is appended without a separator, so AppPath must already end in one.
        // Office "3" gives pict_branch3.jpg, scaled to fit 120 by 40 with its proportions kept.
        if (picture.load(s.AppPath + QStringLiteral("pict_branch%1.jpg").arg(v.officeNo)))
            Image1->setPixmap(picture.scaled(QSize(120, 40), Qt::KeepAspectRatio));
    }
    applyKind();
    SetInitialButtons();
    // Blanks are shown in place of the first term. Button88Click trims the text when it tests it,
    // so these blanks count as no term chosen.
    ComboBox1->setEditText(QStringLiteral("    "));
    if (english()) {
        // The Thai terms from buildWidgets have to go first, or the list would hold both
        // languages.
        ComboBox1->clear();
        ComboBox1->addItems(tamra::registers::creditTerms(true));
        ComboBox1->setCurrentIndex(0);
    }
    // Codes and names go into two parallel lists, where the same index means the same person.
    // SpeedButton1Click relies on this to turn a name into its code.
    QSqlQuery staff = m_db->exec(QStringLiteral("SELECT sale_no, sale_name FROM sale ORDER BY sale_no"));
    while (staff.next()) {
        v.staffCodes << staff.value(0).toString();
        v.staffNames << staff.value(1).toString();
    }
    ComboBox3->addItems(v.staffNames);
    m_printButtons = printButtonsAfter(PrintMoment::Activated, v.DocKind, {});
    showFirstDocument();
    enableBrowseButtons();
    Panel2->show();
}

void TradeDocWindow::setGridTitles() {
    QStringList titles;
    if (english())
        titles = {"Product No", "Product Name", "Lot No - S/N", "S/N 2", "Qty", "Unit", "Unit Price", "Disc %",
                  m_twin.purchase ? "Price" : "Amount"};
    else
        titles = {T("รหัสสินค้า"), T("ชื่อสินค้า"), "S/N", "S/N 2", T("จำนวน"), T("หน่วยนับ"), T("ราคา/หน่วย"), T("ลด%"),
                  T("เป็นเงิน")};
    // Index 4 puts the expiry date between S/N 2 and the quantity, the place exp_date has in the
    // query of LoadDocLines.
    if (m_twin.purchase)
        titles.insert(4, english() ? QStringLiteral("Expire") : T("วันสิ้นอายุ"));
    DBGrid2->setHorizontalHeaderLabels(titles);
}

// Does nothing for Thai, whose texts are already in place. Labels 31 to 35 have no member pointer
// and are therefore looked up by name.
void TradeDocWindow::ApplyEnglishCaptions() {
    if (!english())
        return;
    setGridTitles();
    const bool p = m_twin.purchase;
    const std::pair<QWidget*, const char*> captions[] = {
        {SpeedButton1, "&Add"}, {SpeedButton4, "&Edit"}, {SpeedButton3, "&Delete"}, {SpeedButton6, "&Cancel"},
        {Button88, "&Post"}, {SpeedButton2, "E&xit"}, {Button10, "&Search"}, {staffButton, m_twin.staffCaptionEn},
        {Label17, p ? "Supplier No." : "Customer No."}, {Label2, p ? "Supplier Name" : "Customer Name"},
        {Label3, "Bill No."}, {Label5, "Bill Date"}, {Label7, "Credit"}, {Label4, "Due Date"}, {Label6, "Sales"},
        {Label8, "Referenace"}, {Label53, p ? "Sum" : "Total"}, {Label60, "Tax"}, {Label11, "Grand Total"},
        {Label44, "Bath"}, {Label62, "Bath"}, {Label50, "Discount Bath"}, {Label24, "Sum Discount"},
        {findChild<QLabel*>(QStringLiteral("Label31")), "Address"}, {findChild<QLabel*>(QStringLiteral("Label32")), "Province"},
        {findChild<QLabel*>(QStringLiteral("Label33")), "Zip"}, {findChild<QLabel*>(QStringLiteral("Label34")), "Tel"},
        {findChild<QLabel*>(QStringLiteral("Label35")), "Fax"},
    };
    // qobject_cast gives null for a null pointer, so a label that findChild did not find is
    // skipped without harm.
    for (auto [w, text] : captions) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(T(text));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(T(text));
    }
}

void TradeDocWindow::applyKind() {
    const KindCaptions& k = kindCaptions(v.DocKind);
    // Kinds 3 and 4 keep their Thai texts even when the program runs in English.
    const bool en = english() && !(v.DocKind == 3 || v.DocKind == 4);
    setWindowTitle(T(en ? k.captionEn : k.caption));
    SpeedButton9->setText(T(en ? k.print9En : k.print9));
    SpeedButton10->setText(T(en ? k.print10En : k.print10));
    SpeedButton7->setText(T(en ? k.print7En : k.print7));
    // Orders and quotations, kinds 5 to 8, print one form only, so the two buttons that would show
    // dashes are hidden.
    const bool quoteOrOrder = v.DocKind >= 5;
    SpeedButton10->setVisible(!quoteOrOrder);
    SpeedButton7->setVisible(!quoteOrOrder);
    if (v.DocKind == 7 || v.DocKind == 8)
        Label8->setText(T("อ้างถึง"));
    const bool vatShown = !(v.DocKind == 5 || v.DocKind == 6 || v.DocKind == 7 || v.DocKind == 8);
    for (QWidget* w : {static_cast<QWidget*>(Label16), static_cast<QWidget*>(Label60), static_cast<QWidget*>(Label62)})
        w->setVisible(vatShown);
    // On a purchase, kind 3 shows both the discount field and its amount, kind 4 neither, kind 5
    // both and kind 6 the amount alone. A sale has no field and shows the amount for every kind
    // but 2.
    bool discountField = false, discountAmount = false;
    if (m_twin.purchase) {
        discountField = v.DocKind == 3 || v.DocKind == 5;
        discountAmount = v.DocKind != 4;
    } else {
        discountAmount = v.DocKind != 2;
    }
    Label24->setVisible(discountField);
    DBEdit6->setVisible(discountField);
    Label50->setVisible(m_twin.purchase && discountAmount);
    Label19->setVisible(discountAmount);
    Label44->setVisible(discountAmount);
}

void TradeDocWindow::SetInitialButtons() {
    applyButtonStates(kButtons, true);
}

// Leaving entry does not touch m_printButtons; a caller that needs other print buttons then sets
// them itself, as SpeedButton6Click does.
void TradeDocWindow::SetDocButtons(bool enteringState) {
    applyButtonStates(kButtons, !enteringState);
    if (enteringState)
        m_printButtons = printButtonsAfter(PrintMoment::Entering, v.DocKind, m_printButtons);
    if (m_twin.purchase)
        staffButton->setEnabled(enteringState);
}

// Call this after SetDocButtons and after FormState has changed. The button table enables
// SpeedButton4 for all browsing, and only this step turns it off when no header is shown or the
// document is a credit note.
void TradeDocWindow::enableBrowseButtons() {
    showPositionButtons();
    SpeedButton4->setEnabled(browsing() && v.CurrentHeader && !creditNoteShown());
    setLineButtons();
}

// An inv_type of "0" marks a credit note. Such a document can be viewed here, but
// SpeedButton4Click refuses to edit it.
bool TradeDocWindow::creditNoteShown() const {
    return v.CurrentHeader && v.CurrentHeader->inv_type == QLatin1String("0");
}

// Read-only fields still let their text be selected and copied. QComboBox has no read-only mode,
// so the two boxes are disabled instead.
void TradeDocWindow::LockHeaderFields() {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3, DBEdit4,
                         DBEdit6})
        e->setReadOnly(true);
    ComboBox1->setEnabled(false);
    ComboBox3->setEnabled(false);
}

void TradeDocWindow::UnlockHeaderFields() {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit3, DBEdit6})
        e->setReadOnly(false);
    // These two stay locked during entry as well: the number is given by the save, and the due
    // date is worked out from the date and the term.
    DBEdit2->setReadOnly(true);
    DBEdit4->setReadOnly(true);
    ComboBox1->setEnabled(true);
    ComboBox3->setEnabled(!m_twin.purchase);
}

// Sets the text without selecting a list row, so a stored term that is missing from the list still
// shows.
QString TradeDocWindow::showCreditTerm(const QString& term) {
    ComboBox1->setEditText(term);
    return term;
}

// Clears the remembered partner and salesperson along with the fields. collectHeader saves from v
// and not from the partner fields, so a leftover code would end up in the next document.
void TradeDocWindow::clearHeader() {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3, DBEdit4})
        e->clear();
    DBEdit6->setText(QStringLiteral("0"));
    ComboBox1->setEditText(QString());
    v.partnerCode.clear();
    v.partnerName.clear();
    v.partnerCard.clear();
    v.partnerBirth.clear();
    v.partnerDiscount = 0;
    v.salespersonCode.clear();
}

void TradeDocWindow::ShowHeader() {
    clearHeader();
    DBGrid2->setRowCount(0);
    if (!v.CurrentHeader) {
        for (QLabel* l : {Label19, Label55, Label16, Panel3})
            l->setText(money(0));
        return;
    }
    const TradeHeader& h = *v.CurrentHeader;
    // The header keeps its own partner code and name, whether or not the partner's row is still there.
    v.partnerCode = h.cust_no;
    v.partnerName = h.cust_name;
    v.partnerDiscount = h.cust_disc;
    v.salespersonCode = h.sale_no;
    // The partner's current row supplies the address, phone and fax, while code and name are
    // overwritten from the header. If the row is gone, the address fields are blank and the
    // document still shows who it was for.
    tamra::registers::PickedPartner shown = partnerRow(h.cust_no).value_or(tamra::registers::PickedPartner{});
    shown.code = h.cust_no;
    shown.name = h.cust_name;
    showPartner(shown);
    showText(DBEdit2, h.inv_no);
    showText(DBEdit1, h.inv_date);
    showText(DBEdit4, h.due_date);
    showText(DBEdit3, h.ref_order);
    DBEdit6->setText(tamra::registers::numberText(h.discount));
    showCreditTerm(h.cust_cre);
    ComboBox3->setEditText(h.sale_name);
    Label55->setText(money(h.total));
    Label16->setText(money(h.tax));
    Label19->setText(money(h.discount));
    Panel3->setText(money(h.sum_total));
    LoadDocLines();
    lineDocumentShown();
}

void TradeDocWindow::LoadDocLines() {
    DBGrid2->setRowCount(0);
    if (v.currentNumber.isEmpty())
        return;
    // A table name cannot be a bound value, so it is put into the text from the kind, while the
    // document number is bound. Ordering by auto keeps the lines in a steady order.
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT auto, pro_no, pro_name, attrib, attrib2, %1pro_qty, pro_unit, "
                                            "unit_price, discount, price FROM %2 WHERE inv_no = ? ORDER BY auto")
                                 .arg(m_twin.purchase ? QStringLiteral("exp_date, ") : QString(), v.kind->lineTable),
                             {v.currentNumber});
    while (q.next()) {
        const int r = DBGrid2->rowCount();
        DBGrid2->insertRow(r);
        for (int c = 0; c < DBGrid2->columnCount(); ++c) {
            // Column 0 of the query is the line's key and has no grid column, hence the shift by
            // one.
            const QVariant value = q.value(c + 1);
            // Only values the driver returns as numbers are formatted as money, so a quantity of 3
            // shows as 3.00; text and dates appear as stored.
            const bool number = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                                value.typeId() == QMetaType::LongLong;
            DBGrid2->setItem(r, c, new QTableWidgetItem(number ? money(value.toDouble()) : value.toString()));
        }
        // The key is stored on an item, so this must come after the loop that creates the row's
        // items.
        tamra::frames::setRowKey(DBGrid2, r, q.value(0).toLongLong()); // on the row's first item
    }
    v.CurrentLine = tamra::frames::currentRowKey(DBGrid2);
}

// Rereads the header for v.currentNumber, which must be set beforehand. The shared print number
// follows the document shown and is emptied when no header was found.
void TradeDocWindow::Data_MasterDataChange() {
    v.CurrentHeader = v.currentNumber.isEmpty() ? std::nullopt : readHeader(*m_db, *v.kind, v.currentNumber);
    shared().PrintDocNo = v.CurrentHeader ? v.currentNumber : QString();
    ShowHeader();
    enableBrowseButtons();
}

void TradeDocWindow::SpeedButton1Click() {
    FormState = Adding;
    v.lastOfficeNo = shared().StartOfficeNo;
    UnlockHeaderFields();
    // Positions count from zero. With five documents, at 0 to 4, the new one takes position 5 and
    // the count becomes 6; the old position is kept for SpeedButton6Click to return to.
    v.rememberedPosition = v.DocPosition;
    v.DocPosition = v.DocCount;
    ++v.DocCount;
    SetDocButtons(true);
    clearHeader();
    ComboBox3->setEditText(shared().LoginSalespersonName);
    v.salespersonCode.clear();
    const int at = int(v.staffNames.indexOf(shared().LoginSalespersonName));
    // A login name that is not in the staff list leaves the code empty. If two people share the
    // name, the first by code is taken.
    if (at >= 0)
        v.salespersonCode = v.staffCodes.at(at);
    // A placeholder between TEMP0 and TEMP999998, shown while the document is being entered.
    // Button88Click puts the real number in the field when it saves.
    v.currentNumber = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    DBEdit2->setText(v.currentNumber);
    DBEdit1->setText(tamra::DateToThaiText(tamra::clock::today()));
    // Without this the previous document's header would still count as the current one during
    // entry.
    v.CurrentHeader.reset();
    DBGrid2->setRowCount(0);
    for (QLabel* l : {Label19, Label55, Label16})
        l->setText(money(0));
    enableBrowseButtons();
    Edit2->setFocus();
    // In this mode the partner list and then the staff list open by themselves, after which the
    // focus is set for the next step: the save button on a purchase, the partner code on a sale.
    if (shared().AutoPilot == QLatin1String("1")) {
        pickPartner();
        pickStaff();
        if (m_twin.purchase)
            Button88->setFocus();
        else
            Edit2->setFocus();
    }
}

void TradeDocWindow::SpeedButton4Click() {
    if (!v.CurrentHeader || creditNoteShown())
        return;
    // The header as stored now: the save refuses when another workstation changes it meanwhile.
    v.CurrentHeader = readHeader(*m_db, *v.kind, v.currentNumber);
    // Checked before FormState changes, so if the row has been removed the window stays in
    // browsing.
    if (!v.CurrentHeader) {
        lockMessage();
        return;
    }
    // Puts the freshly read values into the fields; otherwise the user could edit and save older
    // ones.
    ShowHeader();
    SetDocButtons(true);
    FormState = Editing;
    UnlockHeaderFields();
    enableBrowseButtons();
    ComboBox3->setFocus();
}

void TradeDocWindow::SpeedButton6Click() {
    // Only an added document raised the count, so only then is it lowered and the old position
    // restored. An edit left both alone.
    if (FormState == Adding) {
        v.DocPosition = v.rememberedPosition;
        --v.DocCount;
    }
    // Set before the document is loaded again, because the button updates that follow depend on
    // the state.
    FormState = Normal;
    m_printButtons = printButtonsAfter(PrintMoment::CancelledOrDeleted, v.DocKind, m_printButtons);
    m_positionButtons = positionButtonsFor(v.DocCount);
    // With a list in use its current number decides what to show again; otherwise the restored
    // position does.
    if (listMode())
        showNumber(m_numbers.currentNumber());
    else
        LoadDocByPosition(v.DocPosition);
    LockHeaderFields();
    SetDocButtons(false);
    enableBrowseButtons();
    Edit2->setFocus();
}

TradeHeader TradeDocWindow::collectHeader() {
    // An edit starts from the stored header, so values without a field here, such as the number,
    // the tax rate and the time, survive the save. A new document starts empty.
    TradeHeader h = FormState == Editing && v.CurrentHeader ? *v.CurrentHeader : TradeHeader{};
    if (FormState == Adding) {
        h.inv_type = QString(QLatin1Char(v.kind->digit));
        h.tax_rate = v.kind->taxRate;
        h.inv_time = tamra::PadTimeText(tamra::clock::now().time().toString(QStringLiteral("H:mm:ss")));
    }
    h.of_no = m_twin.purchase ? v.lastOfficeNo : shared().StartOfficeNo;
    h.cust_no = v.partnerCode;
    h.cust_name = v.partnerName;
    h.sale_name = ComboBox3->currentText();
    h.sale_no = v.salespersonCode;
    h.ref_order = DBEdit3->text();
    h.cust_cre = ComboBox1->currentText();
    h.fg_ok = paymentStatusOfTerm(h.cust_cre);
    // On a purchase the typed discount serves as both values. The fallback to 0 is meant for a
    // blank field, since Button88Click has already refused text that is not a number.
    if (m_twin.purchase) {
        h.discount = tamra::registers::parseNumber(DBEdit6->text()).value_or(0);
        h.cust_disc = h.discount;
    } else {
        h.cust_disc = v.partnerDiscount;
    }
    h.fg_bill = 0;
    h.inv_date = DBEdit1->text();
    // Worked out from the date and term being saved, not read from DBEdit4, so the stored date
    // cannot lag behind them.
    h.due_date = tamra::DueDateFromTerm(h.inv_date, h.cust_cre, this);
    return h;
}

// Each refusal returns before FormState changes, so the window stays in entry with the typed
// values in place and the user can correct them and save again.
void TradeDocWindow::Button88Click() {
    if (!entering())
        return;
    // A term of blanks is passed on as empty so that it is reported as missing; any other term is
    // passed untrimmed.
    const HeaderCheck check = checkHeader(DBEdit1->text(), ComboBox1->currentText().trimmed().isEmpty()
                                                               ? QString()
                                                               : ComboBox1->currentText(),
                                          ComboBox3->currentText().trimmed(), v.partnerCode,
                                          headerCheckTexts(m_twin.purchase, english()));
    for (const QString& m : check.messages)
        tamra::ui::info(m, this);
    if (check.focusTerm)
        ComboBox1->setFocus();
    // The salesperson is looked up only after the other checks pass, because the second test is
    // skipped when the first one fails.
    if (!check.ok() || !salespersonKnown())
        return;
    if (refuseNul(saveRefusedText()))
        return;
    // A blank discount is accepted and saved as 0. Text such as "abc" is stopped here, as
    // collectHeader would otherwise turn it into 0 without a word.
    if (m_twin.purchase && !tamra::registers::parseNumber(DBEdit6->text()) && !DBEdit6->text().trimmed().isEmpty()) {
        tamra::ui::info(saveRefusedText(), this);
        DBEdit6->setFocus();
        return;
    }
    TradeHeader h = collectHeader();
    DBEdit4->setText(h.due_date);
    HeaderSave saved;
    if (FormState == Adding) {
        // The number is built only now, after all the checks, so an abandoned or refused entry
        // does not get this far.
        const DocNumber built = NextDocNo(*m_db, *v.kind, v.head, english(), this);
        DBEdit2->setText(built.number);
        if (!built.accepted) {
            tamra::ui::info(saveRefusedText(), this);
            return;
        }
        saved = insertHeader(*m_db, *v.kind, v.head, built, h);
    } else {
        // Passes the new values together with the header as it was read when editing began, so
        // that a change made elsewhere in between can be noticed. Editing begins only with a
        // header present, which makes the dereference valid.
        saved = updateHeader(*m_db, *v.kind, h, *v.CurrentHeader);
    }
    if (saved.outcome == HeaderSave::Outcome::Refused) {
        tamra::ui::info(saveRefusedText(), this);
        return;
    }
    if (saved.outcome == HeaderSave::Outcome::Locked) {
        lockMessage();
        return;
    }
    // The saved document, by its number, at its position now.
    FormState = Normal;
    SetDocButtons(false);
    LockHeaderFields();
    // Uses the number the save reported, not the one in the field, to find the document again.
    documentSaved(saved.number);
    enableBrowseButtons();
    Panel19->show();
    // Starting a running timer begins its interval afresh, so a second quick save shows the notice
    // for its full time.
    Timer1->start();
    DBEdit2->setFocus();
}

void TradeDocWindow::SpeedButton2Click() {
    close();
}

std::optional<tamra::registers::PickedPartner> TradeDocWindow::partnerRow(const QString& code) {
    // The namespace is spelled out to reach the free function; the bare name would find this
    // member instead. The partner table comes from the kind.
    return tamra::trade::partnerRow(*m_db, QString::fromLatin1(v.kind->partner), code);
}

// The twin decides between the supplier and the customer list. The pick mode goes into the shared
// state before the list window is made, so it is in place whenever that window reads it.
void TradeDocWindow::pickPartner() {
    if (m_twin.purchase) {
        shared().SupplierPickMode = QStringLiteral("1");
        (new tamra::registers::TRef_Supply_Sql(this))->execModal();
    } else {
        shared().CustomerPickMode = QStringLiteral("1");
        (new tamra::registers::TRef_Cust_Sql(this))->execModal();
    }
}

void TradeDocWindow::pickStaff() {
    shared().StaffPickMode = QString::fromLatin1(m_twin.staffPickMode);
    (new tamra::registers::TRef_Sale_Sql(this))->execModal();
}

void TradeDocWindow::Button10Click() {
    ComboBox3->setFocus();
    pickPartner();
}

void TradeDocWindow::staffButtonClick() {
    // The sale window's button stays enabled while browsing, so this test keeps a click from
    // changing the salesperson of a stored document on screen.
    if (!m_twin.purchase && browsing())
        return;
    pickStaff();
}

// Despite its name this runs on the Enter key in the code field, not when the focus arrives there.
void TradeDocWindow::Edit2Enter() {
    partnerByCode();
}

// The values kept in v are the ones collectHeader saves; the fields merely display them. The term
// must be shown before CalcDueDate, which reads it from ComboBox1.
void TradeDocWindow::receivePartner(const tamra::registers::PickedPartner& p) {
    v.partnerCode = p.code;
    v.partnerName = p.name;
    v.partnerCard = p.taxId;
    v.partnerBirth = p.birthDate;
    v.partnerDiscount = p.discount;
    showPartner(p);
    showCreditTerm(p.creditTerm);
    if (m_twin.purchase)
        DBEdit6->setText(tamra::registers::numberText(p.discount));
    CalcDueDate();
}

// The two arrays are matched by index, so a field and its text must be added at the same place in
// both, and the loop bound raised with them.
void TradeDocWindow::showPartner(const tamra::registers::PickedPartner& p) {
    QLineEdit* fields[] = {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    const QString* texts[] = {&p.code,     &p.name,      &p.address1, &p.address2,
                              &p.province, &p.postcode, &p.telephone, &p.fax};
    for (int i = 0; i < 8; ++i)
        showText(fields[i], *texts[i]);
}

void TradeDocWindow::receiveStaff(const QString& code, const QString& name) {
    v.salespersonCode = code;
    ComboBox3->setEditText(name);
}

void TradeDocWindow::CalcDueDate() {
    DBEdit4->setText(tamra::DueDateFromTerm(DBEdit1->text(), ComboBox1->currentText(), this));
}

void TradeDocWindow::DBEdit1Exit() {
    // The mask lets the user leave with a half-typed date. In that case the earlier due date stays
    // as it was.
    if (entering() && tamra::IsValidThaiDate(DBEdit1->text()))
        CalcDueDate();
}

void TradeDocWindow::ImageHelpClick() {
    // Clicks count only for the twin's two kinds, 1 and 2 for sales or 3 and 4 for purchases; for
    // orders and quotations nothing happens.
    if (v.DocKind == m_twin.helpKinds[0] || v.DocKind == m_twin.helpKinds[1])
        tamra::links::openHelpVideo(QString::fromLatin1(m_twin.helpVideo), this);
}

void TradeDocWindow::Timer1Timer() {
    Panel19->hide();
    // Without the stop the timer would go on firing every half second.
    Timer1->stop();
}

} // namespace tamra::trade
