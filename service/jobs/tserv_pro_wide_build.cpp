// The repair job form: building its controls and giving them their captions, in both languages
// and by repair category.
#include "tserv_pro_wide.h"

#include "core/sharedstate.h"
#include "registers/registerrules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::service {

namespace {

// A caption in both languages.
struct Twin {
    // Both texts are UTF-8 bytes, so they have to be read with QString::fromUtf8; fromLatin1 would
    // garble the Thai. In a button's caption an ampersand marks the next letter as the keyboard
    // mnemonic and is not itself shown.
    const char* thai;
    const char* english;
};

// The fields of the job page: control, labels, and what it holds.
struct FieldSpec {
    // The Qt object name given to the control, not a caption. It has to equal the name passed to
    // line(), combo() and label() in buildJobPage, because both the length limits and the captions
    // are matched by this text.
    const char* control;
    Twin label;
    // A zero makes the loop in buildWidgets skip the field, so no limit is set from this table.
    int maxLength; // characters, the column's width (0: no limit of its own)
};
// One table serves two passes: buildWidgets takes the length limits from it and applyCaptions the
// label texts. Both match by name, so the order of the rows has no effect on the screen. Edit122
// carries an empty caption because it continues the address line above it and buildJobPage makes
// no label for it.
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
    {"ComboBox2", {"ชื่อช่าง", "Technicial Name"}, 80},
    {"ComboBox3", {"การชำระเงิน", "Credit"}, 10},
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
    {"Edit127", {"สินค้า", "Product"}, 50},
    {"ComboBox1", {"ยี่ห้อ", "Brand"}, 45},
    {"Edit129", {"รุ่น", "Model"}, 45},
    {"Edit130", {"อื่น ๆ", "ETC."}, 45},
    {"Edit125", {"เงื่อนไข", "Condition"}, 100},
    {"Edit126", {"อาการที่รับแจ้ง", "Symtoms that prompted"}, 100},
};

// Toolbar, left to right (the navigator sits between Save and the slips).
struct ToolSpec {
    // The object name of the button, looked up as a QAbstractButton so that tool buttons and the
    // push button Button8 are both found.
    const char* name;
    Twin caption;
};
// Only captions come from this table; the position of a button follows from the order of the
// tool() calls in buildWidgets. Prior and Next have no row here, so a change of language leaves
// their arrows alone.
const ToolSpec kTools[] = {
    {"SpeedButton1", {"เ&พิ่ม", "&Add"}},           {"SpeedButton3", {"แ&ก้ไข", "&Edit"}},
    {"SpeedButton4", {"ล&บ", "&Delete"}},           {"SpeedButton5", {"ช่าง", "&Technicial"}},
    {"SpeedButton7", {"ซ่อมเสร็จ", "&Repared"}},      {"SpeedButton8", {"ส่งคืนสินค้า", "&Return"}},
    {"SpeedButton10", {"นัด", "&Appointment"}},      {"SpeedButton6", {"&ยกเลิก", "&Cancel"}},
    {"Button8", {"บัน&ทึก", "&Save"}},               {"SpeedButton13", {"ใบ&รับซ่อม", "Repare Bill"}},
    {"SpeedButton14", {"ใบคืน", "Bill Return"}},      {"SpeedButton18", {"ใบเสร็จ", "Bill Re&cive"}},
    {"SpeedButton2", {"เ&ลิก", "Exit"}},
};

// The index is the button's id in m_status, 0 to 4, in both arrays, so each needs five entries in
// the same order. The printed numbers differ between the languages: id 3 reads "3 งานเสร็จ" in
// Thai and "4.Repared" in English. Code should go by the id, not by the number in the caption.
const char* kStatusThai[] = {"0 ระหว่าง", "1 ระหว่าง", "2 ระหว่าง", "3 งานเสร็จ", "4 ส่งคืน"};
const char* kStatusEnglish[] = {"1.Recive", "2.Technicial", "3.Repare", "4.Repared", "5.Reutrn"};

// Preferred widths of the job page's entries.
int fieldWidth(const char* name) {
    // A short list searched from the start. The names are compared with qstrcmp because two equal
    // literals need not share an address.
    static const std::pair<const char*, int> widths[] = {
        {"Edit119", 100}, {"Edit120", 180}, {"Edit121", 180}, {"Edit122", 180}, {"Edit123", 80},
        {"Edit10", 55},   {"Edit124", 80},  {"Edit11", 55},   {"Edit132", 110}, {"Edit127", 135},
        {"Edit129", 135}, {"Edit130", 135}, {"Edit125", 135}, {"Edit126", 135}, {"Edit18", 120},
        {"MaskEdit7", 80}, {"MaskEdit8", 50}, {"Edit12", 130}};
    for (const auto& [n, w] : widths)
        if (qstrcmp(n, name) == 0)
            return w;
    // The width for a name not listed, such as the plain dates MaskEdit1 to MaskEdit5.
    return 80;
}
} // namespace

// The order matters here: the controls are created first, then connected, then limited and
// captioned, since the later steps reach them through member pointers or findChild. A control
// added after applyCaptions would stay without its text until the captions are applied again.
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
    // Creates a button, appends it to the bar and records it in m_toolButtons, so the sequence of
    // calls below is the sequence on screen and in that list.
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
    // A QPushButton, so tool() cannot make it. The same steps are done by hand, including the
    // entry in m_toolButtons; leaving that out would drop it from whatever is done to the toolbar
    // buttons as a group.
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
    // The button is created even where the form does not offer it, so the member pointer is valid
    // and the caption lookup finds it. It is then both hidden and disabled.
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
    // A QLabel has no clicked signal, so the mouse events on it are passed to this form's event
    // filter instead.
    Image3->installEventFilter(this);
    bar->addWidget(Image3);
    outer->addWidget(ToolBar1);

    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The order of these calls fixes the page indexes: job 0, job search 1, serial 2, customer 3,
    // sold items 4. The first page added becomes the current one. The job page is built without a
    // parent, and the stack takes ownership of it here.
    Pages->addWidget(buildJobPage());
    Pages->addWidget(buildJobSearchPage());
    Pages->addWidget(buildSerialPage());
    Pages->addWidget(buildCustomerPage());
    Pages->addWidget(buildSoldItemPage());
    outer->addWidget(Pages, 1);
    if (m_twin.clientSize.isValid()) {
        // The design's client area at least; more where the captions ask for it.
        const QMargins m = outer->contentsMargins();
        // In a vertical layout a strut sets the least width. The margins lie outside it and are
        // taken off first: a client width of 800 leaves 800 - 4 - 4 = 792.
        outer->addStrut(m_twin.clientSize.width() - m.left() - m.right());
        // The pages get what the toolbar, the one gap and the margins leave. With a client height
        // of 600 and a toolbar hint of 34 that is 600 - 4 - 4 - 4 - 34 = 554. It is a minimum, so
        // the form can still grow.
        Pages->setMinimumHeight(m_twin.clientSize.height() - m.top() - m.bottom() - outer->spacing() -
                                ToolBar1->sizeHint().height());
    }

    connect(SpeedButton1, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton1Click));
    connect(SpeedButton3, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton3Click));
    connect(SpeedButton6, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton6Click));
    connect(Button8, &QPushButton::clicked, this, guard(&TServ_Pro_Wide::Button8Click));
    connect(SpeedButton2, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton2Click));
    connect(Prior, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::NavigatorPrior));
    connect(Next, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::NavigatorNext));
    connectEntryActions();
    connectDocumentActions();
    // Each text takes its column's width in characters; a date and the time their mask.
    std::vector<tamra::frames::TextLimit> limits = {{"Memo2", 150}, {"ComboBoxTask", 100}};
    // The list starts with two controls that have no row in kFields; the loop adds the rest.
    for (const FieldSpec& f : kFields)
        if (f.maxLength > 0) {
            // For the combo boxes this gives null, because the object of that name is a QComboBox
            // and not a QLineEdit, so they go on to limitTexts with the unmasked entries. Masked
            // entries are kept out of that list; their mask already fixes the length, ten
            // characters for 99/99/9999 and five for 99:99.
            auto* masked = findChild<QLineEdit*>(QString::fromLatin1(f.control));
            if (masked && !masked->inputMask().isEmpty())
                masked->setMaxLength(f.maxLength);
            else
                limits.push_back({f.control, f.maxLength});
        }
    limitTexts(limits);
    // Sets the general captions first. applyTwinCaptions then replaces just those its table lists,
    // so swapping the two calls would lose the form's own wording.
    applyCaptions();
    applyTwinCaptions();
    // The tooltips copy the tab texts as they stand now, so this has to follow both caption calls.
    // The trim removes the blanks that pad some of the Thai tab captions.
    if (m_twin.narrow) // the left-hand tabs may show their captions shortened
        for (int i = 0; i < PageControl2->count(); ++i)
            PageControl2->setTabToolTip(i, PageControl2->tabText(i).trimmed());
}

// Builds the page as a grid: customer and item in row 0, the tabs with the lines below them across
// columns 0 and 1, and the job and totals in column 2. The page is returned without a parent, so
// the caller has to hand it to a container. The tabs and most labels are left blank here and
// filled by applyCaptions, which finds them through the names and lists set up in this method.
QWidget* TServ_Pro_Wide::buildJobPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // Makes a named text entry, and the name also decides its width and mask. MaskEdit8 is tested
    // by its full name before the general MaskEdit prefix, otherwise the time would receive the
    // date mask. The blank character of both masks is a space, which text() strips while keeping
    // the separators, so an untouched date reads as "//" and not as an empty string.
    auto line = [&](QWidget* parent, const char* name) {
        // The narrow form's entries are narrower; the job number, dates and time keep the width
        // of the text they hold.
        const bool narrowed = m_twin.narrow && qstrncmp(name, "MaskEdit", 8) != 0 && qstrcmp(name, "Edit18") != 0;
        // Multiplying before dividing keeps the integer result right: 100 becomes 70 and 55
        // becomes 38, while 7 / 10 on its own would be 0.
        QLineEdit* e = new tamra::frames::FieldEdit(parent, narrowed ? fieldWidth(name) * 7 / 10 : fieldWidth(name));
        e->setObjectName(QString::fromLatin1(name));
        // Dates and the time are typed into their mask: digits only, the separators in place.
        if (qstrcmp(name, "MaskEdit8") == 0)
            e->setInputMask(QStringLiteral("99:99; "));
        else if (qstrncmp(name, "MaskEdit", 8) == 0)
            e->setInputMask(QStringLiteral("99/99/9999; "));
        e->installEventFilter(this);
        return e;
    };
    // Makes a combo box that can also be typed into. With NoInsert, text confirmed with Enter
    // stays in the entry and is not added to the list.
    auto combo = [&](QWidget* parent, const char* name) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // The width follows the minimum length set below, not the longest item, so filling the
        // list later does not push the layout apart.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(m_twin.narrow ? 7 : 10);
        c->installEventFilter(this);
        // The keyboard events of an editable combo box go to its inner line edit, a separate
        // widget, so the filter is needed on both. lineEdit() returns null until setEditable(true)
        // has run, hence the order.
        c->lineEdit()->installEventFilter(this);
        return c;
    };
    auto smallButton = [&](QWidget* parent, const char* name, const QString& text) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    // Makes an empty label tied to a control in two ways: the pair in m_fieldLabels lets
    // applyCaptions find its text in kFields, and the object name, such as "Label_Edit125", lets
    // applyCategoryLabels and applyTwinCaptions find the label itself.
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
    // The Ignored policy disregards the memo's own width hint, which would otherwise widen the
    // whole group.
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
    // The second address line stands under the first with no label in column 0.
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
    // This entry and the two after it are hidden and put in no layout. They exist as controls that
    // can hold a text, and they have no row in kFields, so neither a caption nor a length limit is
    // set for them here.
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
    // The ids are the meaning of the choice: 0 is repair and 1 is sale, as captioned in
    // applyCaptions. The handler at the end of this method compares against the same ids.
    m_business = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(RadioGroup9);
        r->setObjectName(QStringLiteral("RadioGroup9_%1").arg(i));
        bl->addWidget(r);
        m_business->addButton(r, i);
    }
    // Placed inside the group box for its position only; it is not a member of m_business and does
    // not take part in the choice.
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
    // Adds a label and its field on the next row. The counter is captured by reference and shared
    // with addRow, so the calls below number the rows by their order. Eleven calls fill rows 0 to
    // 10 and leave the counter at 11, which the status group or the stretch then uses.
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
    // Wraps one or two widgets in a row; the second may be null. The stretch at the end keeps the
    // entries at their own width on the left instead of filling the column.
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
        // Five choices are wrapped into rows. Id 3 lands in row 1, column 1 with two across, and
        // in row 1, column 0 with three across.
        const int across = m_twin.narrow ? 2 : 3;
        sl->addWidget(r, i / across, i % across);
        m_status->addButton(r, i);
    }
    // The wide form holds the status under the dates, and the totals under both; the narrow form
    // sets the job beside the customer and the item, the status under the item and the totals
    // beside the lines.
    if (m_twin.narrow) {
        // The empty row after the last field takes the spare height, so the fields stay together
        // at the top.
        jg->setRowStretch(row, 1);
        grid->addWidget(job, 0, 2);
        // The status group was created as a child of the job group. Adding it to a layout of the
        // page moves it to the page as its new parent.
        itemColumn->addWidget(RadioGroup8);
        grid->addLayout(right, 1, 2);
    } else {
        // The status group takes the first free row across both columns. The right-hand column
        // then holds the grand total, the job and later the totals, and spans both grid rows.
        jg->addWidget(RadioGroup8, row, 0, 1, 2);
        right->addWidget(job);
        grid->addLayout(right, 0, 2, 2, 1);
    }

    // Parts, tasks, repair log.
    PageControl2 = new QTabWidget(page);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    if (m_twin.narrow) {
        // The lines take the height the groups above leave; their tabs scroll when they need more.
        PageControl2->setTabPosition(QTabWidget::West);
        PageControl2->setElideMode(Qt::ElideRight);
        // Without scroll buttons the tabs have to fit the height there is, so long captions are
        // elided; buildWidgets gives the full texts as tooltips.
        PageControl2->setUsesScrollButtons(false);
        PageControl2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        PageControl2->setMinimumHeight(150);
    }
    // Builds one tab with a read-only table and its buttons. The table is returned through the
    // reference, which sets the member DBGrid2 or DBGrid3, and the buttons are appended to the
    // given vector in the order of the names. applyCaptions gives them their texts by that index,
    // so the order of the names is significant.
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
    // The position of a tab is its identity elsewhere: applyCaptions names tab 0 for the parts, 1
    // for the tasks and 2 for the memo.
    PageControl2->addTab(gridPage("DBGrid2", m_partButtons, {"BitBtn10", "BitBtn11", "BitBtn12", "BitBtn13"}, DBGrid2),
                         QString());
    PageControl2->addTab(gridPage("DBGrid3", m_taskButtons, {"BitBtn14", "BitBtn15", "BitBtn16", "BitBtn17"}, DBGrid3),
                         QString());
    DBGrid2->setColumnCount(7);
    DBGrid3->setColumnCount(2);
    // The zero marks column 1, the part's name, which gets no fixed width because it stretches
    // over the space left by the others.
    static const int partWidths[] = {80, 0, 45, 55, 70, 45, 75};
    // Undoes the setting from gridPage for this table, so that the last column keeps its 75 and
    // only column 1 stretches. The column has to exist before its resize mode is set, so this
    // follows setColumnCount.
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
    // Makes a label known by its name alone. LabelSub and LabelTotal are not kept in members, and
    // applyCaptions looks them up by these names.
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
    // The empty row below the picture takes the spare height and holds the amounts at the top of
    // the group.
    tg->setRowStretch(4, 1);
    right->addWidget(totals, 1);
    // Extra height goes to the row with the lines, while the groups above keep what they ask for.
    grid->setRowStretch(1, 1);
    if (!m_twin.narrow) { // the narrow form shares its width out by what each group asks for
        grid->setColumnStretch(0, 10);
        grid->setColumnStretch(1, 9);
        grid->setColumnStretch(2, 10);
    }

    // The part panel is laid over the job page by the part actions.
    Panel5 = new QFrame(page);
    // The panel belongs to the page but to no layout, so it keeps its fixed place and size and can
    // cover the other controls. Being created after its siblings, it lies above them once shown.
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setGeometry(QRect(m_twin.partPanelAt, QSize(600, 380)));
    Panel5->hide();

    ComboBox3->addItems(tamra::registers::creditTerms(false));
    connect(SpeedButton11, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton11Click));
    connect(SpeedButton12, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton12Click));
    connect(BitBtn3, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn3Click));
    connect(SpeedButton15, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::SpeedButton15Click));
    connect(BitBtn7, &QToolButton::clicked, this, guard(&TServ_Pro_Wide::BitBtn7Click));
    // idClicked comes from a click and not from setChecked, so code that sets the choice itself
    // has to set the state of SpeedButton15 too. Outside entry mode a click leaves that button as
    // it is.
    connect(m_business, &QButtonGroup::idClicked, this, [this](int id) {
        if (entering())
            SpeedButton15->setEnabled(id == 1);
    });
    // activated is sent when the user picks an item, not when code sets the index, so loading a
    // job does not move the focus.
    connect(ComboBox1, &QComboBox::activated, this, [this] { Edit129->setFocus(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] {
        if (!browsing())
            Button8->setFocus();
    });
    return page;
}

// Writes the captions for the current language and can be run again after a change of language. It
// needs the finished job page, as it uses its members directly. It also puts the field labels back
// to the texts of kFields, so category wording has to be applied again afterwards with
// applyCategoryLabels.
void TServ_Pro_Wide::applyCaptions() {
    const bool en = english();
    for (const ToolSpec& s : kTools)
        if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(s.name)))
            b->setText(QString::fromUtf8(en ? s.caption.english : s.caption.thai));
    // A label whose control has no row in kFields keeps its text. Labels are matched by the
    // control's name, not by position.
    for (auto& [label, control] : m_fieldLabels)
        for (const FieldSpec& f : kFields)
            if (control == QLatin1String(f.control))
                label->setText(QString::fromUtf8(en ? f.label.english : f.label.thai));
    RadioGroup8->setTitle(en ? QStringLiteral(" Service Status ") : QStringLiteral("  สถานะการดำเนินการ  "));
    for (int i = 0; i < 5; ++i)
        m_status->button(i)->setText(QString::fromUtf8(en ? kStatusEnglish[i] : kStatusThai[i]));
    // This title and the two choices below are the same text in both languages; a form's own
    // English table can replace them by object name.
    RadioGroup9->setTitle(QStringLiteral("  ประเภทธุรกิจ  "));
    m_business->button(0)->setText(QStringLiteral("ซ่อม"));
    m_business->button(1)->setText(QStringLiteral("ขาย"));
    BitBtn7->setText(en ? QStringLiteral("Sold items") : QStringLiteral("รายการขาย"));
    BitBtn3->setText(en ? QStringLiteral("Search") : QStringLiteral("ค้นหา"));
    PageControl2->setTabText(0, en ? QStringLiteral("PART") : QStringLiteral(" รายการอะไหล่ "));
    PageControl2->setTabText(1, en ? QStringLiteral("JOB") : QStringLiteral("ใบงาน"));
    PageControl2->setTabText(2, en ? QStringLiteral("Memo") : QStringLiteral("บันทึกการซ่อม"));
    // Seven titles, one for each column set up in buildJobPage, in column order.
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
    // Indexes straight into the two lists, so each must hold the four buttons that gridPage added,
    // in the order of these captions.
    for (int i = 0; i < 4; ++i) {
        m_partButtons[i]->setText(QString::fromUtf8(en ? partButtons[i].english : partButtons[i].thai));
        m_taskButtons[i]->setText(QString::fromUtf8(en ? taskButtons[i].english : taskButtons[i].thai));
    }
    // Relies on buildJobPage having created labels with exactly these names; the result of the
    // lookup is used directly.
    findChild<QLabel*>(QStringLiteral("LabelSub"))->setText(en ? QStringLiteral("Sub Total") : QStringLiteral("รวม"));
    LabelVat->setText(QStringLiteral("ภาษี"));
    findChild<QLabel*>(QStringLiteral("LabelTotal"))
        ->setText(en ? QStringLiteral("Grand Total") : QStringLiteral("รวมเงิน"));
}

// Lays a form's own English captions over the general ones. Nothing is done if the form has no
// such table or LangCode is not "1", so it can be called after every applyCaptions.
void TServ_Pro_Wide::applyTwinCaptions() {
    if (!m_twin.englishCaptions || shared().LangCode != QLatin1String("1"))
        return;
    // The shape of the key selects the target: a trailing bar means table headers, a colon a tab,
    // and anything else an object name tried as a button, then a label, then a group box. A key
    // that matches no control is passed over.
    for (const auto& [control, english] : *m_twin.englishCaptions) {
        const QString key = QString::fromLatin1(control);
        const QString text = QString::fromUtf8(english);
        if (key.endsWith(QLatin1Char('|'))) {
            // For the key "DBGrid3|" the last character is cut off to give the table's name, and a
            // text such as "No.|Name" is split into the headers of columns 0 and 1.
            if (auto* grid = findChild<QTableWidget*>(key.chopped(1)))
                grid->setHorizontalHeaderLabels(text.split(QLatin1Char('|')));
        } else if (key.contains(QLatin1Char(':'))) {
            // The key "PageControl2:1" is split at the colon into the tab widget's name and the
            // index 1, counted from 0.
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

// Rewords the field labels for the category of the current job, over the captions already set. It
// reads the category from v, so that has to be filled in first.
void TServ_Pro_Wide::applyCategoryLabels() {
    // A form's own function takes precedence and is also given the job series and the raw language
    // code; without one the general wording for the category is used.
    const CategoryLabels l = m_twin.categoryLabels ? m_twin.categoryLabels(v.catagory, shared().LangCode, v.JobSeries)
                                                   : categoryLabels(v.catagory, english());
    // An empty text means the category has no wording of its own for that field, and the caption
    // on the label stays. Fields without a label are passed over.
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

} // namespace tamra::service
