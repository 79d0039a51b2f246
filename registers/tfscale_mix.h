#pragma once
// The mixed-item groups window: for each group the quantities of its three price levels
// (table scale_mix).
#include "platform/db.h"
#include "registers/pricescales.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tamra::registers {

class Tfscale_mix : public QWidget {
    Q_OBJECT
public:
    explicit Tfscale_mix(QWidget* parent = nullptr);
    ~Tfscale_mix() override;
    QString registerMode() const { return RegisterMode; }
    int rowCount() const { return int(m_groups.size()); }
    int currentIndex() const { return m_current; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click();  // Add
    void SpeedButton3Click();  // Edit
    void SpeedButton4Click();  // Delete
    void SpeedButton11Click(); // Refresh
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // Close
    void DBGrid1RowChange(int row);

private:
    void FormActivate();
    bool loadGroups(); // false (after saying why) when the read failed
    void setCurrent(int index);
    void showCurrent();
    void setBrowsing(bool browsing);
    void setFieldsReadOnly(bool readOnly);
    void DBEdit1Exit();
    bool levelExit(int level); // false when the level is below the one before it
    void enterInField(int index);

    std::unique_ptr<tamra::db::Connection> m_db;
    bool m_needsSetup = true;
    QString RegisterMode = QStringLiteral("normal");
    int m_rememberedPosition = -1;
    qlonglong m_editedKey = -1;
    std::array<double, 3> m_prices{}; // the shown group's prices, written back unchanged
    std::vector<MixGroup> m_groups;
    int m_current = -1;

    std::array<QLineEdit*, 5> m_fields{}; // code, three quantities, name
    QTableWidget* DBGrid1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton11 = nullptr, *SpeedButton6 = nullptr, *SpeedButton2 = nullptr;
    QPushButton* Button8 = nullptr;
};

} // namespace tamra::registers
