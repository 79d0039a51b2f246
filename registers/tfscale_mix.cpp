#include "tfscale_mix.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "platform/textentry.h"
#include "registers/childwindow.h"
#include "registers/registerrules.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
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
const char* const kDuplicate = "รหัสข้อมูลซ้ำ ...";
const char* const kOutOfOrder = "ข้อมูลจะต้องเท่ากับ หรือมากว่าระดับก่อนหน้านี้...";
const char* const kDeleteQuestion = "ต้องการลบข้อมูลนี้ ?";
const char* const kNotANumber = "'%1' is not a valid number";
} // namespace

Tfscale_mix::Tfscale_mix(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Tfscale_mix"));
    setWindowTitle(u(" จำนวนสินค้าที่ขายแบบคละ"));
    auto* top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    auto* bar = new QHBoxLayout;
    auto tool = [this, bar](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(u(text));
        if (hint)
            b->setToolTip(u(hint));
        bar->addWidget(b);
        return b;
    };
    SpeedButton1 = tool("SpeedButton1", "เ&พิ่ม", "แก้ไข");
    SpeedButton3 = tool("SpeedButton3", "แ&ก้ไข ", "แก้ไข");
    SpeedButton4 = tool("SpeedButton4", "ล&บ", "แก้ไข");
    SpeedButton11 = tool("SpeedButton11", "Refresh", nullptr);
    SpeedButton6 = tool("SpeedButton6", "&ยกเลิก", nullptr);
    Button8 = new QPushButton(u("บัน&ทึก"), this);
    Button8->setObjectName(QStringLiteral("Button8"));
    Button8->installEventFilter(this);
    bar->addWidget(Button8);
    SpeedButton2 = tool("SpeedButton2", "เลิก", nullptr);
    bar->addStretch();
    top->addLayout(bar);

    auto* form = new QGridLayout;
    auto field = [this, form](int i, int row, int col, const char* label, int maxLength) {
        form->addWidget(new QLabel(u(label), this), row, col);
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setMaxLength(maxLength);
        e->installEventFilter(this);
        form->addWidget(e, row, col + 1);
        m_fields[i] = e;
    };
    field(0, 0, 0, "รหัสกลุ่ม", 5);
    form->addWidget(new QLabel(u("ระดับที่ 1"), this), 1, 0);
    form->addWidget(new QLabel(u("ระดับที่ 2"), this), 1, 2);
    form->addWidget(new QLabel(u("ระดับที่ 3"), this), 1, 4);
    field(1, 2, 0, "จำนวน >= ", 15);
    field(2, 2, 2, "จำนวน >= ", 15);
    field(3, 2, 4, "จำนวน >= ", 15);
    field(4, 3, 0, "ชื่อกลุ่มสินค้า", 40);
    form->addWidget(m_fields[4], 3, 1, 1, 5);
    m_fields[0]->setFixedWidth(m_fields[0]->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 16);
    top->addLayout(form);
    for (int i = 1; i < 5; ++i)
        QWidget::setTabOrder(m_fields[i - 1], m_fields[i]);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(5);
    DBGrid1->setHorizontalHeaderLabels(
        {u("รหัสกลุ่ม"), u("จำนวน >= "), u("จำนวน >="), u("จำนวน >="), u("ชื่อกลุ่มสินค้า")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setFixedSize(620, 260);
    top->addWidget(DBGrid1);

    connect(SpeedButton1, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton4Click);
    connect(SpeedButton11, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton11Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton6Click);
    connect(Button8, &QPushButton::clicked, this, &Tfscale_mix::Button8Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfscale_mix::SpeedButton2Click);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { DBGrid1RowChange(row); });
    // While adding, a typed level carries on into the levels after it.
    connect(m_fields[1], &QLineEdit::textEdited, this, [this](const QString& t) {
        if (RegisterMode == QLatin1String("add"))
            m_fields[2]->setText(t), m_fields[3]->setText(t);
    });
    connect(m_fields[2], &QLineEdit::textEdited, this, [this](const QString& t) {
        if (RegisterMode == QLatin1String("add"))
            m_fields[3]->setText(t);
    });

    const auto& s = shared();
    m_db = std::make_unique<tamra::db::Connection>(s.DbConnectionString, tamra::db::kindFromText(s.DbDialect));
    tamra::ui::limitEntries(this);
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred, {}, tamra::ui::Border::None);
}

Tfscale_mix::~Tfscale_mix() = default;

void Tfscale_mix::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_needsSetup) {
        m_needsSetup = false;
        FormActivate();
    }
}

void Tfscale_mix::closeEvent(QCloseEvent* e) {
    m_db.reset();
    QWidget::closeEvent(e);
}

void Tfscale_mix::FormActivate() {
    RegisterMode = QStringLiteral("normal");
    loadGroups();
    setCurrent(0);
    setBrowsing(true);
    setFieldsReadOnly(true);
    DBGrid1->setEnabled(true);
}

bool Tfscale_mix::loadGroups() {
    try {
        m_groups = readMixGroups(*m_db);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return false;
    }
    const QSignalBlocker quiet(DBGrid1);
    DBGrid1->setRowCount(int(m_groups.size()));
    for (int r = 0; r < int(m_groups.size()); ++r) {
        const MixGroup& g = m_groups[r];
        const QStringList cells = {g.code, numberText(g.quantities[0]), numberText(g.quantities[1]),
                                   numberText(g.quantities[2]), g.name};
        for (int c = 0; c < 5; ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(cells.at(c)));
    }
    m_current = -1;
    return true;
}

void Tfscale_mix::setCurrent(int index) {
    m_current = m_groups.empty() ? -1 : std::clamp(index, 0, rowCount() - 1);
    {
        const QSignalBlocker quiet(DBGrid1);
        if (m_current >= 0)
            DBGrid1->setCurrentCell(m_current, 0);
    }
    showCurrent();
}

void Tfscale_mix::showCurrent() {
    if (m_current < 0) {
        for (QLineEdit* f : m_fields)
            f->clear();
        m_prices = {};
        return;
    }
    const MixGroup& g = m_groups[m_current];
    tamra::ui::showWhole(m_fields[0], g.code);
    for (int i = 0; i < 3; ++i)
        m_fields[1 + i]->setText(numberText(g.quantities[i]));
    tamra::ui::showWhole(m_fields[4], g.name);
    m_prices = g.prices;
}

void Tfscale_mix::DBGrid1RowChange(int row) {
    if (row >= 0 && row < rowCount() && row != m_current) {
        m_current = row;
        showCurrent();
    }
}

void Tfscale_mix::setBrowsing(bool browsing) {
    for (QWidget* b : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3),
                       static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(SpeedButton11),
                       static_cast<QWidget*>(SpeedButton2)})
        b->setEnabled(browsing);
    SpeedButton6->setEnabled(!browsing);
    Button8->setEnabled(!browsing);
}

void Tfscale_mix::setFieldsReadOnly(bool readOnly) {
    for (QLineEdit* f : m_fields)
        f->setReadOnly(readOnly);
}

bool Tfscale_mix::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && watched == Button8) {
            Button8->click(); // Enter on Save saves
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (int i = 0; i < 5; ++i)
                if (watched == m_fields[i]) {
                    enterInField(i);
                    return true;
                }
    } else if (t == QEvent::FocusOut && RegisterMode != QLatin1String("normal")) {
        auto* field = qobject_cast<QWidget*>(watched);
        if (field && tamra::ui::leavesFieldWithin(this, field, event)) {
            if (watched == m_fields[0])
                DBEdit1Exit();
            else if (watched == m_fields[1])
                levelExit(1);
            else if (watched == m_fields[2])
                levelExit(2);
            else if (watched == m_fields[3])
                levelExit(3);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfscale_mix::enterInField(int index) {
    if (index < 4)
        m_fields[index + 1]->setFocus(Qt::TabFocusReason);
    else if (RegisterMode != QLatin1String("normal"))
        Button8->setFocus(Qt::TabFocusReason);
}

void Tfscale_mix::DBEdit1Exit() {
    if (RegisterMode != QLatin1String("add"))
        return;
    bool taken = false;
    try {
        taken = mixCodeTaken(*m_db, m_fields[0]->text(), -1);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    if (taken) {
        tamra::ui::info(u(kDuplicate), this);
        m_fields[0]->setFocus(Qt::OtherFocusReason);
        Button8->setEnabled(false);
    } else {
        Button8->setEnabled(true);
    }
}

bool Tfscale_mix::levelExit(int level) {
    const QString typed = m_fields[level]->text();
    const auto value = parseNumber(typed);
    if (!value) {
        tamra::ui::error(u(kNotANumber).arg(typed), this);
        return false;
    }
    if (level == 1) {
        m_fields[2]->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const auto before = parseNumber(m_fields[level - 1]->text());
    if (before && *value < *before) {
        tamra::ui::info(u(kOutOfOrder), this);
        m_fields[level]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void Tfscale_mix::SpeedButton1Click() {
    RegisterMode = QStringLiteral("add");
    setFieldsReadOnly(false);
    DBGrid1->setEnabled(false);
    m_fields[0]->clear();
    for (int i = 1; i < 4; ++i)
        m_fields[i]->setText(QStringLiteral("1"));
    m_prices = {};
    m_fields[4]->clear();
    setBrowsing(false);
    m_fields[0]->setFocus(Qt::OtherFocusReason);
}

void Tfscale_mix::SpeedButton3Click() {
    if (m_current < 0)
        return; // no group to edit
    RegisterMode = QStringLiteral("edit");
    m_rememberedPosition = m_current;
    m_editedKey = m_groups[m_current].autoKey;
    setFieldsReadOnly(false);
    DBGrid1->setEnabled(false);
    setBrowsing(false);
    m_fields[0]->setFocus(Qt::OtherFocusReason);
}

void Tfscale_mix::Button8Click() {
    MixGroup g;
    const SaveCheck check = checkMixGroup(m_fields[0]->text(),
                                          {m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text()},
                                          m_fields[4]->text(), &g);
    if (check == SaveCheck::Incomplete) {
        tamra::ui::info(u(kIncomplete), this);
        return;
    }
    const bool adding = RegisterMode == QLatin1String("add");
    if (!adding && RegisterMode != QLatin1String("edit"))
        return;
    // A NUL would cut the text short on its way to the database: the field is refused.
    if (QLineEdit* e = tamra::ui::entryHoldingNul(this)) {
        tamra::ui::info(u(kSaveFailed), this);
        e->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The checks of leaving the fields, again: a save never skips them.
    if (check == SaveCheck::NotANumber) {
        tamra::ui::info(u(kSaveFailed), this);
        return;
    }
    if (check == SaveCheck::OutOfOrder) {
        tamra::ui::info(u(kOutOfOrder), this);
        m_fields[2]->setFocus(Qt::OtherFocusReason);
        return;
    }
    g.autoKey = adding ? -1 : m_editedKey;
    g.prices = adding ? std::array<double, 3>{} : m_prices;
    try {
        if (saveMixGroup(*m_db, g) == SaveCheck::CodeTaken) {
            tamra::ui::info(u(kDuplicate), this);
            m_fields[0]->setFocus(Qt::OtherFocusReason);
            return;
        }
    } catch (const DbError&) {
        tamra::ui::info(u(kSaveFailed), this);
        return;
    }
    setFieldsReadOnly(true);
    DBGrid1->setEnabled(true);
    loadGroups();
    int position = rowCount() - 1;
    if (!adding) {
        // The edited group, wherever its code now sorts.
        position = m_rememberedPosition;
        for (int i = 0; i < rowCount(); ++i)
            if (m_groups[i].autoKey == m_editedKey)
                position = i;
    }
    setCurrent(position);
    RegisterMode = QStringLiteral("normal");
    setBrowsing(true);
}

void Tfscale_mix::SpeedButton4Click() {
    if (m_current < 0)
        return;
    if (!tamra::ui::askYesNo(u(kDeleteQuestion), this))
        return;
    try {
        deleteMixGroup(*m_db, m_groups[m_current].autoKey);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
        return;
    }
    loadGroups();
    setCurrent(rowCount() - 1);
}

void Tfscale_mix::SpeedButton6Click() {
    RegisterMode = QStringLiteral("normal");
    showCurrent();
    setFieldsReadOnly(true);
    DBGrid1->setEnabled(true);
    setBrowsing(true);
}

void Tfscale_mix::SpeedButton11Click() {
    const qlonglong key = m_current >= 0 ? m_groups[m_current].autoKey : -1;
    if (!loadGroups())
        return;
    int position = 0;
    for (int i = 0; i < rowCount(); ++i)
        if (m_groups[i].autoKey == key)
            position = i;
    setCurrent(position);
}

void Tfscale_mix::SpeedButton2Click() {
    closeChild(this);
}

} // namespace tamra::registers
