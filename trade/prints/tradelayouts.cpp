#include "trade/prints/tradelayouts.h"

#include "core/sharedstate.h"

namespace tamra::trade {

TradePrintRequest printRequestFromShared(int docKind, const QString& number) {
    const SharedState& s = shared();
    TradePrintRequest r;
    r.docKind = docKind;
    r.number = number;
    r.officeNo = s.OfficeNo;
    r.english = s.LangCode == QLatin1String("1");
    r.appPath = s.AppPath;
    r.connectionString = s.DbConnectionString;
    r.dbKind = tamra::db::kindFromText(s.DbDialect);
    return r;
}

bool tradeLayoutBuilt(const QString&) { return false; }

bool runTradeLayout(const QString&, const TradePrintRequest&, QWidget*) { return false; }

} // namespace tamra::trade
