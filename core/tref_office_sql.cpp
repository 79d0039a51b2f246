/*
 * Defines the business data window as a table of controls plus a few overrides on the shared
 * settings window. The table ties each text box to a column and supplies the function that writes
 * the typed values, while the overrides check the input and react after a commit. Two extras sit
 * outside the table: a logo picture read from the program folder, and a length check when the
 * focus leaves the office number. Both are driven by one event filter.
 */
#include "tref_office_sql.h"

#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/textentry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace tamra {

using namespace settingswindow;

const QString TRef_Office_Sql::NameMissing = QStringLiteral("ไม่มีข้อมูลรหัส ... ");
const QString TRef_Office_Sql::OfficeNoLength = QStringLiteral("รหัสจำนวน 3 หลัก...");
// Holds the Thai text first and the English second; afterCommit picks one with text(english()).
const Caption TRef_Office_Sql::OtherWorkstationsRestart{
    QStringLiteral("เปลี่ยนรหัสสำนักงานแล้ว... เครื่องอื่น ๆ ที่เปิดโปรแกรมอยู่ ต้องปิดโปรแกรมแล้วเปิดใหม่ "
                   "จึงจะใช้รหัสใหม่"),
    QStringLiteral("The office number has changed. Every other workstation running the program must "
                   "close it and start it again to use the new number.")};

const SettingsDefinition& TRef_Office_Sql::table() {
    // Built on the first call and then shared by every window of this class, so the returned
    // reference stays valid for the rest of the run. Nothing belonging to a single window may be
    // stored in it.
    static const SettingsDefinition def = [] {
        SettingsDefinition d;
        d.className = "TRef_Office_Sql";
        d.caption = QStringLiteral(" ข้อมูลอ้างอิง สถานประกอบการ");
        d.offset = QPoint(70, 2);
        d.saveButton = QStringLiteral("&บันทึก");
        d.closeButton = QStringLiteral("เลิก");
        d.helpVideo = "kvl_ref_office.mp4";
        const Table S = Table::Sorvigsys;
        d.controls = {
            {"OfficeName", ControlKind::Text, S, "OF_NAME", QStringLiteral("ชื่อสถานประกอบการ"), {}, 80},
            {"OfficeNo",
             ControlKind::Text,
             S,
             "OF_NO",
             QStringLiteral("รหัส สนง. / สาขา"),
             {},
             3,
             true,
             QStringLiteral("3 หลัก (เช่น 000  001  002  999)")},
            {"OfficeTaxId", ControlKind::Text, S, "OF_TAXID", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), {}, 13},
            {"OfficeAddr1", ControlKind::Text, S, "OF_ADD1", QStringLiteral("ที่อยู่"), {}, 80},
            {"OfficeAddr2", ControlKind::Text, S, "OF_ADD2", QString(), {}, 80},
            {"OfficeProvince", ControlKind::Text, S, "OF_ADD4", QStringLiteral("จังหวัด"), {}, 40},
            {"OfficeZip", ControlKind::Text, S, "OF_ZIP", QStringLiteral("รหัสไปรษณีย์"), {}, 5},
            {"OfficeTel", ControlKind::Text, S, "OF_TEL", QStringLiteral("โทร."), {}, 25},
            {"OfficeFax", ControlKind::Text, S, "OF_FAX", QStringLiteral("แฟกซ์"), {}, 25},
            {"OfficeEmail", ControlKind::Text, S, "OF_EMAIL", QStringLiteral("E-Mail"), {}, 50},
        };
        // OF_BRANCH is the one name here without a control above; the other ten each match a text
        // box.
        d.sorvigsysColumns = {"OF_NAME", "OF_NO",  "OF_BRANCH", "OF_TAXID", "OF_ADD1", "OF_ADD2",
                              "OF_ADD4", "OF_ZIP", "OF_TEL",    "OF_FAX",   "OF_EMAIL"};
        d.servsysColumns = {"of_no"};
        d.cancelRefills = false;
        d.enterMovesFocus = true;
        d.saveFailed = {QStringLiteral("ยังไม่สามารถบันทึกข้อมูลได้ ขณะนี้...")};
        // The value names must match the control names above letter for letter, and the compiler
        // does not check them. The lambda captures nothing because the table outlives the windows
        // that use it.
        d.write = [](db::Connection& c, const Values& v) {
            settings::BusinessData b;
            b.name = v.value("OfficeName");
            b.officeNo = v.value("OfficeNo");
            b.taxId = v.value("OfficeTaxId");
            b.addr1 = v.value("OfficeAddr1");
            b.addr2 = v.value("OfficeAddr2");
            b.province = v.value("OfficeProvince");
            b.zip = v.value("OfficeZip");
            b.tel = v.value("OfficeTel");
            b.fax = v.value("OfficeFax");
            b.email = v.value("OfficeEmail");
            settings::updateBusinessData(c, b, true);
        };
        return d;
    }();
    return def;
}

// The base constructor has to run first, since topRow() and box() are used straight away in the
// body.
TRef_Office_Sql::TRef_Office_Sql(QWidget* parent) : SettingsWindow(table(), parent) {
    m_logo = new QLabel(topRow());
    m_logo->setObjectName(QStringLiteral("Logo"));
    m_logo->setFixedSize(99, 99);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setScaledContents(true);
    m_logo->setToolTip(QStringLiteral("นำไฟล์โลโก้ชื่อ logo.bmp ไปไว้ในโฟลเดอร์ของโปรแกรม"));
    // A QLabel has no clicked signal, so clicks on the logo are caught in eventFilter.
    m_logo->installEventFilter(this);
    // The cast is unchecked: the top row must keep a QHBoxLayout. Position 0 puts the logo ahead
    // of whatever the row already holds.
    static_cast<QHBoxLayout*>(topRow()->layout())->insertWidget(0, m_logo);
    topRow()->show();
    box("OfficeNo")
        ->setToolTip(
            QStringLiteral("ถ้ามีสาขาเดียว หรือเป็น สนง.ใหญ่ ให้ใส่รหัส  000 สาขาต่อ ๆ ไป 001  002  003 ... 999"));
    box("OfficeNo")->installEventFilter(this);
}

void TRef_Office_Sql::showEvent(QShowEvent* e) {
    SettingsWindow::showEvent(e);
    loadLogo();
}

void TRef_Office_Sql::changeEvent(QEvent* e) {
    SettingsWindow::changeEvent(e);
    // Qt sends this event both when the window gains and when it loses activation; the second test
    // keeps only the gain. A user can therefore copy logo.bmp into the folder, return to the
    // window and see it appear.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        loadLogo();
}

void TRef_Office_Sql::loadLogo() {
    // After one success the file is not read again, so a replaced picture shows only in a newly
    // created window.
    if (m_logoLoaded)
        return;
    // The name is appended directly, so AppPath must already end with a separator.
    QPixmap p(shared().AppPath + QStringLiteral("logo.bmp"));
    if (p.isNull())
        return; // the next activation tries again
    m_logo->setPixmap(p);
    m_logoLoaded = true;
}

bool TRef_Office_Sql::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_logo && event->type() == QEvent::MouseButtonRelease) {
        openHelp();
        // Returning true ends the handling of the click here. The office number branch below falls
        // through instead, because the line edit still needs its own FocusOut processing.
        return true;
    }
    if (watched == box("OfficeNo") && event->type() == QEvent::FocusOut &&
        tamra::ui::leavesFieldWithin(this, box("OfficeNo"), event))
        OfficeNoExit();
    return SettingsWindow::eventFilter(watched, event);
}

// Warns and returns the focus when an editable office number is not 3 characters long: "01" is
// sent back, "001" passes. A read-only box is left alone, so plain browsing raises no message.
void TRef_Office_Sql::OfficeNoExit() {
    QLineEdit* no = box("OfficeNo");
    if (m_inExit || no->isReadOnly() || no->text().size() == 3)
        return;
    // The message box can move the focus and so bring in another FocusOut while this call is still
    // running. The flag makes that nested call return at once instead of stacking a second
    // warning.
    m_inExit = true;
    tamra::ui::warning(OfficeNoLength, this);
    no->setFocus();
    m_inExit = false;
}

bool TRef_Office_Sql::validate(const Values& values) {
    if (values.value("OfficeName").isEmpty()) {
        tamra::ui::warning(NameMissing, this);
        box("OfficeTaxId")->setFocus();
        return false;
    }
    return true;
}

void TRef_Office_Sql::afterCommit(const Values& saved, const QStringList& before) {
    load();
    // The comparison uses the column values from before the save, so the reload above does not
    // disturb it. Going from "000" to "001" shows the message; saving an unchanged number shows
    // none.
    if (saved.value("OfficeNo") != columnBefore(before, "OF_NO"))
        tamra::ui::info(OtherWorkstationsRestart.text(english()), this);
}

} // namespace tamra
