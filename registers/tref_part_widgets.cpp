// The product register's controls and their captions.
#include "registers/tref_part_sql.h"

#include "registers/tref_part_fields.h"
#include "platform/textentry.h"

#include <memory>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using namespace part;

// Builds the whole register window once, then gives it its Thai or English wording. A button bar
// sits above two stacked pages, the product form and the search list, and the form's fields come
// from the kFields table. The field and label lists are filled in table order, so one index finds
// a field's spec, widget and label alike. Signals are connected after the widgets exist, and the
// captions come last because applyCaptions writes to the finished widgets without checking for
// null. A second build would append to those lists again and break the shared index.
void TRef_Part_Sql::buildWidgets() {
    auto* top = new QVBoxLayout(this);
    // The window takes its layout's size hint as a fixed size, so the user cannot resize it and it
    // follows its content when widgets are shown or hidden.
    top->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QHBoxLayout;
    // Each call appends its button to the bar at once, so the order of the calls is the order on
    // screen. That is why the navigator and Button8 are added between calls.
    auto tool = [this, bar](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1");
    SpeedButton10 = tool("SpeedButton10");
    SpeedButton3 = tool("SpeedButton3");
    SpeedButton4 = tool("SpeedButton4");
    SpeedButton11 = tool("SpeedButton11");
    // The four arrows share one container, so hiding or disabling DBNavigator1 acts on all of them
    // together.
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    // The position in both arrays is also the index in navButtons, and the connections further
    // down rely on it: 0 First, 1 Prior, 2 Next, 3 Last.
    const char* navNames[] = {"First", "Prior", "Next", "Last"};
    const char* navArrows[] = {"|<", "<", ">", ">|"};
    QToolButton* navButtons[4];
    for (int i = 0; i < 4; ++i) {
        navButtons[i] = new QToolButton(DBNavigator1);
        navButtons[i]->setObjectName(QString::fromLatin1(navNames[i]));
        navButtons[i]->setText(QString::fromLatin1(navArrows[i]));
        nav->addWidget(navButtons[i]);
    }
    bar->addWidget(DBNavigator1);
    SpeedButton6 = tool("SpeedButton6");
    Button8 = new QPushButton(this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->installEventFilter(this);
    bar->addWidget(Button8);
    bar->addStretch();
    SpeedButton2 = tool("SpeedButton2");
    top->addLayout(bar);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(PageControl1);

    // Product page.
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* page = new QVBoxLayout(TabSheet1);

    auto* panels = new QHBoxLayout;
    GroupLot = new QGroupBox(TabSheet1);
    GroupLot->setObjectName(QStringLiteral("GroupLot"));
    auto* lotLayout = new QVBoxLayout(GroupLot);
    LabelLotNote = new QLabel(GroupLot);
    lotLayout->addWidget(LabelLotNote);
    ComboBox1 = new QComboBox(GroupLot);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Must come before the lineEdit() calls below, since a combo box that is not editable returns
    // null there.
    ComboBox1->setEditable(true);
    // Text typed and confirmed with Enter stays in the edit line but does not become a new entry
    // of the lot list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(200);
    ComboBox1->lineEdit()->setMaxLength(20);
    ComboBox1->lineEdit()->installEventFilter(this);
    lotLayout->addWidget(ComboBox1);
    panels->addWidget(GroupLot);

    GroupBalance = new QGroupBox(TabSheet1);
    GroupBalance->setObjectName(QStringLiteral("GroupBalance"));
    auto* balLayout = new QGridLayout(GroupBalance);
    LabelAllLots = new QLabel(GroupBalance);
    EditBalanceAll = new QLineEdit(GroupBalance);
    EditBalanceAll->setObjectName(QStringLiteral("EditBalanceAll"));
    LabelLotCaption = new QLabel(GroupBalance);
    LabelLotCaption->setObjectName(QStringLiteral("LabelLotCaption"));
    EditBalanceLot = new QLineEdit(GroupBalance);
    EditBalanceLot->setObjectName(QStringLiteral("EditBalanceLot"));
    // Both balances are display only: they cannot be typed in, and without a focus policy neither
    // Tab nor a click stops on them.
    for (QLineEdit* e : {EditBalanceAll, EditBalanceLot}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(110);
        e->setAlignment(Qt::AlignRight);
    }
    balLayout->addWidget(LabelAllLots, 0, 0);
    balLayout->addWidget(EditBalanceAll, 0, 1);
    balLayout->addWidget(LabelLotCaption, 1, 0);
    balLayout->addWidget(EditBalanceLot, 1, 1);
    panels->addWidget(GroupBalance);
    page->addLayout(panels);

    RadioGroup2 = new QGroupBox(TabSheet1);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    auto* eanLayout = new QHBoxLayout(RadioGroup2);
    EanNo = new QRadioButton(RadioGroup2);
    EanNo->setObjectName(QStringLiteral("RadioGroup2_0"));
    EanYes = new QRadioButton(RadioGroup2);
    EanYes->setObjectName(QStringLiteral("RadioGroup2_1"));
    eanLayout->addWidget(EanNo);
    eanLayout->addWidget(EanYes);
    eanLayout->addStretch();
    // The two buttons exclude each other because they share RadioGroup2 as parent, so checking one
    // here gives the group a definite starting choice.
    EanNo->setChecked(true);
    // Shown only while adding or editing in mode 1; its room is kept while it is hidden, so the
    // fields below stay where the user saw them when Add or Edit is pressed.
    QSizePolicy eanPolicy = RadioGroup2->sizePolicy();
    eanPolicy.setRetainSizeWhenHidden(true);
    RadioGroup2->setSizePolicy(eanPolicy);
    page->addWidget(RadioGroup2);

    auto* grid = new QGridLayout;
    // A grid nested in one row of the form, so the five price columns get their own widths and do
    // not disturb the columns of the other fields.
    auto* prices = new QGridLayout; // headings over the five selling prices
    int row = 0;
    // Makes one widget and one label per kFields entry. The variable row is counted apart from i
    // because the five prices together take a single form row.
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldSpec& f = kFields[i];
        QWidget* w = nullptr;
        if (i == cUsedWith) {
            auto* m = new QPlainTextEdit(TabSheet1);
            // Without this, Tab would insert a tab character and the keyboard user could not move
            // on to the next field.
            m->setTabChangesFocus(true);
            m->setFixedHeight(48);
            // Keeps the last accepted length between signals. It is shared through a pointer
            // because a lambda that is not mutable cannot change an int it captured by value.
            auto shown = std::make_shared<int>(0);
            connect(m, &QPlainTextEdit::textChanged, this, [m, shown] {
                // The column takes 100 characters: typing stops there, and a longer stored text
                // may shrink but is never cut.
                const QString t = m->toPlainText();
                const int n = tamra::ui::characterCount(t);
                const int allowed = std::max(100, *shown);
                if (n > allowed) {
                    // setPlainText emits textChanged again, so this lambda runs nested on the
                    // shortened text and stores the new length; the outer run must then return
                    // without storing its old n. With 100 characters accepted, typing one more
                    // gives n = 101, the text goes back to 100, and the nested run records 100.
                    m->setPlainText(tamra::ui::firstCharacters(t, allowed));
                    // Replacing the text puts the cursor at the start, so it is moved to the end
                    // for typing to go on there.
                    m->moveCursor(QTextCursor::End);
                    return;
                }
                *shown = n;
            });
            w = m;
        } else {
            auto* e = new QLineEdit(TabSheet1);
            // A maxLength of zero or less in the table means the field gets no limit.
            if (f.maxLength > 0)
                tamra::ui::limitCharacters(e, f.maxLength);
            w = e;
        }
        w->setObjectName(QString::fromLatin1(f.name));
        w->installEventFilter(this);
        // Every field is added here, the prices too, before the continue below can skip the rest
        // of the step. Otherwise m_fields[i] would no longer be the widget of kFields[i].
        m_fields.push_back(w);
        auto* label = new QLabel(TabSheet1);
        label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(f.name));
        m_labels.push_back(label);
        // Needs the five price indexes to be consecutive, as p is both the column and the slot in
        // m_stepLabels, which holds five. The third price has p = 2, so its heading is LabelStep3
        // and stands above it in column 2.
        if (i >= cPrice1 && i <= cPrice5) {
            const int p = i - cPrice1;
            m_stepLabels[size_t(p)] = new QLabel(TabSheet1);
            m_stepLabels[size_t(p)]->setObjectName(QStringLiteral("LabelStep%1").arg(p + 1));
            prices->addWidget(m_stepLabels[size_t(p)], 0, p);
            w->setFixedWidth(90);
            prices->addWidget(w, 1, p);
            // Only the first price places anything in the form grid: its label serves as the
            // caption of the whole group, and the nested grid spans the four remaining columns.
            if (i == cPrice1) {
                LabelPrices = label;
                grid->addWidget(label, row, 0);
                grid->addLayout(prices, row, 1, 1, 4);
                ++row;
            } else {
                // The labels of the other prices are in no layout, so they are hidden rather than
                // left floating on the page. They still exist because applyCaptions sets a text
                // for every field index.
                label->hide();
            }
            continue;
        }
        grid->addWidget(label, row, 0);
        // These four short fields take one column and the others take four. For code, stock and
        // reorder, the free columns 2 to 4 hold the note or unit label added next.
        grid->addWidget(w, row, 1, 1, i == cCode || i == cStock || i == cReorder || i == cTax ? 1 : 4);
        if (i == cCode) {
            LabelCodeNote = new QLabel(TabSheet1);
            grid->addWidget(LabelCodeNote, row, 2, 1, 3);
        } else if (i == cStock) {
            LabelStockNote = new QLabel(TabSheet1);
            grid->addWidget(LabelStockNote, row, 2, 1, 3);
        } else if (i == cReorder) {
            LabelUnit2 = new QLabel(TabSheet1);
            LabelUnit2->setObjectName(QStringLiteral("LabelUnit2"));
            grid->addWidget(LabelUnit2, row, 2, 1, 3);
        }
        ++row;
    }
    m_fields[cCode]->setFixedWidth(140);
    m_fields[cStock]->setFixedWidth(30);
    m_fields[cTax]->setFixedWidth(60);
    m_fields[cReorder]->setFixedWidth(90);
    m_fields[cBuy]->setMaximumWidth(120);
    m_fields[cName]->setMinimumWidth(380);
    page->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(TabSheet1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(TabSheet1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(TabSheet1);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Button9 = new QPushButton(QStringLiteral("พิมพ์ฉลากสินค้า"), TabSheet1);
    Button9->setObjectName(QStringLiteral("Button9"));
    // An explicitly hidden child stays hidden when its page is shown. Its caption is set above in
    // Thai, and applyCaptions does not touch it.
    Button9->hide();
    Image1 = new QToolButton(TabSheet1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("▶"));
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(Image1);
    page->addLayout(buttons);
    // The first page added to a stacked widget becomes the current one, so the window starts on
    // the product page.
    PageControl1->addWidget(TabSheet1);

    // Search page.
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* sp = new QHBoxLayout(TabSheet2);
    auto* left = new QVBoxLayout;
    Label101 = new QLabel(TabSheet2);
    left->addWidget(Label101);
    Edit1 = new QLineEdit(TabSheet2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    left->addWidget(Edit1);
    RadioGroup1 = new QGroupBox(TabSheet2);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QHBoxLayout(RadioGroup1);
    m_keyButtons = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // The id given here is what RadioGroup1Click receives and what applyCaptions looks buttons
        // up by: 0 code, 1 name, 2 group, the same values as m_searchKey.
        m_keyButtons->addButton(r, i);
        rl->addWidget(r);
    }
    left->addWidget(RadioGroup1);
    DBGrid1 = new QTableView(TabSheet2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    DBGrid1->installEventFilter(this);
    DBGrid1->setMinimumSize(470, 330);
    m_listModel = new ProductListModel(this);
    // The model has to be set before the column widths, which are ignored for columns that do not
    // exist yet, and before selectionModel() is used below, since setModel creates a new selection
    // model.
    DBGrid1->setModel(m_listModel);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 120);
    DBGrid1->setColumnWidth(1, 230);
    left->addWidget(DBGrid1);
    Button1 = new QPushButton(TabSheet2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->installEventFilter(this);
    left->addWidget(Button1);
    sp->addLayout(left);
    auto* right = new QVBoxLayout;
    LabelPicture = new QLabel(TabSheet2);
    LabelPicture->setObjectName(QStringLiteral("LabelPicture"));
    right->addWidget(LabelPicture);
    Image2 = new QLabel(TabSheet2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(240, 240);
    Image2->setFrameShape(QFrame::Box);
    // The picture is scaled to fill the fixed square, whatever its own size or proportions.
    Image2->setScaledContents(true);
    right->addWidget(Image2);
    right->addStretch();
    sp->addLayout(right);
    PageControl1->addWidget(TabSheet2);

    // Chains each field to the one before it, so Tab follows the table order, through the prices
    // as well. Starting at 1 leaves the first field without a predecessor.
    for (size_t i = 1; i < m_fields.size(); ++i)
        QWidget::setTabOrder(m_fields[i - 1], m_fields[i]);

    connect(SpeedButton1, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton1Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton10Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton4Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &TRef_Part_Sql::Button8Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TRef_Part_Sql::SpeedButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TRef_Part_Sql::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TRef_Part_Sql::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TRef_Part_Sql::BitBtn3Click);
    connect(Button9, &QPushButton::clicked, this, &TRef_Part_Sql::Button9Click);
    connect(Image1, &QToolButton::clicked, this, &TRef_Part_Sql::Image1Click);
    connect(Button1, &QPushButton::clicked, this, &TRef_Part_Sql::Button1Click);
    // idClicked reports the user's clicks only; checking a button from code does not call the
    // slot.
    connect(m_keyButtons, &QButtonGroup::idClicked, this, &TRef_Part_Sql::RadioGroup1Click);
    // textEdited fires for the user's typing but not for setText, so code can fill or clear the
    // box without starting Edit1Change.
    connect(Edit1, &QLineEdit::textEdited, this, &TRef_Part_Sql::Edit1Change);
    connect(DBGrid1, &QTableView::clicked, this, &TRef_Part_Sql::DBGrid1CellClick);
    // Covers moves by keyboard or from code, which the clicked signal does not report. A click on
    // another row triggers both connections, and a click on the row that is already current
    // triggers just the one above.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { DBGrid1RowChange(current); });
    // The cast holds because every field except cUsedWith was created as a QLineEdit. textChanged
    // also fires when code fills the field, so the unit beside the reorder field always follows
    // it, and applyCaptions leaves that label alone.
    connect(static_cast<QLineEdit*>(m_fields[cUnit]), &QLineEdit::textChanged, LabelUnit2, &QLabel::setText);
    connect(navButtons[0], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorFirst);
    connect(navButtons[1], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorPrior);
    connect(navButtons[2], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorNext);
    connect(navButtons[3], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorLast);
    applyCaptions();
}

// Changes texts and tooltips only, so it can run again after m_english changes without rebuilding
// or reconnecting anything. It needs buildWidgets to have created the widgets first.
void TRef_Part_Sql::applyCaptions() {
    const bool en = m_english;
    // The hint has no English form and is shown as given in both languages. Without a hint the
    // button's tooltip is left as it was. An ampersand in a caption makes the character after it
    // the Alt shortcut.
    auto set = [en](QAbstractButton* b, const char* thai, const char* english, const char* hint = nullptr) {
        b->setText(u(en ? english : thai));
        if (hint)
            b->setToolTip(u(hint));
    };
    set(SpeedButton1, "เ&พิ่ม", "&Add", "เพิ่มข้อมูล");
    set(SpeedButton10, "เพิ่ม Copy ข้อมูล", "&Add Copy", "เพิ่มข้อมูล");
    set(SpeedButton3, "แ&ก้ไข", "&Edit");
    set(SpeedButton4, "ล&บ", "&Delete");
    set(SpeedButton11, "Refresh", "Refresh");
    set(SpeedButton6, "&ยกเลิก", "&Cancel");
    set(Button8, "บัน&ทึก", "&Post");
    set(SpeedButton2, "เ&ลิก", "E&xit", "เลิกการทำงาน");
    set(BitBtn1, "ค้นหา", "&Search");
    set(BitBtn2, "พิมพ์บาร์โค๊ด Ean 13", "Barcode EAN13");
    set(BitBtn3, "พิมพ์บาร์โค๊ด อื่น ๆ", "Barcode Other");
    RadioGroup2->setTitle(u(en ? " Code Ean-13  Auto Fix digit 13 " : " กำหนดรหัสหลักที่ 13 อัตโนมัติ"));
    set(EanNo, "ไม่กำหนด", "No");
    set(EanYes, "กำหนด", "Yes / Auto");
    GroupLot->setTitle(u(en ? "Lot No.- S/N" : "Lot หรือ S/N "));
    LabelLotNote->setText(u(en ? "Default lot" : " ค่าปริยายที่เลือกใช้ในการขาย"));
    GroupBalance->setTitle(u(en ? "Balance" : "จำนวนคงเหลือ"));
    LabelAllLots->setText(u(en ? "All Lot No" : "ทั้งหมดทุก LOT"));
    // Relies on m_labels holding exactly one label per kFields entry in the same order, the hidden
    // price labels included.
    for (int i = 0; i < kFieldCount; ++i)
        m_labels[size_t(i)]->setText(u(en ? kFields[i].english : kFields[i].thai));
    LabelCodeNote->setText(u(en ? "<Max 13 Digit>" : "( ไม่เกิน 13 หลัก )"));
    LabelStockNote->setText(u(en ? "0=no  1=Auto" : "0 = ไม่ตัด   1 = ตัด"));
    Image1->setToolTip(u(kHelpVideo));
    // Search page.
    Label101->setText(u(en ? "Search" : "รายการที่ค้นหา"));
    RadioGroup1->setTitle(u(en ? " Search By " : "ค้นหาโดย"));
    set(m_keyButtons->button(0), "รหัส", "Product ID.");
    set(m_keyButtons->button(1), "ชื่อ", "Product Name");
    set(m_keyButtons->button(2), "กลุ่ม", "Group");
    set(Button1, "ดูรายละเอียดสินค้า", "Det&ail");
    // Tells the user, in Thai in both languages, to keep each picture as a .jpg file named after
    // the product code in the picture folder.
    Image2->setToolTip(u("เก็บรูปสินค้าเป็นแฟ้ม .jpg ชื่อเดียวกับรหัสสินค้า ไว้ในโฟลเดอร์ picture"));
}

} // namespace tamra::registers
