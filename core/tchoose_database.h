#pragma once
// The database-kind chooser: writes the kind digit to "App_Database.txt"; the program ends and
// takes the new kind at its next start. The running program's kind never changes here.
#include <QWidget>

class QButtonGroup;

namespace tamra {

class TChoose_Database : public QWidget {
    Q_OBJECT
public:
    // Reads "App_Database.txt"; nullptr (after the file error) when it cannot be read.
    static TChoose_Database* create(QWidget* messageParent = nullptr);

    // Item (0..3) that a file's digit selects: "4" first, "2" second, "1" third, else "3" fourth.
    static int itemForDigit(const QString& digit);
    static QString digitForItem(int item);
    int selectedItem() const;

    static const QString Reserved;
    static const QString ChooseAgain;
    static const QString WillRestart;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void RadioGroup1Click(int item);
    void SaveClick();  // "บันทึกเข้าระบบ"
    void CloseClick(); // "เลิก"

private:
    TChoose_Database(const QString& digit, QWidget* parent);
    QButtonGroup* m_items = nullptr;
    bool m_placed = false;
    bool m_ending = false;
};

} // namespace tamra
