#include "tref_sale_sql.h"

namespace tamra::registers {

const RegisterDefinition& TRef_Sale_Sql::table() {
    static const RegisterDefinition def = [] {
        RegisterDefinition s;
        s.className = "TRef_Sale_Sql";
        s.table = "sale";
        s.window = {" ทะเบียนพนักงาน", " Reference Sales"};
        s.pick = PickKind::Staff;
        s.pickMode = &SharedState::StaffPickMode;
        s.setupAtFirstShow = true;
        s.hasEnglish = true;
        s.fields = {
            {"DBEdit1",
             "sale_no",
             FieldKind::Text,
             8,
             {"รหัสพนักงาน", "Sales No."},
             {"( ไม่เกิน 8 หลัก )", "(Max 8 Digit)"}},
            {"DBEdit2", "sale_name", FieldKind::Text, 80, {"ชื่อพนักงาน", "Name"}},
            {"DBEdit3", "sale_add1", FieldKind::Text, 80, {"ที่อยู่", "Address"}},
            {"DBEdit4", "sale_add2", FieldKind::Text, 80, {}},
            {"DBEdit6", "sale_add4", FieldKind::Text, 80, {"จังหวัด", "Province"}},
            {"DBEdit11", "sale_zip", FieldKind::Text, 5, {"รหัสไปรษณีย์", "Zip"}},
            {"DBEdit9", "sale_tel", FieldKind::Text, 25, {"โทร.", "Tel"}},
            {"Edit1",
             "div_no",
             FieldKind::Text,
             3,
             {"รหัสแผนก", "Division"},
             {"( ไม่เกิน 3 หลัก )", "(Max 3 Degit)"}},
            {"DBEdit8", "salary", FieldKind::Number, 15, {"เงินเดือน", "Salary"}, {}, "0"},
            {"DBEdit7", "sale_com", FieldKind::Number, 5, {"อัตราคอมมิสชั่น %", "Commission %"}, {}, "0"},
        };
        s.searchKeys = {
            {"sale_no",
             {"รหัส", "Sale No"},
             {"รหัสที่ต้องการค้นหา", "Search No ..."},
             {"รหัสพนักงาน", "Sale No"},
             true,
             true},
            {"sale_name",
             {"ชื่อ", "Sale Name"},
             {"ชื่อที่ต้องการค้นหา", "Search Name ..."},
             {"ชื่อพนักงาน", "Sale Name"},
             true,
             true},
        };
        s.searchGroup = {"  ค้นหาโดย  ", "Search Order By"};
        s.searchBack = {"กลับ", "Back"};
        s.refresh = RefreshRule::KeepCurrent;
        s.cancel = CancelRule::LastRecord;
        s.cancelEndsPick = false; // a close after Cancel still hands the employee over
        s.transactional = true;
        s.helpVideo = "kvl_ref_sale.mp4";
        s.closePlain = {"เ&ลิก", "Quit"};
        s.closePick = {"กลับ ใช้ข้อมูลนี้", "Quit"};
        s.save = {"บันทึก", "Save"};
        s.englishHeading = true;
        s.envName = "sale_name";
        s.envAdd1 = "sale_add1";
        s.envAdd2 = "sale_add2";
        s.envProvince = "sale_add4";
        s.envZip = "sale_zip";
        s.messages.missingCode = {"ไม่มีข้อมูลรหัสลูกค้า ... ", "Data incomplete ... "};
        s.messages.duplicate = {"รหัสข้อมูลซ้ำ ...", "Duplicate data ..."};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data... "};
        s.messages.deleteFailed = {"ไม่สามารถดำเนินการได้...", "Cannot process..."};
        return s;
    }();
    return def;
}

TRef_Sale_Sql::TRef_Sale_Sql(QWidget* opener, QWidget* parent) : RegisterWindow(table(), opener, parent) {}

} // namespace tamra::registers
