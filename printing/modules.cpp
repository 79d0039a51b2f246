/*
 * Enters two window factories in the module registry, one key for each printing window. Each
 * factory ignores the parent it is handed, so the new window starts without one and belongs to the
 * caller.
 */
#include "printing/modules.h"

#include "core/modules.h"
#include "printing/tprint_barcode.h"
#include "printing/tprn_cheque.h"

namespace tamra::printing {

void registerModules() {
    tamra::modules::registerFactory(QStringLiteral("mmprint_barcode"),
                                    [](QWidget*) -> QWidget* { return new Tprint_barcode; });
    tamra::modules::registerFactory(QStringLiteral("mmprint_cheque"),
                                    [](QWidget*) -> QWidget* { return new Tprn_cheque; });
}

} // namespace tamra::printing
