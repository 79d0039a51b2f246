#pragma once
// The host connection window: the host database's connection string (row "2" of
// Provider_Report), shown with its password masked, edited as plain text and saved; the program
// then ends and takes the new string at its next start.
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tamra {

class Tadmin_report : public QWidget {
    Q_OBJECT
public:
    explicit Tadmin_report(QWidget* parent = nullptr);

    static const QString NotEdited;
    static const QString WillRestart;
    static const QString SaveFailed;
    static const QString ClosingAdvice;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void EditClick();   // "แก้ไข PROVIDER"
    void SaveClick();   // "บันทึกเข้าระบบ"
    void CancelClick(); // "ยกเลิกการแก้ไข"
    void CloseClick();  // "เลิก"

private:
    void FormActivate();
    void showStored();

    QString m_connection; // the whole string, never shown
    bool m_activated = false;
    bool m_ending = false;
    QPlainTextEdit* m_box = nullptr;
    QLabel* m_status = nullptr;
    QPushButton *m_edit = nullptr, *m_save = nullptr, *m_cancel = nullptr, *m_close = nullptr;
};

} // namespace tamra
