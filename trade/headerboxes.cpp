/*
 * Builds Qt controls into the layouts and parents that the caller hands in. The controls made here
 * get object names, so a window can find them by name later. The returned pointers do not own
 * anything, as the Qt parents delete the controls. The address boxes come from the caller's
 * makeEdit, which leaves their class and parent to the window, while this code fixes their names,
 * widths and grid places. No state is kept between calls.
 */
#include "trade/headerboxes.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace tamra::trade {

AddressBoxes addAddressBoxes(QGridLayout* grid, int row, int span,
                             const std::function<QLineEdit*(const char* name, int width)>& makeEdit,
                             QWidget* captionParent) {
    auto caption = [&](const char* name, const char* text, int at) {
        auto* l = new QLabel(QString::fromUtf8(text), captionParent);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, at, 0);
    };
    AddressBoxes b{};
    caption("Label31", "       ที่อยู่", row);
    grid->addWidget(b.address1 = makeEdit("Edit4", 260), row, 1, 1, span);
    grid->addWidget(b.address2 = makeEdit("Edit9", 260), row + 1, 1, 1, span);
    // Each entry holds the address of a field of b, so the loop fills the struct through these
    // pointers. Entry i goes to grid row row + 2 + i, below the two address lines: with row 3, the
    // postcode (i = 1) stands in grid row 6.
    const struct {
        const char *label, *text, *edit;
        int width;
        QLineEdit** box;
    } rows[] = {{"Label32", "   จังหวัด", "Edit11", 120, &b.province},
                {"Label33", "รหัสไปรษณีย์", "Edit12", 70, &b.postcode},
                {"Label34", "       โทร.", "Edit13", 120, &b.telephone},
                {"Label35", "โทร. / Fax", "Edit14", 120, &b.fax}};
    for (int i = 0; i < 4; ++i) {
        caption(rows[i].label, rows[i].text, row + 2 + i);
        grid->addWidget(*rows[i].box = makeEdit(rows[i].edit, rows[i].width), row + 2 + i, 1);
    }
    return b;
}

QButtonGroup* radioChoice(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                          QGroupBox** box) {
    auto* b = new QGroupBox(title, parent);
    b->setObjectName(QString::fromLatin1(name));
    auto* group = new QButtonGroup(b);
    auto* lay = new QHBoxLayout(b);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], b);
        r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        group->addButton(r, i);
        lay->addWidget(r);
    }
    // button(0) is null when captions is empty, so a caller must pass at least one caption.
    group->button(0)->setChecked(true);
    if (box)
        *box = b;
    return group;
}

QToolButton* addToolButton(QHBoxLayout* bar, QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    bar->addWidget(b);
    return b;
}

QPushButton* namedPushButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace tamra::trade
