#pragma once
// The line of an item that is not in the product register: its name, quantity, unit, unit price
// and discount, typed into a small dialog that hands them back however it is closed. Nothing
// is tested here; the line OK of the sale window checks the numbers.
#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace tamra::trade {

struct UnregisteredItem {
    QString name, qty, unit, unitPrice, discount;
};

class Tinput_none : public QDialog {
    Q_OBJECT
public:
    explicit Tinput_none(QWidget* parent = nullptr);
    // The fields as they stand.
    UnregisteredItem item() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();

    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QPushButton* Button1 = nullptr;
};

// The dialog the program creates once at its entry and keeps for the whole run.
std::unique_ptr<Tinput_none> residentInputNone();

} // namespace tamra::trade
