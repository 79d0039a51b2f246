#include "reportwidgets.h"

#include "core/frames/reportframe.h"
#include "platform/report/report.h"

#include <algorithm>

#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace tamra {

namespace {

// Selects the part of the date or time under a click (day, month, year; hour, minute, second), so that the digits typed
// next replace it; with the cursor merely placed inside a full part they would be refused.
class SectionOnClick final : public QObject {
public:
    SectionOnClick(QDateTimeEdit* picker, QLineEdit* editor) : QObject(picker), m_picker(picker), m_editor(editor) {
        editor->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A drag that selected some text keeps its selection.
        if (event->type() == QEvent::MouseButtonRelease && !m_editor->hasSelectedText())
            m_picker->setSelectedSection(m_picker->currentSection());
        return false;
    }

private:
    QDateTimeEdit* m_picker;
    QLineEdit* m_editor;
};

} // namespace

void selectDateSectionOnClick(QDateTimeEdit* picker) {
    if (auto* editor = picker->findChild<QLineEdit*>())
        new SectionOnClick(picker, editor);
}

QDateEdit* reportDatePicker(QWidget* parent, const char* name) {
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    selectDateSectionOnClick(d);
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

namespace {

// The widest text a column of this field shows; empty for a column of free text.
QString columnSample(const ReportColumn& c) {
    if (!c.mask.isEmpty())
        return QStringLiteral("000,000.00");
    const QString f = c.field.toLower();
    if (f == QLatin1String("serv_no") || f == QLatin1String("inv_no"))
        return QStringLiteral("S0000000000");
    if (f == QLatin1String("pbill")) // "0", year, month and kind digit before a customer code of up to ten
        return QStringLiteral("0000000000000000");
    if (f.contains(QLatin1String("date")))
        return QStringLiteral("00/00/0000");
    if (f.contains(QLatin1String("time")))
        return QStringLiteral("00:00:00");
    if (f == QLatin1String("cust_no")) // up to ten characters; a walk-in customer's code has eight digits
        return QStringLiteral("C000000000");
    if (f == QLatin1String("maker_no") || f == QLatin1String("spr_no") || f == QLatin1String("pro_no"))
        return QStringLiteral("C000000");
    if (f == QLatin1String("qty") || f == QLatin1String("disc") || f == QLatin1String("discount") ||
        f == QLatin1String("process") || f == QLatin1String("fg_ok") || f == QLatin1String("maker_perc"))
        return QStringLiteral("0000");
    return {};
}

} // namespace

void fitResultColumns(QTableView* grid, const std::vector<ReportColumn>& columns) {
    const QFontMetrics text(grid->font());
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics title(header->font());
    for (int i = 0; i < int(columns.size()); ++i) {
        const QString sample = columnSample(columns[size_t(i)]);
        if (sample.isEmpty()) {
            header->setSectionResizeMode(i, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(i, QHeaderView::Fixed);
        header->resizeSection(i, std::max(text.horizontalAdvance(sample),
                                          title.horizontalAdvance(columns[size_t(i)].title)) +
                                     12);
    }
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
