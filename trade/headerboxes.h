#pragma once
// The partner's address boxes every trade-document window shows under the partner's name.
#include <functional>

class QGridLayout;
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

} // namespace tamra::trade
