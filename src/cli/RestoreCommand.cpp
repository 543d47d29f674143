/*
 * Runs the restore command: it parses the arguments, works out which folder receives the current
 * database, and checks that both files exist. It then hands the work to DatabaseRestore::Restore
 * and reports the outcome. Usage problems return ExitUsage before the database is touched, and a
 * missing database file returns ExitRefused. A DbError from the restore returns ExitRefused when
 * the code is InUse and ExitFailed otherwise.
 */
#include "cli/RestoreCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "core/messages/Messages.h"
#include "dao/DatabaseRestore.h"
#include "dao/DbError.h"

#include <QFileInfo>

QString RestoreCommand::Help() {
    return tr("用法：vendalo-cli restore 备份文件 [--backups 文件夹]\n"
              "\n"
              "用备份文件恢复数据库，与“数据库设置”中的“从备份恢复”相同：备份先复制到\n"
              "数据库旁的临时文件并检查（打开时的检查、完整性检查、帐目核对），当前的数据库\n"
              "先备份到备份文件夹，然后检查过的副本才替换数据库。任何一步失败，数据库保持\n"
              "原样。桌面程序正在使用数据库时拒绝恢复。\n"
              "\n"
              "选项：\n"
              "  --backups 文件夹  当前数据库的备份写到这里（默认：设置文件中的备份文件夹；\n"
              "                    用 --db 指定其他数据库时必须给出）\n") +
           CommandLine::CommonOptionsHelp();
}

int RestoreCommand::Run(const QStringList& arguments) {
    const QCommandLineOption backups(QStringLiteral("backups"), QString(), QStringLiteral("dir"));
    CommandLine line(QStringLiteral("restore"), {backups});
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    if (!line.ExpectPositional(1, tr("备份文件")))
        return ExitUsage;

    const QString backup = line.Positional().first();
    CliDatabase database(line.Db());
    // --backups wins when given; otherwise the settings' folder is used, and an empty result means
    // neither supplied one.
    const QString folder = line.IsSet(QStringLiteral("backups"))
                               ? line.Value(QStringLiteral("backups"))
                               : database.SettingsBackupFolder();
    if (folder.isEmpty())
        return line.UsageError(tr("--db 指定了其他数据库，请用 --backups 指定它的备份文件夹"));
    // A missing backup is a usage error (exit 2), while a missing database below is a refusal
    // (exit 3).
    if (!QFileInfo(backup).isFile())
        return line.UsageError(tr("备份文件不存在：%1").arg(backup));
    if (!QFileInfo(database.Path()).isFile()) {
        Console::Err(Messages::DatabaseFileMissing(database.Path()));
        return ExitRefused;
    }
    try {
        const DatabaseRestore::Outcome outcome =
            DatabaseRestore::Restore(backup, database.Path(), folder);
        Console::Out(tr("已用备份 %1 恢复数据库 %2").arg(outcome.Restored, database.Path()));
        Console::Out(tr("恢复前的数据库已备份为 %1").arg(outcome.SavedAs));
    } catch (const DbError& e) {
        Console::Err(tr("恢复失败，数据库没有改变：%1").arg(e.Text()));
        // Maps InUse to exit 3 and every other database error to exit 4, matching the program's
        // exit-code table.
        return e.Code() == DbError::InUse ? ExitRefused : ExitFailed;
    }
    return ExitOk;
}
