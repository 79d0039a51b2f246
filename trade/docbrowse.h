#pragma once
// Browsing and deleting the documents of a kind: the kind's series on its number key (places
// counted as the numbers before them, moves to the next or previous number on the key), the
// number list of list mode, the position buttons' states, and the delete of a document with the
// recount of the trade counters.
#include "core/documents/serieslist.h"
#include "trade/docnumbers.h"

#include <QStringList>

namespace tamra::trade {

// The kind's numbers that begin with the series head, in number order.
tamra::documents::SeriesList documentSeries(tamra::db::Connection& c, const DocumentKind& kind, const QString& head);

// List mode: every number of the series, read once and kept in number order. A saved number
// is put in and a deleted one taken out, so the series is not read again.
class NumberList {
public:
    void reset(QStringList numbers); // in number order; the last one made current
    int size() const { return int(m_numbers.size()); }
    int current() const { return m_current; } // -1: no number
    QString currentNumber() const { return m_current >= 0 ? m_numbers.at(m_current) : QString(); }
    bool atFirst() const { return m_current <= 0; }
    bool atLast() const { return m_current < 0 || m_current == size() - 1; }
    void moveTo(int index);             // bounded to the list
    bool moveTo(const QString& number); // false (and no move) when the number is not in the list
    void insert(const QString& number); // in its place, made current
    void remove(const QString& number); // the last number made current

private:
    QStringList m_numbers;
    int m_current = -1;
};

// The position buttons (first, previous, next, last) and what each press leaves enabled.
struct PositionButtons {
    bool first = false, previous = false, next = false, last = false;
    bool operator==(const PositionButtons&) const = default;
};
enum class PositionMove { First, Previous, Next, Last };
// At the window's set-up, a refresh, a save, a cancel or a delete: all four when the kind has a
// document, none otherwise.
PositionButtons positionButtonsFor(int docCount);
// After a press. atEdge: previous found place 0, next found the last place (and loaded
// nothing). shown: the number list holds a number.
PositionButtons positionButtonsAfter(PositionMove move, bool atEdge, bool shown, PositionButtons before);

// The delete's questions and messages.
QString deleteQuestionText();
QString deleteConfirmText();
QString deleteHasLinesText();
QString countersFailedText();

// The trade counters (the eight trade kinds' columns of que, never the repair ones) set to the
// highest number of each series that the tables hold, or empty for a series without one. Runs in
// the caller's transaction after the que row was locked; throws DbError.
void recountTradeCounters(tamra::db::Connection& c);
// The recount in a transaction of its own, the que row locked first. Throws DbError.
void recountTradeCountersNow(tamra::db::Connection& c);

enum class DeleteOutcome { Deleted, Gone, HasLines };
// Deletes a header in one transaction: the que row locked first, the header deleted, its lines
// counted in the database (a line committed meanwhile by another workstation rolls the delete
// back: HasLines), and the counters recounted under the lock. Gone: the header was not there
// any more; the counters are recounted all the same. Throws DbError (nothing changed then).
DeleteOutcome deleteDocument(tamra::db::Connection& c, const DocumentKind& kind, const QString& number);

// The busy cursor while a query of browsing runs.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace tamra::trade
