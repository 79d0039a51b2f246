/*
 * Builds the text lines and page measures that printed documents share, and changes the items of a
 * report layout in place. The line builders rest on one helper that drops a blank value together
 * with its prefix. Items are reached by name across all bands, and a name that matches nothing is
 * passed over silently. The logo step joins the two sides: it loads the picture, gathers the
 * visible neighbours of the logo item in each band, and asks the room search where the picture
 * fits. No state is kept here between calls; what changes is the report passed in.
 */
#include "core/documents/printrules.h"

#include "core/helpers.h"
#include "platform/messages.h"
#include "platform/report/mask.h"

#include <QStringList>

#include <algorithm>

namespace tamra::documents {

using namespace tamra::report;

QString appendPart(QString line, const QString& prefix, const QString& value) {
    const QString v = value.trimmed();
    if (!v.isEmpty())
        line += prefix + v;
    return line;
}

QString joinShopAddress(AddressJoin join, const QString& add1, const QString& add2, const QString& add4,
                        const QString& zip) {
    const QStringList parts{add1.trimmed(), add2.trimmed(), add4.trimmed(), zip.trimmed()};
    QString line;
    switch (join) {
    case AddressJoin::Spaced:
        for (const QString& p : parts)
            if (!p.isEmpty())
                line += QLatin1Char(' ') + p;
        break;
    // Empty parts keep their two blanks here, unlike in the other joins: "A", "", "C", "D" gives
    // "A", four blanks, "C", two blanks, "D".
    case AddressJoin::DoubleSpaced:
        line = parts[0];
        for (int i = 1; i < parts.size(); ++i)
            line += QStringLiteral("  ") + parts[i];
        break;
    case AddressJoin::Plain:
        for (const QString& p : parts)
            if (!p.isEmpty())
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + p;
        break;
    }
    return line;
}

QString shopContactLine(const QString& tel, const QString& fax, const QString& email,
                        const QString& telPrefix) {
    // The separating blank belongs to each prefix, so a missing part leaves no gap: telephone
    // "02", no fax and email "x" give " Tel. 02 Email : x".
    QString line = appendPart({}, telPrefix, tel);
    line = appendPart(line, QStringLiteral(" Fax. "), fax);
    return appendPart(line, QStringLiteral(" Email : "), email);
}

QString shopTaxIdLine(const QString& taxId) {
    return appendPart({}, QStringLiteral("เลขประจำตัวผู้เสียภาษี  "), taxId);
}

QString moneyText(double amount) {
    return formatFloat(amount, QStringLiteral("##,###,##0.00"));
}

// The wording is fed fixed notation with two decimals, so 1234.5 goes in as "1234.50" and a large
// amount never arrives with an exponent.
QString amountInWords(double amount) {
    return QLatin1Char('<') + tamra::BahtTextThai(QString::number(amount, 'f', 2)) + QLatin1Char('>');
}

// Cuts by position without checking the length: "68011000012" gives "6801-1-000012", characters
// past the eleventh are dropped, and a shorter text still gets both dashes.
QString dashedNumber(const QString& number) {
    return number.left(4) + QLatin1Char('-') + number.mid(4, 1) + QLatin1Char('-') + number.mid(5, 6);
}

double bottomMargin(BottomRule rule, double prnTop, double designBottom) {
    switch (rule) {
    case BottomRule::Letter:
        // Top and bottom add up to 12.5: a top of 5 gives 7.5, and a top above 12.5 gives a
        // negative bottom.
        return 12.5 - prnTop;
    case BottomRule::HalfLetter:
        return 22 - prnTop;
    case BottomRule::Design:
        break;
    }
    return designBottom;
}

Margins printMargins(double prnTop, double prnLeft, BottomRule rule, const Margins& design) {
    return {prnTop, prnLeft, bottomMargin(rule, prnTop, design.bottom), design.right};
}

void setItemText(Report& r, const QString& name, const QString& text) {
    forItems(r, name, [&](Item& it) { it.text = text; });
}

void setItemVisible(Report& r, const QString& name, bool on) {
    forItems(r, name, [&](Item& it) { it.visible = on; });
}

void moveItemLeft(Report& r, const QString& name, double x) {
    forItems(r, name, [&](Item& it) { it.rect.moveLeft(x); });
}

QString firstRowText(const RowSet& rows, const char* column) {
    return rows.count() > 0 && rows.column(QLatin1String(column)) >= 0
               ? rows.value(0, QLatin1String(column)).toString()
               : QString();
}

// Missing text, or text that is not a number, reads as 0, so a caller cannot tell a stored zero
// from an absent row or column.
double firstRowNumber(const RowSet& rows, const char* column) {
    return firstRowText(rows, column).toDouble();
}

// Tries every rectangle between two x edges and two y edges. A 200 x 100 picture in a 40 x 30 area
// whose top 9 are taken, with a gap of 1, gets the room from y = 10 to 30: scale min(40/200,
// 20/100) = 0.2, so a rect of 40 x 20.
QRectF pictureRoom(const QSizeF& picture, const QRectF& area, const std::vector<QRectF>& taken, double gap) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    // The free rectangles worth trying run between the edges of the area and of what is taken.
    std::vector<double> xs{area.left(), area.right()}, ys{area.top(), area.bottom()};
    std::vector<QRectF> blocked;
    for (const QRectF& t : taken) {
        const QRectF b = t.adjusted(-gap, -gap, gap, gap);
        if (!b.intersects(area))
            continue;
        blocked.push_back(b);
        for (double x : {b.left(), b.right()})
            if (x > area.left() && x < area.right())
                xs.push_back(x);
        for (double y : {b.top(), b.bottom()})
            if (y > area.top() && y < area.bottom())
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double bestScale = 0;
    QRectF best;
    for (std::size_t l = 0; l < xs.size(); ++l)
        for (std::size_t r = l + 1; r < xs.size(); ++r)
            for (std::size_t t = 0; t < ys.size(); ++t)
                for (std::size_t b = t + 1; b < ys.size(); ++b) {
                    const QRectF room(QPointF(xs[l], ys[t]), QPointF(xs[r], ys[b]));
                    const double scale =
                        std::min(room.width() / picture.width(), room.height() / picture.height());
                    // The cheap scale test comes before the overlap scan. Of rooms with equal
                    // scale the first found stays, which is the one starting further left.
                    if (scale <= bestScale + 1e-9)
                        continue;
                    // Touching edges are free: only a real overlap blocks a room.
                    const bool free = std::none_of(blocked.begin(), blocked.end(), [&](const QRectF& k) {
                        return room.intersected(k).width() > 1e-9 && room.intersected(k).height() > 1e-9;
                    });
                    if (free) {
                        bestScale = scale;
                        best = QRectF(room.topLeft(), picture * scale);
                    }
                }
    return best;
}

bool applyLogo(Report& r, bool switchOn, const QString& path, QWidget* parent) {
    QImage picture;
    if (switchOn) {
        picture = QImage(path);
        if (picture.isNull())
            tamra::ui::warning(QStringLiteral("ไม่พบไฟล์โลโก้ \"%1\" จะพิมพ์โดยไม่มีโลโก้").arg(path), parent);
    }
    const bool shown = !picture.isNull();
    for (auto& band : r.bands()) {
        Item* logo = band->find(LogoItem);
        if (!logo)
            continue;
        logo->visible = shown;
        if (!shown)
            continue;
        // Hidden items take no room. A line's rect is widened by half its pen above and below,
        // since the stroke is drawn around it.
        std::vector<QRectF> taken;
        for (const Item& it : band->items)
            if (&it != logo && it.visible)
                taken.push_back(it.kind == ItemKind::Line
                                    ? it.rect.adjusted(0, -it.penWidth / 2, 0, it.penWidth / 2)
                                    : it.rect);
        const QRectF room = pictureRoom(QSizeF(picture.size()), logo->rect, taken);
        logo->imagePath = path;
        // This overwrites the design rect, so a second run on the same report would search only
        // inside the room found by the first.
        logo->rect = room;
        logo->visible = !room.isEmpty();
    }
    return shown;
}

} // namespace tamra::documents
