#pragma once
// The usage sticker sheet Tbarcode_a12: 12 stickers (2 across, 6 down) that tell a customer how
// to use a product, each with the shop's name, the usage type, the product's name and two usage
// texts from the register of usage texts. The dialog hands its values over when it creates the
// sheet; the sheet opens its own connection and reads the product when it is laid out.
#include "platform/db.h"
#include "printing/labelgrid.h"

#include <array>

namespace tamra::printing {

struct StickerValues {
    QString productNo;
    QString shopName;
    int level = 0; // the usage text on the fourth line: how_to1, how_to2, how_to3
    double offsetTop = 0, offsetLeft = 0;
    std::array<bool, 12> stickers{}; // row by row, two across
    QString connectionString;
    tamra::db::DbKind dbKind = tamra::db::DbKind::Unknown;
};

// The product's name and its usage row; a product without a usage row keeps its name.
struct UsageTexts {
    QString name, type;
    QString usage[4]; // how_to1 .. how_to4
};
UsageTexts readUsageTexts(tamra::db::Connection& c, const QString& productNo);

class Tbarcode_a12 {
public:
    explicit Tbarcode_a12(StickerValues values);
    ~Tbarcode_a12();

    bool preview(QWidget* parent = nullptr) { return previewSheet(m_report, parent); }
    const tamra::report::Document& pageModel() { return m_report.layout(); }
    tamra::report::Report& report() { return m_report; }

private:
    bool fill();
    StickerValues m_values;
    tamra::report::Report m_report;
};

} // namespace tamra::printing
