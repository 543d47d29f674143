#pragma once

#include "core/import/SheetData.h"

#include <QString>
#include <QStringList>

// Reads an .xlsx workbook: minizip opens the package, QXmlStreamReader reads
// its parts (workbook, relations, shared strings, one worksheet) as they
// stream out. Cells come as the texts they hold: shared and inline strings,
// numbers in plain decimal (whole numbers without a fraction, so a phone
// number stays a phone number), booleans as 1 or 0. Throws ImportError.
namespace XlsxReader {

// The sheet names in workbook order.
QStringList SheetNames(const QString& path);
// The sheet at `index` in workbook order (0: the first); the first non-blank
// row is the header.
SheetData Read(const QString& path, int index = 0);

} // namespace XlsxReader
