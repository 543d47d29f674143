/*
 * Reads back the first worksheet of an .xlsx file by running the unzip tool for each part and
 * walking its XML. Read needs the sheet and style parts and takes the shared strings when present.
 * It then fills rows, cells and column widths in document order. Any failure leaves Ok false with
 * Error set.
 */
#include "XlsxSheet.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace {

// unzip -p writes the member's bytes to stdout; a 60 s timeout, a crash or a nonzero exit all
// count as failure, and the message joins the process error with unzip's stderr.
bool Unzip(const QString& path, const QString& member, QByteArray& out, QString& error) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
    if (!unzip.waitForFinished(60000) || unzip.exitStatus() != QProcess::NormalExit ||
        unzip.exitCode() != 0) {
        error = QStringLiteral("unzip %1 %2 failed: %3")
                    .arg(path, member,
                         unzip.errorString() + QString::fromUtf8(unzip.readAllStandardError()));
        return false;
    }
    out = unzip.readAllStandardOutput();
    return true;
}

// Each si entry's t runs are joined, so rich text split into several runs becomes one string; the
// list index is the number a shared-string cell holds.
QStringList SharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si")
            current.clear();
        else if (reader.isStartElement() && reader.name() == u"t")
            current += reader.readElementText();
        else if (reader.isEndElement() && reader.name() == u"si")
            strings << current;
    }
    return strings;
}

} // namespace

XlsxSheet XlsxSheet::Read(const QString& path) {
    XlsxSheet sheet;
    QByteArray xml;
    if (!Unzip(path, QStringLiteral("xl/worksheets/sheet1.xml"), xml, sheet.Error))
        return sheet;
    QByteArray styles;
    if (!Unzip(path, QStringLiteral("xl/styles.xml"), styles, sheet.Error))
        return sheet;
    sheet.StylesXml = QString::fromUtf8(styles);
    QByteArray shared;
    QString ignored;
    // The shared strings part is optional; without it the list is empty and shared-string cells
    // read as empty text through QList::value.
    const QStringList strings = Unzip(path, QStringLiteral("xl/sharedStrings.xml"), shared, ignored)
                                    ? SharedStrings(shared)
                                    : QStringList();

    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"col") {
            const double width = attributes.value(QLatin1String("width")).toDouble();
            // min and max are inclusive 1-based column numbers: min=2, max=4, width=12 sets
            // columns 2, 3 and 4 to 12.
            for (int c = attributes.value(QLatin1String("min")).toInt();
                 c <= attributes.value(QLatin1String("max")).toInt(); ++c)
                sheet.ColumnWidths[c] = width;
        } else if (reader.name() == u"row") {
            // A row starts with no cells; following c elements attach to the last row, and cells
            // before any row are skipped.
            sheet.Rows.append({attributes.value(QLatin1String("r")).toInt(),
                               attributes.value(QLatin1String("ht")).toDouble(),
                               {}});
        } else if (reader.name() == u"c" && !sheet.Rows.isEmpty()) {
            sheet.Rows.last().Cells.append({attributes.value(QLatin1String("r")).toString(),
                                            attributes.value(QLatin1String("t")).toString(),
                                            {},
                                            attributes.value(QLatin1String("s")).toInt()});
        } else if ((reader.name() == u"v" || reader.name() == u"t") && !sheet.Rows.isEmpty() &&
                   !sheet.Rows.last().Cells.isEmpty()) {
            Cell& cell = sheet.Rows.last().Cells.last();
            const QString text = reader.readElementText();
            // v holds a value or a shared-string index, t holds inline text; type s turns the
            // index into its string, and an index out of range gives empty text.
            cell.Text = cell.Type == u"s" ? strings.value(text.toInt()) : text;
        }
    }
    if (reader.hasError()) {
        sheet.Error = reader.errorString();
        return sheet;
    }
    sheet.Ok = true;
    return sheet;
}

// A row index out of range yields an empty list.
QStringList XlsxSheet::Texts(int rowIndex) const {
    QStringList texts;
    for (const Cell& cell : Rows.value(rowIndex).Cells)
        texts << cell.Text;
    return texts;
}
