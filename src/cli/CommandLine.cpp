/*
 * Wraps QCommandLineParser for one command and adds the --db and --help options every command
 * takes. Parse must run before any query. Every usage error goes through UsageError, which prints
 * two lines on standard error and returns ExitUsage, so callers can return its result directly.
 * The value helpers return the fallback for an unset option and nullopt after reporting a bad
 * value.
 */
#include "cli/CommandLine.h"

#include "cli/Console.h"
#include "cli/ExitCode.h"

CommandLine::CommandLine(const QString& command, const QList<QCommandLineOption>& options)
    : command_(command), db_(QStringLiteral("db"), QString(), QStringLiteral("file")),
      help_(QStringList{QStringLiteral("h"), QStringLiteral("help")}) {
    parser_.addOptions(options);
    parser_.addOption(db_);
    parser_.addOption(help_);
}

bool CommandLine::Parse(const QStringList& arguments) {
    // QCommandLineParser takes the first element as the program's name, so a placeholder is put in
    // front of the arguments.
    if (parser_.parse(QStringList{QStringLiteral("vendalo-cli")} + arguments))
        return true;
    const QStringList unknown = parser_.unknownOptionNames();
    if (!unknown.isEmpty()) {
        // Only the first unknown option is reported. A one-letter name gets one dash and a longer
        // one two: "x" becomes "-x" and "foo" becomes "--foo".
        const QString& name = unknown.first();
        UsageError(
            tr("未知的选项：%1")
                .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        return false;
    }
    // A value missing after an option: Qt's own words name it.
    UsageError(parser_.errorText());
    return false;
}

int CommandLine::UsageError(const QString& text) const {
    Console::Err(tr("vendalo-cli %1：%2").arg(command_, text));
    Console::Err(tr("用法见 vendalo-cli %1 --help").arg(command_));
    return ExitUsage;
}

// If fewer are given, the missing thing is named. If more are given, the extras are listed: with
// count 1 and "a b c", the error names "b c".
bool CommandLine::ExpectPositional(int count, const QString& what) {
    const QStringList given = Positional();
    if (given.size() == count)
        return true;
    if (given.size() < count)
        UsageError(tr("缺少%1").arg(what));
    else
        UsageError(tr("多余的参数：%1").arg(given.mid(count).join(QLatin1Char(' '))));
    return false;
}

// An unset option returns the fallback unchecked. A set option must parse as an ISO date.
std::optional<QDate> CommandLine::DateValue(const QString& name, const QDate& fallback) {
    if (!parser_.isSet(name))
        return fallback;
    const QDate date = QDate::fromString(parser_.value(name), Qt::ISODate);
    if (!date.isValid()) {
        UsageError(tr("--%1 的日期无效：%2（应为 YYYY-MM-DD）").arg(name, parser_.value(name)));
        return std::nullopt;
    }
    return date;
}

// For example, with least 1 the values "0" and "abc" are both refused with the same message.
std::optional<int> CommandLine::NumberValue(const QString& name, int fallback, int least) {
    if (!parser_.isSet(name))
        return fallback;
    bool ok = false;
    const int number = parser_.value(name).toInt(&ok);
    if (!ok || number < least) {
        UsageError(
            tr("--%1 应为不小于 %2 的整数：%3").arg(name).arg(least).arg(parser_.value(name)));
        return std::nullopt;
    }
    return number;
}

QString CommandLine::CommonOptionsHelp() {
    return tr("  --db 文件       使用这个数据库文件，而不是设置文件（Vendalo.ini）中的数据库\n"
              "  -h, --help      显示帮助");
}

QString CommandLine::ListSeparator() {
    return tr("、");
}
