/*
 * Lays out the dialog for one product number and turns its state into a sheet preview. A click in
 * the selection group passes through stickerSelection into the check boxes, and printing reads the
 * boxes, not the group, so ticks changed by hand count. The print path checks the offsets first,
 * then copies entries, ticks and shared settings into a StickerValues for the sheet.
 */
#include "printing/tlabel_drug.h"

#include "core/helpers.h"
#include "core/sharedstate.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "printing/choicegroup.h"
#include "printing/labelgrid.h"
#include "printing/usagestickers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tamra::printing {

// Indexes run along the sheet two to a row, so 0 to 5 are the upper half. For item 2, index 5
// stays false and index 6 becomes true. An item outside 1 to 3 matches no test and clears all
// twelve.
std::array<bool, 12> stickerSelection(int item) {
    std::array<bool, 12> on{};
    for (int i = 0; i < 12; ++i)
        on[size_t(i)] = item == 3 || (item == 1 && i < 6) || (item == 2 && i >= 6);
    return on;
}

TLabel_drug::TLabel_drug(const QString& productNo, QWidget* parent)
    : QDialog(parent), m_productNo(productNo) {
    setObjectName(QStringLiteral("TLabel_drug"));
    setWindowTitle(QStringLiteral("พิมพ์ฉลาก ขนาด A 12"));
    // The dialog deletes itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    // Must run before the lines below: the entries and both arrays hold null pointers until the
    // widgets exist. The language is read once here, so an open dialog keeps its captions.
    buildWidgets(shared().LangCode != QLatin1String("0"));
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QStringLiteral("0"));
    // The ticks are set directly because idClicked reports user clicks only. The code boxes are
    // for display; printing takes m_productNo.
    for (int i = 0; i < 12; ++i) {
        CodeBoxes[size_t(i)]->setText(productNo);
        CheckBoxes[size_t(i)]->setChecked(true);
    }
    tamra::ui::place(this, tamra::ui::Placement::Corner, QPoint(50, 7));
}

void TLabel_drug::buildWidgets(bool english) {
    auto* outer = new QVBoxLayout(this);
    const auto group = [&](const QString& title, const QStringList& items, int chosen, const char* name) {
        return choiceGroup(this, outer, title, items, chosen, name);
    };
    RadioGroup1 = english ? group(QStringLiteral(" Select Label "),
                                  {QStringLiteral("Not Select"), QStringLiteral("Half of top"),
                                   QStringLiteral("Half of Buttom"), QStringLiteral("Select all")},
                                  3, "RadioGroup1")
                          : group(QStringLiteral(" เลือก "),
                                  {QStringLiteral("ไม่ทั้งหมด"), QStringLiteral("เลือกครึ่งบน"),
                                   QStringLiteral("เลือกครึ่งล่าง"), QStringLiteral("เลือกทั้งหมด")},
                                  0, "RadioGroup1");

    outer->addWidget(new QLabel(english ? QStringLiteral("Sticker size A12")
                                        : QStringLiteral("กำหนดดวงที่จะพิมพ์ สติ๊กเกอร์อเนกประสงค์  ขนาด A12"),
                                this));
    auto* sheet = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        auto* tick = new QCheckBox(this);
        tick->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        auto* code = new QLineEdit(this);
        code->setReadOnly(true);
        code->setFocusPolicy(Qt::NoFocus);
        CheckBoxes[size_t(i)] = tick;
        CodeBoxes[size_t(i)] = code;
        // Each sticker takes two grid columns, tick then code. For i = 5 that is row 2, columns 2
        // and 3; i = 6 starts row 3 at column 0.
        sheet->addWidget(tick, i / 2, (i % 2) * 2);
        sheet->addWidget(code, i / 2, (i % 2) * 2 + 1);
    }
    outer->addLayout(sheet);

    auto* printer = new QGroupBox(
        english ? QStringLiteral(" Set up Printing ") : QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "), this);
    auto* form = new QGridLayout(printer);
    const auto offset = [&](const QString& caption, int row, const char* name) {
        auto* e = new QLineEdit(printer);
        e->setObjectName(QString::fromLatin1(name));
        // Sign and decimal point count towards the three characters: -10 fits, 12.5 does not.
        e->setMaxLength(3);
        form->addWidget(new QLabel(caption, printer), row, 0);
        form->addWidget(e, row, 1);
        return e;
    };
    Edit1 = offset(english ? QStringLiteral("Set Print top") : QStringLiteral("ระยะกั้นบน (Top)"), 0, "Edit1");
    Edit2 =
        offset(english ? QStringLiteral("Set Print left") : QStringLiteral("ระยะกั้นซ้าย (Left)"), 1, "Edit2");
    outer->addWidget(printer);

    RadioGroup2 =
        english ? group(QStringLiteral(" Select Label "),
                        {QStringLiteral("Level 1"), QStringLiteral("Level 2"), QStringLiteral("Level 3")}, 0,
                        "RadioGroup2")
                : group(QStringLiteral(" ปริมาณการใช้  "),
                        {QStringLiteral("ข้อความ 1"), QStringLiteral("ข้อความ 2"), QStringLiteral("ข้อความ 3")},
                        0, "RadioGroup2");

    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("พิมพ์ "), this);
    BitBtn2 = new QPushButton(QStringLiteral("กลับ"), this);
    // In a dialog, Enter in an offset entry would otherwise press an auto-default button and so
    // print or close while the user is still typing.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    outer->addLayout(buttons);

    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TLabel_drug::RadioGroup1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TLabel_drug::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::close);
    tamra::ui::limitEntries(this);
}

// Overwrites all twelve ticks, those set by hand included. Ticks changed later are not reported
// back to RadioGroup1.
void TLabel_drug::RadioGroup1Click(int item) {
    const std::array<bool, 12> on = stickerSelection(item);
    for (int i = 0; i < 12; ++i)
        CheckBoxes[size_t(i)]->setChecked(on[size_t(i)]);
}

void TLabel_drug::BitBtn1Click() {
    // A blank entry, or one of spaces only, counts as 0 and is shown as such, so the checks below
    // get a number.
    for (QLineEdit* e : {Edit1, Edit2})
        if (e->text().trimmed().isEmpty())
            e->setText(QStringLiteral("0"));
    if (!IsValidNumber(Edit1->text().trimmed(), this) || !IsValidNumber(Edit2->text().trimmed(), this))
        return;
    StickerValues v;
    v.productNo = m_productNo;
    v.shopName = shared().OfficeName;
    v.level = RadioGroup2->checkedId();
    v.offsetTop = Edit1->text().trimmed().toDouble();
    v.offsetLeft = Edit2->text().trimmed().toDouble();
    for (int i = 0; i < 12; ++i)
        v.stickers[size_t(i)] = CheckBoxes[size_t(i)]->isChecked();
    v.connectionString = shared().DbConnectionString;
    v.dbKind = tamra::db::kindFromText(shared().DbDialect);
    // The sheet takes over v, so v must not be read after this. It lives until preview returns;
    // the next print collects its values anew.
    Tbarcode_a12 sheet(std::move(v));
    sheet.preview(this);
}

} // namespace tamra::printing
