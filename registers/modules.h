#pragma once
// Menu items of the people registers, for the main window's module registry.
namespace tamra::registers {

// Registers "mmref_customer", "mmref_supply", "mmref_sale" and "mmref_maker". Each opens its
// register in plain mode, unshown, for the main window to show.
void registerModules();

} // namespace tamra::registers
