/*
 * Builds the whole requisition in one call: a page header with the job, the technician and the
 * column titles, and a detail band for the part lines. One column table drives both bands, so a
 * title and the values under it share left edge, width and alignment. The rows are attached last,
 * from a query whose column names the detail fields refer to.
 */
#include "partsrequisition.h"

#include "platform/db.h"

namespace tamra::service {

using namespace tamra::report;

std::unique_ptr<Report> partsRequisition(tamra::db::Connection& c, const QString& jobNumber,
                                         const QString& technician) {
    auto r = std::make_unique<Report>();
    r->page = PageSetup::letter().withMargins(9.9, 9.9, 9.9, 9.9);
    const Font title{QStringLiteral("Tahoma"), 14, true};
    const Font body{QStringLiteral("Tahoma"), 10, false};
    Band& head = r->addBand(BandKind::PageHeader, 24);
    head.text(QStringLiteral("caption"), {0, 2, 60, 8}, QStringLiteral("เบิกอะไหล่ สำหรับ")).withFont(title);
    head.text(QStringLiteral("job"), {62, 2, 60, 8}, jobNumber).withFont(title);
    head.text(QStringLiteral("makerCaption"), {0, 11, 30, 6}, QStringLiteral("ช่าง / ผู้เบิก")).withFont(body);
    head.text(QStringLiteral("maker"), {32, 11, 100, 6}, technician).withFont(body);
    struct Col {
        const char* name;
        const char* title;
        const char* field;
        double left, width;
        Align align;
        const char* mask;
    };
    // Positions are in mm. The last column ends at 173 + 23 = 196, just inside the 215.9 - 2 * 9.9
    // = 196.1 between the margins, so widening one column means taking room from another. Each
    // field must be a column of the SELECT below.
    static const Col cols[] = {
        {"spr_no", "รหัสอะไหล่", "spr_no", 0, 28, Align::Left, ""},
        {"descrip", "ชื่ออะไหล่", "descrip", 29, 70, Align::Left, ""},
        {"qty", "จำนวน", "qty", 100, 16, Align::Right, "#,##0.##"},
        {"u_name", "หน่วย", "u_name", 118, 18, Align::Left, ""},
        {"p_peru", "ราคา/หน่วย", "p_peru", 137, 22, Align::Right, "##,###,##0.00"},
        {"disc", "ลด %", "disc", 160, 12, Align::Right, "#,##0.##"},
        {"sum", "เป็นเงิน", "sum", 173, 23, Align::Right, "##,###,##0.00"},
    };
    // The Thai titles need the UTF-8 conversion; names are plain ASCII. The prefix keeps a title's
    // item name apart from the detail item of the same column.
    for (const Col& col : cols)
        head.text(QStringLiteral("title_") + QString::fromLatin1(col.name), {col.left, 18, col.width, 5},
                  QString::fromUtf8(col.title))
            .withFont(body)
            .withAlign(col.align);
    // The titles end at 18 + 5 = 23, so the line clears them and still lies within the 24 mm band.
    head.add(Item{QStringLiteral("rule"), ItemKind::Line, {0, 23.5, 196, 0}});
    Band& line = r->addBand(BandKind::Detail, 6);
    for (const Col& col : cols) {
        Item& it = line.field(QString::fromLatin1(col.name), {col.left, 0.5, col.width, 5},
                              QString::fromLatin1(col.field))
                       .withFont(body)
                       .withAlign(col.align);
        // An empty mask marks a text column, which is printed as it comes.
        if (*col.mask)
            it.withMask(QString::fromLatin1(col.mask));
    }
    // Without the ORDER BY the database may return the lines in another order from one print to
    // the next.
    r->setRows(RowSet::fromQuery(c,
                                 QStringLiteral("SELECT spr_no, descrip, qty, u_name, p_peru, disc, sum FROM service1 "
                                                "WHERE serv_no = ? ORDER BY auto"),
                                 {tamra::db::emptyIfNull(jobNumber)}));
    return r;
}

} // namespace tamra::service
