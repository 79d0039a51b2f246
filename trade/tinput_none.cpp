/*
 * Collects five texts in a small dialog and hands them back as strings through item(). An event
 * filter on the fields walks the focus along on Enter, and the button just accepts.
 */
#include "trade/tinput_none.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tamra::trade {

Tinput_none::Tinput_none(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Tinput_none"));
    setWindowTitle(QStringLiteral(" สินค้าที่ไม่มีรายการใน Stock"));
    auto* form = new QFormLayout(this);
    const std::pair<QLineEdit**, const char*> fields[] = {
        {&Edit1, "ชื่อสินค้า"}, {&Edit2, "จำนวน"}, {&Edit3, "หน่วยนับ"}, {&Edit4, "ราคาต่อหน่วย"}, {&Edit5, "ลด %"},
    };
    int n = 1;
    for (auto [edit, label] : fields) {
        *edit = new QLineEdit(this);
        (*edit)->setObjectName(QStringLiteral("Edit%1").arg(n++));
        (*edit)->setMaxLength(40);
        (*edit)->installEventFilter(this);
        form->addRow(QString::fromUtf8(label), *edit);
    }
    // These starting values are set once, at construction. Nothing in this class resets them, so a
    // dialog shown a second time still holds the texts typed before.
    Edit2->setText(QStringLiteral("1"));
    Edit4->setText(QStringLiteral("0"));
    Edit5->setText(QStringLiteral("0"));
    Button1 = new QPushButton(QStringLiteral("กลับ"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    form->addRow(Button1);
    connect(Button1, &QPushButton::clicked, this, &Tinput_none::Button1Click);
}

UnregisteredItem Tinput_none::item() const {
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text()};
}

// Enter in a field moves on to the next, from the last to the button.
bool Tinput_none::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the key before the field does, so Enter can be taken over without
    // subclassing QLineEdit.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QLineEdit* order[] = {Edit1, Edit2, Edit3, Edit4, Edit5};
            for (int i = 0; i < 5; ++i)
                if (watched == order[i]) {
                    // The fifth field, index 4, has no successor in the array, so the focus goes
                    // to the button.
                    if (i < 4)
                        order[i + 1]->setFocus();
                    else
                        Button1->setFocus();
                    // Swallowing the key keeps it from the field and from QDialog's own handling
                    // of Enter.
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tinput_none::Button1Click() {
    accept();
}

std::unique_ptr<Tinput_none> residentInputNone() {
    return std::make_unique<Tinput_none>();
}

} // namespace tamra::trade
