/*
 * Creates a new, empty database file at the path the command line or the settings name. It refuses
 * when a file already exists there, so existing data is never touched.
 */
#include "cli/InitCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "dao/DatabaseFile.h"
#include "dao/DbError.h"

#include <QFileInfo>

QString InitCommand::Help() {
    return tr("用法：vendalo-cli init [--db 文件]\n"
              "\n"
              "新建一个空的数据库，与程序第一次启动时新建的相同（管理员帐户 Admin，\n"
              "第一次登录时设置密码）。默认建在设置文件指定的位置（没有设置时为默认位置）。\n"
              "文件已经存在时拒绝执行，不会覆盖任何数据。\n") +
           CommandLine::CommonOptionsHelp();
}

int InitCommand::Run(const QStringList& arguments) {
    CommandLine line(QStringLiteral("init"), {});
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    // The command takes no positional arguments.
    if (!line.ExpectPositional(0, QString()))
        return ExitUsage;

    const CliDatabase database(line.Db());
    // The existence check comes before Create, so an existing file is never handed to it.
    if (QFileInfo::exists(database.Path())) {
        Console::Err(tr("数据库文件已经存在，没有改动：%1").arg(database.Path()));
        return ExitRefused;
    }
    try {
        // A DbError from Create ends with ExitFailed and prints the error's text.
        DatabaseFile::Create(database.Path());
    } catch (const DbError& e) {
        Console::Err(e.Text());
        return ExitFailed;
    }
    Console::Out(tr("已新建数据库：%1").arg(database.Path()));
    return ExitOk;
}
