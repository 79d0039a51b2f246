/*
 * Builds and runs a register window from a RegisterDefinition: entries, toolbar, search panel and
 * the add, edit and delete of one table's rows. The constructor makes the widgets, and FormSetup
 * then opens the connection and attaches the readers, either at once or at the first show. Moves
 * of the current record go through moveCurrent, which rewrites the entries and brings the grids
 * into line. RegisterMode ("normal", "add" or "edit") decides what the focus, click and save
 * handlers do, while m_rememberedKey and m_rememberedPosition carry the edited record from the
 * start of an edit to its save or cancel.
 */
#include "registerwindow.h"

#include "core/sharedstate.h"
#include "core/links.h"
#include "platform/messages.h"
#include "platform/sqldialect.h"
#include "platform/textentry.h"
#include "registers/childwindow.h"
#include "registers/picktarget.h"
#include "registers/registerrules.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;
using tamra::db::Transaction;

namespace {

// Captions of the toolbar: Thai, hint, English.
struct ToolCaption {
    Caption text;
    const char* hint;
};
const ToolCaption kAdd{{"เ&พิ่ม", "Add"}, "เพิ่มข้อมูล"};
const ToolCaption kEdit{{"แ&ก้ไข", "Edit"}, "แก้ไข"};
const ToolCaption kDelete{{"ล&บ", "Delete"}, "ลบ"};
const ToolCaption kRefresh{{"Refresh", "Refresh"}, "Refresh"};
const ToolCaption kCancel{{"&ยกเลิก", "Cancel"}, "ยกเลิก"};
const ToolCaption kEnvelope{{"ซอง จม.", "Letter"}, "พิมพ์ซอง"};
const char* const kCloseHint = "เลิกการทำงาน";

// Messages common to the registers.
const Caption kDeleteQuestion{"ต้องการลบข้อมูลนี้ ?", "Delete ?"};
const Caption kCancelled{"ข้อมูล ถูกยกเลิก... ", "Cancle Data... "};
const Caption kBadCredit{"ข้อมูลเครดิตไม่ถูกต้อง", "Incorrect Credit..."};
const Caption kCodeZeroEdit{"รหัส 0 ไม่สามารถ ลบ แก้ไข รหัส ได้...", "Code 0 cannot Edit or Delete..."};
const Caption kCodeZeroDelete{"รหัส 0 ไม่สามารถลบได้...", "Code 0 not delete..."};

// The hourglass for as long as it lives.
struct BusyCursor {
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Override cursors form a stack, so each set needs exactly one restore; a copy would restore
    // twice.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The captions and hints contain Thai, so they must be read as UTF-8; fromLatin1 serves only for
// the plain names of columns and objects.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// ---------------------------------------------------------------------------------------------

RegisterWindow::RegisterWindow(const RegisterDefinition& def, QWidget* opener, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      m_def(def), m_opener(opener) {
    // Closing destroys the window. execModal depends on this, as it waits for the destroyed
    // signal.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QString::fromLatin1(def.className));
    // A definition without English texts stays Thai whatever language is chosen.
    m_english = def.hasEnglish && shared().LangCode == QLatin1String("1");
    // pickMode is a pointer to a member of the shared state, so each definition names its own
    // request variable. The value is copied and the variable set back to "0", so that the next
    // window to open does not take up the same request.
    if (def.pickMode) {
        // The pick belongs to this window from now on.
        m_pickMode = shared().*def.pickMode;
        shared().*def.pickMode = QStringLiteral("0");
    }
    // The fields come first and in their own order, so index i means the same field in m_columns,
    // m_fields and m_def.fields, and column 0 is the key. The extra columns must stay behind them:
    // showCurrent and the INSERT rely on it.
    for (const FieldDefinition& f : def.fields)
        m_columns << QString::fromLatin1(f.column);
    for (const char* c : def.extraColumns)
        m_columns << QString::fromLatin1(c);

    buildWidgets();
    // The captions are there before the first show, so that the window's size holds them
    // even in the registers that set themselves up only then.
    applyCaptions();
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, def.placement, def.placementOffset);
    // Registers that set themselves up late leave this to showEvent.
    if (!def.setupAtFirstShow)
        FormSetup();
}

RegisterWindow::~RegisterWindow() {
    // ~QWidget hides the children after this object is gone; a list box that closes then must
    // not reach this window's handlers.
    for (QWidget* f : m_fields)
        if (auto* c = qobject_cast<TermComboBox*>(f))
            disconnect(c, nullptr, this, nullptr);
}

bool RegisterWindow::picking() const {
    if (m_def.pick == PickKind::None)
        return false;
    // "1" asks for a pick in any register that offers one; "2" counts for the staff register
    // alone.
    if (m_pickMode == QLatin1String("1"))
        return true;
    return m_def.pick == PickKind::Staff && m_pickMode == QLatin1String("2");
}

void RegisterWindow::buildWidgets() {
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    // Each call adds its button to the bar at once, so the order of the calls is the order on the
    // screen.
    auto tool = [this, bar](const char* name) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(b);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1");
    SpeedButton3 = tool("SpeedButton3");
    SpeedButton4 = tool("SpeedButton4");
    SpeedButton11 = tool("SpeedButton11");
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    const char* navNames[] = {"First", "Prior", "Next", "Last"};
    const char* navArrows[] = {"|<", "<", ">", ">|"};
    QToolButton* navButtons[4];
    for (int i = 0; i < 4; ++i) {
        navButtons[i] = new QToolButton(DBNavigator1);
        navButtons[i]->setObjectName(QString::fromLatin1(navNames[i]));
        navButtons[i]->setText(QString::fromLatin1(navArrows[i]));
        nav->addWidget(navButtons[i]);
    }
    bar->addWidget(DBNavigator1);
    SpeedButton6 = tool("SpeedButton6");
    Button8 = new QPushButton(this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->installEventFilter(this);
    bar->addWidget(Button8);
    SpeedButton9 = tool("SpeedButton9");
    SpeedButton2 = tool("SpeedButton2");
    BitBtn1 = tool("BitBtn1");
    BitBtn1->setText(QStringLiteral("?"));
    // Without a help video Image1 is not created, which is why it is tested before its signal is
    // connected.
    if (m_def.helpVideo) {
        Image1 = tool("Image1");
        Image1->setText(QStringLiteral("▶"));
    }
    bar->addStretch();
    top->addLayout(bar);

    // Record page, with the search panel laid over it.
    auto* page = new QWidget(this);
    auto* stack = new QGridLayout(page);
    auto* form = new QWidget(page);
    auto* grid = new QGridLayout(form);
    int row = 0;
    for (const FieldDefinition& f : m_def.fields) {
        QWidget* w = nullptr;
        if (f.kind == FieldKind::TermList) {
            auto* c = new TermComboBox(form);
            // The list follows m_english, and Button8Click checks the text with the same flag; the
            // two must agree or the window would refuse its own terms.
            c->addItems(creditTerms(m_english));
            // In an editable box the keys arrive at the inner line edit, so it needs the filter as
            // well as the box itself.
            c->lineEdit()->installEventFilter(this);
            connect(c, &TermComboBox::popupClosed, this, &RegisterWindow::DBComboBox1CloseUp);
            w = c;
        } else if (f.kind == FieldKind::Memo) {
            auto* m = new QPlainTextEdit(form);
            // Tab moves to the next field instead of being typed into the memo.
            m->setTabChangesFocus(true);
            // Three lines of the memo's own font.
            m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 2 * m->frameWidth() +
                              2 * int(m->document()->documentMargin()));
            w = m;
        } else {
            auto* e = new QLineEdit(form);
            // A maxLength of 0 means no limit, here and in the number check of Button8Click.
            if (f.maxLength > 0)
                tamra::ui::limitCharacters(e, f.maxLength);
            w = e;
        }
        w->setObjectName(QString::fromLatin1(f.objectName));
        w->installEventFilter(this);
        auto* label = new QLabel(form);
        label->setObjectName(QStringLiteral("Label_") + QString::fromLatin1(f.objectName));
        auto* hint = new QLabel(form);
        hint->setObjectName(QStringLiteral("Hint_") + QString::fromLatin1(f.objectName));
        grid->addWidget(label, row, 0);
        grid->addWidget(w, row, 1);
        grid->addWidget(hint, row, 2);
        // A hidden field still gets its widget, label and hint, so the three lists keep the same
        // indexes as m_def.fields. Its value is also written by a save.
        if (f.hidden) {
            w->hide();
            w->setEnabled(false);
            label->hide();
            hint->hide();
        }
        m_fields.push_back(w);
        m_labels.push_back(label);
        m_hints.push_back(hint);
        ++row;
    }
    // Tab follows the order of the definition, the same order that Enter takes in enterInField.
    for (size_t i = 1; i < m_fields.size(); ++i)
        QWidget::setTabOrder(m_fields[i - 1], m_fields[i]);
    // The form and Panel3 share this cell of the layout, so showing the panel covers the record
    // without changing the size of the page.
    stack->addWidget(form, 0, 0);

    Panel3 = new QFrame(page);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setAutoFillBackground(true);
    auto* pl = new QVBoxLayout(Panel3);
    RadioGroup1 = new QGroupBox(Panel3);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QHBoxLayout(RadioGroup1);
    m_keyButtons = new QButtonGroup(this);
    // The button's id is the index of its search key, so checkedId can be used as m_searchKey
    // directly.
    for (size_t i = 0; i < m_def.searchKeys.size(); ++i) {
        auto* r = new QRadioButton(RadioGroup1);
        r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        m_keyButtons->addButton(r, int(i));
        rl->addWidget(r);
    }
    pl->addWidget(RadioGroup1);
    searchLabel = new QLabel(Panel3);
    searchLabel->setObjectName(QStringLiteral("Label101"));
    pl->addWidget(searchLabel);
    Edit101 = new QLineEdit(Panel3);
    Edit101->setObjectName(QStringLiteral("Edit101"));
    Edit101->installEventFilter(this);
    pl->addWidget(Edit101);
    DBGrid1 = new QTableView(Panel3);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // One line a row; the name takes the width that the code and telephone leave.
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->installEventFilter(this);
    pl->addWidget(DBGrid1);
    Button4 = new QPushButton(Panel3);
    Button4->setObjectName(m_def.gridShowsRows ? QStringLiteral("BitBtn4") : QStringLiteral("Button4"));
    Button4->setAutoDefault(true); // Enter on "OK", where the grid's Enter leads, presses it
    pl->addWidget(Button4);
    stack->addWidget(Panel3, 0, 0);
    Panel3->hide();
    top->addWidget(page);
    if (!m_def.recordGridTitles.empty()) {
        DBGrid2 = new QTableView(page);
        DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
        DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
        DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
        DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DBGrid2->verticalHeader()->hide();
        DBGrid2->horizontalHeader()->setStretchLastSection(true);
        // Room for the header and eight rows at the grid's own font.
        DBGrid2->setMinimumHeight(DBGrid2->horizontalHeader()->sizeHint().height() +
                                  8 * DBGrid2->verticalHeader()->defaultSectionSize() + 2 * DBGrid2->frameWidth());
        // Under the fields, and under the search panel too when it is open: the panel takes
        // the room of both, so the window keeps its size.
        stack->addWidget(DBGrid2, 1, 0);
        // The panel already sits in the single cell, so it is taken out before it is added again
        // across both rows.
        stack->removeWidget(Panel3);
        stack->addWidget(Panel3, 0, 0, 2, 1);
        // With the height ignored, the panel's own size hint cannot make the page taller.
        Panel3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        // DBGrid2 was created after the panel and would otherwise be drawn over it.
        Panel3->raise();
        connect(DBGrid2, &QTableView::clicked, this, &RegisterWindow::DBGrid2Click);
    }
    if (!m_def.hasEnvelope)
        SpeedButton9->hide();
    // With one key there is nothing to choose, but the button still exists because BitBtn1Click
    // checks it by its id.
    if (m_def.searchKeys.size() < 2)
        RadioGroup1->hide();

    connect(SpeedButton1, &QToolButton::clicked, this, &RegisterWindow::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &RegisterWindow::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &RegisterWindow::SpeedButton4Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &RegisterWindow::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &RegisterWindow::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &RegisterWindow::Button8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &RegisterWindow::SpeedButton9Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &RegisterWindow::SpeedButton2Click);
    connect(BitBtn1, &QToolButton::clicked, this, &RegisterWindow::BitBtn1Click);
    if (Image1)
        connect(Image1, &QToolButton::clicked, this, &RegisterWindow::Image1Click);
    // idClicked comes from the user's clicks only; code that checks a button has to call
    // RadioGroup1Click itself.
    connect(m_keyButtons, &QButtonGroup::idClicked, this, &RegisterWindow::RadioGroup1Click);
    connect(Edit101, &QLineEdit::textChanged, this, &RegisterWindow::Edit101Change);
    connect(DBGrid1, &QTableView::clicked, this, &RegisterWindow::DBGrid1CellClick);
    connect(Button4, &QPushButton::clicked, this, &RegisterWindow::Button4Click);
    connect(navButtons[0], &QToolButton::clicked, this, &RegisterWindow::NavigatorFirst);
    connect(navButtons[1], &QToolButton::clicked, this, &RegisterWindow::NavigatorPrior);
    connect(navButtons[2], &QToolButton::clicked, this, &RegisterWindow::NavigatorNext);
    connect(navButtons[3], &QToolButton::clicked, this, &RegisterWindow::NavigatorLast);
}

void RegisterWindow::applyCaptions() {
    const bool en = m_english;
    setWindowTitle(m_def.window.text(en));
    auto setTool = [en](QAbstractButton* b, const ToolCaption& c) {
        b->setText(c.text.text(en));
        b->setToolTip(u(c.hint));
    };
    setTool(SpeedButton1, kAdd);
    setTool(SpeedButton3, kEdit);
    setTool(SpeedButton4, kDelete);
    setTool(SpeedButton11, kRefresh);
    setTool(SpeedButton6, kCancel);
    setTool(SpeedButton9, kEnvelope);
    Button8->setText(m_def.save.text(en));
    // Needs m_pickMode, which the constructor has taken over before the first call.
    SpeedButton2->setText(picking() ? m_def.closePick.text(en) : m_def.closePlain.text(en));
    SpeedButton2->setToolTip(u(kCloseHint));
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_labels[i]->setText(m_def.fields[i].label.text(en));
        m_hints[i]->setText(m_def.fields[i].hint.text(en));
    }
    RadioGroup1->setTitle(m_def.searchGroup.text(en));
    QStringList titles;
    for (size_t i = 0; i < m_def.searchKeys.size(); ++i) {
        m_keyButtons->button(int(i))->setText(m_def.searchKeys[i].key.text(en));
        titles << m_def.searchKeys[i].gridTitle.text(en);
    }
    // The grid exists only after FormSetup has made it. The call from the constructor skips the
    // titles, and FormSetup calls this method again to set them.
    if (m_grid)
        m_grid->setTitles(titles);
    Button4->setText(m_def.searchBack.text(en));
}

void RegisterWindow::FormSetup() {
    // Cleared at the start, so a later show does not set the window up a second time.
    m_needsSetup = false;
    // The optional keeps the hourglass until FormSetup returns, and only for registers that ask
    // for it.
    std::optional<BusyCursor> busy;
    if (m_def.busyCursorAtSetup)
        busy.emplace();
    const auto& s = shared();
    m_db =
        std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    RowSource source{QString::fromLatin1(m_def.table), m_columns, {}};
    // One flag for each field, in the order of m_columns; the extra columns behind them get none.
    for (const FieldDefinition& f : m_def.fields)
        source.numeric.push_back(f.kind == FieldKind::Number);
    m_rows = std::make_unique<RegisterRows>(*m_db, std::move(source));
    QStringList gridColumns;
    for (const SearchKey& k : m_def.searchKeys)
        gridColumns << QString::fromLatin1(k.column);
    // Grid column i shows the column of search key i, so m_searchKey serves as a column number in
    // the search handlers and column 0 gives the code.
    m_grid = new RegisterListModel(*m_db, QString::fromLatin1(m_def.table), gridColumns, this);
    DBGrid1->setModel(m_grid);
    // Must follow setModel, since a resize mode can be given only to a section that exists. Column
    // 1 stretches when there are several keys, otherwise the single column 0 does.
    if (m_def.searchKeys.size() > 1)
        DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    else
        DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // setModel has just created this selection model, so the connection cannot be made any
    // earlier. It carries moves by the keyboard as well as by the mouse.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { DBGrid1RowChange(current.row()); });
    if (DBGrid2) {
        QStringList columns;
        QStringList titles;
        // Every field becomes a column, but titles are taken only as far as the definition lists
        // them: five fields with three titles give five columns and three titles.
        for (size_t i = 0; i < m_def.fields.size(); ++i) {
            columns << QString::fromLatin1(m_def.fields[i].column);
            if (i < m_def.recordGridTitles.size())
                titles << m_def.recordGridTitles[i].text(m_english);
        }
        m_recordGrid = new RegisterListModel(*m_db, QString::fromLatin1(m_def.table), columns, this);
        m_recordGrid->setTitles(titles);
        DBGrid2->setModel(m_recordGrid);
        DBGrid2->setColumnWidth(0, columns.size() > 1 ? 120 : 300);
        // The rows are read now; the moves that follow only look for the current code among them.
        syncRecordGrid(true);
    }
    setBrowseState();
    setFieldsReadOnly(true);
    RegisterMode = QStringLiteral("normal");
    applyCaptions();
    // Without a connection no first record is looked for, so the user sees one clear message and
    // the entries stay as they are.
    if (!m_db->isOpen())
        tamra::ui::error(QStringLiteral("Database is not connected"), this);
    else if (m_def.lastRecordAtSetup)
        moveCurrent([this] { return m_rows->last(); });
    else
        moveCurrent([this] { return m_rows->first(); });
    SpeedButton9->setEnabled(true);
}

void RegisterWindow::showEvent(QShowEvent* e) {
    // Set up before the base class handles the event, so the record is already in the entries when
    // the window appears.
    if (m_needsSetup)
        FormSetup();
    QWidget::showEvent(e);
}

void RegisterWindow::closeEvent(QCloseEvent* e) {
    // The picked values are read from m_rows, so the hand-over has to come before the readers are
    // released below.
    if (picking() && m_opener)
        handOverPick(m_opener);
    m_pickMode = QStringLiteral("0");
    // The readers hold the connection: they go first.
    DBGrid1->setModel(nullptr);
    // The grid model is a child of this window and would otherwise outlive m_db, which is released
    // a few lines on.
    delete m_grid;
    m_grid = nullptr;
    m_rows.reset();
    m_db.reset();
    e->accept();
}

void RegisterWindow::execModal() {
    // show() can run FormSetup, whose messages have event loops of their own, so the window may be
    // gone when it returns. Waiting for a destroyed signal that has already been sent would never
    // end, hence the guard.
    QPointer<RegisterWindow> self(this);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (!self)
        return;
    QEventLoop loop;
    // The loop ends when the window is destroyed and not merely hidden; nothing of this object may
    // be used after exec returns.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void RegisterWindow::handOverPick(QWidget* opener) {
    if (m_def.pick == PickKind::Staff) {
        // The cast goes sideways from the widget to the interface. An opener that does not
        // implement it gives null and receives nothing.
        if (auto* t = dynamic_cast<StaffPickTarget*>(opener))
            t->receiveStaff(currentValue(QString::fromLatin1(m_def.fields[0].column)),
                            currentValue(QString::fromLatin1(m_def.envName)));
        return;
    }
    if (m_def.pick != PickKind::Customer && m_def.pick != PickKind::Supplier)
        return;
    auto* t = dynamic_cast<PartnerPickTarget*>(opener);
    if (!t)
        return;
    PickedPartner p;
    readPartner(p);
    // Set after readPartner, so this value replaces any postcode filled in there. The column name
    // is matched without regard to letter case.
    p.postcode = currentValue(QStringLiteral("cust_zip"));
    t->receivePartner(p);
}

// ---------------------------------------------------------------------------------------------
// The current record.

bool RegisterWindow::moveCurrent(const std::function<bool()>& move) {
    bool ok = true;
    if (m_rows) {
        try {
            // The result of the move is not used: finding no row is no error. Only a DbError is
            // reported and turns the return value false.
            move();
        } catch (const DbError& e) {
            tamra::ui::error(e.message(), this);
            ok = false;
        }
    }
    // Runs after a failure too, so the entries show what m_rows holds now and not the state before
    // the move. Anything typed is overwritten, which is why moves are kept off during an add or
    // edit.
    showCurrent();
    if (m_def.gridShowsRows)
        syncGridToRows();
    syncRecordGrid(false);
    return ok;
}

// The grid under the record follows the current record (and the table when reload).
void RegisterWindow::syncRecordGrid(bool reload) {
    if (!m_recordGrid)
        return;
    try {
        if (reload)
            m_recordGrid->reload();
        // -1 stands for no current record and clears the selection below, just as a code missing
        // from the grid does.
        const int row = m_rows && m_rows->hasCurrent() ? m_recordGrid->rowOfCode(m_rows->code()) : -1;
        if (row < 0) {
            DBGrid2->clearSelection();
            return;
        }
        const QModelIndex index = m_recordGrid->index(row, 0);
        DBGrid2->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
        DBGrid2->scrollTo(index);
    } catch (const DbError&) {
        // the record page shows the right record; the grid catches up at the next move
    }
}

void RegisterWindow::DBGrid2Click(const QModelIndex& index) {
    // Clicks count only while browsing; during an add or edit a move would replace the typed
    // values.
    if (!m_recordGrid || !index.isValid() || RegisterMode != QLatin1String("normal"))
        return;
    const QString code = m_recordGrid->value(index.row(), 0);
    moveCurrent([&] { return m_rows->locate(code); });
}

int RegisterWindow::rowCount() const {
    try {
        return m_rows ? m_rows->count() : 0;
    } catch (const DbError&) {
        return 0;
    }
}

int RegisterWindow::currentIndex() const {
    try {
        // -1 means no position. SpeedButton3Click stores it as the remembered position, and
        // SpeedButton6Click then leaves the current record in place.
        return m_rows ? m_rows->position() : -1;
    } catch (const DbError&) {
        return -1;
    }
}

int RegisterWindow::columnIndex(const QString& column) const {
    // Letter case is ignored, so "cust_zip" finds a column written "CUST_ZIP"; an unknown name
    // gives -1.
    return findExact(m_columns, column);
}

double RegisterWindow::currentNumber(const QString& column) const {
    // An empty or unreadable value counts as 0, so a caller cannot tell it from a stored zero.
    return parseNumber(currentValue(column)).value_or(0);
}

QString RegisterWindow::currentValue(const QString& column) const {
    return m_rows ? m_rows->value(columnIndex(column)) : QString();
}

void RegisterWindow::showCurrent() {
    for (size_t i = 0; i < m_fields.size(); ++i)
        setFieldText(int(i), m_rows ? m_rows->value(int(i)) : QString());
}

void RegisterWindow::refreshGrid() {
    // The grid under the record is reloaded each time, the search grid only while its panel is
    // open; BitBtn1Click or loadSearchList brings the latter up to date when the panel opens.
    syncRecordGrid(true);
    if (!m_grid || !Panel3->isVisible())
        return;
    try {
        m_grid->reload();
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    if (m_def.gridShowsRows)
        syncGridToRows();
}

void RegisterWindow::setButtonStates(bool browsing) {
    // The two groups are opposites: while browsing everything but Cancel and Save works, and
    // during an add or edit just those two do. Closing and searching are therefore off until the
    // record is saved or cancelled.
    for (QWidget* b : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton3, SpeedButton4, SpeedButton11,
                                                      SpeedButton2, BitBtn1, DBNavigator1, SpeedButton9})
        b->setEnabled(browsing);
    SpeedButton6->setEnabled(!browsing);
    Button8->setEnabled(!browsing);
    if (DBGrid2)
        DBGrid2->setEnabled(browsing);
    // The red of the protected code marks the edit of code "0" only: browsing shows every
    // record on the plain background.
    if (browsing && m_def.protectCodeZero && !m_fields.empty())
        m_fields[0]->setStyleSheet(QString());
}

bool RegisterWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are treated alike. Returning true keeps the key from the
        // watched widget, so Enter in a memo moves on instead of starting a new line.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Button8) {
                Button8->click(); // Enter on Save, where the fields' Enter order ends, saves
                return true;
            }
            if (watched == Edit101) {
                Edit101Enter();
                return true;
            }
            if (watched == DBGrid1) {
                DBGrid1Enter();
                return true;
            }
            for (size_t i = 0; i < m_fields.size(); ++i) {
                // The key may come from the box or from its inner line edit; both stand for the
                // same field.
                auto* c = qobject_cast<QComboBox*>(m_fields[i]);
                if (watched == m_fields[i] || (c && watched == c->lineEdit())) {
                    enterInField(int(i));
                    return true;
                }
            }
        }
    } else if (t == QEvent::FocusOut && !m_fields.empty() && watched == m_fields[0]) {
        // Field 0 holds the code, so leaving it starts the check for a used code.
        if (tamra::ui::leavesFieldWithin(this, m_fields[0], event))
            DBEdit1Exit();
    } else if (t == QEvent::FocusIn && RegisterMode == QLatin1String("normal")) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (watched == m_fields[i] && m_def.fields[i].kind == FieldKind::TermList) {
                enterInField(int(i)); // a list field takes no focus while browsing
                break;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void RegisterWindow::enterInField(int index) {
    // Hidden fields are passed over: with field 1 hidden, Enter in field 0 goes to field 2. After
    // the last field the focus goes to Save, except in "normal", where Save is disabled and the
    // focus stays.
    int next = index + 1;
    while (next < int(m_fields.size()) && m_def.fields[next].hidden)
        ++next;
    if (next < int(m_fields.size()))
        m_fields[next]->setFocus(Qt::TabFocusReason);
    else if (RegisterMode != QLatin1String("normal"))
        Button8->setFocus(Qt::TabFocusReason);
}

void RegisterWindow::DBComboBox1CloseUp() {
    // A register that names no field here leaves the focus where the closed list put it.
    if (!m_def.termListClosedFocus)
        return;
    if (QWidget* w = field(m_def.termListClosedFocus))
        w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Toolbar.

void RegisterWindow::SpeedButton1Click() {
    Panel3->hide(); // the record is typed on the record page, never under the search panel
    DBNavigator1->setEnabled(false);
    setEditState();
    // Set before the focus moves below: in "normal" the event filter would send the focus on from
    // a list field.
    RegisterMode = QStringLiteral("add");
    setFieldsReadOnly(false);
    // Only the entries are filled; no row exists in the table until Save. A list starts with its
    // first term ("Cash" in English), the other fields with their addDefault.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (auto* c = qobject_cast<QComboBox*>(m_fields[i])) {
            c->setCurrentIndex(0);
            c->setEditText(c->itemText(0));
        } else {
            setFieldText(int(i), QString::fromUtf8(m_def.fields[i].addDefault));
        }
    }
    // An earlier edit of code "0" may have left the entry red.
    if (m_def.protectCodeZero)
        m_fields[0]->setStyleSheet(QString());
    m_fields[0]->setFocus(Qt::OtherFocusReason);
}

void RegisterWindow::SpeedButton3Click() {
    Panel3->hide();
    DBNavigator1->setEnabled(false);
    setEditState();
    RegisterMode = QStringLiteral("edit");
    // The place to return to, both after a save of this edit and after a cancel that keeps the
    // record.
    m_rememberedPosition = currentIndex();
    // The key of the record being edited, not what its entry may have been typed over with.
    m_rememberedKey = m_rows && m_rows->hasCurrent() ? m_rows->code() : fieldTextAt(0);
    setFieldsReadOnly(false);
    // The entry is set back to the stored key, so the edit starts from the code that
    // m_rememberedKey holds.
    if (m_def.codeAlwaysEditable) {
        setFieldText(0, m_rememberedKey);
        m_fields[0]->setFocus(Qt::OtherFocusReason);
    }
    if (m_def.protectCodeZero) {
        // The cast is unchecked: a register that protects code "0" must have a plain line entry,
        // not a list or memo, as its first field.
        auto* code = static_cast<QLineEdit*>(m_fields[0]);
        // The whole text is compared, so "0" is locked while "00" and "10" stay editable.
        if (code->text() == QLatin1String("0")) {
            code->setReadOnly(true);
            code->setStyleSheet(QStringLiteral("background-color: red;"));
            tamra::ui::info(message(kCodeZeroEdit), this);
        } else {
            code->setReadOnly(false);
            code->setStyleSheet(QStringLiteral("background-color: white;"));
        }
    }
}

namespace {
// A save met another record with its code.
struct CodeUsed {};
} // namespace

bool RegisterWindow::codeUsed(const QString& code, const std::optional<QString>& except) {
    // One code names one record whatever its letter case.
    const auto same = tamra::sql::equalsIgnoringCase(m_db->kind(), m_columns.first(), code);
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(m_columns.first(), QString::fromLatin1(m_def.table), same.sql);
    QVariantList params = same.params;
    // Leaves out the record being edited by its exact key. With "A1" under edit, changing the code
    // to "a1" finds only "A1" itself, which is excluded, so the new spelling is free.
    if (except) {
        sql += QStringLiteral(" AND %1 <> ?").arg(m_columns.first());
        // Appended last because the placeholders are filled by position and this condition ends
        // the statement.
        params << tamra::db::emptyIfNull(*except);
    }
    return m_db->exec(sql, params).next();
}

void RegisterWindow::sayCodeUsed() {
    tamra::ui::info(message(m_def.messages.duplicate), this);
    m_fields[0]->setFocus(Qt::OtherFocusReason);
    // Leaving the code field checks it again and gives Save back; without that check Save
    // stays for the corrected code.
    if (m_def.checkCodeOnExit)
        Button8->setEnabled(false);
}

bool RegisterWindow::refuseUsedCode(const QString& code) {
    bool used = false;
    try {
        // No exception is passed, since a new record has no earlier key of its own. A failed query
        // is reported but counts as not used; the check inside the save's transaction still has to
        // pass.
        used = codeUsed(code, std::nullopt);
    } catch (const DbError&) {
        tamra::ui::info(message(m_def.messages.saveFailed), this);
        return false;
    }
    if (used)
        sayCodeUsed();
    return used;
}

void RegisterWindow::DBEdit1Exit() {
    // An edit is checked only at its save. The test for m_db covers a loss of focus before the
    // setup or after closeEvent has released the connection.
    if (RegisterMode != QLatin1String("add") || !m_db || !m_def.checkCodeOnExit)
        return;
    if (!refuseUsedCode(tamra::db::emptyIfNull(fieldTextAt(0))))
        Button8->setEnabled(true);
}

void RegisterWindow::Button8Click() {
    const QString code = fieldTextAt(0);
    // Trimming is for this test alone: a code of blanks is refused, while other codes are saved as
    // typed.
    if (code.trimmed().isEmpty()) {
        tamra::ui::info(message(m_def.messages.missingCode), this);
        m_fields[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A NUL would cut the text short on its way to the database: the field is refused.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (!m_def.fields[i].hidden && fieldTextAt(int(i)).contains(QChar(0))) {
            tamra::ui::info(message(i == 0 ? m_def.messages.missingCode : m_def.messages.saveFailed), this);
            m_fields[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    const bool adding = RegisterMode == QLatin1String("add");
    // The check of leaving the code field, again: a save by its accelerator never leaves it.
    if (adding && refuseUsedCode(code))
        return;
    // The term must be in the list of the window's language: "30 D." passes in an English window
    // and is refused in a Thai one.
    if (m_def.checkCreditTerm) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_def.fields[i].kind == FieldKind::TermList &&
                !isCreditTerm(fieldTextAt(int(i)), m_english)) {
                tamra::ui::info(message(kBadCredit), this);
                m_fields[i]->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    // Must come before the values are gathered, as parseNumber refuses an empty text. The "0" is
    // written into the entry, so the user sees what is saved.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_def.fields[i].emptyIsZero && fieldTextAt(int(i)).isEmpty())
            setFieldText(int(i), QStringLiteral("0"));

    try {
        // values and sets grow together in field order, so the n-th value belongs to the n-th "?"
        // of either statement.
        QVariantList values;
        QStringList sets;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const FieldDefinition& f = m_def.fields[i];
            // A text that is no number is thrown as a DbError and so ends like a failed save: one
            // message, the typed values kept, the mode unchanged.
            if (f.kind == FieldKind::Number) {
                const auto n = parseNumber(fieldTextAt(int(i)));
                // A number that its field cannot show back ("1e5" in a field of five) would
                // be cut short the next time the record is shown, and saved so by an edit.
                if (!n || (f.maxLength > 0 && numberText(*n).size() > f.maxLength))
                    throw DbError(QStringLiteral("not a number"));
                values << *n;
            } else {
                values << tamra::db::emptyIfNull(fieldTextAt(int(i)));
            }
            sets << QString::fromLatin1(f.column) + QStringLiteral(" = ?");
        }
        const QString table = QString::fromLatin1(m_def.table);
        // Declared inside the try block, so it has ended before a handler shows its message; no
        // transaction stays open while the user reads.
        Transaction tx(*m_db);
        // One code, one record: another record with the code (whatever its letter case) refuses
        // an add and an edit alike, checked in the save's own transaction.
        if (codeUsed(code, adding ? std::nullopt : std::optional<QString>(m_rememberedKey)))
            throw CodeUsed{}; // rolled back before it is said
        if (adding) {
            QStringList marks;
            for (int i = 0; i < values.size(); ++i)
                marks << QStringLiteral("?");
            // mid cuts off the extra columns behind the fields: with five fields and two extra
            // columns, five of the seven names meet five marks.
            m_db->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, m_columns.mid(0, values.size()).join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))),
                       values);
        } else {
            // The WHERE mark stands last, so the old key is added last. The code is itself among
            // the SET columns, so an edit may change it and the row can be found only by the key
            // it had before.
            values << m_rememberedKey;
            // An update that finds no row (deleted on another workstation) is no save.
            m_db->execOne(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                              .arg(table, sets.join(QStringLiteral(", ")), m_columns.first()),
                          values);
        }
        tx.commit();
        // Taken over only after the commit, so a failed add leaves the remembered key alone.
        if (adding)
            m_rememberedKey = code;
        // The record shown after the save: the new one, or the one at the remembered position.
        if (adding) {
            if (!m_rows->locate(m_rememberedKey))
                m_rows->first();
        } else {
            m_rows->atPosition(m_rememberedPosition);
        }
    } catch (const CodeUsed&) {
        // An add meets a used code as the code check does; an edit onto another record's code
        // is a save that cannot be made.
        if (adding) {
            sayCodeUsed();
        } else {
            tamra::ui::info(message(m_def.messages.saveFailed), this);
            m_fields[0]->setFocus(Qt::OtherFocusReason);
        }
        return;
    } catch (const DbError&) {
        // Still "add" or "edit" with the typed values: the navigator stays off, since moving
        // would replace the typed values by another record's and a later Save would write
        // those over the remembered key's row.
        tamra::ui::info(message(m_def.messages.saveFailed), this);
        return;
    }
    // Reached only after a successful save. The entries are filled again from the stored record
    // before the window goes back to browsing.
    showCurrent();
    refreshGrid();
    RegisterMode = QStringLiteral("normal");
    setFieldsReadOnly(true);
    setBrowseState();
    DBNavigator1->setEnabled(true);
}

void RegisterWindow::SpeedButton4Click() {
    // The current record is deleted, whatever its entry was typed over with.
    if (!m_rows || !m_rows->hasCurrent())
        return;
    // Read before the question is asked, so the code tested, the code deleted and the record on
    // the page are the same.
    const QString code = tamra::db::emptyIfNull(m_rows->code());
    if (m_def.protectCodeZero && code == QLatin1String("0")) {
        tamra::ui::info(message(kCodeZeroDelete), this);
        return;
    }
    if (!tamra::ui::askYesNo(message(kDeleteQuestion), this))
        return;
    try {
        // The optional is empty for registers that are not transactional; their DELETE then stands
        // alone, and a failure shows the database's own message instead of the register's.
        std::optional<Transaction> tx;
        if (m_def.transactional)
            tx.emplace(*m_db);
        m_db->exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                       .arg(QString::fromLatin1(m_def.table), m_columns.first()),
                   {code});
        if (tx)
            tx->commit();
    } catch (const DbError& e) {
        if (m_def.transactional)
            tamra::ui::info(message(m_def.messages.deleteFailed), this);
        else
            tamra::ui::error(e.message(), this);
        return;
    }
    // The deleted row cannot stay current, so the window goes to the last one. The grids are
    // reloaded after that and select the new record.
    moveCurrent([this] { return m_rows->last(); });
    refreshGrid();
}

void RegisterWindow::SpeedButton11Click() {
    switch (m_def.refresh) {
    // Each rule first settles the current record; refreshGrid afterwards reloads the grids, which
    // then look for that record's code.
    case RefreshRule::FirstRecord:
        moveCurrent([this] { return m_rows->first(); });
        break;
    case RefreshRule::KeepCurrent:
        // A record deleted meanwhile gives its place to the one that now stands there.
        moveCurrent([this] { return m_rows->reread() || m_rows->atPosition(m_rows->position()); });
        break;
    case RefreshRule::LastRecord:
        moveCurrent([this] { return m_rows->last(); });
        break;
    case RefreshRule::RememberPosition:
        moveCurrent([this] {
            const int position = m_rows->position();
            // Also kept for Cancel, which returns to this position if no edit stores another one
            // in between.
            m_rememberedPosition = position;
            return m_rows->atPosition(position);
        });
        break;
    }
    refreshGrid();
}

void RegisterWindow::SpeedButton6Click() {
    DBNavigator1->setEnabled(true);
    if (m_def.cancelSaysCancelled)
        tamra::ui::info(message(kCancelled), this);
    // Back to "normal" before the record is shown again, so the handlers set off by the changes
    // below treat the window as browsing.
    RegisterMode = QStringLiteral("normal");
    // A cancelled pick is over: picking() turns false, and closing the window hands nothing to the
    // opener.
    if (m_def.cancelEndsPick)
        m_pickMode = QStringLiteral("0");
    setFieldsReadOnly(true);
    setBrowseState();
    // Whichever branch runs, moveCurrent writes the stored record into the entries, and that is
    // what discards the typed values.
    if (m_def.cancel == CancelRule::LastRecord)
        moveCurrent([this] { return m_rows->last(); });
    else if (m_rememberedPosition >= 0)
        moveCurrent([this] { return m_rows->atPosition(m_rememberedPosition); });
    else
        moveCurrent([] { return true; }); // the current record stays, shown again
}

void RegisterWindow::SpeedButton2Click() {
    // Goes through closeEvent, so this button and the window's own close button hand over a pick
    // in the same way.
    close();
}

void RegisterWindow::Image1Click() {
    if (m_def.helpVideo)
        tamra::links::openHelpVideo(QString::fromLatin1(m_def.helpVideo), this);
}

void RegisterWindow::NavigatorFirst() {
    moveCurrent([this] { return m_rows->first(); });
}
void RegisterWindow::NavigatorPrior() {
    // When there is nothing further to move to, the result is ignored by moveCurrent, which simply
    // shows the current record again.
    moveCurrent([this] { return m_rows->prior(); });
}
void RegisterWindow::NavigatorNext() {
    moveCurrent([this] { return m_rows->next(); });
}
void RegisterWindow::NavigatorLast() {
    moveCurrent([this] { return m_rows->last(); });
}

} // namespace tamra::registers
