/*
 * Defines the window in which an office sets how its repair documents are printed, and saves those
 * settings. Nearly all of it is data: one definition lists the controls with their columns and
 * carries the function that writes them, and the SettingsWindow base class is constructed from it.
 * Values travel as text keyed by control name, and become numbers only in the margin check and in
 * the write function. The row written is the one of shared().StartOfficeNo. The class itself adds
 * the margin check, the initial focus and a notice on closing that changes take effect after a
 * restart.
 */
#include "service/documents/tref_print_serv.h"

#include "core/documents/printrules.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace tamra::service {

using namespace tamra::settingswindow;

namespace {

double number(const Values& v, const char* name) {
    bool ok = false;
    const double d = v.value(QString::fromLatin1(name)).trimmed().toDouble(&ok);
    if (!ok)
        throw tamra::db::DbError(QStringLiteral("Not a number: ") + v.value(QString::fromLatin1(name)));
    return d;
}

} // namespace

// The definition is built by the lambda on the first call and kept in a static, so the reference
// handed to the base class stays valid for as long as a window can exist.
const SettingsDefinition& Tref_print_serv::table() {
    static const SettingsDefinition def = [] {
        SettingsDefinition d;
        d.className = "Tref_print_serv";
        d.caption = QStringLiteral(" ตั้งค่าการพิมพ์ (ระบบงานซ่อม)");
        d.offset = QPoint(5, 5);
        d.helpVideo = "kvl_print_service.mp4";
        d.servsysRow = ServsysRow::StartOfficeNo;
        // Cancel leaves the controls as they are; the next Edit fills them from the row again.
        d.cancelRefills = false;
        d.editRefills = true;
        const Table R = Table::Servsys;
        // base is the stored number of the first item. The two document layouts use 1, so the
        // entry starting with "3" stands for 3 in the column; the other lists use 0, so their
        // second entry stands for 1.
        auto choice = [&](const char* name, const char* column, const char* caption, QStringList items,
                          int layoutColumn, int base = 0, bool inRow = false) {
            ControlDefinition c{name, ControlKind::Choice, R, column, QString::fromUtf8(caption), std::move(items)};
            c.lockedWhileBrowsing = false; // the lists are clickable in every mode
            c.layoutColumn = layoutColumn;
            c.firstItemValue = base;
            c.inRow = inRow;
            // A layout number that names no layout (0: none printed) is kept as stored.
            c.keepsUnlisted = base == 1;
            return c;
        };
        auto text = [&](const char* name, const char* column, const char* caption, int maxLength, const char* group,
                        int layoutColumn) {
            ControlDefinition c{name, ControlKind::Text, R, column, QString::fromUtf8(caption)};
            c.maxLength = maxLength;
            c.group = QString::fromUtf8(group);
            c.layoutColumn = layoutColumn;
            return c;
        };
        // The length limit only bounds the typing. The permitted range is checked in
        // printMarginProblem, and text that is no number is refused by number().
        auto margin = [&](const char* name, const char* column, const char* caption) {
            ControlDefinition c{name, ControlKind::Number, R, column, QString::fromUtf8(caption)};
            c.maxLength = 10;
            c.group = QStringLiteral(" ตั้งค่าการพิมพ์ ");
            c.layoutColumn = 1;
            return c;
        };
        // The first string of a control is its key: the write function, validate and showEvent
        // look it up by that exact text, so a renamed control has to be renamed there as well.
        d.controls = {
            choice("IntakeLayout", "paper", " รูปแบบใบสำคัญรับ",
                   {QStringLiteral("1 ยาว ท/อ (มีสถานที่)"), QStringLiteral("2 ยาว"), QStringLiteral("3 สั้น (มีสถานที่)"),
                    QStringLiteral("4 สั้น ท/อ (มีฟอร์มขาย)"), QStringLiteral("5 สั้น"), QStringLiteral("6 ยาว (มีแผนที่)"),
                    QStringLiteral("7 (สงวนไว้ในอนาคต)"), QStringLiteral("8 (สงวนไว้ในอนาคต)")},
                   0, 1),
            choice("ReturnLayout", "paper1", " รูปแบบใบสำคัญคืน",
                   {QStringLiteral("1 ยาว ท/อ (มีฟอร์มขาย)"), QStringLiteral("2 ยาว"), QStringLiteral("3 สั้น"),
                    QStringLiteral("4 สั้น ท/อ (มีฟอร์มขาย)"), QStringLiteral("5 สั้น "), QStringLiteral("6 ยาว"),
                    QStringLiteral("7 สั้น"), QStringLiteral("8 ยาว ใบแจ้งหนี้ ( มีฟอร์มขาย)")},
                   0, 1),
            choice("RepairCategory", "catagory", "  ประเภทการซ่อม  ",
                   {QStringLiteral("รถยนต์ จักรยานยนต์"), QStringLiteral("แอร์ เครื่องเย็น"),
                    QStringLiteral("คอมฯ เครื่องไฟฟ้า  อื่น ๆ "), QStringLiteral("มือถือ")},
                   1, 0, true),
            choice("PrintPaper", "blank", "การพิมพ์ใบสำคัญ", {QStringLiteral("บนกระดาษเปล่า"), QStringLiteral("บนแบบฟอร์ม")}, 1,
                   0, true),
            choice("PrintLogo", "logo", "พิมพ์โลโก้บนใบสำคัญ", {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 1, 0, true),
            choice("PrintBarcode", "prn_barcode", " พิมพ์บาร์โค๊ดบนใบสำคัญ",
                   {QStringLiteral("ไม่พิมพ์"), QStringLiteral("พิมพ์")}, 1, 0, true),
            choice("JobSheetLayout", "prn_job", "  รูปแบบใบงาน  ", {QStringLiteral("แบบที่ 1"), QStringLiteral("แบบที่ 2")}, 1,
                   0, true),
            text("IntakeTitle", "line1", "ใบรับ", 30, "  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  ", 1),
            text("ReturnTitle", "line2", "ใบเสร็จ/ใบคืน", 30, "  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  ", 1),
            text("ReceiptTitle", "line3", "ใบเสร็จ/ใบกำกับ", 30, "  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  ", 1),
            text("IntakeRemark", "remark1", " ข้อความที่ปรากฏในหมายเหตุ ใบรับ (100 ตัว)", 100,
                 "  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  ", 1),
            text("ReturnRemark", "remark2", " ข้อความที่ปรากฏในหมายเหตุ ใบคืน (100 ตัว) ", 100,
                 "  คำที่ใช้ในการพิมพ์หัวเรื่องใบสำคัญ  ", 1),
            margin("TopMargin", "prn_top", "ตั้งค่าการพิมพ์ กั้นบน"),
            margin("LeftMargin", "prn_left", "ตั้งค่าการพิมพ์ กั้นซ้าย"),
            {"QuotationRemark", ControlKind::Kept, R, "remark3", {}},
        };
        // These are the columns of the controls above, one for each, including the kept remark3. A
        // new control on this row needs its column here and a line in the write function. The
        // spelling "catagory" has to match in both lists.
        d.servsysColumns = {"paper", "paper1", "catagory", "remark1", "remark2", "remark3", "blank", "logo",
                            "line1", "line2", "line3", "prn_top", "prn_left", "prn_barcode", "prn_job"};
        d.saveFailed = {QStringLiteral("ไม่สามารถ UPDATE ข้อมูลตอนนี้ได้ กรุณาทำรายการนี้ใหม่...")};
        // Copies the control values into the settings record and updates the row. Numeric choices
        // go through toInt, which yields 0 for text that is no number, while category, prnBarcode
        // and prnJob are passed on as text.
        d.write = [](tamra::db::Connection& c, const Values& v) {
            tamra::settings::ServicePrintSettings p;
            p.paper = v.value("IntakeLayout").toInt();
            p.paper1 = v.value("ReturnLayout").toInt();
            p.category = v.value("RepairCategory");
            p.blank = v.value("PrintPaper").toInt();
            p.logo = v.value("PrintLogo").toInt();
            p.prnBarcode = v.value("PrintBarcode");
            p.prnJob = v.value("JobSheetLayout");
            p.line1 = v.value("IntakeTitle");
            p.line2 = v.value("ReturnTitle");
            p.line3 = v.value("ReceiptTitle");
            p.remark1 = v.value("IntakeRemark");
            p.remark2 = v.value("ReturnRemark");
            // No visible control edits this remark, but the record carries it, so the kept value
            // is passed through to be saved again with the rest.
            p.remark3 = v.value("QuotationRemark");
            // number() may throw on either margin. Both conversions come before the update, so a
            // bad margin leaves the row unchanged.
            p.prnTop = number(v, "TopMargin");
            p.prnLeft = number(v, "LeftMargin");
            // A save that changes no row (the office number changed since start-up) is a failure.
            if (tamra::settings::updateServicePrintSettings(c, p, shared().StartOfficeNo) == 0)
                throw tamra::db::DbError(QStringLiteral("no repair settings row of this office"));
        };
        return d;
    }();
    return def;
}

Tref_print_serv::Tref_print_serv(QWidget* parent) : SettingsWindow(table(), parent) {}

// Returns the message for the first margin out of range, or an empty string if there is none. The
// top is tested first, so when both are wrong only the top is reported. Zero and the limit itself
// are allowed; -1 is not.
QString printMarginProblem(const QString& top, const QString& left) {
    const auto outside = [](const QString& text, double most) {
        bool ok = false;
        const double mm = text.trimmed().toDouble(&ok);
        return ok && (mm < 0 || mm > most); // a text that is no number fails the save itself
    };
    const auto say = [](const char* caption, double most) {
        // Passing both texts to one arg call fills %1 and %2 in a single pass, so a percent sign
        // in a caption could not be taken for a placeholder.
        return QStringLiteral("%1 ต้องอยู่ระหว่าง 0 ถึง %2 มม.").arg(QString::fromUtf8(caption), QString::number(most));
    };
    if (outside(top, tamra::documents::MaxPrintTop))
        return say("ตั้งค่าการพิมพ์ กั้นบน", tamra::documents::MaxPrintTop);
    if (outside(left, tamra::documents::MaxPrintLeft))
        return say("ตั้งค่าการพิมพ์ กั้นซ้าย", tamra::documents::MaxPrintLeft);
    return {};
}

// Refuses the values with a warning if a margin is out of range. Text that is no number gets
// through here and is stopped by the exception in the write function.
bool Tref_print_serv::validate(const Values& v) {
    const QString problem = printMarginProblem(v.value("TopMargin"), v.value("LeftMargin"));
    if (problem.isEmpty())
        return true;
    tamra::ui::warning(problem, this);
    return false;
}

void Tref_print_serv::showEvent(QShowEvent* e) {
    SettingsWindow::showEvent(e);
    // The flag limits this to the first showing, so a window that is hidden and shown again does
    // not have its focus moved. The base class runs first, and "IntakeRemark" must remain the key
    // of a control because box() is used without a test.
    if (!m_focused) { // at the first activation the focus goes to the intake remark
        m_focused = true;
        box("IntakeRemark")->setFocus(Qt::OtherFocusReason);
    }
}

// The notice comes on each close, whether or not anything was changed, and before the base class
// handles the event. Nothing here rejects the close; that decision is left to the base class.
void Tref_print_serv::closeEvent(QCloseEvent* e) {
    tamra::ui::info(QStringLiteral("ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล..."), this);
    SettingsWindow::closeEvent(e);
}

} // namespace tamra::service
