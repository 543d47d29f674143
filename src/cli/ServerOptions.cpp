/*
 * Builds the ServerParams for commands that reach a database server. Read starts from the settings
 * when the configured engine is Server, then lets each given option override a field. It checks,
 * in order, the port range, the tls word, the required host, database and user, and the CA file,
 * then fills in the password. Every failure goes through line.UsageError and returns nullopt, so
 * callers only test the optional. Options() and Help() describe the same six options.
 */
#include "cli/ServerOptions.h"

#include "cli/CommandLine.h"
#include "core/settings/ServerSettings.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

const QString PasswordVariable = QStringLiteral("VENDALO_SERVER_PASSWORD");

// One line typed on the terminal, not shown while typed.
QString AskPassword(const QString& prompt) {
    // The prompt goes to stderr, so stdout stays free for the command's own output.
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios saved{};
    // tcgetattr fails when stdin is not a terminal, for example a pipe; echo is then left alone
    // and the line is read as it comes.
    const bool quiet = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        // Turning ECHO off hides the typed password; TCSAFLUSH also discards input that arrived
        // but was not yet read.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    QTextStream in(stdin);
    const QString password = in.readLine();
    if (quiet)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The Enter key was not echoed, so a newline is written to end the prompt line.
    std::fputs("\n", stderr);
    return password;
}

} // namespace

QList<QCommandLineOption> ServerOptions::Options() {
    const QString value = QStringLiteral("value");
    return {QCommandLineOption(QStringLiteral("host"), QString(), value),
            QCommandLineOption(QStringLiteral("port"), QString(), value),
            QCommandLineOption(QStringLiteral("database"), QString(), value),
            QCommandLineOption(QStringLiteral("user"), QString(), value),
            QCommandLineOption(QStringLiteral("tls"), QString(), value),
            QCommandLineOption(QStringLiteral("ca"), QString(), value)};
}

QString ServerOptions::Help() {
    return tr("数据库服务器：\n"
              "  --host 主机     服务器的主机名或地址（也可以是 Unix 套接字所在的文件夹）\n"
              "  --port 端口     端口，默认 5432\n"
              "  --database 库   数据库名\n"
              "  --user 用户     用户名\n"
              "  --tls 方式      none（不加密）、require（加密，默认）或 verify（加密并用 --ca\n"
              "                  指定的证书颁发机构文件验证服务器的证书）\n"
              "  --ca 文件       证书颁发机构文件（--tls verify 时必需）\n"
              "没有给出的选项取自设置文件（本机已经使用数据库服务器时）。密码不作为参数：\n"
              "取自环境变量 VENDALO_SERVER_PASSWORD，否则取自设置文件，否则在终端上询问。\n");
}

std::optional<ServerParams> ServerOptions::Read(CommandLine& line) {
    ServerParams params;
    const bool configured = ServerSettings::ReadEngine() == ServerSettings::Engine::Server;
    if (configured)
        params = ServerSettings::Read();
    if (line.IsSet(QStringLiteral("host")))
        params.Host = line.Value(QStringLiteral("host"));
    if (line.IsSet(QStringLiteral("database")))
        params.Database = line.Value(QStringLiteral("database"));
    if (line.IsSet(QStringLiteral("user")))
        params.User = line.Value(QStringLiteral("user"));
    // When --port is absent, the port from the settings (or the ServerParams default) is used; the
    // minimum of 1 is passed in, and the upper bound is checked just below.
    const std::optional<int> port = line.NumberValue(QStringLiteral("port"), params.Port, 1);
    if (!port)
        return std::nullopt;
    if (*port > 65535) {
        line.UsageError(tr("--port 应为 1 到 65535 之间的端口号：%1").arg(*port));
        return std::nullopt;
    }
    params.Port = *port;
    if (line.IsSet(QStringLiteral("tls"))) {
        const QString tls = line.Value(QStringLiteral("tls"));
        if (tls == QStringLiteral("none"))
            params.Encryption = ServerParams::Tls::None;
        else if (tls == QStringLiteral("require"))
            params.Encryption = ServerParams::Tls::Required;
        else if (tls == QStringLiteral("verify"))
            params.Encryption = ServerParams::Tls::VerifyServer;
        else {
            line.UsageError(tr("未知的加密方式：%1（应为 none、require 或 verify）").arg(tls));
            return std::nullopt;
        }
    }
    if (line.IsSet(QStringLiteral("ca")))
        params.CaFile = line.Value(QStringLiteral("ca"));
    // These are checked after the overrides so the settings can supply them; the first empty one,
    // in the order host, database, user, is the one reported.
    for (const auto& [option, value] : {std::pair{QStringLiteral("--host"), params.Host},
                                        std::pair{QStringLiteral("--database"), params.Database},
                                        std::pair{QStringLiteral("--user"), params.User}}) {
        if (value.isEmpty()) {
            line.UsageError(tr("缺少 %1").arg(option));
            return std::nullopt;
        }
    }
    // Verification needs an existing CA file: an empty path and a path that is not a file get
    // different messages.
    if (params.Encryption == ServerParams::Tls::VerifyServer &&
        !QFileInfo(params.CaFile).isFile()) {
        line.UsageError(params.CaFile.isEmpty()
                            ? tr("--tls verify 需要 --ca 指定证书颁发机构文件")
                            : tr("证书颁发机构文件不存在：%1").arg(params.CaFile));
        return std::nullopt;
    }
    // The environment variable wins even over a stored password, and even when it is set but
    // empty. The terminal is asked only when no password came from the settings and stdin is a
    // terminal; otherwise the password stays as it is.
    if (qEnvironmentVariableIsSet(PasswordVariable.toLatin1().constData()))
        params.Password = qEnvironmentVariable(PasswordVariable.toLatin1().constData());
    else if (params.Password.isEmpty() && isatty(STDIN_FILENO))
        params.Password = AskPassword(tr("%1 在 %2 的密码：").arg(params.User, params.Where()));
    return params;
}
