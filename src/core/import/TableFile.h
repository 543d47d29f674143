#pragma once

#include "core/import/SheetData.h"
#include "core/import/TextEncoding.h"

#include <QString>

// Reads the file to import: an .xlsx workbook (one sheet) or CSV text,
// told apart by their first bytes rather than the file name.
namespace TableFile {

struct Options {
    TextEncoding::Choice Encoding = TextEncoding::Choice::Auto; // CSV only
    int Sheet = 0;                                              // XLSX only, 0: the first
};

bool IsWorkbook(const QString& path);
// Throws ImportError (a missing or unreadable file, a sheet that is not there).
SheetData Read(const QString& path, const Options& options = {});

} // namespace TableFile
