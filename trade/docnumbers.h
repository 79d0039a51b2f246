#pragma once
// Numbers of trade documents: the last number a kind's counter in que holds, the first-number
// box of a series whose counter does not continue it, the next number built before a save, and
// the number taken inside the save's transaction under the que row's lock.
#include "core/documents/documentkinds.h"
#include "core/documents/numbering.h"
#include "platform/db.h"

#include <QString>

class QWidget;

namespace tamra::trade {

using tamra::documents::DocumentKind;

// The trade kind 1 to 8 of the shared table of document kinds; nullptr for any other number.
const DocumentKind* tradeKind(int docKind);
// The series head of a kind from the settings row's prefix (kind 6 takes the prefix of kind 5,
// kind 8 that of kind 7, as the table of kinds names them).
QString tradeSeriesHead(tamra::db::Connection& c, const DocumentKind& kind);

// What the counter column holds for a series head.
struct LastDocNo {
    QString stored;           // the counter's value
    QString running;          // its characters 6 to 11, when it continues the head
    bool firstNumber = false; // the counter does not continue the head: a first number is needed
};
// The counter of the kind as it stands, read on its own (no box).
LastDocNo readCounter(tamra::db::Connection& c, const DocumentKind& kind, const QString& head);
// The counter of the kind; when it does not continue the head, the first-number box is asked
// (askFirstNumber shows the messages on the typed text, which can follow each other) and its
// answer returned.
LastDocNo ReadLastDocNo(tamra::db::Connection& c, const DocumentKind& kind, const QString& head,
                        tamra::documents::FirstNumberAnswer* answer, bool english, QWidget* parent);

// The number the save will try, built before its transaction (nothing is written), with the
// first-number answer when the box was asked.
struct DocNumber {
    QString number;
    bool accepted = false;
    tamra::documents::FirstNumberAnswer answer; // Taken with its six digits when asked and given
    bool asked = false;
};
DocNumber NextDocNo(tamra::db::Connection& c, const DocumentKind& kind, const QString& head, bool english,
                    QWidget* parent);

// The number taken in the save's transaction: the que row locked first, the counter read again
// under the lock and advanced (the update names the value read); a number already stored in the
// kind's header table is rebuilt once from the series' highest number.
struct TakenNumber {
    enum class Outcome { Taken, Refused, Locked };
    Outcome outcome = Outcome::Refused;
    QString number;
    bool ok() const { return outcome == Outcome::Taken; }
};
// Runs inside the caller's transaction; throws DbError when the database refuses a statement
// (a lock not granted within the bounded wait among them).
TakenNumber takeDocNumber(tamra::db::Connection& c, const DocumentKind& kind, const QString& head,
                          const DocNumber& built);

// The messages of the header save.
QString saveRefusedText();

} // namespace tamra::trade
