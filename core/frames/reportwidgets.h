#pragma once
// Controls and print steps the report windows share: the date boxes, the buttons, the result
// grid, and handing what the grid has read to a banded layout.
#include <QDate>
#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractItemModel;
class QButtonGroup;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QDateEdit;
class QDateTimeEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace tamra::report {
class Report;
}

namespace tamra {

class ResultModel;
struct ReportColumn;

// The date box of the whole program: "dd/MM/yyyy" with the Buddhist-era year in its text, in
// the digits typed into it and in its calendar's year, while date() and setDate() hold the day
// itself. A click selects the day, month or year under it, so that typed digits replace that
// part. A date typed whole that is no real day or whose year lies more than 100 years from this
// year's (IsTypedThaiDate) gets the date message and the box keeps the date it had.
QDateEdit* reportDatePicker(QWidget* parent, const char* name);
// The text such a box shows for a date ("31/12/2569" for 31 December 2026).
QString buddhistDateBoxText(const QDate& date);
// The click rule of reportDatePicker for a date or time box made elsewhere.
void selectDateSectionOnClick(QDateTimeEdit* picker);
// Runs the action each time the calendar of the date box closes, a day picked in it or not;
// passing through the box with the focus or typing into it runs nothing.
void onCalendarClosed(QDateEdit* picker, std::function<void()> action);
// The From and To boxes of a range: when the user changes From (a day picked in its calendar, or
// another date typed into it and left), To moves to the last day of From's month. Passing
// through From with the focus, or a date the program sets, leaves To as it is.
void followFromDate(QDateEdit* from, QDateEdit* to);
// The first (or last) day of the month a date lies in.
QDate monthEdge(const QDate& date, bool last);

// The branch list box ("ComboBox1"): it takes typed text (ReportFrame::fillBranchList fills it).
QComboBox* branchBox(QWidget* parent);
// A label with its object name.
QLabel* captionLabel(QWidget* parent, const char* name, const QString& caption);
// A box of radio buttons in a row, one per choice (object name, caption), their ids 0, 1, ...
// in the group in that order; the first one checked.
struct Choice {
    const char* name;
    const char* caption;
};
QGroupBox* choiceBox(QWidget* parent, const char* name, const QString& caption, QButtonGroup* group,
                     std::initializer_list<Choice> choices);

// The buttons' row of a report window: the buttons before the room in order (process, report
// buttons, export), then the room, then those after it (close).
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> before, std::initializer_list<QPushButton*> after = {});

// A push button that Enter in a field never presses by itself.
QPushButton* reportButton(QWidget* parent, const char* name, const QString& caption);
// A read-only grid of whole rows, one at a time, without row numbers; its columns share the
// width when stretch is set.
QTableView* resultGrid(QWidget* parent, const char* name, QAbstractItemModel* model, bool stretch = true);

// The totals under a grid: a caption and a sunken value label per total, in a row; the value
// label is named by its name, the caption by its name + "Caption". Values show with the mask.
class TotalsPanel : public QGroupBox {
public:
    TotalsPanel(QWidget* parent, const QStringList& names, const QString& mask = QStringLiteral("###,###,##0.00"));
    void setCaption(int i, const QString& caption);
    void setShown(int i, bool shown);
    void setValue(int i, double value);
    QLabel* valueLabel(int i) const { return m_values.at(i); }
    int count() const { return int(m_values.size()); }

private:
    QString m_mask;
    std::vector<QLabel*> m_captions, m_values;
};

// Job numbers, dates, times, codes, counts and amounts keep the width their text needs (or their
// title's, when wider); names and other texts share what is left of the grid's width.
void fitResultColumns(QTableView* grid, const std::vector<ReportColumn>& columns);

// Every item of the layout on white (the bands' own colours are for the screen only).
void whiteBands(tamra::report::Report& r);
// The rows the result has read (those keep says yes to, when given), handed to the layout, and
// its items on white.
void setReportRows(tamra::report::Report& r, const ResultModel& result, const std::function<bool(int)>& keep = {});

// Lays the report out (Report::layout), calling step(rowsLaidOut, rows) every few hundred rows
// of its detail; a step that returns false stops the layout there: false then, and the report
// keeps no pages. False as well when the layout failed for another reason.
bool layoutWithProgress(tamra::report::Report& r, const std::function<bool(int, int)>& step);
// Whether the report's last layout was stopped by its step.
bool layoutCancelled(const tamra::report::Report& r);
// The preview of a long report: laid out under a progress box with "ยกเลิก" (shown once the
// layout takes longer than a moment), then opened as Report::openPreview does. A layout the user
// cancelled opens nothing and says nothing; a failed one says why. nullptr when nothing opened.
QWidget* previewWithProgress(tamra::report::Report& r, QWidget* parent);

} // namespace tamra
