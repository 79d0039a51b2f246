#include "tref_branch.h"

#include "core/sharedstate.h"
#include "core/startup.h"
#include "core/tmain.h"
#include "platform/db.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;

const QString TRef_Branch::SaveFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");

QString TRef_Branch::savedMessage(const QString& code) {
    return QStringLiteral("คุณได้เลือกรหัสสาขา ") + code +
           QStringLiteral(" ให้เป็นสาขาหลักของการใช้งาน...ปิดโปรแกรมนี้แล้วเปิดใหม่ จึงจะมีผล...");
}

QString TRef_Branch::filePath() {
    return shared().AppPath + QStringLiteral("data_tamra.abs");
}

namespace {

std::unique_ptr<db::Connection> open(bool readOnly) {
    const QString path = TRef_Branch::filePath();
    if (!QFile::exists(path))
        throw DbError(startup::cannotOpenMessage(path, QStringLiteral("The file does not exist.")));
    auto c = db::Connection::openLocal(path, readOnly);
    if (!c->isOpen())
        throw DbError(startup::cannotOpenMessage(path, c->lastError()));
    return c;
}

} // namespace

QString TRef_Branch::readCode() {
    auto c = open(true);
    return c->scalar(QStringLiteral("SELECT BRANCH FROM branch")).toString().trimmed();
}

void TRef_Branch::writeCode(const QString& code) {
    auto c = open(false);
    if (c->execCount(QStringLiteral("UPDATE branch SET BRANCH = ?"), {db::emptyIfNull(code)}) < 1)
        throw DbError(QStringLiteral("No branch row"));
}

TRef_Branch::TRef_Branch(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Ref_Branch"));
    setWindowTitle(QStringLiteral(" กำหนดสำนักงาน"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    m_edit = new QPushButton(QStringLiteral("แก้ไข"), this);
    m_edit->setObjectName(QStringLiteral("EditButton"));
    outer->addWidget(m_edit);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("BranchCode"));
    m_code->setMaxLength(1);
    QFont f = m_code->font();
    f.setPointSizeF(f.pointSizeF() * 3);
    f.setBold(true);
    m_code->setFont(f);
    m_code->setAlignment(Qt::AlignCenter);
    m_code->setFixedWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("MM")) + 16);
    outer->addWidget(m_code, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    m_save = new QPushButton(QStringLiteral("บันทึก"), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_cancel = new QPushButton(QStringLiteral("ยกเลิก"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    bottom->addWidget(m_save);
    bottom->addWidget(m_cancel);
    outer->addLayout(bottom);
    connect(m_edit, &QPushButton::clicked, this, &TRef_Branch::EditClick);
    connect(m_save, &QPushButton::clicked, this, &TRef_Branch::SaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &TRef_Branch::CancelClick);
    setBrowsing(true);
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
    try {
        m_code->setText(readCode());
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Branch::setBrowsing(bool browsing) {
    m_edit->setEnabled(browsing);
    m_save->setEnabled(!browsing);
    m_cancel->setEnabled(!browsing);
}

void TRef_Branch::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
}

void TRef_Branch::EditClick() {
    setBrowsing(false);
}

void TRef_Branch::CancelClick() {
    setBrowsing(true); // the entry keeps what it shows
}

void TRef_Branch::SaveClick() {
    const QString code = m_code->text().trimmed();
    if (tamra::ui::holdsNul(code)) {
        tamra::ui::error(SaveFailed, this);
        m_code->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        writeCode(code);
        setBrowsing(true);
        tamra::ui::info(savedMessage(m_code->text()), this);
        m_code->setText(readCode());
    } catch (const DbError&) {
        tamra::ui::error(SaveFailed, this);
        return;
    }
    tamra::requestProgramEnd();
}

void TRef_Branch::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
}

} // namespace tamra::registers
