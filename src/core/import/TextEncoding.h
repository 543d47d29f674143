#pragma once

#include <QByteArray>
#include <QString>

// The encodings a CSV file comes in: UTF-8 (with or without a byte-order
// mark) and GB18030, the way Chinese spreadsheet programs save "CSV".
namespace TextEncoding {

enum class Choice { Auto, Utf8, Gb18030 };

// "UTF-8" or "GB18030".
QString Name(Choice choice);
// Auto: UTF-8 when the bytes start with its byte-order mark or are valid
// UTF-8 throughout, GB18030 otherwise.
Choice Detect(const QByteArray& bytes);
// The byte-order mark's length at the start of `bytes` (3 or 0).
int BomLength(const QByteArray& bytes);

} // namespace TextEncoding
