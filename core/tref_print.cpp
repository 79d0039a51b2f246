/*
 * Defines the sales print settings window almost wholly as data: two small builders create the
 * choice groups and the numeric margins, and a write function copies the values into one settings
 * structure. Margins travel as text and become numbers only at the save, where text that cannot be
 * converted raises a database error. After each fill the window also refreshes the cash drawer
 * port in the shared state, although it has no control for it.
 */
#include "tref_print.h"

#include "core/settings.h"
#include "core/sharedstate.h"

namespace tamra {

using namespace settingswindow;

namespace {

// Turns the text of one control into a double for the save. Outer spaces are dropped, and the
// decimal sign must be a point whatever the system language: " 2.50 " gives 2.5, while "2,50" and
// an empty box both throw.
double number(const Values& v, const char* name) {
    bool ok = false;
    const double d = v.value(QString::fromLatin1(name)).trimmed().toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("Not a number: ") + v.value(QString::fromLatin1(name)));
    return d;
}

} // namespace

const SettingsDefinition& TRef_Print::table() {
    // Created once, on the first call, and shared from then on. The builder lambdas below live
    // only during that first call; the finished definitions are copied into the table.
    static const SettingsDefinition def = [] {
        SettingsDefinition d;
        d.className = "TRef_Print";
        d.caption = QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ");
        d.offset = QPoint(20, 1);
        d.refreshButton = QStringLiteral("Refresh");
        d.helpVideo = "kvl_ref_print.mp4";
        const Table S = Table::Sorvigsys;
        // Builds a group of fixed options. The captions are plain char literals holding Thai text,
        // hence fromUtf8; fromLatin1 would garble them. The items are taken by value so that they
        // can be moved into the definition.
        auto choice = [](const char* name, const char* column, const char* caption, QStringList items,
                         int layoutColumn) {
            ControlDefinition c{name,   ControlKind::Choice,        Table::Sorvigsys,
                                column, QString::fromUtf8(caption), std::move(items)};
            c.lockedWhileBrowsing = false;
            c.layoutColumn = layoutColumn;
            return c;
        };
        // Builds a numeric box of at most 10 characters in the second layout column. The caller
        // decides on the lock: the bill margins pass true and the cheque offsets pass false. Boxes
        // that belong together must pass exactly the same group text.
        auto margin = [](const char* name, const char* column, const char* label, const char* group,
                         bool locked) {
            ControlDefinition c{name, ControlKind::Number, Table::Sorvigsys, column,
                                QString::fromUtf8(label)};
            c.maxLength = 10;
            c.lockedWhileBrowsing = locked;
            c.group = QString::fromUtf8(group);
            c.layoutColumn = 1;
            return c;
        };
        d.controls = {
            choice("TradeLayout", "LINE5", "  รูปแบบใบสำคัญ ระบบหลังร้าน   ",
                   {QStringLiteral("1  กระดาษสั้น (รหัส) 8.5 * 5.5 นิ้ว (มีฟอร์มขาย)"),
                    QStringLiteral("2  กระดาษยาว (รหัส) 8.5 * 11 นิ้ว "),
                    QStringLiteral("3  กระดาษสั้น (ลำดับ) 8.5 * 5.5 นิ้ว (มีฟอร์มขาย)"),
                    QStringLiteral("4  กระดาษยาว (ลำดับ) 8.5 * 11 นิ้ว"),
                    QStringLiteral("5  กระดาษสั้น (ใบเบิก) 8.5 * 5.5 นิ้ว"),
                    QStringLiteral("6  กระดาษยาว (ใบเบิก) 8.5 * 11 นิ้ว"),
                    QStringLiteral("7  กระดาษ Slip 3 นิ้ว Detail"), QStringLiteral("8  กระดาษ Slip 3 นิ้ว Sum"),
                    QStringLiteral("9  ลูกค้าสั่งทำ"),
                    QStringLiteral("10 กระดาษยาว (รหัส) 8.5 * 11 นิ้ว (มีฟอร์มขาย)")},
                   0),
            choice("PrintPaper", "LINE1", "  การพิมพ์ ใบสำคัญซื้อ / ใบสำคัญขาย  ",
                   {QStringLiteral("ฟอร์ม"), QStringLiteral("กระดาษเปล่า")}, 0),
            choice("PrintDestination", "VIEW1", " ใบสำคัญ ",
                   {QStringLiteral("ดูก่อนพิมพ์"), QStringLiteral("พิมพ์เลย"), QStringLiteral("ไม่ใช้")}, 0),
            choice("PrintLogo", "LINE4", "  โลโก้  ", {QStringLiteral("ไม่มีโลโก้"), QStringLiteral("มีโลโก้")}, 1),
            choice("PosPrint", "POS_PRINT", "  รูปแบบค่าปริยายการพิมพ์ ระบบ POS  ",
                   {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบเสร็จ"), QStringLiteral("เอกสารชุด")}, 1),
            choice("HideDate", "HIDE_DATE", "  แสดงวันที่ในใบสำคัญ  ",
                   {QStringLiteral("ไม่แสดง"), QStringLiteral("แสดง")}, 1),
            margin("BillTop", "PRN_TOP", "ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )", " ระยะการพิมพ์บิล ", true),
            margin("BillLeft", "PRN_LEFT", "ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )", " ระยะการพิมพ์บิล ", true),
            margin("ChequeTop", "PRN_C_TOP", "ตั้งระยะพิมพ์กั้นบน  ( 0.00-50.00 )", " ระยะการพิมพ์เช็ค ", false),
            margin("ChequeLeft", "PRN_C_LEFT", "ตั้งระยะพิมพ์กั้นซ้าย ( 0.00-30.00 )", " ระยะการพิมพ์เช็ค ", false),
            {"QuotationRemark",
             ControlKind::Text,
             S,
             "FOOT1",
             QStringLiteral("หมายเหตุในใบเสนอราคา ขาย"),
             {},
             80,
             false,
             {},
             QStringLiteral(" หมายเหตุ "),
             1},
            {"PosLayout", ControlKind::Kept, S, "LINE6", {}},
        };
        // The twelve names here are the columns of the twelve controls above, so a new control
        // needs its column added here as well.
        d.sorvigsysColumns = {"LINE1",   "LINE4",    "LINE5",     "LINE6",      "VIEW1",     "FOOT1",
                              "PRN_TOP", "PRN_LEFT", "PRN_C_TOP", "PRN_C_LEFT", "POS_PRINT", "HIDE_DATE"};
        d.saveFailed = {QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...")};
        // Column names and control names do not follow the same order: TradeLayout goes to line5,
        // PrintPaper to line1. PosLayout has no caption, yet its value is passed on as line6 with
        // the rest.
        d.write = [](db::Connection& c, const Values& v) {
            settings::SalesPrintSettings p;
            p.line1 = v.value("PrintPaper");
            p.line4 = v.value("PrintLogo");
            p.line5 = v.value("TradeLayout");
            p.line6 = v.value("PosLayout");
            p.view1 = v.value("PrintDestination");
            p.foot1 = v.value("QuotationRemark");
            // All four conversions come before the update call, so a bad number throws while this
            // save has not yet sent anything to the database.
            p.prnTop = number(v, "BillTop");
            p.prnLeft = number(v, "BillLeft");
            p.chequeTop = number(v, "ChequeTop");
            p.chequeLeft = number(v, "ChequeLeft");
            p.posPrint = v.value("PosPrint");
            p.hideDate = v.value("HideDate");
            settings::updateSalesPrintSettings(c, p, true);
        };
        return d;
    }();
    return def;
}

TRef_Print::TRef_Print(QWidget* parent) : SettingsWindow(table(), parent) {}

// Runs on filling, not on saving, so merely loading the values here changes state that the whole
// program shares. The file it reads is the one the system settings window writes after its own
// commit.
void TRef_Print::afterFill() {
    // Filling refreshes the shared drawer port from "App_Cash.txt" ("0" without the file).
    shared().CashDrawerPort = readCashPort(shared().AppPath);
}

} // namespace tamra
