// The table of repair document members: each row is what one member changes in its family's
// design.
#include "service/documents/repairdocument.h"

#include <QStringList>

#include <array>

namespace tamra::service {

namespace {

using tamra::report::Margins;
using tamra::report::Symbology;

// Category caption rows (bits of RepairLayout::categoryRows).
constexpr unsigned kTagNote = 1, kNumber = 2, kStaff = 4, kCondition = 8, kSender = 16, kItemHeading = 32,
                   kPromised = 64, kOther = 128;
// The sum of the eight bits, 1 + 2 + 4 up to 128. A ninth caption row would need this raised to
// 511.
constexpr unsigned kAllRows = 255;

constexpr Margins kLetterDesign{9.906, 5.08, 9.906, 5.08};
// Holds the same numbers as kLetterDesign but is chosen separately, so changing one of them moves
// only the layouts that name it.
constexpr Margins kHalfDesign{9.906, 5.08, 9.906, 5.08};

// Sets what every intake slip must state for itself; fields not assigned here keep the defaults of
// RepairLayout. The job barcode is switched on for all of them, so a slip without one has to clear
// it afterwards.
RepairLayout intake(const char* name, bool half, BottomRule bottom, Margins design, AddressJoin join,
                    double titleX, double nameX, double nameXNo, double linesX, double linesXNo,
                    BlankRule blank) {
    RepairLayout l{};
    l.name = name;
    l.family = RepairFamily::Intake;
    l.halfLetter = half;
    l.bottom = bottom;
    l.design = design;
    l.join = join;
    l.titleX = titleX;
    l.nameX = nameX;
    l.nameXNoLogo = nameXNo;
    l.linesX = linesX;
    l.linesXNoLogo = linesXNo;
    l.blank = blank;
    l.hasJobBarcode = true;
    return l;
}

// Common base of the return slips. Bottom rule and paper size both come from half, while the x
// positions are the same for all. Callers pass the totals rule and the two VAT tests, then set
// flags on the result.
RepairLayout returnSide(const char* name, bool half, TotalsRule totals, VatTest blankTest, VatTest formTest) {
    RepairLayout l{};
    l.name = name;
    l.family = RepairFamily::Return;
    l.halfLetter = half;
    l.bottom = half ? BottomRule::HalfLetter : BottomRule::Letter;
    l.design = kLetterDesign;
    l.join = AddressJoin::Spaced;
    l.titleX = -1;
    l.nameX = l.linesX = 139;
    l.nameXNoLogo = l.linesXNoLogo = 47;
    l.blank = BlankRule::ZeroOther;
    l.totals = totals;
    // prepareReturn uses the first test on blank paper and the second on the pre-printed form.
    // VatTest::F looks at the job's f_per1, VatTest::H at the tax system setting.
    l.vatBlank = blankTest;
    l.vatForm = formTest;
    return l;
}

// Starts from a full-size return slip and overrides its bottom and blank rules, so these lines
// must follow the call. With VatTest::F for both modes, the title does not depend on the paper.
RepairLayout part5(const char* name) {
    RepairLayout l = returnSide(name, false, TotalsRule::Form, VatTest::F, VatTest::F);
    l.part5 = true;
    l.bottom = BottomRule::Design;
    l.blank = BlankRule::ZeroOne;
    // The barcode is then printed unless the job's prn_barcode is "0"; barcodeAlways would skip
    // that test.
    l.barcodeFollowsSetting = true;
    l.appointment = true;
    l.paymentBlock = true;
    l.customerCaption = "ชื่อลูกค้า";
    return l;
}

// Several rows start as copies of an earlier one, so a change to in1 also reaches TrIn2, TrIn5 and
// TrIn7 unless they set the field again. The same holds for TrIn3 with TrIn8 and Trjob1 with
// Trjob2. push_back copies too: a field set after it no longer reaches the table.
std::vector<RepairLayout> buildTable() {
    std::vector<RepairLayout> t;
    // Intake slips.
    RepairLayout in1 = intake("TrIn1", false, BottomRule::Letter, kLetterDesign, AddressJoin::DoubleSpaced, -1,
                              161, 68, 68, 68, BlankRule::ZeroOne);
    in1.englishCaptions = true;
    in1.itemBarcode = true;
    in1.box = TextBox::Location;
    in1.otherField = true;
    in1.tag = in1.tagDamage = in1.tagBarcode = true;
    in1.categoryRows = kAllRows;
    in1.bothLanguages = true;
    t.push_back(in1);

    // Keeps the tag, its barcode and the item barcode from in1; the lines below undo what TrIn2
    // does not share.
    RepairLayout in2 = in1;
    in2.name = "TrIn2";
    in2.englishCaptions = in2.bothLanguages = false;
    in2.join = AddressJoin::Spaced;
    in2.box = TextBox::RepairLog;
    in2.otherField = false;
    in2.tagDamage = false;
    // 255 without 128 is 127: the optional field is switched off above, so its caption row goes
    // too.
    in2.categoryRows = kAllRows & ~kOther;
    in2.slashCondition = true;
    t.push_back(in2);

    RepairLayout in3 = intake("TrIn3", true, BottomRule::HalfLetter, kHalfDesign, AddressJoin::Spaced, 47, 139,
                              47, 139, 47, BlankRule::ZeroOther);
    in3.itemBarcode = true;
    // 255 without 128 and 1 leaves 126, dropping the captions of the optional field and of the
    // tear-off tag.
    in3.categoryRows = kAllRows & ~(kOther | kTagNote);
    in3.shortSymptom = in3.slashCondition = in3.goodsStaff = true;
    t.push_back(in3);

    RepairLayout in4 = intake("TrIn4", true, BottomRule::HalfLetter, {7.366, 5.08, 9.906, 5.08},
                              AddressJoin::Spaced, 49, 141, 49, 141, 49, BlankRule::ZeroOther);
    in4.printerPaper = true;
    // Applies only to the barcode at the top of the slip; the item and tag barcodes have their
    // symbology fixed in buildIntake.
    in4.jobBarcode = Symbology::Code128;
    in4.box = TextBox::Location;
    in4.categoryRows = kAllRows & ~(kOther | kTagNote);
    in4.shortSymptom = in4.slashCondition = in4.goodsStaff = true;
    t.push_back(in4);

    RepairLayout in55 = intake("TrIN55form", true, BottomRule::HalfLetter, {5.08, 5.08, 1.27, 5.08},
                               AddressJoin::Spaced, -1, 63, 12, 63, 12, BlankRule::ZeroOther);
    // Borrows the common intake settings but then changes the family, since this slip has its own
    // design with page header, one line and totals.
    in55.family = RepairFamily::IntakeShortForm;
    in55.printerPaper = true;
    in55.hasJobBarcode = false;
    in55.englishCaptions = true;
    t.push_back(in55);

    RepairLayout in8 = in3;
    in8.name = "TrIn8";
    in8.itemBarcode = true;
    // 2 + 64: only the number and appointment captions follow the category.
    in8.categoryRows = kNumber | kPromised;
    in8.goodsStaff = false;
    // Overrides the short symptom and condition captions that came over from in3, because
    // buildIntake tests this flag first.
    in8.bareCaptions = true;
    t.push_back(in8);

    RepairLayout in5 = in1;
    in5.name = "TrIn5";
    in5.englishCaptions = in5.bothLanguages = false;
    in5.join = AddressJoin::Spaced;
    in5.box = TextBox::Map;
    in5.otherField = false;
    in5.tagDamage = false;
    // Moves the bottom of the top barcode from 9 to 14, the number below it from 10 to 15, and
    // makes the tag's barcode 16 high instead of 10.
    in5.tallBarcode = true;
    in5.categoryRows = kAllRows & ~kOther;
    in5.shortSymptom = in5.slashCondition = true;
    t.push_back(in5);

    RepairLayout in7 = in1;
    in7.name = "TrIn7";
    in7.englishCaptions = in7.bothLanguages = false;
    in7.blank = BlankRule::ZeroOther;
    // The tag itself stays, with its title and symptom line; only the bars are removed.
    in7.hasJobBarcode = in7.itemBarcode = in7.tagBarcode = false;
    in7.box = TextBox::None;
    t.push_back(in7);

    // Return slips and repair bills.
    RepairLayout p5 = part5("TPrnDOPart5");
    t.push_back(p5);
    RepairLayout p5s = part5("TPrnDOPart5_sum");
    // Replaces the part lines by one summary row, which buildReturn draws in the page header.
    p5s.body = ReturnBody::Summary;
    t.push_back(p5s);
    RepairLayout cre = part5("TPrnCreNote");
    cre.paymentBlock = false;
    // Empties the remark in all its places, while the footer item for it is still created.
    cre.remark = false;
    // Takes precedence over the title that prepareReturn would otherwise read from the job.
    cre.fixedTitle = "ใบแจ้งหนี้";
    t.push_back(cre);

    // The two VAT tests differ, so the same job can get another title on the form than on blank
    // paper.
    RepairLayout o2 = returnSide("TrOut2", false, TotalsRule::Long, VatTest::H, VatTest::F);
    o2.itemBlock = o2.model = o2.repairLog = o2.appointment = true;
    o2.barcodeFollowsSetting = true;
    t.push_back(o2);
    RepairLayout o3 = returnSide("TrOut3", true, TotalsRule::Short, VatTest::H, VatTest::F);
    o3.contactPerson = false;
    o3.barcodeAlways = true;
    t.push_back(o3);
    RepairLayout o4 = returnSide("TrOut4", true, TotalsRule::Short, VatTest::H, VatTest::H);
    o4.itemBlock = true;
    o4.barcodeAlways = true;
    t.push_back(o4);
    RepairLayout o4s = returnSide("TrOut4_sum", true, TotalsRule::ShortSum, VatTest::F, VatTest::F);
    o4s.itemBlock = o4s.repairLog = o4s.appointment = true;
    o4s.barcodeAlways = true;
    // No column captions and no part lines are drawn; the repair log shrinks to one line and the
    // appointment moves to the top of the footer.
    o4s.body = ReturnBody::TotalsOnly;
    t.push_back(o4s);
    RepairLayout o55 = returnSide("TrOut55form", true, TotalsRule::Short, VatTest::H, VatTest::F);
    // Does more than drop the technician: buildReturn also words the due date, and with this
    // customer caption the credit term, differently.
    o55.technician = false;
    o55.remark = false;
    o55.customerCaption = "ลูกค้า";
    t.push_back(o55);
    RepairLayout o7 = returnSide("TrOut7", true, TotalsRule::Short, VatTest::H, VatTest::F);
    // buildReturn compares the name "TrOut7" for its line number and remark captions, so renaming
    // this row changes the slip.
    o7.barcodeAlways = true;
    o7.customerCaption = "ลูกค้า";
    t.push_back(o7);

    // Job sheets and the quotation.
    RepairLayout j1{};
    // Job sheets and the quotation have no helper of their own, so each field that differs from
    // the defaults is set by hand.
    j1.name = "Trjob1";
    j1.family = RepairFamily::JobSheet;
    j1.halfLetter = true;
    j1.bottom = BottomRule::HalfLetter;
    j1.design = kHalfDesign;
    j1.join = AddressJoin::Spaced;
    j1.titleX = 47;
    j1.nameX = j1.linesX = 139;
    j1.nameXNoLogo = j1.linesXNoLogo = 47;
    j1.blank = BlankRule::ZeroOther;
    j1.hasJobBarcode = true;
    t.push_back(j1);
    RepairLayout j2 = j1;
    j2.name = "Trjob2";
    j2.halfLetter = false;
    j2.design = kLetterDesign;
    j2.customerAndTechnician = true;
    t.push_back(j2);

    RepairLayout q{};
    q.name = "TrQuotation";
    q.family = RepairFamily::Quotation;
    q.bottom = BottomRule::Letter;
    q.design = kLetterDesign;
    q.join = AddressJoin::Plain;
    q.titleX = -1;
    q.nameX = q.linesX = 144;
    q.nameXNoLogo = q.linesXNoLogo = 50;
    q.blank = BlankRule::ZeroOther;
    t.push_back(q);
    return t;
}

const std::vector<RepairLayout>& table() {
    // Built on the first call, once even with several threads, and never changed afterwards. That
    // keeps the pointers handed out by repairLayout valid until the program ends.
    static const std::vector<RepairLayout> t = buildTable();
    return t;
}

} // namespace

// The name must match exactly, including case: "TrIN55form" has a capital N, unlike its
// neighbours. The result points into the shared table, so the caller must not delete it and must
// expect nullptr for an unknown name.
const RepairLayout* repairLayout(const QString& name) {
    for (const RepairLayout& l : table())
        if (name == QLatin1String(l.name))
            return &l;
    return nullptr;
}

QStringList repairLayoutNames() {
    QStringList names;
    // Names come in the order in which buildTable pushed them.
    for (const RepairLayout& l : table())
        names << QString::fromLatin1(l.name);
    return names;
}

} // namespace tamra::service
