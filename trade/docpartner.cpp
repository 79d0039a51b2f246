#include "trade/docpartner.h"

#include "core/helpers.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>

namespace tamra::trade {

std::optional<tamra::registers::PickedPartner> partnerRow(tamra::db::Connection& c, const QString& table,
                                                         const QString& code) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT cust_no, cust_name, cust_card, cust_birth, cust_disc, cust_add1, "
                                        "cust_add2, cust_add4, cust_zip, cust_tel, cust_fax, cust_cre "
                                        "FROM %1 WHERE cust_no = ?")
                             .arg(table),
                         {tamra::db::emptyIfNull(code)});
    if (!q.next())
        return std::nullopt;
    tamra::registers::PickedPartner p;
    QString* texts[] = {&p.code,     &p.name,     &p.taxId,    &p.birthDate, nullptr,     &p.address1,
                        &p.address2, &p.province, &p.postcode, &p.telephone, &p.fax,      &p.creditTerm};
    for (int i = 0; i < 12; ++i)
        if (texts[i])
            *texts[i] = q.value(i).toString();
    p.discount = q.value(4).toDouble();
    return p;
}

std::optional<QString> SalespersonCodeByName(tamra::db::Connection& c, const QString& name) {
    const tamra::sql::Condition same = tamra::sql::equalsIgnoringCase(c.kind(), QStringLiteral("sale_name"), name);
    QSqlQuery q = c.exec(tamra::sql::firstRows(c.kind(),
                                               QStringLiteral("SELECT sale_no FROM sale WHERE %1 "
                                                              "ORDER BY sale_name, sale_no")
                                                   .arg(same.sql),
                                               1),
                         same.params);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

QString CalcDueDate(const QString& documentDate, const QString& term, QWidget* parent) {
    return tamra::DueDateFromTerm(documentDate, term, parent);
}

} // namespace tamra::trade
