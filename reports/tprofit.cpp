/*
 * Compares what was bought with what was sold and repaired in a period, for one branch or all of
 * them. A click reads the dates and the branch, runs one query per source, adds up the amounts as
 * whole money units and shows three sums and their difference. The sources, the figures and the
 * labels are tied together by index alone, in the order purchases, repairs, sales, difference, so
 * a change to one array has to be made in the others.
 */
#include "reports/tprofit.h"

#include "core/frames/reportwidgets.h"
#include "platform/clock.h"
#include "platform/placement.h"
#include "platform/report/mask.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamra::reports {

// Returns one row per document, not a sum. Each variant puts the amount in the third column,
// whatever its name, because the caller reads it by position.
ReportQuery PeriodAmountsQuery(tamra::db::DbKind kind, PeriodTotalSource source, const QString& fromKey,
                               const QString& toKey, const QString& branch) {
    const char* select = source == PeriodTotalSource::Repairs     ? "serv_no, serv_date, total FROM service"
                         : source == PeriodTotalSource::Sales      ? "inv_no, inv_date, sum_total FROM invoice"
                                                                   : "inv_no, inv_date, sum_total FROM order0";
    const QString date = source == PeriodTotalSource::Repairs ? QStringLiteral("serv_date") : QStringLiteral("inv_date");
    // The two date keys fill the placeholders of the date condition, so they must come before the
    // branch value added below.
    ReportQuery q{QStringLiteral("SELECT ") + QString::fromLatin1(select) + QStringLiteral(" WHERE ") +
                      dateKeyBetween(kind, date),
                  {fromKey, toKey}};
    // An empty branch means all branches: neither the condition nor its value is added, so
    // placeholders and values stay equal in number.
    if (!branch.isEmpty()) {
        q.sql += QStringLiteral(" AND of_no = ?");
        q.params << branch;
    }
    return q;
}

Tprofit::Tprofit(QWidget* parent) : ReportFrame(parent) {
    setObjectName(QStringLiteral("Tprofit"));
    setWindowTitle(QStringLiteral("มูลค่าซื้อ/นำเข้า - มูลค่าขาย/จำหน่าย"));
    m_from = reportDatePicker(this, "DateTimePicker1");
    m_to = reportDatePicker(this, "DateTimePicker2");
    // Linked before any date is set, so the dates given at the end of the constructor already pass
    // through the link.
    followFromDate(m_from, m_to);
    m_branch = branchBox(this);
    m_process = reportButton(this, "ProcessButton", QStringLiteral("&ประมวลผล"));
    m_close = reportButton(this, "CloseButton", QStringLiteral("เ&ลิก"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("ตั้งแต่วันที่"), this), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("ถึงวันที่"), this), 1, 0);
    grid->addWidget(m_to, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("สนง / สาขา"), this), 2, 0);
    grid->addWidget(m_branch, 2, 1);
    const char* names[] = {"PurchasesTotal", "RepairsTotal", "SalesTotal", "Difference"};
    const char* captions[] = {"รายการซื้อสินค้า", "รายการซ่อมสินค้า", "รายการขายสินค้า", "ส่วนต่าง"};
    // Rows 0 to 2 of the grid hold the dates and the branch, so the figures start at row 3. They
    // show 0.00 until the first run.
    for (int i = 0; i < 4; ++i) {
        m_values[i] = new QLabel(QStringLiteral("0.00"), this);
        m_values[i]->setObjectName(QString::fromLatin1(names[i]));
        m_values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_values[i]->setFrameShape(QFrame::Panel);
        m_values[i]->setFrameShadow(QFrame::Sunken);
        m_values[i]->setMinimumWidth(150);
        grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), this), 3 + i, 0);
        grid->addWidget(m_values[i], 3 + i, 1);
    }
    auto* buttons = buttonRow({m_process}, {m_close});
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addLayout(buttons);

    connect(m_process, &QPushButton::clicked, this, &Tprofit::ProcessClick);
    connect(m_close, &QPushButton::clicked, this, &Tprofit::closeWindow);
    m_from->setDate(tamra::clock::today());
    m_to->setDate(tamra::clock::today());
    tamra::ui::place(this, tamra::ui::Placement::FrameCentred);
}

void Tprofit::firstActivation() {
    // The window's own copy: the VAT mode new documents read is left as it is.
    m_vatType = readSetting(Setting::VatMode);
    fillBranchList(m_branch, BranchSource::Sales, false);
}

void Tprofit::ProcessClick() {
    const QString branch = branchFilterOf(m_branch);
    const QString from = DateKeyFromDate(m_from->date()), to = DateKeyFromDate(m_to->date());
    // Whole units add up without the rounding drift of doubles. Starting from zero, a source
    // without documents ends as 0.00.
    qint64 sums[3] = {};
    const PeriodTotalSource sources[] = {PeriodTotalSource::Purchases, PeriodTotalSource::Repairs,
                                         PeriodTotalSource::Sales};
    bool ok = true;
    // One try covers all three queries, so the first failure skips the rest and is reported once.
    try {
        for (int i = 0; i < 3; ++i) {
            const ReportQuery q = PeriodAmountsQuery(kind(), sources[i], from, to, branch);
            QSqlQuery rows = db().exec(q.sql, q.params);
            while (rows.next())
                sums[i] += reportMoneyUnits(rows.value(2));
        }
    } catch (const tamra::db::DbError& e) {
        ok = false;
        failure(e);
    }
    // After a failure every figure becomes 0, even those already summed. Otherwise purchases
    // without sales would show as a loss that never happened.
    for (int i = 0; i < 3; ++i)
        m_figures[i] = ok ? sums[i] : 0;
    // Sales plus repairs less purchases: 1,000 + 200 - 700 gives 500. It is negative when more was
    // bought than sold and repaired.
    m_figures[3] = m_figures[2] + m_figures[1] - m_figures[0];
    // Converted back from units only for display, so the difference above is taken from exact sums
    // and not from rounded text.
    for (int i = 0; i < 4; ++i)
        m_values[i]->setText(tamra::report::formatFloat(reportMoneyValue(m_figures[i]), QStringLiteral("###,###,##0.00")));
}

} // namespace tamra::reports
