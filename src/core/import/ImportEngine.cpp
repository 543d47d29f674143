/*
 * Runs an import from a request. The file is read into a sheet, and columns are taken from the
 * request or matched by the header. A kind-specific KindImport then loads what the database holds,
 * checks each row into the report and, unless this is a dry run, writes inside one transaction. A
 * progress callback can stop either step through the local Stopped exception. Read errors, missing
 * columns, cancels, and database or other exceptions all end up in the report instead of escaping.
 * The audit entry is stored in the same transaction, just before the commit.
 */
#include "core/import/ImportEngine.h"

#include "core/catalogue/ProductTree.h"
#include "core/import/CatalogueImport.h"
#include "core/import/ImportAudit.h"
#include "core/import/ImportError.h"
#include "core/import/RegisterImport.h"
#include "core/import/StockImport.h"
#include "dao/DbError.h"
#include "dao/Transaction.h"

#include <QCoreApplication>

namespace ImportEngine {

namespace {

// Thrown when the progress callback asks to stop.
struct Stopped {};

QString CheckStep() {
    return QCoreApplication::translate("ImportEngine", "检查");
}

QString WriteStep() {
    return QCoreApplication::translate("ImportEngine", "写入");
}

void CheckRows(KindImport& import, const SheetData& sheet, const ColumnMap& columns,
               ImportReport& report, const ImportProgress& progress) {
    const int total = int(sheet.Rows.size());
    for (int i = 0; i < total; ++i) {
        report.Rows.append(import.Check(RowCells(sheet.Rows.at(i), columns, sheet.Lines.at(i))));
        // Progress is reported every 200 rows and after the last row: for 450 rows the callback
        // sees 200, 400 and 450. With no rows it is never called.
        if (progress && (i % 200 == 199 || i + 1 == total) && !progress(CheckStep(), i + 1, total))
            throw Stopped{};
    }
}

// The error with the line of the file it came from, when known.
QString AtLine(int line, const QString& error) {
    // A line of 0 or below means the failing row is unknown, so the error text stands alone.
    return line > 0 ? QCoreApplication::translate("ImportEngine", "第%1行：%2")
                          .arg(QString::number(line), error)
                    : error;
}

} // namespace

std::unique_ptr<KindImport> MakeImport(ImportKind kind, const ImportOptions& options) {
    switch (kind) {
    case ImportKind::Catalogue:
        return std::make_unique<CatalogueImport>(options);
    case ImportKind::Clients:
        return MakeClientImport(options);
    case ImportKind::Suppliers:
        return MakeSupplierImport(options);
    case ImportKind::Employees:
        return MakeEmployeeImport(options);
    case ImportKind::OpeningStock:
        return std::make_unique<StockImport>(options);
    }
    // Reached only for a value outside the enumeration.
    return nullptr;
}

ImportResult Run(const ImportRequest& request, const ImportProgress& progress) {
    // Only ImportError from reading the file is caught here. The report keeps the request's kind,
    // file and flags, so the caller can still show what failed, but it holds no rows.
    try {
        return Run(request, TableFile::Read(request.File, request.Table), progress);
    } catch (const ImportError& error) {
        ImportResult result;
        result.Report.Kind = request.Kind;
        result.Report.File = request.File;
        result.Report.DryRun = request.DryRun;
        result.Report.Update = request.Options.Update;
        result.Report.Error = error.Text();
        return result;
    }
}

ImportResult Run(const ImportRequest& request, const SheetData& sheet,
                 const ImportProgress& progress) {
    ImportResult result;
    ImportReport& report = result.Report;
    report.Kind = request.Kind;
    report.File = request.File;
    report.DryRun = request.DryRun;
    report.Update = request.Options.Update;

    // An explicit mapping in the request is used as given, and the header is not consulted.
    const ColumnMap columns =
        request.Columns ? *request.Columns : ImportKinds::MatchColumns(request.Kind, sheet.Header);
    const QStringList missing = ImportKinds::MissingColumns(request.Kind, columns);
    if (!missing.isEmpty()) {
        report.Error = QCoreApplication::translate("ImportEngine", "缺少必需的列：%1")
                           .arg(missing.join(QCoreApplication::translate("ImportEngine", "、")));
        return result;
    }
    // Opening stock lists both code and name as optional fields, so MissingColumns cannot catch a
    // sheet that has neither. This check refuses a sheet that maps neither column.
    if (request.Kind == ImportKind::OpeningStock && columns.value(QStringLiteral("code"), -1) < 0 &&
        columns.value(QStringLiteral("name"), -1) < 0) {
        report.Error =
            QCoreApplication::translate("ImportEngine", "缺少必需的列：商品编码或商品名称");
        return result;
    }

    std::unique_ptr<KindImport> import = MakeImport(request.Kind, request.Options);
    try {
        // A dry run still loads and checks against the database, but it opens no transaction and
        // returns the report of checked rows.
        if (request.DryRun) {
            import->Load();
            CheckRows(*import, sheet, columns, report, progress);
            return result;
        }
        Transaction transaction;
        // Checked again inside the transaction: what is written is what the
        // database holds now, not what it held at the dry run.
        import->Load();
        CheckRows(*import, sheet, columns, report, progress);
        // The write step's total counts the rows checked as Add or Update. Progress is reported
        // every 100 written rows and when done reaches that total; the line passed to the callback
        // is ignored.
        const int total =
            report.Count(ImportRow::Status::Add) + report.Count(ImportRow::Status::Update);
        int done = 0;
        import->Write([&](int) {
            ++done;
        if (progress && (done % 100 == 0 || done == total) && !progress(WriteStep(), done, total))
            throw Stopped{};
    });
    // The audit entry must describe the import as written, but report.Written is set only after
    // Commit returns. A commit that throws therefore leaves the returned report marked unwritten.
    ImportReport written = report; // as it stands once the commit succeeds
    written.Written = true;
    ImportAudit::Record(written, request.Options.OperatorId);
    transaction.Commit();
    report.Written = true;
    // Only the catalogue import hands back its saved tree and whether specification groups or
    // values were added.
    if (auto* catalogue = dynamic_cast<CatalogueImport*>(import.get())) {
        result.SavedTree = catalogue->SavedTree();
        result.StylesChanged = catalogue->StylesChanged();
    }
}
catch (const Stopped&) {
    // Throwing out of the try block leaves the transaction uncommitted. A cancel is reported as
    // Cancelled, not as an error.
    report.Cancelled = true;
}
catch (const DbError& error) {
    report.Error = AtLine(import->Line(), error.Reason());
}
catch (const std::exception& error) {
    // ImportError and any other std::exception raised while loading, checking or writing land
    // here. ImportError's what() holds its text as UTF-8 from toStdString, so decoding it as UTF-8
    // gives back the same text.
    report.Error = AtLine(import->Line(), QString::fromUtf8(error.what()));
}
return result;
} // namespace ImportEngine

} // namespace ImportEngine
