/*
 * Works out a trade document's number in two passes over the kind's counter column in que.
 * NextDocNo reads the counter without a lock, asks for a first number when the counter does not
 * continue the head, and returns a provisional number with the answer. takeDocNumber repeats the
 * read under the row lock inside the caller's transaction and reuses that answer, so no box opens
 * while the lock is held. The number to store is the one in TakenNumber, which can differ from the
 * provisional one.
 */
#include "trade/docnumbers.h"

#include "core/settings.h"
#include "platform/messages.h"

#include <QSqlQuery>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::emptyIfNull;
namespace docs = tamra::documents;

namespace {

const docs::NumberingTexts& texts(bool english) {
    return docs::numberingTexts(english ? docs::NumberingCaller::TradeDocumentEnglish
                                        : docs::NumberingCaller::TradeDocument);
}

// The head has to be five characters, a four-character prefix plus the kind's digit; with any
// other length no counter continues it. Head "ABCD1" is continued by "ABCD1000123", whose running
// part is "000123".
bool continuesHead(const QString& stored, const QString& head) {
    return head.size() == 5 && stored.left(5) == head;
}

bool numberStored(Connection& c, const DocumentKind& kind, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(kind.table, kind.column), {number})
               .toLongLong() > 0;
}

} // namespace

const DocumentKind* tradeKind(int docKind) {
    for (const DocumentKind& k : docs::documentKinds())
        if (k.docKind == docKind && docKind >= 1 && docKind <= 8)
            return &k;
    return nullptr;
}

QString tradeSeriesHead(Connection& c, const DocumentKind& kind) {
    const QString prefix = tamra::settings::readSorvigsys(c).text(kind.prefixColumn);
    return prefix + QLatin1Char(kind.digit);
}

LastDocNo readCounter(Connection& c, const DocumentKind& kind, const QString& head) {
    LastDocNo last;
    // A NULL counter reads as an empty string, which continues no head and so calls for a first
    // number.
    last.stored = c.scalar(QStringLiteral("SELECT %1 FROM que WHERE que_id = 1").arg(kind.queColumn)).toString();
    if (continuesHead(last.stored, head))
        last.running = last.stored.mid(5, 6);
    else
        last.firstNumber = true;
    return last;
}

LastDocNo ReadLastDocNo(Connection& c, const DocumentKind& kind, const QString& head,
                        docs::FirstNumberAnswer* answer, bool english, QWidget* parent) {
    LastDocNo last = readCounter(c, kind, head);
    // Without an answer to fill, no box is shown and firstNumber alone tells the caller.
    if (last.firstNumber && answer)
        *answer = docs::askFirstNumber(texts(english), parent);
    return last;
}

DocNumber NextDocNo(Connection& c, const DocumentKind& kind, const QString& head, bool english, QWidget* parent) {
    DocNumber out;
    const LastDocNo last = ReadLastDocNo(c, kind, head, &out.answer, english, parent);
    out.asked = last.firstNumber;
    const docs::NumberingOutcome built =
        last.firstNumber ? docs::nextNumber(head, false, std::nullopt, out.answer)
                         : docs::nextNumber(head, true, docs::runningNumberOf(last.stored), out.answer);
    out.number = built.number;
    out.accepted = built.ok();
    // An answer refused for its sign or length has had its message; the save's message follows.
    if (built.failure != docs::NumberingOutcome::Failure::Rejected)
        docs::showNumberingFailure(texts(english), built.failure, parent);
    return out;
}

TakenNumber takeDocNumber(Connection& c, const DocumentKind& kind, const QString& head, const DocNumber& built) {
    TakenNumber out;
    const QString col = QString::fromLatin1(kind.queColumn);
    // The que row first: a second workstation saving waits here, within the bounded lock wait.
    if (c.execCount(QStringLiteral("UPDATE que SET %1 = %1 WHERE que_id = 1").arg(col)) != 1)
        return out;
    // The counter may have moved since NextDocNo read it, so built.number is not used here, only
    // its answer. If another save has started the series meanwhile, that answer is dropped too.
    const LastDocNo last = readCounter(c, kind, head);
    docs::NumberingOutcome next;
    if (!last.firstNumber)
        next = docs::nextNumber(head, true, docs::runningNumberOf(last.stored), {});
    else if (built.asked)
        next = docs::nextNumber(head, false, std::nullopt, built.answer);
    else
        return out; // the counter now calls for a first number that was not asked
    if (!next.ok())
        return out;
    QString number = next.number;
    if (numberStored(c, kind, number)) {
        const docs::HighestNumber highest = docs::highestNumber(c, {QString::fromLatin1(kind.table),
                                                                    QString::fromLatin1(kind.column)}, head);
        const docs::NumberingOutcome rebuilt = docs::nextNumber(head, true, highest.running, {});
        // The rebuilt number gets one try: a series without a highest number, or a second number
        // already stored, ends as Refused.
        if (!highest.any || !rebuilt.ok() || numberStored(c, kind, rebuilt.number))
            return out;
        number = rebuilt.number;
    }
    // COALESCE and emptyIfNull let a NULL counter match the empty value read; a null QString would
    // bind as NULL, and "= NULL" matches no row.
    if (c.execCount(QStringLiteral("UPDATE que SET %1 = ? WHERE que_id = 1 AND COALESCE(%1, '') = ?").arg(col),
                    {number, emptyIfNull(last.stored)}) != 1) {
        out.outcome = TakenNumber::Outcome::Locked;
        return out;
    }
    out.outcome = TakenNumber::Outcome::Taken;
    out.number = number;
    return out;
}

QString saveRefusedText() {
    return QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
}

} // namespace tamra::trade
