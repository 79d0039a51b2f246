#pragma once
// The barcode label window " สร้างรหัสบาร์โค๊ดเอง": the user picks a product, chooses the label
// stock (A4, A9, A10), the bars (EAN-13 or Code 128), the positions of the sheet to fill, the
// lines, the name strips and the printer offsets, and previews one of the six barcode sheets.
#include "platform/db.h"
#include "printing/barcodesheets.h"

#include <QWidget>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tamra::registers {
struct ProductListEntry;
}

namespace tamra::printing {

// Why the code cannot go on a sheet of that symbology, by its length and, for EAN-13, its check
// digit (Thai, or English when LangCode is "1"); empty when it can.
QString labelCodeProblem(tamra::report::Symbology symbology, const QString& code);

class Tprint_barcode : public QWidget {
    Q_OBJECT
public:
    explicit Tprint_barcode(QWidget* parent = nullptr);
    ~Tprint_barcode() override;

    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;   // code
    QLineEdit* Edit2 = nullptr;   // name
    QLineEdit* Edit3 = nullptr;   // search
    QLineEdit* EditTop = nullptr; // printer offsets
    QLineEdit* EditLeft = nullptr;
    QLabel* Ean13Preview = nullptr;
    QLabel* Code128Preview = nullptr;
    QButtonGroup* CheckDigit = nullptr; // 0 "ไม่กำหนด", 1 "กำหนด"
    QButtonGroup* Lines = nullptr;      // 0 none, 1 lines
    QButtonGroup* Names = nullptr;      // 0 none, 1 name strips
    QButtonGroup* NameAlign = nullptr;  // 0 left, 1 centre, 2 right
    QButtonGroup* SearchMode = nullptr; // 0 code, 1 name
    QTabWidget* Pages = nullptr;
    // Position boxes of the A4, A9 and A10 pages.
    std::vector<QCheckBox*> PositionsA4, PositionsA9, PositionsA10;
    // In the order of barcodeSheetNames().
    std::vector<QPushButton*> PrintButtons;

    // The product currently picked (its row in the list).
    int currentRow() const { return m_current; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void FormActivate();
    void SearchModeClick();
    void Edit3Enter();
    void DBGrid1CellClick(int row);
    void printClick(int sheet);

private:
    void buildWidgets();
    void loadList();
    void pick(int row);
    void applyCheckDigit();
    const std::vector<QCheckBox*>& positionsOf(int sheet) const;

    std::unique_ptr<tamra::db::Connection> m_db;
    std::vector<tamra::registers::ProductListEntry> m_list;
    int m_current = -1;
    bool m_firstActivation = true;
};

} // namespace tamra::printing
