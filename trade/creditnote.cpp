/*
 * Computes credit-note amounts and stores credit notes in the tables invoice (headers) and
 * invoice1 (lines). Saving or deleting a line locks the header, changes the line, then recomputes
 * the header totals from the stored lines, all in one transaction. New notes take their number
 * first and insert the header under it; carryOver also moves the lines of a source document into
 * the new note and zeroes them there. Functions that write commit only at their end, so an early
 * return leaves the transaction uncommitted.
 */
#include "trade/creditnote.h"

#include "core/documents/billing.h"

#include <QLocale>
#include <QSqlQuery>

#include <set>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::emptyIfNull;

namespace {

// The order is a contract with lineFrom, which reads by position: 0 is the key, 1 to 15 are texts,
// 16 to 28 numbers and 29 is fg_bill. A column added in the middle shifts every index after it.
const char* const kLineColumns =
    "auto, inv_no, of_no, inv_date, inv_time, inv_ref, cust_no, pro_no, pro_name, attrib, attrib2, pro_unit, "
    "warn_date, v_status, p_bill, cut_stock, pro_qty, pro_sale, pro_result, unit_price, earn, discount, price, "
    "s_price, tax_rate, tax, old_total, total, stk_post, fg_bill";

// The pointer arrays list the members in select order, so texts[0] takes column 1 and numbers[0]
// takes column 16. Loop bounds and offsets must change together with the arrays and kLineColumns.
CreditLine lineFrom(const QSqlQuery& q) {
    auto s = [&](int i) { return q.value(i).toString(); };
    auto d = [&](int i) { return q.value(i).toDouble(); };
    CreditLine l;
    l.key = q.value(0).toLongLong();
    QString* texts[] = {&l.inv_no,  &l.of_no,   &l.inv_date, &l.inv_time,  &l.inv_ref,  &l.cust_no, &l.pro_no,
                        &l.pro_name, &l.attrib, &l.attrib2,  &l.pro_unit,  &l.warn_date, &l.v_status, &l.p_bill,
                        &l.cut_stock};
    for (int i = 0; i < 15; ++i)
        *texts[i] = s(i + 1);
    double* numbers[] = {&l.pro_qty, &l.pro_sale, &l.pro_result, &l.unit_price, &l.earn,      &l.discount, &l.price,
                         &l.s_price, &l.tax_rate, &l.tax,        &l.old_total,  &l.total,     &l.stk_post};
    for (int i = 0; i < 13; ++i)
        *numbers[i] = d(i + 16);
    l.fg_bill = q.value(29).toInt();
    return l;
}

// Qt binds a null QString as SQL NULL, which is not the same as an empty string, so every text in
// savedValues passes through here.
QVariant t(const QString& s) {
    return emptyIfNull(s);
}

// The columns a credit-note line save writes besides its document, office, date and time.
QStringList savedColumns() {
    // The names are split on a comma and one space, so that separator has to be kept across the
    // joined literals too.
    return QString::fromLatin1("inv_ref, cust_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_sale, pro_result, "
                               "pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, "
                               "p_bill, tax_rate, tax, old_total, total, cut_stock, stk_post")
        .split(QStringLiteral(", "));
}

// Values stand in exactly the order of savedColumns; the insert and the update both pair them by
// position, so a change in one list needs the same change in the other.
QVariantList savedValues(const CreditLine& l) {
    return {t(l.inv_ref),   t(l.cust_no),  t(l.pro_no), t(l.pro_name), t(l.attrib),   t(l.attrib2),  l.pro_qty,
            l.pro_sale,     l.pro_result,  t(l.pro_unit), l.unit_price, l.earn,        t(l.warn_date), l.discount,
            t(l.v_status),  l.price,       l.s_price,   l.fg_bill,     t(l.p_bill),   l.tax_rate,    l.tax,
            l.old_total,    l.total,       t(l.cut_stock), l.stk_post};
}

// Builds the placeholder list of an insert: 3 gives "?, ?, ?", and 0 gives an empty string.
QString marks(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

// Locks the header row (a credit note only, when asked); false when there is no such row.
bool lockHeader(Connection& c, const QString& number, bool creditNoteOnly) {
    return c.execCount(QStringLiteral("UPDATE invoice SET inv_no = inv_no WHERE inv_no = ?%1")
                           .arg(creditNoteOnly ? QStringLiteral(" AND inv_type = ?") : QString()),
                       creditNoteOnly ? QVariantList{number, CreditNoteType} : QVariantList{number}) == 1;
}

// Writes the header totals from the stored lines; false unless exactly one row changed.
bool writeTotals(Connection& c, const QString& number, const QString& vatMode, bool creditNoteOnly) {
    // Reads through the same connection, so lines changed earlier in the open transaction are
    // already counted.
    const CreditNoteFigures f = storedTotals(c, number, vatMode);
    QVariantList params{f.credit, f.vat, f.net, number};
    if (creditNoteOnly)
        params << CreditNoteType;
    return c.execCount(QStringLiteral("UPDATE invoice SET total = ?, discount = 0, tax = ?, sum_total = ? "
                                      "WHERE inv_no = ?%1")
                           .arg(creditNoteOnly ? QStringLiteral(" AND inv_type = ?") : QString()),
                       params) == 1;
}

HeaderSave outcome(HeaderSave::Outcome o, const QString& number = {}) {
    HeaderSave s;
    s.outcome = o;
    s.number = number;
    return s;
}

// Meant for a number that was not taken: Locked stays Locked, and every other failure becomes
// Refused.
HeaderSave refusedOrLocked(const TakenNumber& taken) {
    return outcome(taken.outcome == TakenNumber::Outcome::Locked ? HeaderSave::Outcome::Locked
                                                                 : HeaderSave::Outcome::Refused);
}

// Both fields stay empty when the document has no header row.
CardAndBirth cardAndBirth(Connection& c, const QString& number) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT cust_card, cust_birth FROM invoice WHERE inv_no = ?"), {number});
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

// The order matches the card and birth values that both header inserts pass along with it.
const QStringList& customerColumns() {
    static const QStringList columns{QStringLiteral("cust_card"), QStringLiteral("cust_birth")};
    return columns;
}

} // namespace

// Relies on tradeKind having an entry for 2, as the result is dereferenced at once.
const DocumentKind& creditNoteKind() {
    return *tradeKind(2);
}

// Groups thousands and keeps two decimals whatever the system locale: 1234.5 gives "1,234.50".
QString creditMoney(double amount) {
    return QLocale(QLocale::English).toString(amount, 'f', 2);
}

// In mode "1" the amount already contains the tax: 107 at 7 percent gives tax 7 and total 107. In
// any other mode the tax is added: 100 at 7 gives tax 7 and total 107. Nothing is rounded, and the
// sign of the amount carries through.
VatSplit vatOf(double amount, double rate, const QString& vatMode) {
    if (vatMode == QLatin1String("1")) {
        const double tax = amount - amount / ((100 + rate) / 100);
        return {tax, amount};
    }
    const double tax = amount * rate / 100;
    return {tax, amount + tax};
}

// Works from unit price, quantity and discount, not from the stored price and tax. A line of -2 at
// 50 with 10 percent discount, 7 percent tax and a mode other than "1" has net -90 and VAT -6.3,
// so credit is -90 and net -96.3; with a former value of 500, correct is 410. No lines give all
// zeros.
CreditNoteFigures CreditNoteTotals(const std::vector<CreditLine>& lines, const QString& vatMode,
                                   const std::function<double(const QString&)>& documentValue) {
    CreditNoteFigures f;
    std::set<QString> counted;
    double gross = 0;
    for (const CreditLine& l : lines) {
        // A document referred to by several lines adds its value once; lines without a reference
        // add none.
        if (!l.inv_ref.isEmpty() && counted.insert(l.inv_ref).second)
            f.former += documentValue(l.inv_ref);
        const double amount = l.unit_price * l.pro_qty;
        const double net = amount - (l.discount > 0 ? amount * l.discount / 100 : 0);
        // The line's own VAT mode wins, and the document's mode only fills in when the line has
        // none.
        const QString mode = l.v_status.isEmpty() ? vatMode : l.v_status;
        const double vat = l.tax_rate > 0 ? vatOf(net, l.tax_rate, mode).tax : 0;
        f.vat += vat;
        gross += net;
        // With tax included, the VAT is taken out here because f.net adds it back at the end.
        f.credit += mode == QLatin1String("1") ? net - vat : net;
    }
    f.correct = f.former + gross;
    f.net = f.credit + f.vat;
    return f;
}

// Unit price, discount and tax rate must be set beforehand. The credited quantity is stored
// negative, which makes the amounts negative as well: crediting 2 at 50 with 10 percent discount
// and 7 percent tax on top gives price -90, tax -6.3 and total -96.3.
void creditAmounts(CreditLine& line, double credited, const QString& vatMode) {
    line.pro_qty = -credited;
    line.pro_result = 0;
    line.stk_post = 1;
    line.earn = 1;
    line.v_status = vatMode;
    const double amount = line.unit_price * line.pro_qty;
    line.price = amount - amount * (line.discount / 100);
    const VatSplit v = vatOf(line.price, line.tax_rate, vatMode);
    line.tax = v.tax;
    line.total = v.total;
}

// Reads the lines of any document, not just credit notes. The order by key matters to carryOver,
// which compares the result with the shown lines position by position.
std::vector<CreditLine> readCreditLines(Connection& c, const QString& number) {
    std::vector<CreditLine> lines;
    QSqlQuery q = c.exec(QStringLiteral("SELECT %1 FROM invoice1 WHERE inv_no = ? ORDER BY auto").arg(kLineColumns),
                         {emptyIfNull(number)});
    while (q.next())
        lines.push_back(lineFrom(q));
    return lines;
}

// COALESCE turns the missing sum of a document without lines into 0.
double documentValue(Connection& c, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COALESCE(SUM(price), 0) FROM invoice1 WHERE inv_no = ?"), {number})
        .toDouble();
}

// CreditNoteTotals itself knows no database; the callback supplies the value of each referred
// document by query.
CreditNoteFigures storedTotals(Connection& c, const QString& number, const QString& vatMode) {
    return CreditNoteTotals(readCreditLines(c, number), vatMode,
                            [&](const QString& ref) { return documentValue(c, ref); });
}

// Key 0 means a new line, any other key an existing one. Returns false when the header is not a
// credit note, the line is not in this document, or the totals could not be written.
bool saveCreditLine(Connection& c, const CreditLine& line, const QString& vatMode) {
    tamra::db::Transaction tx(c);
    if (!lockHeader(c, line.inv_no, true))
        return false;
    if (line.key == 0) {
        const QStringList columns = QStringList{QStringLiteral("inv_no"), QStringLiteral("of_no"),
                                                QStringLiteral("inv_date"), QStringLiteral("inv_time")} +
                                    savedColumns();
        c.exec(QStringLiteral("INSERT INTO invoice1 (%1) VALUES (%2)")
                   .arg(columns.join(QStringLiteral(", ")), marks(columns.size())),
               QVariantList{t(line.inv_no), t(line.of_no), t(line.inv_date), t(line.inv_time)} + savedValues(line));
    } else {
        QStringList sets;
        for (const QString& col : savedColumns())
            sets << col + QStringLiteral(" = ?");
        // The document number, office, date and time of an existing line are not rewritten; the
        // number only helps to find the row.
        if (c.execCount(QStringLiteral("UPDATE invoice1 SET %1 WHERE auto = ? AND inv_no = ?")
                            .arg(sets.join(QStringLiteral(", "))),
                        savedValues(line) + QVariantList{line.key, line.inv_no}) != 1)
            return false;
    }
    if (!writeTotals(c, line.inv_no, vatMode, true))
        return false;
    tx.commit();
    return true;
}

// Deleting the last line is allowed: the totals are then computed from no lines and the header
// gets zeros.
bool deleteCreditLine(Connection& c, const QString& number, qlonglong key, const QString& vatMode) {
    tamra::db::Transaction tx(c);
    if (!lockHeader(c, number, true))
        return false;
    if (c.execCount(QStringLiteral("DELETE FROM invoice1 WHERE auto = ? AND inv_no = ?"), {key, number}) != 1)
        return false;
    if (!writeTotals(c, number, vatMode, true))
        return false;
    tx.commit();
    return true;
}

// The header is taken by value, so the caller's copy stays without the number; the number to go on
// with is the one in the result.
HeaderSave insertCreditNote(Connection& c, const QString& head, const DocNumber& built, TradeHeader header,
                            const CardAndBirth& customer) {
    tamra::db::Transaction tx(c);
    const TakenNumber taken = takeDocNumber(c, creditNoteKind(), head, built);
    if (!taken.ok())
        return refusedOrLocked(taken);
    header.inv_no = taken.number;
    header.inv_type = CreditNoteType;
    // The billing key is built from the document number, so it can only be made once the number is
    // taken.
    header.p_bill = tamra::documents::billingKey(header.due_date, header.inv_no, header.cust_no);
    insertHeaderRow(c, creditNoteKind(), header, customerColumns(),
                    {t(customer.cust_card), t(customer.cust_birth)});
    tx.commit();
    return outcome(HeaderSave::Outcome::Saved, taken.number);
}

// The shown lines must come in key order, as readCreditLines returns them. If the source no longer
// matches them, the result is Locked and nothing is committed, including the number taken. A
// source with a header but no lines, shown as such, gives a note with zero totals.
HeaderSave carryOver(Connection& c, const QString& head, const DocNumber& built, const QString& source,
                     const std::vector<ShownLine>& shown, const QString& today, const QString& vatMode) {
    const DocumentKind& kind = creditNoteKind();
    tamra::db::Transaction tx(c);
    // The one lock order of the trade documents: the que row, then the document's header.
    const TakenNumber taken = takeDocNumber(c, kind, head, built);
    if (!taken.ok())
        return refusedOrLocked(taken);
    if (!lockHeader(c, source, false))
        return outcome(HeaderSave::Outcome::Locked);
    const std::optional<TradeHeader> from = readHeader(c, kind, source);
    const std::vector<CreditLine> lines = readCreditLines(c, source);
    // Testing the header here as well is what allows dereferencing it after the check.
    bool asShown = from && lines.size() == shown.size();
    for (size_t i = 0; asShown && i < lines.size(); ++i)
        asShown = lines[i].key == shown[i].key;
    if (!asShown)
        return outcome(HeaderSave::Outcome::Locked);

    TradeHeader h = *from;
    h.inv_no = taken.number;
    h.inv_type = CreditNoteType;
    h.inv_date = today;
    h.ref_order = source;
    h.tax_rate = 7;
    h.p_bill = tamra::documents::billingKey(h.due_date, h.inv_no, h.cust_no);
    h.fg_bill = 0;
    h.fg_ok = paymentStatusOfTerm(h.cust_cre);
    // The source's discount is kept in cust_disc before discount itself is cleared, as writeTotals
    // also stores a discount of 0.
    h.cust_disc = from->discount;
    h.discount = 0;
    h.total = h.tax = h.sum_total = 0; // written from the copied lines below
    const CardAndBirth customer = cardAndBirth(c, source);
    // The header has to exist before the totals are written, because writeTotals only updates a
    // row and fails without one.
    insertHeaderRow(c, kind, h, customerColumns() + QStringList{"id_code1", "id_code2", "id_code3", "id_code4"},
                    {t(customer.cust_card), t(customer.cust_birth), QString(""), QString(""), QString(""),
                     QString("")});

    const QString copied = QStringLiteral(
        "INSERT INTO invoice1 (inv_no, of_no, cust_no, inv_date, inv_time, pro_no, pro_pict, pro_name, attrib, "
        "attrib2, pro_qty, pro_unit, unit_price, earn, warn_date, discount, v_status, price, s_price, fg_bill, "
        "p_bill, tax_rate, tax, total, cut_stock, stk_post) "
        "SELECT ?, of_no, cust_no, ?, ?, pro_no, pro_no, pro_name, attrib, attrib2, pro_qty, pro_unit, unit_price, "
        "earn, warn_date, discount, v_status, price, s_price, fg_bill, p_bill, tax_rate, tax, total, cut_stock, "
        "stk_post FROM invoice1 WHERE auto = ?");
    // The quantity in the condition is the one the user saw: if 5 was shown and the row now holds
    // 4, no row matches and the whole carry-over ends as Locked.
    const QString cleared = QStringLiteral(
        "UPDATE invoice1 SET pro_qty = 0, unit_price = 0, discount = 0, price = 0, s_price = 0, tax = 0, total = 0, "
        "pro_pict = pro_no WHERE auto = ? AND inv_no = ? AND pro_qty = ?");
    for (size_t i = 0; i < lines.size(); ++i) {
        // Copying comes before clearing, since the insert selects from the very row that the
        // update then sets to zero.
        c.exec(copied, {h.inv_no, t(h.inv_date), t(h.inv_time), lines[i].key});
        if (c.execCount(cleared, {lines[i].key, source, shown[i].pro_qty}) != 1)
            return outcome(HeaderSave::Outcome::Locked);
    }
    // Both documents are totalled again because lines changed in both. The source is updated
    // without the credit-note condition, as it may be of another type.
    if (!writeTotals(c, h.inv_no, vatMode, true) || !writeTotals(c, source, vatMode, false))
        return outcome(HeaderSave::Outcome::Locked);
    tx.commit();
    return outcome(HeaderSave::Outcome::Saved, h.inv_no);
}

} // namespace tamra::trade
