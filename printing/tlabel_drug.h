#pragma once
// The usage sticker dialog: which of the 12 stickers of an A12 sheet to fill for the product
// the product register shows, which usage text goes on them and the printer offsets. Each
// "พิมพ์ " previews a fresh Tbarcode_a12 sheet; the dialog stays open for further prints.
#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tamra::printing {

class TLabel_drug : public QDialog {
    Q_OBJECT
public:
    explicit TLabel_drug(const QString& productNo, QWidget* parent = nullptr);

    QButtonGroup* RadioGroup1 = nullptr; // selection
    QButtonGroup* RadioGroup2 = nullptr; // usage level
    std::array<QCheckBox*, 12> CheckBoxes{};
    std::array<QLineEdit*, 12> CodeBoxes{};
    QLineEdit* Edit1 = nullptr;     // top offset
    QLineEdit* Edit2 = nullptr;     // left offset
    QPushButton* BitBtn1 = nullptr; // print
    QPushButton* BitBtn2 = nullptr; // back

private slots:
    void RadioGroup1Click(int item);
    void BitBtn1Click();

private:
    void buildWidgets(bool english);
    QString m_productNo;
};

// The ticks a selection item gives the 12 stickers: 0 none, 1 rows 1 to 3, 2 rows 4 to 6, 3 all.
std::array<bool, 12> stickerSelection(int item);

} // namespace tamra::printing
