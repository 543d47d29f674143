/*
 * Runs `migrate --to-server`. It checks the options, requires that the database file exists and
 * holds it open for writing. It then connects to the server under a fixed connection name and has
 * ShopCopy copy and verify every table. The server connection is closed and removed before any
 * result is printed. When the copied file is the one the settings name, the settings are switched
 * to the server; a ledger finding does not change the exit code.
 */
#include "cli/MigrateCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "cli/ServerOptions.h"
#include "core/messages/Messages.h"
#include "core/server/ShopCopy.h"
#include "core/settings/Startup.h"
#include "dao/DbError.h"

#include <QFileInfo>
#include <QSqlDatabase>

namespace {

// A fixed connection name, so the server connection can be removed with removeDatabase once the
// copy is done.
const QString ServerConnection = QStringLiteral("vendalo-cli-server");

} // namespace

QString MigrateCommand::Help() {
    return tr("用法：vendalo-cli migrate --to-server --host 主机 [--port 端口] --database 库\n"
              "                         --user 用户 [--tls none|require|verify [--ca 文件]]\n"
              "\n"
              "迁移到数据库服务器：把数据库文件的每一个数据表复制到服务器上一个空的数据库，\n"
              "在一个事务中完成：建立数据表，复制每一行（保留编号），比较每个数据表的行数，\n"
              "在两边核对帐目，全部一致才提交。服务器上的数据库已经有数据表时拒绝执行。\n"
              "任何一步失败，服务器上的数据库保持为空，数据库文件不变。\n"
              "迁移的是设置文件中的数据库时，完成后设置改为使用这个数据库服务器（密码加密保存）。\n"
              "桌面程序使用数据库文件时拒绝执行。\n"
              "退出码：0 完成，2 用法错误，3 数据库文件不存在或正在使用，或无法连接\n"
              "数据库服务器，4 迁移没有完成（数据库不为空、复制或核对失败）。\n"
              "\n") +
           ServerOptions::Help() + tr("\n其他选项：\n") + CommandLine::CommonOptionsHelp();
}

int MigrateCommand::Run(const QStringList& arguments) {
    const QCommandLineOption toServer(QStringLiteral("to-server"));
    CommandLine line(QStringLiteral("migrate"), ServerOptions::Options() << toServer);
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    if (!line.ExpectPositional(0, QString()))
        return ExitUsage;
    // --to-server is required even though it is the only direction the command offers.
    if (!line.IsSet(QStringLiteral("to-server")))
        return line.UsageError(tr("缺少 --to-server"));
    const std::optional<ServerParams> server = ServerOptions::Read(line);
    if (!server)
        return ExitUsage;

    CliDatabase database(line.Db());
    // A missing file is refused before it is opened.
    if (!QFileInfo::exists(database.Path())) {
        Console::Err(Messages::DatabaseFileMissing(database.Path()));
        return ExitRefused;
    }
    // Held to the end: no posting may land in the file after it was copied.
    const QString refused = database.OpenToWrite();
    if (!refused.isEmpty()) {
        Console::Err(refused);
        return ExitRefused;
    }
    ShopCopy::Result result;
    int status = ExitOk;
    {
        // The handle lives in an inner scope, so it is destroyed before removeDatabase; Qt expects
        // no live QSqlDatabase for a connection it removes.
        QSqlDatabase db;
        try {
            // A failure to connect counts as refused, like a database that cannot be used.
            db = ServerDatabase::Open(*server, ServerConnection);
        } catch (const DbError& e) {
            Console::Err(e.Text());
            return ExitRefused;
        }
        try {
            // Copies from the main connection, which the write open holds, to the server
            // connection.
            result = ShopCopy::ToServer(MainConnectionName, ServerConnection);
        } catch (const DbError& e) {
            Console::Err(tr("迁移没有完成，服务器上的数据库没有改动：%1").arg(e.Text()));
            // A failed copy still falls through, so the connection is closed and removed.
            status = ExitFailed;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(ServerConnection);
    if (status != ExitOk)
        return status;
    Console::Out(tr("已把 %1 迁移到数据库服务器 %2：%3 个数据表，%4 行，每个数据表的行数一致。")
                     .arg(database.Path(), server->Where())
                     .arg(result.Tables)
                     .arg(result.Rows));
    // There are three outcomes. Some ledger checks not run prints a note on standard error. No
    // findings reports agreement. Findings report how many were found, the same number on both
    // sides.
    if (!result.LedgerUnchecked.isEmpty())
        Console::Err(ShopCopy::UncheckedNote(result));
    else if (result.LedgerFindings.isEmpty())
        Console::Out(tr("帐目核对两边一致。"));
    else
        Console::Out(tr("帐目核对在两边发现相同的 %1 个问题（数据库文件原有）。")
                         .arg(result.LedgerFindings.size()));
    // Only the database the settings file names is switched to the server; a file given with --db
    // leaves the settings unchanged.
    if (database.IsSettingsDatabase()) {
        ShopCopy::UseServer(*server);
        Console::Out(tr("设置已改为使用这个数据库服务器。"));
    } else {
        Console::Out(tr("--db 指定的不是设置文件中的数据库，设置没有改动。"));
    }
    return ExitOk;
}
