#include "tref_supply_sql.h"

namespace tamra::registers {

const RegisterSpec& TRef_Supply_Sql::table() {
    static const RegisterSpec spec = [] {
        RegisterSpec s;
        s.className = "TRef_Supply_Sql";
        s.table = "supply";
        s.window = {" ทะเบียนผู้ขาย", " Reference Supplier"};
        s.pick = PickKind::Supplier;
        s.pickMode = &SharedState::SupplierPickMode;
        s.hasEnglish = true;
        s.fields = {
            {"DBEdit1",
             "cust_no",
             FieldKind::Text,
             8,
             {"รหัสผู้ขาย", "Supply ID."},
             {"( ไม่เกิน 8 หลัก )", "(Max 8 Digits)"}},
            {"Edit2", "cust_card", FieldKind::Text, 13, {"เลขประจำตัวผู้เสียภาษี", "Tax ID."}},
            {"DBEdit2", "cust_name", FieldKind::Text, 80, {"ชื่อผู้ขาย", "Name"}},
            {"Edit3", "cust_attn", FieldKind::Text, 80, {"สนง. - สาขา", "สนง. - สาขา"}},
            {"DBEdit3", "cust_add1", FieldKind::Text, 80, {"ที่อยู่", "Address"}},
            {"DBEdit4", "cust_add2", FieldKind::Text, 80, {}},
            {"DBEdit6", "cust_add4", FieldKind::Text, 80, {"จังหวัด", "Province"}},
            {"DBEdit11", "cust_zip", FieldKind::Text, 5, {"รหัสไปรษณีย์", "Zip"}},
            {"DBEdit9", "cust_tel", FieldKind::Text, 25, {"โทร.", "Tel"}},
            {"DBEdit5", "cust_fax", FieldKind::Text, 25, {"FAX", "Fax"}},
            {"DBComboBox1", "cust_cre", FieldKind::TermList, 6, {"เครดิต", "Credit"}},
            // Hidden: the shown supplier's discount goes back unchanged; 0 for a new supplier.
            {"DBEdit8", "cust_disc", FieldKind::Number, 5, {"ส่วนลดรวม %", "ส่วนลดรวม %"}, {}, "0", true, true},
            {"DBEdit7", "cust_group", FieldKind::Text, 1, {"เกรด", "Grade"}, {"( 1 หลัก )", "(1 Degit)"}},
        };
        s.extraColumns = {"cust_birth"};
        s.searchKeys = {
            {"cust_no",
             {"รหัส", "Supply ID."},
             {"รหัสที่ต้องการค้นหา", "Search No ..."},
             {"รหัสผู้ขาย", "Supply ID."},
             true,
             true},
            {"cust_name",
             {"ชื่อ", "Supply Name"},
             {"ชื่อที่ต้องการค้นหา", "Search Name ..."},
             {"ชื่อผู้ขาย", "Supply Name"},
             true,
             true},
        };
        s.searchGroup = {"  ค้นหาโดย  ", "Search By"};
        s.searchBack = {"กลับ", "Back"};
        s.refresh = RefreshRule::KeepCurrent;
        s.cancel = CancelRule::LastRecord;
        s.cancelEndsPick = true;
        s.checkCreditTerm = true;
        s.helpVideo = "kvl_ref_supply.mp4";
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
    return spec;
}

TRef_Supply_Sql::TRef_Supply_Sql(QWidget* opener, QWidget* parent)
    : RegisterWindow(table(), opener, parent) {}

} // namespace tamra::registers
