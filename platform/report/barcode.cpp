/*
 * Turns a code into bars and text positions through libzint. encodeBarcode checks the input, has
 * zint encode it as UTF-8 and copies zint's vector lists into a shared shape that no longer
 * depends on the zint symbol. A failure comes back with ok false, no shape and a message that
 * names the symbology and the reason.
 */
#include "platform/report/barcode.h"

#include <zint.h>

namespace tamra::report {

QString symbologyName(Symbology s) {
    switch (s) {
    case Symbology::Ean13:
        return QStringLiteral("EAN-13");
    case Symbology::Code39:
        return QStringLiteral("Code 39");
    case Symbology::Code128:
        return QStringLiteral("Code 128");
    }
    return {};
}

int ean13CheckDigit(const QString& first12) {
    if (first12.size() != 12)
        return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = first12[i];
        // Compares with the ASCII range, so digits of other scripts, such as Thai ones, are
        // refused.
        if (c < u'0' || c > u'9')
            return -1;
        sum += (c.unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    }
    // For 123456789012 the weighted sum is 92, so the check digit is 10 - 2 = 8. The outer
    // remainder turns 10 into 0 when the sum is a multiple of ten.
    return (10 - sum % 10) % 10;
}

EncodedBarcode encodeBarcode(Symbology symbology, const QString& code, bool showDigits) {
    EncodedBarcode result;
    const auto fail = [&](const QString& why) {
        result.error =
            QStringLiteral("รหัส \"%1\" พิมพ์เป็นบาร์โค้ด %2 ไม่ได้\n%3").arg(code, symbologyName(symbology), why);
        return result;
    };

    QString input = code;
    int type = BARCODE_CODE128;
    switch (symbology) {
    case Symbology::Ean13:
        type = BARCODE_EANX;
        input = code.left(12);
        // Used only as a test for twelve digits: zint gets those twelve and works out the check
        // digit itself.
        if (ean13CheckDigit(input) < 0)
            return fail(QStringLiteral("EAN-13 needs 12 or 13 digits"));
        break;
    case Symbology::Code39:
        type = BARCODE_CODE39;
        break;
    case Symbology::Code128:
        type = BARCODE_CODE128;
        break;
    }
    if (input.isEmpty())
        return fail(QStringLiteral("No code to encode"));

    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol)
        return fail(QStringLiteral("Out of memory"));
    symbol->symbology = type;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = showDigits ? 1 : 0;
    const QByteArray utf8 = input.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        symbol, reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()), 0);
    // Codes below ZINT_ERROR are warnings, with which zint still delivers a symbol.
    if (rc >= ZINT_ERROR || !symbol->vector) {
        // The error text lives inside the symbol, so it is copied before the symbol is deleted.
        const QString why = QString::fromUtf8(symbol->errtxt);
        ZBarcode_Delete(symbol);
        return fail(why);
    }

    auto shape = std::make_shared<BarcodeShape>();
    shape->size = QSizeF(symbol->vector->width, symbol->vector->height);
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        shape->bars.append(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_string* s = symbol->vector->strings; s; s = s->next) {
        BarcodeShape::Text t;
        t.baseline = QPointF(s->x, s->y);
        t.fontSize = s->fsize;
        t.width = s->width;
        t.halign = s->halign;
        t.text = QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length);
        shape->texts.append(t);
    }
    result.ok = true;
    // zint completes EAN-13 with its check digit and reads Code 39 letters as capitals.
    result.encoded = symbology == Symbology::Ean13
                         ? QString::fromUtf8(reinterpret_cast<const char*>(symbol->text))
                     : symbology == Symbology::Code39 ? input.toUpper()
                                                      : input;
    result.shape = std::move(shape);
    // Deleting the symbol frees its vector lists and text, so this must follow the last read of
    // them.
    ZBarcode_Delete(symbol);
    return result;
}

} // namespace tamra::report
