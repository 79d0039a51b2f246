/*
 * Builds a settings window from a SettingsDefinition, shows in it the stored values of Sorvigsys,
 * servsys and the cash port file, and saves the edits in one transaction. The constructor makes
 * the widgets; the first show runs load, which reads both rows into text maps, and fill, which
 * copies them into the controls. EditClick unlocks the controls and notes the stored columns in
 * m_editBase; SaveClick locks the rows, compares them with that note and lets the definition's
 * write run if nothing differs. m_loaded keeps stored values that no control can show, so that
 * currentValues can hand them back.
 */
#include "settingswindow.h"

#include "core/links.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "platform/sqldialect.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::settingswindow {

using tamra::db::Connection;
using tamra::db::DbError;
using tamra::db::Transaction;

// Shown by SaveClick when the locked rows no longer match m_editBase. Cancel and then Edit is the
// way on because EditClick takes a new base.
const Caption ChangedMeanwhile{
    QStringLiteral("ข้อมูลนี้ถูกแก้ไขจากเครื่องอื่นระหว่างที่กำลังแก้ไขอยู่ ยังไม่ได้บันทึก... "
                   "กรุณากด ยกเลิก แล้ว แก้ไข ใหม่อีกครั้ง"),
    QStringLiteral("These settings were changed at another workstation while you were editing them; "
                   "nothing was saved. Press Cancel, then Edit, and enter the changes again.")};
// Ends in a colon and a space because SaveClick appends the captions of the unanswered choices,
// joined by commas.
const Caption ChoiceMissing{QStringLiteral("กรุณาเลือกรายการให้ครบ : "),
                            QStringLiteral("Please choose an item for: ")};

namespace {

const char* tableName(Table t) {
    return t == Table::Sorvigsys ? "Sorvigsys" : "servsys";
}

// Keys are lower case, so fill must lower a column name before it looks it up. A database NULL
// stays a null QString, and a row that is not there gives an empty hash, which load and fill take
// as "no row".
QHash<QString, QString> rowTexts(const settings::Row& row) {
    QHash<QString, QString> out;
    if (!row.present)
        return out;
    for (int i = 0; i < row.record.count(); ++i) {
        const QVariant v = row.record.value(i);
        out.insert(row.record.fieldName(i).toLower(), v.isNull() ? QString() : v.toString());
    }
    return out;
}

// An update of the row that changes nothing but takes its lock, so that the comparison and
// the writes that follow see the row as no other workstation can change it meanwhile.
void lockRow(Connection& c, const QString& table, const QString& column, const QString& where,
             const QVariantList& params) {
    // The multi-argument arg() fills all places in one pass: %2 on both sides of the assignment,
    // while a "?" inside the condition stays for params.
    c.execOne(QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3").arg(table, column, where), params);
}

} // namespace

// The path is joined without a separator, so appPath must end in one. A file that cannot be opened
// counts as port "0"; an empty one gives an empty text, for which choiceIndex finds no item.
// Trimming drops a line break at the end of the file.
QString readCashPort(const QString& appPath) {
    QFile f(appPath + QStringLiteral("App_Cash.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("0");
    return QString::fromUtf8(f.readAll()).trimmed();
}

// QSaveFile writes to a temporary file and puts it in the place of the old one at commit(), so a
// failure leaves the old file whole. The result of write() needs no test of its own: a write error
// makes commit() return false. The error pointer may be null.
bool writeTextFileWhole(const QString& path, const QString& text, QString* error) {
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write((text + QStringLiteral("\r\n")).toUtf8());
        if (f.commit())
            return true;
    }
    if (error)
        *error = f.errorString();
    return false;
}

// Turns a stored digit into an item's position, or -1 when no item stands for it. With three items
// starting at value 1, "3" gives 2, while "0", "4", "12" and an empty text give -1.
int choiceIndex(const QString& stored, int itemCount, int firstItemValue) {
    if (stored.size() != 1 || !stored.at(0).isDigit())
        return -1;
    const int i = stored.at(0).digitValue() - firstItemValue;
    return i >= 0 && i < itemCount ? i : -1;
}

// The way back from choiceIndex: item 1 with a first value of 1 is saved as "2". With nothing
// chosen, a stored single digit outside the items, say "7", is kept if keepUnlisted allows it, and
// otherwise yields no value. Other stored text, an empty one included, goes back unchanged; a null
// one yields no value.
std::optional<QString> choiceValue(int chosen, const QString& stored, int firstItemValue, bool keepUnlisted) {
    if (chosen >= 0)
        return QString::number(chosen + firstItemValue);
    if (stored.size() == 1 && stored.at(0).isDigit())
        return keepUnlisted ? std::optional<QString>(stored) : std::nullopt; // else the user must choose
    if (stored.isNull())
        return std::nullopt; // never filled
    return stored;
}

SettingsWindow::SettingsWindow(const SettingsDefinition& def, QWidget* parent)
    : QWidget(parent), m_def(def), m_english(shared().LangCode != QLatin1String("0")) {
    setObjectName(QString::fromLatin1(def.className));
    setWindowTitle(def.caption);
    // Closing deletes the object, so a window must be created with new and its pointer not used
    // after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Each window has a connection of its own, which the reads, the row locks and the save's
    // transaction share.
    m_db = std::make_unique<Connection>(shared().DbConnectionString,
                                        tamra::db::kindFromText(shared().DbDialect));
    buildWidgets();
}

SettingsWindow::~SettingsWindow() = default;

// Lays the controls out in the order of the definitions and registers them by object name in
// m_controls, where the rest of the class finds them. No stored value is read here; that waits for
// the first show.
void SettingsWindow::buildWidgets() {
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& caption, const char* name) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(72);
        bar->addWidget(b);
        return b;
    };
    m_editButton = button(m_def.editButton, "EditButton");
    // Without a caption there is no refresh button, hence the tests of m_refreshButton before it
    // is used.
    if (!m_def.refreshButton.isEmpty())
        m_refreshButton = button(m_def.refreshButton, "RefreshButton");
    m_cancelButton = button(m_def.cancelButton, "CancelButton");
    m_saveButton = button(m_def.saveButton, "SaveButton");
    m_closeButton = button(m_def.closeButton, "CloseButton");
    bar->addStretch();
    if (m_def.helpVideo) {
        m_help = new QToolButton(this);
        m_help->setObjectName(QStringLiteral("HelpImage"));
        m_help->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        m_help->setToolTip(QStringLiteral("วิดีโอช่วยเหลือ"));
        bar->addWidget(m_help);
        connect(m_help, &QToolButton::clicked, this, &SettingsWindow::openHelp);
    }
    outer->addLayout(bar);

    // Starts hidden and holds nothing but a stretch; widgets added after it sit at the right and
    // appear once the row itself is shown.
    m_topRow = new QWidget(this);
    auto* top = new QHBoxLayout(m_topRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    m_topRow->hide();
    outer->addWidget(m_topRow);

    auto* columns = new QHBoxLayout;
    QVBoxLayout* side[2] = {new QVBoxLayout, new QVBoxLayout};
    columns->addLayout(side[0]);
    columns->addLayout(side[1]);
    outer->addLayout(columns);

    QGridLayout* grid = nullptr; // the form the boxes go into
    QString gridGroup;
    int gridColumn = -1;
    for (const ControlDefinition& c : m_def.controls) {
        const QString name = QString::fromLatin1(c.objectName);
        // Column 1 is the right side; any other number goes to the left.
        QVBoxLayout* into = side[c.layoutColumn == 1 ? 1 : 0];
        switch (c.kind) {
        case ControlKind::Text:
        case ControlKind::Number: {
            // Neighbouring text boxes share a form while their group and column stay the same.
            // Definitions grouped A, A, B, A make three boxes, not two, so the members of a group
            // must stand next to each other.
            if (!grid || gridGroup != c.group || gridColumn != c.layoutColumn) {
                QWidget* frame = nullptr;
                if (c.group.isEmpty()) {
                    frame = new QWidget(this);
                } else {
                    auto* g = new QGroupBox(c.group, this);
                    frame = g;
                }
                grid = new QGridLayout(frame);
                gridGroup = c.group;
                gridColumn = c.layoutColumn;
                into->addWidget(frame);
            }
            // A new QGridLayout already counts one row, so the first box lands in row 1 and each
            // later one in the row below the last.
            const int row = grid->rowCount();
            auto* label = new QLabel(c.caption, this);
            label->setObjectName(name + QStringLiteral("Label"));
            auto* e = new QLineEdit(this);
            e->setObjectName(name);
            if (c.maxLength > 0)
                tamra::ui::limitCharacters(e, c.maxLength);
            // Short boxes are as wide as their limit plus two letters M: a limit of 5 gives room
            // for 7. Longer and unlimited ones get a fixed minimum.
            if (c.maxLength > 0 && c.maxLength <= 13)
                e->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * (c.maxLength + 2));
            else
                e->setMinimumWidth(300);
            label->setBuddy(e);
            grid->addWidget(label, row, 0);
            grid->addWidget(e, row, 1);
            if (!c.note.isEmpty()) {
                auto* n = new QLabel(c.note, this);
                n->setObjectName(name + QStringLiteral("Note"));
                grid->addWidget(n, row, 2);
            }
            // Lets eventFilter see Enter before the box does.
            e->installEventFilter(this);
            m_controls.insert(name, e);
            break;
        }
        case ControlKind::Choice: {
            // Closes the current form, so that a text box defined after this choice starts a new
            // one below it instead of joining the form above.
            grid = nullptr;
            auto* g = new QGroupBox(c.caption, this);
            g->setObjectName(name);
            QBoxLayout* l = c.inRow ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
            auto* buttons = new QButtonGroup(g);
            for (int i = 0; i < c.items.size(); ++i) {
                auto* r = new QRadioButton(c.items.at(i), g);
                r->setObjectName(name + QStringLiteral("_%1").arg(i));
                // The button's id is its item's position, which choiceIndex returns and
                // choiceValue expects; checkedId() is -1 while none is checked.
                buttons->addButton(r, i);
                l->addWidget(r);
            }
            if (c.warnItem >= 0) {
                const QString warn = c.warnText;
                const int item = c.warnItem;
                // idClicked comes from a click and not from setChecked, so filling the window with
                // the warned item stays silent.
                connect(buttons, &QButtonGroup::idClicked, this, [this, warn, item](int id) {
                    if (id == item)
                        tamra::ui::info(warn, this);
                });
            }
            into->addWidget(g);
            m_controls.insert(name, g);
            m_choices.insert(name, buttons);
            break;
        }
        case ControlKind::CashPort: {
            grid = nullptr;
            auto* g = new QGroupBox(c.caption, this);
            auto* l = new QHBoxLayout(g);
            auto* box = new QComboBox(g);
            box->setObjectName(name);
            // Items 0 to 8 in order make the index equal to the port number; fill and
            // currentValues both rely on that.
            for (int i = 0; i <= 8; ++i)
                box->addItem(QString::number(i));
            l->addWidget(box);
            if (!c.note.isEmpty())
                l->addWidget(new QLabel(c.note, g));
            l->addStretch();
            into->addWidget(g);
            m_controls.insert(name, box);
            break;
        }
        // Has no widget: fill stores its value in m_loaded and currentValues passes it on to the
        // save.
        case ControlKind::Kept:
            break;
        }
    }
    side[0]->addStretch();
    side[1]->addStretch();

    connect(m_editButton, &QToolButton::clicked, this, &SettingsWindow::EditClick);
    if (m_refreshButton)
        connect(m_refreshButton, &QToolButton::clicked, this, &SettingsWindow::RefreshClick);
    connect(m_cancelButton, &QToolButton::clicked, this, &SettingsWindow::CancelClick);
    connect(m_saveButton, &QToolButton::clicked, this, &SettingsWindow::SaveClick);
    connect(m_closeButton, &QToolButton::clicked, this, &SettingsWindow::CloseClick);
    // Both calls need the buttons and m_controls complete, so they come after the loop.
    setBrowsing(true);
    lockControls(true);
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, m_def.offset);
}

// Null for an unknown name and for a Kept definition, which has no widget.
QWidget* SettingsWindow::control(const char* objectName) const {
    return m_controls.value(QString::fromLatin1(objectName));
}

QLineEdit* SettingsWindow::box(const char* objectName) const {
    return qobject_cast<QLineEdit*>(control(objectName));
}

// Show events come again when a hidden window is shown once more. Loading at each of them would
// overwrite what the user has typed, so m_activated lets the first one through alone.
void SettingsWindow::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void SettingsWindow::FormActivate() {
    setBrowsing(true);
    load();
}

// Reads both rows, whichever table the window edits, since a control may show a column of either.
// After a database error the boxes and m_rowPresent stay as they were, because fill is not
// reached.
void SettingsWindow::load() {
    try {
        m_sorvigsys = rowTexts(settings::readSorvigsys(*m_db));
        if (m_def.servsysRow == ServsysRow::OfId1) {
            m_servsys = rowTexts(settings::readServsys(*m_db));
        } else {
            QSqlQuery q =
                m_db->exec(QStringLiteral("SELECT * FROM servsys WHERE ") + servsysWhere(), servsysParams());
            settings::Row row;
            if (q.next()) {
                row.present = true;
                row.record = q.record();
            }
            m_servsys = rowTexts(row);
        }
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    // The settings row of the table the window edits; a window of servsys alone needs no Sorvigsys row.
    m_rowPresent = m_def.sorvigsysColumns.isEmpty() && !m_def.servsysColumns.isEmpty()
                       ? !m_servsys.isEmpty()
                       : !m_sorvigsys.isEmpty();
    fill();
}

// Shows the rows that load has read, without reading them again. Without a settings row the
// controls are left untouched. A column the row lacks is skipped and named in one message at the
// end, so the other controls still get their values.
void SettingsWindow::fill() {
    QStringList missing;
    if (m_rowPresent) {
        for (const ControlDefinition& c : m_def.controls) {
            const QString name = QString::fromLatin1(c.objectName);
            const QHash<QString, QString>& row = c.table == Table::Sorvigsys ? m_sorvigsys : m_servsys;
            const QString column = QString::fromLatin1(c.column).toLower();
            // The cash port comes from a file and has no column to miss. An absent row is no
            // missing column either: its controls are filled from a null text.
            if (c.kind != ControlKind::CashPort && !row.isEmpty() && !row.contains(column)) {
                missing << QString::fromLatin1(c.column);
                continue;
            }
            const QString stored = row.value(column);
            switch (c.kind) {
            case ControlKind::Text:
            case ControlKind::Number:
                tamra::ui::showWhole(box(c.objectName), stored);
                break;
            case ControlKind::Choice: {
                // Each choice on its own: a bad value leaves only this one without an item.
                m_loaded.insert(name, row.isEmpty() ? QString() : db::emptyIfNull(stored));
                QButtonGroup* g = m_choices.value(name);
                const int i = choiceIndex(stored, int(g->buttons().size()), c.firstItemValue);
                // An exclusive group does not let its checked button be unchecked, so exclusivity
                // is lifted while all are cleared. Otherwise a value without an item would leave
                // the previous row's choice standing.
                g->setExclusive(false);
                for (QAbstractButton* b : g->buttons())
                    b->setChecked(false);
                g->setExclusive(true);
                if (i >= 0)
                    g->button(i)->setChecked(true);
                break;
            }
            case ControlKind::CashPort: {
                // The file is read at each fill and the shared port follows it, so a Cancel that
                // refills brings back the port as the file has it.
                const QString port = readCashPort(shared().AppPath);
                shared().CashDrawerPort = port;
                m_loaded.insert(name, port);
                auto* combo = qobject_cast<QComboBox*>(control(c.objectName));
                combo->setCurrentIndex(choiceIndex(port, combo->count()));
                break;
            }
            case ControlKind::Kept:
                m_loaded.insert(name, db::emptyIfNull(stored));
                break;
            }
        }
    }
    // EditClick compares this with the columns as stored then, to see whether the row has changed
    // since it was shown.
    m_shown = readOwnColumns();
    if (!missing.isEmpty())
        tamra::ui::error(QStringLiteral("Field not found: ") + missing.join(QStringLiteral(", ")), this);
    afterFill();
}

// Collects what a save would write, by object name. A choice without a value is left out of the
// result and its caption added to missing, if a list was given.
Values SettingsWindow::currentValues(QStringList* missing) const {
    Values v;
    for (const ControlDefinition& c : m_def.controls) {
        const QString name = QString::fromLatin1(c.objectName);
        switch (c.kind) {
        case ControlKind::Text:
        case ControlKind::Number:
            v.insert(name, db::emptyIfNull(box(c.objectName)->text()));
            break;
        case ControlKind::Choice:
        case ControlKind::CashPort: {
            const int chosen = c.kind == ControlKind::Choice
                                   ? m_choices.value(name)->checkedId()
                                   : qobject_cast<QComboBox*>(control(c.objectName))->currentIndex();
            // A radio group with nothing checked can fall back on its loaded value through
            // choiceValue; an empty cash port box cannot and counts as missing.
            const std::optional<QString> value =
                c.kind == ControlKind::Choice ? choiceValue(chosen, m_loaded.value(name), c.firstItemValue, c.keepsUnlisted)
                : chosen >= 0                 ? std::optional<QString>(QString::number(chosen))
                                              : std::nullopt;
            if (value)
                v.insert(name, *value);
            else if (missing)
                *missing << c.caption.trimmed();
            break;
        }
        case ControlKind::Kept:
            v.insert(name, m_loaded.value(name, QStringLiteral("")));
            break;
        }
    }
    return v;
}

// Must agree with servsysParams: the of_no form has one placeholder and needs one value, the of_id
// form has none.
QString SettingsWindow::servsysWhere() const {
    return m_def.servsysRow == ServsysRow::OfId1 ? QStringLiteral("of_id = 1") : QStringLiteral("of_no = ?");
}

QVariantList SettingsWindow::servsysParams() const {
    if (m_def.servsysRow == ServsysRow::OfId1)
        return {};
    return {db::emptyIfNull(shared().StartOfficeNo)};
}

// Reads the columns the window edits as one flat list of texts, Sorvigsys first, for comparing two
// moments. As texts, NULL and an empty value compare equal. A missing row or a failed read puts a
// marker in the list instead of throwing.
QStringList SettingsWindow::readOwnColumns() {
    QStringList out;
    auto read = [&](const QString& table, const QStringList& columns, const QString& where,
                    const QVariantList& params) {
        if (columns.isEmpty())
            return;
        QSqlQuery q = m_db->exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                     .arg(columns.join(QStringLiteral(", ")), table, where),
                                 params);
        if (!q.next()) {
            out << QStringLiteral("(no row of %1)").arg(table);
            return;
        }
        for (int i = 0; i < columns.size(); ++i)
            out << q.value(i).toString();
    };
    try {
        read(QStringLiteral("Sorvigsys"), m_def.sorvigsysColumns, QStringLiteral("OF_ID = 1"), {});
        read(QStringLiteral("servsys"), m_def.servsysColumns, servsysWhere(), servsysParams());
    } catch (const DbError&) {
        out << QStringLiteral("(unreadable)");
    }
    return out;
}

// Finds a value by position, so the order here must be that of readOwnColumns: with two Sorvigsys
// columns, the first servsys column is at index 2. The name must match the definition's spelling,
// case included; an unknown one gives a null text.
QString SettingsWindow::columnBefore(const QStringList& before, const char* column) const {
    const QStringList all = m_def.sorvigsysColumns + m_def.servsysColumns;
    const int i = all.indexOf(QString::fromLatin1(column));
    return i >= 0 && i < before.size() ? before.at(i) : QString();
}

// Save and Cancel are enabled just when Edit, Refresh and Close are not, so a click on Save
// follows an EditClick that has set m_editBase.
void SettingsWindow::setBrowsing(bool browsing) {
    m_editButton->setEnabled(browsing);
    m_closeButton->setEnabled(browsing);
    if (m_refreshButton)
        m_refreshButton->setEnabled(browsing);
    m_cancelButton->setEnabled(!browsing);
    m_saveButton->setEnabled(!browsing);
}

// Line edits become read-only rather than disabled, so their text can still be selected and
// copied. The test of w covers Kept definitions, which have no widget.
void SettingsWindow::lockControls(bool locked) {
    for (const ControlDefinition& c : m_def.controls) {
        if (!c.lockedWhileBrowsing)
            continue;
        QWidget* w = control(c.objectName);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(locked);
        else if (w)
            w->setEnabled(!locked);
    }
}

void SettingsWindow::EditClick() {
    // Edit starts from the row as stored now; what was typed after a Cancel stays only while
    // nobody changed the row meanwhile.
    const QStringList stored = readOwnColumns();
    if (m_def.cancelRefills || m_def.editRefills || stored != m_shown)
        load();
    // Read again after the possible reload, as this is the state SaveClick will demand to find
    // unchanged. Taking it before the reload could make a change already on screen look like a
    // conflict.
    m_editBase = readOwnColumns();
    m_mode = QStringLiteral("edit");
    lockControls(false);
    setBrowsing(false);
}

void SettingsWindow::RefreshClick() {
    load();
}

// A refill uses the rows of the last load and does not query them anew. Without it the typed text
// stays in the locked boxes, and the next EditClick decides whether it may remain.
void SettingsWindow::CancelClick() {
    if (m_def.cancelRefills)
        fill();
    m_mode = QStringLiteral("normal");
    lockControls(true);
    setBrowsing(true);
}

// Checks the input first, so that no row is locked while a message waits for the user. Each
// failure returns before the mode changes: the window stays in editing with the typed values in
// place.
void SettingsWindow::SaveClick() {
    QStringList missing;
    const Values values = currentValues(&missing);
    if (!missing.isEmpty()) {
        tamra::ui::warning(ChoiceMissing.text(m_english) + missing.join(QStringLiteral(", ")), this);
        return;
    }
    // A NUL would cut the text short on its way to the database: the box is refused.
    if (QLineEdit* e = tamra::ui::entryHoldingNul(this)) {
        tamra::ui::error(m_def.saveFailed.text(m_english), this);
        e->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Nothing is shown here on a refusal, so validate has to tell the user itself.
    if (!validate(values))
        return;
    const QStringList before = m_editBase;
    bool changedMeanwhile = false;
    try {
        // The locks come before the comparison; the other way round, another workstation could
        // write between the two. Keep Sorvigsys ahead of servsys: two saves taking them in
        // opposite orders could block each other.
        Transaction tx(*m_db);
        if (!m_def.sorvigsysColumns.isEmpty())
            lockRow(*m_db, QStringLiteral("Sorvigsys"), m_def.sorvigsysColumns.first(),
                    QStringLiteral("OF_ID = 1"), {});
        if (!m_def.servsysColumns.isEmpty())
            lockRow(*m_db, QStringLiteral("servsys"), m_def.servsysColumns.first(), servsysWhere(),
                    servsysParams());
        if (readOwnColumns() != before) {
            // The flag picks the message in the handler below, and the throw skips both the write
            // and the commit.
            changedMeanwhile = true;
            throw DbError(QStringLiteral("changed meanwhile"));
        }
        if (m_mode == QLatin1String("edit"))
            m_def.write(*m_db, values);
        tx.commit();
    } catch (const DbError&) {
        // m_editBase is not renewed here, so after a foreign change another Save is refused as
        // well until Cancel and Edit take a new base.
        tamra::ui::error(
            changedMeanwhile ? ChangedMeanwhile.text(m_english) : m_def.saveFailed.text(m_english), this);
        return;
    } catch (const std::exception&) {
        // Other exceptions must end here too, since Qt does not support one leaving a slot.
        tamra::ui::error(m_def.saveFailed.text(m_english), this);
        return;
    }
    // Committed: whatever follows is no longer a failed save.
    m_mode = QStringLiteral("normal");
    lockControls(true);
    setBrowsing(true);
    // Without this the next EditClick would take the window's own save for a change made elsewhere
    // and reload.
    m_shown = readOwnColumns();
    afterCommit(values, before);
}

void SettingsWindow::CloseClick() {
    close();
}

void SettingsWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e); // the frame window goes with the window
}

void SettingsWindow::openHelp() {
    if (m_def.helpVideo)
        tamra::links::openHelpVideo(QString::fromLatin1(m_def.helpVideo), this);
}

// Enter moves the focus to the next text or number box in definition order, passing over choices
// and the cash port. The last wraps to the first: with three boxes, index 2 leads to (2 + 1) % 3 =
// 0. Returning true swallows the key, so the box itself never receives it.
bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_def.enterMovesFocus && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            std::vector<QLineEdit*> order;
            for (const ControlDefinition& c : m_def.controls)
                if (c.kind == ControlKind::Text || c.kind == ControlKind::Number)
                    order.push_back(box(c.objectName));
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == watched) {
                    order[(i + 1) % order.size()]->setFocus(Qt::TabFocusReason);
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tamra::settingswindow
