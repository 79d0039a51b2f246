#include "core/tadmin_report.h"

#include "core/hostpublish.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "core/tmain.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tamra {

using tamra::db::DbError;

const QString Tadmin_report::NotEdited = QStringLiteral("ไม่มีการแก้ไขข้อมูล...");
const QString Tadmin_report::WillRestart = QStringLiteral("โปรแกรมจะปิดตัวเอง เพื่อ RESET ระบบใหม่...");
const QString Tadmin_report::SaveFailed = QStringLiteral("ไม่สามารถดำเนินการได้...");
const QString Tadmin_report::ClosingAdvice =
    QStringLiteral("เมื่อ ติดตั้งระบบเสร็จและใช้งานได้ดีแล้ว ไม่จำเป็นต้องมา ติดตั้ง/ปรับแต่ง รายการนี้อีก.... "
                   "หากผิดพลาด จะไม่สามารถโอนข้อมูลไป HOST ได้ ");

Tadmin_report::Tadmin_report(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("admin_report"));
    setWindowTitle(QStringLiteral("Admin  Send Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget(pages);
    auto* pl = new QVBoxLayout(page);
    auto* warning = new QLabel(QStringLiteral("คำเตือน"), page);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    pl->addWidget(warning);
    for (const char* line : {"การกำหนดคุณสมบัติของ PROVIDER ไม่จำเป็นต้องกระทำบ่อย ๆ เพราะหากกำหนดไม่ถูกต้อง  ",
                             "จะไม่สามารถส่งข้อมูลไปยัง WEB SITE ได้"})
        pl->addWidget(new QLabel(QString::fromUtf8(line), page));
    auto* boxLabel = new QLabel(QStringLiteral("ชื่อ PROVIDER"), page);
    m_box = new QPlainTextEdit(page);
    m_box->setObjectName(QStringLiteral("ProviderBox"));
    m_box->setReadOnly(true);
    m_box->setWordWrapMode(QTextOption::WrapAnywhere); // a connection string has few blanks
    m_box->setMinimumSize(520, 110);
    boxLabel->setBuddy(m_box);
    pl->addWidget(boxLabel);
    pl->addWidget(m_box);
    m_status = new QLabel(page);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    pl->addWidget(m_status);
    pages->addTab(page, QStringLiteral("กำหนดการเชื่อมต่อ"));
    outer->addWidget(pages);

    auto* buttons = new QHBoxLayout;
    m_edit = new QPushButton(QStringLiteral("แก้ไข PROVIDER"), this);
    m_edit->setObjectName(QStringLiteral("EditButton"));
    m_save = new QPushButton(QStringLiteral("บันทึกเข้าระบบ"), this);
    m_save->setObjectName(QStringLiteral("SaveButton"));
    m_cancel = new QPushButton(QStringLiteral("ยกเลิกการแก้ไข"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_close = new QPushButton(QStringLiteral("เลิก"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* b : {m_edit, m_save, m_cancel, m_close})
        buttons->addWidget(b);
    outer->addLayout(buttons);
    m_save->setEnabled(false);
    m_cancel->setEnabled(false);
    connect(m_edit, &QPushButton::clicked, this, &Tadmin_report::EditClick);
    connect(m_save, &QPushButton::clicked, this, &Tadmin_report::SaveClick);
    connect(m_cancel, &QPushButton::clicked, this, &Tadmin_report::CancelClick);
    connect(m_close, &QPushButton::clicked, this, &Tadmin_report::CloseClick);
    tamra::ui::place(this, tamra::ui::Placement::Centred);
}

void Tadmin_report::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
}

void Tadmin_report::FormActivate() {
    m_status->clear();
    try {
        m_connection = settings::readHostConnectionString(shared().AppPath);
    } catch (const DbError&) {
        m_connection.clear();
    }
    showStored();
}

void Tadmin_report::showStored() {
    m_box->setPlainText(hostpublish::maskedConnectionString(m_connection));
    m_box->setReadOnly(true);
}

// The plain text box stands where the platform's connection dialog stood: the string typed there,
// its password still masked or typed anew, becomes the new string.
void Tadmin_report::EditClick() {
    m_status->clear();
    m_box->setReadOnly(false);
    m_box->setFocus();
    m_save->setEnabled(true);
    m_cancel->setEnabled(true);
}

void Tadmin_report::CancelClick() {
    showStored();
    m_save->setEnabled(false);
    m_cancel->setEnabled(false);
    m_status->setText(NotEdited);
}

void Tadmin_report::SaveClick() {
    if (tamra::ui::holdsNul(m_box->toPlainText())) {
        tamra::ui::error(SaveFailed, this);
        return;
    }
    const QString toSave =
        hostpublish::connectionStringToSave(m_box->toPlainText().trimmed(), m_connection);
    int changed = 0;
    try {
        changed = settings::writeHostConnectionString(shared().AppPath, toSave);
    } catch (const DbError&) {
        changed = 0;
    }
    if (changed == 0) {
        tamra::ui::error(SaveFailed, this);
        return;
    }
    m_connection = toSave;
    showStored();
    m_edit->setEnabled(true);
    m_save->setEnabled(false);
    m_cancel->setEnabled(false);
    tamra::ui::info(WillRestart, this);
    m_ending = true;
    close();
}

void Tadmin_report::CloseClick() {
    close();
}

void Tadmin_report::closeEvent(QCloseEvent* e) {
    tamra::ui::info(ClosingAdvice, this);
    QWidget::closeEvent(e);
    if (e->isAccepted() && m_ending)
        QTimer::singleShot(0, qApp, [] { tamra::requestProgramEnd(); });
}

} // namespace tamra
