/*
 * Describes the technician register as data, on the table maker. table() builds the definition
 * with its nine fields, two search keys, envelope columns and messages, and the constructor passes
 * it with the opener to RegisterWindow, which works from it.
 */
#include "tref_maker_sql.h"

namespace tamra::registers {

// Static because the constructor needs it for the base class, before the object itself exists.
const RegisterDefinition& TRef_Maker_Sql::table() {
    // The lambda runs at the first call; later calls return the same object, which nothing here
    // changes afterwards.
    static const RegisterDefinition def = [] {
        RegisterDefinition s;
        s.className = "TRef_Maker_Sql";
        s.table = "maker";
        s.window = {" ทะเบียนช่าง", " ทะเบียนช่าง"};
        s.placement = tamra::ui::Placement::FrameCentred;
        s.setupAtFirstShow = true;
        s.lastRecordAtSetup = true;
        // The widget names do not run in number order: DBEdit6 and DBEdit11 come before DBEdit9,
        // DBEdit8 and DBEdit7. The length 8 of mak_no also stands in its hint, so change both
        // together.
        s.fields = {
            {"DBEdit1", "mak_no", FieldKind::Text, 8, {"รหัสช่าง"}, {"( ไม่เกิน 8 หลัก )"}},
            {"DBEdit2", "mak_name", FieldKind::Text, 80, {"ชื่อช่าง"}},
            {"DBEdit3", "mak_add1", FieldKind::Text, 80, {"ที่อยู่"}},
            {"DBEdit4", "mak_add2", FieldKind::Text, 80, {}},
            {"DBEdit6", "mak_add4", FieldKind::Text, 80, {"จังหวัด"}},
            {"DBEdit11", "mak_zip", FieldKind::Text, 5, {"รหัสไปรษณีย์"}},
            {"DBEdit9", "mak_tel", FieldKind::Text, 25, {"โทร."}},
            {"DBEdit8", "salary", FieldKind::Number, 15, {"เงินเดือน"}, {}, "0"},
            {"DBEdit7", "mak_com", FieldKind::Number, 5, {"อัตราคอมมิสชั่น %"}, {}, "0"},
        };
        s.searchKeys = {
            {"mak_no", {"รหัส"}, {"รหัสที่ต้องการค้นหา"}, {"รหัสช่าง"}, false, true},
            {"mak_name", {"ชื่อ"}, {"ชื่อที่ต้องการค้นหา"}, {"ชื่อช่าง"}, false, true},
        };
        s.gridShowsRows = true;
        s.searchKeepsKey = true;
        s.searchEnterReturns = true;
        s.searchGroup = {"  ค้นหาโดย  "};
        s.searchBack = {"OK"};
        s.refresh = RefreshRule::RememberPosition;
        s.cancel = CancelRule::RememberedPosition;
        s.closePlain = {"เ&ลิก"};
        s.closePick = {"เ&ลิก"};
        s.save = {"บัน&ทึก"};
        // These must be columns from the field list above. The province comes from mak_add4, as
        // the list goes from mak_add2 straight to mak_add4.
        s.envName = "mak_name";
        s.envAdd1 = "mak_add1";
        s.envAdd2 = "mak_add2";
        s.envProvince = "mak_add4";
        s.envZip = "mak_zip";
        s.messages.missingCode = {"ไม่มีข้อมูลรหัสลูกค้า ... "};
        s.messages.duplicate = {"รหัสข้อมูลซ้ำ ..."};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "};
        return s;
    }();
    return def;
}

TRef_Maker_Sql::TRef_Maker_Sql(QWidget* opener, QWidget* parent) : RegisterWindow(table(), opener, parent) {}

} // namespace tamra::registers
