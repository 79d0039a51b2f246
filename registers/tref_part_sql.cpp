/*
 * Runs the product register: browsing, adding, copying, editing and deleting rows of the table
 * product. Two row sets share one connection, m_rows for the entry page and m_list for the search
 * page, while m_record holds the shown product as text in the order of kColumns. RegisterMode
 * (normal, add, edit) tells Enter and Save what is going on, and m_mode (1 to 3) tells what an
 * edit may change: the whole product, its default lot, or nothing. Saving compares the row with
 * the snapshot taken by Edit, so a change from another workstation is not overwritten unseen.
 */
#include "platform/placement.h"
#include "platform/textentry.h"
#include "registers/tref_part_sql.h"

#include "core/sharedstate.h"
#include "core/links.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "printing/pricelabels.h"
#include "registers/childwindow.h"
#include "registers/productrules.h"
#include "registers/productstock.h"
#include "registers/registerrules.h"
#include "registers/tref_part_fields.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace tamra::registers {

using tamra::db::DbError;
using tamra::db::emptyIfNull;
using tamra::db::Transaction;
using namespace part;

// ---------------------------------------------------------------------------------------------
// Creation and first activation.

TRef_Part_Sql::TRef_Part_Sql(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    // The window deletes itself on closing, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TRef_Part_Sql"));
    // Code "1" gives English texts and any other code Thai; say() reads this flag, so it must be
    // set before widgets with such texts are built.
    m_english = shared().LangCode == QLatin1String("1");
    buildWidgets();
    tamra::ui::limitEntries(this);
    // 2 pixels from the top and 27 from the left of the main window's client area, fixed size.
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(27, 2));

    const auto& s = shared();
    m_db =
        std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    // Both row sets are built on *m_db and must be destroyed before it; closeEvent keeps that
    // order.
    m_rows = std::make_unique<ProductRows>(*m_db);
    m_list = std::make_unique<ProductRows>(*m_db);
    PageControl1->setCurrentWidget(TabSheet1);
    setWindowTitle(u(" ทะเบียน สินค้า"));
    // If the rows cannot be read, the window still opens after the message.
    try {
        loadRows(ProductOrder::Code);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    setCurrent(0);
    showPicture(m_rows->count() > 0 ? currentValue(QStringLiteral("pro_no")) : QString(), true);
}

TRef_Part_Sql::~TRef_Part_Sql() {
    // The grid's model reads through the connection: drop it first.
    if (DBGrid1)
        DBGrid1->setModel(nullptr);
    m_listModel = nullptr;
}

// Picks the text by the language fixed at creation; both versions must be UTF-8.
QString TRef_Part_Sql::say(const char* thai, const char* english) const {
    return u(m_english ? english : thai);
}

void TRef_Part_Sql::showEvent(QShowEvent* e) {
    // Set up before the base class handles the first show, and not again at later shows.
    if (!m_activated)
        FormActivate();
    QWidget::showEvent(e);
}

// Brings the window into its first browsing state and fits it to the mode in the shared state,
// which is read here once; a later change of that state does not reach an open window.
void TRef_Part_Sql::FormActivate() {
    m_activated = true;
    setBrowseState();
    setFieldsReadOnly(true);
    RegisterMode = QStringLiteral("normal");
    m_mode = shared().ProductRegisterMode;
    // Values outside 1 to 3 count as the full register: 0 and 7 both become 1.
    if (m_mode < 1 || m_mode > 3)
        m_mode = 1;
    {
        // Only mode 1 ever shows the EAN choice: the other modes keep no room for it.
        QSizePolicy ean = RadioGroup2->sizePolicy();
        ean.setRetainSizeWhenHidden(m_mode == 1);
        RadioGroup2->setSizePolicy(ean);
    }
    PageControl1->setCurrentWidget(TabSheet1);
    m_searchKey = 0;
    m_keyButtons->button(0)->setChecked(true);
    switch (m_mode) {
    case 2:
        setWindowTitle(say(" กำหนดค่าปริยายให้กับ  LOT ที่จะขาย", " Set lot default for sale"));
        // In this mode the product fields stay read-only, and the grey shows it; what can be
        // changed is the default lot in ComboBox1.
        for (QWidget* f : m_fields)
            f->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
        // Adding and copying are not offered here, which leaves room for a wider Edit button.
        SpeedButton10->hide();
        // Edit stands at the toolbar's left edge, over Add.
        SpeedButton1->hide();
        SpeedButton3->setFixedWidth(70);
        break;
    case 3:
        setWindowTitle(say(" ทะเบียน สินค้า", " Reference Product "));
        break;
    default:
        setWindowTitle(say(" ทะเบียน สินค้า อะไหล่ และค่าบริการ", " Reference Product"));
        break;
    }
    EanNo->setChecked(true);
    try {
        readSteps();
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

// Reads the five price steps and puts them in the headings over the prices. The steps are set to 0
// after the query has succeeded, so an empty scale table gives five zeros, while a failing query
// keeps the former steps. save() calls this too, inside its transaction.
void TRef_Part_Sql::readSteps() {
    QSqlQuery q = m_db->exec(QStringLiteral("SELECT scale1, scale2, scale3, scale4, scale5 FROM scale"));
    m_steps = {};
    if (q.next())
        for (int i = 0; i < 5; ++i)
            m_steps[size_t(i)] = q.value(i).toDouble();
    for (int i = 0; i < 5; ++i)
        m_stepLabels[size_t(i)]->setText(priceStepHeading(m_steps[size_t(i)]));
}

void TRef_Part_Sql::closeEvent(QCloseEvent* e) {
    // The order matters: the grid drops its model, then the row sets go, then the connection they
    // read through.
    DBGrid1->setModel(nullptr);
    m_list.reset();
    m_rows.reset();
    m_db.reset();
    e->accept();
}

// ---------------------------------------------------------------------------------------------
// The product rows and the shown product.

void TRef_Part_Sql::loadRows(ProductOrder order) {
    // Turns a missing connection into a DbError, so callers need one catch for this and for
    // failing queries.
    if (!m_db || !m_db->isOpen())
        throw DbError(m_db ? m_db->lastError() : QStringLiteral("Database is not connected"));
    m_rows->open(order);
    // The old position means nothing in the new rows, so the caller has to set a current product
    // afterwards, normally through setCurrent.
    m_current = -1;
}

// Reads one product as text, one entry for each of kColumns and in that order. The list is empty
// when there is no such row. NULL becomes an empty text, and numbers go through numberText so that
// equal values give equal text, which the comparison in save() needs.
QStringList TRef_Part_Sql::readProduct(const QString& code) {
    QSqlQuery q = m_db->exec(
        QStringLiteral("SELECT %1 FROM product WHERE pro_no = ?").arg(kColumns.join(QStringLiteral(", "))),
        {emptyIfNull(code)});
    QStringList row;
    if (!q.next())
        return row;
    for (int i = 0; i < kColumns.size(); ++i) {
        const QVariant v = q.value(i);
        row << (v.isNull() ? QString() : numericColumn(i) ? numberText(v.toDouble()) : v.toString());
    }
    return row;
}

// Looks a value up by column name in the product last read, not in the entry fields; unknown
// columns and an empty record give an empty text.
QString TRef_Part_Sql::currentValue(const QString& column) const {
    const int i = int(kColumns.indexOf(column));
    return i >= 0 && i < m_record.size() ? m_record[i] : QString();
}

// Makes a row current and reads its product afresh from the database, so what is shown is not an
// old copy. The index is kept in range: with 10 rows, 10 gives 9 and -1 gives 0. With no rows, or
// none loaded after closing, the current row is -1.
void TRef_Part_Sql::setCurrent(int index) {
    const int n = m_rows ? m_rows->count() : 0;
    m_current = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    // Cleared first, so a failed read shows empty fields instead of the previous product under the
    // new position.
    m_record.clear();
    try {
        if (m_current >= 0)
            m_record = readProduct(m_rows->code(m_current));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    showProduct();
}

// Fills the fields, the lot and the balances from m_record. An empty record blanks the fields and
// balances, and no balances are asked for.
void TRef_Part_Sql::showProduct() {
    for (int i = 0; i < kFieldCount; ++i)
        setFieldText(i, i < m_record.size() ? m_record[i] : QString());
    const QString lot = currentValue(QStringLiteral("lot_default"));
    ComboBox1->setEditText(lot);
    LabelLotCaption->setText(QStringLiteral("Lot No. - S/N :") + lot);
    if (m_record.isEmpty()) {
        clearBalances();
        return;
    }
    showBalances(m_record[cCode], lot);
}

void TRef_Part_Sql::showBalances(const QString& code, const QString& lot) {
    // The stored pro_total goes in as a number, with 0 standing in when it is empty or not a
    // number.
    try {
        const ShownBalances b = productBalancesShown(
            *m_db, code, lot, parseNumber(currentValue(QStringLiteral("pro_total"))).value_or(0));
        m_balances = {b.allLots, b.lot};
        EditBalanceAll->setText(numberText(b.allLots));
        EditBalanceLot->setText(numberText(b.lot));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::clearBalances() {
    m_balances = {};
    EditBalanceAll->clear();
    EditBalanceLot->clear();
}

// Empties the lot box, its caption and the balances without touching m_record, which still holds
// the product shown before.
void TRef_Part_Sql::clearLotForNewProduct() {
    ComboBox1->setEditText(QString());
    LabelLotCaption->setText(QStringLiteral("Lot No. - S/N :"));
    clearBalances();
}

void TRef_Part_Sql::fillLotList(const QString& code) {
    // Clearing and filling the box changes its text, so the text is kept here and put back at the
    // end, even when reading the lots fails.
    const QString text = ComboBox1->currentText();
    ComboBox1->clear();
    try {
        ComboBox1->addItems(ProductLots(*m_db, code));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    ComboBox1->setEditText(text);
}

// The entry fields are QLineEdit or QPlainTextEdit. What is not the first is cast to the second
// unchecked, so a new kind of field needs its own case here, in setFieldText and in
// setFieldsReadOnly.
QString TRef_Part_Sql::fieldText(int index) const {
    QWidget* w = m_fields[size_t(index)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void TRef_Part_Sql::setFieldText(int index, const QString& text) {
    QWidget* w = m_fields[size_t(index)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        tamra::ui::showWhole(e, text);
    else
        static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

// Read-only rather than disabled, so the fields can still take the focus and Enter still walks
// through them while browsing.
void TRef_Part_Sql::setFieldsReadOnly(bool readOnly) {
    for (QWidget* w : m_fields) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(readOnly);
        else
            static_cast<QPlainTextEdit*>(w)->setReadOnly(readOnly);
    }
}

// The counterpart of setEditState: the same ten widgets are on here and off there, while Save and
// Cancel go the other way. A button added to one list belongs in the other too.
void TRef_Part_Sql::setBrowseState() {
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton10, SpeedButton3, SpeedButton4,
                                                      SpeedButton11, SpeedButton2, BitBtn1, BitBtn2, BitBtn3,
                                                      DBNavigator1})
        b->setEnabled(true);
    SpeedButton6->setEnabled(false);
    Button8->setEnabled(false);
    RadioGroup2->hide();
    ComboBox1->setEnabled(false);
}

void TRef_Part_Sql::setEditState() {
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton10, SpeedButton3, SpeedButton4,
                                                      SpeedButton11, SpeedButton2, BitBtn1, BitBtn2, BitBtn3,
                                                      DBNavigator1})
        b->setEnabled(false);
    SpeedButton6->setEnabled(true);
    Button8->setEnabled(true);
    RadioGroup2->setVisible(m_mode == 1);
    // The lot can be changed in mode 2 alone; in the other modes the box just shows it.
    ComboBox1->setEnabled(m_mode == 2);
    ComboBox1->setFocusPolicy(m_mode == 1 ? Qt::StrongFocus : Qt::ClickFocus);
}

// ---------------------------------------------------------------------------------------------
// Keys.

bool TRef_Part_Sql::eventFilter(QObject* watched, QEvent* event) {
    // Gives Enter its meaning by the widget it was pressed in: searching, choosing, pressing a
    // button, or going to the next field. A handled key returns true so that the widget does not
    // also act on it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit1) {
                Edit1Enter();
                return true;
            }
            if (watched == DBGrid1) {
                DBGrid1Enter();
                return true;
            }
            // Enter on Save (where the Enter order ends) saves; on Detail (after the grid) shows it.
            if (watched == Button8 || watched == Button1) {
                static_cast<QPushButton*>(watched)->click();
                return true;
            }
            for (int i = 0; i < kFieldCount; ++i)
                if (watched == m_fields[size_t(i)]) {
                    if (i == cUsedWith && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier))
                        return false; // a new line in the used-with text
                    enterInField(i);
                    return true;
                }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Moves the focus one field on in the order of Col. The last field returns earlier, so index + 1
// stays inside m_fields.
void TRef_Part_Sql::enterInField(int index) {
    if (index == cCode) {
        DBEdit1Enter();
        return;
    }
    // While adding, Enter on the first sale price copies it to the other four: 120 gives 120 in
    // all five. This happens at each such Enter, also over prices typed before; in an edit they
    // are left alone.
    if (index == cPrice1 && RegisterMode == QLatin1String("add") && !fieldText(cPrice1).isEmpty())
        for (int p = cPrice2; p <= cPrice5; ++p)
            setFieldText(p, fieldText(cPrice1));
    // After the last field, browsing starts again at the code, while adding and editing go on to
    // Save.
    if (index == cReorder) {
        if (RegisterMode == QLatin1String("normal"))
            m_fields[cCode]->setFocus(Qt::TabFocusReason);
        else
            Button8->setFocus(Qt::TabFocusReason);
        return;
    }
    m_fields[size_t(index + 1)]->setFocus(Qt::TabFocusReason);
}

void TRef_Part_Sql::DBEdit1Enter() {
    // The check digit is worked out when the EAN choice is on and the product is being added or
    // edited; while browsing, the shown code stays as stored.
    if (EanYes->isChecked() && RegisterMode != QLatin1String("normal"))
        setFieldText(cCode, withEan13CheckDigit(fieldText(cCode)));
    m_fields[cName]->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Toolbar.

void TRef_Part_Sql::startAdd() {
    PageControl1->setCurrentWidget(TabSheet1);
    // Kept so that Cancel can return to the product shown before adding.
    m_rememberedPosition = m_current;
    setEditState();
    // This mode makes save() insert a row instead of updating one, and makes Enter on the first
    // price fill the others.
    RegisterMode = QStringLiteral("add");
    setFieldsReadOnly(false);
    clearBalances();
}

void TRef_Part_Sql::SpeedButton1Click() {
    startAdd();
    for (int i : {cCode, cName, cUnit, cGroup, cBrand, cModel, cUsedWith})
        setFieldText(i, QString());
    setFieldText(cTax, QStringLiteral("7"));
    // The number fields start at 0, not empty, because save() refuses a field that does not read
    // as a number.
    for (int i = cBuy; i <= cReorder; ++i)
        setFieldText(i, QStringLiteral("0"));
    // The stock flag and the warranty term stay the shown product's; its default lot and its
    // balances do not belong to the new product.
    clearLotForNewProduct();
    m_fields[cCode]->setFocus(Qt::OtherFocusReason);
}

// Starts a new product from the shown one. The fields are filled from m_record, since the search
// list may have changed the code field. The code is copied too, so it must be changed before
// saving, or the duplicate check refuses it.
void TRef_Part_Sql::SpeedButton10Click() {
    startAdd();
    for (int i = 0; i < kFieldCount; ++i)
        setFieldText(i, i < m_record.size() ? m_record[i] : QString());
    clearLotForNewProduct();
    m_fields[cCode]->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::SpeedButton3Click() {
    if (m_current < 0)
        return;
    PageControl1->setCurrentWidget(TabSheet1);
    RegisterMode = QStringLiteral("edit");
    m_rememberedPosition = m_current;
    // The stored code is kept apart from the field, because the user may change the code; the
    // check, the row lock and the update all look for the row by this old code.
    m_rememberedKey = m_record.value(cCode);
    // The row as it is now, not as it was when this window last read it.
    try {
        const QStringList row = readProduct(m_rememberedKey);
        // When the row is gone, the old values stay on screen, and save() will find no row and
        // fail.
        if (!row.isEmpty())
            m_record = row;
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    // save() compares the database row with this copy, so it must be taken from the fresh row,
    // before any typing.
    m_editSnapshot = m_record;
    DBNavigator1->setEnabled(false);
    setEditState();
    showProduct();
    // Mode 1 opens all the fields. Mode 2 leaves them read-only and offers the product's lots, and
    // mode 3 opens nothing.
    if (m_mode == 1) {
        setFieldsReadOnly(false);
    } else {
        RadioGroup2->hide();
        if (m_mode == 2) {
            fillLotList(m_rememberedKey);
            if (ComboBox1->count() > 0)
                ComboBox1->setCurrentIndex(0);
            // The stored default lot is shown even when it is not in the list of lots, so it
            // replaces the first entry chosen just above.
            ComboBox1->setEditText(currentValue(QStringLiteral("lot_default")));
            ComboBox1->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Compares without regard to case, so "ab1" counts as taken when "AB1" exists. An edit leaves out
// its own row by the old code, so a product can keep its code.
bool TRef_Part_Sql::codeTaken(const QString& code, bool adding) {
    const tamra::sql::Condition same =
        tamra::sql::equalsIgnoringCase(m_db->kind(), QStringLiteral("pro_no"), code);
    QString sql = QStringLiteral("SELECT COUNT(*) FROM product WHERE ") + same.sql;
    QVariantList params = same.params;
    if (!adding) {
        sql += QStringLiteral(" AND pro_no <> ?");
        params << emptyIfNull(m_rememberedKey);
    }
    return m_db->scalar(sql, params).toInt() > 0;
}

// Checks the fields, saves, then shows the stored product. Each refusal returns with the mode and
// the typed values unchanged, so the user can correct them and save again.
void TRef_Part_Sql::Button8Click() {
    const bool adding = RegisterMode == QLatin1String("add");
    const QString code = fieldText(cCode);
    // A NUL would cut the text short on its way to the database: the field is refused.
    for (int i = 0; i < kFieldCount; ++i)
        if (tamra::ui::holdsNul(fieldText(i))) {
            tamra::ui::info(i == cCode ? say("ข้อมูลไม่ครบ ....", "Data not complete ....")
                                       : say("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data now... "),
                            this);
            m_fields[size_t(i)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    bool taken = false;
    try {
        // Adding: any product with the code; editing in mode 1: another product than this one.
        if (adding || m_mode == 1)
            taken = codeTaken(code, adding);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    // Outside adding and mode 1 no duplicate was looked for, so there only the tax rate and the
    // missing code can stop the save.
    switch (checkProductSave(taken, fieldText(cTax), code)) {
    case ProductSaveCheck::DuplicateCode:
        tamra::ui::info(say("รหัสข้อมูลซ้ำ ...", "Duplicate data ..."), this);
        return;
    case ProductSaveCheck::WrongTaxRate:
        tamra::ui::info(say("อัตราภาษีผิด...", "Incorrect Tax Rate..."), this);
        return;
    case ProductSaveCheck::MissingCode:
        tamra::ui::info(say("ข้อมูลไม่ครบ ....", "Data not complete ...."), this);
        m_fields[cCode]->setFocus(Qt::OtherFocusReason);
        return;
    case ProductSaveCheck::Passed:
        break;
    }
    switch (save()) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::ChangedMeanwhile:
        // Said once; the next save is made over the row as it is now.
        tamra::ui::info(tamra::db::failureText(tamra::db::Failure::Locked), this);
        try {
            takeChangedRow(readProduct(m_rememberedKey));
        } catch (const DbError&) {
        }
        return;
    case SaveOutcome::Failed:
        tamra::ui::info(say("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ", "Cannot save data now... "), this);
        return; // still "add" or "edit" with the typed values
    }
    setFieldsReadOnly(true);
    // Used after an edit; after an add the position is found by the new code, because the
    // product's place depends on the order of the list.
    const int position = m_rememberedPosition;
    try {
        loadRows(ProductOrder(m_searchKey));
        m_current = adding ? m_rows->indexOfCode(code) : position;
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    RegisterMode = QStringLiteral("normal");
    setBrowseState();
    // Reads the product back from the database, so the fields show what was stored. If the new
    // code was not found, the index -1 leads to the first row.
    setCurrent(m_current);
    Edit1->setText(currentValue(QStringLiteral("pro_no")));
}

// The statement of Save in one transaction; nothing is written unless it is Saved.
TRef_Part_Sql::SaveOutcome TRef_Part_Sql::save() {
    if (!m_db || !m_db->isOpen())
        return SaveOutcome::Failed;
    const bool adding = RegisterMode == QLatin1String("add");
    try {
        // The returns that come before commit() leave the transaction uncommitted.
        Transaction tx(*m_db);
        if (!adding && m_mode == 3)
            return SaveOutcome::Saved; // this mode changes nothing
        if (!adding) {
            // Take the row first, so that no other workstation changes it between the check and
            // the update; then refuse when it changed since Edit read it.
            m_db->execOne(QStringLiteral("UPDATE product SET pro_no = pro_no WHERE pro_no = ?"),
                          {emptyIfNull(m_rememberedKey)});
            const QStringList now = readProduct(m_rememberedKey);
            // All columns of kColumns are compared, including those without an entry field. An
            // empty result means that the row was deleted, and there is then nothing to save over.
            if (now != m_editSnapshot)
                return now.isEmpty() ? SaveOutcome::Failed : SaveOutcome::ChangedMeanwhile;
            if (m_mode == 2) {
                m_db->execOne(QStringLiteral("UPDATE product SET lot_default = ? WHERE pro_no = ?"),
                              {emptyIfNull(ComboBox1->currentText()), emptyIfNull(m_rememberedKey)});
                tx.commit();
                return SaveOutcome::Saved;
            }
        } else if (codeTaken(fieldText(cCode), true)) {
            return SaveOutcome::Failed;
        }
        readSteps(); // the steps of the scale row as they are now
        QVariantList numbers;
        // The order fixes the places used below: 0 tax, 1 buying price, 2 to 6 the sale prices, 7
        // the reorder level. One text that is not a number fails the whole save.
        for (int i : {cTax, cBuy, cPrice1, cPrice2, cPrice3, cPrice4, cPrice5, cReorder}) {
            const auto n = parseNumber(fieldText(i));
            if (!n)
                return SaveOutcome::Failed;
            numbers << *n;
        }
        // Columns and values are matched by position alone: 28 names here, and 13 values below
        // plus 5 steps plus 10 more. A column added here needs its value at the same place.
        QStringList columns{
            "pro_no",   "pro_name",     "pro_mix",    "pro_unit",   "pro_group",  "how_no",     "pro_brand",
            "pro_type", "pro_function", "pro_search", "tax_rate",   "cut_stock",  "pro_bprice", "scale1",
            "scale2",   "scale3",       "scale4",     "scale5",     "pro_sprice", "pro_sp2",    "pro_sp3",
            "pro_sp4",  "pro_sp5",      "price1_mix", "price2_mix", "price3_mix", "pro_rorder", "warn_term"};
        QVariantList values{emptyIfNull(fieldText(cCode)),
                            emptyIfNull(fieldText(cName)),
                            QStringLiteral("000"),
                            emptyIfNull(fieldText(cUnit)),
                            emptyIfNull(fieldText(cGroup)),
                            QStringLiteral(""),
                            emptyIfNull(fieldText(cBrand)),
                            emptyIfNull(fieldText(cModel)),
                            QStringLiteral(""),
                            emptyIfNull(fieldText(cUsedWith).trimmed()),
                            numbers[0],
                            emptyIfNull(fieldText(cStock)),
                            numbers[1]};
        for (double s : m_steps)
            values << s;
        // The warranty term has no entry field among the sixteen, so it is carried over from the
        // shown record; the three mix prices are written as 0.
        values << numbers[2] << numbers[3] << numbers[4] << numbers[5] << numbers[6] << 0.0 << 0.0 << 0.0
               << numbers[7] << emptyIfNull(currentValue(QStringLiteral("warn_term")));
        if (adding) {
            columns << QStringLiteral("lot_default");
            values << emptyIfNull(ComboBox1->currentText());
            // One mark for each value, counted after the lot was added, so the statement has as
            // many marks as parameters.
            QStringList marks;
            for (int i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            m_db->exec(QStringLiteral("INSERT INTO product (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       values);
        } else {
            // The default lot stays as stored: mode 2 and the purchase windows set it.
            QStringList sets;
            for (const QString& c : columns)
                sets << c + QStringLiteral(" = ?");
            // The key belongs to the last mark, the one in the WHERE clause, so it must be added
            // after all the column values.
            values << emptyIfNull(m_rememberedKey);
            m_db->execOne(
                QStringLiteral("UPDATE product SET %1 WHERE pro_no = ?").arg(sets.join(QStringLiteral(", "))),
                values);
        }
        tx.commit();
        return SaveOutcome::Saved;
    } catch (const DbError&) {
        return SaveOutcome::Failed;
    }
}

// Merges a row changed elsewhere into the open edit. A field still equal to the snapshot takes the
// new value, and a field the user has changed keeps the typed one. For example, with the price
// typed from 100 to 120 and the name changed on another workstation, the fields show 120 and the
// new name.
void TRef_Part_Sql::takeChangedRow(const QStringList& row) {
    for (int i = 0; i < kFieldCount; ++i)
        if (i < row.size() && i < m_editSnapshot.size() && fieldText(i) == m_editSnapshot[i])
            setFieldText(i, row[i]);
    const int lot = int(kColumns.indexOf(QStringLiteral("lot_default")));
    if (ComboBox1->currentText() == m_editSnapshot.value(lot))
        ComboBox1->setEditText(row.value(lot));
    m_record = row;
    // The new row becomes the base of comparison, so the next save passes unless the row changes
    // once more.
    m_editSnapshot = row;
}

// Drops the typed values by reading the remembered product again; when no position was remembered,
// the current one is used.
void TRef_Part_Sql::SpeedButton6Click() {
    RegisterMode = QStringLiteral("normal");
    setBrowseState();
    setFieldsReadOnly(true);
    setCurrent(m_rememberedPosition >= 0 ? m_rememberedPosition : m_current);
}

void TRef_Part_Sql::SpeedButton4Click() {
    if (m_current < 0)
        return;
    if (!tamra::ui::askYesNo(say("ต้องการลบข้อมูลนี้ ?", "Delete ?"), this))
        return;
    PageControl1->setCurrentWidget(TabSheet2);
    try {
        // The shown product, by its key; not whatever the code field holds.
        m_db->exec(QStringLiteral("DELETE FROM product WHERE pro_no = ?"),
                   {emptyIfNull(m_record.value(cCode))});
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    try {
        loadRows(ProductOrder(m_searchKey));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    // Goes to the last product. With none left the index is -1, and setCurrent then blanks the
    // fields.
    setCurrent(m_rows->count() - 1);
}

// Reads both row sets again, then shows the first product and its lots, while the search list
// keeps its row if it is still there.
void TRef_Part_Sql::SpeedButton11Click() {
    // Taken before the reset, which clears the grid's current row and may change m_listCurrent.
    const int listRow = m_listCurrent;
    try {
        m_list->open(ProductOrder(m_searchKey));
        m_listModel->reset(m_list.get(),
                           {say("รหัส", "Product ID."), say("ชื่อ", "Product Name"), say("กลุ่ม", "Group")});
        // The product rows in code order; with another key, as the database gives them (here also
        // by code, the table's key).
        loadRows(ProductOrder::Code);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    // The list may have become shorter, so the old row is used only if it still exists.
    if (listRow >= 0 && listRow < m_list->count()) {
        m_listCurrent = listRow;
        // With signals blocked, putting the row back does not run DBGrid1RowChange, which would
        // write that row's code into the code field.
        const QSignalBlocker block(DBGrid1->selectionModel());
        DBGrid1->setCurrentIndex(m_listModel->index(listRow, 0));
    }
    setCurrent(0);
    fillLotList(m_record.value(cCode));
}

void TRef_Part_Sql::SpeedButton2Click() {
    closeChild(this);
}

void TRef_Part_Sql::Image1Click() {
    tamra::links::openHelpVideo(u(kHelpVideo), this);
}

void TRef_Part_Sql::NavigatorFirst() {
    setCurrent(0);
}
void TRef_Part_Sql::NavigatorPrior() {
    // With no current product, -1 minus 1 is raised to 0, and setCurrent still settles on -1 when
    // there are no rows.
    setCurrent(std::max(0, m_current - 1));
}
void TRef_Part_Sql::NavigatorNext() {
    // Needs no check at the end: setCurrent turns an index past the last row into the last row.
    setCurrent(m_current + 1);
}
void TRef_Part_Sql::NavigatorLast() {
    setCurrent(rowCount() - 1);
}

} // namespace tamra::registers
