#pragma once
// The 30 user rights ac1..ac30 and the main-menu items each one switches.
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace tamra::rights {

constexpr int Count = 30;
// Index 0 is ac1.
using Rights = std::array<bool, Count>;

struct Right {
    int number = 0;      // 1..30
    QString caption;     // check box of the user administration page
    QStringList enables; // items enabled when the right is 1 and disabled when it is 0
    QStringList offAlso; // items disabled when the right is 0 but never enabled by it
};

// One row per right, ac1 first.
const std::vector<Right>& table();
QString columnName(int number); // "ac1".."ac30"
QStringList columnNames();      // ac1 to ac30 in order

// Enabled state of every item that the rights switch, for one user's rights.
QHash<QString, bool> menuStateFor(const Rights& r);

// Right ac9: sales lines may be edited and deleted.
inline bool mayEditSales(const Rights& r) {
    return r[8];
}

} // namespace tamra::rights
