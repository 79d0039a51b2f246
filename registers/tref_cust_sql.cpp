#include "tref_cust_sql.h"

namespace tamra::registers {

const RegisterDefinition& TRef_Cust_Sql::table() {
    static const RegisterDefinition def = [] {
        RegisterDefinition s;
        s.className = "TRef_Cust_Sql";
        s.table = "customer";
        s.window = {" ทะเบียนลูกค้า", " Reference Customer"};
        s.pick = PickKind::Customer;
        s.pickMode = &SharedState::CustomerPickMode;
        s.hasEnglish = true;
        s.fields = {
            {"DBEdit1",
             "cust_no",
             FieldKind::Text,
             8,
             {"รหัสลูกค้า", "Customer No."},
             {"( ไม่เกิน 8 หลัก )", "(Max 8 Digit)"}},
            {"Edit2", "cust_card", FieldKind::Text, 13, {"เลขประจำตัวผู้เสียภาษี", "Tax ID."}},
            {"DBEdit2", "cust_name", FieldKind::Text, 80, {"ชื่อลูกค้า", "Name"}},
            {"Edit3", "cust_attn", FieldKind::Text, 80, {"สนง. - สาขา", "Branch"}},
            {"DBEdit3", "cust_add1", FieldKind::Text, 80, {"ที่อยู่", "Address"}},
            {"DBEdit4", "cust_add2", FieldKind::Text, 80, {}},
            {"DBEdit6", "cust_add4", FieldKind::Text, 80, {"จังหวัด", "Province"}},
            {"DBEdit11", "cust_zip", FieldKind::Text, 5, {"รหัสไปรษณีย์", "Zip"}},
            {"DBEdit9", "cust_tel", FieldKind::Text, 25, {"โทร.", "Tel"}},
            {"DBEdit5", "cust_fax", FieldKind::Text, 25, {"FAX", "Fax"}},
            {"Edit1", "cust_email", FieldKind::Text, 100, {"Email", "Email"}},
            {"DBComboBox1", "cust_cre", FieldKind::TermList, 6, {"เครดิต", "Credit"}},
            {"DBEdit8",
             "cust_disc",
             FieldKind::Number,
             5,
             {"ส่วนลด %", "Discount Percent"},
             {},
             "0",
             false,
             true},
            {"DBEdit7", "cust_group", FieldKind::Text, 1, {"เกรด", "Grade"}, {"( 1 หลัก )", "(1 Degit)"}},
            {"Memo1", "cust_favorite", FieldKind::Memo, 0, {"หมายเหตุ (สถานที่)", "Favorite"}},
        };
        s.extraColumns = {"cust_birth"};
        s.searchKeys = {
            {"cust_no",
             {"รหัส", "Cust ID."},
             {"รหัสที่ต้องการค้นหา", "Search No ..."},
             {"รหัสลูกค้า", "Cust ID."},
             true,
             true},
            {"cust_name",
             {"ชื่อ", "Cust Name"},
             {"ชื่อที่ต้องการค้นหา", "Search Name ..."},
             {"ชื่อลูกค้า", "Cust Name"},
             true,
             true},
            {"cust_tel",
             {"เบอร์โทร.", "Tel."},
             {"เบอร์โทร.ที่ต้องการค้นหา", "Search Tel ..."},
             {"โทรศัพท์", "Tel."},
             false,
             true},
        };
        s.searchGroup = {"  ค้นหาโดย  ", "Search Order By"};
        s.searchBack = {"กลับ", "Back"};
        s.refresh = RefreshRule::FirstRecord;
        s.cancel = CancelRule::LastRecord;
        s.cancelEndsPick = true;
        s.checkCreditTerm = true;
        s.protectCodeZero = true;
        s.helpVideo = "kvl_ref_cust.mp4";
        s.closePlain = {"เลิก", "Exit"};
        s.closePick = {"กลับใช้ข้อมูลนี้", "Use Data"};
        s.save = {"บัน&ทึก", "Save"};
        s.termListClosedFocus = "DBEdit7";
        s.englishHeading = true;
        s.envName = "cust_name";
        s.envAdd1 = "cust_add1";
        s.envAdd2 = "cust_add2";
        s.envProvince = "cust_add4";
        s.envZip = "cust_zip";
        s.messages.missingCode = {"ไม่มีข้อมูลรหัสลูกค้า ... ", "Incorrect Customer No ... "};
        s.messages.duplicate = {"รหัสข้อมูลซ้ำ ...", "Duplicate Data ..."};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save now... "};
        return s;
    }();
    return def;
}

TRef_Cust_Sql::TRef_Cust_Sql(QWidget* opener, QWidget* parent) : RegisterWindow(table(), opener, parent) {}

} // namespace tamra::registers
