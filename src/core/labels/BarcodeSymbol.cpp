/*
 * Checks a code against its barcode kind, encodes it with libzint, and copies out both the module
 * matrix and libzint's vector layout, so the result keeps no reference to the zint_symbol. Make
 * checks in a fixed order: an empty code, then the digit count for the fixed-length kinds, then
 * printable ASCII. Only after these does libzint run, and its failures, including a wrong check
 * digit, become the symbol's error text. TypeFor picks the kind for a stored code from its length
 * and whether it is all digits.
 */
#include "core/labels/BarcodeSymbol.h"

#include <zint.h>

#include <memory>

namespace {

// Lets unique_ptr free the symbol with ZBarcode_Delete on every return path of Make.
struct ZintDelete {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

int Symbology(BarcodeType type) {
    switch (type) {
    case BarcodeType::Ean13:
    case BarcodeType::Ean8:
        // The "_CHK" kinds take the check digit and verify it; the plain
        // ones would compute it and read 8 digits as a short EAN-13.
        return BARCODE_EANX_CHK;
    case BarcodeType::UpcA:
        return BARCODE_UPCA_CHK;
    case BarcodeType::Code128:
        break;
    }
    return BARCODE_CODE128;
}

// The number of digits of the fixed-length kinds; 0 for Code 128.
int DigitCount(BarcodeType type) {
    switch (type) {
    case BarcodeType::Ean13:
        return 13;
    case BarcodeType::Ean8:
        return 8;
    case BarcodeType::UpcA:
        return 12;
    case BarcodeType::Code128:
        break;
    }
    return 0;
}

bool AllDigits(const QString& text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool PrintableAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    return true;
}

// Maps libzint's halign values: 1 is left, 2 is right, and any other value is centred.
BarcodeText::Align AlignOf(int halign) {
    switch (halign) {
    case 1:
        return BarcodeText::Align::Left;
    case 2:
        return BarcodeText::Align::Right;
    default:
        return BarcodeText::Align::Centre;
    }
}

} // namespace

BarcodeType BarcodeSymbol::TypeFor(const QString& code) {
    // Only all-digit codes of exactly 13, 12 or 8 characters get a retail symbology. "12345",
    // "ABC" and the empty string all fall through to Code 128.
    if (AllDigits(code)) {
        switch (code.size()) {
        case 13:
            return BarcodeType::Ean13;
        case 12:
            return BarcodeType::UpcA;
        case 8:
            return BarcodeType::Ean8;
        default:
            break;
        }
    }
    return BarcodeType::Code128;
}

QString BarcodeSymbol::TypeName(BarcodeType type) {
    switch (type) {
    case BarcodeType::Ean13:
        return QStringLiteral("EAN-13");
    case BarcodeType::Ean8:
        return QStringLiteral("EAN-8");
    case BarcodeType::UpcA:
        return QStringLiteral("UPC-A");
    case BarcodeType::Code128:
        break;
    }
    return QStringLiteral("Code 128");
}

BarcodeSymbol BarcodeSymbol::Make(BarcodeType type, const QString& data) {
    BarcodeSymbol result;
    result.type_ = type;
    result.data_ = data;
    const int digits = DigitCount(type);
    if (data.isEmpty()) {
        result.error_ = tr("条码为空");
        return result;
    }
    // An EAN-8 of "1234567", or one containing a letter, stops here, before libzint sees it.
    if (digits > 0 && (data.size() != digits || !AllDigits(data))) {
        result.error_ = tr("%1条码应为%2位数字").arg(TypeName(type)).arg(digits);
        return result;
    }
    // Only Code 128 can fail this check, because the fixed-length kinds have already passed as
    // digits. Passing it also makes the toLatin1 conversion below lossless.
    if (!PrintableAscii(data)) {
        result.error_ = tr("%1条码只能包含字母、数字和英文符号").arg(TypeName(type));
        return result;
    }

    std::unique_ptr<zint_symbol, ZintDelete> symbol(ZBarcode_Create());
    if (!symbol) {
        result.error_ = tr("条码库内存不足");
        return result;
    }
    symbol->symbology = Symbology(type);
    // DATA_MODE passes the bytes to libzint unchanged, with no character-set conversion.
    symbol->input_mode = DATA_MODE;
    // Room for a scanner on either side, as the symbology asks.
    symbol->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray bytes = data.toLatin1();
    int rc = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                             static_cast<int>(bytes.size()));
    // Return codes below ZINT_ERROR mean success or a warning. The vector rendering, with no
    // rotation, is built only when encoding worked.
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(symbol.get(), 0);
    if (rc >= ZINT_ERROR) {
        result.error_ = rc == ZINT_ERROR_INVALID_CHECK
                            ? tr("条码校验位不正确")
                            : tr("无法生成条码：%1").arg(QString::fromUtf8(symbol->errtxt));
        return result;
    }

    result.humanReadable_ = QString::fromUtf8(reinterpret_cast<const char*>(symbol->text));
    result.width_ = symbol->width;
    // encoded_data packs each row's modules as bits, least significant bit first within each byte.
    // Column 10, for example, is bit 2 of byte 1.
    result.modules_.assign(symbol->rows, std::vector<bool>(symbol->width, false));
    for (int row = 0; row < symbol->rows; ++row)
        for (int column = 0; column < symbol->width; ++column)
            result.modules_[row][column] =
                (symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1;

    // Positions, bar sizes and font sizes share one unit system with Size, so a painter needs only
    // one scale factor.
    const zint_vector* vector = symbol->vector;
    result.size_ = QSizeF(vector->width, vector->height);
    for (const zint_vector_rect* r = vector->rectangles; r; r = r->next)
        if (r->colour != 8) // white: background, nothing to print
            result.bars_.append(QRectF(r->x, r->y, r->width, r->height));
    for (const zint_vector_string* s = vector->strings; s; s = s->next)
        result.texts_.append({QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length),
                              QPointF(s->x, s->y), s->fsize, s->width, AlignOf(s->halign)});
    return result;
}

bool BarcodeSymbol::Module(int row, int column) const {
    // Positions outside the matrix read as light, so a default symbol with no rows answers false
    // everywhere.
    if (row < 0 || row >= Rows() || column < 0 || column >= width_)
        return false;
    return modules_[row][column];
}

QString BarcodeSymbol::RowPattern(int row) const {
    QString pattern;
    pattern.reserve(width_);
    for (int column = 0; column < width_; ++column)
        pattern.append(Module(row, column) ? u'1' : u'0');
    return pattern;
}
