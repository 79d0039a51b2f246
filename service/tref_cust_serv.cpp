/*
 * Describes the customer register as data and leaves the working of the window to RegisterWindow,
 * which gets the description from the constructor. Column names tie the parts together: the field
 * list, the search and address settings, and handOverPick, which copies the current record to the
 * window that opened this one for a choice. They are plain strings that the compiler cannot check,
 * so a column renamed in one place has to be renamed in the others.
 */
#include "tref_cust_serv.h"

#include "registers/registerrules.h"
#include "service/servicepicktarget.h"

namespace tamra::service {

using namespace tamra::registers;

// A lambda builds the description on the first call, and it is then kept for the life of the
// program, so the reference stays valid and windows of this class share one unchangeable object.
const RegisterSpec& TRef_Cust_Serv::table() {
    static const RegisterSpec spec = [] {
        RegisterSpec s;
        s.className = "TRef_Cust_Serv";
        s.table = "customer";
        s.window = {" ทะเบียนลูกค้า", " ทะเบียนลูกค้า"};
        s.pick = PickKind::ServiceCustomer;
        // A pointer to a member: it names the flag without needing a SharedState object while the
        // description is built.
        s.pickMode = &SharedState::ServiceCustomerPickMode;
        s.fields = {
            {"DBEdit1", "cust_no", FieldKind::Text, 8, {"รหัสลูกค้า"}, {"( ไม่เกิน 8 หลัก )"}},
            {"Edit2", "cust_card", FieldKind::Text, 13, {"เลขประจำตัวผู้เสียภาษี"}},
            {"DBEdit2", "cust_name", FieldKind::Text, 80, {"ชื่อลูกค้า"}},
            {"DBEdit3", "cust_add1", FieldKind::Text, 80, {"ที่อยู่"}},
            {"DBEdit4", "cust_add2", FieldKind::Text, 80, {}},
            {"DBEdit6", "cust_add4", FieldKind::Text, 80, {"จังหวัด"}},
            {"DBEdit11", "cust_zip", FieldKind::Text, 5, {"รหัสไปรษณีย์"}},
            {"DBEdit9", "cust_tel", FieldKind::Text, 25, {"โทร."}},
            {"DBEdit5", "cust_fax", FieldKind::Text, 25, {"FAX"}},
            {"Edit1", "cust_email", FieldKind::Text, 100, {"Email"}},
            {"DBComboBox1", "cust_cre", FieldKind::TermList, 6, {"เครดิต"}},
            {"DBEdit8", "cust_disc", FieldKind::Number, 5, {"ส่วนลด %"}, {}, "0", false, true},
            {"DBEdit7", "cust_group", FieldKind::Text, 1, {"เกรด"}, {"( 1 หลัก )"}},
            {"Memo1", "cust_favorite", FieldKind::Memo, 0, {"สถานที่"}},
        };
        // cust_birth has no entry among the fields, yet handOverPick reads it as the birth date,
        // so it has to be named here.
        s.extraColumns = {"cust_birth"};
        s.searchKeys = {
            {"cust_no", {"รหัส"}, {"รหัสที่ต้องการค้นหา"}, {"รหัสลูกค้า"}, false, true},
            {"cust_name", {"ชื่อ"}, {"ชื่อที่ต้องการค้นหา"}, {"ชื่อลูกค้า"}, false, true},
            {"cust_tel", {"เบอร์โทร."}, {"เบอร์โทร.ที่ต้องการค้นหา"}, {"เบอร์โทร."}, false, false},
        };
        s.gridShowsRows = true;
        s.searchGroup = {"  ค้นหาโดย  "};
        s.searchBack = {"OK"};
        s.refresh = RefreshRule::FirstRecord;
        s.cancel = CancelRule::LastRecord;
        s.cancelEndsPick = true;
        s.checkCreditTerm = true;
        s.protectCodeZero = true;
        s.closePlain = {"เลิก"};
        s.closePick = {"กลับใช้ข้อมูลนี้"};
        s.save = {"บัน&ทึก"};
        // This must be the name of a widget in the field list, here the one for cust_group.
        s.termListClosedFocus = "DBEdit7";
        s.envName = "cust_name";
        s.envAdd1 = "cust_add1";
        s.envAdd2 = "cust_add2";
        s.envProvince = "cust_add4";
        s.envZip = "cust_zip";
        s.messages.missingCode = {"ไม่มีข้อมูลรหัสลูกค้า ... "};
        s.messages.duplicate = {"รหัสข้อมูลซ้ำ ..."};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "};
        return s;
    }();
    return spec;
}

TRef_Cust_Serv::TRef_Cust_Serv(QWidget* opener, QWidget* parent) : RegisterWindow(table(), opener, parent) {}

// Does nothing when the opener is null or is not a ServiceCustomerPickTarget. cust_zip, cust_email
// and cust_group are not handed over.
void TRef_Cust_Serv::handOverPick(QWidget* opener) {
    auto* t = dynamic_cast<ServiceCustomerPickTarget*>(opener);
    if (!t)
        return;
    PickedServiceCustomer c;
    c.code = currentValue(QStringLiteral("cust_no"));
    c.name = currentValue(QStringLiteral("cust_name"));
    c.birthDate = currentValue(QStringLiteral("cust_birth"));
    c.taxId = currentValue(QStringLiteral("cust_card"));
    // A discount that parseNumber cannot turn into a number is handed over as 0.
    c.discount = parseNumber(currentValue(QStringLiteral("cust_disc"))).value_or(0);
    c.address1 = currentValue(QStringLiteral("cust_add1"));
    c.address2 = currentValue(QStringLiteral("cust_add2"));
    c.province = currentValue(QStringLiteral("cust_add4"));
    c.telephone = currentValue(QStringLiteral("cust_tel"));
    c.fax = currentValue(QStringLiteral("cust_fax"));
    c.creditTerm = currentValue(QStringLiteral("cust_cre"));
    c.location = currentValue(QStringLiteral("cust_favorite"));
    t->receiveServiceCustomer(c);
}

} // namespace tamra::service
