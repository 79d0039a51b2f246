/*
 * Writes repair jobs, their part lines and their task lines on the caller's connection. The
 * writers that change an existing job first take a lock on its service row, then check what the
 * caller last saw, write, and recompute the header totals from the stored lines where money is
 * involved; task deletion goes straight to its own row. Commit comes last, so an early return with
 * any other outcome undoes the statements before it. New jobs have no row to lock and rely on the
 * numbering step instead. The money and range helpers touch no database.
 */
#include "jobentry.h"

#include "core/documents/billing.h"
#include "core/documents/money.h"
#include "core/helpers.h"
#include "platform/sqldialect.h"
#include "registers/productstock.h"

#include <QSqlQuery>

#include <cmath>

namespace tamra::service {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

namespace {

// The job row's lock: an update that changes nothing. False when the job is gone.
bool lockJob(Connection& c, const QString& number) {
    // Setting the column to itself keeps the data but makes the database hold the row until the
    // transaction ends. The test needs a count of matched rows, since no value changes.
    return c.execCount(QStringLiteral("UPDATE service SET serv_no = serv_no WHERE serv_no = ?"),
                       {emptyIfNull(number)}) == 1;
}

} // namespace

// Nothing is rounded here. For 2 pieces at 535 with no discount and rate 7 in series 2, mode "1"
// gives sum 1000, tax 70 and total 1070; the other mode gives sum 1070, tax 74.90 and total
// 1144.90.
PartLineMoney partLineMoney(double qty, double price, double discountPercent, double rate, int series,
                            const QString& vatMode) {
    double amount = price * qty;
    // A negative discount is ignored and does not raise the price; 10 percent on 200 leaves 180.
    if (discountPercent > 0)
        amount -= amount * discountPercent / 100;
    PartLineMoney m;
    // Every series other than 2 ends here, with tax left at its default of 0.
    if (series != 2 || rate <= 0) {
        m.sum = m.total = amount;
        return m;
    }
    if (vatMode == QLatin1String("1")) {
        // Dividing by 1.07 for rate 7 recovers the net price, 1070 / 1.07 = 1000, and the
        // remainder is the tax. Taking 7 percent of 1070 would give 74.90, which is too much.
        m.tax = amount - amount / ((rate + 100) / 100);
        m.sum = amount - m.tax;
        m.total = amount;
    } else {
        m.tax = amount * rate / 100;
        m.sum = amount;
        m.total = amount + m.tax;
    }
    return m;
}

bool partLineStorable(const PartLine& l) {
    using tamra::documents::isStorableMoney;
    // The negated comparisons also refuse NaN, for which every ordering test is false; qty <= 0
    // would let it through. Infinity passes the first test, so it needs isfinite.
    if (!(l.qty > 0) || !std::isfinite(l.qty) || !(l.disc <= 100) || !std::isfinite(l.tax_rate))
        return false;
    // The undiscounted product is tested by itself because a discount can hide it: at 100 percent
    // the sum is 0 however large price times quantity is.
    for (double amount : {l.p_peru, l.p_peru * l.qty, l.b_price, l.money.sum, l.money.tax, l.money.total})
        if (!isStorableMoney(amount))
            return false;
    return true;
}

// Called before the header is written, so one bad amount keeps all of them out of the row.
bool serviceTotalsStorable(const ServiceTotals& t, double commission) {
    for (double amount : {t.billDiscount, t.subtotal, t.vat, t.grandTotal, commission})
        if (!tamra::documents::isStorableMoney(amount))
            return false;
    return true;
}

// Takes the bill discount and the commission percent from the stored row, and the line amounts
// from service1. A caller therefore has to write or delete its line first, in the same
// transaction.
WriteOutcome storeServiceTotals(Connection& c, const QString& jobNumber, const QString& haveVat) {
    QSqlQuery h = c.exec(QStringLiteral("SELECT sdisc, maker_perc FROM service WHERE serv_no = ?"),
                         {emptyIfNull(jobNumber)});
    if (!h.next())
        return WriteOutcome::Changed;
    // The totals take the discount as text. Seventeen significant digits bring a double back
    // exactly, while the default six would turn 12345.67 into 12345.7.
    const QString discount = QString::number(h.value(0).toDouble(), 'g', 17);
    const double percent = h.value(1).toDouble();
    const ServiceTotals t = serviceTotalsOf(c, jobNumber, haveVat, discount);
    const double commission = serviceCommission(t.subtotal, percent);
    if (!serviceTotalsStorable(t, commission))
        return WriteOutcome::BadNumber;
    // discount and sdisc receive the same computed amount, and the next recount starts from that
    // sdisc.
    return c.execCount(QStringLiteral("UPDATE service SET tax = 7, discount = ?, sdisc = ?, sum = ?, stax = ?, "
                                      "total = ?, for_maker = ? WHERE serv_no = ?"),
                       {t.billDiscount, t.billDiscount, t.subtotal, t.vat, t.grandTotal, commission,
                        emptyIfNull(jobNumber)}) == 1
               ? WriteOutcome::Done
               : WriteOutcome::Changed;
}

namespace {

// The line's lock and whether it still holds what was selected or opened; false when it is gone
// or changed.
bool lockLineAsSelected(Connection& c, const QString& jobNumber, qlonglong autoKey,
                        const std::optional<SelectedLine>& selected) {
    // The job number in the condition makes a line key that belongs to another job count as gone.
    if (c.execCount(QStringLiteral("UPDATE service1 SET qty = qty WHERE auto = ? AND serv_no = ?"),
                    {autoKey, emptyIfNull(jobNumber)}) != 1)
        return false;
    // Without a selection to compare, it is enough that the line exists in this job.
    if (!selected)
        return true;
    // Read after the lock, so the values compared cannot change before the caller's own write. The
    // quantity is compared exactly, so the selection must hold it as it was read, not rounded for
    // display.
    QSqlQuery q = c.exec(QStringLiteral("SELECT spr_no, attrib, qty FROM service1 WHERE auto = ?"), {autoKey});
    return q.next() && q.value(0).toString() == selected->code && q.value(1).toString() == selected->lot &&
           q.value(2).toDouble() == selected->qty;
}

} // namespace

// Locks are taken in the order job, line, product. Keep that order in new code that needs more
// than one of them, or two workstations can end up waiting for each other.
PartSaveResult SaveServicePart(Connection& c, const PartLine& line, const QString& haveVat) {
    tamra::db::Transaction tx(c);
    PartSaveResult r;
    if (!partLineStorable(line)) {
        r.outcome = WriteOutcome::BadNumber;
        return r;
    }
    if (!lockJob(c, line.serv_no)) {
        r.outcome = WriteOutcome::JobGone;
        return r;
    }
    const bool editing = line.autoKey != 0;
    if (editing && !lockLineAsSelected(c, line.serv_no, line.autoKey,
                                       SelectedLine{line.oldCode, line.oldLot, line.oldQty})) {
        r.outcome = WriteOutcome::Changed;
        return r;
    }
    // An untracked product skips the stock check, and available stays 0 in the result.
    if (line.tracked) {
        // The lock comes before the balance is read; otherwise two workstations could both see the
        // last piece and both sell it.
        tamra::registers::lockProductStock(c, line.spr_no);
        const QVariant total = c.scalar(QStringLiteral("SELECT pro_total FROM product WHERE pro_no = ?"),
                                        {emptyIfNull(line.spr_no)});
        r.available = total.toDouble() + tamra::registers::LotBalance(c, line.spr_no, line.attrib);
        // The edited line's own quantity, as stored (checked above), is given back before the
        // check when the line keeps its product and lot.
        if (editing && line.oldCode == line.spr_no && line.oldLot == line.attrib)
            r.available += line.oldQty;
        // With pro_total 3 and a lot balance of 2, a new line may take up to 5. Editing a stored
        // line of 4 in the same lot raises the limit to 9, so 9 is accepted and 10 is refused. The
        // caller gets the limit in available.
        if (line.qty > r.available) {
            r.outcome = WriteOutcome::NoStock;
            return r;
        }
    }
    // The INSERT and the UPDATE share this list, so its order must match the column order of both
    // statements. The two blanks are warn_term and warn_date, on an edit as well as on an insert.
    const QVariantList values = {emptyIfNull(line.serv_no), emptyIfNull(line.of_no), emptyIfNull(line.serv_date),
                                 emptyIfNull(line.serv_time), line.qty, emptyIfNull(line.spr_no),
                                 emptyIfNull(line.descrip), emptyIfNull(line.attrib), emptyIfNull(line.u_name),
                                 QStringLiteral(""), QStringLiteral(""), line.p_peru, line.b_price, line.disc,
                                 line.money.sum, line.tax_rate, line.money.tax, line.money.total,
                                 line.tracked ? QStringLiteral("1") : QStringLiteral("0"), line.tracked ? 1 : 0};
    if (line.autoKey == 0) {
        r.autoKey = c.insertReturningId(
            QStringLiteral("INSERT INTO service1 (serv_no, of_no, serv_date, serv_time, qty, spr_no, descrip, attrib, "
                           "u_name, warn_term, warn_date, p_peru, b_price, disc, sum, tax_rate, tax, total, "
                           "cut_stock, stk_post) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values, QStringLiteral("auto"));
    } else {
        QVariantList p = values;
        // These two fill the WHERE placeholders, which follow the twenty SET ones.
        p << line.autoKey << emptyIfNull(line.serv_no);
        if (c.execCount(QStringLiteral("UPDATE service1 SET serv_no = ?, of_no = ?, serv_date = ?, serv_time = ?, "
                                       "qty = ?, spr_no = ?, descrip = ?, attrib = ?, u_name = ?, warn_term = ?, "
                                       "warn_date = ?, p_peru = ?, b_price = ?, disc = ?, sum = ?, tax_rate = ?, "
                                       "tax = ?, total = ?, cut_stock = ?, stk_post = ? WHERE auto = ? AND serv_no = ?"),
                        p) != 1) {
            r.outcome = WriteOutcome::Changed;
            return r;
        }
        r.autoKey = line.autoKey;
    }
    // Runs after the line is written because the totals are summed from service1, this line
    // included.
    r.outcome = storeServiceTotals(c, line.serv_no, haveVat);
    // Leaving here drops the line as well. autoKey is already filled in at this point, so callers
    // must look at the outcome before using it.
    if (r.outcome != WriteOutcome::Done)
        return r;
    tx.commit();
    return r;
}

// Takes the job lock before the line lock, as SaveServicePart does, so both serialise on the same
// job.
WriteOutcome deleteServicePart(Connection& c, const QString& jobNumber, qlonglong autoKey, const QString& haveVat,
                               const std::optional<SelectedLine>& selected) {
    tamra::db::Transaction tx(c);
    if (!lockJob(c, jobNumber))
        return WriteOutcome::JobGone;
    if (!lockLineAsSelected(c, jobNumber, autoKey, selected))
        return WriteOutcome::Changed;
    if (c.execCount(QStringLiteral("DELETE FROM service1 WHERE auto = ? AND serv_no = ?"),
                    {autoKey, emptyIfNull(jobNumber)}) != 1)
        return WriteOutcome::Changed;
    // The deleted line is already out of the sum here. Totals that cannot be stored cancel the
    // deletion too.
    const WriteOutcome totals = storeServiceTotals(c, jobNumber, haveVat);
    if (totals != WriteOutcome::Done)
        return totals;
    tx.commit();
    return WriteOutcome::Done;
}

// When several tasks share a name, the lowest job_auto wins. A missing row and a null code both
// come back as an empty string.
QString taskCodeByName(Connection& c, const QString& name) {
    const QVariant v = c.scalar(
        tamra::sql::firstRows(c.kind(), QStringLiteral("SELECT job_no FROM job_table WHERE job_name = ? ORDER BY job_auto"), 1),
        {emptyIfNull(name)});
    return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("");
}

// Duplicate names are listed as they are, but taskCodeByName resolves each of them to the code of
// the first.
QStringList taskNames(Connection& c) {
    QStringList names;
    QSqlQuery q = c.exec(QStringLiteral("SELECT job_name FROM job_table ORDER BY job_auto"));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// A name that is not in job_table is still saved, with a blank code, so free text is accepted. A
// jobAuto of 0 adds a task.
WriteOutcome saveServiceTask(Connection& c, const QString& jobNumber, qlonglong jobAuto, const QString& name) {
    tamra::db::Transaction tx(c);
    if (!lockJob(c, jobNumber))
        return WriteOutcome::JobGone;
    const QString code = taskCodeByName(c, name);
    if (jobAuto == 0) {
        c.execOne(QStringLiteral("INSERT INTO job (serv_no, job_no, job_name) VALUES (?, ?, ?)"),
                  {emptyIfNull(jobNumber), code, emptyIfNull(name)});
    } else if (c.execCount(QStringLiteral("UPDATE job SET job_no = ?, job_name = ? WHERE job_auto = ? AND serv_no = ?"),
                           {code, emptyIfNull(name), jobAuto, emptyIfNull(jobNumber)}) != 1) {
        return WriteOutcome::Changed;
    }
    tx.commit();
    return WriteOutcome::Done;
}

// Needs no recount, as the header totals are built from service1 alone.
WriteOutcome deleteServiceTask(Connection& c, qlonglong jobAuto) {
    tamra::db::Transaction tx(c);
    if (c.execCount(QStringLiteral("DELETE FROM job WHERE job_auto = ?"), {jobAuto}) != 1)
        return WriteOutcome::Changed;
    tx.commit();
    return WriteOutcome::Done;
}

// job is both input and output: its totals, commission, fg_ok and pbill are replaced by what is
// stored.
WriteOutcome updateServiceJobChecked(Connection& c, ServiceJob& job, const ServiceJob& before, const QString& haveVat) {
    tamra::db::Transaction tx(c);
    if (!lockJob(c, job.serv_no))
        return WriteOutcome::Changed;
    // Read under the lock, so the comparison with before holds until the commit.
    const auto now = readServiceJob(c, job.serv_no);
    if (!now || !sameJobApartFromTotals(*now, before))
        return WriteOutcome::Changed;
    // A paid job stays paid unless its credit term changed.
    if (job.cust_cre == now->cust_cre)
        job.fg_ok = now->fg_ok;
    // Uses the discount and percent from the edited job, not from the stored row as
    // storeServiceTotals does, because the edit may have just changed them.
    const ServiceTotals t = serviceTotalsOf(c, job.serv_no, haveVat, QString::number(job.sdisc, 'g', 17));
    const double commission = serviceCommission(t.subtotal, job.maker_perc);
    if (!serviceTotalsStorable(t, commission))
        return WriteOutcome::BadNumber;
    job.sum = t.subtotal;
    job.stax = t.vat;
    job.total = t.grandTotal;
    job.for_maker = commission;
    updateServiceJob(c, job);
    tx.commit();
    return WriteOutcome::Done;
}

// Must run under the walk-in lock, or two new jobs could get the same code. With no numeric code
// stored the result is 00000001.
QString nextWalkInCustomerCode(Connection& c) {
    qint64 highest = 0;
    for (const auto& [table, column] : {std::pair{"customer", "cust_no"}, std::pair{"service", "cust_no"}}) {
        const QString col = QString::fromLatin1(column);
        // Text order equals number order only among codes of equal length, hence one maximum for
        // each length. With 99999999 and 100000000 a single text maximum would be 99999999; here
        // both come back and the larger number wins.
        QSqlQuery q = c.exec(QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 GROUP BY %4")
                                 .arg(col, QString::fromLatin1(table), tamra::sql::allDigits(c.kind(), col),
                                      tamra::sql::length(c.kind(), col)));
        while (q.next()) {
            bool ok = false;
            const qint64 n = q.value(0).toString().toLongLong(&ok);
            // A code too long for 64 bits fails to convert and is skipped.
            if (ok && n > highest)
                highest = n;
        }
    }
    return tamra::ZeroPadLeft(QString::number(highest + 1), 8);
}

NumberingOutcome insertServiceJobEntry(Connection& c, ServiceJob& job, const QString& head,
                                       const FirstNumberAnswer& answer) {
    tamra::db::Transaction tx(c);
    NumberingOutcome out = NextServiceNo(c, head, answer);
    if (!out.ok())
        return out;
    // The work is done on a copy, so a failure leaves the caller's job without a number that was
    // never stored.
    ServiceJob row = job;
    row.serv_no = out.number;
    if (row.cust_no.isEmpty()) {
        // Walk-in codes are shared by both series: one lock for every writer of them.
        const auto lock = tamra::sql::serialLock(c.kind(), QStringLiteral("service"));
        if (lock.takesName)
            c.exec(lock.sql, {QStringLiteral("tamra.service.walkin")});
        row.cust_no = nextWalkInCustomerCode(c);
    }
    row.sum = row.stax = row.total = row.for_maker = 0;
    // The key is built from the number and the customer code, so both must be settled first.
    row.pbill = tamra::documents::billingKey(row.recv_date, row.serv_no, row.cust_no);
    insertServiceJobRow(c, row);
    tx.commit();
    job = row;
    return out;
}

WriteOutcome deleteServiceJob(Connection& c, const QString& jobNumber) {
    tamra::db::Transaction tx(c);
    if (!lockJob(c, jobNumber))
        return WriteOutcome::Changed;
    // SaveServicePart takes the same job lock, so no part can be added between this count and the
    // delete.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM service1 WHERE serv_no = ?"), {emptyIfNull(jobNumber)}).toInt() > 0)
        return WriteOutcome::HasParts;
    c.execOne(QStringLiteral("DELETE FROM service WHERE serv_no = ?"), {emptyIfNull(jobNumber)});
    // A job may have no tasks or many, so this delete is not held to a row count.
    c.exec(QStringLiteral("DELETE FROM job WHERE serv_no = ?"), {emptyIfNull(jobNumber)});
    tx.commit();
    return WriteOutcome::Done;
}

} // namespace tamra::service
