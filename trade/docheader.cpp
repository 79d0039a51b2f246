/*
 * Checks a trade document's header, saves it, and finds it again by number or by its place in the
 * series. checkHeader works on the typed fields alone, while insertHeader and updateHeader each do
 * their work in a transaction of their own. The helpers values and fromRecord follow the column
 * order of kColumns, on which the reads, writes and comparisons of a header rest. Count, position
 * and number lookups share the range built by seriesRange, so a place counted by one fits the
 * others.
 */
#include "trade/docheader.h"

#include "core/documents/billing.h"
#include "core/helpers.h"
#include "platform/sqldialect.h"
#include "registers/registerrules.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

namespace {

// A column added here needs the same place in values and in fromRecord, and the 33 in
// insertHeaderRow raised with it. updateHeader splits this text at a comma followed by one space,
// so the pieces of the literal must keep exactly that separator.
const char* const kColumns =
    "inv_no, of_no, ret_no, ref_bill, p_bill, inv_type, inv_date, inv_time, warn_date, ret_date, cust_no, "
    "cust_name, sale_no, sale_name, ref_order, tax_rate, total, tax, sum_total, due_date, get_bill, fg_bill, "
    "get_money, fg_money, money_ok, fg_ok, cust_cre, cust_disc, earn, discount, fp, fg_end, fg_bye";

// Text goes through emptyIfNull so that a null string and an empty one are bound alike;
// sameApartFromTotals relies on this too, as it compares these lists.
QVariantList values(const TradeHeader& h) {
    auto t = [](const QString& s) { return QVariant(emptyIfNull(s)); };
    return {t(h.inv_no),    t(h.of_no),     t(h.ret_no),   t(h.ref_bill), t(h.p_bill),    t(h.inv_type),
            t(h.inv_date),  t(h.inv_time),  t(h.warn_date), t(h.ret_date), t(h.cust_no),  t(h.cust_name),
            t(h.sale_no),   t(h.sale_name), t(h.ref_order), h.tax_rate,    h.total,        h.tax,
            h.sum_total,    t(h.due_date),  t(h.get_bill), h.fg_bill,     t(h.get_money), h.fg_money,
            t(h.money_ok),  h.fg_ok,        t(h.cust_cre), h.cust_disc,   h.earn,         h.discount,
            t(h.fp),        t(h.fg_end),    t(h.fg_bye)};
}

// The indexes 0 to 32 are places in kColumns, so the query must select exactly that list. A column
// put in the middle shifts each index after it, and the compiler would not notice.
TradeHeader fromRecord(const QSqlQuery& q) {
    auto s = [&](int i) { return q.value(i).toString(); };
    auto d = [&](int i) { return q.value(i).toDouble(); };
    auto n = [&](int i) { return q.value(i).toInt(); };
    TradeHeader h;
    h.inv_no = s(0), h.of_no = s(1), h.ret_no = s(2), h.ref_bill = s(3), h.p_bill = s(4), h.inv_type = s(5);
    h.inv_date = s(6), h.inv_time = s(7), h.warn_date = s(8), h.ret_date = s(9), h.cust_no = s(10);
    h.cust_name = s(11), h.sale_no = s(12), h.sale_name = s(13), h.ref_order = s(14);
    h.tax_rate = d(15), h.total = d(16), h.tax = d(17), h.sum_total = d(18);
    h.due_date = s(19), h.get_bill = s(20), h.fg_bill = n(21), h.get_money = s(22), h.fg_money = n(23);
    h.money_ok = s(24), h.fg_ok = n(25), h.cust_cre = s(26), h.cust_disc = d(27), h.earn = d(28);
    h.discount = d(29), h.fp = s(30), h.fg_end = s(31), h.fg_bye = s(32);
    return h;
}

// A half-open range: the first mark takes the series head, the second seriesEnd of the head, bound
// in that order before later parameters. For a column inv_no the text is "inv_no >= ? AND inv_no <
// ?".
QString seriesRange(const DocumentKind& kind) {
    return QStringLiteral("%1 >= ? AND %1 < ?").arg(kind.column);
}

} // namespace

// Zeroes the ignored fields in two copies and compares the rest through values, so a column added
// there is compared as well. Headers with totals of 100 and 250 are equal here; a different
// due_date makes them unequal.
bool TradeHeader::sameApartFromTotals(const TradeHeader& o) const {
    TradeHeader a = *this, b = o;
    a.total = b.total = a.tax = b.tax = a.sum_total = b.sum_total = a.discount = b.discount = 0;
    a.fg_ok = b.fg_ok = a.fg_bill = b.fg_bill = 0; // the billing windows' own
    return values(a) == values(b);
}

// The texts are filled by position: date, emptyTerm, salesperson, wrongTerm, partner. Reordering
// the fields of HeaderCheckTexts would swap messages without a compile error. In Thai only the
// partner text depends on purchase.
HeaderCheckTexts headerCheckTexts(bool purchase, bool english) {
    if (!english)
        return {QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ..."), QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ..."),
                QStringLiteral("ข้อมูล พนักงาน ไม่ถูกต้อง ..."), QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้"),
                purchase ? QStringLiteral("ขาดรายละเอียดผู้ขาย ไม่สามรถบันทึกได้ ")
                         : QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ")};
    if (purchase)
        return {QStringLiteral("Data Date Error ..."), QStringLiteral("Data Credit Error ..."),
                QStringLiteral("Data Sales Error ..."), QStringLiteral("Credit incorrect..."),
                QStringLiteral("Sales incorrect...")};
    return {QStringLiteral("Date incorrect ..."), QStringLiteral("Credit incorrect ..."),
            QStringLiteral("Sales incorrect ..."), QStringLiteral("Credit incorrect..."),
            QStringLiteral("Custermer incorrect...")};
}

// The first three checks exclude each other, so they add at most one message. The last two run
// only after those pass, and may both add one: a good date, a salesperson, a term that is no code
// and a blank partner give two messages with focusTerm set.
HeaderCheck checkHeader(const QString& date, const QString& term, const QString& salesperson,
                        const QString& partnerCode, const HeaderCheckTexts& texts) {
    HeaderCheck out;
    if (!tamra::IsValidThaiDate(date))
        out.messages << texts.date;
    else if (term.isEmpty())
        out.messages << texts.emptyTerm;
    else if (salesperson.isEmpty())
        out.messages << texts.salesperson;
    if (!out.ok())
        return out;
    // A term is accepted from either language's list, whichever language the window shows. A term
    // of blanks passes the isEmpty test above and is judged here.
    if (!tamra::registers::isCreditTerm(term, false) && !tamra::registers::isCreditTerm(term, true)) {
        out.messages << texts.wrongTerm;
        out.focusTerm = true;
    }
    if (partnerCode.trimmed().isEmpty())
        out.messages << texts.partner;
    return out;
}

// Relies on the cash term being the first entry of both lists; reordering creditTerms would change
// which headers are saved as paid. The comparison is exact, so a term with extra blanks gives 0.
int paymentStatusOfTerm(const QString& term) {
    return term == tamra::registers::creditTerms(false).first() || term == tamra::registers::creditTerms(true).first()
               ? 1
               : 0;
}

int documentCount(Connection& c, const DocumentKind& kind, const QString& head) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(kind.table, seriesRange(kind)),
                    {emptyIfNull(head), tamra::documents::seriesEnd(head)})
        .toInt();
}

// Places count from 0 in number order. A negative place, as a step back from the first number
// gives, returns an empty string without a query.
QString numberAtPosition(Connection& c, const DocumentKind& kind, const QString& head, int position) {
    if (position < 0)
        return {};
    const QString sql = tamra::sql::page(
        c.kind(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(kind.column, kind.table, seriesRange(kind)),
        position, 1);
    return c.scalar(sql, {emptyIfNull(head), tamra::documents::seriesEnd(head)}).toString();
}

// Counts the series' numbers below the given one, which is the inverse of numberAtPosition: with
// three smaller numbers the place is 3. A number that is not stored gets the place it would take,
// so the result does not prove that it exists.
int positionOf(Connection& c, const DocumentKind& kind, const QString& head, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 AND %3 < ?").arg(kind.table, seriesRange(kind),
                                                                                    kind.column),
                    {emptyIfNull(head), tamra::documents::seriesEnd(head), number})
        .toInt();
}

std::optional<TradeHeader> readHeader(Connection& c, const DocumentKind& kind, const QString& number) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(kColumns, kind.table, kind.column),
                         {emptyIfNull(number)});
    if (!q.next())
        return std::nullopt;
    return fromRecord(q);
}

// Opens no transaction and derives nothing: p_bill and inv_no must already be set. The 33 marks
// must match the length of kColumns and of values.
void insertHeaderRow(Connection& c, const DocumentKind& kind, const TradeHeader& header) {
    QStringList marks;
    for (int i = 0; i < 33; ++i)
        marks << QStringLiteral("?");
    c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(kind.table, kColumns, marks.join(QStringLiteral(", "))),
           values(header));
}

// The header is taken by value because its number and billing key are replaced here. Taking the
// number and inserting the row share one transaction, so a failed insert does not leave the number
// committed as used.
HeaderSave insertHeader(Connection& c, const DocumentKind& kind, const QString& head, const DocNumber& built,
                        TradeHeader header) {
    HeaderSave out;
    tamra::db::Transaction t(c);
    const TakenNumber taken = takeDocNumber(c, kind, head, built);
    if (!taken.ok()) {
        out.outcome = taken.outcome == TakenNumber::Outcome::Locked ? HeaderSave::Outcome::Locked
                                                                    : HeaderSave::Outcome::Refused;
        return out;
    }
    // The number comes before the key, since billingKey is built from inv_no; the number finally
    // taken counts, not the one in the header passed in.
    header.inv_no = taken.number;
    header.p_bill = tamra::documents::billingKey(header.due_date, header.inv_no, header.cust_no);
    insertHeaderRow(c, kind, header);
    t.commit();
    out.outcome = HeaderSave::Outcome::Saved;
    out.number = taken.number;
    return out;
}

// The outcome starts as Locked, so each early return reports the lock message, and only the commit
// turns it into Saved. Setting the key column to itself changes no data but makes the database
// hold the row for this transaction.
HeaderSave updateHeader(Connection& c, const DocumentKind& kind, const TradeHeader& header, const TradeHeader& asRead) {
    HeaderSave out;
    out.outcome = HeaderSave::Outcome::Locked;
    tamra::db::Transaction t(c);
    // The header row is locked before it is read again.
    if (c.execCount(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %2 = ?").arg(kind.table, kind.column),
                    {header.inv_no}) != 1)
        return out;
    // Read after the lock, so no other save can come between this comparison and the UPDATE below.
    const auto now = readHeader(c, kind, header.inv_no);
    if (!now || !now->sameApartFromTotals(asRead))
        return out;
    TradeHeader h = header;
    // With an unchanged credit term the status just read replaces the caller's; with a changed
    // term the caller's fg_ok is written.
    if (h.cust_cre == now->cust_cre)
        h.fg_ok = now->fg_ok; // a billing status set meanwhile stays
    h.p_bill = tamra::documents::billingKey(h.due_date, h.inv_no, h.cust_no);
    QStringList sets;
    for (const QString& col : QString::fromLatin1(kColumns).split(QStringLiteral(", ")))
        sets << col + QStringLiteral(" = ?");
    // The number goes last, behind the column values, because the WHERE mark follows the SET
    // marks.
    QVariantList params = values(h);
    params << h.inv_no;
    if (c.execCount(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(kind.table, sets.join(QStringLiteral(", ")),
                                                                      kind.column),
                    params) != 1)
        return out;
    t.commit();
    out.outcome = HeaderSave::Outcome::Saved;
    out.number = h.inv_no;
    return out;
}

} // namespace tamra::trade
