#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

enum class BarcodeType { Ean13, Ean8, UpcA, Code128 };

// One human-readable text of a symbol as libzint places it: `Position` is
// the baseline point the text is aligned to.
struct BarcodeText {
    enum class Align { Centre, Left, Right };
    QString Text;
    QPointF Position;
    double FontSize = 0; // height of the font, in the symbol's units
    double Width = 0;    // the width libzint suggests, 0 when none
    Align Alignment = Align::Centre;
};

// A barcode encoded by libzint: its modules (the bars of each row) and
// libzint's own vector rendering (bars and texts in one unit system, quiet
// zones included), which a painter only scales onto the page. A refused
// code gives an invalid symbol with the reason.
class BarcodeSymbol {
    Q_DECLARE_TR_FUNCTIONS(BarcodeSymbol)

public:
    // EAN-13, EAN-8 and UPC-A take every digit, the check digit included;
    // Code 128 takes printable ASCII.
    static BarcodeSymbol Make(BarcodeType type, const QString& data);
    // The symbology a stored code prints as: 13 digits EAN-13, 12 UPC-A,
    // 8 EAN-8, anything else Code 128 (the lengths the barcode's own check
    // reads as these; a wrong check digit then makes an invalid symbol).
    static BarcodeType TypeFor(const QString& code);
    static QString TypeName(BarcodeType type);

    // False for a refused code and for a symbol made by no one (default).
    bool IsValid() const { return error_.isEmpty() && width_ > 0; }
    QString Error() const { return error_; }
    BarcodeType Type() const { return type_; }
    QString Data() const { return data_; }
    // The digits or text printed under the bars, as libzint gives them.
    QString HumanReadable() const { return humanReadable_; }

    // The module matrix: Rows() x Width(), true for a dark module.
    int Width() const { return width_; }
    int Rows() const { return static_cast<int>(modules_.size()); }
    bool Module(int row, int column) const;
    // A row as "1" and "0", one per module.
    QString RowPattern(int row) const;

    // The vector rendering.
    QSizeF Size() const { return size_; }
    const QList<QRectF>& Bars() const { return bars_; }
    const QList<BarcodeText>& Texts() const { return texts_; }

private:
    BarcodeType type_ = BarcodeType::Code128;
    QString data_;
    QString error_;
    QString humanReadable_;
    int width_ = 0;
    std::vector<std::vector<bool>> modules_;
    QSizeF size_;
    QList<QRectF> bars_;
    QList<BarcodeText> texts_;
};
