/*
 * Describes the job register as data: table() fills a RegisterDefinition with the table, fields,
 * search keys, rules and texts, and the constructor hands it to RegisterWindow, which does the
 * rest.
 */
#include "tref_job.h"

namespace tamra::registers {

const RegisterDefinition& TRef_Job::table() {
    // Built at the first call and kept for the life of the program, so the reference given out
    // stays valid and all windows share one definition.
    static const RegisterDefinition def = [] {
        RegisterDefinition s;
        s.className = "TRef_Job";
        s.table = "job_table";
        s.window = {" ทะเบียนงาน"};
        s.placement = tamra::ui::Placement::FrameCorner;
        s.placementOffset = QPoint(100, 5);
        s.setupAtFirstShow = true;
        // The length 5 of job_no is repeated in its hint text, so the two must change together.
        s.fields = {
            {"DBEdit1", "job_no", FieldKind::Text, 5, {"รหัสงาน"}, {"( ไม่เกิน 5 หลัก )"}},
            {"DBEdit2", "job_name", FieldKind::Text, 80, {"ชื่องาน"}},
        };
        s.recordGridTitles = {{"รหัสงาน"}, {"ชื่องาน"}};
        s.hasEnvelope = false;
        s.searchKeys = {
            {"job_no", {"รหัส"}, {"รหัสที่ต้องการค้นหา"}, {"รหัสพนักงาน"}, false, true},
            {"job_name", {"ชื่อ"}, {"ชื่อที่ต้องการค้นหา"}, {"ชื่อพนักงาน"}, false, true},
        };
        s.gridShowsRows = true;
        s.searchKeepsKey = true;
        s.searchEnterReturns = true;
        s.searchGroup = {"  ค้นหาโดย  "};
        s.searchBack = {"OK"};
        s.refresh = RefreshRule::LastRecord;
        s.cancel = CancelRule::RememberedPosition;
        s.closePlain = {"เ&ลิก"};
        s.closePick = {"เ&ลิก"};
        s.save = {"บัน&ทึก"};
        // All five envelope columns name job_name, a column this table has, while hasEnvelope is
        // false.
        s.envName = s.envAdd1 = s.envAdd2 = s.envProvince = s.envZip = "job_name";
        s.messages.missingCode = {"ไม่มีข้อมูลรหัสงาน ... "};
        s.messages.duplicate = {"รหัสข้อมูลซ้ำ ..."};
        s.messages.saveFailed = {"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "};
        return s;
    }();
    return def;
}

// The opener is nullptr, so this register has no form to give a pick to.
TRef_Job::TRef_Job(QWidget* parent) : RegisterWindow(table(), nullptr, parent) {}

} // namespace tamra::registers
