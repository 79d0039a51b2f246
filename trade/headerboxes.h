#pragma once
// Controls the trade windows share: the partner's address boxes every trade-document window shows
// under the partner's name, and a row of radio buttons choosing one of a few entries.
#include <QStringList>

#include <functional>

class QButtonGroup;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QToolButton;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace tamra::trade {

struct AddressBoxes {
    QLineEdit *address1, *address2, *province, *postcode, *telephone, *fax;
};
// Six rows of the grid from firstRow: the captions in column 0, the boxes (Edit4, Edit9, Edit11,
// Edit12, Edit13, Edit14) made by makeEdit in column 1, the two address lines spanning `span`
// columns.
AddressBoxes addAddressBoxes(QGridLayout* grid, int firstRow, int span,
                             const std::function<QLineEdit*(const char* name, int width)>& makeEdit,
                             QWidget* captionParent);

// A group box (named name) of radio buttons named name_0, name_1, ... in a row, numbered from 0 in
// the returned group, the first one checked.
QButtonGroup* radioChoice(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                          QGroupBox** box = nullptr);

// A tool button of a window's toolbar (named name, showing text) added to the bar.
QToolButton* addToolButton(QHBoxLayout* bar, QWidget* parent, const char* name, const QString& text);
// A push button named name that Enter in a field does not press.
QPushButton* namedPushButton(QWidget* parent, const char* name, const QString& text);

} // namespace tamra::trade
