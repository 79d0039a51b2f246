#pragma once
// The branch code of this installation: one character in table branch of the local file
// "data_tamra.abs"; a change takes effect at the next start, so a save ends the program.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tamra::registers {

class TRef_Branch : public QWidget {
    Q_OBJECT
public:
    explicit TRef_Branch(QWidget* parent = nullptr);

    static const QString SaveFailed;
    static QString savedMessage(const QString& code);
    // The local file the code lives in: "data_tamra.abs" of the application folder.
    static QString filePath();
    // The code as stored, trimmed; throws DbError when the file cannot be read.
    static QString readCode();
    // Writes the code into every row; throws DbError when the file cannot be written or holds
    // no row.
    static void writeCode(const QString& code);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void EditClick();   // "แก้ไข"
    void SaveClick();   // "บันทึก"
    void CancelClick(); // "ยกเลิก"

private:
    void setBrowsing(bool browsing);
    QLineEdit* m_code = nullptr;
    QPushButton *m_edit = nullptr, *m_save = nullptr, *m_cancel = nullptr;
};

} // namespace tamra::registers
