#include "tref_supply_sql.h"

#include "registers/tref_cust_sql.h"

namespace tamra::registers {

// The customer register on table supply: no e-mail, remark or protected code, the discount
// hidden (kept as stored, 0 for a new supplier) and two search keys.
const RegisterDefinition& TRef_Supply_Sql::table() {
    static const RegisterDefinition def = [] {
        RegisterDefinition s = TRef_Cust_Sql::table();
        s.className = "TRef_Supply_Sql";
        s.table = "supply";
        s.window = {" ทะเบียนผู้ขาย", " Reference Supplier"};
        s.pick = PickKind::Supplier;
        s.pickMode = &SharedState::SupplierPickMode;
        s.busyCursorAtSetup = true;
        s.removeField("Edit1");
        s.removeField("Memo1");
        s.field("DBEdit1").label = {"รหัสผู้ขาย", "Supply ID."};
        s.field("DBEdit1").hint = {"( ไม่เกิน 8 หลัก )", "(Max 8 Digits)"};
        s.field("DBEdit2").label = {"ชื่อผู้ขาย", "Name"};
        s.field("Edit3").label = {"สนง. - สาขา", "สนง. - สาขา"};
        FieldDefinition& discount = s.field("DBEdit8");
        discount.label = {"ส่วนลดรวม %", "ส่วนลดรวม %"};
        discount.hidden = true;
        s.searchKeys.resize(2); // code and name
        s.searchKeys[0].key = {"รหัส", "Supply ID."};
        s.searchKeys[0].gridTitle = {"รหัสผู้ขาย", "Supply ID."};
        s.searchKeys[1].key = {"ชื่อ", "Supply Name"};
        s.searchKeys[1].gridTitle = {"ชื่อผู้ขาย", "Supply Name"};
        s.searchGroup = {"  ค้นหาโดย  ", "Search By"};
        s.refresh = RefreshRule::KeepCurrent;
        s.protectCodeZero = false;
        s.helpVideo = "kvl_ref_supply.mp4";
        return s;
    }();
    return def;
}

TRef_Supply_Sql::TRef_Supply_Sql(QWidget* opener, QWidget* parent)
    : RegisterWindow(table(), opener, parent) {}

} // namespace tamra::registers
