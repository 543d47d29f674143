/*
 * Copies a database on a database server into a new local database file. Run checks for
 * --from-server and -o, reads the server options, and refuses a file that already exists. It then
 * opens the server under a fixed connection name, lets ShopCopy write the file, and reports the
 * tables, rows and ledger result. The connection is closed and removed whether or not the copy
 * succeeds; only a failed connection returns before that.
 */
#include "cli/ExportFileCommand.h"

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/ServerOptions.h"
#include "core/server/ShopCopy.h"
#include "dao/DbError.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

// ShopCopy finds the server connection by this name, and the same name is used to remove it.
const QString ServerConnection = QStringLiteral("vendalo-cli-server");

} // namespace

QString ExportFileCommand::Help() {
    return tr("用法：vendalo-cli export-file --from-server [--host 主机 ...] -o 文件\n"
              "\n"
              "导出为本机数据文件：把数据库服务器上的数据库写成一个完整的数据库文件（与本机\n"
              "数据文件格式相同），可以作为备份保存，也可以用桌面程序打开。所有数据表在同一\n"
              "时刻读取，不受其他工作站同时写入的影响；复制后比较每个数据表的行数并在两边核对\n"
              "帐目。文件已经存在时拒绝执行；失败时不留下文件。\n"
              "退出码：0 完成，2 用法错误，3 无法连接数据库服务器，4 导出没有完成。\n"
              "\n"
              "  -o 文件         要写入的新数据库文件\n") +
           ServerOptions::Help() + tr("\n其他选项：\n") + CommandLine::CommonOptionsHelp();
}

int ExportFileCommand::Run(const QStringList& arguments) {
    const QCommandLineOption fromServer(QStringLiteral("from-server"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("file"));
    CommandLine line(QStringLiteral("export-file"), ServerOptions::Options()
                                                        << fromServer << output);
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    if (!line.ExpectPositional(0, QString()))
        return ExitUsage;
    if (!line.IsSet(QStringLiteral("from-server")))
        return line.UsageError(tr("缺少 --from-server"));
    if (line.Value(QStringLiteral("o")).isEmpty())
        return line.UsageError(tr("缺少 -o 文件"));
    const std::optional<ServerParams> server = ServerOptions::Read(line);
    if (!server)
        return ExitUsage;
    const QString path = QFileInfo(line.Value(QStringLiteral("o"))).absoluteFilePath();
    // An existing file is refused with ExitFailed before any connection is made.
    if (QFileInfo::exists(path)) {
        Console::Err(tr("文件已经存在，没有改动：%1").arg(path));
        return ExitFailed;
    }

    int status = ExitOk;
    {
        QSqlDatabase db;
        try {
            // A failed connection returns ExitRefused (3).
            db = ServerDatabase::Open(*server, ServerConnection);
        } catch (const DbError& e) {
            Console::Err(e.Text());
            return ExitRefused;
        }
        try {
            const ShopCopy::Result result = ShopCopy::ToFile(ServerConnection, path);
            Console::Out(
                tr("已把数据库服务器 %1 导出为 %2：%3 个数据表，%4 行，每个数据表的行数一致。")
                    .arg(server->Where(), QDir::toNativeSeparators(path))
                    .arg(result.Tables)
                    .arg(result.Rows));
            // When some of the ledger could not be checked, a note goes to standard error instead
            // of the agreement message.
            if (!result.LedgerUnchecked.isEmpty())
                Console::Err(ShopCopy::UncheckedNote(result));
            else
                Console::Out(tr("帐目核对两边一致。"));
        } catch (const DbError& e) {
            Console::Err(tr("导出没有完成，没有写入文件：%1").arg(e.Text()));
            // Keeping the status, rather than returning here, lets the connection still be closed
            // and removed.
            status = ExitFailed;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(ServerConnection);
    return status;
}
