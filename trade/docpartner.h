#pragma once
// The partner and salesperson of a trade document: the salesperson's code by the name typed,
// and the due date that follows from the document's own date and its credit term.
#include "platform/db.h"

#include <QString>

#include <optional>

class QWidget;

namespace tamra::trade {

// The exact, letter-case-ignored match of a salesperson name (table of the staff register);
// nullopt: no match.
std::optional<QString> SalespersonCodeByName(tamra::db::Connection& c, const QString& name);

// DueDateFromTerm of the document's own date.
QString CalcDueDate(const QString& documentDate, const QString& term, QWidget* parent);

} // namespace tamra::trade
