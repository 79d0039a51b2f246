// The document list page: every document of the series or those a search finds, read a block at
// a time as the list is shown; the picked document shown on the document page.
#include "trade/docsearch.h"

#include "core/documents/serieslist.h"
#include "core/frames/documentwindow.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "registers/registerrules.h"
#include "trade/docbrowse.h"
#include "trade/tradedocwindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace tamra::trade {

using tamra::documents::PagedList;

namespace {

// The order is a contract: an entry's index is its radio button's id and its column in the list.
// documentListTitles repeats the same order, buildSearchPage formats column 4 as the amount, and
// Button6Click reads the document number from column 0, so a moved or added entry has to be
// followed in all of these.
constexpr SearchChoice kSaleChoices[] = {
    {"inv_no", "เลขใบสำคัญ", "Bill No", TextMatch::Begins},
    {"cust_name", "ชื่อ", "Cust Name", TextMatch::Contains},
    {"inv_date", "วันที่", "Date", TextMatch::Begins},
    {"inv_time", "เวลา ", "Time", TextMatch::Begins},
    {"sum_total", "จำนวนเงิน", "Total", TextMatch::Amount},
};
// Index 1 is the date here but the name in the sale table, so an index has a meaning only together
// with the window it came from.
constexpr SearchChoice kPurchaseChoices[] = {
    {"inv_no", "เลขใบสำคัญ", "Bill No", TextMatch::Begins},
    {"inv_date", "วันที่", "Date", TextMatch::Begins},
    {"cust_name", "ชื่อผู้ขาย", "Supplier Name", TextMatch::Begins},
};

// The amount column as "###,###,##0.00".
class AmountDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override {
        bool ok = false;
        // 1234.5 is shown as "1,234.50"; a value that does not parse, an empty one among them, is
        // shown as it stands.
        const double amount = value.toString().toDouble(&ok);
        return ok ? QLocale(QLocale::English).toString(amount, 'f', 2) : value.toString();
    }
};

// Enter pressed in a control.
class EnterKey : public QObject {
public:
    // The watched control becomes the parent, so the filter is deleted with it and callers need
    // not keep the pointer.
    EnterKey(QObject* watched, std::function<void()> onEnter) : QObject(watched), m_onEnter(std::move(onEnter)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_onEnter();
        // Returning true stops the key here, so the control's own handling of Enter does not run
        // as well.
        return true;
    }

private:
    std::function<void()> m_onEnter;
};

QString T(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

std::span<const SearchChoice> searchChoices(bool purchaseWindow) {
    if (purchaseWindow)
        return kPurchaseChoices;
    return kSaleChoices;
}

QStringList documentListColumns(bool purchaseWindow) {
    QStringList out;
    for (const SearchChoice& c : searchChoices(purchaseWindow))
        out << QString::fromLatin1(c.column);
    return out;
}

QStringList documentListTitles(bool purchaseWindow, bool english) {
    if (purchaseWindow)
        return english ? QStringList{"Bill No", "Date", "Supplier Name"}
                       : QStringList{T("เลขใบสำคัญ"), T("วันที่"), T("ชื่อผู้ขาย")};
    return english ? QStringList{"Bill No", "Customer Name", "Date", "Time", "Total"}
                   : QStringList{T("เลขใบสำคัญ"), T("ชื่อ"), T("วันที่"), T("เวลา"), T("จำนวนเงิน")};
}

PagedList::Query documentListQuery(tamra::db::DbKind dbKind, const DocumentKind& kind, const QString& head,
                                   bool purchaseWindow, int choice, const std::optional<QString>& typed) {
    const auto choices = searchChoices(purchaseWindow);
    // An index outside the table is moved to the nearest entry: 4 in the purchase window, which
    // has three, becomes 2.
    const SearchChoice& c = choices[size_t(std::clamp(choice, 0, int(choices.size()) - 1))];
    const QString column = QString::fromLatin1(c.column);
    const tamra::sql::Condition series =
        tamra::documents::SeriesList::condition(dbKind, QString::fromLatin1(kind.column), head);
    PagedList::Query q;
    q.columns = documentListColumns(purchaseWindow);
    q.from = QString::fromLatin1(kind.table);
    q.where = series.sql;
    // The parameters are positional: those of the series come first, and a search condition
    // appended to the where text below must append its own in the same order.
    q.params = series.params;
    q.orderColumn = column;
    // Documents with the same date, name or amount are ordered by their number, so the sequence
    // does not depend on the searched column alone.
    q.tieColumn = QString::fromLatin1(kind.column);
    if (c.match == TextMatch::Amount)
        q.orderNull = QStringLiteral("0");
    // Only nullopt means the whole series; an empty string would still go through the match below.
    if (!typed)
        return q;
    switch (c.match) {
    case TextMatch::Begins: {
        const tamra::sql::Condition begins = tamra::sql::startsWithIgnoringCase(dbKind, column, *typed);
        q.where += QStringLiteral(" AND ") + begins.sql;
        q.params += begins.params;
        break;
    }
    case TextMatch::Contains:
        // The "?" stands in for the operand, so the typed text is bound as a parameter and does
        // not become part of the SQL.
        q.where += QStringLiteral(" AND ") + tamra::sql::likeIgnoringCase(dbKind, column, QStringLiteral("?"));
        q.params << QStringLiteral("%") + tamra::sql::likeText(dbKind, *typed) + QStringLiteral("%");
        break;
    case TextMatch::Amount:
        // To the satang: the stored totals are sums of money in floating point.
        if (const auto amount = tamra::registers::parseNumber(typed->trimmed())) {
            // Typed 100 finds totals between 99.995 and 100.005, so a stored 100.0000001 is found
            // and 100.01 is not.
            q.where += QStringLiteral(" AND %1 > ? AND %1 < ?").arg(column);
            q.params << *amount - 0.005 << *amount + 0.005;
        } else {
            // Text that is not a number gives an empty list instead of falling back to the whole
            // series.
            q.where += QStringLiteral(" AND 1 = 0");
        }
        break;
    }
    return q;
}

QString nothingSearchedText(bool english) {
    return english ? QStringLiteral("No Data...") : QStringLiteral("ไม่มีรายการค้นหา...");
}

QString nothingFoundText(bool purchaseWindow, bool english) {
    if (!purchaseWindow)
        return nothingSearchedText(english);
    return english ? QStringLiteral("Not Found...") : QStringLiteral("ไม่พบรายการที่ค้นหา....");
}

// ---------------------------------------------------------------------------------------------
// The window's list page.

void TradeDocWindow::buildSearchPage() {
    Inv_Seek = new QWidget;
    Inv_Seek->setObjectName(QStringLiteral("Inv_Seek"));
    auto* page = new QVBoxLayout(Inv_Seek);
    auto* row = new QHBoxLayout;
    page->addLayout(row);
    RadioGroup3 = new QGroupBox(T("  ค้นหาโดย  "), Inv_Seek);
    RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
    auto* choices = new QHBoxLayout(RadioGroup3);
    m_searchChoice = new QButtonGroup(this);
    const bool p = m_twin.purchase;
    const auto list = searchChoices(p);
    for (int i = 0; i < int(list.size()); ++i) {
        auto* r = new QRadioButton(T(list[size_t(i)].thai), RadioGroup3);
        r->setObjectName(QStringLiteral("RadioGroup3_%1").arg(i));
        choices->addWidget(r);
        m_searchChoice->addButton(r, i);
    }
    // One button is checked from the start, so checkedId() has a valid index before the user has
    // chosen anything.
    m_searchChoice->button(0)->setChecked(true);
    row->addWidget(RadioGroup3);
    Label13 = new QLabel(T("ข้อมูลที่ค้นหา"), Inv_Seek);
    Label13->setObjectName(QStringLiteral("Label13"));
    row->addWidget(Label13);
    Edit15 = new QLineEdit(Inv_Seek);
    Edit15->setObjectName(QStringLiteral("Edit15"));
    Edit15->setMaxLength(100);
    row->addWidget(Edit15, 1);
    auto button = [&](QPushButton*& b, const char* name, const char* text) {
        b = new QPushButton(T(text), Inv_Seek);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true); // Enter presses the focused button
        row->addWidget(b);
    };
    button(Button24, "Button24", "ดูทั้งหมด");
    button(Button25, "Button25", p ? "ดูรายการ" : "ดูรายการที่ค้นหา");
    button(Button6, "Button6", "กลับ");
    DBGrid4 = tamra::frames::listView(Inv_Seek, "DBGrid4");
    Query_Search = new PagedList(*m_db, this);
    Query_Search->setObjectName(QStringLiteral("Query_Search"));
    DBGrid4->setModel(Query_Search);
    // Column 4 is sum_total in the sale list; the purchase list has no amount column.
    if (!p)
        DBGrid4->setItemDelegateForColumn(4, new AmountDelegate(DBGrid4));
    page->addWidget(DBGrid4, 1);
    PageControl1->addWidget(Inv_Seek);

    if (english()) {
        RadioGroup3->setTitle(QStringLiteral(" Search By "));
        for (int i = 0; i < int(list.size()); ++i)
            m_searchChoice->button(i)->setText(QString::fromLatin1(list[size_t(i)].english));
        Label13->setText(QStringLiteral("Search ..."));
        Button24->setText(QStringLiteral("Show All"));
        Button25->setText(QStringLiteral("Process"));
        Button6->setText(QStringLiteral("Exit"));
    }
    SpeedButton5->setEnabled(true);
    connect(SpeedButton5, &QToolButton::clicked, this, guard(&TradeDocWindow::SpeedButton5Click));
    connect(Button24, &QPushButton::clicked, this, guard(&TradeDocWindow::Button24Click));
    connect(Button25, &QPushButton::clicked, this, guard(&TradeDocWindow::Button25Click));
    connect(Button6, &QPushButton::clicked, this, guard(&TradeDocWindow::Button6Click));
    connect(m_searchChoice, &QButtonGroup::idClicked, this, guard(&TradeDocWindow::RadioGroup3Click));
    connect(DBGrid4, &QTableView::clicked, this, guard(&TradeDocWindow::DBGrid4CellClick));
    connect(Edit15, &QLineEdit::returnPressed, this, guard(&TradeDocWindow::Edit15Enter));
    // Enter on a row copies its value into Edit15 and moves the focus to Button6, so a second
    // Enter opens the document.
    new EnterKey(DBGrid4, [this] {
        guarded([&] {
            DBGrid4CellClick();
            Button6->setFocus();
        });
    });
}

void TradeDocWindow::SpeedButton5Click() {
    if (!browsing())
        return;
    // A list kept from before shows the documents saved and deleted since.
    if (m_searchStale && m_searchQuery) {
        // The row is taken before the query is replaced and then limited to the new length: with
        // row 9 selected and 8 documents left, row 7 is selected.
        const int row = DBGrid4->currentIndex().row();
        Query_Search->setQuery(*m_searchQuery);
        tamra::frames::selectRow(DBGrid4, std::min(row, Query_Search->rowCount() - 1));
    }
    m_searchStale = false;
    Panel2->hide();
    PageControl1->setCurrentWidget(Inv_Seek);
    Edit15->clear();
    Edit15->setFocus();
}

// Marks the list as out of date without reading anything; the query runs again when
// SpeedButton5Click next opens the page. With no list kept there is nothing to refresh, so the
// mark stays off.
void TradeDocWindow::searchListChanged() {
    m_searchStale = m_searchQuery.has_value();
}

void TradeDocWindow::listDocuments(const std::optional<QString>& typed) {
    const PagedList::Query q = documentListQuery(m_db->kind(), *v.kind, v.head, m_twin.purchase,
                                                 std::max(0, m_searchChoice->checkedId()), typed);
    {
        BusyCursor busy;
        Query_Search->setQuery(q);
    }
    // The query is kept because the other handlers depend on it: SpeedButton5Click runs it again
    // when stale, and DBGrid4CellClick and Button6Click take its absence to mean that nothing is
    // listed.
    m_searchQuery = q;
    m_searchStale = false;
    Query_Search->setTitles(documentListTitles(m_twin.purchase, english()));
    if (Query_Search->rowCount() > 0)
        tamra::frames::selectRow(DBGrid4, 0);
}

void TradeDocWindow::Button24Click() {
    listDocuments(std::nullopt);
}

void TradeDocWindow::Button25Click() {
    if (Edit15->text().isEmpty()) {
        tamra::ui::info(nothingSearchedText(english()), this);
        if (!m_twin.purchase)
            Button6->setFocus();
        return;
    }
    listDocuments(Edit15->text());
    if (m_twin.purchase)
        DBGrid4->setFocus();
    else
        Button6->setFocus();
}

void TradeDocWindow::Edit15Enter() {
    // The purchase window lists at once; an empty field lists every document.
    if (m_twin.purchase)
        listDocuments(Edit15->text().isEmpty() ? std::nullopt : std::optional<QString>(Edit15->text()));
    // In the sale window this is all Enter does: the search waits until Button25 is pressed.
    Button25->setFocus();
}

void TradeDocWindow::RadioGroup3Click() {
    if (m_twin.purchase)
        return;
    // The number search matches from the beginning, so the head is filled in and the user types
    // just the rest: "ABCD1" followed by "0001" finds numbers starting "ABCD10001".
    if (m_searchChoice->checkedId() == 0)
        Edit15->setText(v.head);
    else
        Edit15->clear();
    Edit15->setFocus();
}

void TradeDocWindow::DBGrid4CellClick() {
    const int row = DBGrid4->currentIndex().row();
    if (row < 0 || !m_searchQuery)
        return;
    // The value comes from the column of the choice checked now, which may not be the one the list
    // was searched by. It is the model's value, without the thousands separators the amount
    // delegate shows.
    Edit15->setText(Query_Search->value(row, std::max(0, m_searchChoice->checkedId())));
}

// Opens the selected document and leaves the page. With nothing listed it shows the message and
// still returns to the document page, so the button also serves as the way back.
void TradeDocWindow::Button6Click() {
    const bool listed = m_searchQuery && Query_Search->rowCount() > 0;
    if (!listed) {
        tamra::ui::info(nothingFoundText(m_twin.purchase, english()), this);
    } else {
        // With no current row the first document is taken; listed has already made sure that there
        // is one.
        const int row = std::max(0, DBGrid4->currentIndex().row());
        const QString number = Query_Search->value(row, 0);
        if (listMode()) {
            // A number that m_numbers cannot move to is not shown, and the document page stays on
            // what it had.
            if (m_numbers.moveTo(number))
                showNumber(number);
        } else {
            // Previous and next go on from the document's own place in the series.
            v.DocPosition = series().countBefore(number);
            m_positionButtons = positionButtonsFor(v.DocCount);
            showNumber(number);
        }
        if (m_twin.purchase) {
            // The purchase window does not keep its list. The same query with a condition that is
            // never true empties the grid, and the reset makes the next visit start without a list
            // to refresh; the sale window keeps its list and selection.
            PagedList::Query none = *m_searchQuery;
            none.where += QStringLiteral(" AND 1 = 0");
            Query_Search->setQuery(none);
            m_searchQuery.reset();
        }
    }
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

} // namespace tamra::trade
