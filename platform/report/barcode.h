#pragma once
// Barcodes drawn through libzint: EAN-13 (check digit computed), Code 39 and Code 128.
#include <QRectF>
#include <QString>
#include <QVector>

#include <memory>

namespace tamra::report {

enum class Symbology { Ean13, Code39, Code128 };

QString symbologyName(Symbology s); // "EAN-13", "Code 39", "Code 128"

// The check digit of the first 12 digits of an EAN-13 code; -1 when they are not 12 digits.
int ean13CheckDigit(const QString& first12);

// Vector shape of an encoded symbol, in zint's units (one module = 2 units).
struct BarcodeShape {
    QSizeF size;
    QVector<QRectF> bars;
    struct Text {
        QPointF baseline; // centre (halign 0), left (1) or right (2) end of the baseline
        double fontSize = 0;
        double width = 0;
        int halign = 0;
        QString text;
    };
    QVector<Text> texts;
};

struct EncodedBarcode {
    bool ok = false;
    QString error;   // why the code cannot be encoded (empty when ok)
    QString encoded; // what the bars carry: EAN-13 with its check digit, else the code itself
    std::shared_ptr<const BarcodeShape> shape;
};

// EAN-13: the first 12 characters must be digits; the 13th (if any) is replaced by the check
// digit computed from them. Code 128 encodes the text as given, Code 39 with its letters as capitals.
// showDigits: the human-readable line under the bars.
EncodedBarcode encodeBarcode(Symbology symbology, const QString& code, bool showDigits);

} // namespace tamra::report
