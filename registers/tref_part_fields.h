#pragma once
// What the files of the product register share: the columns of the shown product, its entry
// fields in Enter order and the search grid's model.
#include "platform/db.h"
#include "registers/productrows.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace tamra::registers::part {

// Columns of the current product: the sixteen entry fields in Enter order, then the columns
// the window shows or carries over, then those every save writes (read so that an edit can
// tell whether the row changed since).
inline const QStringList kColumns{
    "pro_no",     "pro_name",   "pro_unit",    "pro_group",  "tax_rate",  "cut_stock", "pro_brand",
    "pro_type",   "pro_search", "pro_bprice",  "pro_sprice", "pro_sp2",   "pro_sp3",   "pro_sp4",
    "pro_sp5",    "pro_rorder", "lot_default", "warn_term",  "pro_total", "f_vat",     "scale1",
    "scale2",     "scale3",     "scale4",      "scale5",     "pro_mix",   "how_no",    "pro_function",
    "price1_mix", "price2_mix", "price3_mix"};
enum Col {
    cCode = 0,
    cName,
    cUnit,
    cGroup,
    cTax,
    cStock,
    cBrand,
    cModel,
    cUsedWith,
    cBuy,
    cPrice1,
    cPrice2,
    cPrice3,
    cPrice4,
    cPrice5,
    cReorder,
    cLot,
    cWarranty,
    cTotal
};
constexpr int kFieldCount = 16;

inline bool numericColumn(int i) {
    return i == cTax || (i >= cBuy && i <= cReorder) || i == cTotal || (i >= 20 && i <= 24) || i >= 28;
}

struct FieldSpec {
    const char* name;
    const char* thai;
    const char* english;
    int maxLength;
};
inline constexpr FieldSpec kFields[kFieldCount] = {
    {"DBEdit1", "รหัสสินค้า", "Product No.", 13},
    {"DBEdit2", "ชื่อสินค้า", "Product Name", 40},
    {"DBEdit3", "หน่วยนับ", "Unit", 10},
    {"DBEdit4", "กลุ่มสินค้า", "Group", 5},
    {"DBEdit5", "อัตราภาษี %", "Tax rate", 5},
    {"DBEdit6", "การตัด STOCK", "Auto Stock", 1},
    {"DBEdit7", "ยี่ห้อ", "Brand", 40},
    {"DBEdit8", "รุ่น", "Model", 100},
    {"DBMemo1", "ใช้งานกับ", "Use for", 100},
    {"DBEdit10", "ราคาซื้อ", "Buy Price", 0},
    {"DBEdit11", "ราคาขาย", "Sale Price", 0},
    {"DBEdit12", "", "", 0},
    {"DBEdit13", "", "", 0},
    {"DBEdit14", "", "", 0},
    {"DBEdit15", "", "", 0},
    {"DBEdit16", "จำนวนต่ำสุดที่ต้องสั่งซื้อ", "Lease to buy", 0},
};

inline constexpr const char* kHelpVideo = "kvl_ref_part.mp4";

inline QString u(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace tamra::registers::part

namespace tamra::registers {

// The search list as the grid shows it: code, name and group, read a page at a time.
class ProductListModel : public QAbstractTableModel {
public:
    ProductListModel(QObject* parent) : QAbstractTableModel(parent) {}
    void reset(ProductRows* rows, QStringList titles) {
        beginResetModel();
        m_rows = rows;
        m_titles = std::move(titles);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !m_rows ? 0 : m_rows->count();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !m_rows || !index.isValid())
            return {};
        try {
            return m_rows->row(index.row())[size_t(index.column())];
        } catch (const tamra::db::DbError&) {
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::DisplayRole && o == Qt::Horizontal && section < m_titles.size())
            return m_titles[section];
        return {};
    }

private:
    ProductRows* m_rows = nullptr;
    QStringList m_titles;
};

} // namespace tamra::registers
