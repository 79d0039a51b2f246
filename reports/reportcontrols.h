#pragma once
// Pieces the trade report windows are assembled from: a sunken total panel, a titled row of
// numbered radio buttons, and the page of filters, buttons, grid and totals stacked in order.
#include <QString>
#include <QStringList>

#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace tamra::reports {

// A right-aligned, sunken "0.00" panel for a total.
QLabel* totalPanel(QWidget* parent, const char* name, int minimumWidth = 120);
// A group box with one radio button per text (objectName prefix + 0, 1, ...; ids the same), the
// first checked; group receives the buttons.
QGroupBox* radioChoice(QWidget* parent, const QString& title, QButtonGroup*& group, const char* prefix,
                       const QStringList& texts);
// Lays the window out: the filters, the buttons in a row, the grid taking the height left, then
// the totals (when given).
void stackReportPage(QWidget* window, QLayout* filters, std::initializer_list<QPushButton*> buttons, QWidget* grid,
                     QLayout* totals);

} // namespace tamra::reports
