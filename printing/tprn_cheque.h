#pragma once
// The cheque window "prn_cheque": fills in a blank Thai bank cheque from the date, payee,
// amount, crossing and bearer-clause choices and previews it on one of its two layouts. The
// cheque offsets of the settings row are set here too: Edit reads the row again and opens the
// two boxes, Save writes both with one update of that row.
#include "platform/db.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tamra::printing {

struct ChequeValues;

class Tprn_cheque : public QWidget {
    Q_OBJECT
public:
    explicit Tprn_cheque(QWidget* parent = nullptr);
    ~Tprn_cheque() override;

    QDateEdit* DateTimePicker1 = nullptr;
    QLineEdit* Edit1 = nullptr;          // payee
    QLineEdit* Edit2 = nullptr;          // amount
    QLabel* Label5 = nullptr;            // amount in words
    QButtonGroup* RadioGroup1 = nullptr; // crossing
    QButtonGroup* RadioGroup2 = nullptr; // strike the bearer clause
    QButtonGroup* RadioGroup3 = nullptr; // height of the bearer clause
    QButtonGroup* RadioGroup4 = nullptr; // date format
    QLineEdit* EditTop = nullptr;        // cheque offsets
    QLineEdit* EditLeft = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* BitBtn1 = nullptr; // layout 1
    QPushButton* BitBtn2 = nullptr; // layout 2
    QPushButton* BitBtn3 = nullptr; // close

private slots:
    void Edit2Exit();
    void BitBtn1Click();
    void BitBtn2Click();
    void EditOffsetsClick();
    void SaveOffsetsClick();
    void CancelOffsetsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void preview(int layout);
    void showOffsets();
    void setOffsetsEditing(bool on);
    std::unique_ptr<tamra::db::Connection> m_db;
};

} // namespace tamra::printing
