#pragma once

#include <QString>

// One-way storage of login passwords: argon2id strings ("$argon2id$...",
// libsodium's interactive limits). An empty stored value means "no password".
namespace PasswordHash {

// The stored form of a password: empty for an empty password or "0" (the
// program's "no password" value), otherwise a fresh argon2id string.
QString Store(const QString& password);

// Whether a typed password matches a stored value. An empty stored value
// matches only an empty typed password; a value that is not an argon2id
// string matches nothing.
bool Matches(const QString& stored, const QString& typed);

} // namespace PasswordHash
