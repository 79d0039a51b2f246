// The credit-note window's two further pages: the document list, whose search moves the
// window through the series, and the customer search.
#include "trade/creditnotewindow.h"

#include "core/documents/pagedlist.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra::trade {

using tamra::frames::FieldEdit;

// Called from buildWidgets once PageControl1 exists and TabSheet1 is already in it. It makes both
// pages and their models; the lists get their queries later, numberList in SpeedButton5Click and
// list_cust in Edit2KeyPress, so each opening of a page sets its query anew.
void Tcreditnote1::buildPages() {
    auto label = [](QWidget* page, const char* name) {
        auto* l = new QLabel(page);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // The button comes in as a reference to the member pointer, so the member is set before
    // buildPages connects its signals.
    auto push = [this](QPushButton*& b, QWidget* page, const char* name) {
        b = new QPushButton(page);
        b->setObjectName(QString::fromLatin1(name));
    };
    // Each item holds the address of a radio button member, which the loop fills. The buttons
    // share the group box as parent, and Qt keeps sibling radio buttons exclusive, so no button
    // group is needed.
    auto radios = [](QGroupBox*& g, QWidget* page, const char* name, std::initializer_list<std::pair<QRadioButton**, const char*>> items) {
        g = new QGroupBox(page);
        g->setObjectName(QString::fromLatin1(name));
        auto* l = new QHBoxLayout(g);
        for (auto [r, n] : items) {
            *r = new QRadioButton(g);
            (*r)->setObjectName(QString::fromLatin1(n));
            l->addWidget(*r);
        }
    };

    // The document list page.
    Inv_Seek = new QWidget;
    Inv_Seek->setObjectName(QStringLiteral("Inv_Seek"));
    PageControl1->addWidget(Inv_Seek);
    auto* seek = new QVBoxLayout(Inv_Seek);
    radios(RadioGroup3, Inv_Seek, "RadioGroup3",
           {{&RadioGroup3Items[0], "RadioGroup3Number"}, {&RadioGroup3Items[1], "RadioGroup3Date"},
            {&RadioGroup3Items[2], "RadioGroup3Name"}});
    // One choice has to be checked from the start, because DBGrid4CellClick and locateDocument
    // turn the checked button into a column index.
    RadioGroup3Items[0]->setChecked(true);
    seek->addWidget(RadioGroup3);
    auto* find = new QHBoxLayout;
    seek->addLayout(find);
    find->addWidget(label(Inv_Seek, "Label9"));
    Edit19 = new FieldEdit(Inv_Seek, 200);
    Edit19->setObjectName(QStringLiteral("Edit19"));
    // The filter is what makes Enter work here: eventFilter looks the field up in its handler
    // table and calls Edit19KeyPress.
    Edit19->installEventFilter(this);
    find->addWidget(Edit19);
    push(Button6, Inv_Seek, "Button6");
    find->addWidget(Button6);
    DBGrid4 = tamra::frames::listView(Inv_Seek, "DBGrid4");
    DBGrid4->installEventFilter(this);
    numberList = new tamra::documents::PagedList(*m_db, this);
    DBGrid4->setModel(numberList);
    seek->addWidget(DBGrid4);
    for (QRadioButton* r : RadioGroup3Items)
        connect(r, &QRadioButton::clicked, this, guard(&Tcreditnote1::RadioGroup3Click));
    connect(Button6, &QPushButton::clicked, this, guard(&Tcreditnote1::Button6Click));
    connect(DBGrid4, &QTableView::clicked, this, [this](const QModelIndex&) { guarded([&] { DBGrid4CellClick(); }); });
    // This has to follow setModel, since a view gets a new selection model with each model it is
    // given. Column 0 of the current row is the document number, so moving through the list moves
    // the whole window. The page test keeps changes of the current row from changing the document
    // while another page is in front.
    connect(DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                guarded([&] {
                    if (current.isValid() && PageControl1->currentWidget() == Inv_Seek)
                        showNumber(numberList->value(current.row(), 0));
                });
            });

    // The partner search page.
    fine_cust_mobile = new QWidget;
    fine_cust_mobile->setObjectName(QStringLiteral("fine_cust_mobile"));
    PageControl1->addWidget(fine_cust_mobile);
    auto* cust = new QVBoxLayout(fine_cust_mobile);
    radios(RadioGroup2, fine_cust_mobile, "RadioGroup2",
           {{&RadioGroup2Code, "RadioGroup2Code"}, {&RadioGroup2Name, "RadioGroup2Name"}});
    cust->addWidget(RadioGroup2);
    auto* search = new QHBoxLayout;
    cust->addLayout(search);
    search->addWidget(label(fine_cust_mobile, "Label43"));
    Edit26 = new FieldEdit(fine_cust_mobile, 200);
    Edit26->setObjectName(QStringLiteral("Edit26"));
    Edit26->installEventFilter(this);
    search->addWidget(Edit26);
    push(Button7, fine_cust_mobile, "Button7");
    push(Button3, fine_cust_mobile, "Button3");
    search->addWidget(Button7);
    search->addWidget(Button3);
    DBGrid1 = tamra::frames::listView(fine_cust_mobile, "DBGrid1");
    DBGrid1->installEventFilter(this);
    // Parented to the window, not to the grid, since the window also reads it directly in
    // Button7Click and DBGrid1CellClick.
    list_cust = new tamra::documents::PagedList(*m_db, this);
    DBGrid1->setModel(list_cust);
    cust->addWidget(DBGrid1);
    connect(RadioGroup2Code, &QRadioButton::clicked, this, guard(&Tcreditnote1::RadioGroup2Click));
    connect(RadioGroup2Name, &QRadioButton::clicked, this, guard(&Tcreditnote1::RadioGroup2Click));
    connect(Button7, &QPushButton::clicked, this, guard(&Tcreditnote1::Button7Click));
    connect(Button3, &QPushButton::clicked, this, guard(&Tcreditnote1::Button3Click));
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex&) { guarded([&] { DBGrid1CellClick(); }); });
}

void Tcreditnote1::RadioGroup2Click() {
    Edit26->clear();
    Edit26->setFocus(Qt::OtherFocusReason);
}

// Copies the current row's number or name into the search field, by the radio choice. Columns 0
// and 1 follow the column order cust_no, cust_name given to setQuery in Edit2KeyPress; changing
// that order means changing the indexes here and in Button7Click.
void Tcreditnote1::DBGrid1CellClick() {
    const int row = DBGrid1->currentIndex().row();
    if (row >= 0)
        Edit26->setText(list_cust->value(row, RadioGroup2Code->isChecked() ? 0 : 1));
}

// Enter in the customer search. A name is left to the list's own locate. A code can't be found
// that way, because the list is sorted by name, so the code is resolved to a customer first and
// then turned into a row position. Afterwards the field takes the found row's text and focus goes
// to Button7, so a second press can accept it.
void Tcreditnote1::Edit26KeyPress() {
    const QString typed = Edit26->text();
    int row = -1;
    if (RadioGroup2Code->isChecked()) {
        const tamra::sql::Condition same = tamra::sql::equalsIgnoringCase(m_db->kind(), QStringLiteral("cust_no"), typed);
        // COALESCE makes a missing name an empty text, so that it can take part in the comparisons
        // of the count below; a comparison with NULL would never be true.
        QSqlQuery q = m_db->exec(
            tamra::sql::firstRows(m_db->kind(),
                                  QStringLiteral("SELECT COALESCE(cust_name, ''), cust_no FROM customer WHERE %1 "
                                                 "ORDER BY cust_no")
                                      .arg(same.sql),
                                  1),
            same.params);
        // The row is the count of customers sorting ahead by name and then number. With A/3, B/1
        // and B/2 in the table, code 2 gives name B: A is less, B/1 has the same name and a lower
        // number, so the count is 2, the third row. If no customer has the code, row stays -1.
        if (q.next())
            row = m_db
                      ->scalar(QStringLiteral("SELECT COUNT(*) FROM customer WHERE COALESCE(cust_name, '') < ? OR "
                                              "(COALESCE(cust_name, '') = ? AND cust_no < ?)"),
                               {q.value(0), q.value(0), q.value(1)})
                      .toInt();
    } else {
        row = list_cust->locate(typed);
    }
    tamra::frames::selectRow(DBGrid1, row);
    DBGrid1CellClick();
    Button7->setFocus(Qt::OtherFocusReason);
}

// The page changes first because takeCustomer may put the focus in Edit2, which lies on TabSheet1.
// Without a current row an empty code is passed, and takeCustomer reports it if no customer is
// found.
void Tcreditnote1::Button7Click() {
    showPage(TabSheet1);
    const int row = DBGrid1->currentIndex().row();
    takeCustomer(row >= 0 ? list_cust->value(row, 0) : QString());
}

// Leaves the search without calling takeCustomer, so the draft and its customer stay as they were.
void Tcreditnote1::Button3Click() {
    showPage(TabSheet1);
    Edit2->setFocus(Qt::OtherFocusReason);
}

// The order matters. Inv_Seek must be in front before a row is selected, or the currentRowChanged
// handler ignores the change, and the query must be set before selectDocumentRow, whose row
// position counts the same series in the same inv_no order.
void Tcreditnote1::SpeedButton5Click() {
    showPage(Inv_Seek);
    const tamra::sql::Condition series = seriesRows();
    numberList->setQuery({{QStringLiteral("inv_no"), QStringLiteral("inv_date"), QStringLiteral("cust_name")},
                          QStringLiteral("invoice"),
                          series.sql,
                          series.params,
                          QStringLiteral("inv_no"),
                          QStringLiteral("inv_no")});
    numberList->setTitles(english() ? QStringList{QStringLiteral("Bill No"), QStringLiteral("Date"), QStringLiteral("ลูกค้า")}
                                    : QStringList{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ลูกค้า")});
    // With an empty series there is no current number and so no row to go to.
    if (!v.currentNumber.isEmpty())
        selectDocumentRow(v.currentNumber);
    Edit19->clear();
    Edit19->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::RadioGroup3Click() {
    Edit19->clear();
    Edit19->setFocus(Qt::OtherFocusReason);
}

// The radio index is also the column index: 0 number, 1 date, 2 customer name, as in the setQuery
// call of SpeedButton5Click. The field is left alone when the grid has no current row.
void Tcreditnote1::DBGrid4CellClick() {
    const int row = DBGrid4->currentIndex().row();
    int choice = 0;
    for (int i = 0; i < 3; ++i)
        if (RadioGroup3Items[i]->isChecked())
            choice = i;
    if (row >= 0)
        Edit19->setText(numberList->value(row, choice));
}

void Tcreditnote1::DBGrid4KeyPress() {
    DBGrid4CellClick();
    Button6->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::DBGrid1KeyPress() {
    Button7->setFocus(Qt::OtherFocusReason);
}

void Tcreditnote1::Edit19KeyPress() {
    locateDocument(Edit19->text());
    Button6->setFocus(Qt::OtherFocusReason);
}

// Finds a document by the start of the chosen column and selects its row, which in turn shows it
// in the window. With the date choice and "12/", the first three characters of inv_date are
// compared, and the lowest matching number wins. No match leaves the selection as it is.
void Tcreditnote1::locateDocument(const QString& text) {
    // A prefix of length zero would say nothing about the document wanted, so the list stays where
    // it is.
    if (text.isEmpty())
        return;
    // The order must match RadioGroup3Items. Only these fixed names go into the SQL text; what the
    // user typed is bound as a parameter.
    static const char* const columns[] = {"inv_no", "inv_date", "cust_name"};
    int choice = 0;
    for (int i = 0; i < 3; ++i)
        if (RadioGroup3Items[i]->isChecked())
            choice = i;
    const tamra::sql::Condition series = seriesRows();
    // The first document in number order whose column begins with the text, letter case kept.
    const QString begins = tamra::sql::substr(m_db->kind(), QString::fromLatin1(columns[choice]), 1, int(text.size()));
    // Placeholders are filled by position: the three of the series condition come first in the
    // statement, so text is appended after series.params.
    const QString found = m_db
                              ->scalar(tamra::sql::firstRows(m_db->kind(),
                                                             QStringLiteral("SELECT inv_no FROM invoice WHERE %1 AND "
                                                                            "%2 = ? ORDER BY inv_no")
                                                                 .arg(series.sql, begins),
                                                             1),
                                       series.params + QVariantList{text})
                              .toString();
    if (!found.isEmpty())
        selectDocumentRow(found);
}

// The row index is the number of series documents with a lower number: three lower ones put the
// document in row 3, counting from 0. This holds only while numberList shows the same seriesRows
// and is sorted by inv_no.
void Tcreditnote1::selectDocumentRow(const QString& number) {
    const tamra::sql::Condition series = seriesRows();
    tamra::frames::selectRow(
        DBGrid4, m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM invoice WHERE %1 AND inv_no < ?").arg(series.sql),
                              series.params + QVariantList{number})
                     .toInt());
}

// Limits a query to the window's number series: from the head up to seriesEnd, with the first five
// characters equal to the head. The comparison presumes a head of five characters. The three
// parameters must stay in the order of the placeholders, and callers append their own behind them.
tamra::sql::Condition Tcreditnote1::seriesRows() const {
    return {QStringLiteral("inv_no >= ? AND inv_no < ? AND %1 = ?")
                .arg(tamra::sql::substr(m_db->kind(), QStringLiteral("inv_no"), 1, 5)),
            {v.head, tamra::documents::seriesEnd(v.head), v.head}};
}

// Nothing has to be handed back, as the row selected in the list was already shown through
// showNumber.
void Tcreditnote1::Button6Click() {
    showPage(TabSheet1);
}

} // namespace tamra::trade
