#include "core/import/CsvReader.h"

#include "core/import/ImportError.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <memory>

namespace {

// What libcsv's callbacks fill: the cells of the row being read, and the
// sheet. Row numbers follow line ends outside quotes, so they are the rows a
// spreadsheet program shows; a CR LF pair ends one row.
struct Collector {
    explicit Collector(TextEncoding::Choice encoding)
        : decoder(TextEncoding::Name(encoding).toLatin1().constData(),
                  QStringDecoder::Flag::Stateless) {}

    QStringDecoder decoder;
    QStringList cells;
    bool rowStarted = false;
    int line = 1;
    int lastEnd = 0;
    SheetData sheet;

    void Field(const char* data, size_t size) {
        cells << QString(decoder.decode(QByteArrayView(data, qsizetype(size))));
        rowStarted = true;
    }

    void RowEnd(int terminator) {
        // The LF of a CR LF pair after a row: nothing new.
        if (!rowStarted && terminator == '\n' && lastEnd == '\r') {
            lastEnd = 0;
            return;
        }
        lastEnd = terminator;
        const bool blank = std::all_of(cells.cbegin(), cells.cend(), [](const QString& cell) {
            return cell.trimmed().isEmpty();
        });
        if (!blank) {
            if (sheet.HeaderLine == 0) {
                sheet.Header = cells;
                sheet.HeaderLine = line;
            } else {
                sheet.Rows.append(cells);
                sheet.Lines.append(line);
            }
        }
        cells.clear();
        rowStarted = false;
        ++line;
    }
};

void OnField(void* data, size_t size, void* self) {
    static const char empty = '\0';
    static_cast<Collector*>(self)->Field(data ? static_cast<const char*>(data) : &empty,
                                         data ? size : 0);
}

void OnRowEnd(int terminator, void* self) {
    static_cast<Collector*>(self)->RowEnd(terminator);
}

} // namespace

namespace CsvReader {

SheetData Read(const QByteArray& bytes, TextEncoding::Choice encoding) {
    if (encoding == TextEncoding::Choice::Auto)
        encoding = TextEncoding::Detect(bytes);
    const int bom = TextEncoding::BomLength(bytes);

    csv_parser parser;
    // Every unquoted line end is reported, so row numbers stay true.
    if (csv_init(&parser, CSV_REPALL_NL) != 0)
        throw ImportError(QCoreApplication::translate("CsvReader", "无法读取CSV文件：内存不足"));
    std::unique_ptr<csv_parser, void (*)(csv_parser*)> guard(&parser, csv_free);
    Collector collector(encoding);
    const size_t length = size_t(bytes.size() - bom);
    if (csv_parse(&parser, bytes.constData() + bom, length, OnField, OnRowEnd, &collector) !=
            length ||
        csv_fini(&parser, OnField, OnRowEnd, &collector) != 0)
        throw ImportError(QCoreApplication::translate("CsvReader", "无法读取CSV文件：%1")
                              .arg(QString::fromLatin1(csv_strerror(csv_error(&parser)))));
    if (collector.decoder.hasError())
        throw ImportError(QCoreApplication::translate(
                              "CsvReader", "CSV文件不是%1编码的文本，请选择正确的编码后重试")
                              .arg(TextEncoding::Name(encoding)));
    collector.sheet.Encoding = TextEncoding::Name(encoding);
    return collector.sheet;
}

} // namespace CsvReader
