#include "service/documents/repairdocument.h"

#include "core/sharedstate.h"
#include "core/settings.h"
#include "platform/messages.h"
#include "platform/report/mask.h"

#include <QFileInfo>

namespace tamra::service {

using namespace tamra::report;

namespace {

constexpr double u(double px) {
    return units(px);
}
const Font kText{QStringLiteral("Angsana New"), 14};
const Font kSmall{QStringLiteral("Angsana New"), 12};
const Font kBold{QStringLiteral("Angsana New"), 16, true};
const Font kTitle{QStringLiteral("Angsana New"), 22, true};
constexpr double kWidth = 205.74; // 215.9 less the design left and right margins
constexpr double kLine = 6;       // one text line, mm
constexpr double kBoldLine = 7;   // one line of the bold face

// Category captions of the intake side, in the order of RepairLayout::categoryRows' bits.
struct CategoryCaption {
    const char* item;
    const char* thai[4];
    const char* english[4];
};
const CategoryCaption kCategoryCaptions[] = {
    {"capTagNote",
     {" ตัดส่วนนี้ติดไว้กับรถ", "ตัดส่วนนี้ติดไว้กับเครื่อง", "ตัดส่วนนี้ติดไว้กับเครื่อง", "ตัดส่วนนี้ติดไว้กับเครื่อง"},
     {" ตัดส่วนนี้ติดไว้กับรถ", "ตัดส่วนนี้ติดไว้กับเครื่อง", "cut and peast on product", "ตัดส่วนนี้ติดไว้กับเครื่อง"}},
    {"capNumber", {"เลขทะเบียน", "หมายเลข", "หมายเลข", "IMEI"}, {"No.-S/N", "หมายเลข", "NO-S/N", "เลข IMEI"}},
    {"capStaff",
     {"พนักงานรับรถ", "พนักงานรับแจ้ง", "พนักงานรับเครื่อง", "พนักงานรับเครื่อง"},
     {"Staff", "Staff", "Staff", "Staff"}},
    {"capCondition",
     {"สภาพ / อุปกรณ์อื่น ๆ", "เงื่อนไขในการเข้าซ่อม", "สภาพ / อุปกรณ์อื่น ๆ", "สภาพ / อุปกรณ์อื่น ๆ"},
     {"สภาพ / อุปกรณ์อื่น ๆ", "เงื่อนไขในการเข้าซ่อม", "สภาพ / อุปกรณ์อื่น ๆ", "สภาพ / อุปกรณ์อื่น ๆ"}},
    {"capSender",
     {"ชื่อผู้ส่งซ่อม", "ชื่อผู้สั่งซ่อม", "ชื่อผู้ส่งซ่อม", "ชื่อผู้ส่งซ่อม"},
     {"Customer", "Customer", "Customer", "Customer"}},
    {"capItemHeading",
     {"รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่แจ้งซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่นำมาซ่อม"},
     {"รายละเอียดสินค้าที่นำมาซ่อม", "รายละเอียดสินค้าที่แจ้งซ่อม", "Product description", "รายละเอียดสินค้าที่นำมาซ่อม"}},
    {"capPromised",
     {"วันนัดรับ", "วันนัด", "วันนัดรับ", "วันนัดรับ"},
     {"Appointment Return", "Appointment Return", "Appointment Return", "Appointment Return"}},
    {"capOther", {"เลขไมล์", "BTU.", "อื่น ๆ", "อื่น ๆ"}, {"Mile.", "BTU.", "ETC", "ETC."}},
};

// English captions of layout 1 (LangCode "1").
const std::pair<const char*, const char*> kIntakeEnglish[] = {
    {"capNo", "NO."},
    {"capDate", "Date"},
    {"capCust", "Cust name"},
    {"capCustNo", "Cust ID."},
    {"capLocation", "Location"},
    {"capItemHeading", "Product description"},
    {"capType", "Type"},
    {"capBrand", "Brand"},
    {"capModel", "Model"},
    {"capNumber", "S/n"},
    {"capDamage", "Symtoms that prompted"},
    {"capCondition", "Condition"},
    {"capPromised", "Appointment Return"},
    {"capSender", "Customer"},
    {"capStaff", "Staff"},
    {"capRemark", "Remark"},
    {"capTagDamage", "Symtoms"},
    {"capTagNote", "cut and paste on product "},
};

// English captions of the short pre-printed intake slip.
const std::pair<const char*, const char*> kShortFormEnglish[] = {
    {"capNo", "No."},           {"capDate", "Date"},         {"capCust", "Cust name"},
    {"capAddress", "Address"},  {"capColNo", "Item"},        {"capColName", "Description"},
    {"capColQty", "QTY"},       {"capColUnit", "Unit"},      {"capColPrice", "Unit Price"},
    {"capColDisc", "Disc%"},    {"capColSum", "Total"},      {"capSum", "Total"},
    {"capDiscount", "Disc Baht"}, {"capNet", "Sub Total"},   {"capVat", "Vat"},
    {"capGrand", "Grand Total"}, {"capOfficer", "Officer"},  {"capSender", "Customer"},
};

bool isDesignPart(const QString& name) {
    return name.startsWith(QLatin1String("cap")) || name.startsWith(QLatin1String("rule")) ||
           name.startsWith(QLatin1String("frame")) || name.startsWith(QLatin1String("sign"));
}

template <typename F>
void forItems(Report& r, const QString& name, F f) {
    for (auto& band : r.bands())
        for (Item& it : band->items)
            if (it.name == name)
                f(it);
}

void setText(Report& r, const QString& name, const QString& text) {
    forItems(r, name, [&](Item& it) { it.text = text; });
}
void setVisible(Report& r, const QString& name, bool on) {
    forItems(r, name, [&](Item& it) { it.visible = on; });
}
void moveX(Report& r, const QString& name, double x) {
    forItems(r, name, [&](Item& it) { it.rect.moveLeft(x); });
}

QString cell(const RowSet& rows, const char* column) {
    return rows.count() > 0 && rows.column(QLatin1String(column)) >= 0
               ? rows.value(0, QLatin1String(column)).toString()
               : QString();
}
double number(const RowSet& rows, const char* column) {
    return cell(rows, column).toDouble();
}

// A caption and the value beside it on one line.
void pair(Band& b, const char* cap, const QString& caption, const char* item, double x, double y, double capW,
          double valW, const Font& f = kText) {
    b.text(QLatin1String(cap), {x, y, capW, kLine}, caption).withFont(f);
    b.text(QLatin1String(item), {x + capW, y, valW, kLine}, {}).withFont(f);
}

} // namespace

RepairPrintValues printValuesFromShared(const QString& jobNo) {
    const SharedState& s = shared();
    RepairPrintValues v;
    v.jobNo = jobNo;
    v.taxSystem = s.HaveVat;
    v.langCode = s.LangCode;
    v.appPath = s.AppPath;
    v.connectionString = s.DbConnectionString;
    v.dbKind = tamra::db::kindFromText(s.DbDialect);
    v.quotationKind = s.QuotationPrintKind;
    return v;
}

RepairDocument::RepairDocument(const RepairLayout& layout, RepairPrintValues values)
    : m_layout(layout), m_values(std::move(values)) {
    m_report.title = QString::fromLatin1(layout.name);
    const double height = layout.halfLetter ? 139.7 : 279.4;
    m_report.page = PageSetup::custom(215.9, height);
    m_report.page.printerPaper = layout.printerPaper;
    m_report.page.margins = layout.design;
    build();
    m_report.prepare = [this](Report& r) { return prepare(r); };
}

RepairDocument::~RepairDocument() = default;

void RepairDocument::build() {
    switch (m_layout.family) {
    case RepairFamily::Intake:
        buildIntake();
        break;
    case RepairFamily::IntakeShortForm:
        buildIntakeShortForm();
        break;
    case RepairFamily::Return:
        buildReturn();
        break;
    case RepairFamily::JobSheet:
        buildJobSheet();
        break;
    case RepairFamily::Quotation:
        buildQuotation();
        break;
    }
}

// The logo, the title and the shop lines at the top left of a band; the logo switch moves them.
static void shopBlock(Band& b, const RepairLayout& l, bool withTitle, bool withTaxId, double y0 = 0) {
    b.image(QStringLiteral("logo"), {u(l.linesXNoLogo), y0, u(l.nameX - l.linesXNoLogo - 4), 20}, {});
    double y = y0;
    if (withTitle) {
        b.text(QStringLiteral("title"), {u(l.titleX < 0 ? l.linesX : l.titleX), y, 90, 9}, {}).withFont(kTitle);
        y += 9;
    }
    b.text(QStringLiteral("shopName"), {u(l.nameX), y, 120, 7}, {}).withFont(kBold);
    b.text(QStringLiteral("shopAddress"), {u(l.linesX), y + 7, 140, kLine}, {}).withFont(kSmall);
    b.text(QStringLiteral("shopContact"), {u(l.linesX), y + 7 + kLine, 140, kLine}, {}).withFont(kSmall);
    if (withTaxId)
        b.text(QStringLiteral("shopTaxId"), {u(l.linesX), y + 7 + 2 * kLine, 140, kLine}, {}).withFont(kSmall);
}

void RepairDocument::buildIntake() {
    const RepairLayout& l = m_layout;
    const bool half = l.halfLetter;
    Band& b = m_report.addBand(BandKind::Detail, half ? 100 : 200);
    if (l.hasJobBarcode)
        b.barcode(QStringLiteral("barcode"), {150, 0, 55, l.tallBarcode ? 14.0 : 9.0}, l.jobBarcode, {}).withDigits(false);
    const double ny = l.tallBarcode ? 15 : 10;
    pair(b, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, ny, 14, 41);
    pair(b, "capDate", QStringLiteral("วันที่"), "serv_date", 150, ny + kLine, 14, 41);
    shopBlock(b, l, true, false);
    double y = 34;
    b.hline(QStringLiteral("rule1"), 0, y, kWidth);
    y += 1;
    pair(b, "capCust", QStringLiteral("ลูกค้า"), "cust_name", 0, y, 18, 110);
    if (l.categoryRows != (2u | 64u)) // the small one-box slip has no customer code
        pair(b, "capCustNo", QStringLiteral("รหัสลูกค้า"), "cust_no", 140, y, 20, 45);
    y += kLine;
    b.text(QStringLiteral("custLine1"), {18, y, 180, kLine}, {}).withFont(kText);
    b.text(QStringLiteral("custLine2"), {18, y + kLine, 180, kLine}, {}).withFont(kText);
    y += 2 * kLine + 1;
    switch (l.box) {
    case TextBox::Location:
        b.text(QStringLiteral("capLocation"), {0, y, 18, kLine}, QStringLiteral("สถานที่")).withFont(kText);
        b.richText(QStringLiteral("location"), {18, y, 185, half ? kLine : 3 * kLine}, {}).withFont(kText);
        y += half ? kLine : 3 * kLine;
        break;
    case TextBox::RepairLog:
        b.text(QStringLiteral("capRepairLog"), {0, y, 50, kLine}, QStringLiteral("การตรวจให้บริการ")).withFont(kText);
        b.frame(QStringLiteral("frameRepairLog"), {0, y + kLine, kWidth, 40});
        b.richText(QStringLiteral("rem2"), {2, y + kLine + 1, kWidth - 4, 38}, {}).withFont(kText);
        y += kLine + 41;
        break;
    case TextBox::Map:
        b.image(QStringLiteral("map"), {40, y, 125, 60}, {});
        y += 61;
        break;
    case TextBox::None:
        break;
    }
    b.text(QStringLiteral("capItemHeading"), {0, y, 100, kLine}, QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม")).withFont(kBold);
    b.hline(QStringLiteral("rule2"), 0, y + kLine + 0.5, kWidth);
    y += kLine + 1;
    pair(b, "capType", QStringLiteral("ประเภท"), "type", 0, y, 18, 80);
    pair(b, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 100, y, 14, 90);
    y += kLine;
    pair(b, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 18, 50);
    pair(b, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 70, y, 22, 55);
    if (l.otherField)
        pair(b, "capOther", QStringLiteral("ขนาด/CC"), "ser_no2", 148, y, 18, 40);
    y += kLine;
    const bool shortCaps = l.box != TextBox::Location || l.halfLetter || l.tallBarcode;
    const bool plainDamage = l.categoryRows == (2u | 64u);
    pair(b, "capDamage", plainDamage ? QString() : (shortCaps && l.name != QLatin1String("TrIn2") ? QStringLiteral("อาการ") : QStringLiteral("อาการที่รับแจ้ง")),
         "damage", 0, y, 40, 165);
    y += kLine;
    const bool slashCondition = QLatin1String(l.name) != QLatin1String("TrIn1") && QLatin1String(l.name) != QLatin1String("TrIn7") &&
                                QLatin1String(l.name) != QLatin1String("TrIn8");
    pair(b, "capCondition",
         plainDamage ? QString()
                     : slashCondition ? QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ") : QStringLiteral("เงื่อนไขในการเข้าซ่อม-บริการ"),
         "status", 0, y, 40, 165);
    y += kLine + 2;
    b.frame(QStringLiteral("framePromised"), {0, y, 60, 2 * kLine});
    b.text(QStringLiteral("capPromised"), {2, y, 56, kLine}, QStringLiteral("วันนัดรับ")).withFont(kText);
    b.text(QStringLiteral("eval_date"), {2, y + kLine, 56, kLine}, {}).withFont(kBold);
    b.hline(QStringLiteral("signSenderLine"), 75, y + kLine, 55);
    b.text(QStringLiteral("capSender"), {75, y + kLine, 55, kLine}, QStringLiteral("ชื่อผู้ส่งซ่อม")).withAlign(Align::Center).withFont(kText);
    b.hline(QStringLiteral("signStaffLine"), 145, y + kLine, 55);
    const bool goodsStaff = QLatin1String(l.name) == QLatin1String("TrIn3") || QLatin1String(l.name) == QLatin1String("TrIn4");
    b.text(QStringLiteral("capStaff"), {145, y + kLine, 55, kLine},
           goodsStaff ? QStringLiteral("พนักงานรับสินค้า") : QStringLiteral("พนักงานรับเครื่อง"))
        .withAlign(Align::Center)
        .withFont(kText);
    y += 2 * kLine + 2;
    b.hline(QStringLiteral("rule3"), 0, y, kWidth);
    pair(b, "capRemark", QStringLiteral("หมายเหตุ"), "remark", 0, y + 0.5, 18, 150, kSmall);
    if (l.itemBarcode)
        b.barcode(QStringLiteral("itemBarcode"), {150, y + 1, 55, 9}, Symbology::Code128, {}).withDigits(false);

    if (l.tag) {
        Band& tag = m_report.addBand(BandKind::PageFooter, 32);
        tag.hline(QStringLiteral("ruleTag"), 0, 1, kWidth).withPen(0.2, Qt::DashLine);
        tag.text(QStringLiteral("capTagNote"), {120, 2, 85, kLine}, QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง"))
            .withAlign(Align::Right)
            .withFont(kSmall);
        tag.text(QStringLiteral("tagTitle"), {0, 8, 140, 9}, {}).withFont(kTitle);
        if (l.tagDamage)
            pair(tag, "capTagDamage", QStringLiteral("อาการ"), "damage", 0, 18, 14, 130);
        if (l.tagBarcode)
            tag.barcode(QStringLiteral("tagBarcode"), {150, 9, 55, l.tallBarcode ? 16.0 : 10.0}, Symbology::Code39, {})
                .withDigits(false);
    }
}

void RepairDocument::buildIntakeShortForm() {
    const RepairLayout& l = m_layout;
    Band& h = m_report.addBand(BandKind::PageHeader, 52);
    shopBlock(h, l, false, true);
    h.text(QStringLiteral("title"), {135, 0, 70, 9}, {}).withFont(kTitle).withAlign(Align::Right);
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 12, 15, 40);
    pair(h, "capDate", QStringLiteral("วันที่รับ"), "serv_date", 150, 12 + kLine, 15, 40);
    double y = 28;
    pair(h, "capCust", QStringLiteral("ลูกค้า"), "cust_name", 0, y, 16, 100);
    pair(h, "capCustTaxId", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), "cust_card", 112, y, 36, 32);
    y += kLine;
    pair(h, "capAddress", QStringLiteral("ที่อยู่"), "custLine", 0, y, 16, 130);
    pair(h, "capCredit", QStringLiteral("กำหนดชำระเงิน"), "cust_cre", 150, y, 25, 30);
    y += kLine;
    pair(h, "capDue", QStringLiteral("วันครบกำหนด"), "due_date", 150, y, 25, 30);
    y += kLine + 1;
    h.hline(QStringLiteral("ruleHead"), 0, y, kWidth);
    const double cols[] = {0, 14, 110, 130, 145, 170, 185, kWidth};
    const char* caps[] = {"capColNo", "capColName", "capColQty", "capColUnit", "capColPrice", "capColDisc", "capColSum"};
    const char* texts[] = {"ลำดับ", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ส่วนลด%", "รวม"};
    for (int i = 0; i < 7; ++i)
        h.text(QLatin1String(caps[i]), {cols[i], y + 0.5, cols[i + 1] - cols[i], kLine}, QString::fromUtf8(texts[i]))
            .withAlign(Align::Center)
            .withFont(kText);
    h.hline(QStringLiteral("ruleCols"), 0, y + kLine + 1, kWidth);
    h.height = y + kLine + 1.5;

    Band& d = m_report.addBand(BandKind::Detail, kLine);
    d.text(QStringLiteral("lineNo"), {0, 0, 14, kLine}, QStringLiteral("1")).withAlign(Align::Center).withFont(kText);
    d.text(QStringLiteral("item"), {14, 0, 96, kLine}, {}).withFont(kText);
    d.text(QStringLiteral("qty"), {110, 0, 20, kLine}, {}).withAlign(Align::Center).withFont(kText);
    d.text(QStringLiteral("unit"), {130, 0, 15, kLine}, QStringLiteral("-")).withAlign(Align::Center).withFont(kText);
    d.text(QStringLiteral("priceNote"), {145, 0, 60, kLine}, QStringLiteral("< ราคาตามการซ่อมจริง ปรากฏในใบคืน >"))
        .withAlign(Align::Center)
        .withFont(kSmall);

    Band& f = m_report.addBand(BandKind::PageFooter, 44);
    pair(f, "capModel", QStringLiteral("รุ่น"), "model", 0, 0, 12, 50);
    pair(f, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 65, 0, 22, 50);
    f.frame(QStringLiteral("promisedBox"), {150, 0, 55, kLine});
    pair(f, "capPromisedShort", QStringLiteral("วันนัดรับ"), "eval_date", 151, 0, 18, 35);
    pair(f, "capDamage", QStringLiteral("อาการ"), "damage", 0, kLine, 14, 130);
    pair(f, "capCondition", QStringLiteral("สภาพ/อุปกรณ์อื่น ๆ"), "status", 0, 2 * kLine, 30, 115);
    f.text(QStringLiteral("remark"), {0, 3 * kLine, 145, kLine}, {}).withFont(kSmall);
    const double ty = 4 * kLine;
    f.hline(QStringLiteral("ruleTotalsTop"), 0, ty, kWidth);
    const char* tcaps[] = {"capSum", "capDiscount", "capNet", "capVat", "capGrand"};
    const char* ttexts[] = {"รวม", "ลด", "ราคาสุทธิ", "ภาษี", "รวมทั้งสิ้น"};
    const char* tvals[] = {"totalSum", "totalDiscount", "totalNet", "totalVat", "totalGrand"};
    for (int i = 0; i < 5; ++i) {
        f.text(QLatin1String(tcaps[i]), {i * 41.0, ty + 0.5, 16, kLine}, QString::fromUtf8(ttexts[i])).withFont(kSmall);
        f.text(QLatin1String(tvals[i]), {i * 41.0 + 16, ty + 0.5, 24, kLine}, {}).withAlign(Align::Right).withFont(kSmall);
    }
    f.text(QStringLiteral("vatPercent"), {3 * 41.0 + 10, ty + 0.5, 6, kLine}, QStringLiteral("%")).withFont(kSmall);
    f.hline(QStringLiteral("ruleTotalsBottom"), 0, ty + kLine + 1, kWidth);
    f.text(QStringLiteral("sigOfficer"), {20, ty + 2 * kLine + 2, 60, kLine}, QStringLiteral("เจ้าหน้าที่"))
        .withAlign(Align::Center)
        .withFont(kText);
    f.text(QStringLiteral("sigSenderShort"), {125, ty + 2 * kLine + 2, 60, kLine}, QStringLiteral("ผู้ส่งซ่อม"))
        .withAlign(Align::Center)
        .withFont(kText);
}

void RepairDocument::buildReturn() {
    const RepairLayout& l = m_layout;
    const bool half = l.halfLetter;
    const double ln = half ? 4.5 : kLine; // line pitch: the short slips are tighter
    // A text's box keeps a whole line's height even where the lines stand closer, so that the
    // vowels and tone marks below a Thai line are not cut off at the box.
    const double box = kLine;
    Band& h = m_report.addBand(BandKind::PageHeader, 0);
    shopBlock(h, l, false, true);
    h.text(QStringLiteral("title"), {135, 0, 70, 9}, {}).withFont(kTitle).withAlign(Align::Right);
    if (l.barcodeFollowsSetting || l.barcodeAlways)
        h.barcode(QStringLiteral("barcode"), {150, 10, 55, 8}, Symbology::Code39, {}).withDigits(false);
    double y = 19;
    pair(h, "capNo", QStringLiteral("เลขที่"), l.part5 ? "jobNo" : "serv_no", 150, y, 15, 40);
    pair(h, "capDate", l.part5 ? QStringLiteral("วันที่") : QStringLiteral("วันที่คืน"), "recv_date", 150, y + ln, 22, 33);
    y = 26;
    h.hline(QStringLiteral("ruleHead"), 0, y, 145);
    y += 1;
    if (l.part5) {
        pair(h, "capCustNo", QStringLiteral("รหัสลูกค้า"), "custNoAttn", 0, y, 20, 120);
        y += ln;
    }
    pair(h, "capCust", QString::fromUtf8(l.customerCaption), "cust_name", 0, y, 25, 115);
    y += ln;
    pair(h, "capCustTaxId", QStringLiteral("เลขประจำตัวผู้เสียภาษี"), "cust_card", 0, y, 35, 60);
    if (l.technician)
        pair(h, "capTechnician", l.part5 ? QStringLiteral("ช่าง") : QStringLiteral("รหัสช่าง"), "maker_no", 150, y, 18, 37);
    y += ln;
    h.text(QStringLiteral("custAddress"), {0, y, 145, box}, {}).withFont(kText);
    pair(h, "capCredit", l.customerCaption == QByteArray("ลูกค้า") && !l.technician ? QStringLiteral("กำหนดชำระเงิน")
                        : l.part5 ? QStringLiteral("กำหนดชำระเงิน") : QStringLiteral("เครดิต"),
         "cust_cre", 150, y, 25, 30);
    y += ln;
    h.text(QStringLiteral("custContact"), {0, y, 145, box}, {}).withFont(kText);
    pair(h, "capDue", (l.part5 || !l.technician) ? QStringLiteral("วันครบกำหนด") : QStringLiteral("กำหนดชำระ"), "due_date",
         150, y, 25, 30);
    y += ln;
    if (l.part5) {
        pair(h, "capRef", QStringLiteral("อ้างถึง"), "ser_no1", 0, y, 15, 120);
        y += ln;
    }
    if (l.itemBlock) {
        pair(h, "capType", QStringLiteral("เพื่อชำระค่าซ่อม"), "type", 0, y, 28, 60);
        pair(h, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 90, y, 12, 45);
        y += ln;
        if (l.model)
            pair(h, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 28, 60);
        pair(h, "capSerial", QStringLiteral("เลขเครื่อง/SN:"), "ser_no1", 90, y, 24, 60);
        y += ln;
        if (l.repairLog) {
            h.text(QStringLiteral("capRepairLog"), {0, y, 28, box}, QStringLiteral("อาการที่ซ่อม"))
                .withFont(kText);
            const bool oneLine = l.body == ReturnBody::TotalsOnly;
            h.richText(QStringLiteral("rem2"), {28, y, 175, oneLine ? box : 3 * ln}, {}).withFont(kText);
            y += oneLine ? ln : 3 * ln;
        }
    }
    y += 1;
    h.hline(QStringLiteral("ruleColsTop"), 0, y, kWidth);
    struct Col {
        const char* cap;
        const char* text;
        double x, w;
    };
    std::vector<Col> cols;
    const bool shortNo = half && l.body != ReturnBody::TotalsOnly;
    if (l.body == ReturnBody::Summary)
        cols = {{"capColName", "รายการ", 0, 170}, {"capColSum", "จำนวนเงิน", 170, 35.74}};
    else if (l.part5)
        cols = {{"capColCode", "รหัสสินค้า", 0, 30},   {"capColName", "รายการ", 30, 75},
                {"capColQty", "จำนวน", 105, 18},      {"capColUnit", "หน่วย", 123, 15},
                {"capColPrice", "ราคา/หน่วย", 138, 25}, {"capColDisc", "ลด%", 163, 12},
                {"capColSum", "จำนวนเงิน", 175, 30.74}};
    else
        cols = {{"capColNo", shortNo && QLatin1String(l.name) != QLatin1String("TrOut7") ? "ลำดับ" : "ที่", 0, 12},
                {"capColName", "รายการ", 12, 93},
                {"capColQty", "จำนวน", 105, 18},
                {"capColUnit", "หน่วย", 123, 15},
                {"capColPrice", "ราคา/หน่วย", 138, 25},
                {"capColDisc", half ? "ส่วนลด%" : "ลด %", 163, 14},
                {"capColSum", "รวม", 177, 28.74}};
    if (l.body != ReturnBody::TotalsOnly)
        for (const Col& c : cols)
            h.text(QLatin1String(c.cap), {c.x, y + 0.5, c.w, box}, QString::fromUtf8(c.text))
                .withAlign(Align::Center)
                .withFont(kText);
    y += ln + 1;
    if (l.body == ReturnBody::Summary) {
        h.text(QStringLiteral("summaryType"), {2, y, 168, box}, {}).withFont(kText);
        h.text(QStringLiteral("summarySum"), {170, y, 35.74, box}, {})
            .withMask(QStringLiteral("##,###,##0.00"))
            .withAlign(Align::Right)
            .withFont(kText);
        pair(h, "capSummaryRemark", QStringLiteral("หมายเหตุ"), "summaryRemark", 2, y + ln, 16, 150, kSmall);
        y += 2 * ln;
    }
    h.hline(QStringLiteral("ruleColsBottom"), 0, y, kWidth);
    h.height = y + 0.5;

    Band& d = m_report.addBand(BandKind::Detail, ln);
    if (l.body == ReturnBody::Lines) {
        const QString money = QStringLiteral("###,###,##0.00");
        if (l.part5)
            d.field(QStringLiteral("spr_no"), {0, 0, 30, box}, QStringLiteral("spr_no")).withFont(kText);
        else
            d.lineNumber(QStringLiteral("lineNo"), {0, 0, 12, box}).withAlign(Align::Center).withFont(kText);
        const double x = l.part5 ? 30 : 12;
        d.field(QStringLiteral("descrip"), {x + 1, 0, 104 - x, box}, QStringLiteral("descrip"))
            .withFont(kText);
        d.field(QStringLiteral("qty"), {105, 0, 18, box}, QStringLiteral("qty"))
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("u_name"), {124, 0, 14, box}, QStringLiteral("u_name")).withFont(kText);
        d.field(QStringLiteral("p_peru"), {138, 0, 25, box}, QStringLiteral("p_peru"))
            .withMask(money)
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("disc"), {163, 0, 12, box}, QStringLiteral("disc"))
            .withAlign(Align::Right)
            .withFont(kText);
        d.field(QStringLiteral("sum"), {175, 0, 30.74, box}, QStringLiteral("sum"))
            .withMask(money)
            .withAlign(Align::Right)
            .withFont(kText);
    }

    Band& f = m_report.addBand(BandKind::PageFooter, 0);
    double fy = 0;
    if (l.appointment && l.body == ReturnBody::TotalsOnly) {
        f.text(QStringLiteral("appointment"), {0, fy, 140, box}, {}).withFont(kText);
        fy += ln;
    }
    f.hline(QStringLiteral("ruleTotals"), 0, fy, kWidth);
    const double tx = 135, tw = 40, vx = 175, vw = 30.74;
    const QString grandCaption = l.part5 ? QStringLiteral("รวมเงินทั้งสิ้น")
                                 : QLatin1String(l.name) == QLatin1String("TrOut2") ? QStringLiteral("ยอดรวม")
                                                                                   : QStringLiteral("รวมทั้งสิ้น");
    const bool shortTotals = l.totals == TotalsRule::Short;
    const QString sumCaption = l.part5 ? QStringLiteral("รวมเงิน ")
                               : l.totals == TotalsRule::ShortSum ? QStringLiteral("เป็นเงิน")
                                                                  : QStringLiteral("รวม");
    const QString discCaption = shortTotals ? QStringLiteral("ลด") : QStringLiteral("ส่วนลด");
    const QString netCaption = l.part5 ? QStringLiteral("ราคาหลังหักส่วนลด") : QStringLiteral("ราคาสุทธิ");
    struct Line {
        const char* cap;
        QString caption;
        const char* value;
    };
    const Line lines[] = {{"capSum", sumCaption, "totalSum"},
                          {"capDiscount", discCaption, "totalDiscount"},
                          {"capNet", netCaption, "totalNet"},
                          {"capVat", QStringLiteral("ภาษี"), "totalVat"},
                          {"capGrand", grandCaption, "totalGrand"}};
    double ly = fy + 0.5;
    for (const Line& tl : lines) {
        f.text(QLatin1String(tl.cap), {tx, ly, tw, box}, tl.caption).withFont(kText);
        f.text(QLatin1String(tl.value), {vx, ly, vw, kLine}, {}).withAlign(Align::Right).withFont(tl.value == QByteArray("totalGrand") ? kBold : kText);
        if (tl.value == QByteArray("totalVat")) {
            f.text(QStringLiteral("taxRate"), {tx + 12, ly, 12, box}, {})
                .withAlign(Align::Right)
                .withFont(kText);
            f.text(QStringLiteral("capVatPercent"), {tx + 24, ly, 5, box}, QStringLiteral("%"))
                .withFont(kText);
        }
        ly += ln;
    }
    f.text(QStringLiteral("words"), {0, fy + 0.5, 130, kBoldLine}, {}).withFont(kBold);
    double ry = fy + ln + 1;
    if (l.remark && l.body != ReturnBody::Summary && !l.part5) { // the delivery-note form has its footer line
        const bool captioned = !half || QLatin1String(l.name) == QLatin1String("TrOut7") || l.body == ReturnBody::TotalsOnly;
        if (captioned)
            f.text(QStringLiteral("capRemark"), {0, ry, 16, box}, QStringLiteral("หมายเหตุ")).withFont(kSmall);
        f.text(QStringLiteral("remark"), {captioned ? 16.0 : 0.0, ry, 114, box}, {}).withFont(kSmall);
        ry += ln;
    }
    if (l.appointment && l.body != ReturnBody::TotalsOnly) {
        f.text(QStringLiteral("appointment"), {0, ry, 130, box}, {}).withFont(kText);
        ry += ln;
    }
    if (l.paymentBlock) {
        f.text(QStringLiteral("payTitle"), {0, ry, 25, box}, QStringLiteral("ชำระเงินโดย")).withFont(kText);
        f.text(QStringLiteral("payCash"), {25, ry, 25, box}, QStringLiteral("[  ] เงินสด")).withFont(kText);
        f.text(QStringLiteral("payCard"), {50, ry, 80, box},
               QStringLiteral("[  ] บัตรเครดิต .............................."))
            .withFont(kText);
        ry += ln;
        f.text(QStringLiteral("payCheque"), {25, ry, 105, box},
               QStringLiteral("[  ] เช็คธนาคาร ........................ เลขที่ .................."))
            .withFont(kText);
        ry += ln;
        f.text(QStringLiteral("payNote"), {0, ry, 130, box},
               QStringLiteral("การชำระด้วยเช็ค กรุณาขีดคร่อมและสั่งจ่ายในนามบริษัทเท่านั้น"))
            .withFont(kSmall);
        ry += ln;
    }
    // The short slips sign beside the totals, the long ones under them.
    ry = half ? ry + 7 : std::max(ry, ly) + 10;
    const double signWidth = half ? 130 : kWidth;
    std::vector<std::pair<const char*, const char*>> signs; // item, caption
    if (l.part5)
        signs = {{"sigReceiver", "ผู้รับของ"}, {"sigSender", "ผู้ส่งของ"}, {"capPayee", "ผู้รับเงิน"}, {"sigAuthority", "ผู้มีอำนาจ"}};
    else if (QLatin1String(l.name) == QLatin1String("TrOut2"))
        signs = {{"capInspector", "ผู้ตรวจซ่อม"}, {"capPayee", "ผู้รับเงิน"}, {"capCustomerSign", "ลายเซ็นลูกค้า"}};
    else if (l.body == ReturnBody::TotalsOnly)
        signs = {{"capPayee", "ผู้รับเงิน"}, {"capReturned", "ได้รับสินค้าคืนโดยถูกต้องแล้ว"}, {"capGoodsReceiver", "ผู้รับสินค้า"}};
    else
        signs = {{"capPayee", "ผู้รับเงิน"}, {"capGoodsReceiver", "ผู้รับสินค้า"}};
    const double sw = signWidth / signs.size();
    for (size_t i = 0; i < signs.size(); ++i) {
        f.hline(QStringLiteral("signLine%1").arg(i), i * sw + 5, ry, sw - 10);
        f.text(QLatin1String(signs[i].first), {i * sw, ry + 0.5, sw, box}, QString::fromUtf8(signs[i].second))
            .withAlign(Align::Center)
            .withFont(kSmall);
    }
    if (l.part5) {
        f.text(QStringLiteral("footerRemark"), {0, ry + ln + 1, kWidth, box}, {}).withFont(kSmall);
        ry += ln;
    }
    f.height = std::max(ry + ln + 1, ly + 2);
}

void RepairDocument::buildJobSheet() {
    const RepairLayout& l = m_layout;
    Band& h = m_report.addBand(BandKind::PageHeader, 0);
    h.barcode(QStringLiteral("barcode"), {150, 0, 55, 9}, Symbology::Code39, {}).withDigits(false);
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 10, 14, 41);
    pair(h, "capDate", QStringLiteral("วันที่"), "serv_date", 150, 10 + kLine, 14, 41);
    shopBlock(h, l, true, false);
    double y = 30;
    if (l.customerAndTechnician) {
        pair(h, "technicianName", QStringLiteral("ชื่อช่าง"), "maker_name", 0, y, 16, 80);
        pair(h, "capTechnician", QStringLiteral("รหัสช่าง"), "maker_no", 100, y, 16, 40);
        y += kLine;
    }
    h.hline(QStringLiteral("ruleShop"), 0, y, kWidth);
    y += 1;
    if (l.customerAndTechnician) {
        pair(h, "capCust", QStringLiteral("ลูกค้า"), "cust_name", 0, y, 16, 100);
        pair(h, "capCustNo", QStringLiteral("รหัสลูกค้า"), "cust_no", 130, y, 20, 50);
        y += kLine;
        h.text(QStringLiteral("custLine1"), {16, y, 180, kLine}, {}).withFont(kText);
        h.text(QStringLiteral("custLine2"), {16, y + kLine, 180, kLine}, {}).withFont(kText);
        y += 2 * kLine;
    }
    h.text(QStringLiteral("capTaskHeading"), {0, y, 100, kLine}, QStringLiteral("รายละเอียดงานที่ต้องตรวจ / บริการ")).withFont(kBold);
    if (l.customerAndTechnician)
        h.hline(QStringLiteral("ruleTaskHeading"), 100, y + kLine / 2, kWidth - 100);
    y += kLine;
    h.text(QStringLiteral("dataNumberCaption"), {0, y, 16, kLine}, QStringLiteral("หมายเลข")).withFont(kText);
    h.text(QStringLiteral("ser_no1"), {16, y, 80, kLine}, {}).withFont(kText);
    h.text(QStringLiteral("dataTypeCaption"), {100, y, 14, kLine}, QStringLiteral("สินค้า")).withFont(kText);
    h.text(QStringLiteral("type"), {114, y, 90, kLine}, {}).withFont(kText);
    y += kLine;
    h.text(QStringLiteral("dataBrandCaption"), {0, y, 16, kLine}, QStringLiteral("ยี่ห้อ")).withFont(kText);
    h.text(QStringLiteral("brand"), {16, y, 80, kLine}, {}).withFont(kText);
    h.text(QStringLiteral("dataModelCaption"), {100, y, 14, kLine}, QStringLiteral("รุ่น")).withFont(kText);
    h.text(QStringLiteral("model"), {114, y, 90, kLine}, {}).withFont(kText);
    y += kLine;
    h.hline(QStringLiteral("dataRuleCols"), 0, y, kWidth);
    h.text(QStringLiteral("dataColNo"), {0, y + 0.5, 15, kLine}, QStringLiteral("ลำดับ")).withAlign(Align::Center).withFont(kText);
    h.text(QStringLiteral("dataColCode"), {15, y + 0.5, 25, kLine}, QStringLiteral("รหัสงาน")).withFont(kText);
    h.text(QStringLiteral("dataColName"), {40, y + 0.5, 160, kLine}, QStringLiteral("ชื่องาน")).withFont(kText);
    h.height = y + kLine + 1;

    Band& d = m_report.addBand(BandKind::Detail, kLine);
    d.lineNumber(QStringLiteral("lineNo"), {0, 0, 15, kLine}).withAlign(Align::Center).withFont(kText);
    d.field(QStringLiteral("job_no"), {15, 0, 25, kLine}, QStringLiteral("job_no")).withFont(kText);
    d.field(QStringLiteral("job_name"), {40, 0, 165, kLine}, QStringLiteral("job_name")).withFont(kText);

    Band& f = m_report.addBand(BandKind::PageFooter, 22);
    f.hline(QStringLiteral("signOrdererLine"), 10, 10, 70);
    f.text(QStringLiteral("capOrderer"), {10, 10.5, 70, kLine}, QStringLiteral("ผู้สั่งงาน")).withAlign(Align::Center).withFont(kText);
    f.hline(QStringLiteral("dataTechnicianLine"), 125, 10, 70);
    if (!l.customerAndTechnician)
        f.text(QStringLiteral("capTechnicianSign"), {125, 10.5, 70, kLine}, QStringLiteral("ช่าง / ผู้ปฏิบัติงาน")).withAlign(Align::Center).withFont(kText);
    f.text(QStringLiteral("technician"), {125, l.customerAndTechnician ? 10.5 : 10.5 + kLine, 70, kLine}, {})
        .withAlign(Align::Center)
        .withFont(kText);
}

void RepairDocument::buildQuotation() {
    const RepairLayout& l = m_layout;
    Band& h = m_report.addBand(BandKind::PageHeader, 0);
    h.text(QStringLiteral("title"), {0, 0, kWidth, 10}, QStringLiteral("ใบเสนอราคา")).withAlign(Align::Center).withFont(kTitle);
    pair(h, "capNo", QStringLiteral("เลขที่"), "serv_no", 150, 11, 14, 41);
    pair(h, "capDate", QStringLiteral("วันที่"), "serv_date", 150, 11 + kLine, 14, 41);
    h.image(QStringLiteral("logo"), {u(l.linesXNoLogo), 11, u(l.nameX - l.linesXNoLogo - 4), 20}, {});
    h.text(QStringLiteral("shopName"), {u(l.nameX), 11, 110, 7}, {}).withFont(kBold);
    h.text(QStringLiteral("shopAddress"), {u(l.linesX), 18, 110, kLine}, {}).withFont(kSmall);
    h.text(QStringLiteral("shopAddress2"), {u(l.linesX), 18 + kLine, 110, kLine}, {}).withFont(kSmall);
    h.text(QStringLiteral("shopTaxId"), {u(l.linesX), 18 + 2 * kLine, 110, kLine}, {}).withFont(kSmall);
    double y = 38;
    h.hline(QStringLiteral("ruleHead"), 0, y, kWidth);
    y += 1;
    pair(h, "capCust", QStringLiteral("เสนอราคา"), "cust_name", 0, y, 18, 110);
    pair(h, "capCustNo", QStringLiteral("รหัสลูกค้า"), "cust_no", 140, y, 20, 45);
    y += kLine;
    h.text(QStringLiteral("custLine1"), {18, y, 180, kLine}, {}).withFont(kText);
    h.text(QStringLiteral("custLine2"), {18, y + kLine, 180, kLine}, {}).withFont(kText);
    y += 2 * kLine;
    pair(h, "capType", QStringLiteral("ซ่อม / บริการ"), "type", 0, y, 22, 80);
    pair(h, "capBrand", QStringLiteral("ยี่ห้อ"), "brand", 110, y, 14, 80);
    y += kLine;
    pair(h, "capModel", QStringLiteral("รุ่น"), "model", 0, y, 22, 50);
    pair(h, "capOther", QStringLiteral("ขนาด"), "ser_no2", 75, y, 20, 40);
    pair(h, "capNumber", QStringLiteral("หมายเลข"), "ser_no1", 137, y, 22, 46);
    y += kLine;
    pair(h, "capDamage", QStringLiteral("อาการ"), "damage", 0, y, 22, 180);
    y += kLine;
    h.text(QStringLiteral("capFollowing"), {0, y, 60, kLine}, QStringLiteral("ดังรายการต่อไปนี้")).withFont(kText);
    y += kLine;
    h.frame(QStringLiteral("frameCols"), {0, y, kWidth, kLine + 1});
    const double cols[] = {0, 12, 105, 123, 138, 163, 177, kWidth};
    const char* caps[] = {"ที่", "รายการ", "จำนวน", "หน่วย", "ราคา/หน่วย", "ส่วนลด %", "รวม"};
    for (int i = 0; i < 7; ++i)
        h.text(QStringLiteral("capCol%1").arg(i), {cols[i], y + 0.5, cols[i + 1] - cols[i], kLine}, QString::fromUtf8(caps[i]))
            .withAlign(Align::Center)
            .withFont(kText);
    h.height = y + kLine + 2;

    Band& d = m_report.addBand(BandKind::Detail, kLine);
    const QString money = QStringLiteral("##,###,##0.00");
    d.lineNumber(QStringLiteral("lineNo"), {0, 0, 12, kLine}).withAlign(Align::Center).withFont(kText);
    d.field(QStringLiteral("descrip"), {13, 0, 92, kLine}, QStringLiteral("descrip")).withFont(kText);
    d.field(QStringLiteral("qty"), {105, 0, 18, kLine}, QStringLiteral("qty")).withAlign(Align::Right).withFont(kText);
    d.field(QStringLiteral("u_name"), {124, 0, 14, kLine}, QStringLiteral("u_name")).withFont(kText);
    d.field(QStringLiteral("p_peru"), {138, 0, 25, kLine}, QStringLiteral("p_peru")).withMask(money).withAlign(Align::Right).withFont(kText);
    d.field(QStringLiteral("disc"), {163, 0, 14, kLine}, QStringLiteral("disc")).withMask(QStringLiteral("##.#")).withAlign(Align::Right).withFont(kText);
    d.field(QStringLiteral("sum"), {177, 0, 28.74, kLine}, QStringLiteral("sum")).withMask(money).withAlign(Align::Right).withFont(kText);

    Band& f = m_report.addBand(BandKind::PageFooter, 50);
    f.hline(QStringLiteral("ruleTotals"), 0, 0, kWidth);
    pair(f, "capSum", QStringLiteral("รวม"), "totalSum", 135, 1, 40, 30.74);
    f.text(QStringLiteral("capDiscount"), {135, 1 + kLine, 16, kLine}, QStringLiteral("ส่วนลด")).withFont(kText);
    f.text(QStringLiteral("discountPercent"), {151, 1 + kLine, 14, kLine}, {}).withAlign(Align::Right).withFont(kText);
    f.text(QStringLiteral("discountPercentSign"), {165, 1 + kLine, 5, kLine}, QStringLiteral("%")).withFont(kText);
    f.text(QStringLiteral("totalDiscount"), {175, 1 + kLine, 30.74, kLine}, {}).withAlign(Align::Right).withFont(kText);
    f.text(QStringLiteral("capVat"), {135, 1 + 2 * kLine, 16, kLine}, QStringLiteral("ภาษี")).withFont(kText);
    f.text(QStringLiteral("taxRate"), {151, 1 + 2 * kLine, 14, kLine}, {}).withAlign(Align::Right).withFont(kText);
    f.text(QStringLiteral("vatPercentSign"), {165, 1 + 2 * kLine, 5, kLine}, QStringLiteral("%")).withFont(kText);
    f.text(QStringLiteral("totalVat"), {175, 1 + 2 * kLine, 30.74, kLine}, {}).withAlign(Align::Right).withFont(kText);
    pair(f, "capGrand", QStringLiteral("ยอดรวม"), "totalGrand", 135, 1 + 3 * kLine, 40, 30.74, kBold);
    for (const char* value : {"totalSum", "totalGrand"})
        f.find(QLatin1String(value))->align = Align::Right;
    f.text(QStringLiteral("words"), {0, 1, 130, kBoldLine}, {}).withFont(kBold);
    f.hline(QStringLiteral("signQuoterLine"), 130, 40, 70);
    f.text(QStringLiteral("capQuoter"), {130, 40.5, 70, kLine}, QStringLiteral("ผู้เสนอราคา")).withAlign(Align::Center).withFont(kText);
    pair(f, "capRemark", QStringLiteral("หมายเหตุ"), "remark", 0, 2 + kLine, 16, 110, kSmall);
}

bool RepairDocument::prepare(Report& r) {
    const RepairLayout& l = m_layout;
    const RepairPrintValues& v = m_values;
    const bool quotation = l.family == RepairFamily::Quotation;
    const bool jobSheet = l.family == RepairFamily::JobSheet;

    m_db = std::make_unique<tamra::db::Connection>(v.connectionString, v.dbKind);
    if (!m_db->isOpen())
        throw tamra::db::DbError(m_db->lastError());
    tamra::db::Connection& c = *m_db;
    const QString head = quotation ? QStringLiteral("quo_serv") : QStringLiteral("service");
    const QString lineTable = jobSheet ? QStringLiteral("job") : quotation ? QStringLiteral("quo_serv1") : QStringLiteral("service1");
    const QString orderBy = jobSheet ? QStringLiteral(" ORDER BY job_auto") : QStringLiteral(" ORDER BY auto");
    const RowSet job = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM ") + head + QStringLiteral(" WHERE serv_no = ?"), {v.jobNo});
    RowSet lines = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM ") + lineTable + QStringLiteral(" WHERE serv_no = ?") + orderBy,
                                     {v.jobNo});
    const RowSet customer = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM customer WHERE cust_no = ?"),
                                              {cell(job, "cust_no")});
    const RowSet serv = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM servsys"));
    const RowSet shop = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys"));

    // Margins: the content moves with the top and left margins and keeps its printable height.
    const double top = number(serv, "prn_top"), left = number(serv, "prn_left");
    r.page.margins = {top, left, bottomMargin(l.bottom, top, l.design.bottom), l.design.right};

    // The job's own values, then the customer's tax id.
    for (const QString& column : job.columns())
        setText(r, column, job.count() ? job.value(0, column).toString() : QString());
    setText(r, QStringLiteral("cust_card"), cell(customer, "cust_card").trimmed());
    const QString servNo = cell(job, "serv_no");
    for (const char* bc : {"barcode", "tagBarcode"}) {
        setText(r, QLatin1String(bc), servNo);
        if (servNo.isEmpty())
            setVisible(r, QLatin1String(bc), false);
    }
    const QString serial = cell(job, "ser_no1");
    setText(r, QStringLiteral("itemBarcode"), serial);

    // Shop block.
    setText(r, QStringLiteral("shopName"), cell(shop, "OF_NAME").trimmed());
    if (quotation) {
        setText(r, QStringLiteral("shopAddress"),
                joinShopAddress(AddressJoin::Plain, cell(shop, "OF_ADD1"), cell(shop, "OF_ADD2"), {}, {}));
        QString second = joinShopAddress(AddressJoin::Plain, cell(shop, "OF_ADD4"), cell(shop, "OF_ZIP"), {}, {});
        if (!cell(shop, "OF_TEL").trimmed().isEmpty())
            second += QStringLiteral(" โทร. ") + cell(shop, "OF_TEL").trimmed();
        setText(r, QStringLiteral("shopAddress2"), second);
        const QString taxId = shopTaxIdLine(cell(shop, "OF_TAXID"));
        setText(r, QStringLiteral("shopTaxId"), taxId);
        setVisible(r, QStringLiteral("shopTaxId"), !taxId.isEmpty());
    } else {
        setText(r, QStringLiteral("shopAddress"), joinShopAddress(l.join, cell(shop, "OF_ADD1"), cell(shop, "OF_ADD2"),
                                                                  cell(shop, "OF_ADD4"), cell(shop, "OF_ZIP")));
        setText(r, QStringLiteral("shopContact"),
                shopContactLine(cell(shop, "OF_TEL"), cell(shop, "OF_FAX"), cell(shop, "OF_EMAIL"),
                                l.part5 ? QStringLiteral("Tel. ") : QStringLiteral(" Tel. ")));
        setText(r, QStringLiteral("shopTaxId"), shopTaxIdLine(cell(shop, "OF_TAXID")));
    }

    // Logo switch. The picture is read only when it is printed; a missing one is named and the
    // document prints without it.
    const bool logoOn = number(serv, "logo") != 0;
    bool logoShown = false;
    if (logoOn) {
        const QString path = v.appPath + QStringLiteral("logo.bmp");
        if (QImage(path).isNull()) {
            tamra::ui::warning(QStringLiteral("ไม่พบไฟล์โลโก้ \"%1\" จะพิมพ์โดยไม่มีโลโก้").arg(path));
        } else {
            forItems(r, QStringLiteral("logo"), [&](Item& it) { it.imagePath = path; });
            logoShown = true;
        }
    }
    setVisible(r, QStringLiteral("logo"), logoShown);
    if (!logoOn) {
        moveX(r, QStringLiteral("shopName"), u(l.nameXNoLogo));
        for (const char* item : {"shopAddress", "shopAddress2", "shopContact", "shopTaxId"})
            moveX(r, QLatin1String(item), u(l.linesXNoLogo));
        if (l.titleX >= 0 || l.family == RepairFamily::Intake)
            moveX(r, QStringLiteral("title"), u(l.titleX < 0 ? l.linesXNoLogo : l.titleX));
    }

    // Customer block.
    const QString a1 = cell(customer, "cust_add1"), a2 = cell(customer, "cust_add2"), a4 = cell(customer, "cust_add4"),
                  zip = cell(customer, "cust_zip"), tel = cell(customer, "cust_tel"), fax = cell(customer, "cust_fax"),
                  attn = cell(customer, "cust_attn");
    if (quotation) {
        setText(r, QStringLiteral("custLine1"), joinShopAddress(AddressJoin::Plain, a1, a2, {}, {}));
        QString second = joinShopAddress(AddressJoin::Plain, a4, zip, {}, {});
        if (!tel.trimmed().isEmpty())
            second += QStringLiteral(" โทร. ") + tel.trimmed();
        setText(r, QStringLiteral("custLine2"), second);
    } else {
        setText(r, QStringLiteral("custLine1"), customerLine1(a1, a2));
        setText(r, QStringLiteral("custLine2"), customerLine2(a4, zip, tel, fax, !jobSheet));
    }
    if (l.family == RepairFamily::IntakeShortForm)
        setText(r, QStringLiteral("custLine"), customerOneLine(a1, a2, a4, zip, tel, fax, attn, true));
    if (l.family == RepairFamily::Intake && l.categoryRows == (2u | 64u)) { // the one-box customer slip
        setText(r, QStringLiteral("custLine1"), customerOneLine(a1, a2, a4, zip, tel, fax, {}, false));
        setText(r, QStringLiteral("custLine2"), {});
    }
    if (l.family == RepairFamily::Return) {
        if (l.part5) {
            setText(r, QStringLiteral("custAddress"), customerLine1(a1, a2));
            QString second = a4.trimmed();
            if (!zip.trimmed().isEmpty())
                second += QStringLiteral("  ") + zip.trimmed();
            if (!tel.trimmed().isEmpty())
                second += QStringLiteral(" Tel. ") + tel.trimmed();
            setText(r, QStringLiteral("custContact"), second);
            setText(r, QStringLiteral("custNoAttn"), cell(job, "cust_no") + QStringLiteral("  ") + attn.trimmed());
            setText(r, QStringLiteral("jobNo"), servNo.isEmpty() ? QString() : dashedJobNumber(servNo));
        } else {
            setText(r, QStringLiteral("custAddress"), returnCustomerAddress(a1, a2, a4, zip));
            setText(r, QStringLiteral("custContact"), returnCustomerContact(tel, fax, attn, l.contactPerson));
        }
    }

    const QString blank = cell(serv, "blank");
    const QString category = v.category;
    const int cat = category.size() == 1 && category[0] >= QLatin1Char('0') && category[0] <= QLatin1Char('3')
                        ? category.toInt()
                        : -1;
    bool dataOnly = l.blank == BlankRule::ZeroOne ? blank == QStringLiteral("1") : blank != QStringLiteral("0");

    switch (l.family) {
    case RepairFamily::Intake: {
        setText(r, QStringLiteral("title"), cell(serv, "line1"));
        setText(r, QStringLiteral("location"), cell(job, "rem"));
        setText(r, QStringLiteral("remark"), cell(serv, "remark1"));
        setText(r, QStringLiteral("tagTitle"), cell(serv, "line1") + QLatin1Char(' ') + servNo);
        const bool english = l.englishCaptions && v.langCode == QStringLiteral("1");
        if (english)
            for (const auto& [item, text] : kIntakeEnglish)
                setText(r, QLatin1String(item), QString::fromUtf8(text));
        if (cat >= 0) {
            const bool catEnglish = l.bothLanguages && (v.langCode == QStringLiteral("1") ||
                                                        (cat == 2 && v.langCode != QStringLiteral("0")));
            const bool catThai = !l.bothLanguages || v.langCode == QStringLiteral("0");
            if (catEnglish || catThai)
                for (int row = 0; row < 8; ++row) {
                    if (!(l.categoryRows & (1u << row)))
                        continue;
                    const CategoryCaption& cc = kCategoryCaptions[row];
                    QString text = QString::fromUtf8(catEnglish ? cc.english[cat] : cc.thai[cat]);
                    if (!l.bothLanguages && row == 1 && cat == 3)
                        text = QStringLiteral("เลข IMEI");
                    setText(r, QLatin1String(cc.item), text);
                }
        }
        setVisible(r, QStringLiteral("itemBarcode"), l.itemBarcode && cat == 3 && !serial.isEmpty());
        if (l.box == TextBox::Map) {
            const QString map = v.appPath + QStringLiteral("map/") + cell(job, "cust_no") + QStringLiteral(".jpg");
            const QString path = QImage(map).isNull() ? v.appPath + QStringLiteral("map/temp.jpg") : map;
            forItems(r, QStringLiteral("map"), [&](Item& it) { it.imagePath = path; });
        }
        if (dataOnly)
            setVisible(r, QStringLiteral("tagTitle"), false);
        RowSet one = job;
        if (one.count() == 0)
            one.append(QVariantList(job.columns().size()));
        r.setRows(one);
        break;
    }
    case RepairFamily::IntakeShortForm: {
        setText(r, QStringLiteral("title"), cell(serv, "line1"));
        if (v.langCode == QStringLiteral("1")) {
            for (const auto& [item, text] : kShortFormEnglish)
                setText(r, QLatin1String(item), QString::fromUtf8(text));
            setText(r, QStringLiteral("priceNote"), {});
        }
        if (cat >= 0) {
            setText(r, QStringLiteral("capDate"), QStringLiteral("วันที่"));
            static const char* const numbers[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:", "เลข IMIE:"};
            setText(r, QStringLiteral("capNumber"), QString::fromUtf8(numbers[cat]));
        }
        setText(r, QStringLiteral("item"), cell(job, "type") + QLatin1Char(' ') + cell(job, "brand"));
        setText(r, QStringLiteral("qty"), lines.count() ? lines.value(0, QStringLiteral("qty")).toString() : QString());
        const QString remark1 = cell(serv, "remark1");
        setText(r, QStringLiteral("remark"), remark1.isEmpty() ? QString() : QStringLiteral("หมายเหตุ ") + remark1);
        for (const char* t : {"totalSum", "totalDiscount", "totalNet", "totalVat", "totalGrand", "vatPercent"})
            setText(r, QLatin1String(t), dataOnly ? QStringLiteral("-") : QString());
        setVisible(r, QStringLiteral("vatPercent"), false);
        if (!dataOnly) // blank paper leaves the whole totals row out
            for (const char* t : {"totalSum", "totalDiscount", "totalNet", "totalVat", "totalGrand", "capSum", "capDiscount", "capNet", "capVat",
                                  "capGrand", "ruleTotalsTop", "ruleTotalsBottom"})
                setVisible(r, QLatin1String(t), false);
        if (dataOnly) { // the pre-printed form carries the header captions, headings and rules
            for (auto& band : r.bands())
                for (Item& it : band->items)
                    if (it.name.startsWith(QLatin1String("rule")) ||
                        (band->kind != BandKind::PageFooter && it.name.startsWith(QLatin1String("cap"))) ||
                        QStringList{"capSum", "capDiscount", "capNet", "capVat", "capGrand"}.contains(it.name))
                        it.visible = false;
            dataOnly = false;
        }
        r.setRows(RowSet::single());
        break;
    }
    case RepairFamily::Return: {
        const bool blankPaper = l.part5 ? blank != QStringLiteral("1") : blank == QStringLiteral("0");
        const bool formMode = !blankPaper;
        const VatTest test = formMode ? l.vatForm : l.vatBlank;
        const bool vatTest = test == VatTest::F ? cell(serv, "f_per1").toDouble() > 0 : v.taxSystem == QStringLiteral("1");
        setText(r, QStringLiteral("title"), l.fixedTitle ? QString::fromUtf8(l.fixedTitle)
                                                         : cell(serv, vatTest ? "line3" : "line2"));
        const bool barcode = l.barcodeAlways || (l.barcodeFollowsSetting && cell(serv, "prn_barcode") != QStringLiteral("0"));
        if (!barcode)
            setVisible(r, QStringLiteral("barcode"), false);
        if (l.itemBlock || l.part5) { // captions by category
            static const char* const dates2[] = {"วันที่ส่งคืน", "วันที่ส่งมอบ", "วันที่ส่งคืน"};
            static const char* const serials2[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:"};
            static const char* const dates4[] = {"วันที่คืน", "วันที่", "วันที่คืน"};
            static const char* const serials4[] = {"เลขทะเบียน", "หมายเลข", "หมายเลข"};
            if (!l.part5 && cat >= 0 && cat <= 2) {
                const bool two = QLatin1String(l.name) == QLatin1String("TrOut2");
                setText(r, QStringLiteral("capDate"), QString::fromUtf8((two ? dates2 : dates4)[cat]));
                setText(r, QStringLiteral("capSerial"), QString::fromUtf8((two ? serials2 : serials4)[cat]));
            }
        } else if (cat >= 0 && cat <= 2) {
            static const char* const dates[] = {"วันที่คืน", "วันที่", "วันที่คืน"};
            setText(r, QStringLiteral("capDate"), QString::fromUtf8(dates[cat]));
        }
        const double taxRate = number(job, "tax"), discount = number(job, "discount");
        const TotalsLines t = totalsLines(l.totals, blankPaper, vatTest, taxRate, discount);
        setText(r, QStringLiteral("totalSum"), money(v.lineSum));
        setText(r, QStringLiteral("totalDiscount"), money(v.billDiscount));
        setText(r, QStringLiteral("totalNet"), money(v.lineSum - v.billDiscount));
        setText(r, QStringLiteral("totalVat"), money(v.vatSum));
        setText(r, QStringLiteral("taxRate"), l.part5 ? cell(job, "tax") : formatFloat(taxRate, QStringLiteral("##.#")));
        setText(r, QStringLiteral("totalGrand"), money(v.grandTotal));
        setText(r, QStringLiteral("words"), amountInWords(v.grandTotal));
        const QString remark = l.remark ? v.returnRemark : QString();
        setText(r, QStringLiteral("remark"), remark);
        setText(r, QStringLiteral("footerRemark"), l.body == ReturnBody::Summary ? QString() : remark);
        setText(r, QStringLiteral("summaryRemark"), remark);
        setText(r, QStringLiteral("summaryType"), cell(job, "type"));
        setText(r, QStringLiteral("summarySum"), money(number(job, "sum")));
        setText(r, QStringLiteral("appointment"),
                appointmentLine(cell(job, "next_date"), cell(job, "next_time"), cell(job, "next_serv")));
        // Print mode, then the totals lines.
        dataOnly = formMode;
        const auto line = [&](const char* cap, const char* value, bool on) {
            setVisible(r, QLatin1String(value), on);
            setVisible(r, QLatin1String(cap), on && blankPaper);
        };
        line("capSum", "totalSum", t.sum);
        line("capDiscount", "totalDiscount", t.discount);
        line("capNet", "totalNet", t.net);
        line("capVat", "totalVat", t.vat);
        line("capVatPercent", "taxRate", t.vat);
        if (l.body == ReturnBody::Lines)
            r.setRows(lines);
        else if (l.body == ReturnBody::Summary) {
            // One empty row per part line under the summary row.
            RowSet empty(QStringList{}, {});
            for (int i = 0; i < lines.count(); ++i)
                empty.append({});
            r.setRows(empty);
        } else {
            RowSet one = job;
            if (one.count() == 0)
                one.append(QVariantList(job.columns().size()));
            r.setRows(one);
        }
        break;
    }
    case RepairFamily::JobSheet: {
        setText(r, QStringLiteral("title"), QStringLiteral("ใบงาน"));
        setText(r, QStringLiteral("technician"), QLatin1Char('(') + cell(job, "maker_name") + QLatin1Char(')'));
        if (dataOnly) {
            // The data, the shop block, the title, the barcode and the task lines stay.
            for (const char* item : {"capNo", "capDate", "capTaskHeading", "capTechnicianSign", "capTechnician", "ruleShop",
                                     "signOrdererLine", "capOrderer", "capCust", "capCustNo", "ruleTaskHeading"})
                setVisible(r, QLatin1String(item), false);
            dataOnly = false; // done item by item
        }
        r.setRows(lines);
        break;
    }
    case RepairFamily::Quotation: {
        const QString kindDigit = servNo.mid(4, 1);
        const int kind = kindDigit == QStringLiteral("1") ? 7 : kindDigit == QStringLiteral("2") ? 8 : v.quotationKind;
        setText(r, QStringLiteral("totalSum"), money(v.lineSum));
        setText(r, QStringLiteral("totalDiscount"), money(v.billDiscount));
        setText(r, QStringLiteral("discountPercent"), cell(job, "discount"));
        setText(r, QStringLiteral("taxRate"), cell(job, "tax"));
        setText(r, QStringLiteral("totalVat"), money(v.vatSum));
        setText(r, QStringLiteral("totalGrand"), money(v.grandTotal));
        setText(r, QStringLiteral("words"), amountInWords(v.grandTotal));
        setText(r, QStringLiteral("remark"), cell(serv, "remark3"));
        const bool seven = kind == 7;
        const double disc = v.billDiscount;
        if (seven) {
            if (disc > 0) {
                setVisible(r, QStringLiteral("discountPercent"), false);
                setVisible(r, QStringLiteral("discountPercentSign"), false);
            } else if (disc == 0) {
                for (const char* item : {"capDiscount", "totalDiscount", "discountPercent", "discountPercentSign"})
                    setVisible(r, QLatin1String(item), false);
            }
            for (const char* item : {"capVat", "taxRate", "vatPercentSign", "totalVat"})
                setVisible(r, QLatin1String(item), false);
        } else if (kind == 8) {
            for (const char* item : {"capDiscount", "totalDiscount", "discountPercent", "discountPercentSign"})
                setVisible(r, QLatin1String(item), false);
        }
        if (cat >= 0) {
            static const char* const numbers[] = {"เลขทะเบียน", "หมายเลข", "เลขเครื่อง/SN:", "เลข IMEI :"};
            static const char* const others[] = {"เลขไมล์", "ขนาด/BTU", "ขนาด", "ขนาด"};
            setText(r, QStringLiteral("capNumber"), QString::fromUtf8(numbers[cat]));
            setText(r, QStringLiteral("capOther"), QString::fromUtf8(others[cat]));
            setVisible(r, QStringLiteral("damage"), cat <= 1);
            setVisible(r, QStringLiteral("capDamage"), cat <= 1);
            setVisible(r, QStringLiteral("capBrand"), cat != 1);
        }
        dataOnly = false;
        r.setRows(lines);
        break;
    }
    }

    if (dataOnly)
        for (auto& band : r.bands())
            for (Item& it : band->items)
                if (isDesignPart(it.name))
                    it.visible = false;

    // The preview window and the print job carry the document's own title and its number.
    QString shownTitle;
    forItems(r, QStringLiteral("title"), [&](Item& it) {
        if (shownTitle.isEmpty())
            shownTitle = it.text.trimmed();
    });
    if (!shownTitle.isEmpty())
        r.title = QStringLiteral("%1  %2").arg(shownTitle, v.jobNo).trimmed();
    return true;
}

std::vector<std::unique_ptr<RepairDocument>> residentRepairSlips() {
    std::vector<std::unique_ptr<RepairDocument>> slips;
    for (const char* name : {"TrIn1", "TrIN55form", "TPrnDOPart5", "TrOut55form"})
        slips.push_back(std::make_unique<RepairDocument>(*repairLayout(QLatin1String(name)), printValuesFromShared({})));
    return slips;
}

RepairPreviewer& repairPreviewer() {
    static RepairPreviewer previewer = [](RepairDocument& doc, QWidget* parent) { return doc.preview(parent); };
    return previewer;
}

bool previewRepairDocument(const QString& layoutName, const RepairPrintValues& values, QWidget* parent) {
    const RepairLayout* layout = repairLayout(layoutName);
    if (!layout)
        return false;
    RepairDocument doc(*layout, values);
    return repairPreviewer()(doc, parent);
}

} // namespace tamra::service
