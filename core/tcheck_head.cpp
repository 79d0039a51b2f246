/*
 * Shows the highest stored number of each document series in read-only boxes and, on request, has
 * the counters set from them. The window opens its own connection from the shared connection
 * string and dialect. Its first show reads the que key and then the numbers; the adjust button
 * passes that key to the store and shows the numbers that come back. Loading the numbers and
 * storing them both need a known database kind, so both pass through the same check.
 */
#include "tcheck_head.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamra {

using tamra::db::DbError;
using tamra::db::DbKind;

const QString Tcheck_head::Done = QStringLiteral("ดำเนินการปรับฐานข้อมูลแล้ว...");
const QString Tcheck_head::Failed = QStringLiteral("ไม่สามารถดำเนินการได้...");
const QString Tcheck_head::UnknownKindThai =
    QStringLiteral("ไม่รู้จักชนิดฐานข้อมูลใน App_Database.txt ... ไม่ได้ปรับเลขใบสำคัญ");
const QString Tcheck_head::UnknownKindEnglish =
    QStringLiteral("The database kind in App_Database.txt is unknown; no counter was changed.");

namespace {

// Ties the override cursor to a scope, so a DbError thrown by a query cannot leave the wait cursor
// on. Qt keeps these cursors on a stack, so each set needs exactly one restore.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

Tcheck_head::Tcheck_head(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("check_head"));
    setWindowTitle(QStringLiteral(" กำหนดเลขใบสำคัญ"));
    // Closing deletes the window, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    m_db =
        std::make_unique<db::Connection>(shared().DbConnectionString, db::kindFromText(shared().DbDialect));

    auto* outer = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("Heading"));
    QFont f = m_heading->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    m_heading->setFont(f);
    outer->addWidget(m_heading);
    auto* grid = new QGridLayout;
    for (int i = 0; i < counters::SeriesCount; ++i) {
        auto* label = new QLabel(QString::fromUtf8(counters::series()[i].label), this);
        auto* e = new QLineEdit(this);
        // Names count from 1 while the index counts from 0: series 0 is shown in "Number1".
        e->setObjectName(QStringLiteral("Number%1").arg(i + 1));
        e->setReadOnly(true);
        e->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMM0000000")));
        label->setBuddy(e);
        grid->addWidget(label, i, 0);
        grid->addWidget(e, i, 1);
        m_boxes[i] = e;
    }
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    m_adjust = new QPushButton(QStringLiteral("ปรับปัจจุบัน"), this);
    m_adjust->setObjectName(QStringLiteral("AdjustButton"));
    m_close = new QPushButton(QStringLiteral("เลิก"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    buttons->addStretch();
    buttons->addWidget(m_adjust);
    buttons->addWidget(m_close);
    outer->addLayout(buttons);
    connect(m_adjust, &QPushButton::clicked, this, &Tcheck_head::AdjustClick);
    connect(m_close, &QPushButton::clicked, this, &Tcheck_head::CloseClick);
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

Tcheck_head::~Tcheck_head() = default;

void Tcheck_head::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A window can be shown more than once in its life; the flag keeps the loading, and any
    // warning it raises, to the first show.
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

// Asks and warns in one: each call with an unknown kind puts up the message, in Thai for language
// "0" and in English for any other code.
bool Tcheck_head::kindKnown() {
    if (m_db->kind() != DbKind::Unknown)
        return true;
    tamra::ui::warning(shared().LangCode == QLatin1String("0") ? UnknownKindThai : UnknownKindEnglish, this);
    return false;
}

void Tcheck_head::FormActivate() {
    try {
        // If the read fails, the key stays 0 and, after the error message, the numbers are still
        // loaded.
        m_queKey = counters::firstQueKey(*m_db);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    if (kindKnown())
        compute();
}

void Tcheck_head::compute() {
    WaitCursor wait;
    m_heading->setText(QStringLiteral("กำหนดเลขใบสำคัญ"));
    try {
        // The boxes are filled only after the whole query has succeeded; on an error they keep the
        // text they had, which is empty at the first show.
        showNumbers(counters::highestNumbers(*m_db, m_db->kind()));
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void Tcheck_head::showNumbers(const counters::Numbers& numbers) {
    for (int i = 0; i < counters::SeriesCount; ++i)
        m_boxes[i]->setText(numbers[i]);
}

void Tcheck_head::AdjustClick() {
    if (!kindKnown())
        return;
    bool ok = false;
    {
        // The inner block ends before the result message, so the normal pointer is back when the
        // user has to answer it.
        WaitCursor wait;
        try {
            // The boxes take what the store returns, not what was shown before, so a number issued
            // while the window was open appears here. If it throws, the boxes stay as they were
            // and Failed is shown.
            showNumbers(counters::store(*m_db, m_db->kind(), m_queKey));
            ok = true;
        } catch (const DbError&) {
        }
    }
    tamra::ui::info(ok ? Done : Failed, this);
}

void Tcheck_head::CloseClick() {
    close();
}

void Tcheck_head::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

} // namespace tamra
