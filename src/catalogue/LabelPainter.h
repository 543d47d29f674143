#pragma once

#include "core/labels/BarcodeSymbol.h"
#include "core/labels/LabelSheet.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// Paints labels onto a printer or a PDF file, page by page: the name, the
// specification, the price and the barcode libzint made, scaled from its
// vector rendering.
class LabelPainter {
    Q_DECLARE_TR_FUNCTIONS(LabelPainter)

public:
    // Gives the device the sheet's page size, portrait, without margins.
    static void SetUp(QPagedPaintDevice& device, const LabelSheet& sheet);
    // Paints every label on pages of the sheet (set up before); answers the
    // number of pages painted, 0 when the device could not be painted on.
    static int Paint(QPagedPaintDevice& device, const LabelSheet& sheet,
                     const QList<LabelContent>& labels);
    // Writes the labels as a PDF file; false when the file could not be written.
    static bool SavePdf(const QString& path, const LabelSheet& sheet,
                        const QList<LabelContent>& labels);

    // One label in `rect` (device units, `perMm` of them to a millimetre).
    static void DrawLabel(QPainter& painter, const QRectF& rect, double perMm,
                          const LabelContent& label);
    // The symbol scaled evenly into `target`, centred; nothing for an invalid one.
    static void DrawSymbol(QPainter& painter, const BarcodeSymbol& symbol, const QRectF& target);
    // "¥12.50".
    static QString PriceText(double price);
};
