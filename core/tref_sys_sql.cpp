/*
 * Defines the system settings window: document number prefixes, the cash drawer port and a set of
 * program-wide choices. The table describes the controls and the write function gathers their
 * values into one structure, deriving two prefixes that have no box of their own. Before a save,
 * validation insists on complete prefixes. After the commit the port is also written to a text
 * file, changed trade prefixes bring up a reminder, and the user is asked whether to end the
 * program.
 */
#include "tref_sys_sql.h"

#include "core/settings.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "platform/messages.h"

namespace tamra {

using namespace settingswindow;

const QString TRef_Sys_Sql::PrefixLength = QStringLiteral("ข้อมูลหมวดนำหน้าไม่ครบ 4 หลัก");
const QString TRef_Sys_Sql::PrefixChanged =
    QStringLiteral("มีการเปลี่ยนหมวด ต้องกำหนดเลขที่ใบสำคัญใหม่ที่ เมนู / เริ่ม-เลิก/กำหนดเลขที่ใบสำคัญ / ปรับปัจจุบัน ... ");
const QString TRef_Sys_Sql::RestartQuestion =
    QStringLiteral("ต้องโปรแกรมนี้แล้วเปิดขึ้นมาใหม่ จึงจะมีผล ต้องการให้ปิดโปรแกรมนี้ทันที หรือ ไม่ ?");
const QString TRef_Sys_Sql::NoStockCheckWarning =
    QStringLiteral("เลือกไม่ตรวจนับสินค้าก่อนการขาน เฉพาพระบบ ( P.O.S เท่านั้น )  จะไม่ตรวจว่ามีจำนวนจริงใน Stock หรือไม่ "
                   "ถ้าจะเลือกใช้งานต้องแน่ใจว่ามีสินค้าอยู่จริง...");
// The file name or system error is appended to this text, which is why both languages end with a
// colon and a space.
const Caption TRef_Sys_Sql::CashFileNotWritten{
    QStringLiteral("บันทึกข้อมูลแล้ว แต่ไม่สามารถเขียนแฟ้ม App_Cash.txt ได้ : "),
    QStringLiteral("The settings were saved, but App_Cash.txt could not be written: ")};

// Lists the boxes whose length is checked. Prefix6 and Prefix8 are absent because they have no
// control; the write function fills them from Prefix5 and Prefix7.
const QStringList& TRef_Sys_Sql::prefixBoxes() {
    static const QStringList names{"Prefix1", "Prefix2", "Prefix3",        "Prefix4",
                                   "Prefix5", "Prefix7", "ServicePrefix1", "ServicePrefix2"};
    return names;
}

// Every prefix must be exactly 4 long, so an empty one fails too: "AB01" passes and "AB1" does
// not. QString counts UTF-16 units, so a Thai vowel or tone mark set above a letter counts as one
// of the four.
bool TRef_Sys_Sql::prefixesComplete(const Values& values) {
    for (const QString& name : prefixBoxes())
        if (values.value(name).size() != 4)
            return false;
    return true;
}

const SettingsDefinition& TRef_Sys_Sql::table() {
    static const SettingsDefinition def = [] {
        SettingsDefinition d;
        d.className = "TRef_Sys_Sql";
        d.caption = QStringLiteral(" ข้อมูลอ้างอิงตั้งค่าระบบ");
        d.offset = QPoint(2, 1);
        d.refreshButton = QStringLiteral("Refresh");
        d.helpVideo = "kvl_ref_sys.mp4";
        const Table S = Table::Sorvigsys;
        const Table V = Table::Servsys;
        const QString g = QStringLiteral("[ หมวดนำหน้าใบสำคัญ  ]");
        // Builds a 4-character prefix box with a note showing how the number continues. For kind
        // '1' the note is "-1-000001", so a prefix AB01 reads as AB01-1-000001. Capturing by
        // reference is fine because the lambda is used only while the table is being built.
        auto prefix = [&](const char* name, Table t, const char* column, const char* label, char kind,
                          bool locked) {
            return ControlDefinition{name,
                                     ControlKind::Text,
                                     t,
                                     column,
                                     QString::fromUtf8(label),
                                     {},
                                     4,
                                     locked,
                                     QStringLiteral("-%1-000001").arg(QLatin1Char(kind)),
                                     g};
        };
        auto choice = [](const char* name, Table t, const char* column, const char* caption,
                         QStringList items) {
            ControlDefinition c{name,   ControlKind::Choice,        t,
                                column, QString::fromUtf8(caption), std::move(items)};
            // Choices made here stay unlocked while browsing, unlike the four sale and purchase
            // prefixes above, which pass true for the lock.
            c.lockedWhileBrowsing = false;
            c.layoutColumn = 1;
            return c;
        };
        d.controls = {
            prefix("Prefix1", S, "PREFIX1", "ขายโดยใบส่งของ", '1', true),
            prefix("Prefix2", S, "PREFIX2", "ขายโดยใบกำกับภาษี", '2', true),
            prefix("Prefix3", S, "PREFIX3", "ซื้อโดยใบส่งของ", '3', true),
            prefix("Prefix4", S, "PREFIX4", "ซื้อโดยใบกำกับภาษี", '4', true),
            prefix("Prefix5", S, "PREFIX5", "ใบสั่งซื้อ", '5', false),
            prefix("Prefix7", S, "PREFIX7", "ใบเสนอราคา", '7', false),
            prefix("ServicePrefix1", V, "prefix1", "ซ่อมโดยภาษีเหมาจ่าย", '1', false),
            prefix("ServicePrefix2", V, "prefix2", "ซ่อมโดยภาษีมูลค่าเพิ่ม", '2', false),
        };
        ControlDefinition cash{"CashPort", ControlKind::CashPort, S, "COM_PORT",
                               QStringLiteral("  ลิ้นชักเก็บเงินต่อที่ ComPort 1-8   ")};
        cash.note = QStringLiteral("0 ไม่ต่อลิ้นชักเก็บเงิน");
        cash.lockedWhileBrowsing = false;
        d.controls.push_back(cash);
        ControlDefinition category =
            choice("RepairCategory", V, "catagory", "ประเภทการซ่อม",
                   {QStringLiteral("รถยนต์ จักรยานยนต์"), QStringLiteral("แอร์ เครื่องเย็น"),
                    QStringLiteral("คอมฯ เครื่องไฟฟ้า "), QStringLiteral("มือถือ")});
        // Overrides the column 1 that choice() sets. This has to come before push_back, which
        // stores a copy; a later change to the local variable would have no effect.
        category.layoutColumn = 0;
        d.controls.push_back(category);
        d.controls.push_back(choice("HaveVat", S, "HAVE_VAT", "  ระบบภาษี    ",
                                    {QStringLiteral("เหมาจ่าย"), QStringLiteral("มูลค่าเพิ่ม")}));
        d.controls.push_back(choice("LangQue", S, "LANGQUE", "  รูปแบบภาษา ( Langque ) ",
                                    {QStringLiteral("ภาษาไทย"), QStringLiteral("English")}));
        d.controls.push_back(choice("AutoPilot", S, "AUTO_PILOT", "  ระบบนำทางอัตโนมัติ ",
                                    {QStringLiteral("ไม่"), QStringLiteral("นำทางอัตโนมัติ")}));
        ControlDefinition stock =
            choice("PosCheckStock", S, "POS_CHK_STK", "ระบบ POS ตรวจจำนวนสินค้าก่อน หรือ ไม่  ",
                   {QStringLiteral("ไม่นับ"), QStringLiteral("ตรวจนับ")});
        // Item 0 is the first option, the one that skips the stock count, so the order of the two
        // items must not change without changing this index.
        stock.warnItem = 0;
        stock.warnText = NoStockCheckWarning;
        d.controls.push_back(stock);
        d.controls.push_back(choice("PosPass", S, "pos_pass", "  การกำหนดพนักงานระบบ ซ่อม    ",
                                    {QStringLiteral("ครั้งเดียว"), QStringLiteral("ทุกครั้งที่เปิดบิล")}));
        d.controls.push_back(choice("AutoMix", S, "auto_mix", "  ปรับอัตโนมัติ สำหรับการขายแบบคละสินค้า  ",
                                    {QStringLiteral("ไม่ปรับ"), QStringLiteral("ปรับ")}));
        // These two have no caption. Their values still go through the write function, so a save
        // passes them on together with the visible settings.
        d.controls.push_back({"FgStock", ControlKind::Kept, S, "FG_STOCK", {}});
        d.controls.push_back({"SkinBusiness", ControlKind::Kept, S, "SKIN_BUSINESS", {}});

        // PREFIX6 and PREFIX8 are listed although no control carries them, since the write
        // function sets both. TYPE_VAT, and f_per1 in the list below, have no control either.
        d.sorvigsysColumns = {"SKIN_BUSINESS", "PREFIX1", "PREFIX2",  "PREFIX3",  "PREFIX4",  "PREFIX5",
                              "PREFIX6",       "PREFIX7", "PREFIX8",  "COM_PORT", "TYPE_VAT", "POS_CHK_STK",
                              "HAVE_VAT",      "LANGQUE", "FG_STOCK", "auto_mix", "pos_pass", "AUTO_PILOT"};
        d.servsysColumns = {"prefix1", "prefix2", "catagory", "f_per1"};
        d.saveFailed = {QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...")};
        d.write = [](db::Connection& c, const Values& v) {
            settings::SystemSettings s;
            s.skinBusiness = v.value("SkinBusiness");
            // The numbers serve both as the index and as part of the control name, so 5 reads
            // "Prefix5" into prefix[5]. 6 and 8 are left out because no such controls exist.
            for (int i : {1, 2, 3, 4, 5, 7})
                s.prefix[i] = v.value(QStringLiteral("Prefix%1").arg(i));
            // Both copies must follow the loop, or they would pick up prefixes not yet filled in.
            // With Prefix5 set to PO01, prefix[6] becomes PO01 as well. Any value set for 6 or 8
            // elsewhere is replaced at each save.
            s.prefix[6] = s.prefix[5];
            s.prefix[8] = s.prefix[7];
            s.comPort = v.value("CashPort");
            s.posCheckStock = v.value("PosCheckStock");
            s.haveVat = v.value("HaveVat");
            s.langQue = v.value("LangQue");
            s.fgStock = v.value("FgStock");
            s.autoMix = v.value("AutoMix");
            s.posPass = v.value("PosPass");
            s.autoPilot = v.value("AutoPilot");
            s.servicePrefix1 = v.value("ServicePrefix1");
            s.servicePrefix2 = v.value("ServicePrefix2");
            s.repairCategory = v.value("RepairCategory");
            settings::updateSystemSettings(c, s, true);
        };
        return d;
    }();
    return def;
}

TRef_Sys_Sql::TRef_Sys_Sql(QWidget* parent) : SettingsWindow(table(), parent) {}

bool TRef_Sys_Sql::validate(const Values& values) {
    // Stops at one general message without naming the box, since the check reports only whether
    // all the prefixes are complete.
    if (!prefixesComplete(values)) {
        tamra::ui::warning(PrefixLength, this);
        return false;
    }
    return true;
}

// Runs once the database has accepted the values, so a failure here cannot undo the save. The
// order matters: the request to end the program comes last, after the file is written and the
// messages have been seen.
void TRef_Sys_Sql::afterCommit(const Values& saved, const QStringList& before) {
    QString error;
    // The file holds just the port text and is read back when the print settings window fills. A
    // failed write is reported, and the remaining steps still run.
    if (!writeTextFileWhole(shared().AppPath + QStringLiteral("App_Cash.txt"), saved.value("CashPort"),
                            &error))
        tamra::ui::error(CashFileNotWritten.text(english()) + error, this);
    // Pairs each trade control with its column, because the saved values are looked up by control
    // name and the earlier ones by column name. The two service prefixes are not compared, so
    // changing only those brings no reminder.
    static const char* const trade[][2] = {{"Prefix1", "PREFIX1"}, {"Prefix2", "PREFIX2"},
                                           {"Prefix3", "PREFIX3"}, {"Prefix4", "PREFIX4"},
                                           {"Prefix5", "PREFIX5"}, {"Prefix7", "PREFIX7"}};
    for (const auto& p : trade)
        if (saved.value(QString::fromLatin1(p[0])) != columnBefore(before, p[1])) {
            tamra::ui::info(PrefixChanged, this);
            // One reminder covers any number of changed prefixes.
            break;
        }
    // Asked after every commit, even when no value has changed. Answering no leaves the program
    // running with the settings already saved.
    if (tamra::ui::askYesNo(RestartQuestion, this))
        tamra::requestProgramEnd();
}

} // namespace tamra
