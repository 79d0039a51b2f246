/*
 * Lets the user pick the database kind and writes it as a single digit to "App_Database.txt". The
 * create function reads the present digit first and builds the window with the matching radio
 * button set. Saving checks the choice, writes the file and closes; closing by whatever route then
 * asks the program to end. The radio button ids, the digit table and the two conversion functions
 * share one numbering, 0 to 3.
 */
#include "tchoose_database.h"

#include "core/frames/settingswindow.h"
#include "core/sharedstate.h"
#include "core/startup.h"
#include "core/tmain.h"
#include "platform/messages.h"
#include "platform/placement.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tamra {

const QString TChoose_Database::Reserved = QStringLiteral("สงวนไว้ในอนาคต");
const QString TChoose_Database::ChooseAgain = QStringLiteral("กรุณาเลือกฐานข้อมูลใหม่...");
const QString TChoose_Database::WillRestart = QStringLiteral("โปรแกรมจะปิดตัวเอง เพื่อ RESET ระบบใหม่...");

namespace {
// Indexed by radio button id, so the order must follow the captions in the constructor: id 0,
// PostgreSQL, is stored as "4", and id 3, SqLITE, as "3".
const char* const Digits[] = {"4", "2", "1", "3"};
} // namespace

// Compares the whole text, so "2" gives item 1, while an empty or unlisted text falls through to
// item 3.
int TChoose_Database::itemForDigit(const QString& digit) {
    for (int i = 0; i < 4; ++i)
        if (digit == QLatin1String(Digits[i]))
            return i;
    return 3;
}

// The range check also covers -1, which the button group reports when nothing is checked.
QString TChoose_Database::digitForItem(int item) {
    return item >= 0 && item < 4 ? QString::fromLatin1(Digits[item]) : QString();
}

// The window is returned without a parent and not yet shown; the caller must test for nullptr
// before showing it.
TChoose_Database* TChoose_Database::create(QWidget* messageParent) {
    const startup::FileText file =
        startup::readConfigFile(shared().AppPath + QStringLiteral("App_Database.txt"));
    if (!file.ok) {
        tamra::ui::error(file.error, messageParent);
        return nullptr;
    }
    // Trimmed because the digit is matched exactly: a file holding "4" and a line end would
    // otherwise select the fourth item instead of the first.
    return new TChoose_Database(file.text.trimmed(), nullptr);
}

TChoose_Database::TChoose_Database(const QString& digit, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Choose_Database"));
    setWindowTitle(QStringLiteral("Ostra_Database"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral(" เลือกฐานข้อมูล  "), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* gl = new QVBoxLayout(group);
    m_items = new QButtonGroup(this);
    const char* const captions[] = {"PostgreSQL", "MsSQL", "_____", "SqLITE"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(captions[i]), group);
        r->setObjectName(QStringLiteral("Item%1").arg(i + 1));
        // The id is given explicitly because Qt would otherwise assign negative ids, which could
        // not index the digit table.
        m_items->addButton(r, i);
        gl->addWidget(r);
    }
    m_items->button(itemForDigit(digit))->setChecked(true);
    outer->addWidget(group);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("บันทึกเข้าระบบ"), this);
    save->setObjectName(QStringLiteral("SaveButton"));
    auto* quit = new QPushButton(QStringLiteral("เลิก"), this);
    quit->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(save);
    buttons->addWidget(quit);
    outer->addLayout(buttons);
    // idClicked reports clicks only, so checking the stored item above cannot raise the Reserved
    // message.
    connect(m_items, &QButtonGroup::idClicked, this, &TChoose_Database::RadioGroup1Click);
    connect(save, &QPushButton::clicked, this, &TChoose_Database::SaveClick);
    connect(quit, &QPushButton::clicked, this, &TChoose_Database::CloseClick);
    tamra::ui::place(this, tamra::ui::Placement::InFrame);
}

int TChoose_Database::selectedItem() const {
    return m_items->checkedId();
}

void TChoose_Database::showEvent(QShowEvent* e) {
    if (!m_placed) {
        m_placed = true;
        // Applies only inside an MDI subwindow, and once, so a later show keeps the place the user
        // moved it to. In a viewport of 1000 by 600, a 400 by 300 subwindow goes to (499,299) -
        // (199,149) = (300,150).
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            if (QMdiArea* area = sub->mdiArea())
                sub->move(area->viewport()->rect().center() - sub->rect().center());
        }
    }
    QWidget::showEvent(e);
}

void TChoose_Database::RadioGroup1Click(int item) {
    if (item == 2)
        tamra::ui::info(Reserved, this);
}

void TChoose_Database::SaveClick() {
    const int item = selectedItem();
    if (item == 0)
        tamra::ui::info(QStringLiteral("คุณเลือกใช้ฐานข้อมูล PostgreSQL "), this);
    else if (item == 1)
        tamra::ui::info(QStringLiteral("คุณเลือกใช้ฐานข้อมูล MsSQL "), this);
    // Nothing checked, or the reserved third item, is refused before the file is touched, and the
    // window stays open for another choice.
    if (item < 0 || item == 2) {
        tamra::ui::warning(ChooseAgain, this);
        return;
    }
    QString error;
    const QString path = shared().AppPath + QStringLiteral("App_Database.txt");
    // A failed write also leaves the window open, so the program does not end on a choice that was
    // not saved.
    if (!settingswindow::writeTextFileWhole(path, digitForItem(item), &error)) {
        tamra::ui::error(startup::cannotOpenMessage(path, error), this);
        return;
    }
    tamra::ui::info(WillRestart, this);
    close();
}

void TChoose_Database::CloseClick() {
    close();
}

void TChoose_Database::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // An ignored close must not end the program, and m_ending keeps a second close event from
    // asking again.
    if (!e->isAccepted() || m_ending)
        return;
    m_ending = true;
    // However the window closes, the program ends, through the main window's close path once
    // this window is gone.
    QTimer::singleShot(0, qApp, [] { tamra::requestProgramEnd(); });
}

} // namespace tamra
