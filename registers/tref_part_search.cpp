// The product register's search page, the product pictures and the price-label buttons.
#include "registers/tref_part_sql.h"

#include "core/sharedstate.h"
#include "platform/messages.h"
#include "printing/pricelabels.h"
#include "printing/tlabel_drug.h"
#include "registers/productrules.h"
#include "registers/tref_part_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

namespace tamra::registers {

using namespace part;
using tamra::db::DbError;
using tamra::db::emptyIfNull;

namespace {
// One preview function for the whole program, shared by all product register windows. While it is
// empty, printLabels uses the sheet's own preview.
TRef_Part_Sql::LabelPreview& labelPreview() {
    static TRef_Part_Sql::LabelPreview p;
    return p;
}

} // namespace

// Replaces the function for windows already open too, because printLabels looks it up at each
// print.
void TRef_Part_Sql::setLabelPreview(LabelPreview preview) {
    labelPreview() = std::move(preview);
}

// ---------------------------------------------------------------------------------------------
// Search page.

void TRef_Part_Sql::openSearchList(ProductOrder order) {
    // The search key has two uses: it is the order of the list, and it is the column of a list row
    // that goes into Edit1 (0 code, 1 name, 2 group).
    m_searchKey = int(order);
    try {
        m_list->open(order);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    // The grid must be reset after each opening, since the old row count and contents no longer
    // hold.
    m_listModel->reset(m_list.get(),
                       {say("รหัส", "Product ID."), say("ชื่อ", "Product Name"), say("กลุ่ม", "Group")});
    // Forgetting the old row makes setListRow treat row 0 as new, so its code and picture are
    // shown even when the row number is the same as before.
    m_listCurrent = -1;
    setListRow(0);
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::BitBtn1Click() {
    PageControl1->setCurrentWidget(TabSheet2);
    m_keyButtons->button(0)->setChecked(true);
    openSearchList(ProductOrder::Code);
    // Adding, copying, editing, deleting and moving are off while the search page is open;
    // Button1Click turns them on again through setBrowseState.
    for (QWidget* b : std::initializer_list<QWidget*>{DBNavigator1, SpeedButton1, SpeedButton10, SpeedButton3,
                                                      SpeedButton4})
        b->setEnabled(false);
    SpeedButton11->setEnabled(true);
    m_rememberedPosition = m_current;
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

// The key is cast straight to ProductOrder, so the button ids of the group must equal the values
// of that enum.
void TRef_Part_Sql::RadioGroup1Click(int key) {
    openSearchList(ProductOrder(key));
}

// Moves the search list to a row, with the number kept inside the list: of 50 rows, 60 gives 49
// and -1 gives 0. An empty list has no current row, and returning early also avoids clamping to an
// upper bound of -1.
void TRef_Part_Sql::setListRow(int row) {
    const int n = m_list->count();
    if (n == 0) {
        m_listCurrent = -1;
        ComboBox1->clear();
        return;
    }
    row = std::clamp(row, 0, n - 1);
    if (DBGrid1->currentIndex().row() != row)
        DBGrid1->setCurrentIndex(m_listModel->index(row, 0)); // through DBGrid1RowChange
    else if (m_listCurrent != row)
        DBGrid1RowChange(m_listModel->index(row, 0));
}

// Follows the list's current row with the code field and the picture. m_record stays the product
// of the entry page, so from here on the code field and m_record may differ; code that needs the
// stored product reads m_record.
void TRef_Part_Sql::DBGrid1RowChange(const QModelIndex& current) {
    if (!current.isValid() || !m_list)
        return;
    m_listCurrent = current.row();
    try {
        const QString code = m_list->code(m_listCurrent);
        setFieldText(cCode, code);
        showPicture(code, false);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

void TRef_Part_Sql::Edit1Change() {
    // The list follows the typing when searching by name (key 1); with the other keys the search
    // waits for Enter.
    if (m_searchKey != 1)
        return;
    try {
        const int i = m_list->indexOfPrefix(Edit1->text());
        // A negative index means that no row starts with the text, and the list then stays where
        // it is.
        if (i >= 0)
            setListRow(i);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
}

// Enter in the search box searches by whichever key is set, then goes on to the grid, found or
// not.
void TRef_Part_Sql::Edit1Enter() {
    try {
        const int i = m_list->indexOfPrefix(Edit1->text());
        if (i >= 0)
            setListRow(i);
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TRef_Part_Sql::DBGrid1CellClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    Edit1->setText(m_list->row(index.row())[size_t(m_searchKey)]);
}

void TRef_Part_Sql::DBGrid1Enter() {
    if (m_listCurrent >= 0)
        Edit1->setText(m_list->row(m_listCurrent)[size_t(m_searchKey)]);
    // The next Enter then presses Button1, which opens the found product.
    Button1->setFocus(Qt::OtherFocusReason);
}

// Goes from the search list to the entry page. The two row sets may be in different orders, so the
// product is looked up by its code instead of its row number; when it is not found, the former
// product stays current.
void TRef_Part_Sql::Button1Click() {
    PageControl1->setCurrentWidget(TabSheet1);
    int index = m_current;
    try {
        if (m_listCurrent >= 0) {
            const int i = m_rows->indexOfCode(m_list->code(m_listCurrent));
            if (i >= 0)
                index = i;
        }
    } catch (const DbError& e) {
        tamra::ui::error(e.message(), this);
    }
    setBrowseState();
    setCurrent(index);
}

// Shows the product's picture, or temp.jpg when there is no picture name or the file cannot be
// read, or nothing when temp.jpg cannot be read either. The label holds the file name on success
// and a message otherwise, in English when called at creation.
void TRef_Part_Sql::showPicture(const QString& code, bool atCreation) {
    const QString folder = shared().AppPath + QStringLiteral("picture/");
    const QString name = productPictureName(code);
    LabelPicture->setText(name.isEmpty() ? code + QStringLiteral(".jpg") : name);
    QImageReader reader(folder + name);
    QImage img = name.isEmpty() ? QImage() : reader.read();
    if (img.isNull()) {
        LabelPicture->setText(atCreation ? QStringLiteral("Picture not found ...") : u("ไม่พบรูป ..."));
        img = QImageReader(folder + QStringLiteral("temp.jpg")).read();
        if (img.isNull()) {
            Image2->clear(); // no fallback picture either: carry on without one
            return;
        }
    }
    Image2->setPixmap(QPixmap::fromImage(img));
}

// ---------------------------------------------------------------------------------------------
// Label sheets.

void TRef_Part_Sql::BitBtn2Click() {
    // Only a stored code whose check digit is right prints as EAN-13: the bars carry the code.
    if (!isValidEan13(m_record.value(cCode))) {
        tamra::ui::info(say("รหัส 13 หลัก ( EAN13 ) เท่านั้น", "EAN13 Only... "), this);
        return;
    }
    printLabels(true);
}

void TRef_Part_Sql::BitBtn3Click() {
    printLabels(false);
}

void TRef_Part_Sql::Button9Click() {
    // The dialog has this window as parent and is opened with show(), so the call returns at once
    // while the dialog blocks the other windows.
    auto* dialog = new tamra::printing::TLabel_drug(m_record.value(cCode), this);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void TRef_Part_Sql::printLabels(bool ean13) {
    const int position = m_current;
    // The search list may have left another product's code in the field. Putting back the stored
    // code keeps it matched with the name and price read next.
    setFieldText(cCode, m_record.value(cCode));
    tamra::printing::PriceLabelValues values{fieldText(cCode), fieldText(cName), fieldText(cPrice1)};
    std::unique_ptr<tamra::printing::PriceLabelSheet> sheet;
    if (ean13)
        sheet = std::make_unique<tamra::printing::Tpbarcode13>(values);
    else
        sheet = std::make_unique<tamra::printing::Tpbarcode128>(values);
    if (labelPreview())
        labelPreview()(*sheet, this);
    else
        sheet->preview(this);
    // The previewing may move the current product or close the window, which resets m_rows; the
    // position is put back only when there are still rows and it has changed.
    if (m_rows && position != m_current)
        setCurrent(position);
}

} // namespace tamra::registers
