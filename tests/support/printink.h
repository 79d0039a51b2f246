#pragma once
// How far a printed line's ink reaches under the top of its box, for tests of print layouts.
#include "platform/report/fonts.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace tamra::test {

// The depth in mm under the top of its box that the ink of a one-line text with vowels below
// the line ("หมู่คุณ") reaches, drawn in a layout font as the printout draws it.
inline double belowVowelsInkMm(const tamra::report::Font& font) {
    static std::map<QString, double> measured;
    const QString key =
        QStringLiteral("%1/%2/%3/%4").arg(font.family).arg(font.size).arg(font.bold).arg(font.italic);
    if (auto found = measured.find(key); found != measured.end())
        return found->second;
    const int dpi = 300;
    QImage img(600, 200, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(tamra::report::qtFont(font));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, img.width(), img.height()), Qt::AlignTop | Qt::AlignLeft, QStringLiteral("หมู่คุณ"));
    p.end();
    int bottom = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                bottom = y + 1;
    return measured[key] = bottom * 25.4 / dpi;
}

} // namespace tamra::test
