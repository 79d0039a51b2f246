/*
 * Holds the main menu as one flat table, built on first use and then shared by the lookups below.
 * Each row names its parent by text, so the tree exists only through matching names; top menus and
 * the icon item have an empty parent. A row starts with act, sub, menu or heading, and chained
 * calls add what is special to it. applySelector carries a row's preset value into the shared
 * state, which lets several rows differ by that value alone.
 */
#include "mainmenu.h"

namespace tamra::mainmenu {
namespace {

// Small builder so each row of the table reads as one line.
struct B {
    Item i;
    // Names and parents are read as Latin-1, so they have to stay plain ASCII; the caption is a
    // QString because it holds Thai text.
    B(Kind kind, const char* name, const char* parent, const QString& caption, int right = 0) {
        i.kind = kind;
        i.name = QString::fromLatin1(name);
        i.parent = QString::fromLatin1(parent);
        i.caption = caption;
        i.right = right;
        // A right number guards an action or submenu, but not a top menu: "mmsearch" with 5 is
        // guarded, while the menu "mmexport" keeps its 3 and is not. The right is not inherited
        // either: "N29" has 0 and is unguarded although its submenu "mmrep_buy" has 26.
        i.guarded = right > 0 && kind != Kind::Menu;
    }
    // For selectors whose shared field is a number. A plain 0 picks this overload as the exact
    // match, while "0" in quotes picks the one below. applySelector reads just one of the two
    // members, so a row using the wrong form would pass on the other member's default.
    B& sel(Selector s, int n) {
        i.selector = s;
        i.selectorNumber = n;
        return *this;
    }
    // For CustomerPickMode, BuySaleListKind and SalesSummaryKind, which applySelector takes from
    // selectorText. An item has one selector, so a second call of either overload replaces the
    // first.
    B& sel(Selector s, const char* text) {
        i.selector = s;
        i.selectorText = QString::fromLatin1(text);
        return *this;
    }
    // Shares the instance member with refuses; the two differ only in whenOpen. Rows may name the
    // same instance with different answers: "mminstock" restores Purchase, "mmorder" refuses it.
    B& once(Instance w) {
        i.instance = w;
        i.whenOpen = WhenOpen::Restore;
        return *this;
    }
    B& refuses(Instance w) {
        i.instance = w;
        i.whenOpen = WhenOpen::Refuse;
        return *this;
    }
    B& special(Special s) {
        i.special = s;
        return *this;
    }
    // link, special and noAction write the same member, so a row can use only one of them; the
    // last call would win. The paths in the table are relative.
    B& link(const char* path) {
        i.special = Special::ShellLink;
        i.shellLink = QString::fromLatin1(path);
        return *this;
    }
    // Independent of never: "mmref_scale_mix" is hidden without being never enabled, and
    // "mmexporttocsv" is never enabled without being hidden.
    B& hide() {
        i.hidden = true;
        return *this;
    }
    B& never() {
        i.neverEnabled = true;
        return *this;
    }
    // Guards a row that has no right number, such as "mmref_short", so that guardedItemNames lists
    // it too.
    B& guard() {
        i.guarded = true;
        return *this;
    }
    B& noAction() {
        i.special = Special::NoAction;
        return *this;
    }
    // Lets the rows stand directly in the vector's initializer list. The chained calls return a
    // reference to a temporary, and this copy is taken before that temporary ends.
    operator Item() const { return i; }
};

B menu(const char* name, const QString& caption, int right = 0) {
    return B(Kind::Menu, name, "", caption, right);
}
B sub(const char* name, const char* parent, const QString& caption, int right = 0) {
    return B(Kind::Submenu, name, parent, caption, right);
}
B act(const char* name, const char* parent, const QString& caption, int right = 0) {
    return B(Kind::Action, name, parent, caption, right);
}
// A heading carries no right number and is therefore unguarded. The result of noAction is copied
// into the return value, so no reference to the temporary leaves the function.
B heading(const char* name, const char* parent, const QString& caption) {
    return B(Kind::Heading, name, parent, caption).noAction();
}

// Keeps the caption column short; it works on string literals only. It is undefined again after
// the table so that the one-letter name does not reach later code.
#define T QStringLiteral

std::vector<Item> build() {
    using S = Selector;
    using I = Instance;
    // Each parent stands above its children, and a child must repeat the parent's name exactly,
    // letter case included. Captions do not identify a row: "mmref_product", "N52" and "N25" share
    // one. Leading blanks and dashes are part of the caption. A new row needs a name of its own,
    // because find stops at the first match.
    return {
        // The item with only an icon, left of the menus.
        act("mmproduct_page", "", QString()).link("Product/product.html"),

        menu("mmmenu_start", T("เริ่ม / เลิก")),
        act("mmlogin1", "mmmenu_start", T("Login / Logout")).special(Special::Login),
        act("mmCheck_Head", "mmmenu_start", T("กำหนดเลขใบสำคัญ"), 1),
        act("mmcut", "mmmenu_start", T("ลดขนาดข้อมูล"), 4),
        act("mmchoose_database", "mmmenu_start", T("เลือกฐานข้อมูล"), 2).hide(),
        act("N37", "mmmenu_start", T("ภาพรวมของโปรแกรม")).link("help_tamraservice/kvl_overview.mp4"),
        act("CannotReadTHAI1", "mmmenu_start", T("Cannot Read THAI")).special(Special::CannotReadThai),
        act("Backup1", "mmmenu_start", T("การ Backup ข้อมูล")).link("help_tamraservice/kvl_backup.mp4"),
        act("EXIT1", "mmmenu_start", T("เ&ลิกการทำงาน ( EXIT )")).special(Special::Exit),

        menu("mmmenu_search", T("ค้นหา")),
        act("mmsearch", "mmmenu_search", T("ค้นหาสินค้า"), 5),

        menu("mmmenu_in", T("นำเข้า")),
        act("mminstock", "mmmenu_in", T("ซื้อ / รับสินค้าเข้า"), 6).sel(S::DocKind, 3).once(I::Purchase),
        act("mmorder", "mmmenu_in", T("ใบสั่งซื้อ"), 11).sel(S::DocKind, 5).refuses(I::Purchase),
        act("mmin_from_order", "mmmenu_in", T("เปิดใบซื้อ-รับสินค้าเข้า Stock จากใบสั่งซื้อ"), 11)
            .sel(S::DocKind, 3)
            .once(I::MoveOrder)
            .hide(),
        act("mmimport", "mmmenu_in", T("***IMPORT ข้อมูลสินค้า จากแฟ้ม CSV")).noAction().hide().never(),

        menu("mmmenu_repair", T("ซ่อม")),
        act("mmservice", "mmmenu_repair", T("ซ่อม"), 7),

        menu("mmmenu_sell", T("จำหน่าย")),
        act("mmoutstock", "mmmenu_sell", T("ขาย / จำหน่าย"), 8).sel(S::DocKind, 1).once(I::Sale),
        act("mmcredit_note", "mmmenu_sell", T("ใบลดหนี้"), 10).sel(S::DocKind, 0).once(I::CreditNote),
        act("mmquotation", "mmmenu_sell", T("ใบเสนอราคา"), 12).sel(S::DocKind, 7).refuses(I::Sale),
        heading("N27", "mmmenu_sell", T("--- ลูกหนี้ เจ้าหนี้ ซื้อ - ขาย ---")),
        act("mmpbill", "mmmenu_sell", T("   ใบวางบิลขาย  (ลูกหนี้)"), 13),
        act("mmrbill", "mmmenu_sell", T("   ใบรับวางบิล  (เจ้าหนี้)"), 13),
        heading("N47", "mmmenu_sell", T("--- ลูกหนี้ ซ่อม ---")),
        act("mmpbillserv", "mmmenu_sell", T("   ใบวางบิลซ่อม  (ลูกหนี้)"), 13),

        menu("mmmenu_ref", T("ข้อมูลอ้างอิง")),
        sub("mmref_product", "mmmenu_ref", T("ทะเบียนสินค้า"), 16),
        act("N40", "mmref_product", T("ทะเบียนสินค้า "), 0).sel(S::ProductRegisterMode, 1),
        act("LOT2", "mmref_product", T("กำหนดค่าปริยายให้กับ  LOT ที่จะซ่อม - ขาย"), 0)
            .sel(S::ProductRegisterMode, 2),
        act("LOT1", "mmref_product", T("จำนวนสินค้าที่มีในแต่ละ LOT "), 0)
            .sel(S::ProductRegisterMode, 3)
            .hide()
            .never(),
        act("mmref_brand", "mmmenu_ref", T("ทะเบียนยี่ห้อ"), 16),
        act("mmref_customer", "mmmenu_ref", T("ทะเบียนลูกค้า - สมาชิก  (Customer)"), 17)
            .sel(S::CustomerPickMode, "0"),
        act("mmref_supply", "mmmenu_ref", T("ทะเบียนผู้ขาย  (Supplyer)"), 18),
        act("mmref_sale", "mmmenu_ref", T("ทะเบียนพนักงาน"), 19),
        act("mmref_maker", "mmmenu_ref", T("ทะเบียนช่าง"), 19),
        act("mmref_job", "mmmenu_ref", T("ทะเบียนงาน"), 20),
        act("mmref_scale", "mmmenu_ref", T("ระดับราคาสินค้า"), 20),
        act("mmref_scale_mix", "mmmenu_ref", T("ระดับราคาสินค้าสำหรับสินค้าที่มีการคละ")).guard().hide(),
        act("mmref_short", "mmmenu_ref", T("กำหนดปุ่มขายด่วน")).guard().hide(),
        act("N18", "mmmenu_ref", T("กำหนด สำนักงาน (สาขา)")).hide().never(),
        act("mmref_print_serv", "mmmenu_ref", T("ตั้งค่าการพิมพ์  ซ่อม"), 22),
        act("mmref_print", "mmmenu_ref", T("ตั้งค่าการพิมพ์  ขาย"), 22),
        act("mmref_office", "mmmenu_ref", T("ข้อมูลสถานประกอบการ"), 23),
        act("mmref_sys", "mmmenu_ref", T("ตั้งค่าระบบการทำงาน"), 24),

        menu("mmmenu_trade_report", T("รายงานซื้อ-ขาย")),
        sub("mmrep_buy", "mmmenu_trade_report", T("ซื้อ"), 26),
        act("N29", "mmrep_buy", T("รายการซื้อ")).sel(S::BuySaleListKind, "0"),
        act("N32", "mmrep_buy", T("รายงานภาษีซื้อ")).sel(S::TaxReportKind, 0),
        sub("mmrep_sale", "mmmenu_trade_report", T("ขาย"), 26),
        act("N33", "mmrep_sale", T("รายการขาย")).sel(S::BuySaleListKind, "1"),
        act("N34", "mmrep_sale", T("รายงานภาษีขาย")).sel(S::TaxReportKind, 1),
        act("N55", "mmrep_sale", T("รายงานสรุปการขายตามวันที่-เวลาและพนักงานขาย")).sel(S::SalesSummaryKind, "1"),
        act("N35", "mmrep_sale", T("//รายงานสรุปการขาย/บริการตามวันที่และกลุ่มสินค้า")).noAction().hide().never(),
        sub("mmrep_product", "mmmenu_trade_report", T("สินค้า"), 25),
        act("N52", "mmrep_product", T("ทะเบียนสินค้า")),
        act("N9", "mmrep_product", T("สินค้าที่ซื้อมาก")).sel(S::BestReportKind, 0),
        act("N10", "mmrep_product", T("สินค้าที่ขายดี")).sel(S::BestReportKind, 1),
        act("N41", "mmrep_product", T("สินค้าที่ถึงจุดต้องสั่งซื้อ")),
        act("N25", "mmrep_product", T("ทะเบียนสินค้า")).noAction().hide().never(),
        act("N38", "mmrep_product", T("-----ทะเบียนสินค้า (เฉพาะที่มีการนำเข้า)")).hide().never(),
        act("N39", "mmrep_product", T("***สินค้าที่มีการซื้อ / ขาย")).hide().never(),
        act("mmrep_cust", "mmmenu_trade_report", T("ลูกค้า - สมาชิก"), 27),
        act("mmrep_supply", "mmmenu_trade_report", T("ผู้ขาย"), 27),
        sub("mmrep_sale_person", "mmmenu_trade_report", T("พนักงาน"), 27),
        act("N20", "mmrep_sale_person", T("ทะเบียนพนักงาน")),
        act("mmsalecom", "mmrep_sale_person", T("ผลงานขาย")),

        menu("mmrep_service", T("รายงานซ่อม-บริการ"), 21),
        act("mmrep_service_job", "mmrep_service", T("ซ่อม  ตามวันที่ - เวลา และช่าง"), 21),
        act("mmrep_servtax", "mmrep_service", T("รายงานภาษีซ่อม"), 21),
        act("mmrep_service_budget", "mmrep_service", T("รายงานต้นทุนการซ่อม"), 21),
        act("mmrep_history_service", "mmrep_service", T("ค้นหา / ดูประวัติการ ซ่อม - บริการ"), 21),
        act("mmrep_part_service", "mmrep_service", T("การใช้อะไหล่"), 21),
        act("mmrep_maker_service", "mmrep_service", T("การใช้อะไหล่ - ช่าง"), 21),
        act("mmrep_part_service0", "mmrep_service", T("การใช้อะไหล่กำหนดโดยรหัสนำหน้า"), 21),
        heading("N14", "mmrep_service", T("--- สถานะการดำเนินการ ---")),
        act("mmrep_status1", "mmrep_service", T("รับงานซ่อม / รับแจ้ง (สถานะ 0)"), 21).sel(S::JobStatusPreset, 0),
        act("mmrep_status2", "mmrep_service", T("ระหว่างดำเนินการ (สถานะ 1)"), 21).sel(S::JobStatusPreset, 1),
        act("mmrep_status3", "mmrep_service", T("ระหว่างดำเนินการ (สถานะ 2)"), 21).sel(S::JobStatusPreset, 2),
        act("mmrep_status4", "mmrep_service", T("ซ่อมเสร็จ ยังไม่ได้ส่งคืน (สถานะ 3)"), 21)
            .sel(S::JobStatusPreset, 3),
        act("mmrep_status5", "mmrep_service", T("สินค้าที่ซ่อมเสร็จ ส่งคืน - ส่งงานแล้ว (สถานะ 4)"), 21)
            .sel(S::JobStatusPreset, 4),
        act("mmrep_status_all", "mmrep_service", T("สินค้าทั้งหมด"), 21).sel(S::JobStatusPreset, 5),
        act("mmrep_appointment", "mmrep_service", T("การนัดให้บริการครั้งต่อไป"), 21),
        act("mmrepmaker_per", "mmrep_service", T("ผลงานช่าง"), 21),

        menu("mmmenu_analysis", T("วิเคราะห์")),
        act("mmana_in_out", "mmmenu_analysis", T("วิเคราะห์รายรับ - รายจ่าย"), 29),
        act("mmrep_stockcard", "mmmenu_analysis", T("วิเคราะห์สินค้าและวัตถุดิบคงเหลือ (Stock Card)"), 29),
        act("mmrep_profit", "mmmenu_analysis", T("วิเคราะห์ กำไร - ขาดทุน"), 28).hide(),
        act("mmrep_ana_name", "mmmenu_analysis", T("วิเคราะห์ประวัติการซื้อ - ขาย - ใช้ (โดยชื่อสินค้า)"), 29).hide(),
        act("mmrep_ana_cust", "mmmenu_analysis", T("วิเคราะห์ประวัติการซื้อ - ขาย - ใช้  (โดยลูกค้า)"), 29)
            .noAction()
            .hide(),
        act("mmrep_ana_group", "mmmenu_analysis", T("วิเคราะห์ประวัติการซื้อ - ขาย - ใช้  (โดยกลุ่มสินค้า)"), 29).hide(),

        menu("mmmenu_tools", T("เครื่องมือ")),
        act("mmprint_barcode", "mmmenu_tools", T("พิมพ์บาร์โค๊ด บนป้าย Sticker เอนกประสงค์"), 30),
        act("mmprint_cheque", "mmmenu_tools", T("พิมพ์เช็ค (CHEQUE)"), 30),

        menu("mmexport", T("Export"), 3),
        act("mmsend_report", "mmexport", T("ส่งรายงานขื้น HOST"), 3),
        act("mmexporttocsv", "mmexport", T("Export สถานะการซ่อม เป็นแฟ้ม CSV")).noAction().guard().never(),
        act("mmview_report", "mmexport", T("ดูข้อมูลบน Host "), 3),
        act("mmsetup_host", "mmexport", T("ตั้งค่า HOST"), 3),

        menu("mmmenu_help", T("Help")),
        act("N53", "mmmenu_help", T("คู่มือการใช้งาน")).link("book/index.html"),
        heading("N3", "mmmenu_help", T("กระดาษแบบฟอร์มที่มีจำหน่าย")),
        act("N881161", "mmmenu_help", T("  - กระดาษฟอร์ม ขนาด 8.8 * 11 จำนวน 6 ชั้น"))
            .link("paper/paper_long_6.html"),
        act("N881131", "mmmenu_help", T("  - กระดาษฟอร์ม ขนาด 8.8 * 11 จำนวน 3 ชั้น"))
            .link("paper/paper_long_3.html"),
        act("N88553A41", "mmmenu_help", T("  - กระดาษฟอร์ม ขนาด 8.8 * 5.5 นิ้ว จำนวน 3 ชั้น (ขนาดครึ่ง  A4)"))
            .link("paper/paper_short_3.html"),
        act("mmabout", "mmmenu_help", T("เกี่ยวกับเรา")).special(Special::About),
    };
}

#undef T

} // namespace

const std::vector<Item>& items() {
    // Built by the first call and never changed afterwards, so references to the table and the
    // pointers given by find stay valid while the program runs. C++ makes this first construction
    // happen once even when threads call together.
    static const std::vector<Item> table = build();
    return table;
}

// The match is exact and case-sensitive. An unknown name gives a null pointer, which the caller
// has to check before use.
const Item* find(const QString& name) {
    for (const Item& i : items())
        if (i.name == name)
            return &i;
    return nullptr;
}

// Follows the table's order, starting with "mmCheck_Head", "mmcut" and "mmchoose_database". Hidden
// rows and submenus are included when guarded.
QStringList guardedItemNames() {
    QStringList out;
    for (const Item& i : items())
        if (i.guarded)
            out << i.name;
    return out;
}

// Writes at most one field and leaves the others as they were, so a value set by an earlier item
// remains until something overwrites it. Choosing "mmorder" sets DocKindSelector to 5; choosing
// "mmsearch" afterwards, which has no selector, leaves that 5 in place.
void applySelector(const Item& item, SharedState& s) {
    // Without a default label a compiler can warn when a new Selector value has no case here; at
    // run time such a value would change nothing.
    switch (item.selector) {
    case Selector::None:
        break;
    case Selector::DocKind:
        s.DocKindSelector = item.selectorNumber;
        break;
    case Selector::ProductRegisterMode:
        // The rows give 1 for "N40", 2 for "LOT2" and 3 for "LOT1", so the mode does not follow
        // the digit in the name.
        s.ProductRegisterMode = item.selectorNumber;
        break;
    case Selector::CustomerPickMode:
        s.CustomerPickMode = item.selectorText;
        break;
    case Selector::TaxReportKind:
        // A number, 0 from the purchase tax row "N32" and 1 from the sales tax row "N34".
        s.TaxReportKind = item.selectorNumber;
        break;
    case Selector::BestReportKind:
        s.BestReportKind = item.selectorNumber;
        break;
    case Selector::BuySaleListKind:
        // A text, unlike the tax report's number: "0" from the purchase list "N29", "1" from the
        // sales list "N33".
        s.BuySaleListKind = item.selectorText;
        break;
    case Selector::SalesSummaryKind:
        s.SalesSummaryKind = item.selectorText;
        break;
    case Selector::JobStatusPreset:
        // One less than the digit in the row's name: "mmrep_status1" gives 0 and "mmrep_status5"
        // gives 4, matching the status in the captions. The extra value 5 comes from
        // "mmrep_status_all" and stands for all jobs, not for a further status.
        s.JobStatusPreset = item.selectorNumber;
        break;
    }
}

} // namespace tamra::mainmenu
