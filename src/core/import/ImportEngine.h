#pragma once

#include "core/import/ImportKind.h"
#include "core/import/ImportReport.h"
#include "core/import/KindImport.h"
#include "core/import/SheetData.h"
#include "core/import/TableFile.h"

#include <functional>
#include <memory>
#include <optional>

class ProductTree;

// What to import and how: the command line and the form fill the same request.
struct ImportRequest {
    ImportKind Kind = ImportKind::Catalogue;
    QString File;
    TableFile::Options Table;
    // Field key → column; none: matched by the header.
    std::optional<ColumnMap> Columns;
    bool DryRun = true;
    ImportOptions Options;
};

struct ImportResult {
    ImportReport Report;
    // A written catalogue import: the tree as saved, for the other forms.
    std::shared_ptr<ProductTree> SavedTree;
    bool StylesChanged = false;
};

// Told the step ("检查", "写入"), the rows done and the rows of the step;
// returning false stops: a dry run reports the rows checked so far, an import
// writes nothing.
using ImportProgress = std::function<bool(const QString& step, int done, int total)>;

// The import without widgets. A dry run checks every row against the
// database and writes nothing. An import checks again inside one transaction
// and writes every row the check lets through with the same data-layer
// operations the forms use; a failing row, a cancel or any error rolls the
// whole import back. Failures come back in the report (Error), not as
// exceptions.
namespace ImportEngine {

// Reads the request's file and runs.
ImportResult Run(const ImportRequest& request, const ImportProgress& progress = {});
// Runs on a sheet already read (the form reads it once to map columns).
ImportResult Run(const ImportRequest& request, const SheetData& sheet,
                 const ImportProgress& progress = {});
std::unique_ptr<KindImport> MakeImport(ImportKind kind, const ImportOptions& options);

} // namespace ImportEngine
