/*
 * The command line "backup": copies the database while the desktop program may still be using it,
 * then deletes the oldest backups. Run parses the options, takes the target folder from --to or
 * the settings, and refuses a folder that holds the database file itself. It then opens the
 * database, steps an OnlineBackup until done, retrying a busy file, and prunes the folder to the
 * kept count. Each outcome maps to an exit code: usage errors, a refused open, a failed backup, or
 * success.
 */
#include "cli/BackupCommand.h"

#include "cli/CliDatabase.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ExitCode.h"
#include "core/settings/SettingsFile.h"
#include "dao/AppPaths.h"
#include "dao/BackupDao.h"
#include "dao/DbError.h"
#include "dao/OnlineBackup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {

// The copy is made in one read of the database (it stays consistent while
// the desktop program writes on); a busy file is tried again a few times.
constexpr int Tries = 20;
// 20 tries with 250 ms pauses wait about five seconds in all before giving up.
constexpr int PauseMs = 250;

// The program's number; read without writing a settings file where there is
// none: its absence tells the program's first start to make a database.
int KeptBackups() {
    // The settings number is read only when the settings file exists; otherwise DefaultBackupKeep
    // is used.
    return QFileInfo::exists(AppPaths::IniFile()) ? ReadBackupKeep() : DefaultBackupKeep;
}

} // namespace

QString BackupCommand::Help() {
    return tr("用法：vendalo-cli backup [--to 文件夹] [--keep 份数]\n"
              "\n"
              "在线备份数据库：桌面程序运行时也可以备份。备份文件为\n"
              "“Vendalo-YYYYMMDD-HHMMSS.data”，与程序登录时的备份相同；然后像程序一样\n"
              "删除最旧的备份，只保留最新的若干份（设置文件 Vendalo.ini 的 Backup/Keep，\n"
              "默认 10 份）。只删除本程序写的备份文件。\n"
              "\n"
              "选项：\n"
              "  --to 文件夹     备份到这个文件夹（默认：设置文件中的备份文件夹；\n"
              "                  用 --db 指定其他数据库时必须给出）\n"
              "  --keep 份数     保留的备份份数（默认：设置文件中的份数）\n") +
           CommandLine::CommonOptionsHelp();
}

int BackupCommand::Run(const QStringList& arguments) {
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("dir"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QString(), QStringLiteral("n"));
    CommandLine line(QStringLiteral("backup"), {to, keepOption});
    if (!line.Parse(arguments))
        return ExitUsage;
    if (line.HelpAsked()) {
        Console::Out(Help());
        return ExitOk;
    }
    if (!line.ExpectPositional(0, QString()))
        return ExitUsage;

    CliDatabase database(line.Db());
    // --to wins; otherwise the folder comes from the settings, which can be empty, and an empty
    // folder is refused just below.
    const QString folder = line.IsSet(QStringLiteral("to")) ? line.Value(QStringLiteral("to"))
                                                            : database.SettingsBackupFolder();
    if (folder.isEmpty())
        return line.UsageError(tr("--db 指定了其他数据库，请用 --to 指定它的备份文件夹"));
    const std::optional<int> keep = line.NumberValue(QStringLiteral("keep"), 0, 1);
    if (!keep)
        return ExitUsage;
    // Pruning deletes older backups in the folder, so a database file inside it is refused
    // outright.
    if (BackupDao::IsInBackupFolder(database.Path(), folder))
        return line.UsageError(
            tr("数据库文件就在备份文件夹中，旧备份的删除可能会误删它；请另选备份文件夹：%1")
                .arg(QDir::cleanPath(folder)));

    // An empty string means the database opened; any other text is the reason shown on stderr.
    const QString refused = database.OpenToRead();
    if (!refused.isEmpty()) {
        Console::Err(refused);
        return ExitRefused;
    }
    try {
        // The new file's name comes from the current date and time.
        OnlineBackup copy(BackupDao::NewBackupPath(folder, QDateTime::currentDateTime()));
        bool done = false;
        for (int i = 0; i < Tries && !done; ++i) {
            // -1 asks for the whole copy in one step; false means it did not finish, so wait and
            // try again.
            done = copy.Step(-1);
            if (!done)
                QThread::msleep(PauseMs);
        }
        if (!done)
            throw DbError(tr("数据库一直忙，无法备份，请稍后再试"));
        Console::Out(tr("已备份到 %1").arg(copy.Path()));
        // Pruning runs only after a finished copy, so a failed backup never removes old ones; a
        // keep of 0 uses the settings number, while --keep 3 keeps 3.
        const QStringList removed = BackupDao::Prune(folder, *keep > 0 ? *keep : KeptBackups());
        for (const QString& name : removed)
            Console::Out(tr("已删除旧备份 %1").arg(name));
    } catch (const DbError& e) {
        Console::Err(tr("备份失败：%1").arg(e.Text()));
        return ExitFailed;
    }
    return ExitOk;
}
