/*
 * Exports one listing, found by its stable name in ExportListings, as CSV or XLSX. Run checks the
 * dates, --pick, --option, the format and the output before opening the database to read. Stream
 * then runs each part's statement and passes the rows one at a time to a ListingWriter, inside one
 * ReadSnapshot, so every part sees the same moment. The help text is generated from each listing's
 * own titles, date use, pick caption and options.
 */
#include "cli/ExportCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/ExportListings.h"
#include "cli/ListingWriter.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/ReadSnapshot.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A caption without the colon it has beside its box.
QString Bare(QString caption) {
    // Strips any run of trailing ASCII or full-width colons: "客户：" becomes "客户".
    while (caption.endsWith(u':') || caption.endsWith(u'：'))
        caption.chop(1);
    return caption;
}

// What a listing holds and how it takes the dates and its pick.
QString ListingHelp(const ExportListing& listing) {
    // A listing's own help text replaces the generated description entirely.
    if (!listing.Help.isEmpty())
        return ExportListings::Shown(listing, listing.Help);
    QString dates;
    switch (listing.Dates) {
    case ExportListing::DateUse::Range:
        dates = ExportCommand::tr("从 --from 到 --to");
        break;
    case ExportListing::DateUse::Year:
        dates = ExportCommand::tr("--to 所在的年度");
        break;
    case ExportListing::DateUse::Month:
        dates = ExportCommand::tr("--to 所在的月份");
        break;
    case ExportListing::DateUse::None:
        dates = ExportCommand::tr("当前，不用日期");
        break;
    }
    QString text =
        ExportCommand::tr("%1：%2").arg(ExportListings::Shown(listing, listing.Title), dates);
    if (!listing.PickCaption.isEmpty())
        text += ExportCommand::tr("；--pick 编号：%1")
                    .arg(Bare(ExportListings::Shown(listing, listing.PickCaption)));
    if (!listing.Options.isEmpty()) {
        QStringList options;
        // Options are numbered from 0, as --option takes them, giving for example "0=A 1=B".
        for (int i = 0; i < listing.Options.size(); ++i)
            options << QStringLiteral("%1=%2").arg(i).arg(
                ExportListings::Shown(listing, listing.Options.at(i)));
        text += ExportCommand::tr("；--option %1").arg(options.join(QLatin1Char(' ')));
    }
    return text;
}

QString ListingsHelp() {
    QStringList lines;
    for (const ExportListing& listing : ExportListings::All())
        lines
            << QStringLiteral("  %1  %2").arg(listing.Name.leftJustified(18), ListingHelp(listing));
    return lines.join(QLatin1Char('\n'));
}

QStringList Names() {
    QStringList names;
    for (const ExportListing& listing : ExportListings::All())
        names << listing.Name;
    return names;
}

// Reads every part of the listing row by row into the writer.
void Stream(const ExportListing& listing, const QList<ExportPart>& parts, ListingWriter& writer) {
    // A labelled listing gets an extra first column that holds each part's label. The money column
    // indexes are shifted to match in Run.
    const bool labelled = !listing.LabelTitle.isEmpty();
    writer.Header(labelled ? QStringList{listing.LabelTitle} + listing.Columns : listing.Columns);
    const int shown = int(listing.Columns.size());
    for (const ExportPart& part : parts) {
        QSqlQuery query(DBMgr::Instance().GetConnection());
        query.setForwardOnly(true);
        BaseDao().OpenSql(query, part.Statement);
        const QSqlRecord record = query.record();
        // indexOf gives -1 when the result has no IsSum column, and then no row counts as a total.
        const int sum = record.indexOf(QStringLiteral("IsSum"));
        QList<int> at; // the result column of each listing column
        for (int i = 0; i < shown; ++i)
            at << (listing.Fields.isEmpty() ? i : int(record.indexOf(listing.Fields.at(i))));
        while (query.next()) {
            QVariantList cells;
            if (labelled)
                cells << part.Label;
            // As the grid shows them: the total row named, units added.
            const bool total = sum >= 0 && query.value(sum).toInt() == 1;
            for (int i = 0; i < shown; ++i) {
                const QVariant value = at.at(i) < 0 ? QVariant() : query.value(at.at(i));
                const auto unit = listing.Units.constFind(i);
                // Only the first cell of a total row, and only when it is null, is replaced by the
                // total label. A unit column shows LabelText's text, or the plain value's text
                // when that gives nothing.
                if (total && i == 0 && value.isNull())
                    cells << TotalLabel();
                else if (unit != listing.Units.constEnd())
                    cells << LabelText(*unit, value).value_or(value.toString());
                else
                    cells << value;
            }
            writer.Row(cells);
        }
        // Releases the query's result before the next part's statement runs.
        query.finish();
    }
}

} // namespace

QString ExportCommand::Help() {
    return tr("用法：vendalo-cli export 报表 [--from 日期] [--to 日期] [--format csv|xlsx] "
              "[-o 文件]\n"
              "\n"
              "按稳定的名称导出报表，与对应窗体显示的列相同（包括合计行）。逐行读取、逐行写出，\n"
              "大报表也不占多少内存。只读，桌面程序运行时也可以导出。\n"
              "\n"
              "报表：\n") +
           ListingsHelp() +
           tr("\n"
              "\n"
              "选项：\n"
              "  --from 日期      开始日期 YYYY-MM-DD（默认：--to 所在月的第一天）\n"
              "  --to 日期        结束日期 YYYY-MM-DD（默认：今天）\n"
              "  --format 格式    csv 或 xlsx（默认：-o 文件以 .xlsx 结尾时为 xlsx，否则为 csv）\n"
              "  -o, --output 文件  写到这个文件（已有的文件被替换）；不给或为“-”时 CSV 写到\n"
              "                   标准输出。CSV 为 UTF-8，文件带字节顺序标记，Excel "
              "可直接打开。\n"
              "  --pick 编号      只查一个客户、供应商、员工或用户的报表：它的编号\n"
              "  --option 序号    有几种查法的报表：第几种（从 0 起，默认 0）\n") +
           CommandLine::CommonOptionsHelp();
}

// Checks arguments in order: listing name, dates, --pick, --option, then format and output. Only
// then does it open the database and stream. Usage errors return 2, a refused database 3, and a
// failed write or query 4.
int ExportCommand::Run(const QStringList& arguments) {
    const QList<QCommandLineOption> options = {
        QCommandLineOption(QStringLiteral("from"), QString(), QStringLiteral("date")),
        QCommandLineOption(QStringLiteral("to"), QString(), QStringLiteral("date")),
        QCommandLineOption(QStringLiteral("format"), QString(), QStringLiteral("format")),
        QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                           QStringLiteral("file")),
        QCommandLineOption(QStringLiteral("pick"), QString(), QStringLiteral("id")),
        QCommandLineOption(QStringLiteral("option"), QString(), QStringLiteral("n")),
    };
    CommandLine line(QStringLiteral("export"), options);
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    if (!line.ExpectPositional(1, tr("报表名称")))
        return ExitUsage;

    const QString name = line.Positional().first();
    const ExportListing* listing = ExportListings::Find(name);
    if (!listing)
        return line.UsageError(
            tr("未知的报表：%1（可用：%2）").arg(name, Names().join(CommandLine::ListSeparator())));
    // --to is read first because the default --from is the first day of --to's month.
    const std::optional<QDate> to = line.DateValue(QStringLiteral("to"), QDate::currentDate());
    if (!to)
        return ExitUsage;
    const std::optional<QDate> from =
        line.DateValue(QStringLiteral("from"), QDate(to->year(), to->month(), 1));
    if (!from)
        return ExitUsage;
    if (*from > *to)
        return line.UsageError(tr("开始日期 %1 晚于结束日期 %2")
                                   .arg(from->toString(Qt::ISODate), to->toString(Qt::ISODate)));

    ExportChoice choice{*from, *to, std::nullopt, 0};
    if (line.IsSet(QStringLiteral("pick"))) {
        bool ok = false;
        // A listing with no pick caption refuses --pick whatever the value; otherwise the value
        // must parse as a whole number.
        choice.Pick = line.Value(QStringLiteral("pick")).toLongLong(&ok);
        if (!ok || listing->PickCaption.isEmpty())
            return line.UsageError(
                listing->PickCaption.isEmpty()
                    ? tr("报表 %1 不按单个对象查询，不能用 --pick").arg(name)
                    : tr("--pick 应为编号：%1").arg(line.Value(QStringLiteral("pick"))));
    }
    if (line.IsSet(QStringLiteral("option"))) {
        bool ok = false;
        choice.Option = line.Value(QStringLiteral("option")).toInt(&ok);
        // The valid range is 0 to Options.size() − 1. A listing with no options refuses any
        // --option, and its message shows the range as 0 to 0.
        if (!ok || choice.Option < 0 || choice.Option >= listing->Options.size())
            return line.UsageError(tr("报表 %1 的 --option 应为 0 到 %2")
                                       .arg(name)
                                       .arg(std::max(qsizetype(0), listing->Options.size() - 1)));
    }

    const QString output = line.Value(QStringLiteral("output"));
    // An empty output or "-" means standard output.
    const bool toFile = !output.isEmpty() && output != QStringLiteral("-");
    QString format = line.Value(QStringLiteral("format")).toLower();
    // Without --format, only a file name ending in .xlsx, in any case, selects xlsx.
    if (format.isEmpty())
        format = toFile && output.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)
                     ? QStringLiteral("xlsx")
                     : QStringLiteral("csv");
    if (format != QStringLiteral("csv") && format != QStringLiteral("xlsx"))
        return line.UsageError(tr("未知的格式：%1（可用：csv、xlsx）").arg(format));
    // XLSX cannot go to standard output.
    if (format == QStringLiteral("xlsx") && !toFile)
        return line.UsageError(tr("xlsx 格式需要用 -o 指定文件"));

    CliDatabase database(line.Db());
    const QString refused = database.OpenToRead();
    if (!refused.isEmpty()) {
        Console::Err(refused);
        return ExitRefused;
    }
    if (!listing->PickCaption.isEmpty() && !choice.Pick) {
        // A list that starts with "all" (id 0) takes it; otherwise the user names one.
        const ChoiceList choices = listing->PickChoices();
        if (choices.Items.isEmpty() || choices.Items.first().second != 0) {
            QStringList offered;
            // At most the first 20 choices are offered in the message.
            for (const auto& [shown, id] : choices.Items.mid(0, 20))
                offered << QStringLiteral("%1=%2").arg(id).arg(shown);
            Console::Err(
                tr("报表 %1 需要 --pick 编号（%2）")
                    .arg(name, Bare(ExportListings::Shown(*listing, listing->PickCaption))) +
                (offered.isEmpty()
                     ? QString()
                     : tr("，可选：%1").arg(offered.join(CommandLine::ListSeparator()))));
            return ExitUsage;
        }
        // Pick 0 is the "all" entry that heads the list.
        choice.Pick = 0;
    }
    QList<int> money;
    for (int column : listing->MoneyColumns)
        money << column + (listing->LabelTitle.isEmpty() ? 0 : 1);
    try {
        const ReadSnapshot snapshot;
        auto writer =
            ListingWriter::Make(format == QStringLiteral("xlsx") ? ListingWriter::Format::Xlsx
                                                                 : ListingWriter::Format::Csv,
                                output, listing->Title, money);
        Stream(*listing, listing->Parts(choice), *writer);
        // Finish is called only after every part has streamed; a throw before it skips Finish and
        // reports the failure.
        writer->Finish();
        // The summary is printed only for a file, because when writing to standard output,
        // standard output carries the CSV itself.
        if (toFile)
            Console::Out(tr("已导出%1 %2 行到 %3")
                             .arg(ExportListings::Shown(*listing, listing->Title))
                             .arg(writer->Rows())
                             .arg(output));
    } catch (const ListingWriter::Error& e) {
        Console::Err(tr("导出失败：%1").arg(e.Text()));
        return ExitFailed;
    } catch (const DbError& e) {
        Console::Err(tr("导出失败：%1").arg(e.Text()));
        return ExitFailed;
    }
    return ExitOk;
}
