/*
 * Maps a row of the service table to a ServiceJob and back through one column table, which drives
 * the select, the insert, the update and the comparison of two jobs. Beside it are readers for
 * part lines, tasks, the customer, technicians and brands, and the sum over stored part lines that
 * yields the header totals. Numbering is handed to the shared document code with the repair job's
 * own settings. Only insertServiceJob opens a transaction; the other writers run inside the
 * caller's.
 */
#include "servicejobs.h"

#include "core/documents/billing.h"
#include "platform/sqldialect.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tamra::service {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::emptyIfNull;

namespace {

enum class ColType { Text, Real, Integer };
// Exactly one of the three member pointers is set, the one that type names. Code must switch on
// type before following a pointer, as the other two are null.
struct Column {
    const char* name;
    ColType type;
    QString ServiceJob::*text = nullptr;
    double ServiceJob::*real = nullptr;
    int ServiceJob::*integer = nullptr;
};

Column T(const char* n, QString ServiceJob::*m) {
    return {n, ColType::Text, m};
}
Column R(const char* n, double ServiceJob::*m) {
    return {n, ColType::Real, nullptr, m};
}
Column I(const char* n, int ServiceJob::*m) {
    return {n, ColType::Integer, nullptr, nullptr, m};
}

// A new stored field needs an entry here and a member in ServiceJob; reading, writing and
// comparing then pick it up. The names go into the SQL text as they stand, so they must remain
// fixed literals and never come from input.
const std::vector<Column>& columns() {
    using J = ServiceJob;
    static const std::vector<Column> cols = {
        T("serv_no", &J::serv_no),       T("pbill", &J::pbill),         T("of_no", &J::of_no),
        T("serv_date", &J::serv_date),   T("cust_no", &J::cust_no),     T("cust_name", &J::cust_name),
        T("cust_cre", &J::cust_cre),     R("discount", &J::discount),   I("tax", &J::tax),
        T("type", &J::type),             T("brand", &J::brand),         T("model", &J::model),
        T("color", &J::color),           T("ser_no1", &J::ser_no1),     T("ser_no2", &J::ser_no2),
        T("locate", &J::locate),         T("status", &J::status),       T("damage", &J::damage),
        T("recieve_no", &J::recieve_no), T("maker_no", &J::maker_no),   T("maker_name", &J::maker_name),
        R("maker_perc", &J::maker_perc), R("for_maker", &J::for_maker), T("eval_date", &J::eval_date),
        T("fini_date", &J::fini_date),   T("recv_date", &J::recv_date), T("due_date", &J::due_date),
        T("next_date", &J::next_date),   T("next_time", &J::next_time), T("next_serv", &J::next_serv),
        R("sum", &J::sum),               R("sdisc", &J::sdisc),         R("stax", &J::stax),
        R("total", &J::total),           I("process", &J::process),     T("rem", &J::rem),
        T("rem2", &J::rem2),             R("earnest", &J::earnest),     R("service", &J::service),
        R("spart", &J::spart),           T("fp", &J::fp),               T("f_ok", &J::f_ok),
        T("warn_term", &J::warn_term),   T("warn_date", &J::warn_date), T("spr_no", &J::spr_no),
        T("type_business", &J::type_business), I("fg_ok", &J::fg_ok),
    };
    return cols;
}

// Null strings are turned into empty ones here, so a null and an empty text are written alike and
// compare as equal.
QVariant valueOf(const ServiceJob& j, const Column& col) {
    switch (col.type) {
    case ColType::Text:
        return emptyIfNull(j.*col.text);
    case ColType::Real:
        return j.*col.real;
    case ColType::Integer:
        return j.*col.integer;
    }
    // Reached by none of the three types; it gives the function a return value on every path.
    return {};
}

} // namespace

// Keeps the order of the column table, on which readServiceJob depends when it reads values by
// position.
QStringList serviceJobColumns() {
    QStringList names;
    for (const auto& col : columns())
        names << QString::fromLatin1(col.name);
    return names;
}

// The four skipped columns are recomputed whenever a part line is saved or deleted. If a part
// added during an edit moves total from 500 to 700, that alone does not make the job count as
// changed. Real numbers are compared exactly, which suits two copies read from the same row.
bool sameJobApartFromTotals(const ServiceJob& a, const ServiceJob& b) {
    for (const auto& col : columns()) {
        const QLatin1String name(col.name);
        if (name == QLatin1String("sum") || name == QLatin1String("stax") || name == QLatin1String("total") ||
            name == QLatin1String("for_maker"))
            continue;
        if (valueOf(a, col) != valueOf(b, col))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// One job.

std::optional<ServiceJob> readServiceJob(Connection& c, const QString& number) {
    // Columns are named instead of using a star, so position i in the result is entry i of the
    // column table whatever the table's physical order.
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM service WHERE serv_no = ?")
                             .arg(serviceJobColumns().join(QStringLiteral(", "))),
                         {emptyIfNull(number)});
    if (!q.next())
        return std::nullopt;
    ServiceJob j;
    const auto& cols = columns();
    for (int i = 0; i < int(cols.size()); ++i) {
        const QVariant v = q.value(i);
        switch (cols[i].type) {
        case ColType::Text:
            // Null text becomes an empty string, and null numbers below become 0, so a job read
            // from sparse data has no null state to handle.
            j.*cols[i].text = v.isNull() ? QStringLiteral("") : v.toString();
            break;
        case ColType::Real:
            j.*cols[i].real = v.toDouble();
            break;
        case ColType::Integer:
            j.*cols[i].integer = v.toInt();
            break;
        }
    }
    return j;
}

// Ordered by key so that the lines keep a stable order between reads. An unknown job number and a
// job without parts both give an empty list.
std::vector<ServiceLine> readServiceLines(Connection& c, const QString& number) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT auto, spr_no, descrip, qty, u_name, p_peru, disc, sum, tax, attrib "
                                        "FROM service1 WHERE serv_no = ? ORDER BY auto"),
                         {emptyIfNull(number)});
    std::vector<ServiceLine> lines;
    while (q.next()) {
        ServiceLine l;
        l.autoKey = q.value(0).toLongLong();
        l.spr_no = q.value(1).toString();
        l.descrip = q.value(2).toString();
        l.qty = q.value(3).toDouble();
        l.u_name = q.value(4).toString();
        l.p_peru = q.value(5).toDouble();
        l.disc = q.value(6).toDouble();
        l.sum = q.value(7).toDouble();
        l.tax = q.value(8).toDouble();
        l.attrib = q.value(9).toString();
        lines.push_back(l);
    }
    return lines;
}

// The key is read along with the texts because saveServiceTask and deleteServiceTask address a
// task by job_auto.
std::vector<ServiceTask> readServiceTasks(Connection& c, const QString& number) {
    QSqlQuery q = c.exec(
        QStringLiteral("SELECT job_auto, job_no, job_name FROM job WHERE serv_no = ? ORDER BY job_auto"),
        {emptyIfNull(number)});
    std::vector<ServiceTask> tasks;
    while (q.next())
        tasks.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return tasks;
}

std::optional<ServiceCustomer> readServiceCustomer(Connection& c, const QString& code) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT cust_no, cust_name, cust_add1, cust_add2, cust_add4, cust_zip, "
                                        "cust_tel, cust_fax, cust_favorite FROM customer WHERE cust_no = ?"),
                         {emptyIfNull(code)});
    if (!q.next())
        return std::nullopt;
    ServiceCustomer r;
    // The order must follow the SELECT above: cust_add4 goes to province and cust_favorite to
    // location. Adding a field means changing the query, this array and the loop bound together.
    QString* fields[] = {&r.code,      &r.name,      &r.address1, &r.address2, &r.province,
                         &r.postcode,  &r.telephone, &r.fax,      &r.location};
    for (int i = 0; i < 9; ++i)
        *fields[i] = q.value(i).toString();
    return r;
}

// Sums the amounts as they were stored with each line, without working them out again from price
// and quantity. On the caller's connection it also sees lines written earlier in the same open
// transaction, which the part save and delete depend on.
ServiceTotals serviceTotalsOf(Connection& c, const QString& number, const QString& haveVat,
                              const QString& billDiscountText) {
    std::vector<ServiceLineAmounts> amounts;
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT sum, tax FROM service1 WHERE serv_no = ? ORDER BY auto"), {emptyIfNull(number)});
    while (q.next())
        amounts.push_back({q.value(0).toDouble(), q.value(1).toDouble()});
    // A job without lines passes an empty list on, so the result rests on the bill discount alone.
    return RecalcServiceTotals(amounts, haveVat, billDiscountText);
}

// An unknown name gives a default Technician, not an error, and a null commission reads as 0.
Technician technicianByName(Connection& c, const QString& name) {
    QSqlQuery q = c.exec(
        tamra::sql::firstRows(c.kind(), QStringLiteral("SELECT mak_no, mak_com FROM maker WHERE mak_name = ?"), 1),
        {emptyIfNull(name)});
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toDouble()};
}

QStringList technicianNames(Connection& c) {
    QStringList names;
    QSqlQuery q = c.exec(QStringLiteral("SELECT mak_name FROM maker"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList brandNames(Connection& c) {
    QStringList names;
    QSqlQuery q = c.exec(QStringLiteral("SELECT brand FROM brand"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// ---------------------------------------------------------------------------------------------
// Numbering.

tamra::documents::HighestNumber LastServiceNo(Connection& c, const QString& head) {
    return tamra::documents::highestNumber(c, kJobNumbers, head);
}

// Shares its texts with showNumberingFailure through the same RepairJob key, so question and
// failure message speak of the same kind of document.
FirstNumberAnswer askFirstServiceNo(QWidget* parent) {
    return tamra::documents::askFirstNumber(numberingTexts(tamra::documents::NumberingCaller::RepairJob), parent);
}

void showNumberingFailure(NumberingOutcome::Failure failure, QWidget* parent) {
    tamra::documents::showNumberingFailure(numberingTexts(tamra::documents::NumberingCaller::RepairJob), failure,
                                           parent);
}

// Call it inside the transaction that inserts the job, as both insert functions do, so that the
// number and the row are kept or dropped together.
NumberingOutcome NextServiceNo(Connection& c, const QString& head, const FirstNumberAnswer& answer) {
    return tamra::documents::takeNextNumber(c, kJobNumbers, head, answer);
}

namespace {

// Builds names, sets and values in one pass over the column table, so each placeholder meets its
// own value. Nothing is committed here.
void writeJob(Connection& c, const ServiceJob& job, bool insert) {
    const auto& cols = columns();
    QStringList names, sets;
    QVariantList values;
    for (const auto& col : cols) {
        const QString name = QString::fromLatin1(col.name);
        // An update finds the row by its number and never rewrites it; an insert has to store it.
        if (!insert && name == QLatin1String("serv_no"))
            continue;
        names << name;
        sets << name + QStringLiteral(" = ?");
        values << valueOf(job, col);
    }
    if (insert) {
        // One mark for each column name, so the statement grows with the column table.
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        c.execOne(QStringLiteral("INSERT INTO service (%1) VALUES (%2)")
                      .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                  values);
    } else {
        // The key goes last because the WHERE placeholder follows all those of the SET list.
        values << emptyIfNull(job.serv_no);
        c.execOne(QStringLiteral("UPDATE service SET %1 WHERE serv_no = ?").arg(sets.join(QStringLiteral(", "))),
                  values);
    }
}

} // namespace

// Stores the customer code and the amounts just as the caller gives them. insertServiceJobEntry is
// the variant that fills in a walk-in code and sets the totals to 0.
NumberingOutcome insertServiceJob(Connection& c, ServiceJob& job, const QString& head,
                                  const FirstNumberAnswer& answer) {
    tamra::db::Transaction tx(c);
    NumberingOutcome out = NextServiceNo(c, head, answer);
    if (!out.ok())
        return out; // rolled back: nothing written
    ServiceJob row = job;
    row.serv_no = out.number;
    // Built after the number is known, since the number is part of the key.
    row.pbill = tamra::documents::billingKey(row.recv_date, row.serv_no, row.cust_no);
    writeJob(c, row, true);
    tx.commit();
    // The caller's job changes only after the commit, so a failed insert leaves it as it was.
    job = row;
    return out;
}

// Writes the row as given: the number, the customer code and pbill must already be set, and the
// transaction is the caller's.
void insertServiceJobRow(Connection& c, const ServiceJob& job) {
    writeJob(c, job, true);
}

// Changing the receive date or the customer changes the billing key, so it is rebuilt on each
// update and also left in the caller's job. There is no check here for changes made by others;
// updateServiceJobChecked does that under the lock before calling.
void updateServiceJob(Connection& c, ServiceJob& job) {
    job.pbill = tamra::documents::billingKey(job.recv_date, job.serv_no, job.cust_no);
    writeJob(c, job, false);
}

} // namespace tamra::service
