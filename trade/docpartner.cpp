/*
 * Finds a salesperson's code by name in the sale table and hands a document's date and term on to
 * DueDateFromTerm for the due date.
 */
#include "trade/docpartner.h"

#include "core/helpers.h"
#include "platform/sqldialect.h"

namespace tamra::trade {

std::optional<QString> SalespersonCodeByName(tamra::db::Connection& c, const QString& name) {
    const auto match = tamra::sql::equalsIgnoringCase(c.kind(), QStringLiteral("sale_name"), name);
    // Of several rows with the same name, the lowest sale_no is taken.
    const QVariant code = c.scalar(
        tamra::sql::firstRows(c.kind(), QStringLiteral("SELECT sale_no FROM sale WHERE %1 ORDER BY sale_no").arg(match.sql),
                              1),
        match.params);
    if (!code.isValid() || code.isNull())
        return std::nullopt;
    return code.toString();
}

QString CalcDueDate(const QString& documentDate, const QString& term, QWidget* parent) {
    return tamra::DueDateFromTerm(documentDate, term, parent);
}

} // namespace tamra::trade
