/*
 * Entry point of the command-line tool. main gives the application the same organisation and
 * application names as the desktop program, so the same settings are found, and installs the
 * interface language unless --json appears anywhere. Run takes the command name out of the
 * arguments and calls the matching Run from the Commands table with the remaining arguments, --db
 * included. A DbError or std::exception escaping a command is printed and leaves the exit status
 * at ExitFailed. DBMgr::Destroy runs afterwards in every case.
 */
#include "cli/BackupCommand.h"
#include "cli/CheckCommand.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/ExportCommand.h"
#include "cli/ExportFileCommand.h"
#include "cli/ImportCommand.h"
#include "cli/InitCommand.h"
#include "cli/MigrateCommand.h"
#include "cli/RestoreCommand.h"
#include "core/settings/UiLanguage.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"

#include <QCoreApplication>
#include <QLocale>

#include <exception>
#include <functional>
#include <map>

namespace {

class Program {
    Q_DECLARE_TR_FUNCTIONS(Program)
public:
    static QString Help();
};

// Pairs a command's entry point with its help text, so dispatch and help lookup use one table.
struct Command {
    std::function<int(const QStringList&)> Run;
    std::function<QString()> Help;
};

// The table is a function-local static, built once on the first call.
const std::map<QString, Command>& Commands() {
    static const std::map<QString, Command> commands = {
        {QStringLiteral("backup"), {&BackupCommand::Run, &BackupCommand::Help}},
        {QStringLiteral("restore"), {&RestoreCommand::Run, &RestoreCommand::Help}},
        {QStringLiteral("check"), {&CheckCommand::Run, &CheckCommand::Help}},
        {QStringLiteral("import"), {&ImportCommand::Run, &ImportCommand::Help}},
        {QStringLiteral("export"), {&ExportCommand::Run, &ExportCommand::Help}},
        {QStringLiteral("init"), {&InitCommand::Run, &InitCommand::Help}},
        {QStringLiteral("migrate"), {&MigrateCommand::Run, &MigrateCommand::Help}},
        {QStringLiteral("export-file"), {&ExportFileCommand::Run, &ExportFileCommand::Help}},
    };
    return commands;
}

QString Program::Help() {
    return tr("用法：vendalo-cli [--db 文件] 命令 [参数]\n"
              "\n"
              "Vendalo 的命令行工具，不需要图形界面。使用与桌面程序相同的设置文件和数据库：\n"
              "$VENDALO_HOME（未设置时为用户的应用数据文件夹）中的 Vendalo.ini，或 --db 指定的\n"
              "数据库文件。写入数据库的命令（restore、import）在桌面程序使用数据库时拒绝执行；\n"
              "只读的命令（backup、check、export、import --dry-run）随时可以执行。\n"
              "\n"
              "命令：\n"
              "  init                            新建一个空的数据库（文件已存在时拒绝）\n"
              "  backup [--to 文件夹]            在线备份数据库，并像程序一样删除多余的旧备份\n"
              "  restore 备份文件                用备份文件恢复数据库（先检查备份）\n"
              "  check [--json]                  检查完整性、列、帐目和帐簿恒等式\n"
              "  import 类型 文件 [--dry-run] [--update] [--json]\n"
              "                                  导入商品目录、客户、供应商、客服或期初库存\n"
              "  export 报表 [--from 日期] [--to 日期] [--format csv|xlsx] [-o 文件]\n"
              "                                  导出 sales、purchases、stock、profit、balance\n"
              "  migrate --to-server --host 主机 --database 库 --user 用户 [...]\n"
              "                                  把数据库文件迁移到数据库服务器上一个空的数据库\n"
              "  export-file --from-server [--host 主机 ...] -o 文件\n"
              "                                  把数据库服务器上的数据库导出为本机数据文件\n"
              "\n"
              "“vendalo-cli 命令 --help”显示该命令的用法。\n"
              "\n"
              "选项：\n"
              "  --db 文件       使用这个数据库文件，而不是设置文件中的数据库\n"
              "  -h, --help      显示帮助\n"
              "  --version       显示版本\n"
              "\n"
              "退出码：\n"
              "  0  成功\n"
              "  1  check 发现问题；import 有被拒绝的行\n"
              "  2  用法错误：未知的命令、选项、类型或报表，错误的日期或数值\n"
              "  3  数据库被拒绝：文件不存在或无法使用，或桌面程序正在使用它（写入时），\n"
              "     或无法连接数据库服务器\n"
              "  4  失败：备份、恢复、导入、导出或迁移没有完成（数据库保持原样）\n");
}

// The command's name: the first argument that is neither an option nor the
// value of --db. Taken out of `arguments`.
QString TakeCommand(QStringList& arguments) {
    // Only --db is skipped together with its value; any other leading option is taken as standing
    // alone. Example: ["--db","x.db","check","--json"] returns "check" and leaves
    // ["--db","x.db","--json"].
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QStringLiteral("--db")) {
            ++i;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')))
            return arguments.takeAt(i);
    }
    return {};
}

int Run(QStringList arguments) {
    const QString name = TakeCommand(arguments);
    // With no command given, --version and --help/-h print and succeed; anything else prints the
    // help to stderr and returns ExitUsage.
    if (name.isEmpty()) {
        if (arguments.contains(QStringLiteral("--version"))) {
            Console::Out(
                QStringLiteral("vendalo-cli %1").arg(QCoreApplication::applicationVersion()));
            return ExitOk;
        }
        const bool asked = arguments.contains(QStringLiteral("--help")) ||
                           arguments.contains(QStringLiteral("-h"));
        if (asked) {
            Console::Out(Program::Help());
            return ExitOk;
        }
        Console::Err(Program::Help());
        return ExitUsage;
    }
    // An unknown name lists the valid commands and returns ExitUsage without touching the
    // database.
    const auto command = Commands().find(name);
    if (command == Commands().end()) {
        Console::Err(Program::tr("vendalo-cli：未知的命令：%1").arg(name));
        Console::Err(Program::tr(
            "可用的命令：init、backup、restore、check、import、export、migrate、export-file；"
            "用法见 vendalo-cli --help"));
        return ExitUsage;
    }
    return command->second.Run(arguments);
}

} // namespace

int main(int argc, char* argv[]) {
    // The QCoreApplication must exist before arguments(), translations or the settings are used
    // below.
    QCoreApplication app(argc, argv);
    // The program's names: the same settings file and data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Vendalo"));
    QCoreApplication::setApplicationName(QStringLiteral("Vendalo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VENDALO_VERSION));
    // Makes Chinese (China) the default QLocale for locale-dependent number and date text.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The desktop program's interface language; a JSON document for scripts
    // keeps its words whatever the language.
    if (!QCoreApplication::arguments().contains(QStringLiteral("--json")))
        UiLanguages::Install(app, UiLanguages::Read());

    // Starts as ExitFailed, so an exception caught below leaves the failure code.
    int status = ExitFailed;
    try {
        status = Run(QCoreApplication::arguments().mid(1));
    } catch (const DbError& e) {
        Console::Err(Program::tr("vendalo-cli：数据库错误：%1").arg(e.Reason()));
    } catch (const std::exception& e) {
        Console::Err(Program::tr("vendalo-cli：%1").arg(QString::fromLocal8Bit(e.what())));
    }
    // Placed after the try, so database connections are released whether or not Run threw.
    DBMgr::Destroy();
    return status;
}
