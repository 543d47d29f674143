/*
 * Reads and writes the workstation's choice of database engine and the server connection details
 * in the settings file, under the "Server" keys. Each function opens its own QSettings on
 * AppPaths::IniFile(), so calls need no order and share no state. Write stores the engine and
 * every parameter in one call, seals the password with SecretBox, and throws when the file cannot
 * be written. Read opens the sealed password again and maps the stored TLS word back to the enum.
 */
#include "core/settings/ServerSettings.h"

#include "core/messages/Messages.h"
#include "dao/AppPaths.h"
#include "dao/SecretBox.h"

#include <QSettings>

#include <stdexcept>

namespace {

const QString EngineKey = QStringLiteral("Server/Engine");
const QString HostKey = QStringLiteral("Server/Host");
const QString PortKey = QStringLiteral("Server/Port");
const QString DatabaseKey = QStringLiteral("Server/Database");
const QString UserKey = QStringLiteral("Server/User");
const QString PasswordKey = QStringLiteral("Server/Password");
const QString TlsKey = QStringLiteral("Server/Tls");
const QString CaFileKey = QStringLiteral("Server/CaFile");

const QString ServerValue = QStringLiteral("server");

// Required is handled by the shared return after the switch, so any value that matches no case is
// also written as "required".
QString TlsName(ServerParams::Tls tls) {
    switch (tls) {
    case ServerParams::Tls::None:
        return QStringLiteral("none");
    case ServerParams::Tls::VerifyServer:
        return QStringLiteral("verify");
    case ServerParams::Tls::Required:
        break;
    }
    return QStringLiteral("required");
}

// Any other text gives Required, including the empty string of a missing key, so a file without
// the key asks for the strictest mode.
ServerParams::Tls TlsFromName(const QString& name) {
    if (name == QStringLiteral("none"))
        return ServerParams::Tls::None;
    if (name == QStringLiteral("verify"))
        return ServerParams::Tls::VerifyServer;
    return ServerParams::Tls::Required;
}

} // namespace

namespace ServerSettings {

Engine ReadEngine() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    // Only the exact word that Write stores for Server selects it; a missing key, "file" or
    // anything else gives LocalFile.
    return settings.value(EngineKey).toString() == ServerValue ? Engine::Server : Engine::LocalFile;
}

ServerParams Read() {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    ServerParams params;
    params.Host = settings.value(HostKey).toString();
    // A missing key gives 5432; a stored value that is not a number gives 0 through toInt.
    params.Port = settings.value(PortKey, 5432).toInt();
    params.Database = settings.value(DatabaseKey).toString();
    params.User = settings.value(UserKey).toString();
    params.Password = SecretBox::Open(settings.value(PasswordKey).toString());
    params.Encryption = TlsFromName(settings.value(TlsKey).toString());
    params.CaFile = settings.value(CaFileKey).toString();
    return params;
}

void Write(Engine engine, const ServerParams& params) {
    QSettings settings(AppPaths::IniFile(), QSettings::IniFormat);
    settings.setValue(EngineKey, engine == Engine::Server ? ServerValue : QStringLiteral("file"));
    settings.setValue(HostKey, params.Host);
    settings.setValue(PortKey, params.Port);
    settings.setValue(DatabaseKey, params.Database);
    settings.setValue(UserKey, params.User);
    settings.setValue(PasswordKey, SecretBox::Seal(params.Password));
    settings.setValue(TlsKey, TlsName(params.Encryption));
    settings.setValue(CaFileKey, params.CaFile);
    // sync() forces the write now, so status() reports a failure here instead of it being lost
    // when the object is destroyed.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw std::runtime_error(Messages::CannotWriteSettings(settings.fileName()).toStdString());
}

} // namespace ServerSettings
