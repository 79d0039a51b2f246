// The register window's search panel and envelope print.
#include "registerwindow.h"

#include "core/settings.h"
#include "platform/messages.h"
#include "registers/envelope.h"
#include "registers/registerrules.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>
#include <QItemSelectionModel>
#include <QToolButton>

namespace tamra::registers {

using tamra::db::DbError;

// ---------------------------------------------------------------------------------------------
// Envelope.

EnvelopeText RegisterWindow::envelopeForCurrent() {
    EnvelopeSource src;
    // The first column is the key of the table, so the row is read again from the database by its
    // code and not taken from the entries.
    const QString code = tamra::db::emptyIfNull(currentValue(m_columns.first()));
    QSqlQuery q = m_db->exec(
        QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ?")
            .arg(QString::fromLatin1(m_def.envName), QString::fromLatin1(m_def.envAdd1),
                 QString::fromLatin1(m_def.envAdd2), QString::fromLatin1(m_def.envProvince),
                 QString::fromLatin1(m_def.envZip), QString::fromLatin1(m_def.table), m_columns.first()),
        {code});
    // When the row is gone the addressee's texts stay empty and the envelope still carries the
    // sender.
    if (q.next()) {
        src.name = q.value(0).toString();
        src.address1 = q.value(1).toString();
        src.address2 = q.value(2).toString();
        src.province = q.value(3).toString();
        src.postcode = q.value(4).toString();
    }
    const auto settings = tamra::settings::readSorvigsys(*m_db);
    src.officeName = settings.text("OF_NAME");
    src.officeAdd1 = settings.text("OF_ADD1");
    src.officeAdd2 = settings.text("OF_ADD2");
    src.officeAdd4 = settings.text("OF_ADD4");
    src.officeZip = settings.text("OF_ZIP");
    // The heading is "TO" only when the register allows an English heading and the window itself
    // runs in English.
    return envelopeText(src, m_def.englishHeading && m_english);
}

void RegisterWindow::SpeedButton9Click() {
    try {
        previewEnvelope(envelopeForCurrent(), this);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

// ---------------------------------------------------------------------------------------------
// Search panel.

void RegisterWindow::BitBtn1Click() {
    // Shown before anything else, since refreshGrid and syncGridToRows do nothing while the panel
    // is hidden.
    Panel3->show();
    Panel3->raise();
    // A register that keeps its key goes on with the last one used. Otherwise the first key is
    // limited to the last index: with one search key and searchFirstKey 1, min(1, 0) gives key 0.
    if (!m_def.searchKeepsKey || m_searchKey < 0)
        m_searchKey = std::min(m_def.searchFirstKey, int(m_def.searchKeys.size()) - 1); // the name key
    m_keyButtons->button(m_searchKey)->setChecked(true);
    if (!m_def.gridShowsRows) {
        // setChecked sends no idClicked, so the handler is called directly to load the list and
        // set the label.
        RadioGroup1Click();
        return;
    }
    refreshGrid(); // the register rows in code order
    searchLabel->setText(m_def.searchKeys[m_searchKey].label.text(m_english));
    Edit101->clear();
    Edit101->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::RadioGroup1Click() {
    // checkedId is -1 while no button is checked; key 0 is taken then.
    m_searchKey = std::max(0, m_keyButtons->checkedId());
    searchLabel->setText(m_def.searchKeys[m_searchKey].label.text(m_english));
    if (!m_def.gridShowsRows) {
        try {
            loadSearchList();
        } catch (const DbError& e) {
            tamra::ui::error(e.message(), this);
        }
        Edit101->clear();
    }
    Edit101->setFocus(Qt::OtherFocusReason);
}

// The search list: code and name (and telephone) of the rows, ordered by the chosen key.
void RegisterWindow::loadSearchList() {
    // The chosen row belongs to the old order, so it is forgotten before the list is sorted anew.
    m_listCurrent = -1;
    if (!m_grid)
        return;
    {
        // With the selection model silent, changing the order cannot reach DBGrid1RowChange;
        // selectGridRow below sets the new choice itself.
        const QSignalBlocker quiet(DBGrid1->selectionModel());
        m_grid->setOrder(m_searchKey);
    }
    if (m_grid->rowCount() > 0)
        selectGridRow(0);
}

void RegisterWindow::selectGridRow(int row) {
    if (!m_grid || row < 0 || row >= m_grid->rowCount())
        return;
    // Only the separate list keeps its choice in m_listCurrent; a grid that shows the register's
    // rows follows m_rows instead.
    if (!m_def.gridShowsRows)
        m_listCurrent = row;
    // Breaks a circle: a currentRowChanged from here would run DBGrid1RowChange, which can call
    // moveCurrent, which comes back through syncGridToRows.
    const QSignalBlocker quiet(DBGrid1->selectionModel());
    const QModelIndex index = m_grid->index(row, 0);
    DBGrid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    DBGrid1->scrollTo(index, QAbstractItemView::PositionAtTop); // the rows that follow it show too
    DBGrid1->viewport()->update(); // the row left behind loses its mark although no signal said so
}

void RegisterWindow::syncGridToRows() {
    if (!m_grid || !Panel3->isVisible() || !m_rows || !m_rows->hasCurrent())
        return;
    try {
        // A code that the grid does not hold gives a row outside its range, which selectGridRow
        // ignores.
        selectGridRow(m_grid->rowOfCode(m_rows->code()));
    } catch (const DbError&) {
        // the grid keeps its selection; the record page shows the right record
    }
}

bool RegisterWindow::locateInRows(const QString& text) {
    if (text.isEmpty() || !m_rows)
        return false;
    const QString column = QString::fromLatin1(m_def.searchKeys[m_searchKey].column);
    bool found = false;
    // moveCurrent reports only whether the database failed, so the lambda keeps the result of the
    // search in found; after a DbError it stays false.
    moveCurrent([&] {
        // Just the code key can ask for a whole match, and only when its definition does not set
        // locatesPrefix; the other keys look for the beginning of their column.
        const bool exact = m_searchKey == 0 && !m_def.searchKeys[m_searchKey].locatesPrefix;
        found = exact ? m_rows->locate(text) : m_rows->locatePrefix(column, text);
        return found;
    });
    return found;
}

void RegisterWindow::Edit101Change() {
    const QString text = Edit101->text();
    // Clearing the entry also sends textChanged; the selection stays where it is then.
    if (text.isEmpty() || m_searchKey < 0)
        return;
    if (m_def.gridShowsRows) {
        locateInRows(text);
        return;
    }
    if (!m_grid)
        return;
    try {
        // With no match the index is negative and the last matching row stays selected while
        // typing goes on.
        const int i = m_grid->findPrefix(text);
        if (i >= 0)
            selectGridRow(i);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void RegisterWindow::Edit101Enter() {
    if (m_def.gridShowsRows) {
        locateInRows(Edit101->text());
        if (m_def.searchEnterReturns)
            Button4Click();
        else if (m_def.searchEnterToButton)
            Button4->setFocus(Qt::OtherFocusReason);
        else
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A row was chosen if m_listCurrent is not negative; its text under the current key replaces
    // what was typed. This works because the grid's columns stand in the order of the search keys.
    if (m_def.searchKeys[m_searchKey].copyOnEnter && m_listCurrent >= 0)
        Edit101->setText(m_grid->value(m_listCurrent, m_searchKey));
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::DBGrid1Enter() {
    if (m_def.gridShowsRows) {
        if (!m_def.searchEnterReturns)
            Button4->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_def.searchKeys[m_searchKey].copyOnEnter && m_listCurrent >= 0)
        Edit101->setText(m_grid->value(m_listCurrent, m_searchKey));
    Button4->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::DBGrid1CellClick(const QModelIndex& index) {
    const int row = index.row();
    if (!m_grid || row < 0 || row >= m_grid->rowCount() || m_searchKey < 0)
        return;
    const SearchKey& key = m_def.searchKeys[m_searchKey];
    if (m_def.gridShowsRows) {
        // Called directly because a click on the row that is already current sends no
        // currentRowChanged.
        DBGrid1RowChange(row);
        if (key.copyOnClick)
            Edit101->setText(m_grid->value(row, m_searchKey));
        return;
    }
    m_listCurrent = row;
    if (key.copyOnClick)
        Edit101->setText(m_grid->value(row, m_searchKey));
}

void RegisterWindow::DBGrid1RowChange(int row) {
    if (!m_grid || row < 0 || row >= m_grid->rowCount() || m_searchKey < 0)
        return;
    if (m_def.gridShowsRows) {
        const QString code = m_grid->value(row, 0);
        // Comparing the codes first spares a database read when the grid merely catches up with
        // the record already shown.
        if (m_rows && code != m_rows->code())
            moveCurrent([&] { return m_rows->locate(code); });
    } else {
        m_listCurrent = row;
    }
}

void RegisterWindow::Button4Click() {
    if (m_def.gridShowsRows) {
        // The typed text is located once more, so the record shown on return matches it when a
        // match exists.
        locateInRows(Edit101->text());
    } else if (m_listCurrent >= 0 && m_rows) {
        // Column 0 of the list is the code, whichever key orders it. With no row chosen this step
        // is skipped and the record stays.
        const QString code = m_grid->value(m_listCurrent, 0);
        moveCurrent([&] { return m_rows->locate(code); });
    }
    setBrowseState();
    SpeedButton9->setEnabled(true);
    Panel3->hide();
}

} // namespace tamra::registers
