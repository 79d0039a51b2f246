// Browsing a kind's documents by place or over the number list, and deleting the shown one.
#include "trade/docbrowse.h"

#include "core/mainmenu.h"
#include "platform/messages.h"
#include "trade/printchoice.h"
#include "trade/prints/tradelayouts.h"
#include "trade/tradedocwindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tamra::trade {

using tamra::db::Connection;
using tamra::db::DbError;
namespace docs = tamra::documents;

docs::SeriesList documentSeries(Connection& c, const DocumentKind& kind, const QString& head) {
    return docs::SeriesList(c, {QString::fromLatin1(kind.table), QString::fromLatin1(kind.column)}, head);
}

// ---------------------------------------------------------------------------------------------
// The number list of list mode.

void NumberList::reset(QStringList numbers) {
    // The numbers must come in ascending QString order, because moveTo(number), insert and remove
    // look them up by binary search. The last one becomes current; an empty list gives 0 - 1 = -1,
    // the mark for no current row.
    m_numbers = std::move(numbers);
    m_current = size() - 1;
}

// An index outside the list is pulled to the nearest end: with five numbers, 5 gives 4 and -1
// gives 0. The empty list is handled first because std::clamp must not be called with an upper
// bound of -1 below its lower bound of 0.
void NumberList::moveTo(int index) {
    m_current = m_numbers.isEmpty() ? -1 : std::clamp(index, 0, size() - 1);
}

// lower_bound finds the first number not below the one asked for, so equality has to be tested as
// well. When the number is not in the list, the current row stays where it was.
bool NumberList::moveTo(const QString& number) {
    const auto it = std::lower_bound(m_numbers.cbegin(), m_numbers.cend(), number);
    if (it == m_numbers.cend() || *it != number)
        return false;
    m_current = int(it - m_numbers.cbegin());
    return true;
}

// A number already in the list is made current and not entered twice. A new one goes in at its
// sorted place and becomes current: A2 put into A1, A3 gets index 1.
void NumberList::insert(const QString& number) {
    if (moveTo(number))
        return;
    const auto it = std::lower_bound(m_numbers.begin(), m_numbers.end(), number);
    m_current = int(it - m_numbers.begin());
    m_numbers.insert(m_current, number);
}

// The last number becomes current afterwards, whether or not the number was found; when the list
// is emptied, current is -1.
void NumberList::remove(const QString& number) {
    const auto it = std::lower_bound(m_numbers.begin(), m_numbers.end(), number);
    if (it != m_numbers.end() && *it == number)
        m_numbers.erase(it);
    m_current = size() - 1;
}

// ---------------------------------------------------------------------------------------------
// The position buttons.

PositionButtons positionButtonsFor(int docCount) {
    // With at least one document all four buttons start enabled, whatever the place shown; the
    // moves then narrow them through positionButtonsAfter.
    const bool any = docCount > 0;
    return {any, any, any, any};
}

// Works on a copy of the present states, so a flag a case does not set keeps its value. For
// instance, First leaves b.first alone, and Next at the edge switches off next and leaves the
// other three.
PositionButtons positionButtonsAfter(PositionMove move, bool atEdge, bool shown, PositionButtons b) {
    switch (move) {
    case PositionMove::First:
        b.previous = false;
        b.next = b.last = true;
        break;
    case PositionMove::Previous:
        // For Previous the edge means that the document now shown is at place 0, so the button
        // goes off on arrival. For Next it means that no further document was found, so next goes
        // off one press later.
        if (atEdge)
            b.previous = false;
        else
            b.previous = b.next = true;
        b.first = b.last = shown;
        break;
    case PositionMove::Next:
        if (atEdge)
            b.next = false;
        else
            b.next = b.previous = true;
        break;
    case PositionMove::Last:
        b.first = b.previous = true;
        b.next = false;
        break;
    }
    return b;
}

// ---------------------------------------------------------------------------------------------
// Deleting.

QString deleteQuestionText() {
    return QStringLiteral("การลบ จะลบใบสำคัญออกจากระบบ อาจทำให้เลขใบสำคัญกระโดดไม่ต่อเนื่องได้... ยืนยันการลบหรือไม่ ? ");
}
QString deleteConfirmText() {
    return QStringLiteral("ยืนยันการลบใบสำคัญ .. ");
}
QString deleteHasLinesText() {
    return QStringLiteral("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน...");
}
QString countersFailedText() {
    return QStringLiteral("ไม่สามารถกำหนดเลขใบสำคัญอัตโนมัติได้    ผู้ใช้งานจะต้องดำเนิการเองทันที ...");
}

namespace {

// The que row first, as every save of a number takes it.
void lockCounters(Connection& c) {
    // Setting que_id to itself changes no data but makes the transaction write the row, so another
    // transaction that writes it has to wait until this one ends.
    c.exec(QStringLiteral("UPDATE que SET que_id = que_id WHERE que_id = 1"));
}

} // namespace

// Writes into the que row the highest number found in the tables for the series of kinds 1 to 8.
// It opens no transaction and takes no lock itself: the caller must do both first, or a number
// saved between the reads and the UPDATE could be missed.
void recountTradeCounters(Connection& c) {
    QStringList sets;
    QVariantList values;
    for (int k = 1; k <= 8; ++k) {
        const DocumentKind& kind = *tradeKind(k);
        const docs::HighestNumber highest = docs::highestNumber(
            c, {QString::fromLatin1(kind.table), QString::fromLatin1(kind.column)}, tradeSeriesHead(c, kind));
        // A read the database refused reads as numbers without a highest one: never an empty counter.
        if (highest.any && highest.number.isEmpty())
            throw DbError(QStringLiteral("the highest number of a series could not be read"));
        // Column and value are appended in the same pass, so the nth placeholder belongs to the
        // nth value. The names come from the kind table and are put into the SQL text; the numbers
        // are bound.
        sets << QStringLiteral("%1 = ?").arg(QString::fromLatin1(kind.queColumn));
        values << highest.number;
    }
    // A single statement after the loop sets the counters together; if one of the reads throws,
    // none of them has been touched.
    c.exec(QStringLiteral("UPDATE que SET %1 WHERE que_id = 1").arg(sets.join(QStringLiteral(", "))), values);
}

// The recount in a transaction of its own, for a caller that has none open. The lock comes before
// the reads, and an exception leaves before the commit.
void recountTradeCountersNow(Connection& c) {
    tamra::db::Transaction t(c);
    lockCounters(c);
    recountTradeCounters(c);
    t.commit();
}

// Lock, delete the header, count the lines, recount, commit: the order matters. The recount must
// come after the delete so that the removed number no longer counts; if it was the highest of its
// series, the counter falls back to the next lower one.
DeleteOutcome deleteDocument(Connection& c, const DocumentKind& kind, const QString& number) {
    tamra::db::Transaction t(c);
    lockCounters(c);
    const int deleted = c.execCount(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(kind.table, kind.column),
                                    {tamra::db::emptyIfNull(number)});
    // Counted in the table inside the transaction, not taken from the grid, so lines that another
    // workstation has saved are seen. The line tables are searched by inv_no, whatever the kind's
    // own number column is called.
    const int lines = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE inv_no = ?").arg(kind.lineTable),
                               {tamra::db::emptyIfNull(number)})
                          .toInt();
    // Tested before the deleted count: a number whose header is already gone but which still has
    // lines gives HasLines, not Gone.
    if (lines > 0)
        return DeleteOutcome::HasLines; // rolled back
    recountTradeCounters(c);
    t.commit();
    // Gone means that no header row matched. The recounted counters are committed in that case
    // too.
    return deleted > 0 ? DeleteOutcome::Deleted : DeleteOutcome::Gone;
}

// ---------------------------------------------------------------------------------------------
// The window: position mode, list mode, the delete and the print buttons.

BusyCursor::BusyCursor() {
    // Qt keeps override cursors on a stack, so each construction needs its matching restore. The
    // callers below put the object in a small block around the database work, so the normal cursor
    // is back before a document or a message is shown, also after an exception.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

void TradeDocWindow::buildBrowseWidgets() {
    // The pages: the document itself and the document list.
    auto* root = static_cast<QBoxLayout*>(layout());
    // A stack that the window already has is used as it is; its page 0 must then be the document
    // page, since TabSheet1 is taken from there. Otherwise one is made and everything in the
    // window's layout except Panel2 moves into its first page.
    PageControl1 = findChild<QStackedWidget*>(QStringLiteral("PageControl1"));
    if (!PageControl1) {
        PageControl1 = new QStackedWidget(this);
        PageControl1->setObjectName(QStringLiteral("PageControl1"));
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet1"));
        auto* page = new QVBoxLayout(sheet);
        page->setContentsMargins(0, 0, 0, 0);
        std::vector<QLayoutItem*> items;
        // The index advances only past Panel2, because takeAt shifts the following items down.
        // With Panel2, A, B: 0 is skipped, A is taken at 1, B moves to 1 and is taken, and the
        // loop ends at count 1.
        for (int i = 0; i < root->count();) {
            if (root->itemAt(i)->widget() == Panel2)
                ++i;
            else
                items.push_back(root->takeAt(i));
        }
        for (QLayoutItem* item : items) {
            // The three kinds of item differ in ownership. addWidget makes a new item for the
            // widget, so the old wrapper is deleted. A layout is its own item and must lose its
            // parent before addLayout accepts it. A spacer is handed over as it is.
            if (QWidget* w = item->widget()) {
                page->addWidget(w);
                delete item;
            } else if (QLayout* l = item->layout()) {
                l->setParent(nullptr);
                page->addLayout(l);
            } else {
                page->addItem(item);
            }
        }
        PageControl1->addWidget(sheet);
        root->addWidget(PageControl1, 1);
    }
    TabSheet1 = PageControl1->widget(0);

    // The record navigator of list mode, beside the position buttons.
    DBNavigator1 = new QWidget(Panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    const std::pair<QToolButton**, const char*> navButtons[] = {
        {&nbFirst, "nbFirst"}, {&nbPrior, "nbPrior"}, {&nbNext, "nbNext"}, {&nbLast, "nbLast"}};
    const char* const glyphs[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(DBNavigator1);
        b->setObjectName(QString::fromLatin1(navButtons[i].second));
        b->setText(QString::fromLatin1(glyphs[i]));
        nav->addWidget(b);
        *navButtons[i].first = b;
    }
    // The navigator goes directly before Button20, in the row held by the second item of the bar's
    // layout, so both sets of buttons appear in the same place. It stays hidden until
    // showFirstDocument knows the mode.
    if (auto* bar = qobject_cast<QBoxLayout*>(Button20->parentWidget()->layout()))
        if (auto* row = qobject_cast<QBoxLayout*>(bar->itemAt(1)->layout()))
            row->insertWidget(row->indexOf(Button20), DBNavigator1);
    DBNavigator1->hide();
    connect(nbFirst, &QToolButton::clicked, this, [this] { guarded([&] { navigatorMove(PositionMove::First); }); });
    connect(nbPrior, &QToolButton::clicked, this, [this] { guarded([&] { navigatorMove(PositionMove::Previous); }); });
    connect(nbNext, &QToolButton::clicked, this, [this] { guarded([&] { navigatorMove(PositionMove::Next); }); });
    connect(nbLast, &QToolButton::clicked, this, [this] { guarded([&] { navigatorMove(PositionMove::Last); }); });

    const std::pair<QPushButton*, const char*> hints[] = {{Button20, "จุดเริ่มต้น"},
                                                           {Button18, "ถอยกลับ"},
                                                           {Button19, "เดินหน้า"},
                                                           {Button21, "จุดสุดท้าย"},
                                                           {Button22, "จุดสุดท้าย"}};
    for (const auto& [b, hint] : hints)
        b->setToolTip(QString::fromUtf8(hint));
    connect(Button20, &QPushButton::clicked, this, guard(&TradeDocWindow::Button20Click));
    connect(Button18, &QPushButton::clicked, this, guard(&TradeDocWindow::Button18Click));
    connect(Button19, &QPushButton::clicked, this, guard(&TradeDocWindow::Button19Click));
    connect(Button21, &QPushButton::clicked, this, guard(&TradeDocWindow::Button21Click));
    connect(Button22, &QPushButton::clicked, this, guard(&TradeDocWindow::Button22Click));
    connect(SpeedButton3, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton3Click));
    connect(SpeedButton9, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton9Click));
    connect(SpeedButton10, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton10Click));
    connect(SpeedButton7, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton7Click));
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, guard(&TradeDocWindow::DataSource4DataChange));
    buildSearchPage();
}

bool TradeDocWindow::listMode() const {
    // "0" selects list mode and any other value position mode. The shared setting is read at each
    // call and not kept in the window.
    return shared().BrowseMode == QLatin1String("0");
}

docs::SeriesList TradeDocWindow::series() {
    // Built anew at each call from the window's present kind and head, so a change of either takes
    // effect at the next query. v.kind must be set before.
    return documentSeries(*m_db, *v.kind, v.head);
}

void TradeDocWindow::CountDocs() {
    BusyCursor busy;
    v.DocCount = series().count();
}

// The first document shown at the set-up: the last one of the series.
void TradeDocWindow::showFirstDocument() {
    // The navigator and the four position buttons exclude each other. Button22 is not switched
    // here, as it reloads in both modes.
    DBNavigator1->setVisible(listMode());
    for (QPushButton* b : {Button20, Button18, Button19, Button21})
        b->setVisible(!listMode());
    CountDocs();
    m_positionButtons = positionButtonsFor(v.DocCount);
    if (listMode())
        LoadDocNumbers();
    else
        LoadDocByPosition(v.DocCount > 0 ? v.DocCount - 1 : 0);
}

bool TradeDocWindow::LoadDocByPosition(int position) {
    QString number;
    {
        BusyCursor busy;
        number = series().at(position);
    }
    // The place is stored even when no number was found there. The result tells whether a header
    // is held once showNumber has run, not whether the place exists.
    v.DocPosition = position;
    showNumber(number);
    return v.CurrentHeader.has_value();
}

void TradeDocWindow::LoadDocNumbers() {
    {
        BusyCursor busy;
        // reset makes the last number current, so loading the list also moves to the end of the
        // series.
        m_numbers.reset(series().all());
    }
    showNumber(m_numbers.currentNumber());
}

void TradeDocWindow::showNumber(const QString& number) {
    // The number has to be stored first, because Data_MasterDataChange is called without one.
    v.currentNumber = number;
    Data_MasterDataChange();
}

// The position buttons follow the remembered m_positionButtons, the navigator buttons the place in
// m_numbers. Outside browsing all eight are off, as are delete and the document list.
void TradeDocWindow::showPositionButtons() {
    const PositionButtons& b = m_positionButtons;
    Button20->setEnabled(browsing() && b.first);
    Button18->setEnabled(browsing() && b.previous);
    Button19->setEnabled(browsing() && b.next);
    Button21->setEnabled(browsing() && b.last);
    nbFirst->setEnabled(browsing() && !m_numbers.atFirst());
    nbPrior->setEnabled(browsing() && !m_numbers.atFirst());
    nbNext->setEnabled(browsing() && !m_numbers.atLast());
    nbLast->setEnabled(browsing() && !m_numbers.atLast());
    SpeedButton3->setEnabled(browsing() && v.CurrentHeader.has_value());
    SpeedButton5->setEnabled(browsing());
    showPrintButtons();
}

void TradeDocWindow::Button20Click() {
    QString number;
    {
        BusyCursor busy;
        number = series().first();
    }
    m_positionButtons = positionButtonsAfter(PositionMove::First, false, true, m_positionButtons);
    v.DocPosition = 0;
    showNumber(number);
}

void TradeDocWindow::Button18Click() {
    QString number;
    {
        BusyCursor busy;
        // On the key: the number before the one shown; a place when none is shown.
        number = v.DocPosition <= 0 ? series().first()
                 : v.currentNumber.isEmpty() ? series().at(v.DocPosition - 1)
                                             : series().before(v.currentNumber);
    }
    v.DocPosition = std::max(0, v.DocPosition - 1);
    // Nothing lies before the number shown, for instance because the earlier documents were
    // deleted meanwhile. The first document is loaded instead and the place is put right to 0.
    if (number.isEmpty()) {
        v.DocPosition = 0;
        BusyCursor busy;
        number = series().first();
    }
    m_positionButtons = positionButtonsAfter(PositionMove::Previous, v.DocPosition == 0, !number.isEmpty(),
                                             m_positionButtons);
    showNumber(number);
}

void TradeDocWindow::Button19Click() {
    QString number;
    // DocCount is the remembered count: with 5 documents and place 4 no query is made and number
    // stays empty, the same result as when after() finds nothing.
    if (v.DocPosition < v.DocCount - 1) {
        BusyCursor busy;
        number = v.currentNumber.isEmpty() ? series().at(v.DocPosition + 1) : series().after(v.currentNumber);
    }
    if (number.isEmpty()) {
        // At the end: nothing is loaded.
        m_positionButtons = positionButtonsAfter(PositionMove::Next, true, true, m_positionButtons);
        showPositionButtons();
        return;
    }
    // The place moves on only once a next number has been found, so a press at the end leaves it
    // unchanged.
    ++v.DocPosition;
    m_positionButtons = positionButtonsAfter(PositionMove::Next, false, true, m_positionButtons);
    showNumber(number);
}

void TradeDocWindow::Button21Click() {
    QString number;
    {
        BusyCursor busy;
        number = series().last();
    }
    m_positionButtons = positionButtonsAfter(PositionMove::Last, false, true, m_positionButtons);
    v.DocPosition = std::max(0, v.DocCount - 1);
    showNumber(number);
}

// The reload button. List mode reads all the numbers again; position mode counts again, which
// takes in documents saved at other workstations. Both end on the last document.
void TradeDocWindow::Button22Click() {
    if (listMode()) {
        LoadDocNumbers();
        return;
    }
    CountDocs();
    m_positionButtons = positionButtonsFor(v.DocCount);
    LoadDocByPosition(std::max(0, v.DocCount - 1));
}

// Relies on moveTo to hold the index in range: Previous at row 0 asks for -1 and gets 0, and in an
// empty list each move gives -1.
void TradeDocWindow::navigatorMove(PositionMove move) {
    switch (move) {
    case PositionMove::First:
        m_numbers.moveTo(0);
        break;
    case PositionMove::Previous:
        m_numbers.moveTo(m_numbers.current() - 1);
        break;
    case PositionMove::Next:
        m_numbers.moveTo(m_numbers.current() + 1);
        break;
    case PositionMove::Last:
        m_numbers.moveTo(m_numbers.size() - 1);
        break;
    }
    showNumber(m_numbers.currentNumber());
}

// A saved header: the number put into the list shown, its place among the series counted.
void TradeDocWindow::documentSaved(const QString& number) {
    if (listMode()) {
        m_numbers.insert(number);
    } else {
        BusyCursor busy;
        auto s = series();
        v.DocCount = s.count();
        // The count of lower numbers is the zero-based place itself: with four numbers below the
        // saved one, it stands at place 4.
        v.DocPosition = s.countBefore(number);
    }
    m_positionButtons = positionButtonsFor(v.DocCount);
    m_printButtons = printButtonsAfter(PrintMoment::Saved, v.DocKind, m_printButtons);
    searchListChanged();
    showNumber(number);
}

void TradeDocWindow::DataSource4DataChange() {
    v.CurrentLine = tamra::frames::currentRowKey(DBGrid2);
}

void TradeDocWindow::SpeedButton3Click() {
    // Checked here as well as through the button's enabled state. This is the first of two
    // questions; the second follows in DeleteDocument once the grid is known to have no lines.
    if (!browsing() || !v.CurrentHeader)
        return;
    if (!tamra::ui::askYesNo(deleteQuestionText(), this))
        return;
    DeleteDocument();
}

void TradeDocWindow::DeleteDocument() {
    // A quick check on the lines displayed, which spares the user the second question.
    // deleteDocument counts again in the table, because the grid may be behind it.
    if (DBGrid2->rowCount() > 0) {
        tamra::ui::info(deleteHasLinesText(), this);
        return;
    }
    if (!tamra::ui::askYesNo(deleteConfirmText(), this)) {
        // Nothing deleted; the counters are set from what the tables hold all the same.
        try {
            BusyCursor busy;
            recountTradeCountersNow(*m_db);
        } catch (const DbError& e) {
            // A lock held elsewhere is reported through failure like other lock errors. For the
            // remaining database errors the user is told that the automatic numbers could not be
            // set.
            if (e.failure() == tamra::db::Failure::Locked)
                failure(e);
            else
                tamra::ui::info(countersFailedText(), this);
        }
        return;
    }
    // A copy, because showNumber overwrites v.currentNumber while the number is still needed.
    const QString number = v.currentNumber;
    DeleteOutcome outcome;
    {
        BusyCursor busy;
        outcome = deleteDocument(*m_db, *v.kind, number);
    }
    if (outcome == DeleteOutcome::HasLines) {
        // Lines saved meanwhile at another workstation: shown, and the document stays.
        tamra::ui::info(deleteHasLinesText(), this);
        showNumber(number);
        return;
    }
    // Deleted and Gone take the same path from here: in both cases the document no longer exists
    // and has to leave the window.
    m_printButtons = printButtonsAfter(PrintMoment::CancelledOrDeleted, v.DocKind, m_printButtons);
    searchListChanged();
    if (listMode()) {
        m_numbers.remove(number);
        showNumber(m_numbers.currentNumber());
        return;
    }
    // The count is lowered without a new query: from 12 it becomes 11, and the document at place
    // 10 is shown. An empty series stays at 0 for both count and place.
    v.DocCount = std::max(0, v.DocCount - 1);
    m_positionButtons = positionButtonsFor(v.DocCount);
    LoadDocByPosition(std::max(0, v.DocCount - 1));
}

// ---------------------------------------------------------------------------------------------
// The print buttons.

void TradeDocWindow::showPrintButtons() {
    // A credit note is printed from its own window.
    const bool allowed = !creditNoteShown();
    SpeedButton9->setEnabled(allowed && m_printButtons.first);
    SpeedButton10->setEnabled(allowed && m_printButtons.receipt);
    SpeedButton7->setEnabled(allowed && m_printButtons.set);
}

void TradeDocWindow::SpeedButton9Click() {
    printDocument(PrintButton::First);
}
void TradeDocWindow::SpeedButton10Click() {
    printDocument(PrintButton::Receipt);
}
void TradeDocWindow::SpeedButton7Click() {
    printDocument(PrintButton::DocumentSet);
}

void TradeDocWindow::printDocument(PrintButton button) {
    // Repeats the condition that disables the print buttons, so a call that arrives another way
    // does nothing for a credit note either.
    if (creditNoteShown())
        return;
    const PrintChoice choice = choosePrint(m_twin.purchase, v.DocKind, button, v.line5, v.view1);
    if (!choice.handOver)
        return;
    SharedState& s = shared();
    // The window's own document and kind, whatever another window handed over meanwhile.
    s.PrintDocNo = v.CurrentHeader ? v.CurrentHeader->inv_no : QString();
    // The shared values are set before the layout is looked at: they are handed over even when no
    // layout class is named or the layout is not built. printRequestFromShared below needs them in
    // place.
    s.PrintDocKind = v.DocKind;
    s.PrintVariant = choice.variant;
    if (choice.layoutClass.isEmpty())
        return;
    if (!tradeLayoutBuilt(choice.layoutClass)) {
        tamra::ui::info(english() ? tamra::mainmenu::WindowNotBuiltEnglish : tamra::mainmenu::WindowNotBuilt, this);
        return;
    }
    TradePrintRequest request = printRequestFromShared(v.DocKind, s.PrintDocNo);
    request.preview = choice.preview;
    runTradeLayout(choice.layoutClass, request, this);
}

} // namespace tamra::trade
