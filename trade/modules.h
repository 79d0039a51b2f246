#pragma once
// Registers the trade-document windows under the menu items that open them.
namespace tamra::trade {
void registerModules();
}
