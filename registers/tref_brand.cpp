#include "tref_brand.h"

namespace tamra::registers {

const RegisterDefinition& TRef_Brand::table() {
    static const RegisterDefinition def = [] {
        RegisterDefinition s;
        s.className = "TRef_Brand";
        s.table = "brand";
        s.window = {" ยี่ห้อ"};
        s.placement = tamra::ui::Placement::FrameCentred;
        s.setupAtFirstShow = true;
        s.fields = {
            {"DBEdit1", "brand", FieldKind::Text, 45, {"ยี่ห้อ"}},
        };
        s.recordGridTitles = {{"ยี่ห้อ"}};
        s.codeAlwaysEditable = true;
        s.checkCodeOnExit = false;
        s.cancelSaysCancelled = false;
        s.hasEnvelope = false;
        s.searchKeys = {
            {"brand", {"ยี่ห้อ"}, {"ชื่อสินค้าที่ต้องการค้นหา"}, {"ยี่ห้อ"}, false, true, true},
        };
        s.searchFirstKey = 0;
        s.gridShowsRows = true;
        s.searchEnterToButton = true;
        s.searchBack = {"&ตกลง"};
        s.refresh = RefreshRule::FirstRecord;
        s.cancel = CancelRule::RememberedPosition;
        s.closePlain = {"เ&ลิก"};
        s.closePick = {"เ&ลิก"};
        s.save = {"บัน&ทึก"};
        s.envName = s.envAdd1 = s.envAdd2 = s.envProvince = s.envZip = "brand";
        s.messages.missingCode = {"ข้อมูลไม่ครบ ...."};
        // The table keeps one row a brand: a brand already there is refused as a failed save,
        // whatever its letter case.
        s.messages.duplicate = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "};
        return s;
    }();
    return def;
}

TRef_Brand::TRef_Brand(QWidget* parent) : RegisterWindow(table(), nullptr, parent) {}

} // namespace tamra::registers
