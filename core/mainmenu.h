#pragma once
// The main window's menu as data: every menu and item with its caption, its object name, the
// right that guards it, the selector its handler sets, whether it starts hidden, and the shell
// link it opens. The main window builds its menu bar from this table.
#include "core/sharedstate.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tamra::mainmenu {

enum class Kind {
    Menu,    // a menu of the menu bar
    Submenu, // an item that opens a submenu
    Action,  // an item that opens a module or does something
    Heading, // a caption without action
};

// What the handler does besides opening the module named after the item.
enum class Special { None, Login, Exit, CannotReadThai, About, ShellLink, NoAction };

// The shared-state selector a handler sets before it creates the module's window.
enum class Selector {
    None,
    DocKind,             // DocKindSelector
    ProductRegisterMode, // ProductRegisterMode
    CustomerPickMode,    // CustomerPickMode (text)
    TaxReportKind,
    BestReportKind,
    BuySaleListKind,  // text
    SalesSummaryKind, // text
    JobStatusPreset,
};

// Single-instance windows: the open flag the item tests, and whether it restores the open
// window or refuses.
enum class Instance { Any, Sale, Purchase, CreditNote, MoveOrder };
enum class WhenOpen { Create, Restore, Refuse };

struct Item {
    QString name;   // object name; modules register their factories under it
    QString parent; // object name of its menu or submenu; empty for the menu bar
    Kind kind = Kind::Action;
    QString caption;
    int right = 0;        // the UserRight ac1..ac30 that enables it; 0 none
    bool guarded = false; // disabled at start-up and at logout
    bool hidden = false;  // exists but is never shown
    bool neverEnabled = false;
    Special special = Special::None;
    Selector selector = Selector::None;
    int selectorNumber = 0;
    QString selectorText;
    Instance instance = Instance::Any;
    WhenOpen whenOpen = WhenOpen::Create;
    QString shellLink; // relative to the working folder, "/" separated
};

const std::vector<Item>& items();
const Item* find(const QString& name);

// The items DisableMenus (start-up) and the logout disable.
QStringList guardedItemNames();

// Writes the item's selector into the shared state.
void applySelector(const Item& item, SharedState& state);

// The refusal of the quotation and purchase-order items while the shared window is open.
inline const QString OpenWindowRefusal = QStringLiteral("มีข้อมูลรายการขายเปิดอยู่ กรุณาปิดก่อนทำรายการอื่น");
// An item whose window this program does not have yet says so, rather than doing nothing.
inline const QString WindowNotBuilt = QStringLiteral("หน้าต่างนี้ยังไม่มีในโปรแกรมนี้");
inline const QString WindowNotBuiltEnglish = QStringLiteral("This window is not in this program yet.");
// The message behind "Cannot Read THAI".
inline const QString CannotReadThaiText = QStringLiteral(
    "If Thai text cannot be read, install a Thai font as the user manual in the Help menu explains.");

} // namespace tamra::mainmenu
