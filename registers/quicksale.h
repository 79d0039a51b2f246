#pragma once
// Rules of the quick-sale buttons (table declare_product).
#include "platform/db.h"

#include <QString>

#include <vector>

namespace tamra::registers {

struct QuickSaleButton {
    QString key;         // DE_NO
    QString number;      // DE_SHOW
    QString picture;     // DE_PICT
    QString caption;     // DE_ALIASE
    QString productCode; // DE_PRO_NO
    QString productName; // DE_PRO_NAME
};

// Every button in key order.
std::vector<QuickSaleButton> readQuickSaleButtons(tamra::db::Connection& db);

// The picture a button takes for a product: "<code>.jpg" for the codes "001" to "016" and
// "018" to "020" exactly, which have a picture of their own; for any other code (or none) the
// button keeps the picture it had. No other text ever becomes a file name.
QString quickSalePicture(const QString& productCode, const QString& previousPicture);

// The caption of a blank button.
QString blankQuickSaleCaption();

// Writes the button into the row of its key. Throws DbError, also when no row changed.
void saveQuickSaleButton(tamra::db::Connection& db, const QuickSaleButton& button);

} // namespace tamra::registers
