/*
 * Writes a bare 100-byte SQLite header, stamped or not, to a path whose folders it creates.
 */
#include "support/FakeBackup.h"

#include "dao/BackupDao.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

void WriteFakeBackup(const QString& path, bool stamped) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray header(100, '\0');
    header.replace(0, 16, QByteArray("SQLite format 3\0", 16));
    if (stamped)
        qToBigEndian<quint32>(BackupDao::StampId, header.data() + 68);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(header);
}
