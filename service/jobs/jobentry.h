#pragma once
// Writing a repair job and its lines: the part line's money, the part save and delete with the
// job's header totals, the task lines, the job update against the row as the edit found it,
// the job delete and the walk-in customer code.
// Every write runs in one transaction on the caller's connection and changes exactly the rows
// it means to, or nothing.
#include "platform/db.h"
#include "service/jobs/servicejobs.h"

#include <QString>

#include <optional>

namespace tamra::service {

// The money of one part line.
struct PartLineMoney {
    double sum = 0;   // stored as the line amount (the commission base)
    double tax = 0;   // the line's VAT
    double total = 0; // what the customer pays for the line
};
// amount := price x qty less the discount percent (when above 0). Series 1: no VAT. Series 2,
// VAT mode "0": VAT := amount x rate / 100 on top. VAT mode "1" (prices include VAT): the VAT
// is taken out of the amount, so sum := amount - VAT and total := amount. A rate of 0 or less
// gives no VAT.
PartLineMoney partLineMoney(double qty, double price, double discountPercent, double rate, int series,
                            const QString& vatMode);

// A part line as the panel saves it.
struct PartLine {
    qlonglong autoKey = 0; // the line edited; 0 adds
    QString serv_no, of_no, serv_date, serv_time, spr_no, descrip, attrib, u_name;
    double qty = 0, p_peru = 0, b_price = 0, disc = 0, tax_rate = 0;
    PartLineMoney money;
    bool tracked = false; // the product's stock is kept (cut_stock "1")
    // When editing: the line's product, lot and quantity as the edit opened them.
    QString oldCode, oldLot;
    double oldQty = 0;
};

// Whether a part line may be stored: a quantity above zero (a part is given back by deleting or
// lowering its line), a discount of at most the whole line, and every amount finite and within
// the range a document holds.
bool partLineStorable(const PartLine& line);

// A line as the user selected it, to refuse acting on a line changed since.
struct SelectedLine {
    QString code, lot;
    double qty = 0;
};

enum class WriteOutcome { Done, JobGone, NoStock, Changed, HasParts, BadNumber };

struct PartSaveResult {
    WriteOutcome outcome = WriteOutcome::Done;
    double available = 0; // the stock the check found
    qlonglong autoKey = 0;
};
// One transaction: the job row's lock (the job must exist), for an edited line the line's lock
// and its re-reading (Changed when its product, lot or quantity are no longer what the edit
// opened, or it is gone), for a tracked product the common stock lock of the product and the
// balance of the line's own lot (pro_total + the lot balance, plus the stored line's quantity
// when the edited line keeps its product and lot), the line written, and the job's header
// totals and commission recomputed from its stored lines. BadNumber (nothing written) for a
// line that partLineStorable refuses or header totals out of range. Throws DbError on a
// database error (nothing written).
PartSaveResult SaveServicePart(tamra::db::Connection& c, const PartLine& line, const QString& haveVat);
// Deletes the line and recomputes the header totals, in one transaction; Changed when the line
// is gone or, given the line as selected, no longer holds that product, lot and quantity.
WriteOutcome deleteServicePart(tamra::db::Connection& c, const QString& jobNumber, qlonglong autoKey,
                               const QString& haveVat, const std::optional<SelectedLine>& selected = std::nullopt);
// The header's sum, stax, total and for_maker from the job's stored lines (inside the caller's
// transaction, the job row already locked). Changed when no row was changed, BadNumber (nothing
// written) when an amount is out of range.
WriteOutcome storeServiceTotals(tamra::db::Connection& c, const QString& jobNumber, const QString& haveVat);
// Whether every amount of the header totals may be stored.
bool serviceTotalsStorable(const ServiceTotals& t, double commission);

// Task lines. The code is the first job_table row of that name ("" when none).
QString taskCodeByName(tamra::db::Connection& c, const QString& name);
QStringList taskNames(tamra::db::Connection& c);
WriteOutcome saveServiceTask(tamra::db::Connection& c, const QString& jobNumber, qlonglong jobAuto,
                             const QString& name);
WriteOutcome deleteServiceTask(tamra::db::Connection& c, qlonglong jobAuto);

// Rewrites the job's row when it still reads as `before` (the row as the edit began): the lock,
// the re-read, the totals from the stored lines, fg_ok kept unless the credit term changed,
// one row written. Changed when another workstation changed or deleted it meanwhile, BadNumber
// when the totals are out of range.
WriteOutcome updateServiceJobChecked(tamra::db::Connection& c, ServiceJob& job, const ServiceJob& before,
                                     const QString& haveVat);
// The new job with its number and, for a walk-in job (no customer code), the next free code,
// under the numbering lock; totals 0 (a new job has no lines).
NumberingOutcome insertServiceJobEntry(tamra::db::Connection& c, ServiceJob& job, const QString& head,
                                       const FirstNumberAnswer& answer);
// The next walk-in code: one after the highest all-digit code of the customer register and the
// stored jobs, compared as numbers, eight digits at least.
QString nextWalkInCustomerCode(tamra::db::Connection& c);
// Deletes the job and its task lines; HasParts while it has part lines (checked under its lock).
WriteOutcome deleteServiceJob(tamra::db::Connection& c, const QString& jobNumber);

} // namespace tamra::service
