// The line entry of the trade-document window: the line buttons, the line panel with its
// product list, lot list and previous prices, the line OK and save, the line delete, the
// totals, the sale window's cash discount, the unregistered item and the supervisor unlock.
#include "trade/tradedocwindow.h"

#include "core/helpers.h"
#include "core/users.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "registers/pricescales.h"
#include "registers/productstock.h"
#include "registers/registerrules.h"
#include "trade/lineprices.h"
#include "trade/tinput_none.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace tamra::trade {

using tamra::registers::ProductOrder;

// The product list of the line panel: the register as the window holds it, in the order of the
// search choice.
class ProductListModel : public QAbstractTableModel {
public:
    // The model keeps a reference to the window's vector and copies nothing, so the vector must
    // outlive the model, and a change of its rows has to be followed by reload().
    ProductListModel(const std::vector<tamra::registers::ProductListEntry>& rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(rows) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const auto& r = m_rows[size_t(index.row())];
        return index.column() == 0 ? r.code : index.column() == 1 ? r.name : r.group;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return {};
        static const char* const titles[] = {"รหัสสินค้า", "ชื่อสินค้า", "กลุ่ม"};
        return QString::fromUtf8(titles[qBound(0, section, 2)]);
    }
    // The reset makes the view ask for all rows again and drops its current index, which is why
    // list_part selects a row straight after it.
    void reload() {
        beginResetModel();
        endResetModel();
    }

private:
    const std::vector<tamra::registers::ProductListEntry>& m_rows;
};

namespace {

QString T(const char* s) {
    return QString::fromUtf8(s);
}

// For display only. The English locale groups thousands, so 1234.5 becomes "1,234.50", a text that
// numberOf would read as 0. Fields that are read back are therefore filled with number() instead.
QString money(double amount) {
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

QString number(double value) {
    return tamra::registers::numberText(value);
}

// Empty or unreadable text gives 0 with no error, so Button2Click runs IsValidNumber over the
// fields before their values are used.
double numberOf(const QString& text) {
    return text.trimmed().toDouble();
}

// The choice is the id of the checked radio button. An id other than 1 or 2, including the -1 Qt
// gives when none is checked, means the code order.
ProductOrder orderOf(int choice) {
    return choice == 1 ? ProductOrder::Name : choice == 2 ? ProductOrder::Group : ProductOrder::Code;
}

// Runs the handler for Enter, a focus entering, or any character key, on the widgets it is
// installed on.
class KeyHook : public QObject {
public:
    enum class On { Enter, FocusIn, Character };
    KeyHook(QObject* parent, On on, std::function<void()> f) : QObject(parent), m_on(on), m_f(std::move(f)) {}
    // FocusIn runs the handler and lets the event go on, so the field still takes the focus as
    // usual. A handled key is swallowed by returning true, so neither the widget nor the dialog
    // acts on it as well. Keys without text, such as the arrows, pass through in Character mode,
    // and a list can still be moved through with them.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (m_on == On::FocusIn && e->type() == QEvent::FocusIn) {
            m_f();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            if ((m_on == On::Enter && enter) || (m_on == On::Character && (enter || !k->text().isEmpty()))) {
                m_f();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    On m_on;
    std::function<void()> m_f;
};

} // namespace

QString TradeDocWindow::noStockText() const {
    return english() ? T(m_twin.purchase ? "Quantity not enauge..." : "Quantity not enough...") : T("จำนวนไม่พอ...");
}

QString TradeDocWindow::lotTakenText(const QString& code, const QString& lot) const {
    return english() ? QStringLiteral("Duplicate Lot-NO. or SN : ") + code + QStringLiteral("  ") + lot +
                           QStringLiteral(" Cannot save... ")
                     : QStringLiteral("รหัสสินค้า และ Lot-NO. หรือ SN ซ้ำ ") + code + QStringLiteral("  ") + lot +
                           QStringLiteral(" ไม่สามารถบันทึกได้ ตรวจสอบด้วย... ");
}

QString TradeDocWindow::lineText(const char* thai, const char* inEnglish) const {
    return english() ? T(inEnglish) : T(thai);
}

// Creates the line controls for both kinds of window and wires them to their handlers. It needs a
// QVBoxLayout on the window with DBGrid2 already in it, and the header fields of the keyboard path
// must exist, because hooks are installed on them. The two windows share member names for
// different uses, so each branch on p also decides what a member stands for.
void TradeDocWindow::buildLineWidgets() {
    auto* root = qobject_cast<QVBoxLayout*>(layout());
    const bool p = m_twin.purchase;
    // The member is taken by reference and assigned here, so the returned button can go straight
    // into a layout. Without setAutoDefault(false), Enter in a field could press the button in a
    // dialog.
    auto push = [&](QPushButton*& b, QWidget* parentWidget, const char* name, const char* text) {
        b = new QPushButton(T(text), parentWidget);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    auto label = [&](QWidget* parentWidget, const char* name, const char* text) {
        auto* l = new QLabel(T(text), parentWidget);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // The last argument limits the characters that can be typed and does not set the width on the
    // screen.
    auto edit = [&](QLineEdit*& e, QWidget* parentWidget, const char* name, int characters) {
        e = new tamra::frames::FieldEdit(parentWidget, 80);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(characters);
        return e;
    };
    // The handler is copied into the hook, so it stays valid after this method returns, while the
    // hook belongs to the widget and is deleted with it. Only this and the copied handler may be
    // captured for later use, not the local lambdas.
    auto onEnter = [&](QWidget* w, std::function<void()> f) {
        w->installEventFilter(new KeyHook(w, KeyHook::On::Enter, [this, f] { guarded(f); }));
    };

    // The line buttons under the grid.
    auto* lineBar = new QHBoxLayout;
    lineBar->addWidget(push(BitBtn1, this, "BitBtn1", "เพิ่ม"));
    lineBar->addWidget(push(BitBtn3, this, "BitBtn3", "แก้ไข"));
    lineBar->addWidget(push(BitBtn2, this, "BitBtn2", "ลบ"));
    if (!p)
        lineBar->addWidget(push(Button26, this, "Button26", "ส่วนลดรวม(บาท)"));
    lineBar->addStretch();
    // The places under the grid follow from the order of insertion: this bar at DBGrid2 + 1, the
    // line panel at DBGrid2 + 2 and, in the sale window, the cash discount right after the line
    // panel.
    root->insertLayout(root->indexOf(DBGrid2) + 1, lineBar);

    // The line panel.
    Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* grid = new QGridLayout(Panel8);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(label(Panel8, "Label63", "ค้นหาโดย"));
    RadioGroup1 = new QButtonGroup(Panel8);
    // The ids run 0, 1, 2 in the order of the captions and are what ln.order holds and orderOf
    // translates. Moving a caption without changing those tests would search by the wrong column.
    int id = 0;
    for (const char* item : {"รหัสสินค้า", "ชื่อสินค้า", "กลุ่มสินค้า"}) {
        auto* r = new QRadioButton(T(item), Panel8);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(id));
        RadioGroup1->addButton(r, id++);
        search->addWidget(r);
    }
    // Checking a button from code does not emit idClicked, so the product list is not read here.
    // OpenLinePanel calls list_part itself for the same reason.
    RadioGroup1->button(0)->setChecked(true);
    search->addWidget(label(Panel8, "Label20", p ? "รหัสสินค้า " : "ข้อมูลที่ต้องการค้นหา"));
    search->addWidget(edit(MaskEdit1, Panel8, "MaskEdit1", 50));
    Label58 = label(Panel8, "Label58", p ? "วันสิ้นอายุ" : "กด Enter ว่าง สำหรับคีย์ข้อมูลสด");
    search->addWidget(Label58);
    // In the purchase window Edit8 is the expiry date of the line, saved to exp_date. In the sale
    // window the same member is created further down as the cash discount, so code that uses Edit8
    // must test m_twin.purchase first.
    if (p)
        search->addWidget(edit(Edit8, Panel8, "Edit8", 10));
    Shape4 = label(Panel8, "Shape4", "  ");
    Shape4->setAutoFillBackground(true);
    search->addWidget(Shape4);
    Label25 = label(Panel8, "Label25", "");
    search->addWidget(Label25);
    Image2 = label(Panel8, "Image2", "");
    Image2->setFixedSize(80, 60);
    Image2->setVisible(!p);
    search->addWidget(Image2);
    search->addStretch();
    grid->addLayout(search, 0, 0, 1, 3);

    DBGrid3 = tamra::frames::listView(Panel8, "DBGrid3");
    productModel = new ProductListModel(ln.products, DBGrid3);
    DBGrid3->setModel(productModel);
    DBGrid3->setMinimumHeight(110);
    DBGrid3->setMaximumHeight(110); // the panel takes no more room than the grid of lines gives up
    grid->addWidget(DBGrid3, 1, 0);
    DBGrid6 = new QTableWidget(0, 1, Panel8);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    DBGrid6->setHorizontalHeaderLabels({QStringLiteral("Serial Number (S/N)")});
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid6->horizontalHeader()->setStretchLastSection(true);
    DBGrid6->hide();
    grid->addWidget(DBGrid6, 1, 1);
    Panel18 = new QWidget(Panel8);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    auto* previous = new QVBoxLayout(Panel18);
    DBGrid5 = new QTableWidget(0, 1, Panel18);
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid5->setHorizontalHeaderLabels({T("ราคาเดิม")});
    DBGrid5->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid5->setSelectionBehavior(QAbstractItemView::SelectRows);
    previous->addWidget(DBGrid5);
    auto* previousButtons = new QHBoxLayout;
    previousButtons->addWidget(push(Button14, Panel18, "Button14", "ใช้ราคานี้"));
    previousButtons->addWidget(push(Button13, Panel18, "Button13", "ยกเลิก"));
    previous->addLayout(previousButtons);
    Panel18->hide();
    grid->addWidget(Panel18, 1, 2);

    auto* lot = new QHBoxLayout;
    lot->addWidget(label(Panel8, "Label26", "Lot No. / SN : "));
    lot->addWidget(edit(DBEdit17, Panel8, "DBEdit17", 40));
    // In the sale window the lot can only come from the product, the opened line or the lot list,
    // not from typing. The purchase window types the lot it receives.
    DBEdit17->setReadOnly(!p);
    lot->addWidget(push(Button23, Panel8, "Button23", "เปิด Lot-S/N"));
    lot->addWidget(label(Panel8, "Label27", "รายละเอียด S/N 2"));
    lot->addWidget(edit(DBEdit18, Panel8, "DBEdit18", 40));
    lot->addWidget(label(Panel8, "Label28", p ? "รับประกัน" : "ราคาซื้อ"));
    lot->addWidget(edit(DBEdit19, Panel8, "DBEdit19", 10));
    // The sale window shows the last buying price here, read-only. The purchase window types the
    // warranty term here, and SaveLine turns it into the end date of the warranty.
    DBEdit19->setReadOnly(!p);
    lot->addWidget(label(Panel8, "Label30", "คงเหลือ"));
    lot->addWidget(edit(Edit1, Panel8, "Edit1", 20));
    Edit1->setReadOnly(true);
    grid->addLayout(lot, 2, 0, 1, 3);

    auto* values = new QHBoxLayout;
    // The tuples carry the addresses of the member pointers, because edit() creates the field and
    // stores it in the member. The members are still unset when the loop starts.
    for (auto [e, name, caption, width] :
         {std::tuple{&Edit5, "Edit5", "จำนวน", 15}, std::tuple{&Edit7, "Edit7", "หน่วยนับ", 10},
          std::tuple{&Edit10, "Edit10", "ราคา/หน่วย", 15}, std::tuple{&Edit6, "Edit6", "ลด%", 10}}) {
        values->addWidget(label(Panel8, "", caption));
        values->addWidget(edit(*e, Panel8, name, width));
    }
    values->addWidget(push(Button12, Panel8, "Button12", "ราคาเดิม"));
    values->addStretch();
    grid->addLayout(values, 3, 0, 1, 3);
    Panel9 = new QWidget(Panel8);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    auto* buttons = new QHBoxLayout(Panel9);
    buttons->addWidget(push(Button11, Panel9, "Button11", "Refresh"));
    buttons->addWidget(push(Button1, Panel9, "Button1", "จบ/ยกเลิก"));
    buttons->addWidget(push(Button2, Panel9, "Button2", "ตกลง"));
    grid->addWidget(Panel9, 4, 0, 1, 3);
    Panel8->hide();
    root->insertWidget(root->indexOf(DBGrid2) + 2, Panel8);

    // The sale window's cash discount.
    if (!p) {
        // Here Edit8 becomes the cash discount in baht. It starts at "0" and is read by
        // cashDiscount() even while the panel is hidden, so its text must match the shown document
        // at all times when lines are saved.
        Panel20 = new QWidget(this);
        Panel20->setObjectName(QStringLiteral("Panel20"));
        auto* cash = new QHBoxLayout(Panel20);
        cash->addWidget(label(Panel20, "Label64", "ส่วนลดรวม(บาท)"));
        cash->addWidget(edit(Edit8, Panel20, "Edit8", 15));
        Edit8->setText(QStringLiteral("0"));
        Panel20->hide();
        root->insertWidget(root->indexOf(Panel8) + 1, Panel20);
    }

    // The supervisor unlock, over the document page.
    Panel17 = new QWidget(this);
    // The panel is in no layout of the window: it is placed by move() and sized by adjustSize(),
    // so it can lie over the page, and showUnlockPanel raises it to the front.
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel17->setAutoFillBackground(true);
    auto* unlock = new QGridLayout(Panel17);
    unlock->addWidget(label(Panel17, "Label49", "ชื่อผู้ใช้งาน"), 0, 0);
    unlock->addWidget(edit(Edit18, Panel17, "Edit18", 16), 0, 1);
    unlock->addWidget(label(Panel17, "Label57", "รหัสผ่าน"), 1, 0);
    unlock->addWidget(edit(Edit19, Panel17, "Edit19", 16), 1, 1);
    Edit18->setEchoMode(QLineEdit::Password);
    Edit19->setEchoMode(QLineEdit::Password);
    unlock->addWidget(push(Button16, Panel17, "Button16", "เข้าใช้งาน"), 2, 0);
    unlock->addWidget(push(Button17, Panel17, "Button17", "เลิก"), 2, 1);
    // This button covers the same cells as the name and password fields. Only one of the two sets
    // is shown at a time: showUnlockPanel shows the fields, and a granted unlock hides them and
    // shows this button.
    unlock->addWidget(push(Button15, Panel17, "Button15", "อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."),
                      0, 0, 3, 2);
    Button15->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Panel17->adjustSize();
    Panel17->move(61, 19);
    Panel17->hide();

    if (english()) {
        const std::pair<QAbstractButton*, const char*> captions[] = {
            {RadioGroup1->button(0), "Product No."}, {RadioGroup1->button(1), "Product Name"},
            {RadioGroup1->button(2), "Group"},       {Button12, "Old Price"},
            {Button14, "Use"},                       {Button13, "Cancel"},
            {Button23, "Open Lot-S/N"},
        };
        for (auto [b, text] : captions)
            b->setText(T(text));
    }

    connect(BitBtn1, &QPushButton::clicked, this, guard(&TradeDocWindow::BitBtn1Click));
    connect(BitBtn3, &QPushButton::clicked, this, guard(&TradeDocWindow::BitBtn3Click));
    connect(BitBtn2, &QPushButton::clicked, this, guard(&TradeDocWindow::BitBtn2Click));
    connect(Button2, &QPushButton::clicked, this, guard(&TradeDocWindow::Button2Click));
    connect(Button1, &QPushButton::clicked, this, guard(&TradeDocWindow::Button1Click));
    connect(Button11, &QPushButton::clicked, this, guard(&TradeDocWindow::list_part));
    connect(Button23, &QPushButton::clicked, this, guard(&TradeDocWindow::Button23Click));
    connect(Button12, &QPushButton::clicked, this, guard(&TradeDocWindow::Button12Click));
    connect(Button13, &QPushButton::clicked, this, guard(&TradeDocWindow::Button13Click));
    connect(Button14, &QPushButton::clicked, this, guard(&TradeDocWindow::Button14Click));
    connect(Button16, &QPushButton::clicked, this, guard(&TradeDocWindow::Button16Click));
    connect(Button17, &QPushButton::clicked, this, guard(&TradeDocWindow::Button17Click));
    connect(Button15, &QPushButton::clicked, this, guard(&TradeDocWindow::Button15Click));
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { guarded([&] { RadioGroup1Click(); }); });
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex&) { guarded([&] { DBGrid3Choose(false); }); });
    connect(DBGrid6, &QTableWidget::cellClicked, this, [this](int, int) { guarded([&] { DBGrid6Choose(); }); });
    // Only the sale window moves the product list while the user types. The purchase window
    // searches when Enter is pressed in the field.
    if (!p) {
        connect(MaskEdit1, &QLineEdit::textEdited, this, guard(&TradeDocWindow::MaskEdit1Change));
        connect(Button26, &QPushButton::clicked, this, guard(&TradeDocWindow::Button26Click));
        onEnter(Edit8, [this] { Edit8KeyPress(); });
    } else {
        onEnter(Edit8, [this] { DBEdit19->setFocus(); });
    }
    // Leaving the field by mouse or Tab also finishes the editing, so the price follows the
    // quantity without Enter.
    connect(Edit5, &QLineEdit::editingFinished, this, guard(&TradeDocWindow::Edit5Exit));
    onEnter(MaskEdit1, [this] { MaskEdit1KeyPress(); });
    // The price is set before the focus moves on. For a line that updates stock ("1") the cursor
    // skips the unit and goes to the price; for other lines it stops at the unit first.
    onEnter(Edit5, [this] {
        Edit5Exit();
        (ln.stockFlag == QLatin1String("1") ? Edit10 : Edit7)->setFocus();
    });
    onEnter(Edit7, [this] { Edit10->setFocus(); });
    onEnter(Edit10, [this] { Edit6->setFocus(); });
    onEnter(Edit6, [this] { Button2->setFocus(); });
    onEnter(Edit18, [this] { Edit19->setFocus(); });
    onEnter(Edit19, [this] { Button16->setFocus(); });
    onEnter(DBGrid3, [this] { DBGrid3Choose(true); });
    // Typing any character or pressing Enter takes the current lot, while the arrows still move
    // through the list. DBGrid6Choose leaves the focus in the quantity, so the call after it is
    // what brings the cursor to the lot field when the keyboard was used.
    DBGrid6->installEventFilter(new KeyHook(DBGrid6, KeyHook::On::Character, [this] {
        guarded([&] {
            DBGrid6Choose();
            DBEdit17->setFocus();
        });
    }));
    MaskEdit1->installEventFilter(
        new KeyHook(MaskEdit1, KeyHook::On::FocusIn, [this] { guarded([&] { MaskEdit1Enter(); }); }));
    // Enter in the line grid moves along its first six columns.
    onEnter(DBGrid2, [this] {
        // The remainder wraps the move within the row: from column 2 to 3, and from column 5 back
        // to 0. Columns from 6 on and an empty grid are left alone.
        const int column = DBGrid2->currentColumn();
        if (column >= 0 && column < 6 && DBGrid2->currentRow() >= 0)
            DBGrid2->setCurrentCell(DBGrid2->currentRow(), (column + 1) % 6);
    });
    // The keyboard path through the header.
    const std::pair<QWidget*, QWidget*> path[] = {
        {DBEdit2, DBEdit1}, {DBEdit1, ComboBox1}, {DBEdit4, ComboBox3}, {Edit3, Edit4},   {Edit4, Edit9},
        {Edit9, Edit11},    {Edit11, Edit12},     {Edit12, Edit13},     {Edit13, Edit14},
    };
    for (auto [from, to] : path)
        onEnter(from, [to] { to->setFocus(); });
    onEnter(ComboBox1->lineEdit(), [this] {
        ComboBox1Chosen();
        DBEdit4->setFocus();
    });
    onEnter(ComboBox3->lineEdit(), [this] { DBEdit3->setFocus(); });
    // Enter goes on to DBEdit6 only in the purchase window with haveVat "0". In other cases the
    // key is still swallowed and the focus stays in the field.
    onEnter(DBEdit3, [this] {
        if (m_twin.purchase && v.haveVat == QLatin1String("0"))
            DBEdit6->setFocus();
    });
    onEnter(DBEdit6, [this] {
        if (entering())
            Button88->setFocus();
    });
    // The buttons start in the state that fits the window now; from here on setLineButtons must
    // follow each change of document or line mode.
    setLineButtons();
}

// The line buttons stand while a saved document is shown and browsed; a credit note's lines
// are entered in the credit-note window only.
void TradeDocWindow::setLineButtons() {
    // This can be called before buildLineWidgets has made the buttons, and then there is nothing
    // to set.
    if (!BitBtn1)
        return;
    // A button is visible when lines of the document may be changed at all, and enabled only while
    // no line is being entered, that is while ln.mode is "normal".
    const bool shown = browsing() && v.CurrentHeader && !creditNoteShown();
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) {
        b->setVisible(shown);
        b->setEnabled(shown && ln.mode == QLatin1String("normal"));
    }
    // Button26 exists only in the sale window. It is offered for document kinds 1, 7 and 8.
    if (Button26)
        Button26->setVisible(shown && (v.DocKind == 1 || v.DocKind == 7 || v.DocKind == 8));
}

// A document shown: the cash discount field takes its stored discount.
void TradeDocWindow::lineDocumentShown() {
    // The totals, saves and deletes of the sale window read the discount from this field, so it
    // has to be replaced when another document is shown. Otherwise the discount of the former
    // document would go into the totals of the new one.
    if (!m_twin.purchase && Edit8)
        Edit8->setText(number(v.CurrentHeader ? v.CurrentHeader->discount : 0));
    setLineButtons();
}

// The purchase window keeps the discount in the header field DBEdit6, the sale window in Edit8.
// Text that is empty or no number counts as 0. The value comes from the screen, not from the
// stored header.
double TradeDocWindow::cashDiscount() const {
    const QLineEdit* field = m_twin.purchase ? DBEdit6 : Edit8;
    return tamra::registers::parseNumber(field->text()).value_or(0);
}

// Works from the stored lines, not from the grid, and only fills the labels. The totals in the
// document's header are written by storeHeaderTotals in SaveLine and Edit8KeyPress.
void TradeDocWindow::RecalcTotals() {
    const DocTotals t = tamra::trade::RecalcTotals(readLines(*m_db, *v.kind, v.currentNumber), v.DocKind, v.typeVat,
                                                   cashDiscount(), m_twin.purchase);
    Label55->setText(money(t.total));
    Label19->setText(money(t.discount));
    Label16->setText(money(t.tax));
    Panel3->setText(money(t.sum_total));
}

// Permission to change and delete lines: the sale window's is the user's (or a supervisor's
// unlock); the purchase window's its own.
bool TradeDocWindow::lineEditPermitted() const {
    // The purchase flag lives in this window's line state. The sale right lives in the shared
    // state, so a change made here is also seen by other code that reads MayEditSales.
    return m_twin.purchase ? ln.lineEditAllowed : shared().MayEditSales;
}

void TradeDocWindow::showUnlockPanel() {
    Panel17->show();
    Panel17->raise();
    // The two labels have no member and are found by object name, so the names given in
    // buildLineWidgets must stay the same. All these widgets were hidden if an earlier unlock was
    // granted, so each has to be shown again.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit18, Edit19, Button16, Button17,
                                                      findChild<QLabel*>(QStringLiteral("Label49")),
                                                      findChild<QLabel*>(QStringLiteral("Label57"))})
        w->show();
    Button15->hide();
    Edit18->clear();
    Edit19->clear();
    Edit18->setFocus();
}

// Looks the typed name and password up with users::login. The order matters in the test: user is
// checked first, as its rights can be read only when a user was found.
void TradeDocWindow::Button16Click() {
    const auto user = tamra::users::login(*m_db, Edit18->text(), Edit19->text());
    // The sale window needs the right to change sales lines; the purchase window any user.
    const bool granted = user && (m_twin.purchase || tamra::rights::mayEditSales(user->rights));
    if (!granted) {
        tamra::ui::info(T("ไม่พบข้อมูลผู้มีอำนาจนี้..."), this);
        // A failed try in the sale window also takes back a right that was held before, so the
        // shared flag reflects the last attempt.
        if (!m_twin.purchase)
            shared().MayEditSales = false;
        Edit18->setFocus();
        return;
    }
    if (m_twin.purchase)
        ln.lineEditAllowed = true;
    else
        shared().MayEditSales = true;
    // Leaves Button15 alone on the panel. It stays on the page as the sign that changes are
    // allowed, and pressing it withdraws the permission again.
    for (QWidget* w : Panel17->findChildren<QWidget*>())
        w->setVisible(w == Button15);
    Button15->show();
}

// Cancels the login or, through Button15Click, ends a permission that was granted. In both cases
// the flag goes back to false.
void TradeDocWindow::Button17Click() {
    if (m_twin.purchase)
        ln.lineEditAllowed = false;
    else
        shared().MayEditSales = false;
    Panel17->hide();
}

void TradeDocWindow::Button15Click() {
    Button17Click();
}

// Starts a new line. ClearLinePanel must come before OpenLinePanel, since opening then fills in
// the unit, the balance and the partner's discount, which clearing would wipe out.
void TradeDocWindow::BitBtn1Click() {
    if (!v.CurrentHeader || creditNoteShown() || !browsing())
        return;
    ln.mode = QStringLiteral("add");
    ClearLinePanel();
    OpenLinePanel(true);
}

// Starts a change of the line at the grid's current row. Without permission only the unlock panel
// appears, and the user has to press the button again once the change is allowed.
void TradeDocWindow::BitBtn3Click() {
    if (!v.CurrentHeader || creditNoteShown() || !browsing())
        return;
    if (!lineEditPermitted()) {
        showUnlockPanel();
        return;
    }
    // A row key of 0 counts as no line, just as an empty grid does.
    if (DBGrid2->rowCount() == 0 || tamra::frames::currentRowKey(DBGrid2) == 0) {
        tamra::ui::info(english() ? T(m_twin.purchase ? "No data..." : "No Data...") : T("ไม่มีรายการแก้ไข..."), this);
        return;
    }
    ln.mode = QStringLiteral("edit");
    OpenLinePanel(false);
}

// Puts the line state and the fields back to those of an untouched new line: quantity 1, price,
// discount and balance 0, and no product loaded. Label58 is written again because
// openUnregisteredItem puts the name of its item there.
void TradeDocWindow::ClearLinePanel() {
    ln.loaded = false;
    ln.unregistered = false;
    ln.opened.reset();
    ln.code.clear();
    ln.name.clear();
    ln.mix.clear();
    ln.cost = 0;
    for (QLineEdit* e : {MaskEdit1, DBEdit17, DBEdit18, DBEdit19, Edit7})
        e->clear();
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    Edit1->setText(QStringLiteral("0"));
    if (m_twin.purchase)
        Edit8->clear();
    Label58->setText(m_twin.purchase ? T("วันสิ้นอายุ") : T("กด Enter ว่าง สำหรับคีย์ข้อมูลสด"));
}

// Opens the panel for a new line or for the line at the grid's current row. An existing line is
// read again from the database, the list is moved to its product, and then either the product or
// the line's own values fill the fields. A new line only gets starting values and waits for a
// product.
void TradeDocWindow::OpenLinePanel(bool newLine) {
    setLinePanelOpen(Panel8, DBGrid2, Panel2, true, true);
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2})
        b->setEnabled(false);
    DBGrid6->hide();
    Panel18->hide();
    RadioGroup1->button(0)->setChecked(true);
    Button12->setEnabled(true);
    Button2->setEnabled(true);
    // The line to change, captured as stored: the save and delete act on its key alone.
    ln.opened.reset();
    if (!newLine) {
        const qlonglong key = tamra::frames::currentRowKey(DBGrid2);
        // The line is looked up by its key among the lines as stored now, because the grid may be
        // out of date. If it is gone, the user is told and the panel closes again, leaving
        // ln.opened empty.
        for (const TradeLine& l : readLines(*m_db, *v.kind, v.currentNumber))
            if (l.autoKey == key)
                ln.opened = l;
        if (!ln.opened) {
            lockMessage();
            closeLinePanel();
            return;
        }
    }
    // The products are read once and kept from line to line. They are read again only when they
    // are in another order, as the code lookup below relies on ln.order 0. The Refresh button
    // calls list_part to read them at will.
    if (!ln.productsOpen || ln.order != 0) {
        ln.order = 0;
        list_part();
    }
    const QString code = ln.opened ? ln.opened->pro_no : QString();
    // firstBeginningWith matches on the beginning of the code, so it can land on another product:
    // for a line with code A1 whose product is gone, it may find A10. The test of the full code
    // further down catches this, and such a line keeps its own values.
    const int at = code.isEmpty() ? productListRow() : tamra::registers::firstBeginningWith(ln.products, code, ProductOrder::Code);
    moveProductList(at);
    Edit1->setEnabled(true);
    if (ln.opened) {
        DBGrid3->setEnabled(false);
        const TradeLine& l = *ln.opened;
        // An unregistered line, or one whose product is gone, keeps the line's own values.
        if (l.pro_no == QLatin1String("I") || at < 0 || ln.products[size_t(at)].code != code) {
            // The line counts as loaded, so OK accepts it, and as unregistered, so SaveLine stores
            // no product group or cost for it and Button2Click skips its quantity test.
            ln.loaded = true;
            ln.unregistered = true;
            ln.code = l.pro_no;
            ln.name = l.pro_name;
            ln.cutStock = QStringLiteral("0");
            ln.stockFlag = QStringLiteral("0");
            MaskEdit1->setText(l.pro_no);
            DBEdit17->setText(l.attrib);
            Edit5->setText(number(l.pro_qty));
            Edit7->setText(l.pro_unit);
            Edit10->setText(number(l.unit_price));
            Edit6->setText(number(l.discount));
        } else {
            // moveProductList has already put the list on the product of the line, and that
            // current row is what LoadLineProduct reads. It does not touch the second lot detail
            // or the expiry date, so these are filled from the line below.
            LoadLineProduct();
        }
        DBEdit18->setText(l.attrib2);
        if (m_twin.purchase)
            Edit8->setText(l.exp_date);
        MaskEdit1->setFocus();
        return;
    }
    DBGrid3->setEnabled(true);
    const int row = productListRow();
    // The unit and balance shown below belong to the row the list stands on, but no product is
    // chosen yet. With ln.loaded false, OK refuses the line until one is picked from the list or
    // by Enter in the search field.
    ln.loaded = false;
    if (row >= 0) {
        QSqlQuery q = m_db->exec(QStringLiteral("SELECT pro_unit, warn_term FROM product WHERE pro_no = ?"),
                                 {ln.products[size_t(row)].code});
        if (q.next()) {
            Edit7->setText(q.value(0).toString());
            ln.warrantyTerm = q.value(1).toString();
            DBEdit19->setText(m_twin.purchase ? ln.warrantyTerm : QString());
        }
        // This balance covers the default lot key alone, without pro_total, and balanceWithCarried
        // records that.
        ln.balance = (m_twin.purchase ? tamra::registers::PurchaseFormLotBalance
                                      : tamra::registers::LotBalance)(*m_db, ln.products[size_t(row)].code,
                                                                      v.DefaultLotKey);
        ln.balanceWithCarried = false;
        Edit1->setText(number(ln.balance));
    }
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(number(m_twin.purchase ? 0 : v.partnerDiscount));
    MaskEdit1->clear();
    DBEdit17->clear();
    DBEdit18->clear();
    MaskEdit1->setFocus();
}

// The mode must be "normal" before setLineButtons runs, because the buttons are enabled only in
// that mode.
void TradeDocWindow::closeLinePanel() {
    ln.mode = QStringLiteral("normal");
    setLinePanelOpen(Panel8, DBGrid2, Panel2, false, true);
    setLineButtons();
    DBGrid2->setFocus();
}

// Leaves the line without saving. Nothing was written while the fields were filled, so dropping
// ln.opened and closing is enough.
void TradeDocWindow::Button1Click() {
    ln.opened.reset();
    closeLinePanel();
}

// The product list, reopened in the order of the search choice.
void TradeDocWindow::list_part() {
    // An id below 0 means no button is checked and falls back to the code order. The steps after
    // this depend on their order: the new rows go into the vector the model refers to, the model
    // is reset, and then the first row is selected, or none if the list is empty.
    ln.order = RadioGroup1->checkedId() < 0 ? 0 : RadioGroup1->checkedId();
    ln.products = tamra::registers::productList(*m_db, orderOf(ln.order));
    ln.productsOpen = true;
    productModel->reload();
    moveProductList(ln.products.empty() ? -1 : 0);
}

// A negative row means nothing was found; the list then stays where it is.
void TradeDocWindow::moveProductList(int row) {
    if (row < 0)
        return;
    tamra::frames::selectRow(DBGrid3, row);
}

// Returns the current row only if it is a valid index into ln.products, else -1. Callers test for
// -1 before they use it as an index.
int TradeDocWindow::productListRow() const {
    const int row = DBGrid3->currentIndex().row();
    return row >= 0 && row < int(ln.products.size()) ? row : -1;
}

void TradeDocWindow::RadioGroup1Click() {
    list_part();
    MaskEdit1->setFocus();
}

// Runs whenever the search field takes the focus. Kinds 1 to 4 set the stock flag to "1", kinds 5
// and 6 to "0", and other kinds leave it as it was. In the sale window the flag is replaced once a
// product loads, while the purchase window keeps the one set here.
void TradeDocWindow::MaskEdit1Enter() {
    Edit1->show();
    DBEdit19->show();
    DBGrid3->setEnabled(true);
    if (v.DocKind >= 1 && v.DocKind <= 4) {
        ln.stockFlag = QStringLiteral("1");
        showStockIndicator("blue", m_twin.purchase ? "<Update Stock>" : " <Update Stock>");
    } else if (v.DocKind == 5 || v.DocKind == 6) {
        ln.stockFlag = QStringLiteral("0");
        showStockIndicator("green", m_twin.purchase ? "<Not Update Stock>" : " <Not Update Stock>");
    }
}

void TradeDocWindow::showStockIndicator(const char* colour, const char* text) {
    Shape4->setStyleSheet(QStringLiteral("background-color: %1").arg(QLatin1String(colour)));
    Label25->setText(T(text));
}

// The sale window's list follows the typing to the first product that begins with the text.
void TradeDocWindow::MaskEdit1Change() {
    moveProductList(tamra::registers::firstBeginningWith(ln.products, MaskEdit1->text(), orderOf(ln.order)));
}

// Enter in the search field. Without text, a new line in the sale window becomes an item outside
// the register, and in other cases nothing happens. With text, a product is looked for and loaded,
// and the focus goes to the list.
void TradeDocWindow::MaskEdit1KeyPress() {
    const QString typed = MaskEdit1->text();
    if (typed.isEmpty()) {
        if (!m_twin.purchase && ln.mode != QLatin1String("edit"))
            openUnregisteredItem();
        return;
    }
    // A product loads only when its code (name, group) begins with what was typed.
    const auto keyOf = [&](int row) {
        const auto& e = ln.products[size_t(row)];
        return ln.order == 1 ? e.name : ln.order == 2 ? e.group : e.code;
    };
    // The current row is kept if it fits the text, so a choice made in the list is not lost. With
    // the list on ABC and "AB" typed, ABC is loaded even if AB1 stands before it.
    int row = productListRow();
    if (row < 0 || !keyOf(row).startsWith(typed))
        row = tamra::registers::firstBeginningWith(ln.products, typed, orderOf(ln.order));
    if (row < 0) {
        tamra::ui::info(lineText("ยังไม่ได้ใส่รายการสิยค้า....", "No product data...."), this);
        return;
    }
    moveProductList(row);
    // In a search by group the field keeps the typed group, since it holds neither a code nor a
    // name.
    if (ln.order != 2)
        MaskEdit1->setText(ln.order == 1 ? ln.products[size_t(row)].name : ln.products[size_t(row)].code);
    LoadLineProduct();
    DBGrid3->setFocus();
}

// A click loads the product and leaves the focus in the list; Enter also moves on to the quantity.
// A list that is disabled takes no choice.
void TradeDocWindow::DBGrid3Choose(bool toQuantity) {
    if (productListRow() < 0 || !DBGrid3->isEnabled())
        return;
    LoadLineProduct();
    if (toQuantity)
        Edit5->setFocus();
}

// Loads the product at the list's current row into the line.
void TradeDocWindow::LoadLineProduct() {
    // Reads the product afresh from the database instead of from the list, which holds only code,
    // name and group. If the product is gone by then, the line state and the fields stay
    // unchanged.
    const int row = productListRow();
    if (row < 0)
        return;
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT pro_no, pro_name, pro_mix, pro_group, pro_unit, warn_term, cut_stock, "
                                            "lot_default, pro_sprice, pro_bprice, pro_total FROM product WHERE pro_no = ?"),
                             {ln.products[size_t(row)].code});
    if (!q.next())
        return;
    const QSqlRecord r = q.record();
    auto s = [&](int i) { return q.value(i).toString(); };
    // Three cases follow from these flags: a new line, a changed line that keeps its product, and
    // a changed line that gets another product. They decide the lot, the quantity, the price and
    // the discount.
    const bool changed = ln.opened.has_value();
    const bool sameProduct = changed && ln.opened->pro_no == s(0);
    ln.loaded = true;
    ln.unregistered = false;
    ln.code = s(0);
    ln.name = s(1);
    ln.mix = s(2);
    ln.group = s(3);
    ln.warrantyTerm = s(5);
    ln.cutStock = s(6);
    ln.lotDefault = s(7);
    // In the sale window the product's own cut_stock decides whether stock is updated; the
    // purchase window keeps the flag that MaskEdit1Enter set by document kind.
    ln.stockFlag = m_twin.purchase ? ln.stockFlag : ln.cutStock;
    if (!m_twin.purchase) {
        // The picture named after the product code comes first, then temp.jpg. If neither loads,
        // the label is cleared, so the picture of the former product does not remain.
        QPixmap picture;
        const QString folder = shared().AppPath + QStringLiteral("picture/");
        if (picture.load(folder + ln.code + QStringLiteral(".jpg")) || picture.load(folder + QStringLiteral("temp.jpg")))
            Image2->setPixmap(picture.scaled(Image2->size(), Qt::KeepAspectRatio));
        else
            Image2->clear();
        if (ln.cutStock == QLatin1String("0"))
            showStockIndicator("white", "  <Not Update Stock>");
        else
            showStockIndicator("blue", "  <Update Stock>");
    }
    // A changed line keeps its stored lot; a new one starts on the product's default lot (the
    // purchase window: today's date).
    QString lot = sameProduct ? ln.opened->attrib
                              : (m_twin.purchase ? tamra::DateToThaiText(tamra::clock::today()) : ln.lotDefault);
    // A new line starts with 1 and an unchanged product with its stored quantity. Another product
    // on a changed line starts with 0, so a line of 12 does not pass its 12 on to the new product.
    const double qty = changed ? (sameProduct ? ln.opened->pro_qty : 0) : 1;
    double price = m_twin.purchase ? q.value(9).toDouble() : q.value(8).toDouble();
    double discount = m_twin.purchase ? 0 : v.partnerDiscount;
    if (sameProduct) {
        price = ln.opened->unit_price;
        if (m_twin.purchase)
            discount = ln.opened->discount;
    }
    ln.cost = m_twin.purchase ? 0 : LastBuyPrice(*m_db, ln.code, lot);
    // Here the balance is pro_total plus the balance of the lot: a pro_total of 5 and a lot
    // balance of 3 show 8. The flag below passes on to saveLineRow that pro_total is included, so
    // both must be changed together. LoadLotChoice would show 3 for the same lot, with the flag
    // false.
    ln.balance = q.value(10).toDouble() +
                 (m_twin.purchase ? tamra::registers::PurchaseFormLotBalance : tamra::registers::LotBalance)(
                     *m_db, ln.code, lot);
    ln.balanceWithCarried = true;
    DBEdit17->setText(lot);
    Edit1->setText(number(ln.balance));
    Edit5->setText(number(qty));
    Edit7->setText(s(4));
    Edit10->setText(number(price));
    Edit6->setText(number(discount));
    DBEdit19->setText(m_twin.purchase ? (sameProduct ? DBEdit19->text() : QStringLiteral("0")) : number(ln.cost));
    if (ln.order == 0)
        MaskEdit1->setText(ln.code);
    else if (ln.order == 1)
        MaskEdit1->setText(ln.name);
}

// Row i of the table always shows ln.lots.at(i), and DBGrid6Choose relies on that when it turns
// the row back into a lot. The table must therefore not be sorted or filtered on its own.
void TradeDocWindow::LoadProductLots(const QString& code) {
    ln.lots = tamra::registers::ProductLots(*m_db, code);
    DBGrid6->setRowCount(0);
    for (const QString& lot : ln.lots) {
        const int r = DBGrid6->rowCount();
        DBGrid6->insertRow(r);
        DBGrid6->setItem(r, 0, new QTableWidgetItem(lot));
    }
}

// Opens the lot list, or closes it if it is open. The previous prices share the panel and are
// closed first, which also brings back the buttons in Panel9.
void TradeDocWindow::Button23Click() {
    Panel18->hide();
    Panel9->show();
    const int row = productListRow();
    LoadProductLots(row >= 0 ? ln.products[size_t(row)].code : QString());
    // On a changed line the list starts at the line's stored lot, compared without regard to case.
    if (ln.opened)
        for (int i = 0; i < ln.lots.size(); ++i)
            if (ln.lots.at(i).compare(ln.opened->attrib, Qt::CaseInsensitive) == 0)
                DBGrid6->selectRow(i);
    const bool show = !DBGrid6->isVisible();
    DBGrid6->setVisible(show);
    Button23->setText(show ? lineText("ปิด Lot-S/N", "Close Lot-S/N") : lineText("เปิด Lot-S/N", "Open Lot-S/N"));
    if (show)
        DBGrid6->setFocus();
}

void TradeDocWindow::DBGrid6Choose() {
    const int row = DBGrid6->currentRow();
    if (row < 0 || row >= ln.lots.size())
        return;
    // The lot goes into the field first, because LoadLotChoice reads it from there.
    DBEdit17->setText(ln.lots.at(row));
    LoadLotChoice();
    DBGrid6->hide();
    Button23->setText(lineText("เปิด Lot-S/N", m_twin.purchase ? "Open Lot-S/N" : "Lot No-S/N"));
    Edit5->setFocus();
}

// The product reloaded with the lot chosen from the lot list.
void TradeDocWindow::LoadLotChoice() {
    // Puts the list back on the typed product if it was moved meanwhile, then loads that product's
    // values for the chosen lot. The price comes from the register and the discount starts at 0,
    // whereas LoadLineProduct takes the partner's discount for a sale.
    const QString typed = MaskEdit1->text();
    if (!typed.isEmpty() && ln.order != 2) {
        const int row = tamra::registers::firstBeginningWith(ln.products, typed, orderOf(ln.order));
        // In the code order the whole code must match, apart from case, so a typed A1 does not
        // move the list to A10. In the name order the beginning of the name is enough.
        const bool exact = row >= 0 && (ln.order == 0 ? ln.products[size_t(row)].code.compare(typed, Qt::CaseInsensitive) == 0
                                                      : true);
        if (exact)
            moveProductList(row);
    }
    const int row = productListRow();
    if (row < 0)
        return;
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT pro_no, pro_name, pro_unit, pro_sprice, pro_bprice, warn_term, "
                                            "cut_stock, pro_mix, pro_group, lot_default FROM product WHERE pro_no = ?"),
                             {ln.products[size_t(row)].code});
    if (!q.next())
        return;
    const QString lot = DBEdit17->text();
    const bool sameProduct = ln.opened && ln.opened->pro_no == q.value(0).toString();
    ln.loaded = true;
    ln.unregistered = false;
    ln.code = q.value(0).toString();
    ln.name = q.value(1).toString();
    ln.warrantyTerm = q.value(5).toString();
    ln.cutStock = q.value(6).toString();
    ln.mix = q.value(7).toString();
    ln.group = q.value(8).toString();
    ln.lotDefault = q.value(9).toString();
    if (!m_twin.purchase)
        ln.stockFlag = ln.cutStock;
    const double qty = ln.opened ? (sameProduct ? ln.opened->pro_qty : 0) : 1;
    ln.cost = LastBuyPrice(*m_db, ln.code, lot, m_twin.purchase);
    ln.balance = (m_twin.purchase ? tamra::registers::PurchaseFormLotBalance : tamra::registers::LotBalance)(
        *m_db, ln.code, lot);
    // Only the chosen lot is counted here, without pro_total, and saveLineRow is told so through
    // SaveLine.
    ln.balanceWithCarried = false;
    Edit1->setText(number(ln.balance));
    Edit5->setText(number(qty));
    Edit7->setText(q.value(2).toString());
    Edit10->setText(number(m_twin.purchase ? q.value(4).toDouble() : q.value(3).toDouble()));
    Edit6->setText(QStringLiteral("0"));
    if (ln.order == 0)
        MaskEdit1->setText(ln.code);
    else if (ln.order == 1)
        MaskEdit1->setText(ln.name);
    if (!m_twin.purchase)
        DBEdit19->setText(number(ln.cost));
}

// The quantity confirmed: a sale's unit price follows the level the quantity reaches.
void TradeDocWindow::Edit5Exit() {
    // The price is set only for sale kinds 1 and 2 and for a loaded product of the register. The
    // test for the hidden panel matters because the quantity field can also finish its editing
    // when the panel closes, after the line is done.
    if ((v.DocKind != 1 && v.DocKind != 2) || m_twin.purchase || MaskEdit1->text().isEmpty() || !ln.loaded ||
        ln.unregistered || Panel8->isHidden())
        return;
    // An unreadable quantity leaves the price alone without a message here; Button2Click reports
    // it when the line is confirmed.
    if (!tamra::registers::parseNumber(Edit5->text()))
        return;
    // The shop's steps, read once for the window.
    if (!ln.shopSteps) {
        // If the steps cannot be read, five zeros are kept instead. These count as read too, so
        // the database is not asked again for this window.
        const auto scale = tamra::registers::readScaleSteps(*m_db);
        ln.shopSteps = scale ? scale->levels : std::array<double, 5>{};
    }
    Edit10->setText(PriceLevelByQty(Edit5->text(), *ln.shopSteps, productPrices(*m_db, ln.code)));
}

// Lists the earlier prices of the current product for this document's partner. Row i of the table
// matches ln.previous[i]. Panel9 is hidden meanwhile, so the line cannot be confirmed until the
// prices are closed; Button13Click brings it back.
void TradeDocWindow::Button12Click() {
    const int row = productListRow();
    ln.previous = row < 0 ? std::vector<double>{}
                          : previousPrices(*m_db, *v.kind, ln.products[size_t(row)].code, v.partnerCode);
    DBGrid5->setRowCount(0);
    for (double price : ln.previous) {
        const int r = DBGrid5->rowCount();
        DBGrid5->insertRow(r);
        DBGrid5->setItem(r, 0, new QTableWidgetItem(money(price)));
    }
    if (!ln.previous.empty())
        DBGrid5->selectRow(0);
    Button14->setEnabled(!ln.previous.empty());
    DBGrid6->hide();
    Panel9->hide();
    Panel18->show();
}

void TradeDocWindow::Button13Click() {
    Panel18->hide();
    Panel9->show();
}

void TradeDocWindow::Button14Click() {
    const int row = DBGrid5->currentRow();
    // The price is taken from ln.previous and not from the cell, whose text carries thousands
    // commas: "1,234.50" would later be read as 0.
    if (row >= 0 && row < int(ln.previous.size()))
        Edit10->setText(number(ln.previous[size_t(row)]));
    Button13Click();
}

// The line OK: the checks in order, the save, the next line mode.
void TradeDocWindow::Button2Click() {
    // Nothing is written before all checks have passed, and a refused check leaves the panel open
    // with what was typed. On success the line is saved, grid and totals are read again, and the
    // panel closes or starts the next line.
    if (ln.mode == QLatin1String("normal"))
        return;
    const bool newLine = ln.mode == QLatin1String("add");
    if (!ln.loaded || MaskEdit1->text().isEmpty()) {
        tamra::ui::info(lineText("ยังไม่ได้ใส่รายการสิยค้า....", "No product data...."), this);
        return;
    }
    if (m_twin.purchase) {
        if (DBEdit17->text().isEmpty()) {
            tamra::ui::info(english() ? T("Undefine LOT NO. or S/N .... Cannot save...")
                                      : T("ไม่ได้กำหนด LOT NO.  หรือ  S/N ไม่สามารถบันทึกข้อมูลได้.... "),
                            this);
            // Today's date is filled in as a lot after the message, but the save still stops, so
            // the user can change it before pressing OK again.
            DBEdit17->setText(tamra::DateToThaiText(tamra::clock::today()));
            DBEdit17->setFocus();
            return;
        }
        // Only new lines of kinds 3 and 4 are tested against lots already received. A changed line
        // would otherwise find its own stored lot and be refused.
        if ((v.DocKind == 3 || v.DocKind == 4) && newLine && lotReceivedBefore(*m_db, ln.code, DBEdit17->text())) {
            tamra::ui::info(lotTakenText(ln.code, DBEdit17->text()), this);
            return;
        }
        // Purchase kinds 5 and 6 are stored with an empty lot, so a lot typed for them is dropped
        // here, before SaveLine reads the field.
        if (v.DocKind == 5 || v.DocKind == 6)
            DBEdit17->clear();
    }
    // Every number is checked before it is used.
    for (QLineEdit* e : {Edit5, Edit1, Edit6, Edit10})
        if (!tamra::IsValidNumber(e->text(), this)) {
            e->setFocus();
            return;
        }
    const double q = numberOf(Edit5->text());
    // The stored quantity is passed to the stock test only if both product and lot are unchanged.
    // With another lot, the old quantity says nothing about the balance of the new one, and 0 is
    // passed.
    const bool sameLot = ln.opened && ln.opened->pro_no == ln.code && ln.opened->attrib == DBEdit17->text();
    // In the sale window only products with cut_stock "1" are tested against the balance.
    const bool tested = m_twin.purchase || ln.cutStock == QLatin1String("1");
    if (!ln.unregistered && quantityRefused(m_twin.purchase, v.DocKind, tested, newLine, q, ln.balance,
                                            sameLot ? ln.opened->pro_qty : 0)) {
        tamra::ui::info(noStockText(), this);
        return;
    }
    if (!SaveLine())
        return;
    // The lines are read again before the totals, since saving one line of a sale can also change
    // the prices of others through repriceGroup.
    LoadDocLines();
    RecalcTotals();
    const QString autoPilot = shared().AutoPilot;
    // With "1", a new line is followed at once by an empty panel for the next one, while a changed
    // line closes the panel. With "0", the panel closes in both cases. Other values leave it open
    // in its present mode.
    if (autoPilot == QLatin1String("1") && newLine) {
        ClearLinePanel();
        OpenLinePanel(true);
    } else if (autoPilot == QLatin1String("1") || autoPilot == QLatin1String("0")) {
        ln.opened.reset();
        closeLinePanel();
    }
    DBEdit17->clear();
}

// Saves the line being entered, then the header totals.
bool TradeDocWindow::SaveLine() {
    // Gathers the line from the fields, the line state and the shown header, and hands it to
    // saveLineRow. CurrentHeader must be set; BitBtn1Click and BitBtn3Click make sure of that
    // before the panel opens.
    const bool newLine = ln.mode == QLatin1String("add");
    LineSave s;
    s.kind = v.kind;
    s.purchase = m_twin.purchase;
    s.vatMode = v.typeVat;
    s.withCarried = ln.balanceWithCarried;
    s.unregistered = ln.unregistered;
    TradeLine& l = s.line;
    // Copying the opened line first keeps its key and the columns not set below. The old code, lot
    // and quantity travel separately, because the line's own fields are about to be overwritten
    // with the new ones.
    if (ln.opened) {
        l = *ln.opened;
        s.openedCode = ln.opened->pro_no;
        s.openedLot = ln.opened->attrib;
        s.openedQty = ln.opened->pro_qty;
    }
    const TradeHeader& h = *v.CurrentHeader;
    l.inv_no = v.currentNumber;
    // The sale window always writes the starting office. The purchase window does so for a new
    // line only and takes the header's office for a changed one.
    l.of_no = m_twin.purchase ? (newLine ? shared().StartOfficeNo : h.of_no) : shared().StartOfficeNo;
    l.inv_date = h.inv_date;
    l.inv_time = h.inv_time;
    l.cust_no = h.cust_no;
    l.pro_no = ln.code;
    l.pro_name = ln.name;
    l.pro_mix = ln.unregistered ? QString() : ln.mix;
    l.attrib = DBEdit17->text();
    l.attrib2 = DBEdit18->text();
    if (m_twin.purchase)
        l.exp_date = Edit8->text();
    l.pro_qty = numberOf(Edit5->text());
    l.pro_unit = Edit7->text();
    l.unit_price = numberOf(Edit10->text());
    l.discount = numberOf(Edit6->text());
    l.s_price = ln.unregistered ? 0 : ln.cost;
    const QString term = m_twin.purchase ? DBEdit19->text() : (ln.unregistered ? QString() : ln.warrantyTerm);
    // The warranty is counted from today, not from the date of the document. An unregistered item
    // in a sale has an empty term.
    l.warn_date = tamra::PeriodEndFromTerm(tamra::DateToThaiText(tamra::clock::today()), term, this);
    if (m_twin.purchase && newLine && (v.DocKind == 3 || v.DocKind == 4)) {
        // The lot-default question.
        if (shared().LangCode == QLatin1String("0") || shared().LangCode == QLatin1String("1")) {
            // Yes makes the entered lot the product's default for selling; No keeps the default
            // read with the product and names it to the user. With a language code other than "0"
            // or "1" there is no question and the default is kept.
            if (tamra::ui::askYesNo(lineText("ต้องการให้ Lot No. หรือ S/N นี้ เป็น ค่าปริยาย ที่จะขายหรือไม่... ",
                                             "Use Lot No. or S/N as lot default ?... "),
                                    this)) {
                s.lotDefault = l.attrib;
            } else {
                s.lotDefault = ln.lotDefault;
                tamra::ui::info(english() ? QStringLiteral("Use  ") + ln.lotDefault + QStringLiteral("  as Lot Default...")
                                          : QStringLiteral("ใช้  ") + ln.lotDefault + QStringLiteral("  เป็น Lot Default..."),
                                this);
            }
        } else {
            s.lotDefault = ln.lotDefault;
        }
    }
    const LineSaveResult r = saveLineRow(*m_db, s);
    // saveLineRow can still refuse for stock or for the lot after the checks in Button2Click.
    // False keeps the panel open, so the user can correct the line and try again.
    switch (r.outcome) {
    case LineOutcome::Saved:
        break;
    case LineOutcome::NoStock:
        tamra::ui::info(noStockText(), this);
        return false;
    case LineOutcome::LotTaken:
        tamra::ui::info(lotTakenText(l.pro_no, l.attrib), this);
        return false;
    default:
        lockMessage();
        return false;
    }
    // Repricing comes after the save, so that the new quantity is among the stored lines, and
    // before the header totals, so that these include the new prices.
    if (!m_twin.purchase)
        repriceGroup(l.pro_mix);
    // The line is already stored at this point. A failure to store the totals is therefore only
    // reported, and true is returned so that the caller reloads the grid and does not let the same
    // line be saved twice.
    if (storeHeaderTotals(*m_db, *v.kind, v.currentNumber, v.typeVat, cashDiscount(), m_twin.purchase) !=
        LineOutcome::Saved) {
        tamra::ui::info(T("ไม่มสามารถ รวมยอดสุดท้ายได้...  ตรวจดูรายการนี้ใหม่ อีกครั้ง..."), this);
        return true;
    }
    ln.opened.reset();
    Panel19->setText(T("บันทึกข้อมูลเสร็จแล้ว..."));
    Panel19->show();
    Timer1->start();
    return true;
}

// Only a failed repricing is reported. Other outcomes pass silently, and nothing is returned, so
// the callers carry on in either case.
void TradeDocWindow::repriceGroup(const QString& group) {
    if (RepriceByQuantity(*m_db, *v.kind, v.currentNumber, group, v.typeVat, v.autoMix, cashDiscount()) ==
        RepriceOutcome::Failed)
        tamra::ui::info(T("ไม่สามารถบันทึกข้อมูลได้ได้ ข้อมูลถูกยกเลิก...  ต้องทำรายการนี้ใหม่อีกครั้ง ... "), this);
}

// Deletes the line at the grid's current row. In the sale window this needs the same permission as
// a change; the purchase window asks for none here. With a language code other than "0" or "1"
// nothing is done.
void TradeDocWindow::BitBtn2Click() {
    if (!v.CurrentHeader || creditNoteShown() || !browsing())
        return;
    if (!m_twin.purchase && !lineEditPermitted()) {
        showUnlockPanel();
        return;
    }
    const QString lang = shared().LangCode;
    if (lang != QLatin1String("0") && lang != QLatin1String("1"))
        return;
    const qlonglong key = tamra::frames::currentRowKey(DBGrid2);
    std::optional<TradeLine> line;
    // Reads the stored line by its key, as its product, lot and quantity are needed for the stock
    // test, for the delete and afterwards for the repricing.
    for (const TradeLine& l : readLines(*m_db, *v.kind, v.currentNumber))
        if (l.autoKey == key)
            line = l;
    if (!line) {
        tamra::ui::info(lineText("ไม่มีรายการลบ...", "No Data..."), this);
        return;
    }
    const QString refused = lineText("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... ", "Cannot Delete... Product not enought.");
    // A deleted receipt takes its quantity out of the lot again, so kinds 3 and 4 are tested
    // against the balance before the user is asked. deleteLineRow can refuse for stock as well,
    // and the same message is shown then.
    if (m_twin.purchase && (v.DocKind == 3 || v.DocKind == 4) &&
        purchaseDeleteRefused(line->pro_qty, tamra::registers::PurchaseFormLotBalance(*m_db, line->pro_no, line->attrib))) {
        tamra::ui::info(refused, this);
        return;
    }
    if (!tamra::ui::askYesNo(lineText("ต้องการลบข้อมูลนี้ ?", "Confirm Delete ?"), this))
        return;
    const LineDelete d{v.kind, m_twin.purchase, v.currentNumber, key, v.typeVat, cashDiscount(),
                       line->pro_no, line->attrib, line->pro_qty};
    const LineOutcome out = deleteLineRow(*m_db, d);
    if (out == LineOutcome::NoStock) {
        tamra::ui::info(refused, this);
        return;
    }
    if (out != LineOutcome::Saved) {
        tamra::ui::info(lineText("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่...", "Not Complete ... Try again."), this);
        return;
    }
    tamra::ui::info(lineText("ลบรายการแล้ว...", "Deleted..."), this);
    // The group of the deleted line is repriced because its total quantity has changed. This
    // happens before LoadDocLines, so the grid and the totals show the new prices.
    if (!m_twin.purchase)
        repriceGroup(line->pro_mix);
    LoadDocLines();
    RecalcTotals();
}

// The sale window's cash discount: shown for a document with lines.
void TradeDocWindow::Button26Click() {
    if (DBGrid2->rowCount() == 0) {
        Panel20->hide();
        return;
    }
    Panel20->show();
    // The entry starts from 0 and not from the stored discount. Nothing is stored until Enter runs
    // Edit8KeyPress.
    Edit8->setText(QStringLiteral("0"));
    Edit8->setFocus();
}

// Stores the cash discount with the header totals when Enter is pressed. Text that is no number
// leaves the panel open. Hiding the panel keeps the text, from which cashDiscount() takes the
// value just afterwards.
void TradeDocWindow::Edit8KeyPress() {
    if (!tamra::IsValidNumber(Edit8->text(), this))
        return;
    Panel20->hide();
    const TradeHeader& h = *v.CurrentHeader;
    if (storeHeaderTotals(*m_db, *v.kind, v.currentNumber, v.typeVat, cashDiscount(), false,
                          std::pair{h.sale_no, h.sale_name}) != LineOutcome::Saved) {
        lockMessage();
        return;
    }
    RecalcTotals();
}

// An item outside the register: its line typed into the dialog, handed back however it closes.
void TradeDocWindow::openUnregisteredItem() {
    // Marks the line as not loaded while the dialog is open and as loaded after it. From then on
    // it is confirmed with OK like any other line, but without a product, a cost or a stock
    // balance behind it.
    ln.loaded = false;
    RadioGroup1->button(1)->setChecked(true);
    // The products are not read again here, so the list keeps its former order. As ln.order is no
    // longer 0, the next OpenLinePanel reads them in code order.
    ln.order = 1;
    Edit1->setText(QStringLiteral("0"));
    ln.stockFlag = QStringLiteral("0");
    ln.cutStock = QStringLiteral("0");
    showStockIndicator("red", " <Not Update Stock>");
    Edit7->clear();
    // The unit has no product to come from, so it has to be open for typing.
    Edit7->setReadOnly(false);
    Edit5->setText(QStringLiteral("1"));
    Edit10->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("0"));
    Tinput_none dialog(this);
    dialog.exec();
    const UnregisteredItem item = dialog.item();
    ln.loaded = true;
    ln.unregistered = true;
    // The code "I" is stored with the line and is how OpenLinePanel recognises an unregistered
    // item when the line is changed later. A register product with this code would be treated the
    // same way there.
    ln.code = QStringLiteral("I");
    ln.name = item.name;
    ln.mix.clear();
    ln.warrantyTerm.clear();
    ln.cost = 0;
    ln.balance = 0;
    MaskEdit1->setText(ln.code);
    // The search field holds only the code "I", so the name of the item is shown in this label
    // until ClearLinePanel restores its usual text.
    Label58->setText(item.name);
    Edit5->setText(item.qty);
    Edit7->setText(item.unit);
    Edit10->setText(item.unitPrice);
    Edit6->setText(item.discount);
    DBEdit17->clear();
    DBGrid3->setEnabled(true);
    Edit1->show();
    DBEdit19->show();
    Button2->setFocus();
}

} // namespace tamra::trade
