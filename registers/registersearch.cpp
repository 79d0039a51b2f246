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
#include <QTableWidget>
#include <QToolButton>

namespace tamra::registers {

using tamra::db::DbError;

// ---------------------------------------------------------------------------------------------
// Envelope.

EnvelopeText RegisterWindow::envelopeForCurrent() {
    EnvelopeSource src;
    const QString code = tamra::db::emptyIfNull(currentValue(m_columns.first()));
    QSqlQuery q = m_db->exec(
        QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM %6 WHERE %7 = ?")
            .arg(QString::fromLatin1(m_def.envName), QString::fromLatin1(m_def.envAdd1),
                 QString::fromLatin1(m_def.envAdd2), QString::fromLatin1(m_def.envProvince),
                 QString::fromLatin1(m_def.envZip), QString::fromLatin1(m_def.table), m_columns.first()),
        {code});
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
    Panel3->show();
    Panel3->raise();
    if (!m_def.searchKeepsKey || m_searchKey < 0)
        m_searchKey = 1; // the name key
    m_keyButtons->button(m_searchKey)->setChecked(true);
    if (!m_def.gridShowsRows) {
        RadioGroup1Click();
        return;
    }
    fillGridFromRows();
    searchLabel->setText(m_def.searchKeys[m_searchKey].label.text(m_english));
    Edit101->clear();
    Edit101->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::RadioGroup1Click() {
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

void RegisterWindow::loadSearchList() {
    m_list.clear();
    m_listCurrent = -1;
    QStringList cols;
    for (const SearchKey& k : m_def.searchKeys)
        cols << QString::fromLatin1(k.column);
    QSqlQuery q = m_db->exec(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(cols.join(QStringLiteral(", ")), QString::fromLatin1(m_def.table), cols.at(m_searchKey)));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < cols.size(); ++i)
            r << q.value(i).toString();
        m_list.push_back(r);
    }
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(int(m_list.size()));
    for (int r = 0; r < int(m_list.size()); ++r)
        for (int c = 0; c < cols.size(); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(m_list[r].at(c)));
    if (!m_list.empty()) {
        m_listCurrent = 0;
        DBGrid1->selectRow(0);
    }
}

void RegisterWindow::fillGridFromRows() {
    const QSignalBlocker quiet(DBGrid1);
    std::vector<int> keyColumns;
    for (const SearchKey& k : m_def.searchKeys)
        keyColumns.push_back(columnIndex(QString::fromLatin1(k.column)));
    DBGrid1->setRowCount(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < int(keyColumns.size()); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(m_rows[r].at(keyColumns[c])));
    syncGridToRows();
}

void RegisterWindow::syncGridToRows() {
    const QSignalBlocker quiet(DBGrid1);
    if (DBGrid1->rowCount() == rowCount() && m_current >= 0)
        DBGrid1->selectRow(m_current);
}

void RegisterWindow::locateInRows(const QString& text) {
    if (text.isEmpty())
        return;
    const QStringList values =
        rowValues(columnIndex(QString::fromLatin1(m_def.searchKeys[m_searchKey].column)));
    const int i = m_searchKey == 0 ? findExact(values, text) : findPrefix(values, text);
    if (i >= 0)
        setCurrent(i);
}

void RegisterWindow::Edit101Change() {
    const QString text = Edit101->text();
    if (text.isEmpty() || m_searchKey < 0)
        return;
    if (m_def.gridShowsRows) {
        locateInRows(text);
        return;
    }
    QStringList values;
    for (const auto& r : m_list)
        values << r.at(m_searchKey);
    const int i = findPrefix(values, text);
    if (i >= 0) {
        m_listCurrent = i;
        DBGrid1->selectRow(i);
    }
}

void RegisterWindow::Edit101Enter() {
    if (m_def.gridShowsRows) {
        locateInRows(Edit101->text());
        if (m_def.searchEnterReturns)
            Button4Click();
        else
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_def.searchKeys[m_searchKey].copyOnEnter && m_listCurrent >= 0)
        Edit101->setText(m_list[m_listCurrent].at(m_searchKey));
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::DBGrid1Enter() {
    if (m_def.gridShowsRows) {
        if (!m_def.searchEnterReturns)
            Button4->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_def.searchKeys[m_searchKey].copyOnEnter && m_listCurrent >= 0)
        Edit101->setText(m_list[m_listCurrent].at(m_searchKey));
    Button4->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::DBGrid1CellClick(int row, int) {
    if (row < 0 || m_searchKey < 0)
        return;
    const SearchKey& key = m_def.searchKeys[m_searchKey];
    if (m_def.gridShowsRows) {
        if (row >= rowCount())
            return;
        setCurrent(row);
        if (key.copyOnClick)
            Edit101->setText(m_rows[row].at(columnIndex(QString::fromLatin1(key.column))));
        return;
    }
    if (row >= int(m_list.size()))
        return;
    m_listCurrent = row;
    if (key.copyOnClick)
        Edit101->setText(m_list[row].at(m_searchKey));
}

void RegisterWindow::DBGrid1RowChange(int row) {
    if (row < 0 || m_searchKey < 0)
        return;
    if (m_def.gridShowsRows) {
        if (row < rowCount() && row != m_current)
            setCurrent(row);
    } else if (row < int(m_list.size())) {
        m_listCurrent = row;
    }
}

void RegisterWindow::Button4Click() {
    if (m_def.gridShowsRows) {
        locateInRows(Edit101->text());
    } else if (m_listCurrent >= 0) {
        const int i = indexOfCode(m_list[m_listCurrent].at(0));
        if (i >= 0)
            setCurrent(i);
    }
    setBrowseState();
    SpeedButton9->setEnabled(true);
    Panel3->hide();
}

} // namespace tamra::registers
