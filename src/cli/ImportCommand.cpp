/*
 * Runs the `import` subcommand. It turns the command line into an ImportRequest, opens the
 * database (read-only for --dry-run, for writing otherwise), finds the administrator to book as
 * operator, runs ImportEngine and reports as text or JSON. Every usage check comes before the
 * database is opened. The operator lookup must come after the open, because it reads the users
 * from the database. The exit code is derived from the report: an engine error first, then refused
 * rows.
 */
#include "cli/ImportCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "core/import/ImportEngine.h"
#include "dao/DbError.h"
#include "dao/SysDao.h"

#include <QJsonObject>

namespace {

// The kinds and their columns ("*": required), for the help.
QString KindsHelp() {
    // One help line per import kind, giving its name, its title and its column titles.
    QStringList lines;
    for (ImportKind kind : ImportKinds::All()) {
        QStringList columns;
        for (const ImportField& field : ImportKinds::Fields(kind))
            columns << field.Title + (field.Required ? QStringLiteral("*") : QString());
        // leftJustified pads names shorter than 9 characters so the titles line up; it does not
        // cut longer names.
        lines << ImportCommand::tr("  %1  %2：%3")
                     .arg(ImportKinds::Name(kind).leftJustified(9), ImportKinds::Title(kind),
                          columns.join(CommandLine::ListSeparator()));
    }
    return lines.join(QLatin1Char('\n'));
}

// The administrator booked as the import's operator: the one named, or the
// first. -1 when there is none of that name.
qint64 OperatorId(const QString& name) {
    // Users are checked in the order GetSysUsers returns them. The first one in the admin group
    // whose name matches wins, and an empty name matches any admin. A non-admin with the given
    // name is skipped, which gives -1. A DbError is passed on to the caller.
    for (const SysUserInfo& user : SysDao().GetSysUsers()) {
        if (user.AuthGroupId.toLongLong() == SysDao::AdminGroup &&
            (name.isEmpty() || user.UserName == name))
            return user.Id;
    }
    return -1;
}

} // namespace

// Assembles the usage text around the generated list of kinds and their columns.
QString ImportCommand::Help() {
    return tr("用法：vendalo-cli import 类型 文件 [--dry-run] [--update] [--json]\n"
              "\n"
              "导入 CSV（UTF-8 或 GB18030）或 Excel（.xlsx）文件，与“数据导入”相同：按列标题\n"
              "（中文或英文）对应各列，检查每一行，然后在一个事务中写入所有有效的行；\n"
              "操作日志中记为一次导入。--dry-run 只检查，不写入（桌面程序运行时也可以）；\n"
              "写入时，桌面程序正在使用数据库则拒绝。\n"
              "\n"
              "类型和列（*：必需）：\n") +
           KindsHelp() +
           tr("\n"
              "\n"
              "选项：\n"
              "  --dry-run          只检查，报告每一行将会怎样，不写入\n"
              "  --update           已存在的（同名或同编码）更新；默认跳过\n"
              "  --json             以 JSON 输出报告：kind、file、dryRun、update、written、\n"
              "                     error、counts（add/update/skip/refused）、rows（每行的\n"
              "                     line、status、key、reason）\n"
              "  --encoding 编码    CSV 的编码：auto（默认）、utf-8、gb18030\n"
              "  --sheet 序号       Excel 文件的第几个工作表（默认 1）\n"
              "  --date 日期        期初库存没有日期时用的日期（默认今天，YYYY-MM-DD）\n"
              "  --operator 名称    记为操作员的管理员（默认第一个管理员）\n") +
           CommandLine::CommonOptionsHelp() +
           tr("\n"
              "\n"
              "退出码：0 全部行有效（已写入，或 --dry-run 检查通过）；1 有被拒绝的行\n"
              "（其余有效的行已写入）；2 用法错误；3 数据库无法使用或正被桌面程序使用；\n"
              "4 导入失败（文件无法读取、缺少必需的列、写入失败），没有写入任何数据。");
}

int ImportCommand::Run(const QStringList& arguments) {
    // The options built with a value name take an argument; the first three are plain flags.
    const QList<QCommandLineOption> options = {
        QCommandLineOption(QStringLiteral("dry-run")),
        QCommandLineOption(QStringLiteral("update")),
        QCommandLineOption(QStringLiteral("json")),
        QCommandLineOption(QStringLiteral("encoding"), QString(), QStringLiteral("name")),
        QCommandLineOption(QStringLiteral("sheet"), QString(), QStringLiteral("n")),
        QCommandLineOption(QStringLiteral("date"), QString(), QStringLiteral("date")),
        QCommandLineOption(QStringLiteral("operator"), QString(), QStringLiteral("name")),
    };
    CommandLine line(QStringLiteral("import"), options);
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    // Exactly two positionals are accepted: the kind, then the file.
    if (!line.ExpectPositional(2, tr("类型和文件")))
        return ExitUsage;

    ImportRequest request;
    const QString kindName = line.Positional().at(0);
    const std::optional<ImportKind> kind = ImportKinds::FromName(kindName);
    // An unknown kind is a usage error whose message lists every valid kind name.
    if (!kind) {
        QStringList names;
        for (ImportKind k : ImportKinds::All())
            names << ImportKinds::Name(k);
        return line.UsageError(tr("未知的类型：%1（可用：%2）")
                                   .arg(kindName, names.join(CommandLine::ListSeparator())));
    }
    request.Kind = *kind;
    request.File = line.Positional().at(1);
    request.DryRun = line.IsSet(QStringLiteral("dry-run"));
    request.Options.Update = line.IsSet(QStringLiteral("update"));

    // The value is lowercased, so "UTF-8" matches, and "utf8" is accepted as well. Without
    // --encoding, the encoding is auto.
    const QString encoding = line.Value(QStringLiteral("encoding")).toLower();
    if (encoding.isEmpty() || encoding == QStringLiteral("auto"))
        request.Table.Encoding = TextEncoding::Choice::Auto;
    else if (encoding == QStringLiteral("utf-8") || encoding == QStringLiteral("utf8"))
        request.Table.Encoding = TextEncoding::Choice::Utf8;
    else if (encoding == QStringLiteral("gb18030"))
        request.Table.Encoding = TextEncoding::Choice::Gb18030;
    else
        return line.UsageError(tr("未知的编码：%1（可用：auto、utf-8、gb18030）").arg(encoding));
    // --sheet counts from 1 on the command line, but the request takes a 0-based index, so --sheet
    // 1 becomes 0.
    const std::optional<int> sheet = line.NumberValue(QStringLiteral("sheet"), 1, 1);
    if (!sheet)
        return ExitUsage;
    request.Table.Sheet = *sheet - 1;
    // Without --date, the default date is today.
    const std::optional<QDate> date = line.DateValue(QStringLiteral("date"), QDate::currentDate());
    if (!date)
        return ExitUsage;
    request.Options.DefaultDate = *date;

    CliDatabase database(line.Db());
    bool inUse = false;
    // A dry run opens the database only to read, which is why it can run while the desktop program
    // holds the database. A write needs the open for writing. Either refusal ends with ExitRefused
    // before anything is read.
    const QString refused = request.DryRun ? database.OpenToRead() : database.OpenToWrite(&inUse);
    if (!refused.isEmpty()) {
        Console::Err(refused);
        return ExitRefused;
    }
    // A database error during the lookup counts as a failed import, not a usage error.
    try {
        request.Options.OperatorId = OperatorId(line.Value(QStringLiteral("operator")));
    } catch (const DbError& e) {
        Console::Err(tr("导入失败：%1").arg(e.Text()));
        return ExitFailed;
    }
    // The message tells apart a named admin that was not found from a database with no admin at
    // all.
    if (request.Options.OperatorId < 0)
        return line.UsageError(
            line.IsSet(QStringLiteral("operator"))
                ? tr("没有名为 %1 的管理员").arg(line.Value(QStringLiteral("operator")))
                : tr("数据库中没有管理员"));

    const ImportReport report = ImportEngine::Run(request).Report;
    // In JSON mode only the report object is printed, with no per-row lines; the exit code below
    // is worked out the same way.
    if (line.IsSet(QStringLiteral("json"))) {
        Console::Json(report.ToJson());
    } else if (!report.Error.isEmpty()) {
        Console::Err(report.Summary());
    } else {
        // Only refused rows are listed one by one, each with its line, key and reason, before the
        // summary.
        for (const ImportRow& row : report.Rows) {
            if (row.Outcome == ImportRow::Status::Refused)
                Console::Out(tr("第%1行 %2：%3").arg(row.Line).arg(row.Key, row.Reason));
        }
        Console::Out(report.Summary());
    }
    // An engine error takes precedence, so the exit is ExitFailed even when some rows were also
    // refused.
    if (!report.Error.isEmpty())
        return ExitFailed;
    return report.Count(ImportRow::Status::Refused) > 0 ? ExitProblems : ExitOk;
}
