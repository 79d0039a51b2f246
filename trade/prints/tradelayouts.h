#pragma once
// The printed trade documents, reached by their layout class names (the names the layout-choice
// table of the document windows gives). A layout opens its own connection and reads the
// document when it is laid out; its preview is a window of its own.
#include "platform/db.h"

#include <QString>

#include <optional>

class QWidget;

namespace tamra::trade {

// What a document window hands a layout when it creates it.
struct TradePrintRequest {
    int docKind = 1;      // the window's own kind
    QString number;       // the document's inv_no
    QString officeNo;     // the branch whose settings row the layout reads
    bool preview = true;  // preview; otherwise printed at once
    bool english = false; // the language setting
    QString appPath;      // ends with "/"
    QString connectionString;
    tamra::db::DbKind dbKind = tamra::db::DbKind::Unknown;
    // Point-of-sale slips only: the cash received and the change, when the window has them.
    std::optional<double> cashReceived, change;
};

// The request's connection and paths from the shared state.
TradePrintRequest printRequestFromShared(int docKind, const QString& number);

// True when this program has the layout class.
bool tradeLayoutBuilt(const QString& className);

// Lays the document out with the class and previews or prints it; false when the class is not
// built or nothing was printed (the layout has said why).
bool runTradeLayout(const QString& className, const TradePrintRequest& request, QWidget* parent);

} // namespace tamra::trade
