#pragma once
// Rules of the price-level steps (table scale) and the mixed-item groups (table scale_mix).
#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tamra::registers {

// The one row of scale: the quantity from which each of the five price levels applies.
struct ScaleSteps {
    qlonglong autoKey = -1;
    std::array<double, 5> levels{};
};

// The first row of scale, or nothing when the table is empty.
std::optional<ScaleSteps> readScaleSteps(tamra::db::Connection& db);

enum class SaveCheck { Ok, Incomplete, NotANumber, OutOfOrder, CodeTaken };

// The five typed steps: all present and numbers (they are not compared with one another).
SaveCheck checkScaleSteps(const QStringList& typed, std::array<double, 5>* levels);
// Writes the five steps into the row of the key. Throws DbError, also when no row changed
// (the row is gone).
void saveScaleSteps(tamra::db::Connection& db, qlonglong autoKey, const std::array<double, 5>& levels);

// One mixed-item group.
struct MixGroup {
    qlonglong autoKey = -1;
    QString code;
    std::array<double, 3> quantities{};
    std::array<double, 3> prices{};
    QString name;
};

// Every group in code order.
std::vector<MixGroup> readMixGroups(tamra::db::Connection& db);

// Each level at least the one before it.
bool mixLevelsInOrder(const std::array<double, 3>& quantities);

// Whether another group (not the row of exceptKey; -1 for none) has the code, ignoring letter
// case and blanks around it.
bool mixCodeTaken(tamra::db::Connection& db, const QString& code, qlonglong exceptKey);

// The typed group: code (trimmed), three quantities and name present, quantities numbers and
// in order. Fills group's code, quantities and name.
SaveCheck checkMixGroup(const QString& code, const QStringList& quantities, const QString& name, MixGroup* group);

// Saves a group (a new one when autoKey is -1) in one transaction with the check that no other
// group has its code. Returns CodeTaken (nothing written) or Ok; throws DbError when the
// database refuses or an update finds no row.
SaveCheck saveMixGroup(tamra::db::Connection& db, const MixGroup& group);

// Deletes the group of the key; products naming its code keep it. Throws DbError.
void deleteMixGroup(tamra::db::Connection& db, qlonglong autoKey);

} // namespace tamra::registers
