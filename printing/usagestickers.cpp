/*
 * Builds the sticker grid in the constructor and leaves the texts for later: the report calls
 * fill() through its prepare callback, and false from there reports failure. fill() reads the
 * product with readUsageTexts() over a connection that is closed before the grid is filled. Both
 * grid steps must use the same grid name.
 */
#include "printing/usagestickers.h"

#include "platform/messages.h"

#include <algorithm>

namespace tamra::printing {

using namespace tamra::report;

UsageTexts readUsageTexts(tamra::db::Connection& c, const QString& productNo) {
    UsageTexts t;
    QSqlQuery q =
        c.exec(QStringLiteral("SELECT p.pro_name, h.how_type, h.how_to1, h.how_to2, h.how_to3, h.how_to4 "
                              "FROM product p LEFT JOIN how h ON h.how_no = p.how_no WHERE p.pro_no = ?"),
               {tamra::db::emptyIfNull(productNo)});
    // An unknown product gives empty texts, not an error.
    if (!q.next())
        return t;
    t.name = q.value(0).toString();
    t.type = q.value(1).toString();
    for (int i = 0; i < 4; ++i)
        t.usage[i] = q.value(2 + i).toString();
    return t;
}

Tbarcode_a12::Tbarcode_a12(StickerValues values) : m_values(std::move(values)) {
    m_report.title = QStringLiteral("ฉลากสินค้า");
    buildGrid(m_report, *labelGrid(QStringLiteral("Tbarcode_a12")));
    m_report.setRows(RowSet::single());
    // The callback holds this, so the object must stay at its address while its report is in use.
    m_report.prepare = [this](Report&) { return fill(); };
}

Tbarcode_a12::~Tbarcode_a12() = default;

bool Tbarcode_a12::fill() {
    UsageTexts t;
    {
        tamra::db::Connection c(m_values.connectionString, m_values.dbKind);
        if (!c.isOpen()) {
            tamra::ui::error(c.lastError());
            return false;
        }
        try {
            t = readUsageTexts(c, m_values.productNo);
        } catch (const tamra::db::DbError& e) {
            tamra::ui::error(failureMessage(e, QStringLiteral("อ่านข้อมูลสินค้าไม่ได้ ยังไม่ได้พิมพ์ฉลาก")));
            return false;
        }
    }
    GridValues v;
    // Keeps the index within the first three usage texts, as the fourth has its own place as
    // usageLast: level 5 becomes 2 and picks how_to3.
    const int level = std::clamp(m_values.level, 0, 2);
    v.texts = {{QStringLiteral("shop"), m_values.shopName},
               {QStringLiteral("usageType"), t.type},
               {QStringLiteral("product"), t.name},
               {QStringLiteral("usage"), t.usage[level]},
               {QStringLiteral("usageLast"), t.usage[3]}};
    v.positions.assign(m_values.stickers.begin(), m_values.stickers.end());
    v.offsetTop = m_values.offsetTop;
    v.offsetLeft = m_values.offsetLeft;
    fillGrid(m_report, *labelGrid(QStringLiteral("Tbarcode_a12")), v);
    return true;
}

} // namespace tamra::printing
