#include "tsearch.h"

#include "core/sharedstate.h"
#include "core/links.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "registers/childwindow.h"
#include "registers/productpagemodel.h"

#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tamra::registers {

using tamra::db::DbError;

namespace {
QString u(const char* s) {
    return QString::fromUtf8(s);
}
const char* const kCopied = "ข้อมูลรหัสและชื่อสินค้านี้ได้ถูกบันทึกลงใน Clip Board แล้ว \n"
                            "เมื่อเปิดหน้าขายขึ้นมาในช่องที่ต้องใส่รหัสสินค้า\n"
                            "คลิก(ขวา)เม้าส์ในช่องรหัสสินค้า คลิก Peast ข้อมูลจะปรากฏ และใช้งานได้...";
const char* const kNulRefused = "ค้นหาไม่ได้ : ช่อง \"%1\" มีอักขระที่ใช้ไม่ได้";
} // namespace

Tsearch::Tsearch(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Tsearch"));
    setWindowTitle(u(" ค้นหาสินค้า"));
    buildWidgets();
    Panel1->hide();
    m_criteria = {};
    Button3->setEnabled(false);
    const auto& s = shared();
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCorner, QPoint(0, 0));
}

Tsearch::~Tsearch() = default;

void Tsearch::buildWidgets() {
    auto* top = new QHBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* left = new QVBoxLayout;
    top->addLayout(left);

    auto* head = new QHBoxLayout;
    auto* heading = new QLabel(u("  ค้นหาข้อมูล  "), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    head->addWidget(heading);
    head->addStretch();
    Button2 = new QPushButton(QStringLiteral("Clear "), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    head->addWidget(Button2);
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setText(QStringLiteral("▶"));
    Image1->setToolTip(QStringLiteral("kvl_findproduct.mp4"));
    head->addWidget(Image1);
    left->addLayout(head);

    auto* crit = new QGridLayout;
    auto entry = [this, crit](int row, const char* caption, const char* name, const char* button,
                              QLineEdit*& e, QToolButton*& b) {
        auto* l = new QLabel(u(caption), this);
        crit->addWidget(l, row, 0);
        e = new QLineEdit(this);
        l->setBuddy(e);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        crit->addWidget(e, row, 1);
        b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(button));
        b->setText(QStringLiteral("?"));
        crit->addWidget(b, row, 2);
    };
    entry(0, "ยี่ห้อ (Brand)", "Edit1", "SpeedButton1", Edit1, SpeedButton1);
    entry(1, "รุ่น (Type)", "Edit2", "SpeedButton2", Edit2, SpeedButton2);
    entry(2, "ใช้งานกับ", "Edit3", "SpeedButton3", Edit3, SpeedButton3);
    Edit1->setMaxLength(40);
    Edit2->setMaxLength(100);
    Edit3->setMaxLength(100);
    left->addLayout(crit);
    Button1 = new QPushButton(u("เริ่มการค้นหา"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    left->addWidget(Button1);

    m_results = new ProductPageModel({u("รหัสอะไหล่ / สินค้า"), u("ชื่ออะไหล่ / สินค้า")}, this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_results);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->setColumnWidth(0, 140);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setFixedSize(520, 320);
    DBGrid1->installEventFilter(this);
    left->addWidget(DBGrid1);
    Label5 = new QLabel(QStringLiteral("***"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    left->addWidget(Label5);
    Button3 = new QPushButton(u("เลือกใช้ข้อมูลนี้"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    left->addWidget(Button3);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* pl = new QVBoxLayout(Panel1);
    pl->setContentsMargins(0, 0, 0, 0);
    DBGrid2 = new QTableWidget(Panel1);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setColumnCount(1);
    DBGrid2->setColumnWidth(0, 190);
    DBGrid2->setFixedWidth(190 + 24);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->verticalHeader()->hide();
    DBGrid2->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    DBGrid2->installEventFilter(this);
    pl->addWidget(DBGrid2);
    auto* pb = new QHBoxLayout;
    Button4 = new QPushButton(u("ตกลง"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button5 = new QPushButton(u("ยกเลิก"), Panel1);
    Button5->setObjectName(QStringLiteral("Button5"));
    pb->addWidget(Button4);
    pb->addWidget(Button5);
    pl->addLayout(pb);
    top->addWidget(Panel1);
    // The window keeps one fixed size: the value panel's place is kept while it is hidden.
    QSizePolicy keep = Panel1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    Panel1->setSizePolicy(keep);

    connect(Button1, &QPushButton::clicked, this, &Tsearch::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tsearch::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tsearch::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tsearch::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &Tsearch::Button5Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &Tsearch::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tsearch::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tsearch::SpeedButton3Click);
    connect(Image1, &QToolButton::clicked, this, &Tsearch::Image1Click);
    connect(DBGrid1, &QTableView::clicked, this, &Tsearch::DBGrid1CellClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &Tsearch::DBGrid1DblClick);
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, &Tsearch::DBGrid2DblClick);
    connect(m_results, &QAbstractItemModel::modelReset, this, &Tsearch::updateUseThis);
    connect(m_results, &QAbstractItemModel::rowsInserted, this, &Tsearch::updateUseThis);
    // The criteria follow their entries.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) { m_criteria.brand = t; });
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { m_criteria.model = t; });
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString& t) { m_criteria.usedWith = t; });
}

void Tsearch::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!m_placed) {
        m_placed = true;
        Edit1->setFocus(Qt::OtherFocusReason);
    }
}

void Tsearch::closeEvent(QCloseEvent* e) {
    m_results->clear();
    m_db.reset();
    QWidget::closeEvent(e);
}

bool Tsearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == Edit1 || watched == Edit2 || watched == Edit3) {
                search();
                return true;
            }
            if (watched == DBGrid2) {
                Panel1->hide();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn && watched == DBGrid1) {
        if (m_results->rowCount() == 0)
            Button3->setEnabled(false);
        else
            Label5->setText(currentLine("รหัสอะไหล่ : ", "   ชื่ออะไหล่ : "));
    }
    return QWidget::eventFilter(watched, event);
}

// A NUL would cut the text short on its way to the database: the criterion is refused, named.
bool Tsearch::criterionHoldsNul() {
    QLineEdit* e = tamra::ui::entryHoldingNul(this);
    if (!e)
        return false;
    QString caption;
    for (const QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == e)
            caption = l->text();
    tamra::ui::info(u(kNulRefused).arg(caption), this);
    e->setFocus(Qt::OtherFocusReason);
    return true;
}

void Tsearch::search() {
    if (criterionHoldsNul())
        return;
    if (m_criteria.allEmpty()) {
        m_results->clear();
        return;
    }
    const SqlCondition c = finderCondition(m_db->kind(), m_criteria);
    try {
        m_results->setQuery(m_db.get(), c.where, c.params);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    if (m_results->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_results->index(0, 0));
}

void Tsearch::updateUseThis() {
    Button3->setEnabled(m_results->rowCount() > 0);
}

int Tsearch::currentRow() const {
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.isValid())
        return i.row();
    return m_results->rowCount() > 0 ? 0 : -1;
}

QString Tsearch::currentLine(const char* codeCaption, const char* nameCaption) const {
    const int r = currentRow();
    return u(codeCaption) + m_results->code(r) + u(nameCaption) + m_results->name(r);
}

void Tsearch::Button1Click() {
    search();
}

void Tsearch::Button2Click() {
    Label5->setText(QStringLiteral("***"));
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    m_criteria = {};
    search();
}

void Tsearch::takeCurrentResult() {
    const int r = currentRow();
    if (r < 0)
        return;
    Label5->setText(currentLine("รหัส : ", "   ชื่อ : "));
    m_criteria.code = m_results->code(r);
}

void Tsearch::DBGrid1CellClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    DBGrid1->setCurrentIndex(index);
    takeCurrentResult();
    Button3->setFocus(Qt::OtherFocusReason);
}

void Tsearch::DBGrid1DblClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    DBGrid1->setCurrentIndex(index);
    takeCurrentResult();
    QGuiApplication::clipboard()->setText(m_results->code(index.row()));
    minimiseChild(this);
}

void Tsearch::Button3Click() {
    const int r = currentRow();
    if (r < 0)
        return;
    tamra::ui::info(u(kCopied), this);
    takeCurrentResult();
    QGuiApplication::clipboard()->setText(m_results->code(r));
    minimiseChild(this);
}

QLineEdit* Tsearch::criterionEntry(ValueListKind kind) const {
    switch (kind) {
    case ValueListKind::Brand:
        return Edit1;
    case ValueListKind::Model:
        return Edit2;
    case ValueListKind::UsedWith:
        return Edit3;
    }
    return Edit1;
}

void Tsearch::showValueList(ValueListKind kind) {
    if (criterionHoldsNul())
        return;
    QStringList values;
    try {
        values = readValueList(*m_db, kind, m_criteria);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    m_listKind = kind;
    const char* titles[] = {"ยี่ห้อ", "รุ่น", "ใช้งานกับ"};
    DBGrid2->setHorizontalHeaderLabels({u(titles[int(kind) - 1])});
    DBGrid2->setRowCount(int(values.size()));
    for (int r = 0; r < values.size(); ++r)
        DBGrid2->setItem(r, 0, new QTableWidgetItem(values.at(r)));
    if (!values.isEmpty())
        DBGrid2->setCurrentCell(0, 0);
    Panel1->show();
    if (values.size() == 1) {
        if (m_results->rowCount() > 0)
            Label5->setText(currentLine("รหัส : ", "   ชื่อ : "));
        m_criteria.code = values.first();
    } else {
        Label5->clear();
    }
}

void Tsearch::chooseValue() {
    const int r = DBGrid2->currentRow();
    if (r < 0 || !DBGrid2->item(r, 0))
        return;
    QLineEdit* e = criterionEntry(m_listKind);
    e->setText(DBGrid2->item(r, 0)->text());
    e->setFocus(Qt::OtherFocusReason);
}

void Tsearch::DBGrid2DblClick() {
    chooseValue();
}

void Tsearch::Button4Click() {
    chooseValue();
    Button1->setFocus(Qt::OtherFocusReason);
}

void Tsearch::Button5Click() {
    Panel1->hide();
}

void Tsearch::Image1Click() {
    tamra::links::openHelpVideo(QStringLiteral("kvl_findproduct.mp4"), this);
}

} // namespace tamra::registers
