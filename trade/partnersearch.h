#pragma once
// The partner search page of the trade-document windows: the partner list (customers or
// suppliers by name), the row a typed code or name finds, and the partner the purchase window
// takes by a name typed whole.
#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace tamra::trade {

struct PartnerEntry {
    QString code, name;
};
// cust_no and cust_name of the register table ("customer" or "supply"), ordered by name.
std::vector<PartnerEntry> partnerList(tamra::db::Connection& c, const QString& table);
// By code: the row whose code equals the text, letter case ignored; by name: the first row whose
// name begins with it. -1 when none does.
int findPartnerRow(const std::vector<PartnerEntry>& list, const QString& text, bool byName);
// The code of the first partner (by name) whose name is the text, letter case ignored; the text
// is matched as typed, never as a pattern.
std::optional<QString> partnerCodeByName(tamra::db::Connection& c, const QString& table, const QString& name);

} // namespace tamra::trade
