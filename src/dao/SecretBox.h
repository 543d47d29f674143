#pragma once

#include <QString>

// Secrets the program must be able to read back (the mail password) are
// sealed with crypto_secretbox under a random per-installation key kept in
// the key file "Vendalo.key" (mode 0600) in the application's base folder.
// The key file is made on first use; it never leaves this machine, so a copy
// of the database alone does not reveal the secrets.
namespace SecretBox {

QString KeyFile();

// "sb1:" + base64(nonce + box). An empty text seals to an empty text.
QString Seal(const QString& plain);

// The plain text of a sealed value; empty for an empty value and for one that
// cannot be opened (another installation's key, a damaged value).
QString Open(const QString& sealed);

} // namespace SecretBox
