// The table of trade document members, and the layouts reached by their class names.
#include "trade/prints/tradelayouts.h"

#include "trade/prints/posslips.h"

#include "core/sharedstate.h"
#include "trade/prints/tradeprint.h"

#include <vector>

namespace tamra::trade {

namespace {

using F = TradeFamily;
using G = Generation;
using C = FirstColumn;

TradeLayout patched(TradeLayout l, const char* name, Patch patch) {
    l.name = name;
    l.patch = patch;
    return l;
}

const std::vector<TradeLayout>& table() {
    static const TradeLayout letter{"TfPrnDO8", F::FullPage, G::Newer, C::Code, "รหัสสินค้า", 14, 112, 130};
    static const std::vector<TradeLayout> rows{
        // Sales layouts: Letter and half page, older and newer, product code or line number.
        {"TPrnDO8", F::FullPage, G::Older, C::Code, "รหัสสินค้า", 4, 116, 122},
        {"TPrnDO9", F::FullPage, G::Older, C::Number, "ลำดับที่", 20, 62, 86, true},
        letter,
        {"TfPrnDO9", F::FullPage, G::Newer, C::Number, "ลำดับ", 15, 51, 102},
        {"TPrnDO9s", F::HalfPage, G::Older, C::Code, "รหัส", 4, 109, 116},
        {"TPrnDO4s", F::HalfPage, G::Older, C::Number, "ลำดับ", 16, 36, 61},
        {"TfprnDO9s", F::HalfPage, G::Newer, C::Code, "รหัส", 14, 95, 120},
        {"TfprnDO4s", F::HalfPage, G::Newer, C::Number, "ลำดับ", 16, 36, 61},
        // Patches over the newer Letter page and the half page 9s.
        patched(letter, "TfPrnDO8b", Patch::Plain14),
        patched(letter, "TfPrnDO8head", Patch::Letterhead),
        patched(letter, "TfPrnDO8new", Patch::Renewed),
        {"TfPrnSTORE8", F::FullPage, G::Newer, C::Code, "รหัสสินค้า", 22, 112, 190, false, Patch::Requisition},
        {"TfPrnSTORE9s", F::HalfPage, G::Newer, C::Code, "รหัส", 20, 109, 188, false, Patch::Requisition},
        // The bilingual pages, with a product code or a line number.
        {"TPrnDO2", F::Bilingual, G::Older, C::Code, "รหัสสินค้า", 0, 0, 0},
        {"TfPrnDO2", F::Bilingual, G::Newer, C::Code, "รหัสสินค้า", 0, 0, 0},
        {"TPrnDO1", F::Bilingual, G::Older, C::Number, "ที่", 0, 0, 0},
        {"TfPrnDO1", F::Bilingual, G::Newer, C::Number, "ที่", 0, 0, 0},
        // The purchase order and the quotation.
        {"TPrnORD3", F::OrderPage, G::Older, C::Code, "รหัสสินค้า", 4, 116, 122, false, Patch::PurchaseOrder},
        {"TfPrnORD3", F::OrderPage, G::Newer, C::Code, "รหัสสินค้า", 4, 116, 122, false, Patch::PurchaseOrder},
        {"TPrnQUO3", F::OrderPage, G::Older, C::Code, "รหัสสินค้า", 4, 116, 122, false, Patch::Quotation},
        {"TfPrnQUO3", F::OrderPage, G::Newer, C::Code, "รหัสสินค้า", 4, 116, 122, false, Patch::Quotation},
        // The credit note / tax invoice.
        {"TfprnNOTE8_1_1", F::CreditNote, G::Newer, C::Code, "", 0, 0, 0},
    };
    return rows;
}

} // namespace

const TradeLayout* tradeLayout(const QString& name) {
    for (const TradeLayout& l : table())
        if (name == QLatin1String(l.name))
            return &l;
    return nullptr;
}

QStringList tradeLayoutNames() {
    QStringList names;
    for (const TradeLayout& l : table())
        names << QLatin1String(l.name);
    return names;
}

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

bool tradeLayoutBuilt(const QString& className) {
    return tradeLayout(className) != nullptr || posSlipBuilt(className);
}

bool runTradeLayout(const QString& className, const TradePrintRequest& request, QWidget* parent) {
    if (posSlipBuilt(className))
        return runPosSlip(className, request, parent);
    const TradeLayout* layout = tradeLayout(className);
    if (!layout)
        return false;
    // The print buttons hand over the number and the kind in the request and the print variant
    // in the shared state, as they set it just before.
    const SharedState& s = shared();
    TradePrintValues v;
    v.number = request.number;
    v.kind = request.docKind;
    v.variant = layout->family == TradeFamily::CreditNote ? s.CreditNotePrintVariant : s.PrintVariant;
    v.english = request.english;
    v.haveVat = s.HaveVat == QLatin1String("1");
    v.appPath = request.appPath;
    v.connectionString = request.connectionString;
    v.dbKind = request.dbKind;
    // A purchase order or a quotation is always previewed.
    const bool preview = request.preview || layout->family == TradeFamily::OrderPage;
    return printTradeDocument(*layout, v, preview, parent);
}

} // namespace tamra::trade
