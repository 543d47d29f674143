/*
 * Turns a login password into a libsodium argon2id string with the interactive limits, and checks
 * a typed password against such a string. An empty stored value stands for "no password".
 */
#include "dao/PasswordHash.h"

#include "dao/Sodium.h"

#include <sodium.h>

#include <stdexcept>

namespace PasswordHash {

QString Store(const QString& password) {
    if (password.isEmpty() || password == QStringLiteral("0"))
        return {};
    Sodium::Init();
    const QByteArray bytes = password.toUtf8();
    // crypto_pwhash_str writes a NUL-terminated ASCII string into this buffer, and fromLatin1
    // reads it up to the NUL.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool Matches(const QString& stored, const QString& typed) {
    if (stored.isEmpty())
        return typed.isEmpty();
    // Any other stored form is refused before libsodium sees it.
    if (!stored.startsWith(QStringLiteral("$argon2id$")))
        return false;
    Sodium::Init();
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace PasswordHash
