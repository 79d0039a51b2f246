// The repair job form: building the window, the first activation, showing and moving through
// the jobs of the series, and the entry states with the save.
#include "tserv_pro_wide.h"

#include "core/helpers.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/sqldialect.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "registers/childwindow.h"
#include "registers/registerrules.h"
#include "service/jobs/jobentry.h"
#include "core/documents/pagedlist.h"
#include "service/jobs/tref_cust_serv.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::service {

using tamra::db::DbError;

namespace {

enum Page { JobPage = 0, JobSearchPage, SerialPage, CustomerPage, SoldItemPage };

// A caption in both languages.
struct Twin {
    const char* thai;
    const char* english;
};

// The fields of the job page: control, labels, and what it holds.
struct FieldSpec {
    const char* control;
    Twin label;
    int maxLength; // 0: none
};
const FieldSpec kFields[] = {
    {"MaskEdit2", {"วันที่รับซ่อม", "Serv Date"}, 10},
    {"MaskEdit1", {"วันนัดรับคืน", "Eval. Date"}, 10},
    {"MaskEdit3", {"วันซ่อมเสร็จ", "Finish Date"}, 10},
    {"MaskEdit4", {"วันคืนสินค้า", "Return Date"}, 10},
    {"MaskEdit5", {"วันครบชำระ", "Due Date"}, 10},
    {"MaskEdit7", {"วันนัดบริการครั้งต่อไป", "Appointment Date"}, 10},
    {"MaskEdit8", {"เวลา", "Time"}, 5},
    {"Edit12", {"วัตถุประสงค์ในการนัด", "For"}, 40},
    {"Edit18", {"เลขที่", "Bill No."}, 11},
    {"ComboBox2", {"ชื่อช่าง", "Technicial Name"}, 0},
    {"ComboBox3", {"การชำระเงิน", "Credit"}, 0},
    {"Edit119", {"รหัสลูกค้า", "Cust ID."}, 10},
    {"Edit120", {"ชื่อลูกค้า", "Cust Name"}, 0},
    {"Edit121", {"ที่อยู่", "Addess"}, 0},
    {"Edit122", {"", ""}, 0},
    {"Edit123", {"จังหวัด", "Province"}, 0},
    {"Edit10", {"รหัส ปณ.", "Zip."}, 0},
    {"Edit124", {"โทร", "Tel."}, 0},
    {"Edit11", {"Fax.", "Fax."}, 0},
    {"Memo1", {"หมายเหตุ", "Remark"}, 0},
    {"Edit132", {"หมายเลข", "S/N"}, 45},
    {"Edit127", {"สินค้า", "Product"}, 0},
    {"ComboBox1", {"ยี่ห้อ", "Brand"}, 0},
    {"Edit129", {"รุ่น", "Model"}, 45},
    {"Edit130", {"อื่น ๆ", "ETC."}, 45},
    {"Edit125", {"เงื่อนไข", "Condition"}, 100},
    {"Edit126", {"อาการที่รับแจ้ง", "Symtoms that prompted"}, 100},
};

// Toolbar, left to right (the navigator sits between Save and the slips).
struct ToolSpec {
    const char* name;
    Twin caption;
};
const ToolSpec kTools[] = {
    {"SpeedButton1", {"เ&พิ่ม", "&Add"}},           {"SpeedButton3", {"แ&ก้ไข", "&Edit"}},
    {"SpeedButton4", {"ล&บ", "&Delete"}},           {"SpeedButton5", {"ช่าง", "&Technicial"}},
    {"SpeedButton7", {"ซ่อมเสร็จ", "&Repared"}},      {"SpeedButton8", {"ส่งคืนสินค้า", "&Return"}},
    {"SpeedButton10", {"นัด", "&Appointment"}},      {"SpeedButton6", {"&ยกเลิก", "&Cancel"}},
    {"Button8", {"บัน&ทึก", "&Save"}},               {"SpeedButton13", {"ใบ&รับซ่อม", "Repare Bill"}},
    {"SpeedButton14", {"ใบคืน", "Bill Return"}},      {"SpeedButton18", {"ใบเสร็จ", "Bill Re&cive"}},
    {"SpeedButton2", {"เ&ลิก", "Exit"}},
};

// Which controls browse and entry enable. Controls whose actions come with the part, task,
// status and document work stay off until those actions exist (wired false).
struct StateSpec {
    const char* name;
    bool browse;
    bool entry;
    bool wired;
};
const StateSpec kStates[] = {
    {"SpeedButton1", true, false, true},   {"SpeedButton3", true, false, true},
    {"SpeedButton4", true, false, true},  {"SpeedButton5", true, false, true},
    {"SpeedButton7", true, false, true},  {"SpeedButton8", true, false, true},
    {"SpeedButton10", true, false, true}, {"SpeedButton2", true, false, true},
    {"BitBtn3", true, false, true},        {"SpeedButton13", true, false, true},
    {"SpeedButton14", true, false, true},  {"Prior", true, false, true},
    {"Next", true, false, true},           {"Button8", false, true, true},
    {"SpeedButton6", false, true, true},   {"SpeedButton12", false, true, true},
    {"SpeedButton11", false, true, true},  {"RadioGroup9", false, true, true},
};

const char* kStatusThai[] = {"0 ระหว่าง", "1 ระหว่าง", "2 ระหว่าง", "3 งานเสร็จ", "4 ส่งคืน"};
const char* kStatusEnglish[] = {"1.Recive", "2.Technicial", "3.Repare", "4.Repared", "5.Reutrn"};

// The job search page's sort choices: column, Thai and English captions, prompt.
struct SortSpec {
    const char* column;
    Twin caption;
    const char* prompt;
};
const SortSpec kSorts[] = {
    {"serv_no", {"ใบสำคัญ", "1.Bill"}, "ค้นหาเลขใบสำคัญ"},
    {"serv_date", {"วันที่", "2.Date"}, "ค้นหาวันที่ใบสำคัญ"},
    {"cust_name", {"ลูกค้า", "3.Customer"}, "ค้นหาชื่อลูกค้า"},
    {"ser_no1", {"หมายเลข", "4.S/N"}, nullptr}, // by repair category
};

// An entry whose preferred width is given, so that the window's natural size is the design's.
class FieldEdit : public QLineEdit {
public:
    FieldEdit(QWidget* parent, int width) : QLineEdit(parent), m_width(width) {}
    QSize sizeHint() const override { return {m_width, QLineEdit::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {std::min(m_width, 40), QLineEdit::minimumSizeHint().height()}; }

protected:
    // A date or the time entered from the keyboard or by the program (a status button, the Enter
    // order) is selected whole, so that the digits typed next replace it; left as it is, the
    // cursor would stand past the mask and the digits would be lost.
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        const Qt::FocusReason why = e->reason();
        if (!inputMask().isEmpty() && why != Qt::MouseFocusReason && why != Qt::PopupFocusReason &&
            why != Qt::ActiveWindowFocusReason)
            selectAll();
    }

private:
    int m_width;
};

// Preferred widths of the job page's entries.
int fieldWidth(const char* name) {
    static const std::pair<const char*, int> widths[] = {
        {"Edit119", 100}, {"Edit120", 180}, {"Edit121", 180}, {"Edit122", 180}, {"Edit123", 80},
        {"Edit10", 55},   {"Edit124", 80},  {"Edit11", 55},   {"Edit132", 110}, {"Edit127", 135},
        {"Edit129", 135}, {"Edit130", 135}, {"Edit125", 135}, {"Edit126", 135}, {"Edit18", 120},
        {"MaskEdit7", 80}, {"MaskEdit8", 50}, {"Edit12", 130}};
    for (const auto& [n, w] : widths)
        if (qstrcmp(n, name) == 0)
            return w;
    return 80;
}

QString dateOrBlank(const QLineEdit* e) {
    const QString t = e->text();
    QString bare = t;
    bare.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    return bare.isEmpty() ? tamra::blankDateText() : t;
}

QString timeOrBlank(const QLineEdit* e) {
    QString bare = e->text();
    bare.remove(QLatin1Char(':')).remove(QLatin1Char(' '));
    return bare.isEmpty() ? QStringLiteral("") : e->text();
}

QString shownDate(const QString& stored) {
    return stored == tamra::blankDateText() ? QString() : stored;
}

QTableView* makeListView(QWidget* parent, const char* name) {
    auto* v = new QTableView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setDefaultSectionSize(22);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Creation.

const JobFormTwin& wideJobForm() {
    static const JobFormTwin wide;
    return wide;
}

TServ_Pro_Wide::TServ_Pro_Wide(QWidget* parent) : TServ_Pro_Wide(wideJobForm(), parent) {}

TServ_Pro_Wide::TServ_Pro_Wide(const JobFormTwin& twin, QWidget* parent) : QWidget(parent), m_twin(twin) {
    setObjectName(QString::fromLatin1(twin.objectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("ซ่อม / เสนอราคา"));
    const SharedState& s = shared();
    v.JobSeries = jobSeriesForTaxSystem(s.HaveVat);
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    buildWidgets();
    // Enter on a button that has the focus presses it, as the Enter moves through the fields to
    // Save, "ตกลง" and "กลับใช้งาน" expect.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    Label57->setText((english() ? QStringLiteral("Branch ") : QStringLiteral("สาขา ")) + s.StartOfficeNo);
    if (m_db->isOpen()) {
        try {
            ComboBox1->addItems(brandNames(*m_db));
            ComboBox2->addItems(technicianNames(*m_db));
        } catch (const DbError& e) {
            reportError(e.message());
        }
        ComboBox1->setCurrentIndex(ComboBox1->count() ? 0 : -1);
        ComboBox2->setCurrentIndex(ComboBox2->count() ? 0 : -1);
        // The category's captions now, so that the window is made at the size they need.
        try {
            v.catagory = tamra::settings::readServsys(*m_db).text("catagory");
        } catch (const DbError&) {
        }
        applyCategoryLabels();
    }
    tamra::ui::place(this, tamra::ui::Placement::InFrame);
}

TServ_Pro_Wide::~TServ_Pro_Wide() {
    if (m_activated && isVisible())
        shared().*m_twin.openFlag = false;
    // Widgets emit while ~QWidget hides them: nothing may reach this half-destroyed window.
    for (QObject* o : findChildren<QObject*>())
        o->removeEventFilter(this);
    for (QObject* o : findChildren<QObject*>())
        disconnect(o, nullptr, this, nullptr);
}

// The wide form's own English captions; a twin with a caption table of its own keeps the Thai
// design and puts its English captions over it.
bool TServ_Pro_Wide::english() const {
    return shared().LangCode == QLatin1String("1") && !m_twin.englishCaptions;
}

QString TServ_Pro_Wide::t(const char* thai, const char* eng) const {
    return QString::fromUtf8(english() && eng ? eng : thai);
}

void TServ_Pro_Wide::reportError(const QString& text) {
    tamra::ui::error(text, this);
}

QString TServ_Pro_Wide::seriesHead() const {
    return tamra::service::seriesHead(v.JobSeries == 2 ? v.prefix2 : v.prefix1, v.JobSeries);
}

void TServ_Pro_Wide::buildWidgets() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(4);

    // Toolbar with the grand total, the branch and the pictures.
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    auto tool = [&](const char* name) -> QToolButton* {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(34);
        bar->addWidget(b);
        m_toolButtons.push_back(b);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1");
    SpeedButton3 = tool("SpeedButton3");
    SpeedButton4 = tool("SpeedButton4");
    SpeedButton5 = tool("SpeedButton5");
    SpeedButton7 = tool("SpeedButton7");
    SpeedButton8 = tool("SpeedButton8");
    SpeedButton10 = tool("SpeedButton10");
    SpeedButton6 = tool("SpeedButton6");
    Button8 = new QPushButton(ToolBar1);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->setMinimumHeight(34);
    bar->addWidget(Button8);
    m_toolButtons.push_back(Button8);
    Prior = tool("Prior");
    Prior->setText(QStringLiteral("◀"));
    Next = tool("Next");
    Next->setText(QStringLiteral("▶"));
    SpeedButton13 = tool("SpeedButton13");
    SpeedButton14 = tool("SpeedButton14");
    SpeedButton18 = tool("SpeedButton18");
    SpeedButton18->setVisible(m_twin.receiptButton);
    SpeedButton18->setEnabled(m_twin.receiptButton);
    SpeedButton2 = tool("SpeedButton2");
    bar->addStretch(1);
    Image3 = new QLabel(ToolBar1);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setText(QStringLiteral("?"));
    Image3->setToolTip(QStringLiteral("kvl_tamrafront.mp4"));
    Image3->setFixedSize(34, 34);
    Image3->setAlignment(Qt::AlignCenter);
    Image3->setFrameShape(QFrame::Box);
    Image3->setCursor(Qt::PointingHandCursor);
    Image3->installEventFilter(this);
    bar->addWidget(Image3);
    outer->addWidget(ToolBar1);

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addWidget(buildJobPage());
    Pages->addWidget(buildJobSearchPage());
    Pages->addWidget(buildSerialPage());
    Pages->addWidget(buildCustomerPage());
    Pages->addWidget(buildSoldItemPage());
    outer->addWidget(Pages, 1);
    if (m_twin.clientSize.isValid()) {
        // The design's client area at least; more where the captions ask for it.
        const QMargins m = outer->contentsMargins();
        outer->addStrut(m_twin.clientSize.width() - m.left() - m.right());
        Pages->setMinimumHeight(m_twin.clientSize.height() - m.top() - m.bottom() - outer->spacing() -
                                ToolBar1->sizeHint().height());
    }

    connect(SpeedButton1, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton3Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &TServ_Pro_Wide::Button8Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton2Click);
    connect(Prior, &QToolButton::clicked, this, &TServ_Pro_Wide::NavigatorPrior);
    connect(Next, &QToolButton::clicked, this, &TServ_Pro_Wide::NavigatorNext);
    connectEnterChain();
    connectEntryActions();
    connectDocumentActions();
    applyCaptions();
    applyTwinCaptions();
    if (m_twin.narrow) // the left-hand tabs may show their captions shortened
        for (int i = 0; i < PageControl2->count(); ++i)
            PageControl2->setTabToolTip(i, PageControl2->tabText(i).trimmed());
}

QWidget* TServ_Pro_Wide::buildJobPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto line = [&](QWidget* parent, const char* name) {
        // The narrow form's entries are narrower; the job number, dates and time keep the width
        // of the text they hold.
        const bool narrowed = m_twin.narrow && qstrncmp(name, "MaskEdit", 8) != 0 && qstrcmp(name, "Edit18") != 0;
        QLineEdit* e = new FieldEdit(parent, narrowed ? fieldWidth(name) * 7 / 10 : fieldWidth(name));
        e->setObjectName(QString::fromLatin1(name));
        // Dates and the time are typed into their mask: digits only, the separators in place.
        if (qstrcmp(name, "MaskEdit8") == 0)
            e->setInputMask(QStringLiteral("99:99; "));
        else if (qstrncmp(name, "MaskEdit", 8) == 0)
            e->setInputMask(QStringLiteral("99/99/9999; "));
        e->installEventFilter(this);
        return e;
    };
    auto combo = [&](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(m_twin.narrow ? 7 : 10);
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        return c;
    };
    auto smallButton = [&](QWidget* parent, const char* name, const QString& text) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    auto label = [&](QWidget* parent, const char* control) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(control));
        m_fieldLabels.emplace_back(l, QString::fromLatin1(control));
        return l;
    };

    // The branch and the large grand total above the job's values.
    Label57 = new QLabel(page);
    Label57->setObjectName(QStringLiteral("Label57"));
    Label19 = new QLabel(QStringLiteral("0.00"), page);
    Label19->setObjectName(QStringLiteral("Label19"));
    QFont big = Label19->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    Label19->setFont(big);
    Label19->setMinimumWidth(170);
    Label19->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* right = new QVBoxLayout;
    auto* head = new QHBoxLayout;
    head->addWidget(Label57);
    head->addStretch(1);
    head->addWidget(Label19);
    right->addLayout(head);

    // Customer.
    auto* cust = new QGroupBox(page);
    cust->setObjectName(QStringLiteral("GroupCustomer"));
    auto* cg = new QGridLayout(cust);
    cg->setVerticalSpacing(m_twin.narrow ? 2 : 3);
    Edit119 = line(cust, "Edit119");
    SpeedButton11 = smallButton(cust, "SpeedButton11", QStringLiteral("?"));
    Edit120 = line(cust, "Edit120");
    Edit121 = line(cust, "Edit121");
    Edit122 = line(cust, "Edit122");
    Edit123 = line(cust, "Edit123");
    Edit10 = line(cust, "Edit10");
    Edit124 = line(cust, "Edit124");
    Edit11 = line(cust, "Edit11");
    Memo1 = new QPlainTextEdit(cust);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->installEventFilter(this);
    Memo1->setFixedHeight(54);
    if (m_twin.narrow) // as wide as the customer's entries
        Memo1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(Edit119);
    codeRow->addWidget(SpeedButton11);
    cg->addWidget(label(cust, "Edit119"), 0, 0);
    cg->addLayout(codeRow, 0, 1, 1, 3);
    cg->addWidget(label(cust, "Edit120"), 1, 0);
    cg->addWidget(Edit120, 1, 1, 1, 3);
    cg->addWidget(label(cust, "Edit121"), 2, 0);
    cg->addWidget(Edit121, 2, 1, 1, 3);
    cg->addWidget(Edit122, 3, 1, 1, 3);
    cg->addWidget(label(cust, "Edit123"), 4, 0);
    cg->addWidget(Edit123, 4, 1);
    cg->addWidget(label(cust, "Edit10"), 4, 2);
    cg->addWidget(Edit10, 4, 3);
    cg->addWidget(label(cust, "Edit124"), 5, 0);
    cg->addWidget(Edit124, 5, 1);
    cg->addWidget(label(cust, "Edit11"), 5, 2);
    cg->addWidget(Edit11, 5, 3);
    cg->addWidget(label(cust, "Memo1"), 6, 0);
    cg->addWidget(Memo1, 6, 1, 1, 3);
    grid->addWidget(cust, 0, 0);

    // Item.
    auto* item = new QGroupBox(page);
    item->setObjectName(QStringLiteral("GroupItem"));
    auto* ig = new QGridLayout(item);
    ig->setVerticalSpacing(m_twin.narrow ? 2 : 3);
    Edit132 = line(item, "Edit132");
    SpeedButton15 = smallButton(item, "SpeedButton15", QStringLiteral("..."));
    Edit127 = line(item, "Edit127");
    ComboBox1 = combo(item, "ComboBox1");
    ComboBox1->setMaxVisibleItems(8);
    Edit129 = line(item, "Edit129");
    Edit130 = line(item, "Edit130");
    Edit125 = line(item, "Edit125");
    Edit125->setToolTip(QStringLiteral("เงื่อนไขการซ่อม"));
    Edit126 = line(item, "Edit126");
    EditColor = line(item, "EditColor");
    EditColor->hide();
    EditLocate = line(item, "EditLocate");
    EditLocate->hide();
    EditDiscount = line(item, "EditDiscount");
    EditDiscount->hide();
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(Edit132);
    numberRow->addWidget(SpeedButton15);
    ig->addWidget(label(item, "Edit132"), 0, 0);
    ig->addLayout(numberRow, 0, 1);
    ig->addWidget(label(item, "Edit127"), 1, 0);
    ig->addWidget(Edit127, 1, 1);
    ig->addWidget(label(item, "ComboBox1"), 2, 0);
    ig->addWidget(ComboBox1, 2, 1);
    ig->addWidget(label(item, "Edit129"), 3, 0);
    ig->addWidget(Edit129, 3, 1);
    ig->addWidget(label(item, "Edit130"), 4, 0);
    ig->addWidget(Edit130, 4, 1);
    ig->addWidget(label(item, "Edit125"), 5, 0);
    ig->addWidget(Edit125, 5, 1);
    ig->addWidget(label(item, "Edit126"), 6, 0);
    ig->addWidget(Edit126, 6, 1);
    RadioGroup9 = new QGroupBox(item);
    RadioGroup9->setObjectName(QStringLiteral("RadioGroup9"));
    auto* bl = new QHBoxLayout(RadioGroup9);
    bl->setContentsMargins(6, 2, 6, 2);
    m_business = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(RadioGroup9);
        r->setObjectName(QStringLiteral("RadioGroup9_%1").arg(i));
        bl->addWidget(r);
        m_business->addButton(r, i);
    }
    BitBtn7 = smallButton(RadioGroup9, "BitBtn7", QString());
    bl->addWidget(BitBtn7);
    bl->addStretch(1);
    ig->addWidget(RadioGroup9, 7, 0, 1, 2);
    auto* itemColumn = new QVBoxLayout;
    itemColumn->addWidget(item);
    grid->addLayout(itemColumn, 0, 1);

    // Job: number, technician, term, dates, status.
    auto* job = new QGroupBox(page);
    job->setObjectName(QStringLiteral("GroupJob"));
    auto* jg = new QGridLayout(job);
    jg->setVerticalSpacing(m_twin.narrow ? 2 : 3);
    Edit18 = line(job, "Edit18");
    Edit18->setReadOnly(true);
    // Room for a whole job number: a prefix of four capitals and seven digits.
    Edit18->setMinimumWidth(Edit18->fontMetrics().horizontalAdvance(QStringLiteral("SVSV0000000")) + 12);
    BitBtn3 = smallButton(job, "BitBtn3", QString());
    ComboBox2 = combo(job, "ComboBox2");
    SpeedButton12 = smallButton(job, "SpeedButton12", QStringLiteral("R"));
    ComboBox3 = combo(job, "ComboBox3");
    MaskEdit2 = line(job, "MaskEdit2");
    MaskEdit1 = line(job, "MaskEdit1");
    MaskEdit3 = line(job, "MaskEdit3");
    MaskEdit4 = line(job, "MaskEdit4");
    MaskEdit5 = line(job, "MaskEdit5");
    MaskEdit5->setToolTip(QStringLiteral("ต้องใส่วันคืนสินค้าก่อน จึงจะแสดง"));
    MaskEdit7 = line(job, "MaskEdit7");
    MaskEdit8 = line(job, "MaskEdit8");
    Edit12 = line(job, "Edit12");
    auto* noRow = new QHBoxLayout;
    noRow->addWidget(Edit18);
    noRow->addWidget(BitBtn3);
    auto* makerRow = new QHBoxLayout;
    makerRow->addWidget(ComboBox2, 1);
    makerRow->addWidget(SpeedButton12);
    int row = 0;
    auto add = [&](const char* control, QWidget* field) {
        jg->addWidget(label(job, control), row, 0);
        jg->addWidget(field, row, 1);
        ++row;
    };
    auto addRow = [&](const char* control, QLayout* fields) {
        jg->addWidget(label(job, control), row, 0);
        jg->addLayout(fields, row, 1);
        ++row;
    };
    auto pair = [&](QWidget* a, QWidget* b) {
        auto* h = new QHBoxLayout;
        h->addWidget(a);
        if (b)
            h->addWidget(b);
        h->addStretch(1);
        return h;
    };
    addRow("Edit18", noRow);
    addRow("ComboBox2", makerRow);
    addRow("ComboBox3", pair(ComboBox3, nullptr));
    addRow("MaskEdit5", pair(MaskEdit5, nullptr));
    addRow("MaskEdit2", pair(MaskEdit2, nullptr));
    addRow("MaskEdit1", pair(MaskEdit1, nullptr));
    addRow("MaskEdit3", pair(MaskEdit3, nullptr));
    addRow("MaskEdit4", pair(MaskEdit4, nullptr));
    addRow("MaskEdit7", pair(MaskEdit7, nullptr));
    addRow("MaskEdit8", pair(MaskEdit8, nullptr));
    add("Edit12", Edit12);
    RadioGroup8 = new QGroupBox(job);
    RadioGroup8->setObjectName(QStringLiteral("RadioGroup8"));
    RadioGroup8->installEventFilter(this);
    auto* sl = new QGridLayout(RadioGroup8);
    sl->setContentsMargins(4, 2, 4, 2);
    sl->setVerticalSpacing(m_twin.narrow ? 0 : 2);
    m_status = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(RadioGroup8);
        r->setObjectName(QStringLiteral("RadioGroup8_%1").arg(i));
        r->installEventFilter(this);
        const int across = m_twin.narrow ? 2 : 3;
        sl->addWidget(r, i / across, i % across);
        m_status->addButton(r, i);
    }
    // The wide form holds the status under the dates, and the totals under both; the narrow form
    // sets the job beside the customer and the item, the status under the item and the totals
    // beside the lines.
    if (m_twin.narrow) {
        jg->setRowStretch(row, 1);
        grid->addWidget(job, 0, 2);
        itemColumn->addWidget(RadioGroup8);
        grid->addLayout(right, 1, 2);
    } else {
        jg->addWidget(RadioGroup8, row, 0, 1, 2);
        right->addWidget(job);
        grid->addLayout(right, 0, 2, 2, 1);
    }

    for (const FieldSpec& f : kFields)
        if (f.maxLength > 0)
            if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(f.control)))
                e->setMaxLength(f.maxLength);

    // Parts, tasks, repair log.
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    if (m_twin.narrow) {
        // The lines take the height the groups above leave; their tabs scroll when they need more.
        PageControl2->setTabPosition(QTabWidget::West);
        PageControl2->setElideMode(Qt::ElideRight);
        PageControl2->setUsesScrollButtons(false);
        PageControl2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        PageControl2->setMinimumHeight(150);
    }
    auto gridPage = [&](const char* gridName, std::vector<QAbstractButton*>& buttons,
                        std::initializer_list<const char*> names, QTableWidget*& table) {
        auto* w = new QWidget;
        // Buttons beside the grid, or in one row above it on the narrow form.
        QBoxLayout* l = m_twin.narrow ? static_cast<QBoxLayout*>(new QVBoxLayout(w)) : new QHBoxLayout(w);
        l->setContentsMargins(2, 2, 2, 2);
        table = new QTableWidget(w);
        table->setObjectName(QString::fromLatin1(gridName));
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        table->verticalHeader()->setDefaultSectionSize(22);
        table->horizontalHeader()->setStretchLastSection(true);
        QBoxLayout* side = m_twin.narrow ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
        for (const char* n : names) {
            auto* b = new QPushButton(w);
            b->setObjectName(QString::fromLatin1(n));
            side->addWidget(b);
            buttons.push_back(b);
        }
        side->addStretch(1);
        if (m_twin.narrow) {
            l->addLayout(side);
            l->addWidget(table, 1);
        } else {
            l->addWidget(table, 1);
            l->addLayout(side);
        }
        return w;
    };
    PageControl2->addTab(gridPage("DBGrid2", m_partButtons, {"BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13"}, DBGrid2),
                         QString());
    PageControl2->addTab(gridPage("DBGrid3", m_taskButtons, {"BitBtn14", "BitBtn15", "BitBtn16", "BitBtn17"}, DBGrid3),
                         QString());
    DBGrid2->setColumnCount(7);
    DBGrid3->setColumnCount(2);
    static const int partWidths[] = {80, 0, 45, 55, 70, 45, 75};
    DBGrid2->horizontalHeader()->setStretchLastSection(false);
    for (int c = 0; c < 7; ++c)
        if (partWidths[c])
            DBGrid2->setColumnWidth(c, partWidths[c]);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid3->setColumnWidth(0, 100);
    auto* memoPage = new QWidget;
    auto* ml = new QVBoxLayout(memoPage);
    ml->setContentsMargins(2, 2, 2, 2);
    auto* memoLabel = new QLabel(QStringLiteral("บันทึกอาการซ่อม"), memoPage);
    memoLabel->setObjectName(QStringLiteral("Label_Memo2"));
    Memo2 = new QPlainTextEdit(memoPage);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    ml->addWidget(memoLabel);
    ml->addWidget(Memo2);
    PageControl2->addTab(memoPage, QString());
    grid->addWidget(PageControl2, 1, 0, 1, 2);

    // Totals and the picture.
    auto* totals = new QGroupBox(page);
    totals->setObjectName(QStringLiteral("GroupTotals"));
    auto* tg = new QGridLayout(totals);
    auto caption = [&](const char* name) {
        auto* l = new QLabel(totals);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto amount = [&](const char* name) {
        auto* l = caption(name);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(120);
        return l;
    };
    tg->addWidget(caption("LabelSub"), 0, 0);
    Label20 = amount("Label20");
    tg->addWidget(Label20, 0, 1);
    LabelVat = caption("LabelVat");
    tg->addWidget(LabelVat, 1, 0);
    Label25 = amount("Label25");
    tg->addWidget(Label25, 1, 1);
    tg->addWidget(caption("LabelTotal"), 2, 0);
    Label28 = amount("Label28");
    tg->addWidget(Label28, 2, 1);
    Image1 = new QLabel(totals);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(m_twin.narrow ? QSize(150, 56) : QSize(170, 110));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setScaledContents(false);
    tg->addWidget(Image1, 3, 0, 1, 2, Qt::AlignCenter);
    tg->setRowStretch(4, 1);
    right->addWidget(totals, 1);
    grid->setRowStretch(1, 1);
    if (!m_twin.narrow) { // the narrow form shares its width out by what each group asks for
        grid->setColumnStretch(0, 10);
        grid->setColumnStretch(1, 9);
        grid->setColumnStretch(2, 10);
    }

    // The part panel is laid over the job page by the part actions.
    Panel5 = new QFrame(page);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setGeometry(QRect(m_twin.partPanelAt, QSize(600, 380)));
    Panel5->hide();

    ComboBox3->addItems(tamra::registers::creditTerms(false));
    connect(SpeedButton11, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton11Click);
    connect(SpeedButton12, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton12Click);
    connect(BitBtn3, &QToolButton::clicked, this, &TServ_Pro_Wide::BitBtn3Click);
    connect(SpeedButton15, &QToolButton::clicked, this, &TServ_Pro_Wide::SpeedButton15Click);
    connect(BitBtn7, &QToolButton::clicked, this, &TServ_Pro_Wide::BitBtn7Click);
    connect(m_business, &QButtonGroup::idClicked, this, [this](int id) {
        if (v.JobFormState == QLatin1String("add") || v.JobFormState == QLatin1String("edit"))
            SpeedButton15->setEnabled(id == 1);
    });
    connect(ComboBox1, &QComboBox::activated, this, [this] { Edit129->setFocus(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] {
        if (v.JobFormState != QLatin1String("normal"))
            Button8->setFocus();
    });
    return page;
}

void TServ_Pro_Wide::applyCaptions() {
    const bool en = english();
    for (const ToolSpec& s : kTools)
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(s.name)))
            b->setText(QString::fromUtf8(en ? s.caption.english : s.caption.thai));
    for (auto& [label, control] : m_fieldLabels)
        for (const FieldSpec& f : kFields)
            if (control == QLatin1String(f.control))
                label->setText(QString::fromUtf8(en ? f.label.english : f.label.thai));
    RadioGroup8->setTitle(en ? QStringLiteral(" Service Status ") : QStringLiteral("  สถานะการดำเนินการ  "));
    for (int i = 0; i < 5; ++i)
        m_status->button(i)->setText(QString::fromUtf8(en ? kStatusEnglish[i] : kStatusThai[i]));
    RadioGroup9->setTitle(QStringLiteral("  ประเภทธุรกิจ  "));
    m_business->button(0)->setText(QStringLiteral("ซ่อม"));
    m_business->button(1)->setText(QStringLiteral("ขาย"));
    BitBtn7->setText(en ? QStringLiteral("Sold items") : QStringLiteral("รายการขาย"));
    BitBtn3->setText(en ? QStringLiteral("Search") : QStringLiteral("ค้นหา"));
    PageControl2->setTabText(0, en ? QStringLiteral("PART") : QStringLiteral(" รายการอะไหล่ "));
    PageControl2->setTabText(1, en ? QStringLiteral("JOB") : QStringLiteral("ใบงาน"));
    PageControl2->setTabText(2, en ? QStringLiteral("Memo") : QStringLiteral("บันทึกการซ่อม"));
    static const Twin partTitles[] = {{"รหัสอะไหล่", "Part No."}, {"ชื่ออะไหล่", "Part Name"}, {"จำนวน", "Qty."},
                                      {"หน่วยนับ", "Unit"},       {"ราคา/หน่วย", "Price"},      {"ลด %", "Disc%"},
                                      {"รวม", "Amount"}};
    QStringList titles;
    for (const Twin& tw : partTitles)
        titles << QString::fromUtf8(en ? tw.english : tw.thai);
    DBGrid2->setHorizontalHeaderLabels(titles);
    DBGrid3->setHorizontalHeaderLabels(en ? QStringList{"Job No.", "Job Name"}
                                          : QStringList{QStringLiteral("รหัสงาน"), QStringLiteral("ชื่องาน")});
    static const Twin partButtons[] = {{"เพิ่&มอะไหล่", "1.Add"}, {"แก้ไข", "2.Edit"}, {"ลบ", "3.Delete"},
                                       {"พิมพ์รายการอะไหล่", "Print Component"}};
    static const Twin taskButtons[] = {{"เพิ่&มงาน", "1.Add"}, {"แก้ไข", "2.Edit"}, {"ลบ", "3.Delete"},
                                       {"พิมพ์ใบงาน", "Print Job"}};
    for (int i = 0; i < 4; ++i) {
        m_partButtons[i]->setText(QString::fromUtf8(en ? partButtons[i].english : partButtons[i].thai));
        m_taskButtons[i]->setText(QString::fromUtf8(en ? taskButtons[i].english : taskButtons[i].thai));
    }
    findChild<QLabel*>(QStringLiteral("LabelSub"))->setText(en ? QStringLiteral("Sub Total") : QStringLiteral("รวม"));
    LabelVat->setText(QStringLiteral("ภาษี"));
    findChild<QLabel*>(QStringLiteral("LabelTotal"))
        ->setText(en ? QStringLiteral("Grand Total") : QStringLiteral("รวมเงิน"));
}

void TServ_Pro_Wide::applyTwinCaptions() {
    if (!m_twin.englishCaptions || shared().LangCode != QLatin1String("1"))
        return;
    for (const auto& [control, english] : *m_twin.englishCaptions) {
        const QString key = QString::fromLatin1(control);
        const QString text = QString::fromUtf8(english);
        if (key.endsWith(QLatin1Char('|'))) {
            if (auto* grid = findChild<QTableWidget*>(key.chopped(1)))
                grid->setHorizontalHeaderLabels(text.split(QLatin1Char('|')));
        } else if (key.contains(QLatin1Char(':'))) {
            if (auto* tabs = findChild<QTabWidget*>(key.section(QLatin1Char(':'), 0, 0)))
                tabs->setTabText(key.section(QLatin1Char(':'), 1).toInt(), text);
        } else if (auto* b = findChild<QAbstractButton*>(key)) {
            b->setText(text);
        } else if (auto* l = findChild<QLabel*>(key)) {
            l->setText(text);
        } else if (auto* g = findChild<QGroupBox*>(key)) {
            g->setTitle(text);
        }
    }
}

void TServ_Pro_Wide::applyCategoryLabels() {
    const CategoryLabels l = m_twin.categoryLabels ? m_twin.categoryLabels(v.catagory, shared().LangCode, v.JobSeries)
                                                   : categoryLabels(v.catagory, english());
    auto set = [this](const char* control, const QString& text) {
        if (text.isEmpty())
            return;
        if (auto* label = findChild<QLabel*>(QStringLiteral("Label_") + QString::fromLatin1(control)))
            label->setText(text);
    };
    set("MaskEdit2", l.intakeDate);
    set("MaskEdit1", l.promisedDate);
    set("Edit132", l.number);
    set("Edit130", l.other);
    set("Edit125", l.condition);
    set("Edit127", l.item);
    set("ComboBox1", l.brand);
    set("Edit129", l.model);
    set("Edit126", l.symptoms);
    set("MaskEdit3", l.repairedDate);
    set("MaskEdit4", l.returnedDate);
    set("MaskEdit7", l.appointment);
    set("MaskEdit8", l.time);
    set("Edit12", l.purpose);
}

// ---------------------------------------------------------------------------------------------
// First activation.

void TServ_Pro_Wide::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_placed) {
        m_placed = true;
        // 2, 2 from the top-left corner, fixed in size, minimise only.
        tamra::registers::placeChild(this, {tamra::registers::Placement::Offset, QPoint(2, 2), false, false});
    }
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void TServ_Pro_Wide::FormActivate() {
    SharedState& s = shared();
    s.*m_twin.openFlag = true;
    s.ServiceSearchKey = QStringLiteral("3");
    // 1.
    Pages->setCurrentIndex(JobPage);
    PageControl2->setCurrentIndex(0);
    Panel5->hide();
    v.JobFormState = QStringLiteral("normal");
    clearJobFields();
    setBrowseLock(true);
    // 2.
    Label57->setText((english() ? QStringLiteral("Branch ") : QStringLiteral("สาขา ")) + s.StartOfficeNo);
    if (!m_db->isOpen()) {
        reportError(m_db->lastError());
        setButtonStates(true);
        return;
    }
    try {
        // 3.
        v.prn_job = readRepairSettings().text("prn_job");
        v.vatMode = s.VatType;
        v.vatRate = 7;
        // 7.
        v.officeNo = tamra::settings::readSorvigsys(*m_db).text("OF_NO");
    } catch (const DbError& e) {
        reportError(e.message());
    }
    // 4.
    BitBtn3->setEnabled(true);
    SpeedButton11->setEnabled(false);
    SpeedButton15->setEnabled(false);
    // 5.
    if (s.ServiceFormMode == QLatin1String("1")) {
        const bool vat = s.HaveVat != QLatin1String("0");
        v.JobSeries = vat ? 2 : 1;
        LabelVat->setVisible(vat);
        Label25->setVisible(vat);
    }
    // 8.
    QPixmap picture;
    if (picture.load(s.AppPath + QStringLiteral("service.jpg")))
        Image1->setPixmap(picture.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // 9.
    applyCategoryLabels();
    fillTaskList();
    // 6. and 10.
    try {
        v.currentJob = JobSeriesList(*m_db, seriesHead()).last();
    } catch (const DbError& e) {
        reportError(e.message());
    }
    showCurrentJob();
    setButtonStates(true);
    ComboBox3->setEnabled(true);
    Edit18->setFocus(Qt::OtherFocusReason);
    // The captions of the category may ask for more room: the window and its frame follow now.
    layout()->activate();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (sub->layout())
            sub->layout()->activate();
}

// The copies of the repair settings row that the first activation and the intake and return
// buttons read (the job-sheet layout is read at the first activation only).
tamra::settings::Row TServ_Pro_Wide::readRepairSettings() {
    const auto r = tamra::settings::readServsys(*m_db);
    v.prefix1 = r.text("prefix1");
    v.prefix2 = r.text("prefix2");
    v.prefix3 = r.text("prefix3");
    v.prefix4 = r.text("prefix4");
    v.after_fi = r.integer("after_fi");
    v.line1 = r.text("line1");
    v.line2 = r.text("line2");
    v.line3 = r.text("line3");
    v.line4 = r.text("line4");
    v.remark1 = r.text("remark1");
    v.remark2 = r.text("remark2");
    v.catagory = r.text("catagory");
    v.blank = r.integer("blank");
    v.paper = r.integer("paper");
    v.paper1 = r.integer("paper1");
    v.paper2 = r.integer("paper2");
    v.logo = r.integer("logo");
    return r;
}

void TServ_Pro_Wide::closeEvent(QCloseEvent* e) {
    shared().*m_twin.openFlag = false;
    QWidget::closeEvent(e);
}

void TServ_Pro_Wide::SpeedButton2Click() {
    tamra::registers::closeChild(this);
}

void TServ_Pro_Wide::Image3Click() {
    tamra::desktop::openFile(QStringLiteral("help_tamraservice\\kvl_tamrafront.mp4"));
}

// ---------------------------------------------------------------------------------------------
// Showing the current job.

void TServ_Pro_Wide::clearJobFields() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (Pages->widget(JobPage)->isAncestorOf(e) && !qobject_cast<QComboBox*>(e->parentWidget()))
            e->clear();
    Memo1->clear();
    Memo2->clear();
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QString());
    ComboBox3->setEditText(QString());
    m_status->button(0)->setChecked(true);
    m_business->button(0)->setChecked(true);
    BitBtn7->hide();
    DBGrid2->setRowCount(0);
    DBGrid3->setRowCount(0);
    v.totals = {};
    showTotals();
}

void TServ_Pro_Wide::showTotals() {
    Label20->setText(moneyText(v.totals.subtotal));
    Label25->setText(moneyText(v.totals.vat));
    Label28->setText(moneyText(v.totals.grandTotal));
    Label19->setText(moneyText(v.totals.grandTotal));
}

bool TServ_Pro_Wide::showJob(const QString& number) {
    QString found;
    try {
        found = JobSeriesList(*m_db, seriesHead()).find(number);
    } catch (const DbError& e) {
        reportError(e.message());
        return false;
    }
    if (found.isEmpty())
        return false;
    v.currentJob = found;
    showBrowsedJob();
    return true;
}

void TServ_Pro_Wide::showBrowsedJob() {
    showCurrentJob();
    // The buttons of a shown job follow the job: a form that had none (an empty series, or a
    // job deleted elsewhere) reaches one saved on another workstation.
    if (v.JobFormState == QLatin1String("normal"))
        setButtonStates(true);
}

void TServ_Pro_Wide::showCurrentJob() {
    if (v.JobFormState != QLatin1String("normal"))
        return;
    std::optional<ServiceJob> job;
    std::optional<ServiceCustomer> customer;
    std::vector<ServiceLine> lines;
    std::vector<ServiceTask> tasks;
    try {
        if (!v.currentJob.isEmpty() && m_db->isOpen())
            job = readServiceJob(*m_db, v.currentJob);
        if (job) {
            customer = readServiceCustomer(*m_db, job->cust_no);
            lines = readServiceLines(*m_db, job->serv_no);
            tasks = readServiceTasks(*m_db, job->serv_no);
        }
    } catch (const DbError& e) {
        reportError(e.message());
        return;
    }
    v.stored = job;
    v.customerChanged = false;
    SpeedButton3->setEnabled(job.has_value());
    SpeedButton4->setEnabled(job.has_value() && v.JobFormState == QLatin1String("normal"));
    if (!job) {
        v.currentJob.clear();
        clearJobFields();
        return;
    }
    const ServiceJob& j = *job;
    MaskEdit7->setText(shownDate(j.next_date));
    MaskEdit8->setText(j.next_time);
    Edit12->setText(j.next_serv);
    Edit18->setText(j.serv_no);
    MaskEdit2->setText(shownDate(j.serv_date));
    MaskEdit1->setText(shownDate(j.eval_date));
    MaskEdit3->setText(shownDate(j.fini_date));
    MaskEdit4->setText(shownDate(j.recv_date));
    MaskEdit5->setText(shownDate(j.due_date));
    ComboBox2->setEditText(j.maker_name);
    if (auto* b = m_status->button(j.process))
        b->setChecked(true);
    else
        for (QAbstractButton* b2 : m_status->buttons())
            b2->setChecked(false);
    Edit132->setText(j.ser_no1);
    Edit127->setText(j.type);
    ComboBox1->setEditText(j.brand);
    Edit129->setText(j.model);
    Edit130->setText(j.ser_no2);
    Edit125->setText(j.status);
    Edit126->setText(j.damage);
    EditColor->setText(j.color);
    EditLocate->setText(j.locate);
    Memo2->setPlainText(j.rem2);
    EditDiscount->setText(tamra::registers::numberText(j.sdisc));
    // The customer from the register; a job whose customer row is gone keeps its own.
    if (customer) {
        Edit119->setText(customer->code);
        Edit120->setText(customer->name);
        Edit121->setText(customer->address1);
        Edit122->setText(customer->address2);
        Edit123->setText(customer->province);
        Edit10->setText(customer->postcode);
        Edit124->setText(customer->telephone);
        Edit11->setText(customer->fax);
        Memo1->setPlainText(customer->location);
    } else {
        for (QLineEdit* e : {Edit121, Edit122, Edit123, Edit10, Edit124, Edit11})
            e->clear();
        Edit119->setText(j.cust_no);
        Edit120->setText(j.cust_name);
        Memo1->setPlainText(j.rem);
    }
    ComboBox3->setEditText(j.cust_cre);
    v.creditTerm = j.cust_cre;
    const bool sale = j.type_business == QLatin1String("1");
    m_business->button(sale ? 1 : 0)->setChecked(true);
    BitBtn7->setVisible(sale);
    // The receipt goes for good once a repair or sale job is shown.
    if (sale || j.type_business == QLatin1String("0"))
        SpeedButton18->hide();

    DBGrid2->setRowCount(int(lines.size()));
    std::vector<ServiceLineAmounts> amounts;
    for (int r = 0; r < int(lines.size()); ++r) {
        const ServiceLine& l = lines[r];
        const QStringList cells = {l.spr_no,
                                   l.descrip,
                                   tamra::registers::numberText(l.qty),
                                   l.u_name,
                                   moneyText(l.p_peru),
                                   tamra::registers::numberText(l.disc),
                                   moneyText(l.sum)};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid2->setItem(r, c, new QTableWidgetItem(cells[c]));
        amounts.push_back({l.sum, l.tax});
    }
    DBGrid3->setRowCount(int(tasks.size()));
    for (int r = 0; r < int(tasks.size()); ++r) {
        DBGrid3->setItem(r, 0, new QTableWidgetItem(tasks[r].job_no));
        DBGrid3->setItem(r, 1, new QTableWidgetItem(tasks[r].job_name));
    }
    v.totals = RecalcServiceTotals(amounts, shared().HaveVat, EditDiscount->text());
    showTotals();
}

void TServ_Pro_Wide::NavigatorPrior() {
    try {
        const QString p = JobSeriesList(*m_db, seriesHead()).before(v.currentJob);
        if (!p.isEmpty()) {
            v.currentJob = p;
            showBrowsedJob();
        }
    } catch (const DbError& e) {
        reportError(e.message());
    }
}

void TServ_Pro_Wide::NavigatorNext() {
    try {
        const QString n = JobSeriesList(*m_db, seriesHead()).after(v.currentJob);
        if (!n.isEmpty()) {
            v.currentJob = n;
            showBrowsedJob();
        }
    } catch (const DbError& e) {
        reportError(e.message());
    }
}

// ---------------------------------------------------------------------------------------------
// Browse and entry states.

void TServ_Pro_Wide::setButtonStates(bool browsing) {
    for (const StateSpec& s : kStates)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(s.name)))
            w->setEnabled(s.wired && (browsing ? s.browse : s.entry));
    // Lines and documents belong to a saved job: their buttons need one shown.
    for (auto* b : m_partButtons)
        b->setEnabled(browsing && !v.currentJob.isEmpty());
    for (auto* b : m_taskButtons)
        b->setEnabled(browsing && !v.currentJob.isEmpty());
    // The receipt, while the form has it, prints only while browsing.
    SpeedButton18->setEnabled(m_twin.receiptButton && browsing);
    if (browsing) {
        for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7,
                                                          SpeedButton8, SpeedButton10, SpeedButton13, SpeedButton14})
            b->setEnabled(!v.currentJob.isEmpty());
        SpeedButton15->setEnabled(false);
    } else {
        SpeedButton15->setEnabled(m_business->checkedId() == 1);
    }
}

void TServ_Pro_Wide::setBrowseLock(bool locked) {
    for (QLineEdit* e : {MaskEdit2, MaskEdit1, MaskEdit3, MaskEdit4, Edit127, Edit129, Edit130, Edit132, Edit125,
                         Edit126})
        e->setReadOnly(locked);
    // The due date follows the returned date and the term; the appointment is opened by its
    // own button.
    for (QLineEdit* e : {MaskEdit5, MaskEdit7, MaskEdit8, Edit12})
        e->setReadOnly(true);
    // Customer fields are filled by the look-up or the register, never typed.
    for (QLineEdit* e : {Edit120, Edit121, Edit122, Edit123, Edit10, Edit124, Edit11})
        e->setReadOnly(true);
    Edit119->setReadOnly(locked || v.JobFormState != QLatin1String("add"));
    Memo1->setReadOnly(locked);
    Memo2->setReadOnly(locked);
    ComboBox1->setEnabled(!locked);
    ComboBox2->setEnabled(!locked);
    RadioGroup8->setEnabled(!locked);
}

void TServ_Pro_Wide::SpeedButton1Click() {
    v.rememberedJob = v.currentJob;
    v.JobFormState = QStringLiteral("add");
    clearJobFields();
    v.stored.reset();
    v.customerChanged = true; // a new job's customer is whatever the fields get
    setButtonStates(false);
    EditDiscount->setText(QStringLiteral("0"));
    setBrowseLock(false);
    PageControl2->setCurrentIndex(0);
    m_status->button(0)->setChecked(true);
    Edit18->setText(QStringLiteral("TempX000000"));
    MaskEdit2->setText(tamra::DateToThaiText(tamra::clock::today()));
    MaskEdit1->setText(MaskEdit2->text());
    ComboBox3->setEditText(QStringLiteral("สด"));
    Edit119->setFocus(Qt::OtherFocusReason);
    if (shared().AutoPilot == QLatin1String("1")) {
        SpeedButton11Click();
        ComboBox2->setFocus(Qt::OtherFocusReason);
    }
}

void TServ_Pro_Wide::SpeedButton3Click() {
    if (!beginEdit())
        return;
    setBrowseLock(false);
    SpeedButton11->setFocus(Qt::OtherFocusReason);
}

void TServ_Pro_Wide::SpeedButton6Click() {
    const bool editing = v.JobFormState == QLatin1String("edit");
    v.JobFormState = QStringLiteral("normal");
    setBrowseLock(true);
    try {
        JobSeriesList list(*m_db, seriesHead());
        const QString again = editing ? list.find(v.rememberedJob) : QString();
        v.currentJob = again.isEmpty() ? list.last() : again;
    } catch (const DbError& e) {
        reportError(e.message());
    }
    showCurrentJob();
    setButtonStates(true);
    MaskEdit2->setFocus(Qt::OtherFocusReason);
}

ServiceJob TServ_Pro_Wide::jobFromFields() {
    ServiceJob j = v.stored.value_or(ServiceJob{});
    const int status = std::max(0, m_status->checkedId());
    j.of_no = v.officeNo;
    j.serv_date = dateOrBlank(MaskEdit2);
    j.cust_no = Edit119->text();
    j.cust_name = Edit120->text();
    j.rem = Memo1->toPlainText();
    if (v.stored && !v.customerChanged && j.cust_no == v.stored->cust_no) {
        // The job's own customer, whether or not the register still has the row.
        if (!readServiceCustomer(*m_db, j.cust_no)) {
            j.cust_name = v.stored->cust_name;
            j.rem = v.stored->rem;
        }
    }
    j.cust_cre = ComboBox3->currentText();
    v.fgOk = paymentStatusForTerm(j.cust_cre);
    j.fg_ok = v.fgOk;
    j.discount = j.sdisc = registers::parseNumber(EditDiscount->text()).value_or(0);
    j.tax = v.vatRate;
    j.type = Edit127->text();
    j.brand = ComboBox1->currentText();
    j.model = Edit129->text();
    j.color = EditColor->text();
    j.ser_no1 = Edit132->text();
    j.ser_no2 = Edit130->text();
    j.locate = EditLocate->text();
    j.status = Edit125->text();
    j.damage = Edit126->text();
    j.recieve_no = QStringLiteral("");
    j.maker_name = ComboBox2->currentText();
    const Technician tech = technicianByName(*m_db, j.maker_name);
    j.maker_no = tech.code;
    j.maker_perc = tech.percent;
    v.commissionPercent = tech.percent;
    j.eval_date = dateOrBlank(MaskEdit1);
    j.fini_date = dateOrBlank(MaskEdit3);
    j.recv_date = status == 4 ? dateOrBlank(MaskEdit4) : tamra::blankDateText();
    j.due_date = status == 4 ? dateOrBlank(MaskEdit5) : tamra::blankDateText();
    j.next_date = dateOrBlank(MaskEdit7);
    j.next_time = timeOrBlank(MaskEdit8);
    j.next_serv = Edit12->text();
    j.process = status;
    j.rem2 = Memo2->toPlainText();
    j.earnest = j.service = j.spart = 0;
    j.fp = j.f_ok = j.warn_term = j.warn_date = QStringLiteral("");
    j.spr_no = QStringLiteral("0");
    j.type_business = m_business->checkedId() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return j;
}

void TServ_Pro_Wide::Button8Click() {
    const bool adding = v.JobFormState == QLatin1String("add");
    if (!adding && v.JobFormState != QLatin1String("edit"))
        return;
    const bool returned = m_status->checkedId() == 4;
    if (!returned) {
        MaskEdit4->clear();
        MaskEdit5->clear();
    }
    const QString intake = dateOrBlank(MaskEdit2);
    if (intake == tamra::blankDateText())
        return;
    if (!tamra::IsValidThaiDate(intake)) {
        tamra::ui::info(QStringLiteral("ข้อมูลวันที่ผิด..."), this);
        return;
    }
    if (returned) {
        // The due date follows the returned date that is saved.
        if (!tamra::IsValidThaiDate(MaskEdit4->text())) {
            tamra::ui::info(QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย"), this);
            return;
        }
        MaskEdit5->setText(tamra::DueDateFromTerm(MaskEdit4->text(), ComboBox3->currentText(), this));
    }
    try {
        ServiceJob job = jobFromFields();
        job.serv_no = adding ? QString() : v.rememberedJob;
        job.for_maker = 0;
        if (adding) {
            const QString head = seriesHead();
            FirstNumberAnswer answer{FirstNumberAnswer::Kind::Taken, {}};
            if (!LastServiceNo(*m_db, head).any)
                answer = askFirstServiceNo(this);
            // A walk-in job (no customer code) gets its code with its number.
            v.numbering = insertServiceJobEntry(*m_db, job, head, answer);
            if (!v.numbering.ok()) {
                showNumberingFailure(v.numbering.failure, this);
                tamra::ui::info(QStringLiteral("ไม่สามารถบันทึกข้อมูลได้..."), this);
                return;
            }
            Edit18->setText(job.serv_no);
            Edit119->setText(job.cust_no);
        } else {
            if (!v.stored || updateServiceJobChecked(*m_db, job, *v.stored, shared().HaveVat) != WriteOutcome::Done) {
                // Another workstation changed the job meanwhile: it is shown as it is now.
                lockMessage();
                v.JobFormState = QStringLiteral("normal");
                setBrowseLock(true);
                try {
                    const QString again = JobSeriesList(*m_db, seriesHead()).find(v.rememberedJob);
                    v.currentJob = again.isEmpty() ? JobSeriesList(*m_db, seriesHead()).last() : again;
                } catch (const DbError& e) {
                    reportError(e.message());
                }
                showCurrentJob();
                setButtonStates(true);
                return;
            }
        }
        v.fgOk = job.fg_ok;
        // The form shows the saved job, found by its number.
        v.JobFormState = QStringLiteral("normal");
        setBrowseLock(true);
        v.currentJob = job.serv_no;
        showCurrentJob();
        setButtonStates(true);
        MaskEdit2->setFocus(Qt::OtherFocusReason);
    } catch (const DbError& e) {
        reportError(e.message());
    }
}

void TServ_Pro_Wide::SpeedButton11Click() {
    shared().ServiceCustomerPickMode = QStringLiteral("1");
    auto* reg = new TRef_Cust_Serv(this);
    reg->execModal();
}

void TServ_Pro_Wide::receiveServiceCustomer(const PickedServiceCustomer& c) {
    Edit119->setText(c.code);
    Edit120->setText(c.name);
    Edit121->setText(c.address1);
    Edit122->setText(c.address2);
    Edit123->setText(c.province);
    Edit124->setText(c.telephone);
    Edit11->setText(c.fax);
    ComboBox3->setEditText(c.creditTerm);
    Memo1->setPlainText(c.location);
    v.customerChanged = true;
}

void TServ_Pro_Wide::SpeedButton12Click() {
    try {
        ComboBox2->clear();
        ComboBox2->addItems(technicianNames(*m_db));
        ComboBox2->setCurrentIndex(ComboBox2->count() ? 0 : -1);
    } catch (const DbError& e) {
        reportError(e.message());
    }
}

// ---------------------------------------------------------------------------------------------
// Focus and the Enter chain.

void TServ_Pro_Wide::connectEnterChain() {}

bool TServ_Pro_Wide::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image3 && event->type() == QEvent::MouseButtonRelease) {
        Image3Click();
        return true;
    }
    const bool browsing = v.JobFormState == QLatin1String("normal");
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    QWidget* field = w;
    if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget()))
        field = combo;
    if (event->type() == QEvent::FocusIn) {
        // A text field entered from the keyboard or led to by the program (the Enter order, a
        // button) is selected whole, so that what is typed next replaces it rather than being
        // added to it: a quantity "1" typed over with "2" is 2, not 12. A click places the cursor.
        // Dates and the time do the same in FieldEdit, after the line edit has placed its cursor.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (auto* e = qobject_cast<QLineEdit*>(w);
            e && e->inputMask().isEmpty() && why != Qt::MouseFocusReason && why != Qt::PopupFocusReason &&
            why != Qt::ActiveWindowFocusReason)
            e->selectAll();
        if (browsing) {
            if (field == RadioGroup8 || RadioGroup8->isAncestorOf(field)) {
                Edit126->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (field == ComboBox1) {
                Edit127->setFocus(Qt::OtherFocusReason);
                return false;
            }
            if (field == ComboBox3 || field == ComboBox2) {
                Edit18->setFocus(Qt::OtherFocusReason);
                return false;
            }
        } else if (field == ComboBox2) {
            // Yellow by its palette: a style sheet set here would change the style under the
            // list that drops down next.
            QPalette yellow = ComboBox2->palette();
            yellow.setColor(QPalette::Base, Qt::yellow);
            ComboBox2->setPalette(yellow);
            // The list drops down to be chosen from (not again when its own list closes).
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                QTimer::singleShot(0, ComboBox2, [this] {
                    if (ComboBox2->hasFocus() && ComboBox2->isEnabled() && ComboBox2->count() > 0 &&
                        v.JobFormState != QLatin1String("normal"))
                        ComboBox2->showPopup();
                });
        }
        if (field == Edit18 || field == Edit119 || field == Edit132)
            static_cast<QLineEdit*>(field)->setStyleSheet(QStringLiteral("background: yellow;"));
    } else if (event->type() == QEvent::FocusOut) {
        // Another window or a drop-down list taking the focus is no leaving of the field.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            entryFocusOut(field);
        if (field == ComboBox2 && why != Qt::PopupFocusReason)
            ComboBox2->setPalette(QPalette());
        if (field == Edit18 || field == Edit119 || field == Edit132)
            static_cast<QLineEdit*>(field)->setStyleSheet(QString());
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
            return false;
        static const std::pair<const char*, const char*> chain[] = {
            {"Edit120", "Edit121"}, {"Edit121", "Edit122"}, {"Edit122", "Edit123"}, {"Edit123", "Edit10"},
            {"Edit10", "Edit124"},  {"Edit124", "Edit11"},  {"Memo1", "Edit126"},   {"Edit127", "ComboBox1"},
            {"ComboBox1", "Edit129"}, {"Edit129", "Edit130"}, {"Edit130", "Edit125"}, {"Edit125", "Edit126"},
            {"Edit126", "MaskEdit1"}};
        if (field == Edit119 && Edit119->text().isEmpty() && browsing) {
            showCustomerSearch();
            return true;
        }
        if (field == Edit132 && Edit132->text().isEmpty()) {
            SpeedButton15Click();
            return true;
        }
        if (field == Edit100) {
            Edit100Enter();
            return true;
        }
        if (field == Edit102) {
            Edit102Enter();
            return true;
        }
        if (field == Edit103) {
            Edit103Enter();
            return true;
        }
        if (field == Edit104) {
            Edit104Enter();
            return true;
        }
        if (field == DBGrid6) {
            const QModelIndex i = DBGrid6->currentIndex();
            if (i.isValid())
                DBGrid6CellClick(i);
            BitBtn6->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (entryKey(field))
            return true;
        for (const auto& [from, to] : chain)
            if (field->objectName() == QLatin1String(from)) {
                if (auto* next = findChild<QWidget*>(QString::fromLatin1(to)))
                    next->setFocus(Qt::OtherFocusReason);
                return true;
            }
    }
    return false;
}

} // namespace tamra::service
