#pragma once
// The register window: toolbar, one record in plain entry fields, the "normal" / "add" /
// "edit" states, the search panel, the envelope print and the pick mode. Each register is
// this window plus its RegisterDefinition.
#include "platform/db.h"
#include "registers/registerdefinition.h"
#include "registers/registerrows.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace tamra::registers {

struct EnvelopeText;

// The credit-term list: typed into or chosen; while read-only it takes no input.
class TermComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TermComboBox(QWidget* parent = nullptr);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void showPopup() override;
    void hidePopup() override;

signals:
    // The dropped-down list was open and has closed; hiding the box (a hidden or minimised
    // window, or its destruction) without an open list says nothing.
    void popupClosed();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    bool m_readOnly = false;
    bool m_popupOpen = false;
};

class RegisterWindow : public QWidget {
    Q_OBJECT
public:
    // opener: the form that receives the pick (nullptr from the menu). The pick mode is taken
    // from the register's shared pick-mode value now, and that value is set back to "0".
    RegisterWindow(const RegisterDefinition& def, QWidget* opener, QWidget* parent);
    ~RegisterWindow() override;

    const RegisterDefinition& def() const { return m_def; }
    QString registerMode() const { return RegisterMode; }
    QString pickMode() const { return m_pickMode; }
    bool picking() const;
    // Records in the register's table, and the current one's position in code order (0 and -1
    // when they cannot be read).
    int rowCount() const;
    int currentIndex() const;
    // A column of the current record ("" without one).
    QString currentValue(const QString& column) const;
    // A numeric column of the current record (0 without one, or when it holds no number).
    double currentNumber(const QString& column) const;
    // The envelope's texts for the current record, read as the Envelope button reads them.
    EnvelopeText envelopeForCurrent();

    // Shows the window modally and returns when it has closed.
    void execModal();

protected:
    // Hands the current record to the opener; called on closing in pick mode, only while
    // the opener still exists.
    virtual void handOverPick(QWidget* opener);
    QString fieldText(const char* objectName) const;
    // The partner values that every customer-table pick hands over (no postcode, no remark).
    template <typename Picked> void readPartner(Picked& p) const;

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
    void SpeedButton9Click();  // Envelope
    void SpeedButton2Click();  // Close
    void BitBtn1Click();       // search panel
    void Image1Click();        // help video
    void RadioGroup1Click();
    void Edit101Change();
    void DBGrid1CellClick(const QModelIndex& index);
    void DBGrid1RowChange(int row); // the grid's current row moved (keys or mouse)
    void Button4Click();            // search panel's return button
    void DBComboBox1CloseUp();
    void NavigatorFirst();
    void NavigatorPrior();
    void NavigatorNext();
    void NavigatorLast();

private:
    void buildWidgets();
    void applyCaptions();
    void FormSetup();
    void DBEdit1Exit();
    // True (after saying so, with the focus on the code and Save off) when the code is taken.
    bool refuseUsedCode(const QString& code);
    // Whether a record other than except (none: any record) has the code, in any letter case.
    bool codeUsed(const QString& code, const std::optional<QString>& except);
    void sayCodeUsed();
    void Edit101Enter();
    void DBGrid1Enter();
    void syncRecordGrid(bool reload);
    void DBGrid2Click(const QModelIndex& index);
    void enterInField(int index);

    // Moves of the current record: run the move (which may throw), then show the record;
    // a failed read shows the platform's error box and leaves the record as it was.
    bool moveCurrent(const std::function<bool()>& move);
    void showCurrent();
    void refreshGrid(); // an open grid reads its rows again and follows the current record
    void setButtonStates(bool browsing);
    void setBrowseState() { setButtonStates(true); }
    void setEditState() { setButtonStates(false); }
    void setFieldsReadOnly(bool readOnly);
    void setFieldText(int index, const QString& text);
    QString fieldTextAt(int index) const;
    QWidget* field(const char* objectName) const;
    int fieldIndex(const char* objectName) const;
    int columnIndex(const QString& column) const;
    QString message(const Caption& c) const { return c.text(m_english); }
    void loadSearchList();
    bool locateInRows(const QString& text);
    void syncGridToRows();
    void selectGridRow(int row);

    const RegisterDefinition& m_def;
    bool m_english = false;
    std::unique_ptr<tamra::db::Connection> m_db;
    QPointer<QWidget> m_opener;
    QString m_pickMode;
    bool m_needsSetup = true;

    // Window state.
    QString RegisterMode = QStringLiteral("normal");
    QString m_rememberedKey;
    int m_rememberedPosition = -1;

    QStringList m_columns;                // fields, then the extra columns
    std::unique_ptr<RegisterRows> m_rows; // the current record, moved through the table
    RegisterListModel* m_grid = nullptr;  // search list, or the register rows in code order
    int m_listCurrent = -1;               // search list: the grid's current row
    int m_searchKey = -1;

    std::vector<QWidget*> m_fields;
    std::vector<QLabel*> m_labels, m_hints;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton11 = nullptr, *SpeedButton6 = nullptr, *SpeedButton9 = nullptr,
                *SpeedButton2 = nullptr, *BitBtn1 = nullptr, *Image1 = nullptr;
    QPushButton* Button8 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* searchLabel = nullptr;
    QLineEdit* Edit101 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* m_keyButtons = nullptr;
    QTableView* DBGrid1 = nullptr;
    QTableView* DBGrid2 = nullptr;       // the rows under the record (small registers)
    RegisterListModel* m_recordGrid = nullptr;
    QPushButton* Button4 = nullptr;
};

template <typename Picked> void RegisterWindow::readPartner(Picked& p) const {
    p.code = currentValue(QStringLiteral("cust_no"));
    p.name = currentValue(QStringLiteral("cust_name"));
    p.taxId = currentValue(QStringLiteral("cust_card"));
    p.birthDate = currentValue(QStringLiteral("cust_birth"));
    p.discount = currentNumber(QStringLiteral("cust_disc"));
    p.address1 = currentValue(QStringLiteral("cust_add1"));
    p.address2 = currentValue(QStringLiteral("cust_add2"));
    p.province = currentValue(QStringLiteral("cust_add4"));
    p.telephone = currentValue(QStringLiteral("cust_tel"));
    p.fax = currentValue(QStringLiteral("cust_fax"));
    p.creditTerm = currentValue(QStringLiteral("cust_cre"));
}

} // namespace tamra::registers
