/*
 * Lets the user give each quick-sale button a caption and a product. The grid of buttons and the
 * edit panel lie on one stacked page; openPanel copies the current row into m_working, and typing
 * in Edit1 or clicking a product in DBGrid2 changes that copy. Button1Click writes the copy to the
 * database, then reads the list again and closes the panel; Button2Click closes it without
 * writing. The connection object is made in the constructor, the first reading waits for the first
 * show, and closing drops the product model's query before the connection.
 */
#include "tref_declare.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "registers/childwindow.h"
#include "registers/productpagemodel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;

namespace {
// The Thai literals are UTF-8 bytes, so each caption has to pass through here to become a QString.
QString u(const char* s) {
    return QString::fromUtf8(s);
}
const char* const kSaveFailed = "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";
} // namespace

TRef_declare::TRef_declare(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // The window deletes itself when it closes, so it must be created with new and no pointer to
    // it may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TRef_declare"));
    setWindowTitle(u(" กำหนด ปุ่มขายด่วน สำหรับสินค้า"));
    auto* top = new QVBoxLayout(this);
    // The layout fixes the window at its size hint, so anything that changes the hint, such as a
    // hidden widget giving up its room, would resize the window.
    top->setSizeConstraint(QLayout::SetFixedSize);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    // Makes one toolbar button and adds it at the right end of the bar, so the order of the calls
    // is the order on screen.
    auto tool = [this, bar](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(u(text));
        b->setToolTip(u(hint));
        bar->addWidget(b);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1", "&กำหนดสินค้าให้ ปุ่ม", "แก้ไข");
    SpeedButton2 = tool("SpeedButton2", "กำหนดให้เป็นว่าง", "ยกเลิก");
    SpeedButton3 = tool("SpeedButton3", "เลิก", "เลิกการทำงาน");
    bar->addStretch();
    top->addWidget(ToolBar1);
    // The window keeps its size while the edit panel hides the toolbar.
    QSizePolicy keep = ToolBar1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ToolBar1->setSizePolicy(keep);

    auto* page = new QWidget(this);
    auto* stack = new QStackedLayout(page);
    // With StackAll both pages are laid out over the same area, and openPanel and closePanel show
    // or hide Panel1 on top of the grid instead of switching the stack's current page.
    stack->setStackingMode(QStackedLayout::StackAll);
    DBGrid1 = new QTableWidget(page);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(5);
    DBGrid1->setHorizontalHeaderLabels(
        {u("ปุ่มที่"), u("ชื่อปุ่ม"), u("รหัสสินค้า"), u("ชื่อแฟ้มรูปภาพ"), u("ชื่อสินค้า")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 60);
    DBGrid1->setColumnWidth(1, 150);
    DBGrid1->setColumnWidth(2, 130);
    DBGrid1->setColumnWidth(3, 130);
    DBGrid1->setFixedSize(760, 460);

    Panel1 = new QWidget(page);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The panel lies over the grid; without a filled background the rows would show through it.
    Panel1->setAutoFillBackground(true);
    auto* pl = new QGridLayout(Panel1);
    pl->addWidget(new QLabel(u("กำหนดชื่อให้ปุ่ม"), Panel1), 0, 0);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(15);
    // Edit1, Edit2 and Button1 send their key presses through eventFilter, which gives Enter its
    // meaning in this window.
    Edit1->installEventFilter(this);
    pl->addWidget(Edit1, 0, 1);
    pl->addWidget(new QLabel(u("กำหนดชื่อสินค้าให้ปุ่ม"), Panel1), 1, 0);
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->installEventFilter(this);
    pl->addWidget(Edit2, 1, 1);
    // The model has no query yet; FormActivate sets it at the first show. The window owns the
    // model as its QObject parent.
    m_products = new ProductPageModel({u("รหัสสินค้า"), u("ชื่อสินค้า")}, this);
    DBGrid2 = new QTableView(Panel1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setModel(m_products);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();
    DBGrid2->setColumnWidth(0, 140);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    pl->addWidget(DBGrid2, 2, 0, 1, 2);
    auto* pb = new QHBoxLayout;
    Button1 = new QPushButton(u("&บันทึก"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->installEventFilter(this);
    Button2 = new QPushButton(u("&ยกเลิก"), Panel1);
    Button2->setObjectName(QStringLiteral("Button2"));
    pb->addStretch();
    pb->addWidget(Button1);
    pb->addWidget(Button2);
    pl->addLayout(pb, 3, 0, 1, 2);
    stack->addWidget(DBGrid1);
    stack->addWidget(Panel1);
    Panel1->hide();
    top->addWidget(page);

    connect(SpeedButton1, &QToolButton::clicked, this, &TRef_declare::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TRef_declare::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TRef_declare::SpeedButton3Click);
    connect(Button1, &QPushButton::clicked, this, &TRef_declare::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TRef_declare::Button2Click);
    connect(DBGrid2, &QTableView::clicked, this, &TRef_declare::DBGrid2CellClick);
    // Each change of the caption goes straight into m_working, also when the code sets the text,
    // so saving reads m_working and not Edit1.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { m_working.caption = t; });

    const auto& s = shared();
    // The window has a connection of its own, released in closeEvent.
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(50, 2), tamra::ui::Border::None);
}

TRef_declare::~TRef_declare() = default;

// The setup runs once, at the first show. A later show, for example after the window was hidden,
// keeps the current row and an open panel as they are.
void TRef_declare::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_needsSetup) {
        m_needsSetup = false;
        FormActivate();
    }
}

void TRef_declare::closeEvent(QCloseEvent* e) {
    // FormActivate gave the model a raw pointer to the connection, so the model must let go of its
    // query before m_db is destroyed.
    m_products->clear();
    m_db.reset();
    QWidget::closeEvent(e);
}

// Puts the window in its browsing state: toolbar shown, panel hidden, first button current and the
// product list ready for the panel. The button list and the product list fail separately, each
// with its own message, so one can still be used without the other.
void TRef_declare::FormActivate() {
    Panel1->hide();
    ToolBar1->show();
    ToolBar1->setEnabled(true);
    loadButtons();
    setCurrent(0);
    try {
        m_products->setQuery(m_db.get(), {}, {});
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

// Reads all the buttons and rebuilds the grid from them. When the read throws, m_buttons and the
// grid keep their former contents and the result is false.
bool TRef_declare::loadButtons() {
    try {
        m_buttons = readQuickSaleButtons(*m_db);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return false;
    }
    // Keeps the grid from sending signals while its cells are replaced.
    const QSignalBlocker quiet(DBGrid1);
    // Grid row r stands for m_buttons[r]; currentIndex and openPanel rely on this, so the grid
    // must not be sorted or filtered by itself.
    DBGrid1->setRowCount(int(m_buttons.size()));
    for (int r = 0; r < int(m_buttons.size()); ++r) {
        const QuickSaleButton& b = m_buttons[r];
        // The order must match the five column titles set in the constructor.
        const QStringList cells = {b.number, b.caption, b.productCode, b.picture, b.productName};
        for (int c = 0; c < 5; ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    return true;
}

// Gives -1 when no row is current, which openPanel checks for.
int TRef_declare::currentIndex() const {
    return DBGrid1->currentRow();
}

void TRef_declare::setCurrent(int index) {
    // With no buttons the upper bound below would be -1, under the lower bound 0, and std::clamp
    // does not allow that.
    if (m_buttons.empty())
        return;
    // An index past the end goes to the last row: with 12 buttons, 20 becomes 11.
    DBGrid1->setCurrentCell(std::clamp(index, 0, rowCount() - 1), 0);
}

// Enter leads through the panel: from the caption to the product, from there to Save, and on Save
// it presses the button. Returning true ends the key press here; other keys and widgets get the
// normal handling.
bool TRef_declare::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Button1) {
                Button1->click(); // Enter on Save saves
                return true;
            }
            if (watched == Edit1) {
                Edit2->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (watched == Edit2) {
                Button1->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Starts the editing of the current button, with its present values or, when blank is true, with
// the blank caption and no product. Nothing is written before Button1Click.
void TRef_declare::openPanel(bool blank) {
    const int row = currentIndex();
    if (row < 0 || row >= rowCount())
        return;
    // Saving rebuilds the grid, so the row is kept here for selecting it again afterwards.
    m_rememberedPosition = row;
    ToolBar1->setEnabled(false);
    ToolBar1->hide();
    Panel1->show();
    Panel1->raise();
    // A copy, so that cancelling leaves the list in m_buttons as it was.
    m_working = m_buttons[row];
    // The number and the picture stay those of the row; the number still tells which button is
    // meant, and the picture is worked out again at saving.
    if (blank) {
        m_working.caption = blankQuickSaleCaption();
        m_working.productCode.clear();
        m_working.productName.clear();
    }
    // Showing the text fires textChanged, which assigns m_working.caption. The separate copy keeps
    // the text being shown from changing during the call.
    const QString caption = m_working.caption;
    tamra::ui::showWhole(Edit1, caption);
    tamra::ui::showWhole(Edit2, m_working.productName);
    Edit1->setFocus(Qt::OtherFocusReason);
}

// Leaves m_working as it is, since the next openPanel fills it anew.
void TRef_declare::closePanel() {
    Panel1->hide();
    ToolBar1->show();
    ToolBar1->setEnabled(true);
}

void TRef_declare::SpeedButton1Click() {
    openPanel(false);
}

void TRef_declare::SpeedButton2Click() {
    openPanel(true);
}

// Takes code and name from the same product row, so the two stay a pair; Edit2 shows the name
// while the code is what identifies the product.
void TRef_declare::DBGrid2CellClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    m_working.productCode = m_products->code(index.row());
    m_working.productName = m_products->name(index.row());
    tamra::ui::showWhole(Edit2, m_working.productName);
}

void TRef_declare::Button1Click() {
    // A NUL would cut the text short on its way to the database: the field is refused.
    if (QLineEdit* e = tamra::ui::entryHoldingNul(this)) {
        tamra::ui::info(u(kSaveFailed), this);
        e->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The picture is worked out on a second copy, so after a failed save m_working still has the
    // old picture and the next try starts from the same values.
    QuickSaleButton b = m_working;
    b.picture = quickSalePicture(b.productCode, b.picture);
    try {
        saveQuickSaleButton(*m_db, b);
    } catch (const DbError&) {
        // The panel stays open with what was set.
        tamra::ui::info(u(kSaveFailed), this);
        return;
    }
    // The order matters: the list is read again first, as the save may have changed names or
    // pictures, then the row is selected in the rebuilt grid, and then the panel goes away.
    loadButtons();
    setCurrent(m_rememberedPosition);
    closePanel();
}

// Needs no reading of the list, because the changes went into m_working alone.
void TRef_declare::Button2Click() {
    closePanel();
}

void TRef_declare::SpeedButton3Click() {
    closeChild(this);
}

} // namespace tamra::registers
