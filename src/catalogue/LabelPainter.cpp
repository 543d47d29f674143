/*
 * Paints label sheets on paged devices. SetUp gives the device the sheet's page size without
 * margins. Paint begins the painter and converts each label's millimetre rectangle to device units
 * with perMm and an origin offset, starting a new page whenever the sheet's page changes.
 * DrawLabel lets LabelSheet::Arrange lay out the boxes in millimetres and draws the text lines and
 * the barcode. DrawSymbol scales the symbol's bars and texts into its box. SavePdf runs the same
 * steps on a PDF writer and checks that the file is not empty.
 */
#include "catalogue/LabelPainter.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// A font whose letters fill about `share` of a line `height` device units high.
QFont LineFont(double height, double share, bool bold) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    // Pixel size is height × share, rounded and at least 1: a 50-unit line at 0.72 gets a 36-pixel
    // font.
    font.setPixelSize(std::max(1, int(std::lround(height * share))));
    font.setBold(bold);
    return font;
}

void DrawLine(QPainter& painter, const QRectF& box, const QString& text, bool bold,
              Qt::Alignment align) {
    if (text.isEmpty() || box.isEmpty())
        return;
    painter.setFont(LineFont(box.height(), 0.72, bold));
    // Measured with the device's own metrics and cut with an ellipsis at the right so the text
    // fits the box width.
    const QString shown = QFontMetricsF(painter.font(), painter.device())
                              .elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, shown);
}

QRectF Scaled(const QRectF& mm, const QPointF& origin, double perMm) {
    return QRectF(origin.x() + mm.x() * perMm, origin.y() + mm.y() * perMm, mm.width() * perMm,
                  mm.height() * perMm);
}

} // namespace

void LabelPainter::SetUp(QPagedPaintDevice& device, const LabelSheet& sheet) {
    const QPageSize size(sheet.PageSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    device.setPageLayout(
        QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

int LabelPainter::Paint(QPagedPaintDevice& device, const LabelSheet& sheet,
                        const QList<LabelContent>& labels) {
    // Zero pages, for example with no labels, returns before a painter is begun on the device.
    const int pages = sheet.PageCount(int(labels.size()));
    if (pages == 0)
        return 0;
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // At 300 dpi perMm is about 11.81, so a 10 mm label edge becomes about 118 device units.
    const double perMm = device.logicalDpiX() / 25.4;
    // The painter's origin is the printable area's corner; the labels are
    // placed from the paper's.
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // With the zero margins from SetUp, the two corners coincide and origin is (0,0); if the
    // printable area starts at (50,50), origin is (-50,-50).
    const QPointF origin = paper.topLeft() - printable.topLeft();
    for (int i = 0; i < labels.size(); ++i) {
        // A new page starts whenever label i falls on another page than label i-1.
        if (i > 0 && sheet.PageOf(i) != sheet.PageOf(i - 1))
            device.newPage();
        DrawLabel(painter, Scaled(sheet.LabelRect(i), origin, perMm), perMm, labels[i]);
    }
    painter.end();
    return pages;
}

bool LabelPainter::SavePdf(const QString& path, const LabelSheet& sheet,
                           const QList<LabelContent>& labels) {
    {
        // The writer is destroyed at the end of this block, before the file's size is read below.
        QPdfWriter pdf(path);
        pdf.setCreator(QStringLiteral("Vendalo"));
        pdf.setTitle(tr("商品标签"));
        SetUp(pdf, sheet);
        if (Paint(pdf, sheet, labels) == 0)
            return false;
    }
    return QFileInfo(path).size() > 0;
}

void LabelPainter::DrawLabel(QPainter& painter, const QRectF& rect, double perMm,
                             const LabelContent& label) {
    // The barcode type follows from the content; an empty barcode gets a default symbol.
    const BarcodeSymbol symbol =
        label.Barcode.isEmpty()
            ? BarcodeSymbol()
            : BarcodeSymbol::Make(BarcodeSymbol::TypeFor(label.Barcode), label.Barcode);
    // Without a usable barcode, Arrange lays out the label with no barcode box.
    const bool withBarcode = !label.Barcode.isEmpty() && symbol.IsValid();
    const LabelBoxes boxes =
        LabelSheet::Arrange(QSizeF(rect.width() / perMm, rect.height() / perMm), withBarcode);
    painter.save();
    painter.setPen(Qt::black);
    DrawLine(painter, Scaled(boxes.Name, rect.topLeft(), perMm), label.Name, true, Qt::AlignLeft);
    DrawLine(painter, Scaled(boxes.Spec, rect.topLeft(), perMm), label.Spec, false, Qt::AlignLeft);
    // The price is optional; when present it is drawn bold and right-aligned.
    if (label.Price)
        DrawLine(painter, Scaled(boxes.Price, rect.topLeft(), perMm), PriceText(*label.Price), true,
                 Qt::AlignRight);
    if (withBarcode)
        DrawSymbol(painter, symbol, Scaled(boxes.Barcode, rect.topLeft(), perMm));
    painter.restore();
}

void LabelPainter::DrawSymbol(QPainter& painter, const BarcodeSymbol& symbol,
                              const QRectF& target) {
    if (!symbol.IsValid() || symbol.Size().isEmpty() || target.isEmpty())
        return;
    const QSizeF size = symbol.Size();
    // One scale for both axes: a 100×50 symbol in a 300×300 box gets scale min(3, 6) = 3, is drawn
    // 300×150 and is moved down 75 to centre it.
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.x() + (target.width() - size.width() * scale) / 2,
                      target.y() + (target.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    // Bars are filled with no pen, so no outline widens them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QRectF& bar : symbol.Bars())
        painter.drawRect(bar);
    painter.setPen(Qt::black);
    for (const BarcodeText& text : symbol.Texts()) {
        QFont font;
        font.setStyleHint(QFont::Monospace);
        font.setPixelSize(std::max(1, int(std::lround(text.FontSize))));
        painter.setFont(font);
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text.Text);
        // Narrowed to the width libzint gives it, where it is wider.
        const double squeeze = text.Width > 0 && width > text.Width ? text.Width / width : 1.0;
        // For centred text the position is the middle and for right-aligned text the right edge:
        // width 40 with squeeze 0.5, centred, starts 10 units to the left.
        double left = text.Position.x();
        if (text.Alignment == BarcodeText::Align::Centre)
            left -= width * squeeze / 2;
        else if (text.Alignment == BarcodeText::Align::Right)
            left -= width * squeeze;
        painter.save();
        painter.translate(left, text.Position.y());
        // Only the width is squeezed; the glyph height stays as the font gives it.
        painter.scale(squeeze, 1.0);
        painter.drawText(QPointF(0, 0), text.Text);
        painter.restore();
    }
    painter.restore();
}

QString LabelPainter::PriceText(double price) {
    // Fixed notation with two decimals, so 3.456 is shown rounded to 3.46.
    return tr("¥%1").arg(price, 0, 'f', 2);
}
