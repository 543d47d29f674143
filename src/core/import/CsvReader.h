#pragma once

#include "core/import/SheetData.h"
#include "core/import/TextEncoding.h"

#include <QByteArray>

// Splits CSV text (RFC 4180: commas, double quotes, line breaks inside
// quotes) with libcsv and decodes each cell. The first non-blank row is the
// header. Throws ImportError on text libcsv cannot split.
namespace CsvReader {

SheetData Read(const QByteArray& bytes, TextEncoding::Choice encoding);

} // namespace CsvReader
