#pragma once
// Rules every printed document shares, whichever subsystem prints it: the shop block's lines,
// amounts in figures and in words, the dashed document number, the page margins that follow the
// print settings, the logo in a room of its own, and setting the items of a layout by name.
//
// A document layout is one class over a table of its members (see service/documents): each
// member's row says where it departs from its family's design, and these rules fill it.
#include "platform/report/report.h"

#include <QImage>
#include <QString>

#include <vector>

class QWidget;

namespace tamra::documents {

// ---------------------------------------------------------------- shop block

// line + prefix + the value trimmed, when the trimmed value is not empty; else line as it is.
QString appendPart(QString line, const QString& prefix, const QString& value);

// How the shop's address parts (address 1, address 2, province, postcode) are joined.
enum class AddressJoin {
    Spaced,       // each non-empty part after one blank: the line begins with a blank
    DoubleSpaced, // address 1, then every other part after two blanks, empty ones included
    Plain,        // the first non-empty part as is, later non-empty parts after one blank
};
QString joinShopAddress(AddressJoin join, const QString& add1, const QString& add2, const QString& add4,
                        const QString& zip);
// " Tel. x Fax. y Email : z", each part only when not empty. telPrefix replaces " Tel. ".
QString shopContactLine(const QString& tel, const QString& fax, const QString& email,
                        const QString& telPrefix = QStringLiteral(" Tel. "));
// "เลขประจำตัวผู้เสียภาษี  " + the tax id, or empty without one.
QString shopTaxIdLine(const QString& taxId);

// ---------------------------------------------------------------- amounts and numbers

QString moneyText(double amount);     // "##,###,##0.00"
QString amountInWords(double amount); // "<" + the amount in Thai words + ">"

// "PPPP-K-NNNNNN": the prefix, the kind digit and the running number of a document number.
QString dashedNumber(const QString& number);

// ---------------------------------------------------------------- margins

// Bottom margin rule of a layout: Letter-length pages 12.5 - top, half-Letter 22 - top, or the
// design value. The bottom margin follows the top one so that the printable height stays the
// same and the whole content shifts with the margins; it is never clamped.
enum class BottomRule { Letter, HalfLetter, Design };
double bottomMargin(BottomRule rule, double prnTop, double designBottom);

// The page margins of a layout from the print settings' top and left margins: the bottom one
// by its rule, the right one as designed.
tamra::report::Margins printMargins(double prnTop, double prnLeft, BottomRule rule,
                                    const tamra::report::Margins& design);

// The widest top and left margins the print settings take: at these and anything smaller (down
// to 0) every document layout keeps all it prints on its paper.
inline constexpr double MaxPrintTop = 12.5;
inline constexpr double MaxPrintLeft = 10;

// ---------------------------------------------------------------- items by name

// Every item of that name in every band of the layout.
template <typename F> void forItems(tamra::report::Report& r, const QString& name, F f) {
    for (auto& band : r.bands())
        for (tamra::report::Item& it : band->items)
            if (it.name == name)
                f(it);
}
void setItemText(tamra::report::Report& r, const QString& name, const QString& text);
void setItemVisible(tamra::report::Report& r, const QString& name, bool on);
void moveItemLeft(tamra::report::Report& r, const QString& name, double x);

// The first row's value of a column as text (empty without a row or such a column), and as a number.
QString firstRowText(const tamra::report::RowSet& rows, const char* column);
double firstRowNumber(const tamra::report::RowSet& rows, const char* column);

// ---------------------------------------------------------------- logo

// The logo item of a layout is named "logo"; its design rect is the part of its band the
// picture may take. At print time the picture gets a room of its own there: the largest free
// rectangle that no other item of the band covers, the picture scaled into it with its
// proportions kept, so that it never lies under a title, a shop line or a barcode.
inline const QString LogoItem = QStringLiteral("logo");

// Where a picture of the given size goes inside area without covering any of taken, keeping
// gap (mm) from each: the picture's rect at the top left of the free rectangle that holds the
// largest copy of it. An empty rect when there is no room at all.
QRectF pictureRoom(const QSizeF& picture, const QRectF& area, const std::vector<QRectF>& taken,
                   double gap = 1);

// The logo switch: with the switch on, the picture file is named in the logo item and placed in
// its own room; a picture that cannot be read is named in a warning and the layout prints
// without it. False when no logo prints (the switch off, or no picture).
bool applyLogo(tamra::report::Report& r, bool switchOn, const QString& path, QWidget* parent = nullptr);

} // namespace tamra::documents
