/*
 * Declares a window that holds the list of quick-sale buttons, one working copy for the button
 * being set and a connection of its own. The public getters let a caller look at this state
 * without changing the list.
 */
#pragma once
// The quick-sale buttons window: which product each button sells, with its caption.
#include "platform/db.h"
#include "registers/quicksale.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QToolButton;

namespace tamra::registers {

class ProductPageModel;

// The widget pointers belong to Qt's parent tree, so the class deletes none of them itself; only
// the connection is held by a unique_ptr.
class TRef_declare : public QWidget {
    Q_OBJECT
public:
    explicit TRef_declare(QWidget* parent = nullptr);
    ~TRef_declare() override;

    int rowCount() const { return int(m_buttons.size()); }
    int currentIndex() const;
    const QuickSaleButton& working() const { return m_working; }
    ProductPageModel* products() const { return m_products; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SpeedButton1Click(); // assign a product
    void SpeedButton2Click(); // make blank
    void SpeedButton3Click(); // close
    void Button1Click();      // save
    void Button2Click();      // cancel
    void DBGrid2CellClick(const QModelIndex& index);

private:
    void FormActivate();
    // False when the database could not be read; the former list then stays.
    bool loadButtons();
    void openPanel(bool blank);
    void closePanel();
    void setCurrent(int index);

    // Null once closeEvent has run.
    std::unique_ptr<tamra::db::Connection> m_db;
    bool m_needsSetup = true;
    // In grid order: the index here is the row in DBGrid1.
    std::vector<QuickSaleButton> m_buttons;
    QuickSaleButton m_working; // the button being set
    // Row to select after a save; -1 until the panel is first opened.
    int m_rememberedPosition = -1;

    QWidget* ToolBar1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QTableView* DBGrid2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    // Reads through m_db by raw pointer, so it must be cleared before m_db goes.
    ProductPageModel* m_products = nullptr;
};

} // namespace tamra::registers
