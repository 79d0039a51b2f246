// The credit-note window's lines: the line panel over the invoice-line list, the line add, edit
// and delete, the print button and the carry-over.
#include "trade/creditnotewindow.h"

#include "core/documents/money.h"
#include "core/documents/pagedlist.h"
#include "core/documents/serieslist.h"
#include "core/helpers.h"
#include "core/mainmenu.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "registers/registerrules.h"
#include "trade/prints/tradelayouts.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::trade {

using tamra::frames::FieldEdit;

namespace {

// The literals in this file hold Thai text in UTF-8, so they are decoded as such; a Latin-1
// conversion, used for the ASCII names, would garble them.
QString T(const char* s) {
    return QString::fromUtf8(s);
}

// Each row is a Thai title and its English one, picked by index 0 or 1 in invoiceLinesTitles. The
// rows pair with kListFields by position, so both arrays must change together, along with the
// count of 5 in that loop.
const char* const kListTitles[][2] = {{"อ้างถึงเลขใบสำคัญ", "Reference"},
                                      {"รหัสสินค้า", "Product No."},
                                      {"ชื่อสินค้า", "Product Name"},
                                      {"Lot No. - SN", "Lot No-S/N"},
                                      {"จำนวน", "QTY"}};
// These are column aliases of invoiceLineQuery, not table columns; a renamed alias there must be
// renamed here too.
const char* const kListFields[] = {"inv_no", "pro_no", "pro_name", "attrib", "pro_qty"};

// The lines of the series (of one document when the number is given), in number order and then
// as they were entered, read a screenful at a time along the lines' number index.
tamra::documents::KeyPagedList::Query invoiceLineQuery(tamra::db::DbKind kind, const QString& head,
                                                       const QString& number) {
    // The query reads more than the five columns on display, because DBGrid3CellClick copies the
    // rest from the clicked row by alias. A column dropped here would be lost to the credit line
    // built from it.
    tamra::documents::KeyPagedList::Query q;
    q.columns = QStringLiteral(
        "invoice1.auto AS auto, invoice1.inv_no AS inv_no, invoice.inv_date AS inv_date, invoice1.pro_no AS pro_no, "
        "invoice1.pro_name AS pro_name, invoice1.attrib AS attrib, invoice1.attrib2 AS attrib2, "
        "invoice1.pro_qty AS pro_qty, invoice1.pro_unit AS pro_unit, invoice1.unit_price AS unit_price, "
        "invoice1.discount AS discount, invoice1.price AS price, invoice1.tax_rate AS tax_rate, "
        "invoice1.cut_stock AS cut_stock, invoice1.warn_date AS warn_date, invoice1.s_price AS s_price");
    // The inner join supplies the document date from the header; a line without a header row does
    // not appear in the list.
    q.from = QStringLiteral("invoice1 JOIN invoice ON invoice.inv_no = invoice1.inv_no");
    // The range on the bare column lets the number index narrow the scan, and the substr test then
    // settles that the first five characters equal the series head. The placeholders take their
    // values in the order of q.params, so the two must stay in step.
    q.where = QStringLiteral("invoice1.inv_no >= ? AND invoice1.inv_no < ? AND %1 = ?")
                  .arg(tamra::sql::substr(kind, QStringLiteral("invoice1.inv_no"), 1, 5));
    q.params = {head, tamra::documents::seriesEnd(head), head};
    // Null and empty differ here: a null number means the whole series, while an empty one still
    // adds the filter. A blank search field therefore does not open every document.
    if (!number.isNull()) {
        q.where += QStringLiteral(" AND invoice1.inv_no = ?");
        q.params << tamra::db::emptyIfNull(number);
    }
    // Many lines share one inv_no, so the number alone gives no fixed order; the unique auto key
    // breaks the ties that would otherwise let a page boundary skip or repeat lines.
    q.order = QStringLiteral("invoice1.inv_no");
    q.key = QStringLiteral("invoice1.auto");
    return q;
}

// Gives no value when the text does not parse. CreditNoteSaveLine dereferences the result
// unchecked, which holds because Button2Click has tested the same five fields first.
std::optional<double> number(const QLineEdit* e) {
    return tamra::registers::parseNumber(e->text().trimmed());
}

} // namespace

// Builds the panel's widgets as children of Panel8, which owns them. Labels and buttons get just
// an object name here, no caption. It has to run before any method that touches the panel's fields
// or invoiceLines.
void Tcreditnote1::buildLinePanel(QWidget* page) {
    Panel8 = new QWidget(page);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    auto* rows = new QVBoxLayout(Panel8);
    auto* top = new QGridLayout;
    rows->addLayout(top);
    auto label = [&](const char* name) {
        auto* l = new QLabel(Panel8);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Takes the member pointer by reference, so one call creates the field, stores it in the
    // window and hands it on to the layout. The event filter lets the window see each field's
    // events before the field does.
    auto edit = [&](QLineEdit*& e, const char* name, int width) {
        e = new FieldEdit(Panel8, width);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        return e;
    };
    auto push = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(Panel8);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    top->addWidget(label("Label20"), 0, 0);
    top->addWidget(edit(MaskEdit2, "MaskEdit2", 110), 0, 1);
    top->addWidget(Label14 = label("Label14"), 0, 2);
    top->addWidget(edit(MaskEdit1, "MaskEdit1", 120), 0, 3);
    RadioGroup1 = new QGroupBox(Panel8);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* choice = new QHBoxLayout(RadioGroup1);
    // The two buttons share RadioGroup1 as parent, which makes them exclusive. The clicked signal
    // comes from the user and not from setChecked, so the preset in OpenCreditLinePanel does not
    // run RadioGroup1Click and its change of focus.
    for (auto [r, name] : {std::pair{&RadioGroup1Code, "RadioGroup1Code"}, std::pair{&RadioGroup1Name, "RadioGroup1Name"}}) {
        *r = new QRadioButton(RadioGroup1);
        (*r)->setObjectName(QString::fromLatin1(name));
        choice->addWidget(*r);
        connect(*r, &QRadioButton::clicked, this, guard(&Tcreditnote1::RadioGroup1Click));
    }
    top->addWidget(RadioGroup1, 0, 4);
    top->addWidget(push(Button10, "Button10"), 0, 5);
    top->addWidget(push(Button11, "Button11"), 0, 6);

    DBGrid3 = tamra::frames::listView(Panel8, "DBGrid3");
    invoiceLines = new tamra::documents::KeyPagedList(this);
    // The list starts with Thai titles; the same method can be called again with true to switch
    // them. It needs invoiceLines to exist already.
    invoiceLinesTitles(false);
    DBGrid3->setModel(invoiceLines);
    DBGrid3->setMinimumHeight(160);
    rows->addWidget(DBGrid3);

    auto* fields = new QGridLayout;
    rows->addLayout(fields);
    // The entries hold addresses of the members because the pointers are set only when edit() runs
    // in the loop below. Each entry takes one grid column, label above field, so the six fill
    // columns 0 to 5 and the picture, its label and the buttons follow in 6, 7 and 8.
    const std::tuple<const char*, QLineEdit**, const char*> entries[] = {
        {"Label22", &Edit5, "Edit5"}, {"Label18", &Edit8, "Edit8"},   {"Label23", &Edit15, "Edit15"},
        {"Label30", &Edit7, "Edit7"}, {"Label27", &Edit10, "Edit10"}, {"Label26", &Edit6, "Edit6"},
    };
    int column = 0;
    for (const auto& [l, e, name] : entries) {
        fields->addWidget(label(l), 0, column);
        fields->addWidget(edit(*e, name, 90), 1, column++);
    }
    // The unit is display only: a save takes it from the chosen row or the edited line, not from
    // this field.
    Edit7->setReadOnly(true);
    // The Tab key passes over the unit price and the discount, which normally come from the
    // credited line. A click still reaches them, and what is typed there is saved.
    Edit10->setFocusPolicy(Qt::ClickFocus);
    Edit6->setFocusPolicy(Qt::ClickFocus);
    fields->addWidget(Image2 = label("Image2"), 0, column, 2, 1);
    Image2->setFixedSize(80, 60);
    fields->addWidget(Label13 = label("Label13"), 0, column + 1);
    Label13->hide();
    fields->addWidget(Shape3 = label("Shape3"), 1, column + 1);
    // A 16-pixel square with an 8-pixel radius draws as a disc. Its colour tells the panel's mode:
    // yellow when no line is open, blue while adding, green while editing.
    Shape3->setFixedSize(16, 16);
    Shape3->setStyleSheet(QStringLiteral("background: yellow; border-radius: 8px;"));
    fields->addWidget(push(Button2, "Button2"), 0, column + 2);
    fields->addWidget(push(Button1, "Button1"), 1, column + 2);

    connect(Button10, &QPushButton::clicked, this, guard(&Tcreditnote1::Button10Click));
    connect(Button11, &QPushButton::clicked, this, guard(&Tcreditnote1::Button11Click));
    connect(Button2, &QPushButton::clicked, this, guard(&Tcreditnote1::Button2Click));
    connect(Button1, &QPushButton::clicked, this, guard(&Tcreditnote1::Button1Click));
    connect(DBGrid3, &QTableView::clicked, this, [this](const QModelIndex&) { guarded([&] { DBGrid3CellClick(); }); });
}

void Tcreditnote1::invoiceLinesTitles(bool en) {
    std::vector<tamra::ReportColumn> columns;
    for (int i = 0; i < 5; ++i)
        columns.push_back({QString::fromLatin1(kListFields[i]), T(kListTitles[i][en ? 1 : 0]), {}});
    invoiceLines->setColumns(std::move(columns));
}

void Tcreditnote1::fillLineList(const QString& documentNumber, bool all) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so each set needs its own restore. The destructor does it on every
    // way out, including an exception thrown by the query.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    invoiceLines->open(*m_db, invoiceLineQuery(m_db->kind(), v.head, all ? QString() : tamra::db::emptyIfNull(documentNumber)));
}

void Tcreditnote1::Button10Click() {
    fillLineList(MaskEdit2->text().trimmed(), false);
}

void Tcreditnote1::Button11Click() {
    fillLineList({}, true);
}

void Tcreditnote1::MaskEdit1Enter() {
    DBGrid3->setEnabled(true); // entering the product field makes the list clickable
}

void Tcreditnote1::RadioGroup1Click() {
    Label14->setText(english() ? QStringLiteral("Search for... ")
                               : RadioGroup1Code->isChecked() ? T("รหัสสินค้า ") : T("ชื่อสินค้า "));
    MaskEdit1->setFocus(Qt::OtherFocusReason);
}

// Expects the caller to have set v.lineMode and v.line. For a new line it blanks the fields, and
// the empty Edit5 keeps Button2Click from saving until a former value is there; for an edited line
// it lists the credited document, looks for the credited row and shows the stored figures.
void Tcreditnote1::OpenCreditLinePanel(bool editing) {
    setLinePanelOpen(Panel8, DBGrid2, Panel2, true, true);
    Button2->setEnabled(true);
    MaskEdit1->setEnabled(true);
    MaskEdit1->setReadOnly(false);
    DBGrid3->setEnabled(true);
    RadioGroup1Code->setChecked(true);
    // A choice left from an earlier line would be copied into this one by CreditNoteSaveLine.
    // While editing, it stays empty until the user clicks a row.
    v.chosen.reset();
    if (!editing) {
        MaskEdit1->clear();
        Edit5->clear();
        Edit7->clear();
        for (QLineEdit* e : {Edit8, Edit15, Edit10, Edit6})
            e->setText(QStringLiteral("0"));
        Edit5->setFocus(Qt::OtherFocusReason);
        return;
    }
    MaskEdit2->setText(v.line.inv_ref);
    fillLineList(v.line.inv_ref, false);
    MaskEdit1->setText(v.line.pro_no);
    // The row the line credits: its product and lot.
    invoiceLines->fetchAll();
    // The list loads by the screenful, so all rows are fetched before the search; otherwise a
    // match further down would be missed. Product codes compare without regard to case, lots
    // exactly, and the first match wins.
    for (int r = 0; r < invoiceLines->rowCount(); ++r)
        if (invoiceLines->value(r, QStringLiteral("pro_no")).toString().compare(v.line.pro_no, Qt::CaseInsensitive) ==
                0 &&
            invoiceLines->value(r, QStringLiteral("attrib")).toString() == v.line.attrib) {
            tamra::frames::selectRow(DBGrid3, r);
            break;
        }
    ShowCreditLineProduct();
    MaskEdit1->setReadOnly(true);
    Edit5->setText(tamra::registers::numberText(v.line.old_total));
    Edit8->setText(tamra::registers::numberText(v.line.pro_sale));
    // Credited quantities are stored negative and entered positive: a stored -3 shows as 3, and
    // Button2Click accepts only a figure above zero.
    Edit15->setText(tamra::registers::numberText(-v.line.pro_qty));
    Edit7->setText(v.line.pro_unit);
    Edit10->setText(tamra::registers::numberText(v.line.unit_price));
    Edit6->setText(tamra::registers::numberText(v.line.discount));
    Edit5->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::ShowCreditLineProduct() {
    if (m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM product WHERE pro_no = ?"), {v.line.pro_no}).toInt() > 0)
        showProductPicture(v.line.pro_no);
}

// The path is joined without a separator, so AppPath has to end in one: code A12 loads
// picture/A12.jpg below it. If neither that file nor temp.jpg loads, the image is cleared, since a
// null pixmap cannot be scaled.
void Tcreditnote1::showProductPicture(const QString& code) {
    const QString folder = shared().AppPath + QStringLiteral("picture/");
    QPixmap picture;
    if (picture.load(folder + code + QStringLiteral(".jpg"))) {
        Label13->setText(code);
    } else {
        Label13->setText(T("ไม่พบรูป ..."));
        picture.load(folder + QStringLiteral("temp.jpg"));
    }
    Image2->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(Image2->size(), Qt::KeepAspectRatio));
}

void Tcreditnote1::BitBtn1Click() {
    if (!creditNoteShown() || !browsing())
        return;
    v.lineMode = Adding;
    Shape3->setStyleSheet(QStringLiteral("background: blue; border-radius: 8px;"));
    // The fresh line has key 0, which makes CreditNoteSaveLine stamp its office, date and time and
    // saveCreditLine insert it instead of updating.
    v.line = CreditLine{};
    v.line.inv_no = v.currentNumber;
    OpenCreditLinePanel(false);
}

void Tcreditnote1::BitBtn3Click() {
    if (!creditNoteShown() || !browsing())
        return;
    // The grid row is used directly as an index into v.lines, so both must keep the same order.
    // With no current cell the row is -1, which the test below catches.
    const int row = DBGrid2->currentRow();
    if (row < 0 || row >= int(v.lines.size())) {
        tamra::ui::info(T("ไม่พบข้อมูลให้แก้ไข..."), this);
        return;
    }
    v.lineMode = Editing;
    // This is a copy: leaving the panel without saving does not alter v.lines.
    v.line = v.lines[size_t(row)];
    v.line.inv_no = v.currentNumber;
    Shape3->setStyleSheet(QStringLiteral("background: green; border-radius: 8px;"));
    OpenCreditLinePanel(true);
}

void Tcreditnote1::DBGrid3CellClick() {
    const int row = DBGrid3->currentIndex().row();
    if (row < 0)
        return;
    auto s = [&](const char* f) { return invoiceLines->value(row, QString::fromLatin1(f)).toString(); };
    auto d = [&](const char* f) { return invoiceLines->value(row, QString::fromLatin1(f)).toDouble(); };
    // The row is gathered in a line of its own and kept in v.chosen, so v.line and its key stay as
    // they were until CreditNoteSaveLine merges the two.
    CreditLine chosen;
    chosen.inv_ref = s("inv_no");
    chosen.pro_no = s("pro_no");
    chosen.pro_name = s("pro_name");
    chosen.attrib = s("attrib");
    chosen.attrib2 = s("attrib2");
    chosen.pro_unit = s("pro_unit");
    chosen.tax_rate = d("tax_rate");
    chosen.cut_stock = s("cut_stock");
    // p_bill carries the date of the credited document, which the query takes from the header.
    chosen.p_bill = s("inv_date");
    chosen.warn_date = s("warn_date");
    chosen.s_price = d("s_price");
    chosen.unit_price = d("unit_price");
    chosen.discount = d("discount");
    v.chosen = chosen;
    MaskEdit2->setText(chosen.inv_ref);
    MaskEdit1->setText(chosen.pro_no);
    Edit5->setText(tamra::registers::numberText(d("price")));
    // A new line starts from the clicked row's price and discount with nothing credited yet. An
    // edited line gets its own stored figures back, so another choice changes what it credits and
    // the former value, not the quantity entered before.
    if (v.lineMode == Adding) {
        Edit8->setText(QStringLiteral("0"));
        Edit15->setText(QStringLiteral("0"));
        Edit7->setText(chosen.pro_unit);
        Edit10->setText(tamra::registers::numberText(chosen.unit_price));
        Edit6->setText(tamra::registers::numberText(chosen.discount));
    } else {
        Edit8->setText(tamra::registers::numberText(v.line.pro_sale));
        Edit15->setText(tamra::registers::numberText(-v.line.pro_qty));
        Edit7->setText(v.line.pro_unit);
        Edit10->setText(tamra::registers::numberText(v.line.unit_price));
        Edit6->setText(tamra::registers::numberText(v.line.discount));
    }
    Edit8->setFocus(Qt::OtherFocusReason);
    showProductPicture(chosen.pro_no);
}

void Tcreditnote1::Button2Click() {
    if (v.lineMode == Normal)
        return;
    if (Edit5->text().trimmed().isEmpty()) {
        tamra::ui::info(T("ไม่มีข้อมูล มูลค่าเดิม..."), this);
        return;
    }
    // Only a new line needs a choice; an edited one already names the document, product and lot it
    // credits.
    if (v.lineMode == Adding && !v.chosen) {
        tamra::ui::info(T("เลือกรายการที่จะลดหนี้ในรายการด้านบนก่อน..."), this);
        DBGrid3->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each figure a number; the credited quantity above zero and the discount not below it.
    for (QLineEdit* e : {Edit5, Edit6, Edit10, Edit8, Edit15}) {
        const auto n = number(e);
        // The parse result is tested first, so *n is read only when there is a number. A quantity
        // of 0 in Edit15 is refused, while a discount of 0 in Edit6 passes.
        const bool ok = n && tamra::documents::isStorableMoney(*n) &&
                        !(e == Edit15 && *n <= 0) && !(e == Edit6 && *n < 0);
        if (!ok) {
            tamra::ui::info(T("ตัวเลข...ไม่ถูกต้อง "), this);
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A refusal keeps the panel open with the entries for correction. A lock closes it like a
    // success does, after the message, and closeLinePanel then reloads what is stored.
    const LineSave saved = CreditNoteSaveLine();
    if (saved == LineSave::Refused)
        return;
    if (saved == LineSave::Locked)
        lockMessage();
    closeLinePanel();
}

Tcreditnote1::LineSave Tcreditnote1::CreditNoteSaveLine() {
    // Works on a copy, so a refused save leaves v.line unchanged for the next try.
    CreditLine line = v.line;
    // An edited line keeps the office, date and time of its first entry.
    if (line.key == 0) {
        line.of_no = shared().StartOfficeNo;
        line.inv_date = tamra::DateToThaiText(tamra::clock::today());
        line.inv_time = tamra::PadTimeText(tamra::clock::now().time().toString(QStringLiteral("H:mm:ss")));
    }
    // The credited row, when one was chosen; an edited line otherwise keeps what it credits.
    if (v.chosen) {
        const CreditLine& c = *v.chosen;
        line.inv_ref = c.inv_ref, line.pro_no = c.pro_no, line.pro_name = c.pro_name, line.attrib = c.attrib;
        line.pro_unit = c.pro_unit, line.tax_rate = c.tax_rate, line.cut_stock = c.cut_stock, line.p_bill = c.p_bill;
        line.attrib2 = c.attrib2, line.warn_date = c.warn_date, line.s_price = c.s_price;
        line.fg_bill = 0;
    }
    line.cust_no = v.CurrentHeader ? v.CurrentHeader->cust_no : QString();
    line.old_total = *number(Edit5);
    line.pro_sale = *number(Edit8);
    line.unit_price = *number(Edit10);
    line.discount = *number(Edit6);
    // This has to come after the assignments above, because the amounts are worked out from the
    // line's unit price, discount and tax rate, the last of which may come from the chosen row.
    creditAmounts(line, *number(Edit15), v.typeVat);
    // Figures that each pass on their own can still multiply beyond the storable range: 1,000,000
    // pieces at 1,000,000 make 1,000,000,000,000 before any discount. The results are therefore
    // checked again before anything is written.
    for (double amount : {line.price, line.tax, line.total})
        if (!tamra::documents::isStorableMoney(amount)) {
            tamra::ui::info(T("ตัวเลข...ไม่ถูกต้อง "), this);
            Edit15->setFocus(Qt::OtherFocusReason);
            return LineSave::Refused;
        }
    DBGrid2->setCurrentCell(DBGrid2->currentRow(), 4);
    return saveCreditLine(*m_db, line, v.typeVat) ? LineSave::Saved : LineSave::Locked;
}

// Ends adding and editing alike, for a finished save as well as for Button1, which writes nothing.
// Dropping v.chosen here keeps the choice from outliving its line.
void Tcreditnote1::closeLinePanel() {
    v.lineMode = Normal;
    v.chosen.reset();
    Shape3->setStyleSheet(QStringLiteral("background: yellow; border-radius: 8px;"));
    setLinePanelOpen(Panel8, DBGrid2, Panel2, false, true);
    // The stored lines and totals, whatever the save did.
    showNumber(v.currentNumber);
    DBGrid2->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::Button1Click() {
    closeLinePanel();
}

void Tcreditnote1::BitBtn2Click() {
    if (!creditNoteShown() || !browsing())
        return;
    // The stored key is taken before the question is asked, so the deletion goes to the line that
    // was current then, whatever its position in the grid. Key 0 means there is no stored line to
    // delete.
    const qlonglong key = tamra::frames::currentRowKey(DBGrid2);
    if (key == 0) {
        tamra::ui::info(T("ไม่พบข้อมูลให้ลบ..."), this);
        return;
    }
    if (!tamra::ui::askYesNo(T("ต้องการลบข้อมูลนี้ ?"), this))
        return;
    if (!deleteCreditLine(*m_db, v.currentNumber, key, v.typeVat))
        lockMessage();
    showNumber(v.currentNumber);
}

void Tcreditnote1::SpeedButton9Click() {
    if (!creditNoteShown())
        return;
    SharedState& s = shared();
    // These shared values are set before the test of view1, so they change even when nothing is
    // printed. printRequestFromShared comes after them and gets the same number.
    s.CreditNotePrintNo = DBEdit2->text();
    s.CreditNotePrintKind = 0;
    s.CreditNotePrintVariant = 1;
    if (v.view1 != QLatin1String("0") && v.view1 != QLatin1String("1"))
        return;
    const QString layout = QStringLiteral("TfprnNOTE8_1_1");
    if (!tradeLayoutBuilt(layout)) {
        tamra::ui::info(english() ? tamra::mainmenu::WindowNotBuiltEnglish : tamra::mainmenu::WindowNotBuilt, this);
        return;
    }
    TradePrintRequest request = printRequestFromShared(0, s.CreditNotePrintNo);
    request.officeNo = v.CurrentHeader->of_no;
    // Here "0" asks for a preview and "1" prints without one; other values have already returned.
    request.preview = v.view1 == QLatin1String("0");
    runTradeLayout(layout, request, this);
}

// Credits the document on screen as a whole, so it needs a current header and no open line, but
// does not ask for creditNoteShown as the line buttons do. Declining the question ends it before a
// number is requested.
void Tcreditnote1::SpeedButton11Click() {
    if (!browsing() || !v.CurrentHeader)
        return;
    if (!tamra::ui::askYesNo(T("ต้องการ Clear ข้อมูล เพื่อลดหนี้ และทำรายการฝากต่อ หรือไม่?... "), this)) {
        tamra::ui::info(T("ยกเลิกการลดหนี้ และการฝากต่อ..."), this);
        return;
    }
    const QString refused = english() ? QStringLiteral("Cannot save data...") : saveRefusedText();
    const DocNumber built = NextDocNo(*m_db, creditNoteKind(), v.head, false, this);
    if (!built.accepted) {
        tamra::ui::info(refused, this);
        return;
    }
    // Records each line's key and quantity as the user saw them, for carryOver to compare with the
    // locked source. If a line shown with 5 now holds 4, the outcome is Locked and nothing is
    // written.
    std::vector<ShownLine> shown;
    for (const CreditLine& l : v.lines)
        shown.push_back({l.key, l.pro_qty});
    const HeaderSave saved = carryOver(*m_db, v.head, built, v.CurrentHeader->inv_no, shown,
                                       tamra::DateToThaiText(tamra::clock::today()), v.typeVat);
    if (saved.outcome == HeaderSave::Outcome::Refused)
        tamra::ui::info(refused, this);
    else if (saved.outcome == HeaderSave::Outcome::Locked)
        lockMessage();
    // On either failure the window stays on the source document and reads it again, so that a
    // retry starts from current lines and not from the outdated ones.
    if (saved.outcome != HeaderSave::Outcome::Saved) {
        showNumber(v.currentNumber); // the source as it stands now
        return;
    }
    CreditNoteToolbarState(5);
    // The number comes from the result, which carryOver settles under the que row's lock, and not
    // from the one built beforehand.
    showNumber(saved.number);
}

} // namespace tamra::trade
