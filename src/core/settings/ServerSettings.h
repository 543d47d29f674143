#pragma once

#include "dao/ServerDatabase.h"

// Which engine keeps the books on this workstation ("本机数据文件" or
// "数据库服务器") and how to reach the server, in the settings file (section
// "Server"). The password is kept sealed (SecretBox, this installation's key),
// never in the clear.
namespace ServerSettings {

enum class Engine { LocalFile, Server };

Engine ReadEngine();
ServerParams Read();
void Write(Engine engine, const ServerParams& params);

} // namespace ServerSettings
