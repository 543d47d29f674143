/*
 * Turns an import report into text for people and for scripts: a count per row outcome, a status
 * text per row, a one-line summary, a JSON object and a CSV file of the rows. The status texts and
 * the summary read as planned or as done depending on Written. Count scans Rows on every call, so
 * Summary and ToJson go through the list once per status. ToJson and the CSV both list the rows in
 * the order they are held.
 */
#include "core/import/ImportReport.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>

// A linear count over Rows; a report with no rows gives 0 for every status.
int ImportReport::Count(ImportRow::Status status) const {
    return int(std::count_if(Rows.cbegin(), Rows.cend(),
                             [status](const ImportRow& row) { return row.Outcome == status; }));
}

QString ImportReport::StatusText(ImportRow::Status status) const {
    switch (status) {
    case ImportRow::Status::Add:
        // Written picks the past-tense text, and anything not yet written gets the future one.
        // Skip and Refused read the same either way.
        return Written ? QCoreApplication::translate("ImportReport", "已新增")
                       : QCoreApplication::translate("ImportReport", "将新增");
    case ImportRow::Status::Update:
        return Written ? QCoreApplication::translate("ImportReport", "已更新")
                       : QCoreApplication::translate("ImportReport", "已存在，将更新");
    case ImportRow::Status::Skip:
        return QCoreApplication::translate("ImportReport", "已存在，跳过");
    case ImportRow::Status::Refused:
        return QCoreApplication::translate("ImportReport", "拒绝");
    }
    // Reached only when status holds a value outside the four enumerators.
    return {};
}

QString ImportReport::Summary() const {
    using S = ImportRow::Status;
    // Cancelled is checked before Error, so a report with both reads as cancelled. In either case
    // no counts are shown.
    if (Cancelled)
        return QCoreApplication::translate("ImportReport", "导入已取消，没有写入任何数据。");
    if (!Error.isEmpty())
        return QCoreApplication::translate("ImportReport", "导入失败，没有写入任何数据：%1")
            .arg(Error);
    const QString counts =
        Written ? QCoreApplication::translate("ImportReport",
                                              "导入完成：新增%1条，更新%2条，跳过%3条，拒绝%4条。")
                : QCoreApplication::translate(
                      "ImportReport", "试导入（未写入）：新增%1条，更新%2条，跳过%3条，拒绝%4条。");
    // The chained arg calls fill %1 to %4 in order, so 3 additions, 1 update, 0 skips and 2
    // refusals give the numbers 3, 1, 0, 2.
    return counts.arg(Count(S::Add))
        .arg(Count(S::Update))
        .arg(Count(S::Skip))
        .arg(Count(S::Refused));
}

QString ImportReport::StatusName(ImportRow::Status status) {
    switch (status) {
    case ImportRow::Status::Add:
        return QStringLiteral("add");
    case ImportRow::Status::Update:
        return QStringLiteral("update");
    case ImportRow::Status::Skip:
        return QStringLiteral("skip");
    case ImportRow::Status::Refused:
        return QStringLiteral("refused");
    }
    return {};
}

QJsonObject ImportReport::ToJson() const {
    using S = ImportRow::Status;
    QJsonArray rows;
    for (const ImportRow& row : Rows) {
        rows.append(QJsonObject{{QStringLiteral("line"), row.Line},
                                {QStringLiteral("status"), StatusName(row.Outcome)},
                                {QStringLiteral("key"), row.Key},
                                {QStringLiteral("reason"), row.Reason}});
    }
    QJsonObject counts;
    // counts always holds all four keys, zeros included, so a script can read any of them without
    // testing for presence.
    for (S status : {S::Add, S::Update, S::Skip, S::Refused})
        counts.insert(StatusName(status), Count(status));
    return {{QStringLiteral("kind"), ImportKinds::Name(Kind)},
            {QStringLiteral("file"), File},
            {QStringLiteral("dryRun"), DryRun},
            {QStringLiteral("update"), Update},
            {QStringLiteral("written"), Written},
            {QStringLiteral("cancelled"), Cancelled},
            {QStringLiteral("error"), Error},
            {QStringLiteral("counts"), counts},
            {QStringLiteral("rows"), rows}};
}

namespace {

// Quotes a cell only when it holds a quote, a comma or a line break, and doubles any inner quotes:
// a"b,c becomes "a""b,c".
QByteArray CsvCell(const QString& text) {
    QString cell = text;
    if (cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char(',')) ||
        cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
        cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell.toUtf8();
}

} // namespace

QByteArray ImportReport::ToCsv() const {
    // The UTF-8 byte-order mark goes first. The header row and every data row end in CRLF.
    QByteArray csv("\xEF\xBB\xBF");
    csv += QCoreApplication::translate("ImportReport", "行号,状态,内容,说明").toUtf8() + "\r\n";
    for (const ImportRow& row : Rows) {
        // The line number is written bare because a number needs no quoting. The status is
        // StatusText, so the CSV wording depends on Written, as Summary does.
        csv += QByteArray::number(row.Line) + ',' + CsvCell(StatusText(row.Outcome)) + ',' +
               CsvCell(row.Key) + ',' + CsvCell(row.Reason) + "\r\n";
    }
    return csv;
}
