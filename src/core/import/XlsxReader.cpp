/*
 * Turns one worksheet of an .xlsx package into rows of cell texts. Package opens the zip with
 * minizip, and Parse makes one part current, wraps it in a PartDevice that inflates on demand, and
 * hands a QXmlStreamReader to a callback; an XML or inflate failure becomes ImportError. Sheets
 * resolves the sheet entries of workbook.xml to part paths through the relationships file, and
 * SharedStrings loads the string table. Read then streams the chosen sheet and places each cell by
 * its column reference. Parts are parsed one after another because the handle has only one current
 * file at a time.
 */
#include "core/import/XlsxReader.h"

#include "core/import/ImportError.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <cmath>

namespace {

QString Unreadable(const QString& path) {
    return QCoreApplication::translate("XlsxReader",
                                       "无法读取Excel文件“%1”：文件已损坏或不是.xlsx格式")
        .arg(path);
}

// One part of the package as a device that inflates as it is read.
class PartDevice : public QIODevice {
public:
    // The device is opened here so the XML reader can read from it at once; Parse has already made
    // the part current with unzOpenCurrentFile.
    PartDevice(unzFile zip, qint64 size) : zip_(zip), size_(size) { open(QIODevice::ReadOnly); }
    qint64 size() const override { return size_; }

protected:
    // At most 1 MiB is asked for per call, so the count fits minizip's unsigned length. Minizip's
    // negative error codes become -1, which QIODevice treats as a read failure.
    qint64 readData(char* data, qint64 maxSize) override {
        const int read =
            unzReadCurrentFile(zip_, data, unsigned(std::min<qint64>(maxSize, 1 << 20)));
        return read < 0 ? -1 : read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    unzFile zip_;
    qint64 size_;
};

// The workbook's package, each part read with `read` while it streams out.
class Package {
public:
    // encodeName gives the path in the file system's byte encoding, which unzOpen64 takes. A null
    // handle means the file is missing or is not a zip.
    explicit Package(const QString& path) : path_(path) {
        zip_ = unzOpen64(QFile::encodeName(path).constData());
        if (!zip_)
            throw ImportError(Unreadable(path));
    }
    ~Package() { unzClose(zip_); }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    // Part names are compared without case, as spreadsheet programs do.
    bool Has(const QString& part) {
        // The 2 asks minizip for a case-insensitive match. On success that entry becomes the
        // current file, and Parse depends on this.
        return unzLocateFile(zip_, part.toUtf8().constData(), 2) == UNZ_OK;
    }

    // The part must be located, sized and opened before the device is built. Closing it after the
    // callback can report a checksum error, so a corrupt part is refused even when its XML parsed.
    template <class Read> void Parse(const QString& part, Read read) {
        unz_file_info64 info;
        if (!Has(part) ||
            unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip_) != UNZ_OK)
            throw ImportError(Unreadable(path_));
        PartDevice device(zip_, qint64(info.uncompressed_size));
        QXmlStreamReader xml(&device);
        read(xml);
        const bool failed = xml.hasError() || unzCloseCurrentFile(zip_) != UNZ_OK;
        if (failed)
            throw ImportError(Unreadable(path_));
    }

private:
    QString path_;
    unzFile zip_;
};

struct SheetEntry {
    QString Name;
    QString Part;
};

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml".
QString PartPath(const QString& target) {
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

QList<SheetEntry> Sheets(Package& package) {
    // Maps relationship Id to target path, so each sheet's r:id can be resolved to its worksheet
    // part.
    QHash<QString, QString> targets;
    package.Parse(QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship"))
                targets.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                               xml.attributes().value(QLatin1String("Target")).toString());
        }
    });
    QList<SheetEntry> sheets;
    package.Parse(QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
                continue;
            QString id;
            // Only the local name is matched, so the sheet's r:id is found whatever prefix the
            // file gives its namespace. A sheet whose id is absent or unknown gets an empty
            // target, which PartPath turns into "xl/", and Parse then refuses it.
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            }
            sheets.append({xml.attributes().value(QLatin1String("name")).toString(),
                           PartPath(targets.value(id))});
        }
    });
    return sheets;
}

// The text of an <si> or <is> element: its <t> runs, phonetic runs left out.
QString RunText(QXmlStreamReader& xml, QLatin1String end) {
    QString text;
    // Tracks how deeply the reader is nested in phonetic runs (rPh). The <t> elements inside them
    // hold reading hints, not cell text, so they are skipped.
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

QStringList SharedStrings(Package& package) {
    QStringList strings;
    // Some workbooks have no shared-strings part. Every "s" cell then reads empty, because
    // QStringList::value returns an empty string for an index out of range.
    if (!package.Has(QStringLiteral("xl/sharedStrings.xml")))
        return strings;
    package.Parse(QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader& xml) {
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                strings << RunText(xml, QLatin1String("si"));
        }
    });
    return strings;
}

// "C12" → column 2 (0-based); -1 when there is no reference.
int ColumnOf(QStringView reference) {
    // The leading letters are read as a bijective base-26 number. For "AB7", A gives 1 and B gives
    // 1*26 + 2 = 28, so the result is column 27, 0-based.
    int column = 0;
    bool any = false;
    for (QChar c : reference) {
        // Only uppercase letters count, so the first digit ends the column part.
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            break;
        column = column * 26 + (c.unicode() - 'A' + 1);
        any = true;
    }
    return any ? column - 1 : -1;
}

// Numbers as a person reads them: 13812345678 rather than 1.3812345678E10.
QString NumberText(const QString& stored) {
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // Text that does not parse as a number is returned as stored.
    if (!ok)
        return stored;
    // Whole values below 1e15 print as integers, so "1.3812345678E10" becomes 13812345678, and the
    // bound keeps the qint64 cast in range. Other values keep 15 significant digits, so 0.1 prints
    // as 0.1 and not as a long binary expansion.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace

namespace XlsxReader {

QStringList SheetNames(const QString& path) {
    Package package(path);
    QStringList names;
    for (const SheetEntry& sheet : Sheets(package))
        names << sheet.Name;
    return names;
}

SheetData Read(const QString& path, int index) {
    Package package(path);
    const QList<SheetEntry> sheets = Sheets(package);
    // A package that lists no sheets is refused as unreadable rather than read as an empty table.
    if (sheets.isEmpty())
        throw ImportError(Unreadable(path));
    if (index < 0 || index >= sheets.size())
        throw ImportError(QCoreApplication::translate("XlsxReader", "Excel文件中没有第%1个工作表")
                              .arg(index + 1));
    // Shared strings are loaded only after the index has been checked, so a wrong sheet number
    // fails without reading them.
    const QStringList shared = SharedStrings(package);

    SheetData sheet;
    for (const SheetEntry& entry : sheets)
        sheet.SheetNames << entry.Name;
    sheet.SheetName = sheets.at(index).Name;
    package.Parse(sheets.at(index).Part, [&](QXmlStreamReader& xml) {
        QStringList cells;
        int line = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
                cells.clear();
                const int number = xml.attributes().value(QLatin1String("r")).toInt();
                // The row's r attribute is its 1-based line in the sheet. Blank rows are often
                // left out of the XML, so using it keeps Lines matching the spreadsheet, while a
                // row without r follows the previous one.
                line = number > 0 ? number : line + 1;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                const QString type = attributes.value(QLatin1String("t")).toString();
                // Empty cells are usually omitted, so the reference places the text. A cell
                // without a reference goes just after the last cell placed, because cells.size()
                // is then that cell's column plus one.
                int column = ColumnOf(attributes.value(QLatin1String("r")));
                if (column < 0)
                    column = int(cells.size());
                QString text;
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                        break;
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == QLatin1String("v")) {
                        const QString value = xml.readElementText();
                        // For t="s" the value is an index into the shared strings, and an index
                        // past the table gives empty text. An empty t or "n" is a number; any
                        // other type, such as a boolean or a formula string, keeps its stored
                        // text.
                        if (type == QLatin1String("s"))
                            text = shared.value(value.toInt());
                        else if (type.isEmpty() || type == QLatin1String("n"))
                            text = NumberText(value);
                        else
                            text = value;
                    } else if (xml.name() == QLatin1String("is")) {
                        // An inline string (t="inlineStr") carries its runs in <is> instead of
                        // <v>.
                        text = RunText(xml, QLatin1String("is"));
                    }
                }
                // Pads the row with empty texts, so a row whose first cell is in column C still
                // has empty cells for A and B.
                while (cells.size() <= column)
                    cells << QString();
                cells[column] = text;
            } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
                // A row whose texts are all blank is dropped, so blank lines above the table do
                // not become the header.
                const bool blank = std::all_of(cells.cbegin(), cells.cend(), [](const QString& c) {
                    return c.trimmed().isEmpty();
                });
                if (blank)
                    continue;
                // The first non-blank row is the header. Each later row keeps its sheet line in
                // Lines, at the same position as the row in Rows.
                if (sheet.HeaderLine == 0) {
                    sheet.Header = cells;
                    sheet.HeaderLine = line;
                } else {
                    sheet.Rows.append(cells);
                    sheet.Lines.append(line);
                }
            }
        }
    });
    return sheet;
}

} // namespace XlsxReader
