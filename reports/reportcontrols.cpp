/*
 * Builds common parts of report windows: totalPanel and radioChoice create pieces owned by the
 * window, and stackReportPage puts finished pieces into its layout, so it comes last.
 */
#include "reports/reportcontrols.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tamra::reports {

QLabel* totalPanel(QWidget* parent, const char* name, int minimumWidth) {
    auto* l = new QLabel(QStringLiteral("0.00"), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(minimumWidth);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

QGroupBox* radioChoice(QWidget* parent, const QString& title, QButtonGroup*& group, const char* prefix,
                       const QStringList& texts) {
    auto* box = new QGroupBox(title, parent);
    auto* l = new QHBoxLayout(box);
    // The group belongs to parent, not to the box, and the caller's pointer is overwritten. Button
    // ids follow the position in texts, so reordering the texts changes what checkedId() means to
    // callers.
    group = new QButtonGroup(parent);
    for (int i = 0; i < texts.size(); ++i) {
        auto* r = new QRadioButton(texts[i], box);
        r->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i));
        group->addButton(r, i);
        l->addWidget(r);
    }
    if (!texts.isEmpty())
        group->button(0)->setChecked(true);
    return box;
}

void stackReportPage(QWidget* window, QLayout* filters, std::initializer_list<QPushButton*> buttons, QWidget* grid,
                     QLayout* totals) {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch();
    // Installs the window's top layout, so the window must not have one already. The row built
    // above has no parent until it is added here.
    auto* lay = new QVBoxLayout(window);
    lay->addLayout(filters);
    lay->addLayout(row);
    lay->addWidget(grid, 1);
    if (totals)
        lay->addLayout(totals);
}

} // namespace tamra::reports
