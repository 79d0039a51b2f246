/*
 * Assembles the repair prints: a print function puts the job or quotation number into the shared
 * state, gathers settings and totals into a RepairPrintValues, and show() previews the layout
 * chosen. Those values start from printValuesFromShared, so the writes to the shared state come
 * first. Refusals return their own result, which lets the form tell them from a failed preview.
 */
#include "service/documents/jobdocuments.h"

#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "service/documents/cashdrawer.h"
#include "service/documents/repairdocument.h"

namespace tamra::service {

JobTotals computeJobTotals(tamra::db::Connection& c, const QString& servNo, const QString& taxSystem) {
    JobTotals t;
    QSqlQuery q = c.exec(QStringLiteral("SELECT sum, tax FROM service1 WHERE serv_no = ? ORDER BY auto"), {servNo});
    while (q.next()) {
        t.lineSum += q.value(0).toDouble();
        t.vatSum += q.value(1).toDouble();
    }
    t.billDiscount = c.scalar(QStringLiteral("SELECT sdisc FROM service WHERE serv_no = ?"), {servNo}).toDouble();
    // Lines of 100 and 50 with tax of 7 and 3.50 and a bill discount of 10 give 140 under "0" and
    // 160.50 under "1".
    if (taxSystem == QStringLiteral("0"))
        t.grandTotal = t.lineSum - t.billDiscount;
    else if (taxSystem == QStringLiteral("1"))
        t.grandTotal = t.lineSum + t.vatSum;
    return t;
}

namespace {

RepairPrintValues valuesFor(const QString& servNo, const tamra::settings::Row& serv, const JobTotals& totals) {
    RepairPrintValues v = printValuesFromShared(servNo);
    v.category = serv.text("catagory");
    v.returnRemark = serv.text("remark2");
    v.lineSum = totals.lineSum;
    v.billDiscount = totals.billDiscount;
    v.vatSum = totals.vatSum;
    v.grandTotal = totals.grandTotal;
    return v;
}

JobDocumentResult show(const QString& layout, const RepairPrintValues& v, QWidget* form) {
    // An empty name means that the settings select no layout; this is reported apart from a
    // preview that failed.
    if (layout.isEmpty())
        return JobDocumentResult::NoLayout;
    return previewRepairDocument(layout, v, form) ? JobDocumentResult::Shown : JobDocumentResult::Failed;
}

// The job form's own hand-over of the job: the narrow form names it in NarrowPrintServiceNo.
void handOver(const QString& servNo, JobFormKind kind) {
    SharedState& s = shared();
    if (kind == JobFormKind::Narrow) {
        s.NarrowPrintServiceNo = servNo;
        s.ServicePrintVariant = 1;
    } else {
        s.ServicePrintVariant = 2;
    }
}

} // namespace

JobDocumentResult printIntakeSlip(QWidget* form, tamra::db::Connection& c, const QString& servNo,
                                  const JobTotals& totals, JobFormKind kind) {
    SharedState& s = shared();
    s.PrintServiceNo = servNo;
    s.QuotationPrintNo = servNo;
    handOver(servNo, kind);
    const tamra::settings::Row serv = tamra::settings::readServsys(c);
    // The totals are the caller's, not computed again here, so the slip is only as current as the
    // figures passed in.
    RepairPrintValues v = valuesFor(servNo, serv, totals);
    v.taxSystem = serv.text("f_per1");
    const int paper = serv.integer("paper");
    return show(intakeLayoutName(kind == JobFormKind::Narrow && paper == 8 ? 1 : paper), v, form);
}

JobDocumentResult printReturnSlip(QWidget* form, tamra::db::Connection& c, const QString& servNo, int shownStatus,
                                  JobFormKind kind) {
    // Checked before anything else, so a refused slip changes no shared value and leaves the
    // drawer shut.
    if (shownStatus != 4) {
        tamra::ui::info(QStringLiteral("ยังไม่ส่งคืน..."), form);
        return JobDocumentResult::NotReturned;
    }
    SharedState& s = shared();
    s.PrintServiceNo = servNo;
    handOver(servNo, kind);
    const tamra::settings::Row serv = tamra::settings::readServsys(c);
    const RepairPrintValues v = valuesFor(servNo, serv, computeJobTotals(c, servNo, s.HaveVat));
    // Opened after the settings and totals are read, so a DbError thrown there leaves the drawer
    // shut.
    OpenCashDrawer(form);
    return show(returnLayoutName(serv.integer("paper1")), v, form);
}

JobDocumentResult printReceipt(QWidget* form, tamra::db::Connection& c, const QString& servNo, bool repairMode) {
    SharedState& s = shared();
    s.PrintServiceNo = servNo;
    handOver(servNo, JobFormKind::Narrow);
    const tamra::settings::Row serv = tamra::settings::readServsys(c);
    OpenCashDrawer(form);
    // Comes after the drawer, so a quotation opens it too and then ends without a preview.
    if (!repairMode)
        return JobDocumentResult::NoLayout;
    const RepairPrintValues v = valuesFor(servNo, serv, computeJobTotals(c, servNo, s.HaveVat));
    return show(receiptLayoutName(serv.integer("paper1")), v, form);
}

JobDocumentResult printJobSheet(QWidget* form, tamra::db::Connection& c, const QString& servNo,
                                const QString& prnJob, JobFormKind kind) {
    handOver(servNo, kind);
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM job WHERE serv_no = ?"), {servNo}).toInt() == 0) {
        tamra::ui::info(QStringLiteral("ไม่มีรายการพิมพ์..."), form);
        return JobDocumentResult::NoTasks;
    }
    const tamra::settings::Row serv = tamra::settings::readServsys(c);
    // The job sheet gets empty totals, so its money values are 0.
    return show(jobSheetLayoutName(prnJob), valuesFor(servNo, serv, {}), form);
}

JobDocumentResult printServiceQuotation(QWidget* form, const QString& quotationNo, int quotationKind,
                                        const JobTotals& totals) {
    SharedState& s = shared();
    s.QuotationPrintNo = quotationNo;
    s.QuotationPrintKind = quotationKind;
    RepairPrintValues v = printValuesFromShared(quotationNo);
    v.quotationKind = quotationKind;
    v.lineSum = totals.lineSum;
    v.billDiscount = totals.billDiscount;
    v.vatSum = totals.vatSum;
    v.grandTotal = totals.grandTotal;
    // No connection is passed in, so a short-lived one is opened from the print values. If it does
    // not open, the category stays as printValuesFromShared left it and the preview goes ahead.
    auto db = std::make_unique<tamra::db::Connection>(v.connectionString, v.dbKind);
    if (db->isOpen())
        v.category = tamra::settings::readServsys(*db).text("catagory");
    return show(QStringLiteral("TrQuotation"), v, form);
}

} // namespace tamra::service
