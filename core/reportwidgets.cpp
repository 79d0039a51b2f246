#include "reportwidgets.h"

#include "core/reportframe.h"
#include "platform/report/report.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace tamra {

QDateEdit* reportDatePicker(QWidget* parent, const char* name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QPushButton* reportButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QTableView* resultGrid(QWidget* parent, const char* name, QAbstractItemModel* model, bool stretch) {
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    if (stretch)
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}

void whiteBands(tamra::report::Report& r) {
    for (auto& band : r.bands())
        for (tamra::report::Item& it : band->items)
            it.fill = Qt::white;
}

void setReportRows(tamra::report::Report& r, const ResultModel& result) {
    tamra::report::RowSet rows(result.fields());
    for (int i = 0; i < result.rowsRead(); ++i)
        rows.append(result.row(i));
    r.setRows(std::move(rows));
    whiteBands(r);
}

} // namespace tamra
