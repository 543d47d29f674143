/*
 * Picks a reader for an import file by its first four bytes rather than its name. A zip signature
 * sends the path to the workbook reader with the chosen sheet; anything else is read whole and
 * decoded by the CSV reader in the chosen encoding.
 */
#include "core/import/TableFile.h"

#include "core/import/CsvReader.h"
#include "core/import/ImportError.h"
#include "core/import/XlsxReader.h"

#include <QCoreApplication>
#include <QFile>

namespace TableFile {

namespace {

QByteArray ReadAll(const QString& path, qint64 limit = -1) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QCoreApplication::translate("TableFile", "无法打开文件“%1”：%2")
                              .arg(path, file.errorString()));
    // A negative limit reads the whole file. IsWorkbook passes 4, so only the signature is read; a
    // file shorter than that fails the comparison and is read as CSV.
    return limit < 0 ? file.readAll() : file.read(limit);
}

} // namespace

bool IsWorkbook(const QString& path) {
    // A zip package starts with "PK\3\4".
    return ReadAll(path, 4) == QByteArrayLiteral("PK\x03\x04");
}

SheetData Read(const QString& path, const Options& options) {
    if (IsWorkbook(path))
        return XlsxReader::Read(path, options.Sheet);
    return CsvReader::Read(ReadAll(path), options.Encoding);
}

} // namespace TableFile
