// The partner of a trade document: by its code, from the search page or from the register, with
// the credit term, due date, reference and discount each way sets; and the salesperson's code.
#include "trade/partnersearch.h"

#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "registers/registerrules.h"
#include "trade/docpartner.h"
#include "trade/tradedocwindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tamra::trade {

using tamra::db::emptyIfNull;

// The table name is put into the statement as text, because SQL binds values and not identifiers,
// so callers pass a fixed register name. The order matters later: a partner's index in this list
// is also its row in DBGrid1, and cust_no settles the order of equal names.
std::vector<PartnerEntry> partnerList(tamra::db::Connection& c, const QString& table) {
    QSqlQuery q = c.exec(QStringLiteral("SELECT cust_no, cust_name FROM %1 ORDER BY cust_name, cust_no").arg(table));
    std::vector<PartnerEntry> list;
    while (q.next())
        list.push_back({q.value(0).toString(), q.value(1).toString()});
    return list;
}

// The two searches differ in strictness: a code must match whole but in either letter case, a name
// need only begin with the text but in the same case. So "c01" finds code "C01", while "boon" does
// not find the name "Boonmee". An empty text by name gives row 0 of a filled list, since every
// name begins with it.
int findPartnerRow(const std::vector<PartnerEntry>& list, const QString& text, bool byName) {
    for (size_t i = 0; i < list.size(); ++i)
        if (byName ? list[i].name.startsWith(text) : list[i].code.compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Sorted as partnerList sorts, so of several partners sharing the name the one with the lowest
// cust_no is taken, the same one that stands first in the grid.
std::optional<QString> partnerCodeByName(tamra::db::Connection& c, const QString& table, const QString& name) {
    const auto match = tamra::sql::equalsIgnoringCase(c.kind(), QStringLiteral("cust_name"), name);
    const QVariant code = c.scalar(
        tamra::sql::firstRows(c.kind(),
                              QStringLiteral("SELECT cust_no FROM %1 WHERE %2 ORDER BY cust_name, cust_no").arg(table, match.sql),
                              1),
        match.params);
    // An invalid value and a NULL cust_no both count as no partner, which keeps a caller from
    // looking up an empty code.
    if (!code.isValid() || code.isNull())
        return std::nullopt;
    return code.toString();
}

// Builds the page once and leaves it hidden. ComboBox1 must exist before this runs, because its
// signal is connected at the end.
void TradeDocWindow::buildPartnerSearch() {
    fine_cust_mobile = new QWidget(this);
    fine_cust_mobile->setObjectName(QStringLiteral("fine_cust_mobile"));
    fine_cust_mobile->setAutoFillBackground(true);
    auto* rows = new QVBoxLayout(fine_cust_mobile);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ค้นหาโดย"), fine_cust_mobile));
    RadioGroup2 = new QButtonGroup(fine_cust_mobile);
    // The ids follow the order of the captions: 0 is by code, 1 by name. The handlers compare
    // checkedId() with these numbers, so reordering the captions would swap the two searches.
    int id = 0;
    for (const char* item : {"รหัส", "ชื่อ"}) {
        auto* r = new QRadioButton(QString::fromUtf8(item), fine_cust_mobile);
        r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(id));
        RadioGroup2->addButton(r, id++);
        top->addWidget(r);
    }
    Edit26 = new QLineEdit(fine_cust_mobile);
    Edit26->setObjectName(QStringLiteral("Edit26"));
    Edit26->setMaxLength(100);
    top->addWidget(Edit26);
    rows->addLayout(top);
    DBGrid1 = new QTableWidget(0, 2, fine_cust_mobile);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("รหัส"), QStringLiteral("ชื่อ")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    rows->addWidget(DBGrid1);
    auto* buttons = new QHBoxLayout;
    Button7 = new QPushButton(english() ? QStringLiteral("Use Data") : QStringLiteral("ใช้ข้อมูลนี้"), fine_cust_mobile);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button3 = new QPushButton(QStringLiteral("ยกเลิก"), fine_cust_mobile);
    Button3->setObjectName(QStringLiteral("Button3"));
    for (QPushButton* b : {Button7, Button3}) {
        // In a dialog an auto-default button is pressed by Enter, which here belongs to the search
        // text.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    rows->addLayout(buttons);
    fine_cust_mobile->hide();

    // idClicked comes from a user's click and not from setChecked, so showPartnerSearch clears the
    // field itself.
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int) {
        Edit26->clear();
        Edit26->setFocus();
    });
    connect(Edit26, &QLineEdit::returnPressed, this, guard(&TradeDocWindow::Edit26KeyPress));
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < int(m_partners.size()))
            Edit26->setText(RadioGroup2->checkedId() == 0 ? m_partners[size_t(row)].code : m_partners[size_t(row)].name);
    });
    connect(Button7, &QPushButton::clicked, this, guard(&TradeDocWindow::Button7Click));
    connect(Button3, &QPushButton::clicked, this, guard(&TradeDocWindow::Button3Click));
    // A term chosen while entering: the salesperson's code by the name, and the due date.
    connect(ComboBox1, &QComboBox::activated, this, [this](int) {
        // activated is sent for a user's choice only, so setting the term from code does not come
        // here.
        guarded([&] {
            ComboBox1Chosen();
            DBEdit4->setFocus();
        });
    });
}

// The list is read again at each opening, and the grid is filled from it row by row. Grid rows are
// used as indexes into m_partners, so the two must be changed together and the grid must not be
// sorted on its own.
void TradeDocWindow::showPartnerSearch() {
    m_partners = partnerList(*m_db, QString::fromLatin1(v.kind->partner));
    DBGrid1->setRowCount(int(m_partners.size()));
    for (int r = 0; r < int(m_partners.size()); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(m_partners[size_t(r)].code));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(m_partners[size_t(r)].name));
    }
    Panel2->hide();
    // The page takes the window's size as it is now and is raised over the other widgets; Panel2
    // stays hidden until closePartnerSearch.
    fine_cust_mobile->setGeometry(rect());
    fine_cust_mobile->show();
    fine_cust_mobile->raise();
    RadioGroup2->button(1)->setChecked(true);
    Edit26->clear();
    Edit26->setFocus();
}

// Completes the text from the grid's current row. With "Anan" and "Boonmee" listed, "Boo" by name
// selects row 1 and the field becomes "Boonmee". The purchase window needs this, as Button7Click
// there looks for the whole name in the field. When nothing matches, the selection stays where it
// was.
void TradeDocWindow::Edit26KeyPress() {
    const bool byName = RadioGroup2->checkedId() == 1;
    const int row = findPartnerRow(m_partners, Edit26->text(), byName);
    if (row >= 0)
        DBGrid1->selectRow(row);
    const int current = DBGrid1->currentRow();
    if (current >= 0 && current < int(m_partners.size()))
        Edit26->setText(byName ? m_partners[size_t(current)].name : m_partners[size_t(current)].code);
    Button7->setFocus();
}

void TradeDocWindow::closePartnerSearch() {
    fine_cust_mobile->hide();
    Panel2->show();
}

void TradeDocWindow::Button3Click() {
    closePartnerSearch();
    Edit2->setFocus();
}

// The purchase window goes by the text in Edit26, as a code or a whole name; the other window goes
// by the grid's current row and does not read the text. The page is closed first, so that the
// message or the focus lands on the document.
void TradeDocWindow::Button7Click() {
    closePartnerSearch();
    std::optional<QString> code;
    if (m_twin.purchase) {
        const QString typed = Edit26->text();
        code = RadioGroup2->checkedId() == 0 ? std::optional<QString>(typed)
                                             : partnerCodeByName(*m_db, QString::fromLatin1(v.kind->partner), typed);
    } else if (const int row = DBGrid1->currentRow(); row >= 0 && row < int(m_partners.size())) {
        code = m_partners[size_t(row)].code;
    }
    // No code and a code without a register row end in the same message.
    const auto p = code ? partnerRow(*code) : std::nullopt;
    if (!p) {
        partnerNotFound(english() ? QStringLiteral("Cannot find Data..") : QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        return;
    }
    takePartner(*p, v.DocKind == 4);
    DBEdit3->clear();
    ComboBox3->setFocus();
}

// Drops the code and name held along with the typed text, so a failed search does not leave the
// previous partner's code behind an empty field.
void TradeDocWindow::partnerNotFound(const QString& message) {
    tamra::ui::info(message, this);
    v.partnerCode.clear();
    v.partnerName.clear();
    Edit2->clear();
    Edit2->setFocus();
}

// A partner taken by code or from the search page: as the register hands it, and the purchase
// window's header discount 0 where the kind asks for it.
void TradeDocWindow::takePartner(const tamra::registers::PickedPartner& p, bool noDiscount) {
    // The register's values go in first, so the 0 below stands over a discount that came with
    // them.
    receivePartner(p);
    if (m_twin.purchase && noDiscount)
        DBEdit6->setText(QStringLiteral("0"));
}

// Enter in the partner code field while a document is entered.
void TradeDocWindow::partnerByCode() {
    if (!entering())
        return;
    const QString typed = Edit2->text().trimmed();
    // Enter on an empty or blank field is the way into the search page; the partner held is left
    // as it is.
    if (typed.isEmpty()) {
        showPartnerSearch();
        return;
    }
    // A lone "+" in the purchase window is not looked up and brings no message.
    if (m_twin.purchase && typed == QLatin1String("+"))
        return;
    const auto p = partnerRow(typed);
    if (!p) {
        partnerNotFound(QStringLiteral("ไม่พบ รหัสลูกค้านี้.."));
        return;
    }
    // Read before takePartner, so that the text put back is the one from before the partner was
    // taken. A document being added gets an empty reference instead.
    const QString reference = DBEdit3->text();
    takePartner(*p, v.DocKind == 4 || v.DocKind == 6);
    DBEdit3->setText(FormState == Adding ? QString() : reference);
    ComboBox3->setFocus();
}

void TradeDocWindow::ComboBox1Chosen() {
    if (!entering())
        return;
    // A name that matches no staff member leaves the code empty here without a message;
    // salespersonKnown looks the name up again and reports it.
    v.salespersonCode = SalespersonCodeByName(*m_db, ComboBox3->currentText()).value_or(QString());
    CalcDueDate();
}

// The salesperson saved is the staff member whose name is the salesperson field's, letter case
// ignored; none: the salesperson message and no save.
bool TradeDocWindow::salespersonKnown() {
    // Looked up afresh, so a name changed after the term was chosen counts. On failure the code
    // held before is not touched.
    const auto code = SalespersonCodeByName(*m_db, ComboBox3->currentText().trimmed());
    if (!code) {
        tamra::ui::info(headerCheckTexts(m_twin.purchase, english()).salesperson, this);
        ComboBox3->setFocus();
        return false;
    }
    v.salespersonCode = *code;
    return true;
}

} // namespace tamra::trade
