/*
 * Builds a framed row of radio buttons and returns their button group, which is a child of owner
 * and is deleted with it.
 */
#include "printing/choicegroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace tamra::printing {

QButtonGroup* choiceGroup(QWidget* owner, QBoxLayout* into, const QString& title, const QStringList& items,
                          int chosen, const char* objectName) {
    auto* box = new QGroupBox(title, owner);
    auto* lay = new QHBoxLayout(box);
    auto* g = new QButtonGroup(owner);
    if (objectName)
        g->setObjectName(QString::fromLatin1(objectName));
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        g->addButton(b, i);
        lay->addWidget(b);
    }
    // chosen has to be an index into items: button() gives a null pointer for an id the group does
    // not hold.
    g->button(chosen)->setChecked(true);
    into->addWidget(box);
    return g;
}

} // namespace tamra::printing
