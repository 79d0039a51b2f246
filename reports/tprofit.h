#pragma once
// Tprofit: for a period and a branch, the value of the purchases, of the repair jobs and of the
// sales, and the difference sales + repairs - purchases, in fixed-point money.
#include "core/frames/reportframe.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace tamra::reports {

enum class PeriodTotalSource { Purchases, Repairs, Sales };

// The amounts of one table in the period (the date key of its date column, both ends included)
// and, when branch is not empty, of the branch (the header's own of_no); every kind and status.
ReportQuery PeriodAmountsQuery(tamra::db::DbKind kind, PeriodTotalSource source, const QString& fromKey,
                               const QString& toKey, const QString& branch);

class Tprofit : public tamra::ReportFrame {
    Q_OBJECT
public:
    explicit Tprofit(QWidget* parent = nullptr);

    // Purchases, repairs, sales and difference, in money units of 1/10000 baht.
    qint64 figure(int i) const { return m_figures[i]; }
    // The VAT mode read at the first activation; it stays with the window.
    const QString& vatType() const { return m_vatType; }

protected:
    void firstActivation() override;

private slots:
    void ProcessClick();

private:
    QString m_vatType;
    QDateEdit *m_from = nullptr, *m_to = nullptr;
    QComboBox* m_branch = nullptr;
    QPushButton *m_process = nullptr, *m_close = nullptr;
    QLabel* m_values[4] = {};
    qint64 m_figures[4] = {};
};

} // namespace tamra::reports
