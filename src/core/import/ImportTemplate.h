#pragma once

#include "core/import/ImportKind.h"

#include <QString>

// An empty file of a kind to fill in: the header row with every column
// (required ones marked "*") and one example row. A path ending in .csv gets
// CSV (UTF-8 with byte-order mark, which spreadsheet programs open as
// Chinese), any other an .xlsx workbook. Returns "" or the reason it failed.
namespace ImportTemplate {

QString Save(ImportKind kind, const QString& path);

} // namespace ImportTemplate
