#pragma once
// The menu factories of the printing windows (the barcode label window and the cheque window).
namespace tamra::printing {

void registerModules();

} // namespace tamra::printing
