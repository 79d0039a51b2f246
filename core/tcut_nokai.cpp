/*
 * Runs the period close from one window: it warns, shows the products with their balances, and
 * after a confirmation replaces the purchase and sales documents with one opening purchase
 * document. The constructor builds the widgets and then loads the document kind and the product
 * list. The cut gathers its input from the number boxes and the shared state, hands it to
 * periodclose on the window's own connection, and shows progress in the line counter. On success
 * the database is shrunk and the list read again; on failure the user gets an error message.
 */
#include "core/tcut_nokai.h"

#include "core/frames/reportframe.h"
#include "core/frames/reportwidgets.h"
#include "core/helpers.h"
#include "core/periodclose.h"
#include "core/settings.h"
#include "core/sharedstate.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace tamra {

using tamra::db::DbError;

const QString TCut_Nokai::Question = QStringLiteral(
    "การตัดข้อมูลจะลบเอกสารซื้อและเอกสารขายทั้งหมด แล้วยกยอดสินค้าคงเหลือไปเป็นเอกสารซื้อยกมา 1 ใบ\n"
    "ต้องการตัดข้อมูลหรือไม่ ?");
const QString TCut_Nokai::QuestionEnglish = QStringLiteral(
    "Cutting the data deletes every purchase and sales document and carries the stock balances into one "
    "opening purchase document.\nCut the data?");
const QString TCut_Nokai::Done = QStringLiteral("ปรับฐานข้อมูลเรียบร้อยแล้วแล้ว ...");
const QString TCut_Nokai::Failed = QStringLiteral("ไม่สามารถทำรายการได้...");

namespace {

// Restores the pointer on scope exit, also when a database call throws; the blocks that use it end
// before a message box opens.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The width allows two characters more than asked for, so 4 gives room for six letters M. It
// limits only the size on screen, not the length of the text; the prefix box gets its limit
// separately.
QLineEdit* numberBox(QWidget* parent, const char* name, const QString& text, int characters) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(characters + 2, QLatin1Char('M'))));
    return e;
}

} // namespace

TCut_Nokai::TCut_Nokai(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Cut_Nokai"));
    setWindowTitle(QStringLiteral("ปรับลดขนาดฐานข้อมูล"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    // The red background and white text are set on the window's own palette, which child widgets
    // inherit; the product grid is therefore given the application's palette back further down.
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(0xc0, 0x10, 0x10));
    red.setColor(QPalette::WindowText, Qt::white);
    setPalette(red);
    m_db = std::make_unique<db::Connection>(shared().DbConnectionString, db::kindFromText(shared().DbDialect));

    auto* outer = new QVBoxLayout(this);
    int n = 0;
    for (const char* line : {"การตัดข้อมูลต้องทำหลังจบการขาย และต้องทำก่อนวันที่จะเริ่มใช้ข้อมูลใหม่ 1 วัน เท่านั้น",
                             "ต้องทำรายงานซื้อ-ขาย และสำรองข้อมูลเก็บไว้ในที่ปลอดภัย   ก่อนที่จะทำการตัดข้อมูล",
                             "เพื่อดูรายงานย้อนหลัง  และหากเกิดข้อผิดพลาดจะได้นำกลับมาใช้ได้"}) {
        auto* l = new QLabel(QString::fromUtf8(line), this);
        // Incremented before use, so the three lines are named Warning1 to Warning3.
        l->setObjectName(QStringLiteral("Warning%1").arg(++n));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        outer->addWidget(l);
    }

    auto* numberRow = new QHBoxLayout;
    auto* prefixLabel = new QLabel(QStringLiteral("หมวดนำหน้าใหม่"), this);
    m_prefix = numberBox(this, "PrefixBox", QStringLiteral("MOUI"), 4);
    tamra::ui::limitCharacters(m_prefix, 4);
    prefixLabel->setBuddy(m_prefix);
    m_kind = numberBox(this, "KindBox", QString(), 1);
    // Kind and running number are shown but cannot be typed over; the prefix is the one part of
    // the number the user chooses.
    m_kind->setReadOnly(true);
    m_running = numberBox(this, "RunningBox", QStringLiteral("000001"), 6);
    m_running->setReadOnly(true);
    m_cut = new QPushButton(QStringLiteral("ตัดข้อมูล"), this);
    m_cut->setObjectName(QStringLiteral("CutButton"));
    m_close = new QPushButton(QStringLiteral("เลิก"), this);
    m_close->setObjectName(QStringLiteral("CloseButton"));
    numberRow->addWidget(prefixLabel);
    numberRow->addWidget(m_prefix);
    numberRow->addWidget(m_kind);
    numberRow->addWidget(m_running);
    numberRow->addStretch();
    numberRow->addWidget(m_cut);
    numberRow->addWidget(m_close);
    outer->addLayout(numberRow);

    m_products = new ResultModel(this);
    m_products->setColumns({{QStringLiteral("pro_no"), QStringLiteral("รหัสสินค้า"), {}},
                            {QStringLiteral("pro_name"), QStringLiteral("ชื่อสินค้า"), {}},
                            {QStringLiteral("balance"), QStringLiteral("คงเหลือ"), QStringLiteral("###,###,##0.00")}});
    m_grid = resultGrid(this, "ProductGrid", m_products, false);
    m_grid->setPalette(QApplication::palette());
    m_grid->setMinimumSize(640, 320);
    outer->addWidget(m_grid);

    auto* statusRow = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("StatusLine"));
    m_counter = new QLabel(QStringLiteral("0"), this);
    m_counter->setObjectName(QStringLiteral("LineCounter"));
    m_counter->setMinimumWidth(m_counter->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusRow->addWidget(m_status, 1);
    statusRow->addWidget(m_counter);
    outer->addLayout(statusRow);

    connect(m_cut, &QPushButton::clicked, this, &TCut_Nokai::CutClick);
    connect(m_close, &QPushButton::clicked, this, &TCut_Nokai::CloseClick);
    // Must follow the building of the widgets, since it fills the kind box, the product grid and
    // the status line.
    FormCreate();
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

TCut_Nokai::~TCut_Nokai() = default;

// Takes the document kind from the HAVE_VAT setting in the database. If the settings cannot be
// read, kind 3 is used without a message and the window still opens.
void TCut_Nokai::FormCreate() {
    try {
        m_docKind = periodclose::openingKind(settings::readSorvigsys(*m_db).text("HAVE_VAT"));
    } catch (const DbError&) {
        m_docKind = 3;
    }
    m_kind->setText(QString::number(m_docKind));
    showProducts();
}

void TCut_Nokai::showProducts() {
    try {
        WaitCursor wait;
        m_products->open(*m_db, {periodclose::productListSql(), {}});
        // Fetches the whole list now, so the row count in the status line covers every product and
        // not just a first portion.
        m_products->fetchAll();
        fitResultColumns(m_grid, {{QStringLiteral("pro_no"), {}, {}},
                                  {QStringLiteral("pro_name"), {}, {}},
                                  {QStringLiteral("balance"), {}, QStringLiteral("###,###,##0.00")}});
    } catch (const DbError&) {
        // A failed query shows an empty grid and a count of 0 instead of stale rows; no message is
        // raised here.
        m_products->clear();
    }
    m_status->setText(QStringLiteral(" จำนวนสินค้าทั้งสิ้น = ") + QString::number(m_products->rowCount()));
}

void TCut_Nokai::CutClick() {
    // An empty language code counts as Thai, the same as "0"; any other code gets the English
    // question.
    const bool thai = shared().LangCode == QLatin1String("0") || shared().LangCode.isEmpty();
    // No is the default answer, so pressing Enter by habit does not delete the documents.
    if (!tamra::ui::askYesNoDefaultNo(thai ? Question : QuestionEnglish, this))
        return;
    periodclose::CloseInput in;
    // The number is taken from the boxes at the moment of the cut, so an edited prefix counts.
    // With the values first shown and kind 3, the parts are "MOUI", "3" and "000001".
    in.number = periodclose::openingNumber(m_prefix->text(), m_kind->text(), m_running->text());
    in.date = DateToThaiText(tamra::clock::today());
    in.officeNo = shared().StartOfficeNo;
    in.haveVat = shared().HaveVat;
    in.vatType = shared().VatType;
    // Nothing in this class switches the button on again, whether the run succeeds or fails, so
    // one window starts at most one close; another attempt needs a new window.
    m_cut->setEnabled(false);
    m_counter->setText(QStringLiteral("0"));
    bool ok = false;
    QString reason;
    {
        WaitCursor wait;
        try {
            periodclose::CarryStockToNewPeriod(*m_db, in, [this](int lines) {
                m_counter->setText(QString::number(lines));
                // The close runs inside this click handler, so no paint events are handled
                // meanwhile; repaint draws the new count at once where setText alone would wait
                // until the end.
                m_counter->repaint();
            });
            ok = true;
        } catch (const DbError& e) {
            // Only a lock adds an explanation for the user; for other failures reason stays empty
            // and just the general text appears.
            if (e.failure() == db::Failure::Locked)
                reason = db::failureText(e.failure());
        }
        // Shrinking comes after the close has returned without an error, and still under the wait
        // cursor because it belongs to the same long operation.
        if (ok)
            periodclose::shrinkDatabase(*m_db);
    }
    if (ok) {
        // Read again so the grid shows the balances as they stand after the close, not those
        // loaded when the window opened.
        showProducts();
        tamra::ui::info(Done, this);
    } else {
        // Clears the lines counted so far, so a failed run does not leave a figure that looks like
        // carried stock.
        m_counter->setText(QStringLiteral("0"));
        tamra::ui::error(reason.isEmpty() ? Failed : Failed + QLatin1Char('\n') + reason, this);
    }
    m_close->setEnabled(true);
}

void TCut_Nokai::CloseClick() {
    close();
}

} // namespace tamra
