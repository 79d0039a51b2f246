#include "envelope.h"

#include <QFontMetricsF>
#include <QImage>

namespace tamra::registers {

using namespace tamra::report;

namespace {

const Font kSenderName{QStringLiteral("Microsoft Sans Serif"), 10};
const Font kSenderLine{QStringLiteral("Microsoft Sans Serif"), 8};
const Font kHeading{QStringLiteral("MS Sans Serif"), 14, true, true};
const Font kAddress{QStringLiteral("Microsoft Sans Serif"), 12};

// Width in mm that a one-line text takes in a font (the heading is sized to its text).
double textWidthMm(const QString& text, const Font& font) {
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(96 / 0.0254);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    const QFontMetricsF fm(qtFont(font), &device);
    return fm.horizontalAdvance(text) * 25.4 / 96.0 + 0.5;
}

} // namespace

std::unique_ptr<Report> envelopeReport(const EnvelopeText& t) {
    auto r = std::make_unique<Report>();
    r->page = PageSetup::a4().withMargins(10, 10, 10, 10);
    Band& b = r->addBand(BandKind::Detail, 84.1);
    // The sender lines are lower than a line of their printed font: cut at their boxes, the
    // vowels below a Thai line would be lost. Nothing lies under them within that depth.
    b.text(QStringLiteral("senderA"), {6.9, 4.2, 178.6, 4.5}, t.senderName)
        .withFont(kSenderName)
        .withWrap(false)
        .withClip(false);
    b.text(QStringLiteral("senderB"), {6.9, 9.5, 184.9, 3.7}, t.senderLine)
        .withFont(kSenderLine)
        .withWrap(false)
        .withClip(false);
    b.text(QStringLiteral("heading"), {33.9, 18.8, textWidthMm(t.heading, kHeading), 7.1}, t.heading)
        .withFont(kHeading);
    b.text(QStringLiteral("name"), {48.7, 32.3, 142.1, 6.6}, t.name).withFont(kAddress).withWrap();
    b.text(QStringLiteral("line1"), {48.7, 42.1, 142.3, 6.6}, t.line1).withFont(kAddress).withWrap();
    b.text(QStringLiteral("line2"), {48.7, 52.1, 142.3, 6.6}, t.line2).withFont(kAddress).withWrap();
    b.text(QStringLiteral("line3"), {48.4, 62.2, 142.6, 6.6}, t.line3).withFont(kAddress).withWrap();
    r->setRows(RowSet::single());
    return r;
}

bool previewEnvelope(const EnvelopeText& text, QWidget* parent) {
    auto r = envelopeReport(text);
    return r->openPreview(parent) != nullptr;
}

} // namespace tamra::registers
