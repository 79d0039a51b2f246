#pragma once
// The partner and salesperson of a document being entered: the salesperson's code by the name
// chosen, and the due date the credit term gives.
#include "platform/db.h"
#include "registers/picktarget.h"

#include <QString>

#include <optional>

class QWidget;

namespace tamra::trade {

// The partner's register row (the customer or supplier table named) by its code, when it is there.
std::optional<tamra::registers::PickedPartner> partnerRow(tamra::db::Connection& c, const QString& table,
                                                         const QString& code);

// The code of the staff member whose name equals the name, letter case ignored (the first in
// name order when several do); nothing when none does.
std::optional<QString> SalespersonCodeByName(tamra::db::Connection& c, const QString& name);

// The due date of a document of that date on that credit term (DueDateFromTerm).
QString CalcDueDate(const QString& documentDate, const QString& term, QWidget* parent);

} // namespace tamra::trade
