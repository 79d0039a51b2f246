// The frame of the repair documents: a member is made from its row of the table, reads the job
// and the settings when it is laid out, and fills the shop block, the logo, the margins and the
// customer block before its family's own steps.
#include "service/documents/repairdesign.h"

#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/messages.h"

namespace tamra::service {

namespace design {

// The value item starts empty where the caption ends and is filled by its name in the preparation.
// The caption's name should begin with "cap", or it stays visible on a pre-printed form.
void pair(Band& b, const char* cap, const QString& caption, const char* item, double x, double y, double capW,
          double valW, const Font& f) {
    b.text(QLatin1String(cap), {x, y, capW, kLine}, caption).withFont(f);
    b.text(QLatin1String(item), {x + capW, y, valW, kLine}, {}).withFont(f);
}

// Takes three text lines: from y = 30 the name stands at 30, the address lines at 36 and 42, and
// the result is 48. Code that places items below should use the result, not a height of its own.
double customerBlock(Band& b, const QString& caption, double y, const CustomerColumns& c, bool withCode) {
    pair(b, "capCust", caption, "cust_name", 0, y, c.captionWidth, c.nameWidth);
    if (withCode)
        pair(b, "capCustNo", QStringLiteral("รหัสลูกค้า"), "cust_no", c.codeX, y, 20, c.codeWidth);
    y += kLine;
    b.text(QStringLiteral("custLine1"), {c.captionWidth, y, 180, kLine}, {}).withFont(kText);
    b.text(QStringLiteral("custLine2"), {c.captionWidth, y + kLine, 180, kLine}, {}).withFont(kText);
    return y + 2 * kLine;
}

// The logo, the title and the shop lines at the top left of a band; the logo switch moves them.
void shopBlock(Band& b, const RepairLayout& l, bool withTitle, bool withTaxId, double y0) {
    // The logo may take what the block leaves free left of where the shop name starts with it.
    const double height = (withTitle ? 9 : 0) + 7 + (withTaxId ? 3 : 2) * kLine;
    // The picture ends 1 mm before the shop name and is as high as the lines beside it: 9 + 7 + 18
    // = 34 mm with title and tax id, 7 + 12 = 19 mm with neither.
    b.image(LogoItem, {0, y0, u(l.nameX) - 1, height}, {});
    double y = y0;
    if (withTitle) {
        // Title and shop lines are created without text; the preparation fills them by item name,
        // so a renamed item would stay empty.
        b.text(QStringLiteral("title"), {u(l.titleX < 0 ? l.linesX : l.titleX), y, 90, 9}, {})
            .withFont(kTitle);
        y += 9;
    }
    b.text(QStringLiteral("shopName"), {u(l.nameX), y, 120, 7}, {}).withFont(kBold);
    b.text(QStringLiteral("shopAddress"), {u(l.linesX), y + 7, 140, kLine}, {}).withFont(kSmall);
    b.text(QStringLiteral("shopContact"), {u(l.linesX), y + 7 + kLine, 140, kLine}, {}).withFont(kSmall);
    if (withTaxId)
        b.text(QStringLiteral("shopTaxId"), {u(l.linesX), y + 7 + 2 * kLine, 140, kLine}, {})
            .withFont(kSmall);
}

} // namespace design

using namespace design;

namespace {

// Captions, ruling lines, frames and signature lines: what a pre-printed form already carries.
bool isDesignPart(const QString& name) {
    // The match is by the start of the item name and is case-sensitive. The prefixes are therefore
    // a naming rule for every band builder: a value item named "capacity" would vanish with the
    // captions on a pre-printed form.
    return name.startsWith(QLatin1String("cap")) || name.startsWith(QLatin1String("rule")) ||
           name.startsWith(QLatin1String("frame")) || name.startsWith(QLatin1String("sign"));
}

} // namespace

// Takes the shared state as it is at the call; a later change does not reach the values. The
// category, the remark and the amounts keep their defaults, so a caller whose member prints them
// must set them afterwards.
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

// Sets up the page and the empty design; the database is read only when the report calls prepare
// for the layout. The layout is kept by reference and must outlive the document. The callback
// holds this, so the object must stay at its address, which the deleted copying ensures.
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

// There is no default case: a new family needs a branch here and another in prepare, or its report
// stays without bands.
void RepairDocument::build() {
    Report& r = m_report;
    switch (m_layout.family) {
    case RepairFamily::Intake:
        buildIntake(r, m_layout);
        break;
    case RepairFamily::IntakeShortForm:
        buildIntakeShortForm(r, m_layout);
        break;
    case RepairFamily::Return:
        buildReturn(r, m_layout);
        break;
    case RepairFamily::JobSheet:
        buildJobSheet(r, m_layout);
        break;
    case RepairFamily::Quotation:
        buildQuotation(r, m_layout);
        break;
    }
}

// Fills the existing design by item name in a fixed order: general values first, then the family's
// steps, then the hiding of design parts and the report title. Later steps overwrite earlier ones,
// so moving a block can change what is printed. A job that is not found is no error here: its
// texts become empty and the result is still true.
bool RepairDocument::prepare(Report& r) {
    const RepairLayout& l = m_layout;
    const RepairPrintValues& v = m_values;
    const bool quotation = l.family == RepairFamily::Quotation;
    const bool jobSheet = l.family == RepairFamily::JobSheet;

    // Each preparation opens a new connection, which replaces the one held from an earlier run. A
    // failed opening leaves by exception, not by a false result.
    m_db = std::make_unique<tamra::db::Connection>(v.connectionString, v.dbKind);
    if (!m_db->isOpen())
        throw tamra::db::DbError(m_db->lastError());
    tamra::db::Connection& c = *m_db;
    const QString head = quotation ? QStringLiteral("quo_serv") : QStringLiteral("service");
    // A job sheet takes its head from service like the slips, but its lines from job, which has
    // its own ordering column. A quotation has both tables to itself.
    const QString lineTable = jobSheet    ? QStringLiteral("job")
                              : quotation ? QStringLiteral("quo_serv1")
                                          : QStringLiteral("service1");
    const QString orderBy =
        jobSheet ? QStringLiteral(" ORDER BY job_auto") : QStringLiteral(" ORDER BY auto");
    const RowSet job = RowSet::fromQuery(
        c, QStringLiteral("SELECT * FROM ") + head + QStringLiteral(" WHERE serv_no = ?"), {v.jobNo});
    RowSet lines = RowSet::fromQuery(
        c, QStringLiteral("SELECT * FROM ") + lineTable + QStringLiteral(" WHERE serv_no = ?") + orderBy,
        {v.jobNo});
    // Must follow the job query, whose cust_no is the key here.
    const RowSet customer = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM customer WHERE cust_no = ?"),
                                              {firstRowText(job, "cust_no")});
    // Both settings tables are read without a condition, and the frame uses their first row.
    const RowSet serv = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM servsys"));
    const RowSet shop = RowSet::fromQuery(c, QStringLiteral("SELECT * FROM Sorvigsys"));

    // Margins: the content moves with the top and left margins and keeps its printable height.
    r.page.margins =
        printMargins(firstRowNumber(serv, "prn_top"), firstRowNumber(serv, "prn_left"), l.bottom, l.design);

    // The job's own values, then the customer's tax id.
    for (const QString& column : job.columns())
        setItemText(r, column, job.count() ? job.value(0, column).toString() : QString());
    // Comes after the loop so that the customer's value wins if the job row has a column of the
    // same name.
    setItemText(r, QStringLiteral("cust_card"), firstRowText(customer, "cust_card").trimmed());
    const QString servNo = firstRowText(job, "serv_no");
    // Without a job number there is nothing to encode, so the barcode items are hidden and not
    // only emptied.
    for (const char* bc : {"barcode", "tagBarcode"}) {
        setItemText(r, QLatin1String(bc), servNo);
        if (servNo.isEmpty())
            setItemVisible(r, QLatin1String(bc), false);
    }
    const QString serial = firstRowText(job, "ser_no1");
    setItemText(r, QStringLiteral("itemBarcode"), serial);

    // Shop block.
    setItemText(r, QStringLiteral("shopName"), firstRowText(shop, "OF_NAME").trimmed());
    // The quotation spreads the shop address over two lines, with the telephone on the second
    // under a Thai caption. The other families put the address on one line and telephone, fax and
    // e-mail on the next.
    if (quotation) {
        setItemText(r, QStringLiteral("shopAddress"),
                    joinShopAddress(AddressJoin::Plain, firstRowText(shop, "OF_ADD1"),
                                    firstRowText(shop, "OF_ADD2"), {}, {}));
        QString second = joinShopAddress(AddressJoin::Plain, firstRowText(shop, "OF_ADD4"),
                                         firstRowText(shop, "OF_ZIP"), {}, {});
        if (!firstRowText(shop, "OF_TEL").trimmed().isEmpty())
            second += QStringLiteral(" โทร. ") + firstRowText(shop, "OF_TEL").trimmed();
        setItemText(r, QStringLiteral("shopAddress2"), second);
        const QString taxId = shopTaxIdLine(firstRowText(shop, "OF_TAXID"));
        setItemText(r, QStringLiteral("shopTaxId"), taxId);
        // Here an empty tax id line is hidden as well; the other branch only sets its text.
        setItemVisible(r, QStringLiteral("shopTaxId"), !taxId.isEmpty());
    } else {
        setItemText(r, QStringLiteral("shopAddress"),
                    joinShopAddress(l.join, firstRowText(shop, "OF_ADD1"), firstRowText(shop, "OF_ADD2"),
                                    firstRowText(shop, "OF_ADD4"), firstRowText(shop, "OF_ZIP")));
        setItemText(r, QStringLiteral("shopContact"),
                    shopContactLine(firstRowText(shop, "OF_TEL"), firstRowText(shop, "OF_FAX"),
                                    firstRowText(shop, "OF_EMAIL"),
                                    l.part5 ? QStringLiteral("Tel. ") : QStringLiteral(" Tel. ")));
        setItemText(r, QStringLiteral("shopTaxId"), shopTaxIdLine(firstRowText(shop, "OF_TAXID")));
    }

    // Logo switch. The picture is read only when it is printed; a missing one is named and the
    // document prints without it. The shop lines keep their places; the picture gets its own room.
    const bool logoOn = firstRowNumber(serv, "logo") != 0;
    // The path is joined without a separator, so appPath must end with one: "/opt/app" would give
    // "/opt/applogo.bmp".
    applyLogo(r, logoOn, v.appPath + QStringLiteral("logo.bmp"));
    // Only the case without a logo needs moves, because shopBlock has already placed the items for
    // a logo.
    if (!logoOn) {
        moveItemLeft(r, QStringLiteral("shopName"), u(l.nameXNoLogo));
        for (const char* item : {"shopAddress", "shopAddress2", "shopContact", "shopTaxId"})
            moveItemLeft(r, QLatin1String(item), u(l.linesXNoLogo));
        // A title at -1 follows the shop lines only in the intake family; elsewhere it stays where
        // the family put it. A title with its own position is set to that same position whether
        // the logo prints or not.
        if (l.titleX >= 0 || l.family == RepairFamily::Intake)
            moveItemLeft(r, QStringLiteral("title"), u(l.titleX < 0 ? l.linesXNoLogo : l.titleX));
    }

    // Customer block.
    const QString a1 = firstRowText(customer, "cust_add1"), a2 = firstRowText(customer, "cust_add2"),
                  a4 = firstRowText(customer, "cust_add4"), zip = firstRowText(customer, "cust_zip"),
                  tel = firstRowText(customer, "cust_tel"), fax = firstRowText(customer, "cust_fax"),
                  attn = firstRowText(customer, "cust_attn");
    if (quotation) {
        setItemText(r, QStringLiteral("custLine1"), joinShopAddress(AddressJoin::Plain, a1, a2, {}, {}));
        QString second = joinShopAddress(AddressJoin::Plain, a4, zip, {}, {});
        if (!tel.trimmed().isEmpty())
            second += QStringLiteral(" โทร. ") + tel.trimmed();
        setItemText(r, QStringLiteral("custLine2"), second);
    } else {
        setItemText(r, QStringLiteral("custLine1"), customerLine1(a1, a2));
        // Job sheets are the one family here that leaves the customer's fax out.
        setItemText(r, QStringLiteral("custLine2"), customerLine2(a4, zip, tel, fax, !jobSheet));
    }
    if (l.family == RepairFamily::IntakeShortForm)
        setItemText(r, QStringLiteral("custLine"), customerOneLine(a1, a2, a4, zip, tel, fax, attn, true));
    if (l.family == RepairFamily::Intake && l.bareCaptions) { // the one-box customer slip
        // Replaces the two lines set above by a single one and clears the second, or part of the
        // address would print twice. This must stay after the general customer lines.
        setItemText(r, QStringLiteral("custLine1"), customerOneLine(a1, a2, a4, zip, tel, fax, {}, false));
        setItemText(r, QStringLiteral("custLine2"), {});
    }
    if (l.family == RepairFamily::Return) {
        // The pre-printed delivery-note members split the customer differently: address 1 and 2,
        // then province, postcode and telephone without fax, then the customer code with the
        // contact person.
        if (l.part5) {
            setItemText(r, QStringLiteral("custAddress"), customerLine1(a1, a2));
            QString second = a4.trimmed();
            if (!zip.trimmed().isEmpty())
                second += QStringLiteral("  ") + zip.trimmed();
            if (!tel.trimmed().isEmpty())
                second += QStringLiteral(" Tel. ") + tel.trimmed();
            setItemText(r, QStringLiteral("custContact"), second);
            setItemText(r, QStringLiteral("custNoAttn"),
                        firstRowText(job, "cust_no") + QStringLiteral("  ") + attn.trimmed());
            // An empty number is not passed on for dashing, so the item is simply left empty.
            setItemText(r, QStringLiteral("jobNo"), servNo.isEmpty() ? QString() : dashedNumber(servNo));
        } else {
            setItemText(r, QStringLiteral("custAddress"), returnCustomerAddress(a1, a2, a4, zip));
            setItemText(r, QStringLiteral("custContact"),
                        returnCustomerContact(tel, fax, attn, l.contactPerson));
        }
    }

    // The values go in by position and must keep the member order of RepairData. The lines are
    // moved, so from here on they must be read from d.lines; category starts at -1.
    RepairData d{job, std::move(lines), customer, serv, shop, servNo, serial, firstRowText(serv, "blank")};
    const QString& category = v.category;
    // The single character is checked before the conversion, so "", "4" and "12" all leave the
    // category at -1.
    if (category.size() == 1 && category[0] >= QLatin1Char('0') && category[0] <= QLatin1Char('3'))
        d.category = category.toInt();
    // True means only the data is printed. The two rules part on values other than "0" and "1": a
    // setting of "2" or an empty one gives false under ZeroOne but true under ZeroOther.
    bool dataOnly =
        l.blank == BlankRule::ZeroOne ? d.blank == QStringLiteral("1") : d.blank != QStringLiteral("0");
    // The family's steps run after the frame's so that they can replace its texts, and they may
    // change dataOnly, which is why the hiding waits for their answer.
    switch (l.family) {
    case RepairFamily::Intake:
        dataOnly = prepareIntake(r, l, v, d, dataOnly);
        break;
    case RepairFamily::IntakeShortForm:
        dataOnly = prepareIntakeShortForm(r, l, v, d, dataOnly);
        break;
    case RepairFamily::Return:
        dataOnly = prepareReturn(r, l, v, d, dataOnly);
        break;
    case RepairFamily::JobSheet:
        dataOnly = prepareJobSheet(r, l, v, d, dataOnly);
        break;
    case RepairFamily::Quotation:
        dataOnly = prepareQuotation(r, l, v, d, dataOnly);
        break;
    }
    // This only hides and never shows, so parts that a family has already hidden stay hidden when
    // the form is printed in full.
    if (dataOnly)
        for (auto& band : r.bands())
            for (Item& it : band->items)
                if (isDesignPart(it.name))
                    it.visible = false;

    // The preview window and the print job carry the document's own title and its number.
    QString shownTitle;
    // Read after the family's steps, because shopBlock creates the title empty. The first title
    // item with text counts; if there is none, the report keeps the layout's name from the
    // constructor.
    forItems(r, QStringLiteral("title"), [&](Item& it) {
        if (shownTitle.isEmpty())
            shownTitle = it.text.trimmed();
    });
    if (!shownTitle.isEmpty())
        r.title = QStringLiteral("%1  %2").arg(shownTitle, v.jobNo).trimmed();
    return true;
}

// The slips get an empty job number and the shared state of this moment. Only their design is
// built, with no database access. Each name must exist in the layout table, as the lookup result
// is used without a test. They are held by pointer because a document can be neither copied nor
// moved.
std::vector<std::unique_ptr<RepairDocument>> residentRepairSlips() {
    std::vector<std::unique_ptr<RepairDocument>> slips;
    for (const char* name : {"TrIn1", "TrIN55form", "TPrnDOPart5", "TrOut55form"})
        slips.push_back(
            std::make_unique<RepairDocument>(*repairLayout(QLatin1String(name)), printValuesFromShared({})));
    return slips;
}

// One function object serves the whole program and is handed out by reference, so assigning to it
// changes every later preview until it is set back.
RepairPreviewer& repairPreviewer() {
    static RepairPreviewer previewer = [](RepairDocument& doc, QWidget* parent) {
        return doc.preview(parent);
    };
    return previewer;
}

// An unknown or empty layout name, such as intakeLayoutName gives for 0 or 9, ends here before a
// document is made.
bool previewRepairDocument(const QString& layoutName, const RepairPrintValues& values, QWidget* parent) {
    const RepairLayout* layout = repairLayout(layoutName);
    if (!layout)
        return false;
    // The document is local and is destroyed on return, so a previewer put in place of the default
    // must not keep a reference to it.
    RepairDocument doc(*layout, values);
    return repairPreviewer()(doc, parent);
}

} // namespace tamra::service
