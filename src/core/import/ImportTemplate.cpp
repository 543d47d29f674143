/*
 * Writes a blank import template for one kind: a header row built from the kind's fields, with
 * required ones marked "*", and a row of examples. Save picks CSV or XLSX from the path's
 * extension. Both writers return an empty string on success and an error text otherwise.
 */
#include "core/import/ImportTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <xlsxwriter.h>

namespace ImportTemplate {

namespace {

QString Header(const ImportField& field) {
    // MatchColumns ignores this "*" when reading a header, so a filled-in template matches its own
    // columns.
    return field.Required ? field.Title + QLatin1Char('*') : field.Title;
}

QByteArray CsvCell(const QString& text) {
    // Only cells with a comma or a quote are quoted; all other text is written as is.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text.toUtf8();
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return (QLatin1Char('"') + quoted + QLatin1Char('"')).toUtf8();
}

QString SaveCsv(ImportKind kind, const QString& path) {
    QByteArray header;
    QByteArray example;
    for (const ImportField& field : ImportKinds::Fields(kind)) {
        if (!header.isEmpty()) {
            header += ',';
            example += ',';
        }
        header += CsvCell(Header(field));
        example += CsvCell(field.Example);
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any file already at the path unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write("\xEF\xBB\xBF" + header + "\r\n" + example + "\r\n");
    return file.commit() ? QString() : file.errorString();
}

QString SaveXlsx(ImportKind kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // encodeName gives the path as 8-bit bytes, the form the C library's char* argument takes.
    lxw_workbook* workbook = workbook_new(name.constData());
    if (!workbook)
        return QCoreApplication::translate("ImportTemplate", "无法创建文件");
    lxw_worksheet* sheet =
        workbook_add_worksheet(workbook, ImportKinds::Title(kind).toUtf8().constData());
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format* text = workbook_add_format(workbook);
    // "@" is the spreadsheet text number format. Entries typed into these columns later stay as
    // text instead of being turned into numbers or dates.
    format_set_num_format(text, "@");
    int column = 0;
    for (const ImportField& field : ImportKinds::Fields(kind)) {
        // Width 16 and the text format apply to the whole column, not only to the cells written
        // here.
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column), 16, text);
        worksheet_write_string(sheet, 0, lxw_col_t(column), Header(field).toUtf8().constData(),
                               bold);
        // An empty example is not written, so its cell stays blank rather than holding an empty
        // string.
        if (!field.Example.isEmpty())
            worksheet_write_string(sheet, 1, lxw_col_t(column), field.Example.toUtf8().constData(),
                                   text);
        ++column;
    }
    // workbook_close writes the file and frees the workbook; its result is turned into the
    // returned message.
    const lxw_error error = workbook_close(workbook);
    return error == LXW_NO_ERROR ? QString() : QString::fromUtf8(lxw_strerror(error));
}

} // namespace

QString Save(ImportKind kind, const QString& path) {
    // The match ignores case, so ".CSV" also gives CSV. Any other path, including one with no
    // extension, becomes XLSX.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return SaveCsv(kind, path);
    return SaveXlsx(kind, path);
}

} // namespace ImportTemplate
