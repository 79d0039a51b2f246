/*
 * Shows and edits the five unit quantities that belong to the price levels, held in a single
 * record. The window is either browsing, with locked boxes, or editing, and setBrowsing switches
 * the buttons between the two. readRow is the one path from the database to the boxes; it fills
 * m_row, whose key the save needs later. Saving checks the typed texts, writes them, reads the
 * record back and returns to browsing, while cancelling reads it back without writing.
 */
#include "tfscale.h"

#include "core/sharedstate.h"
#include "core/links.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "registers/childwindow.h"
#include "registers/registerrules.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
const char* const kIncomplete = "ข้อมูลไม่ครบ ไม่สามารถบันทึกได้";
const char* const kSaveFailed = "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";
// The order matters: the constructor takes the width of the memo from the entry at index 7, so
// inserting or removing lines above it changes what is measured.
const char* const kHelpLines[] = {"ราคาขายกำหนดได้ 5 ระดับ เช่น ",
                                  "       ระดับที่ 1 = 1 หน่วย  ",
                                  "       ระดับที่ 2 = 6 หน่วย",
                                  "       ระดับที่ 3 = 12 หน่วย",
                                  "       ระดับที่ 4 = 24 หน่วย",
                                  "       ระดับที่ 5 = 48 หน่วย",
                                  "",
                                  "จำนวนนี้จะไปกำหนดในข้อมูลอ้างอิง - สินค้า ในส่วนของ",
                                  "จำนวนสินค้าต่อราคาขาย"};
} // namespace

Tfscale::Tfscale(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    // The window deletes itself once closed, so it has to be created with new, and a pointer kept
    // elsewhere dangles after closing unless it is guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Tfscale"));
    setWindowTitle(u(" ระดับราคาสินค้า"));
    auto* top = new QVBoxLayout(this);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QHBoxLayout;
    // Each call also appends to the bar, so the order of the calls is the order of the buttons on
    // screen.
    auto tool = [this, bar](const char* name, const char* text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(u(text));
        bar->addWidget(b);
        return b;
    };
    SpeedButton3 = tool("SpeedButton3", "แ&ก้ไข ");
    SpeedButton11 = tool("SpeedButton11", "Refresh");
    SpeedButton6 = tool("SpeedButton6", "&ยกเลิก");
    Button8 = new QPushButton(u("บัน&ทึก"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    bar->addWidget(Button8);
    SpeedButton2 = tool("SpeedButton2", "เลิก");
    // The stretch takes up the free width and pushes Image1 to the right end of the bar.
    bar->addStretch();
    Image1 = tool("Image1", "▶");
    Image1->setToolTip(QStringLiteral("kvl_ref_level.mp4"));
    top->addLayout(bar);

    auto* body = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    QStringList help;
    for (const char* line : kHelpLines)
        help << u(line);
    Memo1->setPlainText(help.join(QLatin1Char('\n')));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Thai lines with marks above and below need more than the font's line spacing.
    const QFontMetrics fm = Memo1->fontMetrics();
    // Both scroll bars are off, so the box has to hold the whole text. With a font height of 16,
    // the nine lines need (16 + 4) * 9 + 24 = 204 pixels.
    Memo1->setFixedSize(fm.horizontalAdvance(help.at(7)) + 48, (fm.height() + 4) * int(help.size()) + 24);
    body->addWidget(Memo1);
    auto* table = new QGridLayout;
    table->addWidget(new QLabel(u("ระดับที่"), this), 0, 0, Qt::AlignCenter);
    table->addWidget(new QLabel(u("จำนวนหน่วย"), this), 0, 1, Qt::AlignCenter);
    for (int i = 0; i < 5; ++i) {
        table->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0, Qt::AlignCenter);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setMaxLength(15);
        // Lets eventFilter see the keys of each level before the line edit handles them.
        e->installEventFilter(this);
        table->addWidget(e, i + 1, 1);
        m_levels[i] = e;
    }
    // Rows 0 to 5 hold the heading and the levels. The empty row 6 takes any spare height, which
    // keeps the levels together at the top.
    table->setRowStretch(6, 1);
    body->addLayout(table);
    top->addLayout(body);

    connect(SpeedButton3, &QToolButton::clicked, this, &Tfscale::SpeedButton3Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &Tfscale::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tfscale::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &Tfscale::Button8Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfscale::SpeedButton2Click);
    connect(Image1, &QToolButton::clicked, this, &Tfscale::Image1Click);

    const auto& s = shared();
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    // Runs after all the entries have been created, as it is given the whole window. An entry
    // added below this call would come too late for it.
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred, {}, tamra::ui::Border::None);
}

Tfscale::~Tfscale() = default;

void Tfscale::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown more than once, but the setup runs only the first time. Repeating it
    // would reread the record and lock the boxes in the middle of an edit.
    if (m_needsSetup) {
        m_needsSetup = false;
        FormActivate();
    }
}

void Tfscale::closeEvent(QCloseEvent* e) {
    // Gives up the connection at closing, without waiting for the later deletion of the window.
    // Nothing that uses m_db may run after this.
    m_db.reset();
    QWidget::closeEvent(e);
}

void Tfscale::FormActivate() {
    readRow();
    for (QLineEdit* f : m_levels)
        f->setReadOnly(true);
    setBrowsing(true);
    Memo1->setFocus(Qt::OtherFocusReason);
}

// Without a stored record m_row becomes a default ScaleSteps, and a negative key leaves the boxes
// blank instead of showing numbers. On a database error the message appears and both m_row and the
// boxes keep what they had.
void Tfscale::readRow() {
    try {
        m_row = readScaleSteps(*m_db).value_or(ScaleSteps{});
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    for (int i = 0; i < 5; ++i)
        m_levels[i]->setText(m_row.autoKey < 0 ? QString() : numberText(m_row.levels[i]));
}

// Save and cancel are enabled exactly when edit, refresh and close are not. The user therefore
// leaves an edit through one of those two, and a refresh cannot overwrite half-typed values. The
// read-only state of the boxes is set separately by the callers.
void Tfscale::setBrowsing(bool browsing) {
    SpeedButton2->setEnabled(browsing);
    SpeedButton3->setEnabled(browsing);
    SpeedButton11->setEnabled(browsing);
    SpeedButton6->setEnabled(!browsing);
    Button8->setEnabled(!browsing);
}

bool Tfscale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int i = 0; i < 5; ++i)
                if (watched == m_levels[i]) {
                    // Enter moves to the next level and wraps round: from index 1 to 2, and from 4
                    // to (4 + 1) % 5 = 0. Returning true consumes the key, so the line edit never
                    // sees it.
                    m_levels[(i + 1) % 5]->setFocus(Qt::TabFocusReason);
                    return true;
                }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfscale::SpeedButton3Click() {
    RegisterMode = QStringLiteral("edit");
    for (QLineEdit* f : m_levels)
        f->setReadOnly(false);
    setBrowsing(false);
    // Entered as by the Enter order: the level is selected, and what is typed replaces it.
    m_levels[0]->setFocus(Qt::TabFocusReason);
}

// Each early return leaves the window in edit mode with the typed text intact, so the user can
// correct it and save again.
void Tfscale::Button8Click() {
    QStringList typed;
    for (QLineEdit* f : m_levels)
        typed << f->text();
    std::array<double, 5> levels{};
    const SaveCheck check = checkScaleSteps(typed, &levels);
    if (check == SaveCheck::Incomplete) {
        tamra::ui::info(u(kIncomplete), this);
        return;
    }
    if (RegisterMode != QLatin1String("edit"))
        return;
    try {
        // Input that is complete but not acceptable is turned into a DbError, so it ends in the
        // same message as a failed write. The text given here is not shown to the user.
        if (check != SaveCheck::Ok)
            throw DbError(QStringLiteral("not a number"));
        saveScaleSteps(*m_db, m_row.autoKey, levels);
    } catch (const DbError&) {
        tamra::ui::info(u(kSaveFailed), this);
        return;
    }
    // Reading back brings m_row, its key included, in line with what is stored, so the next save
    // addresses the right record. It also shows the levels as numberText formats them.
    readRow();
    RegisterMode = QStringLiteral("normal");
    for (QLineEdit* f : m_levels)
        f->setReadOnly(true);
    setBrowsing(true);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void Tfscale::SpeedButton6Click() {
    RegisterMode = QStringLiteral("normal");
    // Overwrites the typed values with the stored ones; this is all that undoing takes, since
    // nothing is written before a save.
    readRow();
    for (QLineEdit* f : m_levels)
        f->setReadOnly(true);
    setBrowsing(true);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void Tfscale::SpeedButton11Click() {
    readRow();
}

void Tfscale::SpeedButton2Click() {
    closeChild(this);
}

void Tfscale::Image1Click() {
    tamra::links::openHelpVideo(QStringLiteral("kvl_ref_level.mp4"), this);
}

} // namespace tamra::registers
