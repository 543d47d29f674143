/*
 * Encrypts and decrypts short texts with libsodium's secretbox, under a key read from KeyFile() or
 * first written to it. Seal asks Key to create the file when it is absent, while Open only reads
 * it, so opening never makes a key. A sealed value is the prefix followed by base64 of the random
 * nonce and then the box.
 */
#include "dao/SecretBox.h"

#include "dao/AppPaths.h"
#include "dao/Sodium.h"

#include <QByteArray>
#include <QFile>

#include <sodium.h>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace SecretBox {

namespace {

const QString Prefix = QStringLiteral("sb1:");

QByteArray ReadKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte more than a key, so Key can tell an overlong file from a correct one.
    return file.read(crypto_secretbox_KEYBYTES + 1);
}

// Creates the key file with owner-only rights before any key byte is written.
QByteArray CreateKey(const QString& path) {
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    crypto_secretbox_keygen(reinterpret_cast<unsigned char*>(key.data()));
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL fails when the file exists, so two processes never overwrite each other's key; mode
    // 0600 is set at creation, before any write.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return ReadKey(path); // made meanwhile by someone else: use theirs
    const bool written = ::write(fd, key.constData(), key.size()) == key.size();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A partly written key is removed so that a later call does not read a short file.
        QFile::remove(path);
        throw std::runtime_error("cannot write the key file");
    }
    return key;
}

QByteArray Key(bool create) {
    Sodium::Init();
    QByteArray key = ReadKey(KeyFile());
    if (key.isEmpty() && create)
        key = CreateKey(KeyFile());
    // An empty key means there is no file, or none was to be created, and is passed back as is.
    if (!key.isEmpty() && key.size() != crypto_secretbox_KEYBYTES)
        throw std::runtime_error("the key file is damaged");
    return key;
}

const unsigned char* Bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

} // namespace

QString KeyFile() {
    return AppPaths::BaseDir() + QStringLiteral("Vendalo.key");
}

QString Seal(const QString& plain) {
    if (plain.isEmpty())
        return {};
    const QByteArray key = Key(true);
    const QByteArray message = plain.toUtf8();
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                   Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    // Each seal draws a fresh nonce and stores it in the first NONCEBYTES of the output.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(message),
                          static_cast<unsigned long long>(message.size()), nonce, Bytes(key));
    return Prefix + QString::fromLatin1(out.toBase64());
}

QString Open(const QString& sealed) {
    if (!sealed.startsWith(Prefix))
        return {};
    const QByteArray key = Key(false);
    const QByteArray data = QByteArray::fromBase64(sealed.mid(Prefix.size()).toLatin1());
    const int headSize = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Without a key, or with too few bytes for nonce and MAC, the value cannot be opened.
    if (key.isEmpty() || data.size() < headSize)
        return {};
    QByteArray plain(data.size() - headSize, Qt::Uninitialized);
    // A failed authentication (wrong key or altered bytes) returns empty instead of throwing.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(plain.data()),
            Bytes(data) + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(data.size() - crypto_secretbox_NONCEBYTES), Bytes(data),
            Bytes(key)) != 0)
        return {};
    return QString::fromUtf8(plain);
}

} // namespace SecretBox
