#pragma once
// The price-level steps window: the quantity from which each of the five selling prices of
// every product applies (table scale, one row).
#include "platform/db.h"
#include "registers/pricescales.h"

#include <QWidget>

#include <array>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tamra::registers {

class Tfscale : public QWidget {
    Q_OBJECT
public:
    explicit Tfscale(QWidget* parent = nullptr);
    ~Tfscale() override;
    QString registerMode() const { return RegisterMode; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton3Click();  // Edit
    void SpeedButton11Click(); // Refresh
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // Close
    void Image1Click();

private:
    void FormActivate();
    void readRow();
    void setBrowsing(bool browsing);

    std::unique_ptr<tamra::db::Connection> m_db;
    bool m_needsSetup = true;
    QString RegisterMode = QStringLiteral("normal");
    ScaleSteps m_row;

    std::array<QLineEdit*, 5> m_levels{};
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton *SpeedButton3 = nullptr, *SpeedButton11 = nullptr, *SpeedButton6 = nullptr,
                *SpeedButton2 = nullptr, *Image1 = nullptr;
    QPushButton* Button8 = nullptr;
};

} // namespace tamra::registers
