/*
 * Builds the credit-note window, shows the notes of one number series and adds new note headers.
 * FormState divides the work: in Normal, showNumber reads the stored document and ShowHeader
 * paints it with its lines and totals, while in Adding the same painting takes its values from
 * v.draft, which stays in memory until SpeedButton8Click inserts it. Widgets are built in the
 * constructor, but the series head and q_master are set only on first activation, and navigation
 * and the document list depend on them. Enter is handled centrally in eventFilter, by field
 * handlers first and focus chains after. State changes go through SetDocState before a document is
 * shown, since Data_MasterDataChange does nothing while adding.
 */
#include "trade/creditnotewindow.h"

#include "core/documents/money.h"
#include "core/documents/pagedlist.h"
#include "core/documents/serieslist.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "registers/registerrules.h"
#include "trade/docpartner.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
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
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::trade {

using tamra::frames::FieldEdit;

namespace {

// The literals with Thai text are UTF-8, so they must go through here; fromLatin1 would turn each
// byte into a character of its own.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

// The captions of the window's controls: Thai, and English where the English interface has its
// own (nullptr: the Thai caption stays).
struct Caption {
    const char* name;
    const char* thai;
    const char* english;
};
// The names must equal the object names given when the widgets are built, since applyCaptions
// finds its targets by them. A name without a widget is passed over silently, so a misspelt entry
// shows up only as a missing caption.
constexpr Caption kCaptions[] = {
    {"SpeedButton5", "ค้นหา", "&Search"},
    {"SpeedButton1", "เ&พิ่ม", "&Add"},
    {"SpeedButton11", "ฝาก&ต่อ", nullptr},
    {"SpeedButton4", "แ&ก้ไข", nullptr},
    {"SpeedButton3", "&ลบ", nullptr},
    {"SpeedButton6", "ไ&ม่บันทึก", "&Cancel"},
    {"SpeedButton8", "บัน&ทึก", "&Post"},
    {"SpeedButton9", "ใบส่งสิน&ค้า/ใบกำกับ", "&Print Note"},
    {"SpeedButton10", "", nullptr},
    {"SpeedButton7", "", nullptr},
    {"SpeedButton2", "เ&ลิก", "E&xit"},
    {"BitBtn1", "เพิ่ม", "&1.Add"},
    {"BitBtn3", "แก้ไข", "&2.Edit"},
    {"BitBtn2", "ลบ", "&3.Delete"},
    {"Label17", "รหัสลูกค้า", "Customer No."},
    {"Label2", "ชื่อลูกค้า ", "Customer Name"},
    {"Label31", "       ที่อยู่", "Address"},
    {"Label32", "   จังหวัด", "Province"},
    {"Label33", "รหัสไปรษณีย์", "Zip"},
    {"Label34", "       โทร.", "Tel"},
    {"Label35", "โทร. / Fax", "Fax"},
    {"Label3", "ใบสำคัญเลขที่", "Bill No."},
    {"Label5", "วันที่", "Bill Date"},
    {"Label7", "การชำระเงิน", "Credit"},
    {"Label4", "วันครบชำระ", "Due Date"},
    {"Label6", "พนักงานขาย", "Sales"},
    {"Label24", "ส่วนลดรวม (บาท)", "Discount Bath"},
    {"Label8", "อ้างถึงใบสั่งซื้อ", "Reference order"},
    {"Label50", "มูลค่าเดิม", "Old Total"},
    {"Label1", "มูลค่าที่ถูกต้อง", "True Total"},
    {"Label53", "มูลค่าลดหนี้", "Credit Total"},
    {"Label60", "ภาษี", "Tax"},
    {"Label11", "รวมสุทธิ", "Grand Total"},
    {"Label20", "เลขใบสำคัญ", "Bill No."},
    {"Label14", "รหัสสินค้า ", nullptr},
    {"Label22", "มูลค่าเดิม", "Old"},
    {"Label18", "จำนวนที่ขายได้", "Sale"},
    {"Label23", "จำนวนลดหนี้", "Credit"},
    {"Label30", "หน่วยนับ", "Unit"},
    {"Label27", "ราคา/หน่วย", "Unit Price"},
    {"Label26", "ลด %", "Disc %"},
    {"Button1", "ยกเลิก", "Cancel"},
    {"Button2", "ตกลง", "Post"},
    {"Button10", "ค้นหา", "&Search"},
    {"Button11", "ดูทั้งหมด", "&View all"},
    {"RadioGroup1", "ค้นหาโดย", " Search By "},
    {"RadioGroup1Code", "รหัสสินค้า", "Product No."},
    {"RadioGroup1Name", "ชื่อสินค้า", "Product Name"},
    {"RadioGroup3", "  ค้นหาโดย  ", " Search By "},
    {"RadioGroup3Number", "เลขใบสำคัญ", "Bill No"},
    {"RadioGroup3Date", "วันที่", "Date"},
    {"RadioGroup3Name", "ชื่อ", "Cust Name"},
    {"Label9", "ข้อมูลที่ค้นหา", "Search for..."},
    {"Button6", "กลับรายการหลัก", "Exit"},
    {"RadioGroup2", "ค้นหาโดย", " Search By "},
    {"RadioGroup2Code", "รหัส", "Cust No."},
    {"RadioGroup2Name", "ชื่อ", "Cust Name"},
    {"Label43", "ข้อมูลการค้นหา", "Search"},
    {"Button7", "ใช้ข้อมูลนี้", "Use Data"},
    {"Button3", "ยกเลิก", "Cancel"},
};

// The line grid's columns: titles Thai, English (nullptr: a hidden column).
struct LineColumn {
    const char* thai;
    const char* english;
};
// The position in this table is the grid column. showLines fills its cells in the same
// thirteen-column order, so a column added or moved here has to change there and in
// kHiddenLineColumns as well.
constexpr LineColumn kLineColumns[] = {
    {"อ้างถึง", "Invoice Ref"},  {"รหัสสินค้า", "Product No"}, {"ชื่อสินค้า", "Product Name"},
    {"รายละเอียด / SN", "Lot No - S/N"}, {"ขายได้", "Sale"}, {"ลดหนี้", "Credit"}, {"หน่วยนับ", "Qty"},
    {"ราคา/หน่วย", "Unit Price"}, {"ลด%", "Disc %"},   {"เป็นเงิน", "Amount"},    {"warn_date", nullptr},
    {"attrib2", nullptr},          {"pro_result", nullptr},
};
// Zero-based column indexes. This list does the hiding, not the null English title: column 6, the
// unit, has both titles and is hidden too. Hidden columns are still filled by showLines.
constexpr int kHiddenLineColumns[] = {6, 10, 11, 12};

// The widest texts of the fields: their columns' widths.
constexpr tamra::frames::TextLimit kLimits[] = {
    {"Edit2", 13},   {"DBEdit1", 10}, {"DBEdit3", 100}, {"DBEdit4", 10}, {"DBEdit6", 15}, {"ComboBox1", 6},
    {"ComboBox3", 80}, {"Edit5", 15}, {"Edit6", 15},    {"Edit8", 15},   {"Edit10", 15},  {"Edit15", 15},
    {"MaskEdit1", 15}, {"MaskEdit2", 12}, {"Edit19", 100}, {"Edit26", 100},
};

// The Enter chains.
constexpr tamra::frames::EnterStep kCustomerPath[] = {
    {"Edit3", "Edit4"}, {"Edit4", "Edit9"}, {"Edit9", "Edit11"}, {"Edit11", "Edit12"}, {"Edit12", "Edit13"},
    {"Edit13", "Edit14"},
};
// Each pair leads from the field left to the field entered. Two runs end at Button2: Edit5, Edit8,
// Edit15 and Edit7, Edit10, Edit6. The two mask fields lead straight to Button10.
constexpr tamra::frames::EnterStep kPanelPath[] = {
    {"Edit5", "Edit8"},  {"Edit8", "Edit15"},     {"Edit15", "Button2"},    {"Edit7", "Edit10"},
    {"Edit10", "Edit6"}, {"Edit6", "Button2"},    {"MaskEdit1", "Button10"}, {"MaskEdit2", "Button10"},
};

} // namespace

// The base class must have m_db ready by the time its constructor ends, because FormCreate leads
// to buildPages, which dereferences it for the two lists. Reading the documents themselves waits
// for firstActivation.
Tcreditnote1::Tcreditnote1(QWidget* parent)
    : DocumentWindow("Tcreditnote1", &SharedState::CreditNoteFormOpen, tamra::ui::Placement::FrameCorner,
                     QPoint(2, 1), parent) {
    FormCreate();
}

Tcreditnote1::~Tcreditnote1() = default;

bool Tcreditnote1::english() const {
    return shared().LangCode == QLatin1String("1");
}

// False when no document was read, as well as for a document of another type, so callers needn't
// test CurrentHeader first.
bool Tcreditnote1::creditNoteShown() const {
    return v.CurrentHeader && v.CurrentHeader->inv_type == CreditNoteType;
}

// Looks each widget up by object name and sets the text by its kind. QAbstractButton covers tool,
// push and radio buttons alike. A null caption is skipped, which keeps the Thai text when the
// English captions are laid over it.
void Tcreditnote1::applyCaptions(bool en) {
    for (const Caption& c : kCaptions) {
        const char* caption = en ? c.english : c.thai;
        if (!caption)
            continue;
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(c.name));
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(T(caption));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(T(caption));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(T(caption));
    }
}

// The widgets come first, because applyCaptions searches the window's children by name. Thai is
// set here whatever the language; FormActivate puts English over it when LangCode asks for it.
void Tcreditnote1::FormCreate() {
    setFailureMessage(tamra::frames::lockMessageText());
    setWindowTitle(T("ใบลดหนี้"));
    buildWidgets();
    applyCaptions(false);
    limitTexts(kLimits);
    placeWindow();
}

// Builds toolbar, main page and the other pages, then connects the signals at the end, when the
// widgets concerned exist. The order in which widgets are added is their order on screen.
void Tcreditnote1::buildWidgets() {
    auto* root = new QVBoxLayout(this);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setStyleSheet(QStringLiteral("background: silver;"));
    auto* bar = new QHBoxLayout(Panel2);
    bar->setContentsMargins(2, 2, 2, 2);
    // Sets the member pointer through the reference and appends the button to the bar, so the
    // sequence of calls below is the sequence of the buttons.
    auto tool = [&](QToolButton*& b, const char* name) {
        b = new QToolButton(Panel2);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
    };
    tool(SpeedButton5, "SpeedButton5");
    SpeedButton5->setToolTip(T("ค้นหา"));
    tool(SpeedButton1, "SpeedButton1");
    SpeedButton1->setToolTip(T("เพิ่มข้อมูล"));
    tool(SpeedButton11, "SpeedButton11");
    SpeedButton11->setToolTip(T("เพิ่มข้อมูล"));
    tool(SpeedButton4, "SpeedButton4");
    tool(SpeedButton3, "SpeedButton3");
    tool(SpeedButton6, "SpeedButton6");
    SpeedButton6->setToolTip(T("ยกเลิก"));
    tool(SpeedButton8, "SpeedButton8");
    SpeedButton8->setToolTip(T("บันทึก"));
    tool(SpeedButton9, "SpeedButton9");
    tool(SpeedButton10, "SpeedButton10");
    tool(SpeedButton7, "SpeedButton7");
    tool(SpeedButton2, "SpeedButton2");
    SpeedButton2->setToolTip(T("เลิกการทำงาน"));
    // The window offers no delete, header edit, receipt or document set.
    for (QToolButton* b : {SpeedButton3, SpeedButton4, SpeedButton10, SpeedButton7})
        b->hide();
    DBNavigator1 = new QWidget(Panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char*, const char*> moves[] = {
        {"DBNavigator1First", "|<"}, {"DBNavigator1Prior", "<"}, {"DBNavigator1Next", ">"}, {"DBNavigator1Last", ">|"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(moves[i].second), DBNavigator1);
        b->setObjectName(QString::fromLatin1(moves[i].first));
        nav->addWidget(b);
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked. It is the step navigate expects: 0 first, 1 previous, 2 next, 3 last.
        connect(b, &QPushButton::clicked, this, [this, i] { guarded([&] { navigate(i); }); });
    }
    bar->addWidget(DBNavigator1);
    bar->addStretch();
    root->addWidget(Panel2);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addWidget(TabSheet1);
    auto* main = new QVBoxLayout(TabSheet1);

    auto* header = new QGridLayout;
    main->addLayout(header);
    auto label = [&](const char* name) {
        auto* l = new QLabel(TabSheet1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Fields made here get the window as event filter, which gives them the Enter handling and the
    // selection on focus. A field created without it would take part in neither.
    auto edit = [&](QLineEdit*& e, const char* name, int width, QWidget* parentWidget) {
        e = new FieldEdit(parentWidget, width);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    const std::tuple<const char*, QLineEdit**, const char*, int> customer[] = {
        {"Label17", &Edit2, "Edit2", 100},   {"Label2", &Edit3, "Edit3", 260},   {"Label31", &Edit4, "Edit4", 260},
        {nullptr, &Edit9, "Edit9", 260},      {"Label32", &Edit11, "Edit11", 120}, {"Label33", &Edit12, "Edit12", 70},
        {"Label34", &Edit13, "Edit13", 120}, {"Label35", &Edit14, "Edit14", 120},
    };
    int row = 0;
    // A null label leaves the first column empty, as for Edit9, the second address line. The row
    // number rises only with the field, so a label and its field share a row.
    for (const auto& [l, e, name, width] : customer) {
        if (l)
            header->addWidget(label(l), row, 0);
        header->addWidget(edit(*e, name, width, TabSheet1), row++, 1);
    }
    header->addWidget(label("Label3"), 0, 2);
    header->addWidget(edit(DBEdit2, "DBEdit2", 110, TabSheet1), 0, 3);
    header->addWidget(label("Label5"), 1, 2);
    header->addWidget(edit(DBEdit1, "DBEdit1", 90, TabSheet1), 1, 3);
    // With a mask set, the field's text keeps the separators, so a date left blank reads as "//"
    // and not as an empty text.
    DBEdit1->setInputMask(QStringLiteral("99/99/9999"));
    header->addWidget(label("Label7"), 2, 2);
    ComboBox1 = new QComboBox(TabSheet1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(tamra::registers::creditTerms(false));
    ComboBox1->addItem(QString());
    header->addWidget(ComboBox1, 2, 3);
    header->addWidget(label("Label4"), 3, 2);
    header->addWidget(edit(DBEdit4, "DBEdit4", 90, TabSheet1), 3, 3);
    header->addWidget(label("Label6"), 4, 2);
    ComboBox3 = new QComboBox(TabSheet1);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // Editable, so that ShowHeader can display a stored salesperson who is no longer among the
    // entries.
    ComboBox3->setEditable(true);
    header->addWidget(ComboBox3, 4, 3);
    header->addWidget(label("Label24"), 5, 2);
    header->addWidget(edit(DBEdit6, "DBEdit6", 90, TabSheet1), 5, 3);
    header->addWidget(Label8 = label("Label8"), 6, 2);
    header->addWidget(edit(DBEdit3, "DBEdit3", 200, TabSheet1), 6, 3);
    header->addWidget(Label29 = label("Label29"), 7, 2);
    header->addWidget(Shape2 = label("Shape2"), 7, 3);
    Shape2->setFixedSize(16, 16);
    header->addWidget(Image1 = label("Image1"), 0, 4, 4, 1);

    auto* lineBar = new QHBoxLayout;
    main->addLayout(lineBar);
    for (auto [b, name] : {std::pair{&BitBtn1, "BitBtn1"}, std::pair{&BitBtn3, "BitBtn3"}, std::pair{&BitBtn2, "BitBtn2"}}) {
        *b = new QPushButton(TabSheet1);
        (*b)->setObjectName(QString::fromLatin1(name));
        lineBar->addWidget(*b);
    }
    BitBtn1->setToolTip(T("เพิ่มรายการ"));
    BitBtn2->setToolTip(T("ลบรายการ"));
    lineBar->addWidget(Shape1 = label("Shape1"));
    Shape1->setFixedSize(16, 16);
    Shape1->setStyleSheet(QStringLiteral("background: yellow; border-radius: 8px;"));
    lineBar->addStretch();

    DBGrid2 = new QTableWidget(0, int(std::size(kLineColumns)), TabSheet1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setMinimumSize(760, 200);
    DBGrid2->installEventFilter(this);
    QStringList titles;
    for (const LineColumn& c : kLineColumns)
        titles << T(c.thai);
    DBGrid2->setHorizontalHeaderLabels(titles);
    // Hiding comes after the column count is fixed by the constructor; the titles are already set
    // for hidden columns too.
    for (int c : kHiddenLineColumns)
        DBGrid2->setColumnHidden(c, true);
    main->addWidget(DBGrid2);

    // Has to come before the next line, which puts Panel8 into the layout.
    buildLinePanel(TabSheet1);
    main->addWidget(Panel8);

    auto* totals = new QHBoxLayout;
    auto* Panel12 = new QWidget(TabSheet1);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setLayout(totals);
    main->addWidget(Panel12);
    for (auto [l, e, name] : {std::tuple{"Label50", &Edit1, "Edit1"}, std::tuple{"Label1", &Edit17, "Edit17"},
                              std::tuple{"Label53", &Edit16, "Edit16"}, std::tuple{"Label60", &Edit18, "Edit18"}}) {
        QLabel* caption = label(l);
        // Of these four captions only this one is kept in a member, because showTotals addresses
        // it later.
        if (QLatin1String(l) == QLatin1String("Label60"))
            Label60 = caption;
        totals->addWidget(caption);
        totals->addWidget(edit(*e, name, 100, TabSheet1));
        (*e)->setReadOnly(true);
        (*e)->setAlignment(Qt::AlignRight);
    }
    totals->addWidget(label("Label11"));
    totals->addWidget(Panel3 = label("Panel3"));
    Panel3->setMinimumWidth(110);
    Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // TabSheet1 was added to the stack before this, so it is the first page and the one in front
    // when the window opens.
    buildPages();

    connect(SpeedButton1, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton1Click));
    connect(SpeedButton6, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton6Click));
    connect(SpeedButton8, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton8Click));
    connect(SpeedButton2, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton2Click));
    connect(SpeedButton9, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton9Click));
    connect(SpeedButton11, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton11Click));
    connect(SpeedButton5, &QToolButton::clicked, this, guard(&Tcreditnote1::SpeedButton5Click));
    // activated is emitted for a choice by the user, not for changes made in code, so filling the
    // boxes in FormActivate or ShowHeader doesn't run ComboBox1Click.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { guarded([&] { ComboBox1Click(); }); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int) { guarded([&] { ComboBox1Click(); }); });
    // textEdited reports typing only. Text set by ShowHeader therefore doesn't flow back into the
    // draft.
    connect(DBEdit3, &QLineEdit::textEdited, this, [this](const QString& s) {
        if (FormState == Adding)
            v.draft.ref_order = s;
    });
    connect(BitBtn1, &QPushButton::clicked, this, guard(&Tcreditnote1::BitBtn1Click));
    connect(BitBtn3, &QPushButton::clicked, this, guard(&Tcreditnote1::BitBtn3Click));
    connect(BitBtn2, &QPushButton::clicked, this, guard(&Tcreditnote1::BitBtn2Click));
}

// Receives the events of the fields it was installed on. Focus events trigger side effects and go
// on to the base class; an Enter that is handled returns true and stops here, so the widget itself
// doesn't see it. Other keys pass through.
bool Tcreditnote1::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::FocusIn)
        selectWholeOnFocus(w, static_cast<QFocusEvent*>(event));
    // The due date depends on this field, so it is worked out again on leaving it. leavesField
    // decides whether the focus change counts as leaving.
    if (watched == DBEdit1 && event->type() == QEvent::FocusOut && leavesField(static_cast<QFocusEvent*>(event)))
        guarded([&] { DBEdit1Exit(); });
    if (watched == MaskEdit1 && event->type() == QEvent::FocusIn)
        MaskEdit1Enter();
    if (w && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key, Key_Enter the one on the number pad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter, by the field it is pressed in; the Enter chains for the rest.
            const std::pair<QWidget*, void (Tcreditnote1::*)()> handlers[] = {
                {Edit2, &Tcreditnote1::Edit2KeyPress},   {DBEdit1, &Tcreditnote1::DBEdit1KeyPress},
                {Edit19, &Tcreditnote1::Edit19KeyPress}, {DBGrid4, &Tcreditnote1::DBGrid4KeyPress},
                {Edit26, &Tcreditnote1::Edit26KeyPress}, {DBGrid1, &Tcreditnote1::DBGrid1KeyPress},
                {DBGrid2, &Tcreditnote1::DBGrid2KeyPress},
            };
            // A field in this table never reaches the Enter chains, even if its handler does
            // nothing in the present state. To give a field a chain step, it must not be listed
            // here.
            for (const auto& [field, handler] : handlers)
                if (w == field) {
                    guarded([&] { (this->*handler)(); });
                    return true;
                }
            if (followEnterChain(w, kCustomerPath) || followEnterChain(w, kPanelPath))
                return true;
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}

// Taking the focus off DBEdit1 also raises the focus-out event on which eventFilter recalculates
// the due date.
void Tcreditnote1::DBEdit1KeyPress() {
    if (FormState == Adding)
        DBEdit4->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::DBGrid2KeyPress() {
    // The next of the first six columns, and from the sixth back to the first.
    const int c = DBGrid2->currentColumn();
    // Without a current cell the column is -1, which leads to column 0 as well. The row never
    // changes.
    DBGrid2->setCurrentCell(DBGrid2->currentRow(), c >= 0 && c < 5 ? c + 1 : 0);
}

void Tcreditnote1::firstActivation() {
    guarded([&] { FormActivate(); });
}

// Runs the database part of the setup. SetDocState(Normal) has to precede LoadDocNumbers, or
// nothing would be shown, and v.head must be set before q_master is built on it. Both combo boxes
// are filled before the last document is shown, because ShowHeader then puts that document's texts
// into them.
void Tcreditnote1::FormActivate() {
    SharedState& s = shared();
    Panel8->hide();
    LockHeaderFields();
    Label29->setText(QStringLiteral("สนง. ") + s.OfficeNo);
    SetDocState(Normal);
    ApplyEnglishCaptions();
    for (QLineEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6})
        e->clear();
    const auto row = tamra::settings::readSorvigsys(*m_db);
    v.officeNo = row.text("OF_NO").trimmed();
    v.view1 = row.text("VIEW1");
    v.typeVat = row.text("TYPE_VAT");
    // The head also feeds seriesRows and insertCreditNote, so list, navigation and saving stay
    // within the same series.
    v.head = tradeSeriesHead(*m_db, creditNoteKind());
    q_master = std::make_unique<tamra::documents::SeriesList>(
        *m_db, tamra::documents::NumberedTable{QStringLiteral("invoice"), QStringLiteral("inv_no")}, v.head);
    // The shop's picture; a missing or unreadable file leaves the place empty.
    QPixmap picture;
    if (picture.load(s.AppPath + QStringLiteral("business.jpg")))
        Image1->setPixmap(picture.scaled(QSize(160, 80), Qt::KeepAspectRatio));
    PageControl1->setCurrentWidget(TabSheet1);
    Panel3->clear();
    SetInitialButtons();
    ComboBox1->setEditText(QStringLiteral("    "));
    // The Thai terms and the blank entry from buildWidgets are replaced, not added to, as the
    // terms in the two languages are separate lists.
    if (english()) {
        ComboBox1->clear();
        ComboBox1->addItems(tamra::registers::creditTerms(true));
        ComboBox1->setCurrentIndex(0);
    }
    ComboBox3->clear();
    // Only names are loaded. The matching code is looked up by name when a choice is made and
    // again when the note is saved.
    QSqlQuery staff = m_db->exec(QStringLiteral("SELECT sale_name FROM sale ORDER BY sale_name, sale_no"));
    while (staff.next())
        ComboBox3->addItem(staff.value(0).toString());
    // An index of -1 means no entry, for an empty sale table.
    ComboBox3->setCurrentIndex(ComboBox3->count() > 0 ? 0 : -1);
    LoadDocNumbers();
    DBEdit2->setFocus(Qt::OtherFocusReason);
}

// Lays the English texts over the Thai ones and returns at once for a Thai interface. Columns with
// a null title keep the Thai one. For list_cust this is the one place where the English titles are
// set: Edit2KeyPress sets titles only for Thai.
void Tcreditnote1::ApplyEnglishCaptions() {
    if (!english())
        return;
    applyCaptions(true);
    for (int i = 0; i < int(std::size(kLineColumns)); ++i)
        if (kLineColumns[i].english)
            DBGrid2->horizontalHeaderItem(i)->setText(T(kLineColumns[i].english));
    invoiceLinesTitles(true);
    numberList->setTitles({QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("Customer Name")});
    list_cust->setTitles({QStringLiteral("Customer No"), QStringLiteral("Customer Name")});
}

// Opens the window on the last document of the series. An empty number is allowed and leads to an
// empty window.
void Tcreditnote1::LoadDocNumbers() {
    showNumber(q_master->last());
}

// Allowed only while a stored document is shown. During adding, currentNumber is a temporary text
// that has no place in the series. An empty answer, as when there is nothing further in that
// direction, leaves the present document in view.
void Tcreditnote1::navigate(int step) {
    if (v.currentNumber.isEmpty() || FormState != Normal)
        return;
    const QString next = step == 0   ? q_master->first()
                         : step == 1 ? q_master->before(v.currentNumber)
                         : step == 2 ? q_master->after(v.currentNumber)
                                     : q_master->last();
    if (!next.isEmpty())
        showNumber(next);
}

// Line edits become read-only, so their text can still be selected and copied, while the combo
// boxes are disabled altogether.
void Tcreditnote1::LockHeaderFields() {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14, DBEdit1, DBEdit2, DBEdit3, DBEdit4,
                         DBEdit6})
        e->setReadOnly(true);
    ComboBox1->setEnabled(false);
    ComboBox3->setEnabled(false);
}

// Opens fewer fields than LockHeaderFields closes. Name, address and telephone stay read-only
// because they are filled from the customer record, and DBEdit2 because the number is assigned on
// saving.
void Tcreditnote1::UnlockHeaderFields() {
    for (QLineEdit* e : {Edit2, DBEdit1, DBEdit3, DBEdit4, DBEdit6})
        e->setReadOnly(false);
    DBEdit2->setReadOnly(true);
    ComboBox1->setEnabled(true);
    ComboBox3->setEnabled(true);
}

// FormState is what most handlers test before acting, so it changes here together with the
// coloured mark: blue for Adding, green for Editing, yellow otherwise.
void Tcreditnote1::SetDocState(const QString& state) {
    FormState = state;
    const char* colour = state == Adding ? "blue" : state == Editing ? "green" : "yellow";
    Shape2->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(QLatin1String(colour)));
}

void Tcreditnote1::SetInitialButtons() {
    for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton5, SpeedButton9})
        b->setEnabled(true);
    for (QToolButton* b : {SpeedButton7, SpeedButton6, SpeedButton8})
        b->setEnabled(false);
    DBNavigator1->show();
    v.printAllowed = true;
}

// State 1 is adding: cancel and save are on, the rest of the toolbar is off and the line buttons
// are hidden. Any other value means browsing, and 5, used after a save, also permits printing
// again. Leaving state 1 doesn't bring the line buttons back; the callers show them themselves.
void Tcreditnote1::CreditNoteToolbarState(int state) {
    const bool browse = state != 1;
    for (QToolButton* b : {SpeedButton1, SpeedButton11, SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton5})
        b->setEnabled(browse);
    SpeedButton6->setEnabled(!browse);
    SpeedButton8->setEnabled(!browse);
    DBNavigator1->setEnabled(browse);
    if (state == 1) {
        v.printAllowed = false;
        for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2),
                           static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(Shape1)})
            w->hide();
    } else if (state == 5) {
        v.printAllowed = true;
    }
    // Must come last: it narrows what was just enabled and reads the printAllowed set above.
    refreshLineButtons();
}

void Tcreditnote1::refreshLineButtons() {
    // Lines and print are offered on a credit note shown, never on a tax invoice.
    const bool offered = browsing() && creditNoteShown();
    // Runs after each change of toolbar state or document, so the buttons follow both. While
    // adding, or with no document, they are off.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3})
        b->setEnabled(offered);
    // Printing needs both a credit note in view and the permission kept in printAllowed.
    SpeedButton9->setEnabled(offered && v.printAllowed);
    SpeedButton10->setEnabled(false);
    SpeedButton7->setEnabled(false);
}

// The common way to change the document, used by navigation, the list, cancel and save. Setting
// currentNumber alone would leave header, lines and buttons on the old document.
void Tcreditnote1::showNumber(const QString& number) {
    v.currentNumber = number;
    Data_MasterDataChange();
}

// Reads the document for currentNumber and repaints the window. While adding it returns at once,
// so that the draft on screen isn't overwritten.
void Tcreditnote1::Data_MasterDataChange() {
    if (FormState == Adding)
        return;
    SpeedButton11->setVisible(!v.currentNumber.isEmpty());
    v.CurrentHeader =
        v.currentNumber.isEmpty() ? std::nullopt : readHeader(*m_db, creditNoteKind(), v.currentNumber);
    // Cleared before the header is tested, so a number that can't be read leaves an empty window
    // and not the previous customer and lines.
    v.partner.reset();
    v.lines.clear();
    if (v.CurrentHeader) {
        const TradeHeader& h = *v.CurrentHeader;
        v.lines = readCreditLines(*m_db, h.inv_no);
        v.salespersonCode = h.sale_no;
        v.salespersonName = h.sale_name;
        // The customer fields come from the customer table by the document's cust_no, so they show
        // the record as it is now.
        v.partner = partnerRow(*m_db, QStringLiteral("customer"), h.cust_no);
    }
    ShowHeader();
    // Published for use outside this window; empty when no document is shown, so an old number
    // doesn't linger.
    shared().CreditNotePrintNo = v.CurrentHeader ? v.CurrentHeader->inv_no : QString();
    refreshLineButtons();
}

// Paints the header from v.draft while adding and from CurrentHeader otherwise; missing values
// become empty fields. Anything typed but not yet copied into the draft is overwritten, so callers
// must store it first, as takeCustomer does with the date.
void Tcreditnote1::ShowHeader() {
    const tamra::registers::PickedPartner p = v.partner.value_or(tamra::registers::PickedPartner{});
    // The two arrays run in parallel: the field at one index shows the text at the same index. The
    // pointers refer to the local copy p, which lives to the end of the method.
    QLineEdit* fields[] = {Edit2, Edit3, Edit4, Edit9, Edit11, Edit12, Edit13, Edit14};
    const QString* texts[] = {&p.code, &p.name, &p.address1, &p.address2, &p.province, &p.postcode, &p.telephone, &p.fax};
    for (int i = 0; i < 8; ++i)
        showText(fields[i], *texts[i]);
    const TradeHeader h = FormState == Adding ? v.draft : v.CurrentHeader.value_or(TradeHeader{});
    showText(DBEdit2, FormState == Adding ? v.currentNumber : h.inv_no);
    showText(DBEdit1, h.inv_date);
    // While adding, the discount comes from v.custDisc, which takeCustomer sets, and not from the
    // draft.
    DBEdit6->setText(tamra::registers::numberText(FormState == Adding ? v.custDisc : h.discount));
    ComboBox1->setEditText(h.cust_cre);
    ComboBox3->setEditText(FormState == Adding ? v.salespersonName : h.sale_name);
    showText(DBEdit4, h.due_date);
    showText(DBEdit3, h.ref_order);
    showLines();
    showTotals();
}

void Tcreditnote1::showLines() {
    // Going through zero rows drops the old items and the old current cell before the new rows are
    // made.
    DBGrid2->setRowCount(0);
    const int count = int(v.lines.size());
    DBGrid2->setRowCount(count);
    for (int r = 0; r < count; ++r) {
        const CreditLine& l = v.lines[size_t(r)];
        // The order must be that of kLineColumns, including the hidden ones at 6, 10, 11 and 12;
        // the inner loop writes each cell to the column of its index.
        const QString cells[] = {l.inv_ref,
                                 l.pro_no,
                                 l.pro_name,
                                 l.attrib,
                                 tamra::registers::numberText(l.pro_sale),
                                 tamra::registers::numberText(l.pro_qty),
                                 l.pro_unit,
                                 creditMoney(l.unit_price),
                                 tamra::registers::numberText(l.discount),
                                 creditMoney(l.price),
                                 l.warn_date,
                                 l.attrib2,
                                 tamra::registers::numberText(l.pro_result)};
        for (int c = 0; c < int(std::size(cells)); ++c)
            DBGrid2->setItem(r, c, new QTableWidgetItem(cells[c]));
        // Ties the grid row to the line by its key, which the visible cells don't contain.
        tamra::frames::setRowKey(DBGrid2, r, l.key);
    }
    if (count > 0)
        DBGrid2->setCurrentCell(0, 0);
}

void Tcreditnote1::showTotals() {
    // Worked out anew from v.lines each time, so the lines must be loaded first. The callback
    // fetches the value of a referenced document from the database when the calculation asks for
    // it.
    v.totals = CreditNoteTotals(v.lines, v.typeVat, [&](const QString& ref) { return documentValue(*m_db, ref); });
    Label60->show();
    Edit1->setText(creditMoney(v.totals.former));
    Edit17->setText(creditMoney(v.totals.correct));
    Edit16->setText(creditMoney(v.totals.credit));
    Edit18->setText(creditMoney(v.totals.vat));
    Panel3->setText(creditMoney(v.totals.net));
}

// The toolbar is visible only with the main page, so adding, cancelling or navigating can't be
// started from a search page.
void Tcreditnote1::showPage(QWidget* page) {
    PageControl1->setCurrentWidget(page);
    Panel2->setVisible(page == TabSheet1);
}

void Tcreditnote1::CalcDueDate() {
    // The full name is needed because this method hides the free function of the same name. Date
    // and term are read from the screen, so both fields must be up to date before the call; the
    // result goes to the draft and to DBEdit4.
    v.draft.due_date = tamra::trade::CalcDueDate(DBEdit1->text(), ComboBox1->currentText(), this);
    DBEdit4->setText(v.draft.due_date);
}

// Starts a draft in memory; nothing is written to the database. Adding is set first, so that a
// change of document can no longer load over the fields. They are cleared by hand, as ShowHeader
// runs only once a customer has been taken.
void Tcreditnote1::SpeedButton1Click() {
    SetDocState(Adding);
    ComboBox3->setEditText(QString());
    v.salespersonName.clear();
    UnlockHeaderFields();
    CreditNoteToolbarState(1);
    v.partner.reset();
    for (QLineEdit* e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, DBEdit6, Edit2, Edit3, Edit4, Edit9, Edit11, Edit12,
                         Edit13, Edit14})
        e->clear();
    ComboBox1->setEditText(QString());
    Edit1->setText(QStringLiteral("0"));
    Edit16->setText(QStringLiteral("0"));
    DBGrid2->setRowCount(0);
    v.lines.clear();
    // A new credit note starts with empty texts and zeros.
    v.draft = TradeHeader{};
    // A placeholder such as TEMP4711, with a number from 0 to 999998 and no padding. ShowHeader
    // shows it until the note is saved, when NextDocNo supplies the real number.
    v.currentNumber = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
    v.totals = {};
    v.custDisc = 0;
    v.draft.inv_date = tamra::DateToThaiText(tamra::clock::today());
    // The field and the draft must agree here, because CalcDueDate reads the field and ShowHeader
    // the draft.
    DBEdit1->setText(v.draft.inv_date);
    Panel3->clear();
    Edit2->setFocus(Qt::OtherFocusReason);
}

// Dropping the draft needs no database work. Normal has to be set before showNumber, or
// Data_MasterDataChange would return early and leave the draft's texts on screen.
void Tcreditnote1::SpeedButton6Click() {
    SetDocState(Normal);
    LockHeaderFields();
    showPage(TabSheet1);
    // CreditNoteToolbarState(1) hid these, and no other toolbar state shows them again.
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(Shape1)})
        w->show();
    CreditNoteToolbarState(4);
    showNumber(q_master->last());
    Edit2->setFocus(Qt::OtherFocusReason);
}

// Enter in the customer code: an empty field opens the customer search, a lone "+" does nothing,
// and anything else is looked up as a code. Outside adding, the key has no effect.
void Tcreditnote1::Edit2KeyPress() {
    if (FormState != Adding)
        return;
    const QString code = Edit2->text().trimmed();
    if (code.isEmpty()) {
        showPage(fine_cust_mobile);
        // setChecked doesn't emit clicked, so RadioGroup2Click doesn't run; the search field is
        // cleared and focused further down.
        RadioGroup2Name->setChecked(true);
        // Sorted by name, with cust_no to settle equal names. Edit26KeyPress counts rows by
        // exactly this order, so the two must change together.
        list_cust->setQuery({{QStringLiteral("cust_no"), QStringLiteral("cust_name")},
                             QStringLiteral("customer"),
                             {},
                             {},
                             QStringLiteral("cust_name"),
                             QStringLiteral("cust_no")});
        if (!english())
            list_cust->setTitles({T("รหัส"), T("ชื่อ")});
        Edit26->clear();
        Edit26->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (code == QLatin1String("+"))
        return;
    takeCustomer(code);
    Edit2->setFocus(Qt::OtherFocusReason);
}

// Puts a customer into the draft, from a typed code or from the search page. An unknown code gives
// a message and returns to an empty Edit2.
void Tcreditnote1::takeCustomer(const QString& code) {
    v.partner = partnerRow(*m_db, QStringLiteral("customer"), code);
    if (!v.partner) {
        tamra::ui::info(T("ไม่พบ รหัสลูกค้านี้.."), this);
        Edit2->clear();
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    v.draft.cust_cre = v.partner->creditTerm;
    v.custDisc = v.partner->discount;
    // The box has to hold the customer's term before CalcDueDate, which reads the term from the
    // box and not from the draft.
    ComboBox1->setEditText(v.draft.cust_cre);
    CalcDueDate();
    // Taking a customer also drops a reference typed earlier; ShowHeader then empties DBEdit3.
    v.draft.ref_order.clear();
    // Saves a date just typed. Without this, ShowHeader would put the draft's older date back into
    // the field.
    v.draft.inv_date = DBEdit1->text();
    ShowHeader();
}

// Serves both combo boxes, so a choice in either one refreshes salesperson, term and due date
// together.
void Tcreditnote1::ComboBox1Click() {
    if (FormState == Adding) {
        v.salespersonName = ComboBox3->currentText();
        // A name not found in the table keeps the code chosen before. That is tolerable only
        // because saving looks the code up again.
        v.salespersonCode = SalespersonCodeByName(*m_db, v.salespersonName).value_or(v.salespersonCode);
        v.draft.cust_cre = ComboBox1->currentText();
        CalcDueDate();
    }
    ComboBox3->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::DBEdit1Exit() {
    if (FormState != Adding)
        return;
    v.draft.inv_date = DBEdit1->text();
    CalcDueDate();
}

// Saves the draft in stages: check the header, read the discount, obtain a number, insert, then
// show the stored note. Each failure returns with FormState still Adding, so the entries stay on
// screen and can be corrected or saved again.
void Tcreditnote1::SpeedButton8Click() {
    if (FormState != Adding)
        return;
    const bool en = english();
    // A term of blanks only counts as no term; any other text is passed on as typed, with its
    // spaces.
    const QString term = ComboBox1->currentText().trimmed().isEmpty() ? QString() : ComboBox1->currentText();
    const HeaderCheck check = checkHeader(DBEdit1->text(), term, ComboBox3->currentText().trimmed(),
                                          v.partner ? v.partner->code : QString(), headerCheckTexts(false, en));
    showPage(TabSheet1);
    // All the messages are shown, one after another, before the method gives up, so the user
    // learns of every fault found in one attempt.
    for (const QString& m : check.messages)
        tamra::ui::info(m, this);
    if (check.focusTerm)
        ComboBox1->setFocus(Qt::OtherFocusReason);
    if (!check.ok())
        return;
    const QString refused = en ? QStringLiteral("Cannot save data...") : saveRefusedText();
    if (refuseNul(refused))
        return;
    // A blank discount counts as 0. Text that is no number gives an empty result, which must be
    // tested before the value is read below.
    const auto cashDiscount = tamra::registers::parseNumber(DBEdit6->text().trimmed().isEmpty() ? QStringLiteral("0")
                                                                                                 : DBEdit6->text());
    if (!cashDiscount || !tamra::documents::isStorableMoney(*cashDiscount)) {
        tamra::ui::info(T("ตัวเลข...ไม่ถูกต้อง "), this);
        DBEdit6->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The number is asked for only now, after the checks, so a draft that is cancelled or fails
    // them never asks for one.
    const DocNumber built = NextDocNo(*m_db, creditNoteKind(), v.head, false, this);
    if (!built.accepted) {
        tamra::ui::info(refused, this);
        return;
    }
    TradeHeader h;
    h.of_no = v.officeNo;
    h.inv_type = CreditNoteType;
    h.tax_rate = 7;
    // Read without a test of its own, so this relies on the header check stopping a note without a
    // customer, for which it was given an empty code.
    h.cust_no = v.partner->code;
    h.cust_name = v.partner->name;
    h.sale_name = ComboBox3->currentText();
    // The code of the name saved, not one left from an earlier choice.
    h.sale_no = SalespersonCodeByName(*m_db, h.sale_name).value_or(QString());
    h.ref_order = DBEdit3->text();
    h.cust_cre = ComboBox1->currentText();
    h.fg_ok = paymentStatusOfTerm(h.cust_cre);
    // The discount saved is the one read from the field, which may differ from the customer's own
    // that takeCustomer proposed.
    h.cust_disc = *cashDiscount;
    h.fg_bill = 0;
    h.inv_date = DBEdit1->text();
    h.inv_time = tamra::PadTimeText(tamra::clock::now().time().toString(QStringLiteral("H:mm:ss")));
    // Worked out from the date and term being saved, so the three always fit together. Text typed
    // into DBEdit4 by hand is replaced.
    h.due_date = tamra::trade::CalcDueDate(h.inv_date, h.cust_cre, this);
    DBEdit4->setText(h.due_date);
    // Refused and Locked lead to different messages but the same state: nothing is reset, and the
    // user can press save again.
    const HeaderSave saved =
        insertCreditNote(*m_db, v.head, built, h, {v.partner->taxId, v.partner->birthDate});
    if (saved.outcome == HeaderSave::Outcome::Refused) {
        tamra::ui::info(refused, this);
        return;
    }
    if (saved.outcome == HeaderSave::Outcome::Locked) {
        tamra::ui::info(en ? QStringLiteral("Cannot save data ... Do it again...") : tamra::frames::lockMessageText(),
                        this);
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(BitBtn1), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn3),
                       static_cast<QWidget*>(Shape1)})
        w->show();
    LockHeaderFields();
    // Has to come before showNumber, which would otherwise load nothing.
    SetDocState(Normal);
    CreditNoteToolbarState(5);
    // Uses the number the insert reports and reads the note back, so the window shows what was
    // stored, no longer the draft.
    showNumber(saved.number);
    DBEdit2->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::SpeedButton2Click() {
    close();
}

} // namespace tamra::trade
