/*
 * Collects a cheque's date, payee, amount and choices in widgets built in code and hands them to
 * ChequeLayout for a preview. The constructor opens a database connection for this window, builds
 * the widgets, then fills in the date and the offset boxes. Leaving the amount field or pressing
 * Enter in it puts the amount into words. Both print buttons go through preview(), which checks
 * the amount again and takes the offsets from the database, not from the boxes. Those boxes are
 * read-only until Edit is pressed, and starting, cancelling or completing an edit reads the stored
 * values again.
 */
#include "printing/tprn_cheque.h"

#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/report/mask.h"
#include "platform/textentry.h"
#include "printing/chequelayout.h"
#include "printing/choicegroup.h"
#include "printing/labelgrid.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tamra::printing {

namespace {

QString offsetText(double v) {
    return QString::number(v, 'f', 2);
}

const QString kOffsetsNotSaved = QStringLiteral("บันทึกระยะกั้นเช็คไม่ได้ ยังไม่ได้บันทึก");

} // namespace

Tprn_cheque::Tprn_cheque(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tprn_cheque"));
    setWindowTitle(QStringLiteral("prn_cheque"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_db = std::make_unique<tamra::db::Connection>(shared().DbConnectionString,
                                                   tamra::db::kindFromText(shared().DbDialect));
    // The order matters: buildWidgets() creates the fields that the next two calls write to, and
    // showOffsets() also needs m_db. The date signal is connected by then, so a date that differs
    // from the picker's own already sends the focus to Edit1.
    buildWidgets();
    DateTimePicker1->setDate(tamra::clock::today());
    showOffsets();
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(5, 5));
}

Tprn_cheque::~Tprn_cheque() = default;

void Tprn_cheque::buildWidgets() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    DateTimePicker1 = tamra::reportDatePicker(this, "DateTimePicker1");
    Edit1 = new QLineEdit(this);
    Edit1->setMaxLength(100);
    Edit2 = new QLineEdit(this);
    Edit2->setMaxLength(15);
    Label5 = new QLabel(this);
    form->addWidget(new QLabel(QStringLiteral("วันที่"), this), 0, 0);
    form->addWidget(DateTimePicker1, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("สั่งจ่าย"), this), 1, 0);
    form->addWidget(Edit1, 1, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("จำนวนเงิน"), this), 2, 0);
    form->addWidget(Edit2, 2, 1);
    form->addWidget(new QLabel(QStringLiteral(" (พิมพ์เฉพาะตัวเลข ไม่ต้องใส่ลูกน้ำ ) "), this), 2, 2);
    form->addWidget(Label5, 3, 1, 1, 2);
    outer->addLayout(form);

    // The order of the items is part of the logic, because preview() reads a choice by its button
    // id and not by its caption. Moving or inserting an item changes what is printed.
    const auto group = [&](const QString& title, const QStringList& items) {
        return choiceGroup(this, outer, title, items, 0);
    };
    RadioGroup1 =
        group(QStringLiteral("  ขีดคร่อม  "), {QStringLiteral("ไม่ขีดคร่อม"), QStringLiteral("เส้น 2 เส้น"),
                                             QStringLiteral("Co"), QStringLiteral("Payee Only")});
    RadioGroup2 = group(QStringLiteral("  ขีดหรือผู้ถือ  "), {QStringLiteral("ไม่ขีด"), QStringLiteral("ขีด")});
    RadioGroup3 = group(QStringLiteral("  ตำแหน่งหรือผู้ถือ (เลือกให้ตรงกับธนาคาร)   "),
                        {QStringLiteral("ต่ำ"), QStringLiteral("สูง")});
    RadioGroup4 = group(QStringLiteral("  รูปแบบวันที่     "),
                        {QStringLiteral("ว/ด/ป สากล"), QStringLiteral("ลงช่องที่กำหนด")});

    auto* offsets = new QGroupBox(QStringLiteral("  ระยะกั้นเช็ค (มม.)  "), this);
    auto* ol = new QGridLayout(offsets);
    EditTop = new QLineEdit(offsets);
    EditLeft = new QLineEdit(offsets);
    EditTop->setObjectName(QStringLiteral("EditTop"));
    EditLeft->setObjectName(QStringLiteral("EditLeft"));
    EditTop->setMaxLength(6);
    EditLeft->setMaxLength(6);
    ol->addWidget(new QLabel(QStringLiteral("ระยะกั้นบน (Top)"), offsets), 0, 0);
    ol->addWidget(EditTop, 0, 1);
    ol->addWidget(new QLabel(QStringLiteral("ระยะกั้นซ้าย (Left)"), offsets), 1, 0);
    ol->addWidget(EditLeft, 1, 1);
    EditButton = new QPushButton(QStringLiteral("แ&ก้ไข"), offsets);
    SaveButton = new QPushButton(QStringLiteral("บัน&ทึก"), offsets);
    CancelButton = new QPushButton(QStringLiteral("&ยกเลิก"), offsets);
    ol->addWidget(EditButton, 0, 2);
    ol->addWidget(SaveButton, 0, 3);
    ol->addWidget(CancelButton, 1, 2);
    outer->addWidget(offsets);

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("พิมพ์เช็ค (แนวตั้ง)"), this);
    BitBtn2 = new QPushButton(QStringLiteral("พิมพ์เช็ค 2 (แนวนอน)"), this);
    BitBtn3 = new QPushButton(QStringLiteral("เลิก"), this);
    // The three offset buttons already sit in the grid of their group box, their parent. The
    // parent test keeps them out of the bottom row, which takes just the print and close buttons.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, EditButton, SaveButton, CancelButton}) {
        b->setAutoDefault(false);
        if (b->parent() == this)
            buttons->addWidget(b);
    }
    outer->addLayout(buttons);

    connect(DateTimePicker1, &QDateEdit::dateChanged, this,
            [this] { Edit1->setFocus(Qt::OtherFocusReason); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit2->setFocus(Qt::OtherFocusReason); });
    // Enter leaves the cursor in the field, so no FocusOut follows from it. The event filter
    // covers the other way out, by Tab or mouse.
    connect(Edit2, &QLineEdit::returnPressed, this, &Tprn_cheque::Edit2Exit);
    Edit2->installEventFilter(this);
    connect(BitBtn1, &QPushButton::clicked, this, &Tprn_cheque::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tprn_cheque::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
    connect(EditButton, &QPushButton::clicked, this, &Tprn_cheque::EditOffsetsClick);
    connect(SaveButton, &QPushButton::clicked, this, &Tprn_cheque::SaveOffsetsClick);
    connect(CancelButton, &QPushButton::clicked, this, &Tprn_cheque::CancelOffsetsClick);
    setOffsetsEditing(false);
    tamra::ui::limitEntries(this);
}

// Watches the amount field and runs Edit2Exit() on a FocusOut that leavesFieldWithin() accepts.
// The event is then passed on to the base class, not swallowed, so the line edit still does its
// own focus handling.
bool Tprn_cheque::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit2 && event->type() == QEvent::FocusOut &&
        tamra::ui::leavesFieldWithin(this, Edit2, event))
        Edit2Exit();
    return QWidget::eventFilter(watched, event);
}

// Rewrites the amount in words. An empty field is no error here, so the user can pass through it
// without a message. The number is formatted with two decimals first, so 1234.5 reaches
// BahtTextThai() as 1234.50.
void Tprn_cheque::Edit2Exit() {
    if (Edit2->text().trimmed().isEmpty()) {
        Label5->clear();
        return;
    }
    const std::optional<double> amount = chequeAmount(Edit2->text());
    if (!amount) {
        tamra::ui::warning(chequeAmountMessage(), this);
        return;
    }
    Label5->setText(BahtTextThai(tamra::report::formatFloat(*amount, QStringLiteral("########0.00"))));
}

void Tprn_cheque::BitBtn1Click() {
    preview(1);
}

void Tprn_cheque::BitBtn2Click() {
    preview(2);
}

// Repeats the amount check because a print button can be pressed whatever Edit2Exit() found. It
// comes before the database read, so a refused amount costs no query and returns the user to the
// field.
void Tprn_cheque::preview(int layout) {
    const std::optional<double> amount = chequeAmount(Edit2->text());
    if (!amount) {
        tamra::ui::warning(chequeAmountMessage(), this);
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    ChequeValues v;
    v.date = DateTimePicker1->date();
    v.payee = Edit1->text();
    v.amount = *amount;
    // The id is cast straight to Crossing, so the buttons of RadioGroup1 must stay in step with
    // that enum. In the three groups below, id 1 means yes and any other id means no, including
    // the -1 that QButtonGroup gives when nothing is checked.
    v.crossing = Crossing(RadioGroup1->checkedId());
    v.strikeBearer = RadioGroup2->checkedId() == 1;
    v.bearerHigh = RadioGroup3->checkedId() == 1;
    v.dateInBoxes = RadioGroup4->checkedId() == 1;
    // The offsets as they stand now: another workstation may have set them meanwhile.
    try {
        const ChequeOffsets o = readChequeOffsets(*m_db);
        v.offsetTop = o.top;
        v.offsetLeft = o.left;
    } catch (const tamra::db::DbError& e) {
        // Without the offsets the text would land in the wrong place on the paper, so a failed
        // read ends here and no layout is built.
        tamra::ui::error(failureMessage(e, QStringLiteral("อ่านระยะกั้นเช็คไม่ได้ ยังไม่ได้พิมพ์เช็ค")), this);
        return;
    }
    ChequeLayout cheque(layout, v);
    previewSheet(cheque.report(), this);
}

// Both boxes are filled from one read. If the connection is closed or the read throws, the user
// gets a message and the boxes keep the text they had.
void Tprn_cheque::showOffsets() {
    if (!m_db->isOpen()) {
        tamra::ui::error(m_db->lastError(), this);
        return;
    }
    try {
        const ChequeOffsets o = readChequeOffsets(*m_db);
        EditTop->setText(offsetText(o.top));
        EditLeft->setText(offsetText(o.left));
    } catch (const tamra::db::DbError& e) {
        tamra::ui::error(failureMessage(e, QStringLiteral("อ่านระยะกั้นเช็คไม่ได้")), this);
    }
}

// The single switch between viewing and editing: Edit is enabled exactly when Save and Cancel are
// not, and the boxes accept typing just while Save is enabled.
void Tprn_cheque::setOffsetsEditing(bool on) {
    EditTop->setReadOnly(!on);
    EditLeft->setReadOnly(!on);
    EditButton->setEnabled(!on);
    SaveButton->setEnabled(on);
    CancelButton->setEnabled(on);
}

void Tprn_cheque::EditOffsetsClick() {
    showOffsets(); // as stored now, not as shown since the window opened
    setOffsetsEditing(true);
    EditTop->setFocus(Qt::OtherFocusReason);
}

// Typed text is dropped by reading the stored row over it, so no copy of the earlier values is
// kept.
void Tprn_cheque::CancelOffsetsClick() {
    showOffsets();
    setOffsetsEditing(false);
}

void Tprn_cheque::SaveOffsetsClick() {
    // An empty box counts as 0, and the zero is put into the box so that the number check below
    // sees it.
    for (QLineEdit* e : {EditTop, EditLeft})
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    if (!IsValidNumber(EditTop->text(), this) || !IsValidNumber(EditLeft->text(), this))
        return;
    try {
        saveChequeOffsets(*m_db,
                          {EditTop->text().trimmed().toDouble(), EditLeft->text().trimmed().toDouble()});
    } catch (const tamra::db::DbError& e) {
        // Returning before setOffsetsEditing(false) keeps the boxes open with the typed values, so
        // the user can try again.
        tamra::ui::error(failureMessage(e, kOffsetsNotSaved), this);
        return;
    }
    setOffsetsEditing(false);
    showOffsets();
}

} // namespace tamra::printing
