/*
 * Supplies what report windows share: date boxes in the Buddhist era, choice boxes, result grids,
 * a totals strip, and the way from a read result to a previewed report. The dates held stay
 * Christian; the era is shifted only in text shown or typed and in the calendar's year box. The
 * helper objects that watch a widget belong to it or to its popup, so callers keep no pointer to
 * them. For printing, setReportRows must come before previewWithProgress, which takes its row
 * count from the report and runs the layout before it opens the preview.
 */
#include "reportwidgets.h"

#include "core/frames/reportframe.h"
#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/report/mask.h"
#include "platform/report/report.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QButtonGroup>
#include <QComboBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>

namespace tamra {

namespace {

// Selects the part of the date or time under a click (day, month, year; hour, minute, second), so that the digits typed
// next replace it; with the cursor merely placed inside a full part they would be refused.
class SectionOnClick final : public QObject {
public:
    // Owned by the picker, whose child the editor is, so the filter lasts as long as both.
    SectionOnClick(QDateTimeEdit* picker, QLineEdit* editor) : QObject(picker), m_picker(picker), m_editor(editor) {
        editor->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        // A drag that selected some text keeps its selection.
        if (event->type() == QEvent::MouseButtonRelease && !m_editor->hasSelectedText())
            m_picker->setSelectedSection(m_picker->currentSection());
        // The event is not consumed, so the line edit still does its own mouse handling.
        return false;
    }

private:
    QDateTimeEdit* m_picker;
    QLineEdit* m_editor;
};

} // namespace

void selectDateSectionOnClick(QDateTimeEdit* picker) {
    // A picker without a line edit is left as it is.
    if (auto* editor = picker->findChild<QLineEdit*>())
        new SectionOnClick(picker, editor);
}

namespace {

// Buddhist year less Christian year: 2024 is shown as 2567.
constexpr int kEraOffset = 543;

// The text with its year (dd/MM/yyyy, all four digits typed) moved by years; any other text,
// such as one whose year is still being typed, as it is.
QString withYearMoved(const QString& text, int years) {
    // Only the length and the two slashes are tested here, so day and month pass through
    // unexamined.
    if (text.size() != 10 || text[2] != u'/' || text[5] != u'/')
        return text;
    bool ok = false;
    const int year = text.mid(6, 4).toInt(&ok);
    // The moved year must still fit four digits: 0300 moved by -543 would be negative, so that
    // text comes back unchanged.
    if (!ok || year + years < 0 || year + years > 9999)
        return text;
    // "15/03/2024" moved by 543 gives "15/03/2567". Zero padding keeps the length at ten (0600
    // less 543 gives "0057"), so the text can be moved back later.
    return text.left(6) + QStringLiteral("%1").arg(year + years, 4, 10, QLatin1Char('0'));
}

// A whole date: two digits, "/", two digits, "/", four digits.
bool typedWhole(const QString& text) {
    // Tests the shape alone: "99/99/9999" passes. Whether the day exists is asked of
    // IsTypedThaiDate.
    if (text.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i)
        if (i == 2 || i == 5 ? text[i] != u'/' : !text[i].isDigit())
            return false;
    return true;
}

// The calendar of the box, its year shown and chosen in the Buddhist era: its own year box
// takes the place of the calendar's, which counts the Christian era.
class BuddhistCalendar final : public QCalendarWidget {
public:
    explicit BuddhistCalendar(QWidget* parent) : QCalendarWidget(parent) {
        m_year = new QSpinBox(this);
        m_year->setObjectName(QStringLiteral("BuddhistYear"));
        m_year->setRange(minimumDate().year() + kEraOffset, maximumDate().year() + kEraOffset);
        m_year->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_year->setAlignment(Qt::AlignCenter);
        // The two widgets are looked up by the object names Qt uses inside its calendar, which are
        // no public interface; hence the checks before either is touched.
        auto* own = findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        if (own && bar && bar->layout()) {
            auto* row = qobject_cast<QBoxLayout*>(bar->layout());
            const int at = row ? row->indexOf(own) : -1;
            if (at >= 0) {
                // Takes the very place of the calendar's year button, between its neighbours in
                // the bar.
                row->insertWidget(at, m_year);
                own->hide();
                own->setEnabled(false); // its own year editor never opens
            }
        }
        // Set before the connections below, so this first value turns no page.
        m_year->setValue(yearShown() + kEraOffset);
        connect(this, &QCalendarWidget::currentPageChanged, m_year,
                [this](int year, int) { m_year->setValue(year + kEraOffset); });
        // Turning a page sets the year box, which signals back here. The comparison ends that
        // loop: with 2024 shown, 2567 less 543 is already the year shown, so no page is set again.
        // The month stays as it was.
        connect(m_year, &QSpinBox::valueChanged, this, [this](int year) {
            if (year - kEraOffset != yearShown())
                setCurrentPage(year - kEraOffset, monthShown());
        });
    }

private:
    QSpinBox* m_year;
};

// A date edit that holds a Christian date but shows and takes Buddhist years, by moving the year
// around each of Qt's text hooks. Text goes in with 543 taken off and comes out with 543 added, so
// date(), setDate() and the range keep their usual meaning.
class BuddhistDateBox final : public QDateEdit {
public:
    explicit BuddhistDateBox(QWidget* parent) : QDateEdit(parent) {
        setCalendarPopup(true);
        setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        setCalendarWidget(new BuddhistCalendar(this));
    }

protected:
    QString textFromDateTime(const QDateTime& dt) const override {
        return withYearMoved(QDateEdit::textFromDateTime(dt), kEraOffset);
    }
    QDateTime dateTimeFromText(const QString& text) const override {
        return QDateEdit::dateTimeFromText(withYearMoved(text, -kEraOffset));
    }
    QValidator::State validate(QString& input, int& pos) const override {
        // A whole date that is no real day of these times stays as typed until it is left.
        if (typedWhole(input) && !IsTypedThaiDate(input))
            return QValidator::Intermediate;
        // Qt must judge the Christian year, since leap years depend on it: 29/02/2567 is a real
        // day because 2024 is a leap year, while 2567 taken as a Christian year is not one. The
        // move keeps the length of the text, so pos stays right in both directions.
        QString christian = withYearMoved(input, -kEraOffset);
        const QValidator::State state = QDateEdit::validate(christian, pos);
        input = withYearMoved(christian, kEraOffset);
        return state;
    }
    void fixup(QString& input) const override {
        QString christian = withYearMoved(input, -kEraOffset);
        QDateEdit::fixup(christian);
        input = withYearMoved(christian, kEraOffset);
    }
    void focusOutEvent(QFocusEvent* e) override {
        // Must come before the base handler, which interprets the text and may replace it; the
        // wrong date would then be gone before it could be reported.
        refuseWrongDate();
        QDateEdit::focusOutEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Enter commits the text without leaving the box, so it needs the same check as losing the
        // focus.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            refuseWrongDate();
        QDateEdit::keyPressEvent(e);
    }

private:
    // Says the date message for a whole date that is no real day of these times, and shows the
    // date the box holds again.
    void refuseWrongDate() {
        const QString typed = lineEdit()->text();
        // Text that is not a whole date is left to Qt's own handling. The message takes the focus,
        // which can lead back here while it is open; m_saying keeps a second message from
        // appearing.
        if (m_saying || !typedWhole(typed) || IsTypedThaiDate(typed))
            return;
        m_saying = true;
        // textFromDateTime already gives the Buddhist year, so the text must not be moved again.
        lineEdit()->setText(textFromDateTime(dateTime()));
        tamra::ui::info(WrongDateText(), this);
        m_saying = false;
    }

    bool m_saying = false;
};

} // namespace

// Gives a date as the date boxes show it, for use outside them: 15 March 2024 becomes
// "15/03/2567". An invalid date gives an empty text.
QString buddhistDateBoxText(const QDate& date) {
    return withYearMoved(date.toString(QStringLiteral("dd/MM/yyyy")), kEraOffset);
}

QDateEdit* reportDatePicker(QWidget* parent, const char* name) {
    auto* d = new BuddhistDateBox(parent);
    d->setObjectName(QString::fromLatin1(name));
    selectDateSectionOnClick(d);
    return d;
}

namespace {

// Runs an action when the calendar popup hides, whether a day was picked or the popup was
// dismissed. It watches the window around the calendar, as that is what opens and closes. The
// picker must have its calendar popup switched on, otherwise calendarWidget() is null.
class CalendarClosed final : public QObject {
public:
    CalendarClosed(QDateEdit* picker, std::function<void()> action)
        : QObject(picker->calendarWidget()->window()), m_action(std::move(action)) {
        parent()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Hide)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

// Remembers the date From held when the user came to it (or the program last set it), so that
// leaving it unchanged moves nothing.
class FromDateRule final : public QObject {
public:
    FromDateRule(QDateEdit* from, QDateEdit* to) : QObject(from), m_from(from), m_to(to), m_seen(from->date()) {
        from->installEventFilter(this);
        // A change without the focus is taken as the program's and becomes the new starting point.
        // With the focus it is the user's, and is kept apart until editing ends.
        connect(from, &QDateEdit::dateChanged, this, [this](const QDate& d) {
            if (!m_from->hasFocus())
                m_seen = d;
        });
        // editingFinished also comes when nothing was changed, on Enter or on leaving, hence the
        // comparison with m_seen.
        connect(from, &QDateEdit::editingFinished, this, [this] {
            if (m_from->date() != m_seen)
                follow(m_from->date());
        });
        // A click on a day moves To even when it is the day From already held.
        connect(from->calendarWidget(), &QCalendarWidget::clicked, this, &FromDateRule::follow);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_from && event->type() == QEvent::FocusIn)
            m_seen = m_from->date();
        return false;
    }

private:
    void follow(const QDate& date) {
        // Recorded first, so the editingFinished that comes later for the same date does not move
        // To again and undo a choice made there.
        m_seen = date;
        // To goes to the end of From's month: 10 March 2024 sets 31 March 2024.
        if (m_to)
            m_to->setDate(monthEdge(date, true));
    }

    QDateEdit* m_from;
    // Guarded, as this object belongs to From and To may be destroyed earlier.
    QPointer<QDateEdit> m_to;
    QDate m_seen;
};

} // namespace

void onCalendarClosed(QDateEdit* picker, std::function<void()> action) {
    new CalendarClosed(picker, std::move(action));
}

void followFromDate(QDateEdit* from, QDateEdit* to) {
    new FromDateRule(from, to);
}

QDate monthEdge(const QDate& date, bool last) {
    const QDate first(date.year(), date.month(), 1);
    // The last day is the day before the next month's first, which handles month lengths and leap
    // years: 10 February 2024 goes to 1 March, then back to 29 February.
    return last ? first.addMonths(1).addDays(-1) : first;
}

QComboBox* branchBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("ComboBox1"));
    box->setEditable(true);
    box->setMinimumWidth(120);
    return box;
}

QLabel* captionLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The button ids count from 0 in the order of the choices, so an enum numbered the same way can be
// read from the group's checked id. The group should arrive empty and is not owned by the box.
QGroupBox* choiceBox(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group,
                     std::initializer_list<Choice> choices) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    int id = 0;
    for (const Choice& c : choices) {
        auto* r = new QRadioButton(QString::fromUtf8(c.caption), box);
        r->setObjectName(QString::fromLatin1(c.name));
        group->addButton(r, id++);
        row->addWidget(r);
    }
    // With no choices there is no button 0 and nothing is checked.
    if (QAbstractButton* first = group->button(0))
        first->setChecked(true);
    return box;
}

// The row has no parent yet; the caller has to add it to a layout. The stretch pushes the second
// set of buttons to the far end.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> before, std::initializer_list<QPushButton*> after) {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : before)
        row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : after)
        row->addWidget(b);
    return row;
}

QPushButton* reportButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter pressed in a dialog's field from setting off a report button.
    b->setAutoDefault(false);
    return b;
}

QTableView* resultGrid(QWidget* parent, const char* name, QAbstractItemModel* model, bool stretch) {
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(name));
    // The view does not take ownership of the model.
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
    // The mask decides first, whatever the field's name. After it, exact names and parts of names
    // are compared in lower case.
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

// Column i of the list must be section i of the header, so the grid needs its model, with these
// columns, before this is called.
void fitResultColumns(QTableView* grid, const std::vector<ReportColumn>& columns) {
    const QFontMetrics text(grid->font());
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics title(header->font());
    for (int i = 0; i < int(columns.size()); ++i) {
        const QString sample = columnSample(columns[size_t(i)]);
        if (sample.isEmpty()) {
            // Free text columns share the width the fixed ones leave.
            header->setSectionResizeMode(i, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(i, QHeaderView::Fixed);
        // The wider of sample and title, each measured in its own font, plus 12 pixels of room: 70
        // and 84 give 96.
        header->resizeSection(i, std::max(text.horizontalAdvance(sample),
                                          title.horizontalAdvance(columns[size_t(i)].title)) +
                                     12);
    }
}

// Builds a caption and a value label for each name. The position of a name in the list is the
// index the setters take. Captions stay empty until setCaption, and values start as a formatted
// zero.
TotalsPanel::TotalsPanel(QWidget* parent, const QStringList& names, const QString& mask)
    : QGroupBox(parent), m_mask(mask) {
    setObjectName(QStringLiteral("TotalsPanel"));
    auto* row = new QHBoxLayout(this);
    for (const QString& name : names) {
        auto* caption = new QLabel(this);
        caption->setObjectName(name + QStringLiteral("Caption"));
        auto* value = new QLabel(tamra::report::formatFloat(0, m_mask), this);
        value->setObjectName(name);
        value->setMinimumWidth(110);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        row->addWidget(caption);
        row->addWidget(value);
        m_captions.push_back(caption);
        m_values.push_back(value);
    }
    row->addStretch();
}

void TotalsPanel::setCaption(int i, const QString& caption) {
    m_captions.at(size_t(i))->setText(caption);
}

void TotalsPanel::setShown(int i, bool shown) {
    // Both labels go together, so the row closes up without a gap.
    m_captions.at(size_t(i))->setVisible(shown);
    m_values.at(size_t(i))->setVisible(shown);
}

void TotalsPanel::setValue(int i, double value) {
    m_values.at(size_t(i))->setText(tamra::report::formatFloat(value, m_mask));
}

void whiteBands(tamra::report::Report& r) {
    for (auto& band : r.bands())
        for (tamra::report::Item& it : band->items)
            it.fill = Qt::white;
}

// Copies only the rows read so far, so a result read a screenful at a time must be read to its end
// first. keep gets the row number in the result, not in the report. The bands have to be in place
// already, because their items are whitened here.
void setReportRows(tamra::report::Report& r, const ResultModel& result, const std::function<bool(int)>& keep) {
    tamra::report::RowSet rows(result.fields());
    for (int i = 0; i < result.rowsRead(); ++i)
        if (!keep || keep(i))
            rows.append(result.row(i));
    r.setRows(std::move(rows));
    whiteBands(r);
}

} // namespace tamra

namespace tamra {

namespace {

// With 600 rows, the step is called at rows 0, 250 and 500.
constexpr int kProgressEvery = 250;
const char* const kCancelled = "layout cancelled";

// Thrown from a band's hook to break off a running layout. Its text is what layoutCancelled looks
// for in the layout's error.
struct LayoutCancelled final : std::exception {
    const char* what() const noexcept override { return kCancelled; }
};

} // namespace

// Counts progress by wrapping the beforePrint hook of the detail bands for one layout run. step
// gets the row reached and the row count, and stops the run by returning false; an empty step only
// lets the layout run.
bool layoutWithProgress(tamra::report::Report& r, const std::function<bool(int, int)>& step) {
    using tamra::report::BandKind;
    const int rows = r.rows().count();
    // Shared by the detail bands, so a row printed by several of them in turn is reported once.
    int last = -1;
    std::vector<std::pair<tamra::report::Band*, tamra::report::BeforePrint>> kept;
    for (auto& band : r.bands()) {
        if (band->kind != BandKind::Detail)
            continue;
        kept.emplace_back(band.get(), band->beforePrint);
        tamra::report::BeforePrint inner = band->beforePrint;
        // last and step are held by reference and are good only during this call, which is why the
        // former hooks are put back below.
        band->beforePrint = [inner, &last, rows, &step](tamra::report::BandContext& c) {
            if (c.row != last) {
                last = c.row;
                if (c.row % kProgressEvery == 0 && step && !step(c.row, rows))
                    throw LayoutCancelled();
            }
            // The band's own hook still decides; a band without one answers true.
            return inner ? inner(c) : true;
        };
    }
    const bool ok = r.layout().ok();
    for (auto& [band, hook] : kept)
        band->beforePrint = hook;
    return ok;
}

// Tells a cancelled layout from one that failed for another reason, by the error text alone.
bool layoutCancelled(const tamra::report::Report& r) {
    auto& report = const_cast<tamra::report::Report&>(r);
    return report.layout().error == QLatin1String(kCancelled);
}

// Returns null when the user cancelled. A layout that failed otherwise still goes on to
// openPreview.
QWidget* previewWithProgress(tamra::report::Report& r, QWidget* parent) {
    // The maximum is at least 1, because a range of 0 to 0 would turn the bar into a busy
    // indicator.
    QProgressDialog progress(QStringLiteral("กำลังจัดหน้ารายงาน..."), QStringLiteral("ยกเลิก"), 0,
                             std::max(1, r.rows().count()), parent);
    progress.setObjectName(QStringLiteral("LayoutProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // A layout expected to finish within half a second shows no dialog.
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const bool ok = layoutWithProgress(r, [&progress](int done, int) {
        // For a modal dialog setValue also processes events, which lets a click on the cancel
        // button be noticed while the layout runs.
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    progress.close();
    if (!ok && layoutCancelled(r))
        return nullptr;
    return r.openPreview(parent);
}

} // namespace tamra
