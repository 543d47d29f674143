/*
 * Builds picture paths one level at a time, checking each name. Alongside the path as given, it
 * follows the real location with every link resolved, so that a symbolic link at any level cannot
 * lead outside the root. The returned path keeps the root as the caller wrote it, made absolute
 * and cleaned, while the containment test uses canonical paths. Callers get a Result holding
 * either the path or a translated reason.
 */
#include "core/catalogue/PicturePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace PicturePath {

namespace {

bool Inside(const QString& path, const QString& root) {
    // With "/" as the root, every path lies inside it, and appending "/" would test for "//".
    if (root == QStringLiteral("/"))
        return true;
    // The separator is appended so that "/pics2" does not count as inside "/pics".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

Result Refused(const QString& error) {
    return {QString(), error};
}

} // namespace

QString NameError(const QString& name) {
    if (name.isEmpty())
        return QCoreApplication::translate("PicturePath", "名称不能为空");
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QCoreApplication::translate("PicturePath", "名称中不能包含“/”或“\\”");
    if (name == QStringLiteral(".") || name.contains(QStringLiteral("..")))
        return QCoreApplication::translate("PicturePath", "名称中不能包含“..”");
    for (QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QCoreApplication::translate("PicturePath", "名称中不能包含控制字符");
    // The limit counts UTF-8 bytes, so a Chinese character counts three and 200 bytes hold about
    // 66 of them.
    if (name.toUtf8().size() > MaxNameBytes)
        return QCoreApplication::translate("PicturePath", "名称不能超过%1字节").arg(MaxNameBytes);
    return {};
}

Result Build(const QString& root, const QStringList& names) {
    if (root.isEmpty())
        return Refused(QCoreApplication::translate("PicturePath", "尚未设定商品图片根目录!"));
    // canonicalFilePath is empty when the root does not exist, which the next test catches.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    if (realRoot.isEmpty() || !QFileInfo(realRoot).isDir())
        return Refused(
            QCoreApplication::translate("PicturePath", "商品图片根目录“%1”不存在!").arg(root));
    QString path = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    // The same levels with every link followed; empty once a level is missing
    // (nothing below it exists yet).
    QString real = realRoot;
    for (const QString& name : names) {
        const QString refused = NameError(name);
        if (!refused.isEmpty())
            return Refused(
                QCoreApplication::translate("PicturePath", "“%1”不能用作文件或目录名称:%2!")
                    .arg(name, refused));
        path += QLatin1Char('/') + name;
        // Once a level is missing, nothing below it exists yet, so no link can appear there and
        // the real-path checks stop.
        if (real.isEmpty())
            continue;
        const QFileInfo level(real + QLatin1Char('/') + name);
        if (level.isSymLink()) {
            // A link that leads nowhere could still be written through.
            const QString target = level.canonicalFilePath();
            if (target.isEmpty() || !Inside(target, realRoot))
                return Refused(QCoreApplication::translate(
                                   "PicturePath", "“%1”指向商品图片根目录之外,不能在此读写!")
                                   .arg(path));
            // Later levels are checked under the link's target, so a second link further down is
            // measured against the real location.
            real = target;
        } else {
            real = level.exists() ? level.absoluteFilePath() : QString();
        }
    }
    return {path, {}};
}

QString SafeSpecText(const QString& text) {
    QString safe = text;
    // Only the two separators are replaced; the remaining checks happen when the resulting name
    // goes through Build.
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    safe.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return safe;
}

} // namespace PicturePath
