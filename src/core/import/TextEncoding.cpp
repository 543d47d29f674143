#include "core/import/TextEncoding.h"

#include <QStringDecoder>

namespace TextEncoding {

QString Name(Choice choice) {
    return choice == Choice::Gb18030 ? QStringLiteral("GB18030") : QStringLiteral("UTF-8");
}

int BomLength(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
}

Choice Detect(const QByteArray& bytes) {
    if (BomLength(bytes) > 0)
        return Choice::Utf8;
    // Chinese text in GB18030 is almost never valid UTF-8: its lead bytes
    // 0x81-0xFE are followed by bytes UTF-8 does not allow there.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Choice::Gb18030 : Choice::Utf8;
}

} // namespace TextEncoding
