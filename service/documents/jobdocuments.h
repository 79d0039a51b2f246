#pragma once
// The repair job form's three documents (intake slip, return slip or bill, job sheet) and its
// quotation print: what each button hands over, which layout the repair print settings name,
// and the checks before the preview. The job form calls these with its own connection.
#include "platform/db.h"

#include <QString>

class QWidget;

namespace tamra::service {

// The money of one job, from its part lines: the line sum, the bill discount (the job's sdisc),
// the VAT of the lines and the grand total by the tax system ("0" line sum - discount, "1" line
// sum + VAT, anything else 0).
struct JobTotals {
    double lineSum = 0, billDiscount = 0, vatSum = 0, grandTotal = 0;
};
JobTotals computeJobTotals(tamra::db::Connection& c, const QString& servNo, const QString& taxSystem);

enum class JobDocumentResult { Shown, NoLayout, NotReturned, NoTasks, Failed };

// Which job form hands the job over. The wide form names the job in its own hand-over values
// with the variant 2; the front desk's narrow form names it in NarrowPrintServiceNo with the
// variant 1, and its intake layout 8 prints as layout 1.
enum class JobFormKind { Wide, Narrow };

// Intake slip: hands the job number over, reads the repair settings again and previews the
// intake layout that `paper` names. The layouts get the settings' tax-system digit as their own
// copy; the shared tax system is left as it is.
JobDocumentResult printIntakeSlip(QWidget* form, tamra::db::Connection& c, const QString& servNo,
                                  const JobTotals& totals, JobFormKind kind = JobFormKind::Wide);
// Return slip: only for a returned job (status 4); opens the cash drawer, then previews the
// return layout that `paper1` names with the totals of this job, computed now.
JobDocumentResult printReturnSlip(QWidget* form, tamra::db::Connection& c, const QString& servNo, int shownStatus,
                                  JobFormKind kind = JobFormKind::Wide);
// Job sheet: refused without task lines; prnJob is the setting as the form read it.
JobDocumentResult printJobSheet(QWidget* form, tamra::db::Connection& c, const QString& servNo,
                                const QString& prnJob, JobFormKind kind = JobFormKind::Wide);
// Receipt of the narrow form: hands the job over, reads the repair settings again, opens the
// cash drawer and, for a repair job (not a quotation), previews the receipt layout that
// `paper1` names by the receipt's own numbering, with the totals of this job computed now.
JobDocumentResult printReceipt(QWidget* form, tamra::db::Connection& c, const QString& servNo, bool repairMode);
// Repair quotation of a job kept in the quotation tables (the job form in quotation mode).
JobDocumentResult printServiceQuotation(QWidget* form, const QString& quotationNo, int quotationKind,
                                        const JobTotals& totals);

} // namespace tamra::service
