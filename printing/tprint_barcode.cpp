/*
 * Runs the label window from product choice to sheet preview. The first show loads the product
 * list, and each choice of a row, by click, search or reload, ends in pick, which fills the code
 * and name and has applyCheckDigit redraw both bar previews. List rows, grid rows and m_current
 * share one numbering. Printing starts from a sheet number that selects class name, label grid and
 * position boxes together, so the pages must be built in the order of barcodeSheetNames(). The
 * code entry, not the list, supplies the printed code.
 */
#include "printing/tprint_barcode.h"

#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "printing/choicegroup.h"
#include "registers/productlookup.h"
#include "registers/productrules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tamra::printing {

using namespace tamra::report;

namespace {

bool english() {
    return shared().LangCode == QLatin1String("1");
}

// The bars of a code as the window's previews show them; a null image when they cannot be drawn.
QImage barcodeImage(Symbology symbology, const QString& code) {
    // The trial encoding comes first, so a code without bars gives the null image at once; the
    // pixmap made from it is null too and empties the preview label.
    if (!encodeBarcode(symbology, code, true).ok)
        return {};
    Report r;
    r.page = PageSetup::custom(40, 20);
    r.addBand(BandKind::Detail, 20)
        .barcode(QStringLiteral("bars"), {1, 1, 38, 18}, symbology, code)
        .optional();
    r.setRows(RowSet::single());
    return r.renderPage(0, 96);
}

} // namespace

// Length is tested before the check digit, so isValidEan13 gets 13 characters only. The last digit
// must follow from the first twelve: for 123456789012 it is 8, so 1234567890128 passes and
// 1234567890123 gets the longer message.
QString labelCodeProblem(Symbology symbology, const QString& code) {
    if (symbology == Symbology::Ean13) {
        if (code.size() != 13)
            return QStringLiteral("พิมพ์เฉพาะรหัส EAN 13 เท่านั้น ...");
        // Bars of another code than the stored one would scan as no product, or the wrong one.
        if (!tamra::registers::isValidEan13(code))
            return english() ? QStringLiteral(
                                   "Code \"%1\" is no EAN 13 code: its 13th digit is not its check digit. "
                                   "Choose \"กำหนด\" to print the code with its check digit.")
                                   .arg(code)
                             : QStringLiteral("รหัส \"%1\" ไม่ใช่รหัส EAN 13 ที่ถูกต้อง (หลักที่ 13 ไม่ตรงกับหลักตรวจสอบ) "
                                              "เลือก \"กำหนด\" เพื่อพิมพ์รหัสที่มีหลักที่ 13 ถูกต้อง")
                                   .arg(code);
        return {};
    }
    // Here the length alone decides: 8 characters pass, 7 are odd, 14 are too many. Zero is even
    // and needs its own test, which also stops a print with no product picked.
    if (code.isEmpty() || code.size() > 12 || code.size() % 2 != 0)
        return QStringLiteral("พิมพ์รหัสเฉพาะที่มีจำนวนหลักเป็นเลขคู่ เท่านั้น  เช่น 2, 4 , 6, 8, 10, หรือ 12 หลัก ...");
    return {};
}

Tprint_barcode::Tprint_barcode(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tprint_barcode"));
    setWindowTitle(QStringLiteral(" สร้างรหัสบาร์โค๊ดเอง"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The window owns this connection for its whole life. Whether it is open is tested in
    // loadList, not here.
    m_db = std::make_unique<tamra::db::Connection>(shared().DbConnectionString,
                                                   tamra::db::kindFromText(shared().DbDialect));
    buildWidgets();
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(1, 1));
}

// Defined here because the header only declares ProductListEntry, and destroying m_list needs the
// complete type.
Tprint_barcode::~Tprint_barcode() = default;

void Tprint_barcode::buildWidgets() {
    auto* outer = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    outer->addWidget(Pages);

    const auto group = [this](QBoxLayout* into, const QString& title, const QStringList& items, int chosen) {
        return choiceGroup(this, into, title, items, chosen);
    };

    // The product page.
    auto* product = new QWidget(Pages);
    auto* pl = new QVBoxLayout(product);
    auto* search = new QHBoxLayout;
    SearchMode =
        group(search, QStringLiteral("  ค้นหาโดย  "), {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, 1);
    search->addWidget(new QLabel(QStringLiteral("ต้องการค้นหา"), product));
    Edit3 = new QLineEdit(product);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaxLength(50);
    search->addWidget(Edit3);
    pl->addLayout(search);
    DBGrid1 = new QTableWidget(0, 2, product);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 130);
    pl->addWidget(DBGrid1);
    auto* picked = new QGridLayout;
    Edit1 = new QLineEdit(product);
    Edit2 = new QLineEdit(product);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // A read-only entry still takes the focus, so the FocusOut that eventFilter waits for does
    // occur.
    Edit1->setReadOnly(true);
    Edit2->setReadOnly(true);
    picked->addWidget(new QLabel(QStringLiteral("รหัสสินค้า"), product), 0, 0);
    picked->addWidget(Edit1, 0, 1);
    picked->addWidget(new QLabel(QStringLiteral("ชื่อสินค้า"), product), 1, 0);
    picked->addWidget(Edit2, 1, 1);
    Ean13Preview = new QLabel(product);
    Code128Preview = new QLabel(product);
    picked->addWidget(new QLabel(QStringLiteral("Ean13"), product), 0, 2);
    picked->addWidget(Ean13Preview, 1, 2);
    picked->addWidget(new QLabel(QStringLiteral("Code128"), product), 0, 3);
    picked->addWidget(Code128Preview, 1, 3);
    pl->addLayout(picked);
    auto* options = new QHBoxLayout;
    CheckDigit = group(options, QStringLiteral(" กำหนดรหัสหลักที่ 13 อัตโนมัติ"),
                       {QStringLiteral("ไม่กำหนด"), QStringLiteral("กำหนด")}, 0);
    Lines = group(options, QStringLiteral("  พิมพ์เส้น  "), {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0);
    Names =
        group(options, QStringLiteral("  พิมพ์ชื่อสินค้า  "), {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 0);
    NameAlign = group(options, QStringLiteral("  ตำแหน่งพิมพ์  "),
                      {QStringLiteral("ชิดซ้าย"), QStringLiteral("ตรงกลาง"), QStringLiteral("ชิดขวา")}, 1);
    pl->addLayout(options);
    auto* printer = new QGroupBox(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), product);
    auto* pr = new QHBoxLayout(printer);
    const auto offset = [&](const QString& caption, const QString& initial) {
        auto* e = new QLineEdit(initial, printer);
        e->setMaxLength(3);
        pr->addWidget(new QLabel(caption, printer));
        pr->addWidget(e);
        return e;
    };
    EditTop = offset(QStringLiteral("ระยะกั้นบน (Top)"), QStringLiteral("2"));
    EditLeft = offset(QStringLiteral("ระยะกั้นซ้าย (Left)"), QStringLiteral("6"));
    pl->addWidget(printer);
    Pages->addTab(product, QStringLiteral("ข้อมูลสินค้า    "));

    // One page of position boxes per label stock, laid out as the sheet is, three across.
    struct Stock {
        const char* tab;
        const char* heading;
        int positions;
        std::vector<QCheckBox*>* boxes;
        const char* buttons[2];
    };
    // Order matters: two buttons per stock, EAN-13 before Code 128, number the sheets 0 to 5
    // across A4, A9 and A10. positionsOf and printClick rely on that numbering.
    const Stock stocks[] = {
        {"พิมพ์ขนาด A4 ", "กระดาษหรือสติกเกอร์แผ่น ขนาด A4 ", 30, &PositionsA4, {"พิมพ์ A4 EAN13", "พิมพ์ A4 Code128"}},
        {"พิมพ์ขนาด A9 ",
         "ป้ายสติกเกอร์อเนกประสงค์ ขนาด A4 / A9",
         30,
         &PositionsA9,
         {"พิมพ์ A9 EAN13", "พิมพ์ A9 Code128"}},
        {"พิมพ์ขนาด A10",
         "ป้ายสติกเกอร์อเนกประสงค์ ขนาด A10",
         24,
         &PositionsA10,
         {"พิมพ์ A10 EAN13", "พิมพ์ A10 Code128"}},
    };
    for (const Stock& s : stocks) {
        auto* page = new QWidget(Pages);
        auto* lay = new QVBoxLayout(page);
        lay->addWidget(new QLabel(QString::fromUtf8(s.heading), page));
        lay->addWidget(new QLabel(QStringLiteral("กำหนดตำแหน่งที่พิมพ์"), page));
        auto* grid = new QGridLayout;
        for (int i = 0; i < s.positions; ++i) {
            auto* box = new QCheckBox(QString::number(i + 1), page);
            // Three to a row: i = 7, labelled 8, goes to row 2, column 1. Thirty positions make
            // ten rows, 24 make eight.
            grid->addWidget(box, i / 3, i % 3);
            s.boxes->push_back(box);
        }
        lay->addLayout(grid);
        auto* bl = new QHBoxLayout;
        for (const char* caption : s.buttons) {
            auto* b = new QPushButton(QString::fromUtf8(caption), page);
            b->setAutoDefault(false);
            // Taken before the button is added, the size is the button's index, and the lambda
            // keeps a copy. The second A9 button finds three buttons there and gets sheet 3.
            const int sheet = int(PrintButtons.size());
            connect(b, &QPushButton::clicked, this, [this, sheet] { printClick(sheet); });
            PrintButtons.push_back(b);
            bl->addWidget(b);
        }
        lay->addLayout(bl);
        Pages->addTab(page, QString::fromUtf8(s.tab));
    }

    connect(SearchMode, &QButtonGroup::idClicked, this, &Tprint_barcode::SearchModeClick);
    connect(Edit3, &QLineEdit::returnPressed, this, &Tprint_barcode::Edit3Enter);
    connect(DBGrid1, &QTableWidget::cellClicked, this, &Tprint_barcode::DBGrid1CellClick);
    Edit1->installEventFilter(this);
    tamra::ui::limitEntries(this);
}

// A window can be shown again after being hidden or minimised; the flag keeps such a show from
// resetting the ticks and the picked product.
void Tprint_barcode::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_firstActivation)
        FormActivate();
}

void Tprint_barcode::FormActivate() {
    // Cleared before loadList, which may put up a message, so another show event meanwhile does
    // not start this a second time.
    m_firstActivation = false;
    Pages->setCurrentIndex(0);
    for (auto* boxes : {&PositionsA4, &PositionsA9, &PositionsA10})
        for (QCheckBox* b : *boxes)
            b->setChecked(true);
    loadList();
    pick(m_list.empty() ? -1 : 0);
    Edit3->setFocus(Qt::OtherFocusReason);
}

// Refills m_list and the grid together, so a row number means the same product in both. The list
// is emptied first: a closed connection or a failed query leaves no rows, not the old ones.
// m_current is left as it was, so callers must follow up with pick.
void Tprint_barcode::loadList() {
    m_list.clear();
    if (!m_db->isOpen()) {
        tamra::ui::error(m_db->lastError(), this);
    } else {
        try {
            m_list = tamra::registers::productList(*m_db, SearchMode->checkedId() == 1);
        } catch (const tamra::db::DbError& e) {
            tamra::ui::error(failureMessage(e, QStringLiteral("อ่านรายการสินค้าไม่ได้")), this);
        }
    }
    DBGrid1->setRowCount(int(m_list.size()));
    for (int i = 0; i < int(m_list.size()); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(m_list[size_t(i)].code));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(m_list[size_t(i)].name));
    }
}

void Tprint_barcode::SearchModeClick() {
    loadList();
    pick(m_list.empty() ? -1 : 0);
    Edit3->setFocus(Qt::OtherFocusReason);
}

// Without a match the row is negative and the current pick stays. The mode passed is the one
// m_list was loaded with, since a click on the other mode reloads at once.
void Tprint_barcode::Edit3Enter() {
    const int row = tamra::registers::firstBeginningWith(m_list, Edit3->text(), SearchMode->checkedId() == 1);
    if (row >= 0)
        pick(row);
}

// The grid row indexes m_list directly, hence the range test. Setting the text of Edit3 does not
// emit returnPressed, so no search follows.
void Tprint_barcode::DBGrid1CellClick(int row) {
    if (row < 0 || row >= int(m_list.size()))
        return;
    const auto& p = m_list[size_t(row)];
    Edit3->setText(SearchMode->checkedId() == 1 ? p.name : p.code);
    pick(row);
}

// Row -1 stands for no product; any other row must lie within m_list, which is not checked here.
// Edit1 starts from the stored code each time, so a check digit set for the previous product does
// not carry over.
void Tprint_barcode::pick(int row) {
    m_current = row;
    if (row < 0) {
        Edit1->clear();
        Edit2->clear();
    } else {
        DBGrid1->selectRow(row);
        tamra::ui::showWhole(Edit1, m_list[size_t(row)].code);
        tamra::ui::showWhole(Edit2, m_list[size_t(row)].name);
    }
    // Called for no row too, so the previews do not keep the bars of the last product.
    applyCheckDigit();
}

// Reads the choice when called: after each pick and when Edit1 loses the focus. With 1 chosen, the
// result replaces the text of Edit1 before the previews are drawn, so they and a later print use
// it, while m_list keeps the stored code.
void Tprint_barcode::applyCheckDigit() {
    if (CheckDigit->checkedId() == 1)
        Edit1->setText(tamra::registers::withEan13CheckDigit(Edit1->text()));
    Ean13Preview->setPixmap(QPixmap::fromImage(barcodeImage(Symbology::Ean13, Edit1->text())));
    Code128Preview->setPixmap(QPixmap::fromImage(barcodeImage(Symbology::Code128, Edit1->text())));
}

bool Tprint_barcode::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::FocusOut)
        applyCheckDigit();
    // Passing the event on lets Edit1 still handle its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

// Two sheets share each stock's boxes: 0 and 1 are A4, 2 and 3 A9, the rest A10. Sheet 3 fails the
// first test and passes the second.
const std::vector<QCheckBox*>& Tprint_barcode::positionsOf(int sheet) const {
    return sheet < 2 ? PositionsA4 : sheet < 4 ? PositionsA9 : PositionsA10;
}

void Tprint_barcode::printClick(int sheet) {
    const QString className = barcodeSheetNames().at(sheet);
    // Each name in barcodeSheetNames() needs a label grid, for the result is dereferenced at once.
    // The grid also decides which symbology the code is tested for.
    const LabelGrid& grid = *labelGrid(className);
    const QString code = Edit1->text();
    const QString problem = labelCodeProblem(grid.symbology, code);
    if (!problem.isEmpty()) {
        tamra::ui::info(problem, this);
        return;
    }
    if (!IsValidNumber(EditTop->text(), this) || !IsValidNumber(EditLeft->text(), this))
        return;
    BarcodeLabelValues v;
    v.code = code;
    v.name = Edit2->text();
    v.offsetTop = EditTop->text().trimmed().toDouble();
    v.offsetLeft = EditLeft->text().trimmed().toDouble();
    v.lines = Lines->checkedId() == 1;
    v.names = Names->checkedId() == 1;
    v.namePosition = NameAlign->checkedId();
    // One flag per box in sheet order, unticked ones included, so a flag's index is its position:
    // 24 flags for A10, 30 for the others.
    for (QCheckBox* b : positionsOf(sheet))
        v.positions.push_back(b->isChecked());
    BarcodeLabelSheet labels(className, std::move(v));
    labels.preview(this);
}

} // namespace tamra::printing
