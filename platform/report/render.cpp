// Painting the page model, and the outputs: preview, printer, PDF and page images.
#include "platform/messages.h"
#include "platform/report/printqueue.h"
#include "platform/report/report.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>

namespace tamra::report {
namespace {

// Turns the page model's millimetres into device units, with its own factor for each axis because
// a printer's two resolutions can differ. At 600 dpi a length of 25.4 mm becomes 600 units.
class Scale {
public:
    explicit Scale(const QPaintDevice* device)
        : m_px(device->logicalDpiX() / 25.4), m_py(device->logicalDpiY() / 25.4) {}
    QRectF rect(const QRectF& mm) const {
        return QRectF(mm.left() * m_px, mm.top() * m_py, mm.width() * m_px, mm.height() * m_py);
    }
    QPointF point(const QPointF& mm) const { return QPointF(mm.x() * m_px, mm.y() * m_py); }
    // A length without a direction, such as a pen width, uses the horizontal factor.
    double length(double mm) const { return mm * m_px; }

private:
    double m_px, m_py;
};

Qt::Alignment alignment(Align a) {
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The rich text set-up repeats the one in textHeightMm() in report.cpp: zero margin, same default
// font, same html or plain choice. Change them together, or stretched items get a height that does
// not fit what is painted here.
void paintText(QPainter& p, const PlacedItem& it, const QRectF& r) {
    p.setFont(qtFont(it.font));
    p.setPen(Qt::black);
    if (it.kind == ItemKind::RichText) {
        QTextDocument doc;
        // The document has to lay out at the resolution of the target device; without this its
        // fonts would be sized for the screen and come out wrong on a printer.
        doc.documentLayout()->setPaintDevice(p.device());
        doc.setDefaultFont(qtFont(it.font));
        doc.setDocumentMargin(0);
        QTextOption option = doc.defaultTextOption();
        option.setAlignment(alignment(it.align));
        doc.setDefaultTextOption(option);
        if (Qt::mightBeRichText(it.text))
            doc.setHtml(it.text);
        else
            doc.setPlainText(it.text);
        doc.setTextWidth(r.width());
        p.save();
        // drawContents paints from the document's own origin, so the painter moves to the item's
        // corner and save/restore takes the move back.
        p.translate(r.topLeft());
        // An item that does not clip gets the full height of the document as its rect, so that
        // overflowing lines are still painted.
        doc.drawContents(&p, QRectF(0, 0, r.width(), it.clip ? r.height() : doc.size().height()));
        p.restore();
        return;
    }
    // drawText cuts at the rect unless told not to; clipping is the item's choice.
    const int flags = int(alignment(it.align)) | Qt::AlignTop | (it.wordWrap ? Qt::TextWordWrap : 0) |
                      (it.clip ? 0 : Qt::TextDontClip);
    p.drawText(r, flags, it.text);
}

void paintBarcode(QPainter& p, const PlacedItem& it, const QRectF& r) {
    // A barcode that was not encoded, or has an empty size, paints nothing; this also keeps the
    // divisions below away from zero.
    if (!it.shape || it.shape->size.isEmpty())
        return;
    const BarcodeShape& s = *it.shape;
    // The shape has units of its own and is stretched to fill the item's rect, each axis by
    // itself. A shape 100 wide in a rect of 300 units gives sx = 3.
    const double sx = r.width() / s.size.width();
    const double sy = r.height() / s.size.height();
    p.fillRect(r, Qt::white);
    for (const QRectF& bar : s.bars)
        p.fillRect(
            QRectF(r.left() + bar.left() * sx, r.top() + bar.top() * sy, bar.width() * sx, bar.height() * sy),
            Qt::black);
    for (const BarcodeShape::Text& t : s.texts) {
        QFont f(QStringLiteral("Loma"));
        // Pixel sizes have to be at least 1, hence the floor here and in the shrinking step below.
        f.setPixelSize(std::max(1, int(t.fontSize * sy * 0.8)));
        p.setFont(f);
        const QFontMetricsF fm(f, p.device());
        const double room = (t.width > 0 ? t.width : s.size.width()) * sx;
        const double width = fm.horizontalAdvance(t.text);
        // Digits wider than their room are shrunk in proportion: at pixel size 12 with a width of
        // 120 and room for 100, the new size is 10.
        if (width > room && width > 0) {
            f.setPixelSize(std::max(1, int(f.pixelSize() * room / width)));
            p.setFont(f);
        }
        // Measured again because the size may just have changed; the alignment below needs the
        // final width.
        const double w = QFontMetricsF(f, p.device()).horizontalAdvance(t.text);
        const double x = r.left() + t.baseline.x() * sx;
        // With halign 1 the text starts at x, with 2 it ends there, and with other values it is
        // centred on it.
        const double left = t.halign == 1 ? x : t.halign == 2 ? x - w : x - w / 2;
        p.setPen(Qt::black);
        p.drawText(QPointF(left, r.top() + t.baseline.y() * sy), t.text);
    }
}

} // namespace

// Shared by the printer, PDF, preview and image outputs, so a change here shows in all of them. An
// index outside the document paints nothing.
void paintPage(QPainter& painter, const Document& document, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= int(document.pages.size()))
        return;
    const Scale scale(painter.device());
    for (const PlacedItem& it : document.pages[pageIndex].items) {
        const QRectF r = scale.rect(it.rect);
        // Saved and restored around each item, so that one item's clip, pen or font does not reach
        // the next.
        painter.save();
        // Lines and frames are not clipped to their rect: a line's rect has no height or no width,
        // and half of a frame's pen lies outside it.
        if (it.clip && it.kind != ItemKind::Line && it.kind != ItemKind::Rect)
            painter.setClipRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
        if (it.opaque && it.kind != ItemKind::Line)
            painter.fillRect(r, it.fill);
        switch (it.kind) {
        case ItemKind::Line:
        case ItemKind::Rect: {
            // The pen is at least one device unit wide. A 0.1 mm pen at 96 dpi would be about 0.38
            // units, so it is drawn as 1.
            QPen pen(Qt::black, std::max(1.0, scale.length(it.penWidth)), it.penStyle, Qt::FlatCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (it.kind == ItemKind::Line)
                painter.drawLine(r.topLeft(), r.bottomRight());
            else
                painter.drawRect(r);
            break;
        }
        case ItemKind::Image:
            painter.drawImage(r, it.image);
            break;
        case ItemKind::Barcode:
            paintBarcode(painter, it, r);
            break;
        default:
            paintText(painter, it, r);
            break;
        }
        painter.restore();
    }
}

// Called before an output that talks to the user: it lays out the report and shows what went
// wrong. A refusal by the prepare hook stays silent, since m_refused tells it from a real error.
bool Report::ready() {
    const Document& doc = layout();
    if (!doc.ok()) {
        if (!m_refused)
            tamra::ui::error(doc.error);
        return false;
    }
    // Notes do not stop the output. m_noted keeps the same warning from coming up again when a
    // preview is followed by a print.
    if (!doc.notes.isEmpty() && !m_noted) {
        m_noted = true;
        tamra::ui::warning(doc.notes.join(QLatin1Char('\n')) + QStringLiteral("\nจะพิมพ์โดยไม่มีบาร์โค้ดนี้"));
    }
    return true;
}

void Report::setupPrinter(QPrinter& printer) const {
    printer.setFullPage(true); // margins are ours, negative ones included
    // With printerPaper the size set in the printer stays; the design height then serves the
    // layout alone.
    if (!page.printerPaper)
        printer.setPageSize(QPageSize(page.paper, QPageSize::Millimeter));
    // The paper size is given unturned, and the orientation turns it just as PageSetup::pageSize()
    // does for the layout.
    printer.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!title.isEmpty())
        printer.setDocName(title);
}

// Returns false when the device cannot be opened, for example a PDF path that cannot be written,
// or when finishing the output fails.
bool paintDocument(QPagedPaintDevice& device, const Document& doc) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int i = 0; i < int(doc.pages.size()); ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on; otherwise the output would start with a blank sheet.
        if (i > 0)
            device.newPage();
        paintPage(painter, doc, i);
    }
    return painter.end();
}

bool Report::paint(QPagedPaintDevice& device) {
    return paintDocument(device, layout());
}

namespace {

// Wide enough for the whole tool bar (its print button is the last one), tall enough for a page.
void sizePreview(QPrintPreviewDialog& dialog, QWidget* parent) {
    QSize size = dialog.sizeHint();
    if (const auto* bar = dialog.findChild<QToolBar*>())
        size.setWidth(std::max(size.width(), bar->sizeHint().width() + 24));
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // The height is at least 85 percent of the screen's free area: 918 of 1080. Neither side
        // may exceed that area.
        size = QSize(std::min(size.width(), room.width()), std::max(size.height(), room.height() * 17 / 20))
                   .boundedTo(room.size());
    }
    dialog.resize(size);
}

// What a preview window of its own holds: its printer and its copy of the laid-out pages. A child
// of the window, so that it goes only after the window is gone; it also closes the window with
// the one the preview belongs to.
class PreviewHolder : public QObject {
public:
    PreviewHolder(QPrintPreviewDialog* window, std::unique_ptr<QPrinter> printer, Document document, QWidget* owner)
        : QObject(window), m_window(window), m_owner(owner), printer(std::move(printer)), document(std::move(document)) {
        if (owner)
            owner->installEventFilter(this);
    }
    ~PreviewHolder() override {
        // The owner may be destroyed first; the QPointer is then null and there is no filter to
        // remove.
        if (m_owner)
            m_owner->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_owner && event->type() == QEvent::Close)
            m_window->close();
        // False passes the event on, so the owner still handles its own close.
        return false;
    }

private:
    QPrintPreviewDialog* m_window;
    QPointer<QWidget> m_owner;

public:
    std::unique_ptr<QPrinter> printer;
    Document document;
};

} // namespace

// Returns at once with the window open, or null when the report is not ready. The window deletes
// itself on close, so a caller that keeps the pointer must watch for that.
QWidget* Report::openPreview(QWidget* parent) {
    if (!ready())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setupPrinter(*printer);
    auto* window = new QPrintPreviewDialog(printer.get(), parent);
    // The dialog took a bare pointer to the printer above; the holder now owns the printer and a
    // copy of the pages.
    auto* held = new PreviewHolder(window, std::move(printer), layout(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::NonModal);
    if (!title.isEmpty())
        window->setWindowTitle(title);
    // The handler uses the holder's copy and not the Report, so the Report may go away while the
    // preview is still open.
    QObject::connect(window, &QPrintPreviewDialog::paintRequested, held,
                     [held](QPrinter* target) { printDocument(*target, held->document); });
    sizePreview(*window, parent);
    window->show();
    return window;
}

bool printDocument(QPrinter& printer, const Document& document) {
    // The preview paints its pages through a picture engine; anything else is a real print. A
    // queue that rejects jobs would take the job and print nothing, and say nothing.
    const QPaintEngine* engine = printer.paintEngine();
    const bool queue = printer.outputFormat() == QPrinter::NativeFormat &&
                       !(engine && engine->type() == QPaintEngine::Picture);
    if (queue) {
        if (const QueueState state = queueState(printer.printerName()); !state.acceptsJobs) {
            tamra::ui::error(queueRefusesText(printer.printerName(), state));
            return false;
        }
    }
    if (paintDocument(printer, document))
        return true;
    // Only a real print reports its failure here; for a PDF or a preview picture the caller just
    // gets false.
    if (queue)
        tamra::ui::error(QStringLiteral("พิมพ์ไปที่เครื่องพิมพ์ %1 ไม่ได้").arg(printer.printerName()));
    return false;
}

// Does not ask ready() and does not show a layout error; print() does so before it calls this.
bool Report::printTo(QPrinter& printer) {
    return printDocument(printer, layout());
}

bool Report::print(const QString& printerName) {
    if (!ready())
        return false;
    // An unknown name would quietly turn the printer into a PDF writer: refuse it instead.
    const QPrinterInfo target =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (target.isNull()) {
        // With no name given and no default printer, %1 is empty, and trimming removes the space
        // left at the end.
        tamra::ui::error(QStringLiteral("ไม่พบเครื่องพิมพ์ %1").arg(printerName).trimmed());
        return false;
    }
    QPrinter printer(target, QPrinter::HighResolution);
    setupPrinter(printer);
    return printTo(printer);
}

bool Report::exportPdf(const QString& path) {
    if (!ready())
        return false;
    QPdfWriter writer(path);
    writer.setResolution(1200);
    // The paper size is set even for roll paper, because there is no printer here to supply one.
    writer.setPageSize(QPageSize(page.paper, QPageSize::Millimeter));
    writer.setPageOrientation(page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!title.isEmpty())
        writer.setTitle(title);
    if (!paint(writer)) {
        tamra::ui::error(QStringLiteral("บันทึกไฟล์ \"%1\" ไม่ได้").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// Returns a null image for a page that does not exist, which includes every page of a failed
// layout. No message is shown.
QImage Report::renderPage(int pageIndex, int dpi) {
    const Document& doc = layout();
    if (pageIndex < 0 || pageIndex >= int(doc.pages.size()))
        return {};
    const QSizeF mm = doc.page.pageSize();
    // Rounded to whole pixels: A4 at 96 dpi gives 794 by 1123.
    QImage image(QSize(int(mm.width() / 25.4 * dpi + 0.5), int(mm.height() / 25.4 * dpi + 0.5)),
                 QImage::Format_RGB32);
    // Scale reads the resolution back from the image, so it must be set before painting starts. 96
    // dpi is stored as 3780 dots per metre.
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, doc, pageIndex);
    return image;
}

bool Report::savePng(int pageIndex, const QString& path, int dpi) {
    const QImage image = renderPage(pageIndex, dpi);
    return !image.isNull() && image.save(path, "PNG");
}

} // namespace tamra::report
