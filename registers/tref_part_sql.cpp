#include "platform/placement.h"
#include "registers/tref_part_sql.h"

#include "core/sharedstate.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "printing/pricelabels.h"
#include "registers/childwindow.h"
#include "registers/productrules.h"
#include "registers/productstock.h"
#include "registers/registerrules.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;
using tamra::db::emptyIfNull;
using tamra::db::Transaction;

namespace {

// Columns of the current product: the sixteen entry fields in Enter order, then the columns
// the window shows or carries over, then those every save writes (read so that an edit can
// tell whether the row changed since).
const QStringList kColumns{
    "pro_no",     "pro_name",  "pro_unit",   "pro_group",  "tax_rate", "cut_stock",  "pro_brand",  "pro_type",
    "pro_search", "pro_bprice", "pro_sprice", "pro_sp2",  "pro_sp3",   "pro_sp4",    "pro_sp5",    "pro_rorder",
    "lot_default", "warn_term", "pro_total",  "f_vat",    "scale1",    "scale2",     "scale3",     "scale4",
    "scale5",     "pro_mix",   "how_no",     "pro_function", "price1_mix", "price2_mix", "price3_mix"};
enum Col {
    cCode = 0, cName, cUnit, cGroup, cTax, cStock, cBrand, cModel, cUsedWith, cBuy, cPrice1, cPrice2, cPrice3,
    cPrice4, cPrice5, cReorder, cLot, cWarranty, cTotal
};
constexpr int kFieldCount = 16;

bool numericColumn(int i) {
    return i == cTax || (i >= cBuy && i <= cReorder) || i == cTotal || (i >= 20 && i <= 24) || i >= 28;
}

struct FieldSpec {
    const char* name;
    const char* thai;
    const char* english;
    int maxLength;
};
const FieldSpec kFields[kFieldCount] = {
    {"DBEdit1", "รหัสสินค้า", "Product No.", 13},   {"DBEdit2", "ชื่อสินค้า", "Product Name", 40},
    {"DBEdit3", "หน่วยนับ", "Unit", 10},             {"DBEdit4", "กลุ่มสินค้า", "Group", 5},
    {"DBEdit5", "อัตราภาษี %", "Tax rate", 5},       {"DBEdit6", "การตัด STOCK", "Auto Stock", 1},
    {"DBEdit7", "ยี่ห้อ", "Brand", 40},               {"DBEdit8", "รุ่น", "Model", 100},
    {"DBMemo1", "ใช้งานกับ", "Use for", 100},         {"DBEdit10", "ราคาซื้อ", "Buy Price", 0},
    {"DBEdit11", "ราคาขาย", "Sale Price", 0},         {"DBEdit12", "", "", 0},
    {"DBEdit13", "", "", 0},                          {"DBEdit14", "", "", 0},
    {"DBEdit15", "", "", 0},                          {"DBEdit16", "จำนวนต่ำสุดที่ต้องสั่งซื้อ", "Lease to buy", 0},
};

const char* const kHelpVideo = "kvl_ref_part.mp4";

TRef_Part_Sql::LabelPreview& labelPreview() {
    static TRef_Part_Sql::LabelPreview p;
    return p;
}

QString u(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// The search list as the grid shows it: code, name and group, read a page at a time.
class ProductListModel : public QAbstractTableModel {
public:
    ProductListModel(QObject* parent) : QAbstractTableModel(parent) {}
    void reset(ProductRows* rows, QStringList titles) {
        beginResetModel();
        m_rows = rows;
        m_titles = std::move(titles);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !m_rows ? 0 : m_rows->count();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !m_rows || !index.isValid())
            return {};
        try {
            return m_rows->row(index.row())[size_t(index.column())];
        } catch (const DbError&) {
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::DisplayRole && o == Qt::Horizontal && section < m_titles.size())
            return m_titles[section];
        return {};
    }

private:
    ProductRows* m_rows = nullptr;
    QStringList m_titles;
};

void TRef_Part_Sql::setLabelPreview(LabelPreview preview) {
    labelPreview() = std::move(preview);
}

// ---------------------------------------------------------------------------------------------
// Creation and first activation.

TRef_Part_Sql::TRef_Part_Sql(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TRef_Part_Sql"));
    m_english = shared().LangCode == QLatin1String("1");
    buildWidgets();
    tamra::ui::place(this, tamra::ui::Placement::InFrame);

    const auto& s = shared();
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    m_rows = std::make_unique<ProductRows>(*m_db);
    m_list = std::make_unique<ProductRows>(*m_db);
    PageControl1->setCurrentWidget(TabSheet1);
    setWindowTitle(u(" ทะเบียน สินค้า"));
    try {
        loadRows(ProductOrder::Code);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    setCurrent(0);
    showPicture(m_rows->count() > 0 ? currentValue(QStringLiteral("pro_no")) : QString(), true);
}

TRef_Part_Sql::~TRef_Part_Sql() {
    // The grid's model reads through the connection: drop it first.
    if (DBGrid1)
        DBGrid1->setModel(nullptr);
    m_listModel = nullptr;
}

void TRef_Part_Sql::buildWidgets() {
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);

    auto* bar = new QHBoxLayout;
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
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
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
    ComboBox1->setEditable(true);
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
    EanNo->setChecked(true);
    page->addWidget(RadioGroup2);

    auto* grid = new QGridLayout;
    auto* prices = new QGridLayout; // headings over the five selling prices
    int row = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldSpec& f = kFields[i];
        QWidget* w = nullptr;
        if (i == cUsedWith) {
            auto* m = new QPlainTextEdit(TabSheet1);
            m->setTabChangesFocus(true);
            m->setFixedHeight(48);
            connect(m, &QPlainTextEdit::textChanged, this, [m] {
                // The column takes 100 characters.
                const QString t = m->toPlainText();
                if (t.size() > 100) {
                    m->setPlainText(t.left(100));
                    m->moveCursor(QTextCursor::End);
                }
            });
            w = m;
        } else {
            auto* e = new QLineEdit(TabSheet1);
            if (f.maxLength > 0)
                e->setMaxLength(f.maxLength);
            w = e;
        }
        w->setObjectName(QString::fromLatin1(f.name));
        w->installEventFilter(this);
        m_fields.push_back(w);
        auto* label = new QLabel(TabSheet1);
        label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(f.name));
        m_labels.push_back(label);
        if (i >= cPrice1 && i <= cPrice5) {
            const int p = i - cPrice1;
            m_stepLabels[size_t(p)] = new QLabel(TabSheet1);
            m_stepLabels[size_t(p)]->setObjectName(QStringLiteral("LabelStep%1").arg(p + 1));
            prices->addWidget(m_stepLabels[size_t(p)], 0, p);
            w->setFixedWidth(90);
            prices->addWidget(w, 1, p);
            if (i == cPrice1) {
                LabelPrices = label;
                grid->addWidget(label, row, 0);
                grid->addLayout(prices, row, 1, 1, 4);
                ++row;
            } else {
                label->hide();
            }
            continue;
        }
        grid->addWidget(label, row, 0);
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
    Image1 = new QToolButton(TabSheet1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("▶"));
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(Image1);
    page->addLayout(buttons);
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
    DBGrid1->setModel(m_listModel);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 120);
    DBGrid1->setColumnWidth(1, 230);
    left->addWidget(DBGrid1);
    Button1 = new QPushButton(TabSheet2);
    Button1->setObjectName(QStringLiteral("Button1"));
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
    Image2->setScaledContents(true);
    right->addWidget(Image2);
    right->addStretch();
    sp->addLayout(right);
    PageControl1->addWidget(TabSheet2);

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
    connect(Image1, &QToolButton::clicked, this, &TRef_Part_Sql::Image1Click);
    connect(Button1, &QPushButton::clicked, this, &TRef_Part_Sql::Button1Click);
    connect(m_keyButtons, &QButtonGroup::idClicked, this, &TRef_Part_Sql::RadioGroup1Click);
    connect(Edit1, &QLineEdit::textEdited, this, &TRef_Part_Sql::Edit1Change);
    connect(DBGrid1, &QTableView::clicked, this, &TRef_Part_Sql::DBGrid1CellClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) { DBGrid1RowChange(current); });
    connect(static_cast<QLineEdit*>(m_fields[cUnit]), &QLineEdit::textChanged, LabelUnit2, &QLabel::setText);
    connect(navButtons[0], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorFirst);
    connect(navButtons[1], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorPrior);
    connect(navButtons[2], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorNext);
    connect(navButtons[3], &QToolButton::clicked, this, &TRef_Part_Sql::NavigatorLast);
    applyCaptions();
}

void TRef_Part_Sql::applyCaptions() {
    const bool en = m_english;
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
    Image2->setToolTip(u("เก็บรูปสินค้าเป็นแฟ้ม .jpg ชื่อเดียวกับรหัสสินค้า ไว้ในโฟลเดอร์ picture"));
}

QString TRef_Part_Sql::say(const char* thai, const char* english) const {
    return u(m_english ? english : thai);
}

void TRef_Part_Sql::showEvent(QShowEvent* e) {
    if (!m_activated)
        FormActivate();
    if (!m_placed) {
        m_placed = true;
        // 2 pixels from the top and 27 from the left of the main window's client area, fixed size.
        placeChild(this, {Placement::Offset, QPoint(27, 2), false, false});
    }
    QWidget::showEvent(e);
}

void TRef_Part_Sql::FormActivate() {
    m_activated = true;
    setBrowseState();
    setFieldsReadOnly(true);
    RegisterMode = QStringLiteral("normal");
    m_mode = shared().ProductRegisterMode;
    if (m_mode < 1 || m_mode > 3)
        m_mode = 1;
    PageControl1->setCurrentWidget(TabSheet1);
    m_searchKey = 0;
    m_keyButtons->button(0)->setChecked(true);
    switch (m_mode) {
    case 2:
        setWindowTitle(say(" กำหนดค่าปริยายให้กับ  LOT ที่จะขาย", " Set lot default for sale"));
        for (QWidget* f : m_fields)
            f->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
        SpeedButton10->hide();
        // Edit stands at the toolbar's left edge, over Add.
        SpeedButton1->hide();
        SpeedButton3->setFixedWidth(70);
        break;
    case 3:
        setWindowTitle(say(" ทะเบียน สินค้า", " Reference Product "));
        break;
    default:
        setWindowTitle(say(" ทะเบียน สินค้า อะไหล่ และค่าบริการ", " Reference Product"));
        break;
    }
    EanNo->setChecked(true);
    try {
        readSteps();
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::readSteps() {
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale"));
    m_steps = {};
    if (q.next())
        for (int i = 0; i < 5; ++i)
            m_steps[size_t(i)] = q.value(i).toDouble();
    for (int i = 0; i < 5; ++i)
        m_stepLabels[size_t(i)]->setText(priceStepHeading(m_steps[size_t(i)]));
}

void TRef_Part_Sql::closeEvent(QCloseEvent* e) {
    DBGrid1->setModel(nullptr);
    m_list.reset();
    m_rows.reset();
    m_db.reset();
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// The product rows and the shown product.

void TRef_Part_Sql::loadRows(ProductOrder order) {
    if (!m_db || !m_db->isOpen())
        throw DbError(m_db ? m_db->lastError() : QStringLiteral("Database is not connected"));
    m_rows->open(order);
    m_current = -1;
}

QStringList TRef_Part_Sql::readProduct(const QString& code) {
    QSqlQuery q = m_db->exec(
        QStringLiteral("SELECT %1 FROM product WHERE pro_no = ?").arg(kColumns.join(QStringLiteral(", "))),
        {emptyIfNull(code)});
    QStringList row;
    if (!q.next())
        return row;
    for (int i = 0; i < kColumns.size(); ++i) {
        const QVariant v = q.value(i);
        row << (v.isNull() ? QString() : numericColumn(i) ? numberText(v.toDouble()) : v.toString());
    }
    return row;
}

QString TRef_Part_Sql::currentValue(const QString& column) const {
    const int i = int(kColumns.indexOf(column));
    return i >= 0 && i < m_record.size() ? m_record[i] : QString();
}

void TRef_Part_Sql::setCurrent(int index) {
    const int n = m_rows ? m_rows->count() : 0;
    m_current = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    m_record.clear();
    try {
        if (m_current >= 0)
            m_record = readProduct(m_rows->code(m_current));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    showProduct();
}

void TRef_Part_Sql::showProduct() {
    for (int i = 0; i < kFieldCount; ++i)
        setFieldText(i, i < m_record.size() ? m_record[i] : QString());
    const QString lot = currentValue(QStringLiteral("lot_default"));
    ComboBox1->setEditText(lot);
    LabelLotCaption->setText(QStringLiteral("Lot No. - S/N :") + lot);
    if (m_record.isEmpty()) {
        clearBalances();
        return;
    }
    showBalances(m_record[cCode], lot);
}

void TRef_Part_Sql::showBalances(const QString& code, const QString& lot) {
    try {
        const ShownBalances b =
            productBalancesShown(*m_db, code, lot, parseNumber(currentValue(QStringLiteral("pro_total"))).value_or(0));
        m_balances = {b.allLots, b.lot};
        EditBalanceAll->setText(numberText(b.allLots));
        EditBalanceLot->setText(numberText(b.lot));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::clearBalances() {
    m_balances = {};
    EditBalanceAll->clear();
    EditBalanceLot->clear();
}

void TRef_Part_Sql::fillLotList(const QString& code) {
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    try {
        ComboBox1->addItems(ProductLots(*m_db, code));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    ComboBox1->setEditText(text);
}

QString TRef_Part_Sql::fieldText(int index) const {
    QWidget* w = m_fields[size_t(index)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void TRef_Part_Sql::setFieldText(int index, const QString& text) {
    QWidget* w = m_fields[size_t(index)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else
        static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

void TRef_Part_Sql::setFieldsReadOnly(bool readOnly) {
    for (QWidget* w : m_fields) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(readOnly);
        else
            static_cast<QPlainTextEdit*>(w)->setReadOnly(readOnly);
    }
}

void TRef_Part_Sql::setBrowseState() {
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton10, SpeedButton3, SpeedButton4,
                                                      SpeedButton11, SpeedButton2, BitBtn1, BitBtn2, BitBtn3,
                                                      DBNavigator1})
        b->setEnabled(true);
    SpeedButton6->setEnabled(false);
    Button8->setEnabled(false);
    RadioGroup2->hide();
    ComboBox1->setEnabled(false);
}

void TRef_Part_Sql::setEditState() {
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton10, SpeedButton3, SpeedButton4,
                                                      SpeedButton11, SpeedButton2, BitBtn1, BitBtn2, BitBtn3,
                                                      DBNavigator1})
        b->setEnabled(false);
    SpeedButton6->setEnabled(true);
    Button8->setEnabled(true);
    RadioGroup2->setVisible(m_mode == 1);
    ComboBox1->setEnabled(m_mode == 2);
    ComboBox1->setFocusPolicy(m_mode == 1 ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------------------------
// Keys.

bool TRef_Part_Sql::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit1) {
                Edit1Enter();
                return true;
            }
            if (watched == DBGrid1) {
                DBGrid1Enter();
                return true;
            }
            for (int i = 0; i < kFieldCount; ++i)
                if (watched == m_fields[size_t(i)]) {
                    if (i == cUsedWith && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier))
                        return false; // a new line in the used-with text
                    enterInField(i);
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TRef_Part_Sql::enterInField(int index) {
    if (index == cCode) {
        DBEdit1Enter();
        return;
    }
    if (index == cPrice1 && RegisterMode == QLatin1String("add") && !fieldText(cPrice1).isEmpty())
        for (int p = cPrice2; p <= cPrice5; ++p)
            setFieldText(p, fieldText(cPrice1));
    if (index == cReorder) {
        if (RegisterMode == QLatin1String("normal"))
            m_fields[cCode]->setFocus(Qt::TabFocusReason);
        else
            Button8->setFocus(Qt::TabFocusReason);
        return;
    }
    m_fields[size_t(index + 1)]->setFocus(Qt::TabFocusReason);
}

void TRef_Part_Sql::DBEdit1Enter() {
    if (EanYes->isChecked() && RegisterMode != QLatin1String("normal"))
        setFieldText(cCode, withEan13CheckDigit(fieldText(cCode)));
    m_fields[cName]->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Toolbar.

void TRef_Part_Sql::startAdd() {
    PageControl1->setCurrentWidget(TabSheet1);
    m_rememberedPosition = m_current;
    setEditState();
    RegisterMode = QStringLiteral("add");
    setFieldsReadOnly(false);
    clearBalances();
}

void TRef_Part_Sql::SpeedButton1Click() {
    startAdd();
    for (int i : {cCode, cName, cUnit, cGroup, cBrand, cModel, cUsedWith})
        setFieldText(i, QString());
    setFieldText(cTax, QStringLiteral("7"));
    for (int i = cBuy; i <= cReorder; ++i)
        setFieldText(i, QStringLiteral("0"));
    // The stock flag and the warranty term stay the shown product's; its default lot does not
    // belong to the new product.
    ComboBox1->setEditText(QString());
    m_fields[cCode]->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::SpeedButton10Click() {
    startAdd();
    for (int i = 0; i < kFieldCount; ++i)
        setFieldText(i, i < m_record.size() ? m_record[i] : QString());
    ComboBox1->setEditText(QString());
    m_fields[cCode]->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::SpeedButton3Click() {
    if (m_current < 0)
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    RegisterMode = QStringLiteral("edit");
    m_rememberedPosition = m_current;
    m_rememberedKey = m_record.value(cCode);
    // The row as it is now, not as it was when this window last read it.
    try {
        const QStringList row = readProduct(m_rememberedKey);
        if (!row.isEmpty())
            m_record = row;
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    m_editSnapshot = m_record;
    DBNavigator1->setEnabled(false);
    setEditState();
    showProduct();
    if (m_mode == 1) {
        setFieldsReadOnly(false);
    } else {
        RadioGroup2->hide();
        if (m_mode == 2) {
            fillLotList(m_rememberedKey);
            if (ComboBox1->count() > 0)
                ComboBox1->setCurrentIndex(0);
            ComboBox1->setEditText(currentValue(QStringLiteral("lot_default")));
            ComboBox1->setFocus(Qt::OtherFocusReason);
        }
    }
}

bool TRef_Part_Sql::codeTaken(const QString& code, bool adding) {
    const tamra::sql::Condition same = tamra::sql::equalsIgnoringCase(m_db->kind(), QStringLiteral("pro_no"), code);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM product WHERE ") + same.sql;
    QVariantList params = same.params;
    if (!adding) {
        sql += QStringLiteral(" AND pro_no <> ?");
        params << emptyIfNull(m_rememberedKey);
    }
    return m_db->scalar(sql, params).toInt() > 0;
}

void TRef_Part_Sql::Button8Click() {
    const bool adding = RegisterMode == QLatin1String("add");
    const QString code = fieldText(cCode);
    bool taken = false;
    try {
        // Adding: any product with the code; editing in mode 1: another product than this one.
        if (adding || m_mode == 1)
            taken = codeTaken(code, adding);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    switch (checkProductSave(taken, fieldText(cTax), code)) {
    case ProductSaveCheck::DuplicateCode:
        tamra::ui::info(say("รหัสข้อมูลซ้ำ ...", "Duplicate data ..."), this);
        return;
    case ProductSaveCheck::WrongTaxRate:
        tamra::ui::info(say("อัตราภาษีผิด...", "Incorrect Tax Rate..."), this);
        return;
    case ProductSaveCheck::MissingCode:
        tamra::ui::info(say("ข้อมูลไม่ครบ ....", "Data not complete ...."), this);
        m_fields[cCode]->setFocus(Qt::OtherFocusReason);
        return;
    case ProductSaveCheck::Passed:
        break;
    }
    if (!save()) {
        tamra::ui::info(say("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data now... "), this);
        return; // still "add" or "edit" with the typed values
    }
    setFieldsReadOnly(true);
    const int position = m_rememberedPosition;
    try {
        loadRows(ProductOrder(m_searchKey));
        m_current = adding ? m_rows->indexOfCode(code) : position;
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    RegisterMode = QStringLiteral("normal");
    setBrowseState();
    setCurrent(m_current);
    Edit1->setText(currentValue(QStringLiteral("pro_no")));
}

// The statement of Save in one transaction; false when nothing was written.
bool TRef_Part_Sql::save() {
    if (!m_db || !m_db->isOpen())
        return false;
    const bool adding = RegisterMode == QLatin1String("add");
    try {
        Transaction tx(*m_db);
        if (!adding && m_mode == 3)
            return true; // this mode changes nothing
        if (!adding) {
            // Take the row first, so that no other workstation changes it between the check and
            // the update; then refuse when it changed since Edit read it.
            m_db->execOne(QStringLiteral("UPDATE product SET pro_no = pro_no WHERE pro_no = ?"),
                          {emptyIfNull(m_rememberedKey)});
            if (readProduct(m_rememberedKey) != m_editSnapshot)
                return false;
            if (m_mode == 2) {
                m_db->execOne(QStringLiteral("UPDATE product SET lot_default = ? WHERE pro_no = ?"),
                              {emptyIfNull(ComboBox1->currentText()), emptyIfNull(m_rememberedKey)});
                tx.commit();
                return true;
            }
        } else if (codeTaken(fieldText(cCode), true)) {
            return false;
        }
        readSteps(); // the steps of the scale row as they are now
        QVariantList numbers;
        for (int i : {cTax, cBuy, cPrice1, cPrice2, cPrice3, cPrice4, cPrice5, cReorder}) {
            const auto n = parseNumber(fieldText(i));
            if (!n)
                return false;
            numbers << *n;
        }
        QStringList columns{"pro_no",   "pro_name",   "pro_mix",   "pro_unit",  "pro_group", "how_no",
                            "pro_brand", "pro_type",  "pro_function", "pro_search", "tax_rate", "cut_stock",
                            "pro_bprice", "scale1",   "scale2",    "scale3",    "scale4",    "scale5",
                            "pro_sprice", "pro_sp2",  "pro_sp3",   "pro_sp4",   "pro_sp5",   "price1_mix",
                            "price2_mix", "price3_mix", "pro_rorder", "warn_term"};
        QVariantList values{emptyIfNull(fieldText(cCode)),
                            emptyIfNull(fieldText(cName)),
                            QStringLiteral("000"),
                            emptyIfNull(fieldText(cUnit)),
                            emptyIfNull(fieldText(cGroup)),
                            QStringLiteral(""),
                            emptyIfNull(fieldText(cBrand)),
                            emptyIfNull(fieldText(cModel)),
                            QStringLiteral(""),
                            emptyIfNull(fieldText(cUsedWith).trimmed()),
                            numbers[0],
                            emptyIfNull(fieldText(cStock)),
                            numbers[1]};
        for (double s : m_steps)
            values << s;
        values << numbers[2] << numbers[3] << numbers[4] << numbers[5] << numbers[6] << 0.0 << 0.0 << 0.0
               << numbers[7] << emptyIfNull(currentValue(QStringLiteral("warn_term")));
        if (adding) {
            columns << QStringLiteral("lot_default");
            values << emptyIfNull(ComboBox1->currentText());
            QStringList marks;
            for (int i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            m_db->exec(QStringLiteral("INSERT INTO product (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values);
        } else {
            // The default lot stays as stored: mode 2 and the purchase windows set it.
            QStringList sets;
            for (const QString& c : columns)
                sets << c + QStringLiteral(" = ?");
            values << emptyIfNull(m_rememberedKey);
            m_db->execOne(
                QStringLiteral("UPDATE product SET %1 WHERE pro_no = ?").arg(sets.join(QStringLiteral(", "))), values);
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void TRef_Part_Sql::SpeedButton6Click() {
    RegisterMode = QStringLiteral("normal");
    setBrowseState();
    setFieldsReadOnly(true);
    setCurrent(m_rememberedPosition >= 0 ? m_rememberedPosition : m_current);
}

void TRef_Part_Sql::SpeedButton4Click() {
    if (m_current < 0)
        return;
    if (!tamra::ui::askYesNo(say("ต้องการลบข้อมูลนี้ ?", "Delete ?"), this))
        return;
    PageControl1->setCurrentWidget(TabSheet2);
    try {
        // The shown product, by its key; not whatever the code field holds.
        m_db->exec(QStringLiteral("DELETE FROM product WHERE pro_no = ?"), {emptyIfNull(m_record.value(cCode))});
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    try {
        loadRows(ProductOrder(m_searchKey));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    setCurrent(m_rows->count() - 1);
}

void TRef_Part_Sql::SpeedButton11Click() {
    const int listRow = m_listCurrent;
    try {
        m_list->open(ProductOrder(m_searchKey));
        m_listModel->reset(m_list.get(),
                           {say("รหัส", "Product ID."), say("ชื่อ", "Product Name"), say("กลุ่ม", "Group")});
        // The product rows in code order; with another key, as the database gives them (here also
        // by code, the table's key).
        loadRows(ProductOrder::Code);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    if (listRow >= 0 && listRow < m_list->count()) {
        m_listCurrent = listRow;
        const QSignalBlocker block(DBGrid1->selectionModel());
        DBGrid1->setCurrentIndex(m_listModel->index(listRow, 0));
    }
    setCurrent(0);
    fillLotList(m_record.value(cCode));
}

void TRef_Part_Sql::SpeedButton2Click() {
    closeChild(this);
}

void TRef_Part_Sql::Image1Click() {
    tamra::desktop::openFile(QDir::current().absoluteFilePath(QStringLiteral("help_tamraservice/") + u(kHelpVideo)));
}

void TRef_Part_Sql::NavigatorFirst() {
    setCurrent(0);
}
void TRef_Part_Sql::NavigatorPrior() {
    setCurrent(std::max(0, m_current - 1));
}
void TRef_Part_Sql::NavigatorNext() {
    setCurrent(m_current + 1);
}
void TRef_Part_Sql::NavigatorLast() {
    setCurrent(rowCount() - 1);
}

// ---------------------------------------------------------------------------------------------
// Search page.

void TRef_Part_Sql::openSearchList(ProductOrder order) {
    m_searchKey = int(order);
    try {
        m_list->open(order);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    m_listModel->reset(m_list.get(), {say("รหัส", "Product ID."), say("ชื่อ", "Product Name"), say("กลุ่ม", "Group")});
    m_listCurrent = -1;
    setListRow(0);
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::BitBtn1Click() {
    PageControl1->setCurrentWidget(TabSheet2);
    m_keyButtons->button(0)->setChecked(true);
    openSearchList(ProductOrder::Code);
    for (QWidget* b : std::initializer_list<QWidget*>{DBNavigator1, SpeedButton1, SpeedButton10, SpeedButton3,
                                                      SpeedButton4})
        b->setEnabled(false);
    SpeedButton11->setEnabled(true);
    m_rememberedPosition = m_current;
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::RadioGroup1Click(int key) {
    openSearchList(ProductOrder(key));
}

void TRef_Part_Sql::setListRow(int row) {
    const int n = m_list->count();
    if (n == 0) {
        m_listCurrent = -1;
        ComboBox1->clear();
        return;
    }
    row = std::clamp(row, 0, n - 1);
    if (DBGrid1->currentIndex().row() != row)
        DBGrid1->setCurrentIndex(m_listModel->index(row, 0)); // through DBGrid1RowChange
    else if (m_listCurrent != row)
        DBGrid1RowChange(m_listModel->index(row, 0));
}

void TRef_Part_Sql::DBGrid1RowChange(const QModelIndex& current) {
    if (!current.isValid() || !m_list)
        return;
    m_listCurrent = current.row();
    try {
        const QString code = m_list->code(m_listCurrent);
        setFieldText(cCode, code);
        showPicture(code, false);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::Edit1Change() {
    if (m_searchKey != 1)
        return;
    try {
        const int i = m_list->indexOfPrefix(Edit1->text());
        if (i >= 0)
            setListRow(i);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::Edit1Enter() {
    try {
        const int i = m_list->indexOfPrefix(Edit1->text());
        if (i >= 0)
            setListRow(i);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::DBGrid1CellClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    Edit1->setText(m_list->row(index.row())[size_t(m_searchKey)]);
}

void TRef_Part_Sql::DBGrid1Enter() {
    if (m_listCurrent >= 0)
        Edit1->setText(m_list->row(m_listCurrent)[size_t(m_searchKey)]);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::Button1Click() {
    PageControl1->setCurrentWidget(TabSheet1);
    int index = m_current;
    try {
        if (m_listCurrent >= 0) {
            const int i = m_rows->indexOfCode(m_list->code(m_listCurrent));
            if (i >= 0)
                index = i;
        }
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    setBrowseState();
    setCurrent(index);
}

void TRef_Part_Sql::showPicture(const QString& code, bool atCreation) {
    const QString folder = shared().AppPath + QStringLiteral("picture/");
    const QString name = productPictureName(code);
    LabelPicture->setText(name.isEmpty() ? code + QStringLiteral(".jpg") : name);
    QImageReader reader(folder + name);
    QImage img = name.isEmpty() ? QImage() : reader.read();
    if (img.isNull()) {
        LabelPicture->setText(atCreation ? QStringLiteral("Picture not found ...") : u("ไม่พบรูป ..."));
        img = QImageReader(folder + QStringLiteral("temp.jpg")).read();
        if (img.isNull()) {
            Image2->clear(); // no fallback picture either: carry on without one
            return;
        }
    }
    Image2->setPixmap(QPixmap::fromImage(img));
}

// ---------------------------------------------------------------------------------------------
// Label sheets.

void TRef_Part_Sql::BitBtn2Click() {
    // Only a stored code whose check digit is right prints as EAN-13: the bars carry the code.
    if (!isValidEan13(m_record.value(cCode))) {
        tamra::ui::info(say("รหัส 13 หลัก ( EAN13 ) เท่านั้น", "EAN13 Only... "), this);
        return;
    }
    printLabels(true);
}

void TRef_Part_Sql::BitBtn3Click() {
    printLabels(false);
}

void TRef_Part_Sql::printLabels(bool ean13) {
    const int position = m_current;
    setFieldText(cCode, m_record.value(cCode));
    tamra::printing::PriceLabelValues values{fieldText(cCode), fieldText(cName), fieldText(cPrice1)};
    std::unique_ptr<tamra::printing::PriceLabelSheet> sheet;
    if (ean13)
        sheet = std::make_unique<tamra::printing::Tpbarcode13>(values);
    else
        sheet = std::make_unique<tamra::printing::Tpbarcode128>(values);
    if (labelPreview())
        labelPreview()(*sheet, this);
    else
        sheet->preview(this);
    if (m_rows && position != m_current)
        setCurrent(position);
}

} // namespace tamra::registers
