#pragma once
// The printed repair documents: intake slips, return slips and repair bills, job sheets and the
// repair quotation. One layout class builds every member from its row in a table of
// differences; the values a member prints for the job form (the job number, the totals, the
// return remark, the repair category, the tax-system digit) are handed to it when it is made.
// A member opens its own connection, reads the job, its lines, the customer and both settings
// rows when it is laid out; its preview is a window of its own that keeps the laid-out pages, so
// the member is released as soon as the preview is shown. The design shared by the members and
// each family's bands and steps are in repairdesign.h and its files.
#include "platform/db.h"
#include "platform/report/report.h"
#include "service/documents/repairdocrules.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tamra::service {

enum class RepairFamily { Intake, IntakeShortForm, Return, JobSheet, Quotation };
enum class VatTest { F, H }; // F: servsys f_per1 above 0; H: the handed tax-system digit is "1"
enum class BlankRule {
    ZeroOne,   // "0" blank paper, "1" pre-printed form, anything else as designed
    ZeroOther, // "0" blank paper, anything else pre-printed form
};
enum class TextBox { None, Location, RepairLog, Map };
enum class ReturnBody { Lines, TotalsOnly, Summary };

// One member's differences from its family's design.
struct RepairLayout {
    const char* name;
    RepairFamily family;
    bool halfLetter;   // 8.5 x 5.5 in, else Letter
    bool printerPaper; // printed on the printer's own paper size
    BottomRule bottom;
    tamra::report::Margins design; // top, left, bottom, right (mm)
    AddressJoin join;
    // Logo switch: where the title, the shop name and the other shop lines start (layout px),
    // with the logo and without it. A title at -1 starts with the other shop lines.
    double titleX, nameX, nameXNoLogo, linesX, linesXNoLogo;
    BlankRule blank;
    // Intake side
    bool englishCaptions = false;
    bool hasJobBarcode = false;
    tamra::report::Symbology jobBarcode = tamra::report::Symbology::Code39;
    bool tallBarcode = false;
    bool itemBarcode = false; // Code 128 of the item's number for category "3"
    TextBox box = TextBox::None;
    bool otherField = false; // ser_no2
    bool tag = false, tagDamage = false, tagBarcode = false;
    // Category caption rows this member sets: bit per row of the intake category table.
    unsigned categoryRows = 0;
    bool bothLanguages = false; // the category captions follow the language (layout 1)
    // Design captions that differ from layout 1's.
    bool shortSymptom = false;   // "อาการ" for "อาการที่รับแจ้ง"
    bool slashCondition = false; // "สภาพ/อุปกรณ์อื่น ๆ" for "เงื่อนไขในการเข้าซ่อม-บริการ"
    bool goodsStaff = false;     // "พนักงานรับสินค้า" for "พนักงานรับเครื่อง"
    // The small one-box slip: the date, symptom and condition without captions, no customer
    // code, the customer in one line.
    bool bareCaptions = false;
    // Return side
    TotalsRule totals = TotalsRule::Short;
    VatTest vatBlank = VatTest::H, vatForm = VatTest::F;
    bool part5 = false; // the pre-printed delivery-note family
    ReturnBody body = ReturnBody::Lines;
    bool itemBlock = false, model = false, repairLog = false, appointment = false;
    bool technician = true, contactPerson = true, remark = true, paymentBlock = false;
    bool barcodeFollowsSetting = false, barcodeAlways = false;
    const char* fixedTitle = nullptr;
    const char* customerCaption = "ได้รับเงินจาก";
    // Job sheet
    bool customerAndTechnician = false;
};

// Every member, by class name; nullptr for an unknown name.
const RepairLayout* repairLayout(const QString& name);
// The names of all members, in table order.
QStringList repairLayoutNames();

// What the job form hands a member when it creates it.
struct RepairPrintValues {
    QString jobNo;
    QString taxSystem = QStringLiteral("0"); // the tax-system digit the member's H test reads
    QString returnRemark;
    QString category;
    double lineSum = 0, billDiscount = 0, vatSum = 0, grandTotal = 0;
    int quotationKind = 7;
    QString langCode = QStringLiteral("0");
    QString appPath; // ends with "/"
    QString connectionString;
    tamra::db::DbKind dbKind = tamra::db::DbKind::Unknown;
};

// The values of the shared state for a member to print the job.
RepairPrintValues printValuesFromShared(const QString& jobNo);

class RepairDocument {
public:
    RepairDocument(const RepairLayout& layout, RepairPrintValues values);
    ~RepairDocument();
    RepairDocument(const RepairDocument&) = delete;
    RepairDocument& operator=(const RepairDocument&) = delete;

    const RepairLayout& layout() const { return m_layout; }
    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }
    // A preview window of its own beside the parent, which stays usable; it keeps the laid-out
    // pages, so the document may be released once it is shown. False when nothing was laid out.
    bool preview(QWidget* parent = nullptr) { return m_report.openPreview(parent) != nullptr; }

private:
    void build();
    bool prepare(tamra::report::Report& r);

    const RepairLayout& m_layout;
    RepairPrintValues m_values;
    tamra::report::Report m_report;
    std::unique_ptr<tamra::db::Connection> m_db;
};

// The intake and return slips 1 and 4 that the main program creates at its start and keeps,
// unprepared, for the whole run.
std::vector<std::unique_ptr<RepairDocument>> residentRepairSlips();

// How a member's preview is shown: a window of its own by default; tests put their own in place.
using RepairPreviewer = std::function<bool(RepairDocument&, QWidget*)>;
RepairPreviewer& repairPreviewer();

// Creates the member and shows its preview; false when it printed nothing.
bool previewRepairDocument(const QString& layoutName, const RepairPrintValues& values, QWidget* parent);

} // namespace tamra::service
