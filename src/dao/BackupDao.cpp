#include "dao/BackupDao.h"

#include "dao/DBMgr.h"
#include "dao/DbError.h"

#include <QDir>
#include <QFileInfo>

QString BackupDao::CopyInto(const QString& folder, const QDateTime& when) {
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        throw DbError(QStringLiteral("无法创建备份文件夹: %1").arg(folder));
    const QString stem =
        QStringLiteral("Vendalo-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = dir.absoluteFilePath(stem + QStringLiteral(".data"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.absoluteFilePath(stem + QStringLiteral("-%1.data").arg(n));
    // VACUUM refuses to run while other statements still hold results.
    DBMgr::Instance().FinishAll();
    // VACUUM INTO itself refuses an existing target, so a race cannot overwrite.
    ExecSql(QStringLiteral("VACUUM INTO ?"), {path});
    return path;
}
