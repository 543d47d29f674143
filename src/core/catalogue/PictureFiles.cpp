/*
 * Works with product picture folders on disk. A node's folder is the picture root plus the names
 * ProductTree gives each of its levels, and every path passes through PicturePath::Build, which
 * refuses bad names and locations outside the root. Folder creation, copying in, renaming and
 * moving to the trash report through messages, result lists or a flag rather than by throwing. The
 * file also sizes previews to fit an area and maps the viewer's zoom steps to a fixed percentage
 * table.
 */
#include "core/catalogue/PictureFiles.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PdtNodeEditor.h"
#include "core/catalogue/ProductTree.h"
#include "dao/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

PicturePath::Result PictureFolder::Path() const {
    return PicturePath::Build(Root, Names);
}

PicturePath::Result PictureFolder::File(const QString& name) const {
    // The file name is added as one more level, so Build checks it like any folder name.
    return PicturePath::Build(Root, Names + QStringList{name});
}

namespace PictureFiles {

bool RootIsSet(const QString& root) {
    return !root.isEmpty() && root != QStringLiteral("0");
}

QString ProgramFolder() {
    return AppPaths::BaseDir();
}

PictureFolder NodeFolder(const QString& root, const PdtNode* node) {
    return {root, ProductTree::NodeNames(node)};
}

QString CreateNodeFolders(const QString& root, const PdtNode* node) {
    // For the root node, the parent checks are skipped, and the root's own folder is made along
    // with the whole tree.
    if (!node->IsRoot()) {
        const PicturePath::Result parent = NodeFolder(root, node->Parent()).Path();
        if (!parent.Ok())
            return parent.Error;
        // Only the parent may be missing: a lost folder higher up means a wrong root.
        const QString above = QFileInfo(parent.Path).absolutePath();
        if (!QFileInfo(above).isDir())
            return QCoreApplication::translate("PictureFiles",
                                               "上一级目录“%1”不存在,请检查商品图片根目录!")
                .arg(above);
    }
    QString error;
    // A failure at one level does not stop the rest of the subtree. Only the first message is
    // kept, but every other folder is still attempted.
    const auto make = [&](const PdtNode* level) {
        const PicturePath::Result folder = NodeFolder(root, level).Path();
        QString failure;
        if (!folder.Ok())
            failure = folder.Error;
        else if (!QDir().mkpath(folder.Path))
            failure =
                QCoreApplication::translate("PictureFiles", "无法生成目录“%1”!").arg(folder.Path);
        if (error.isEmpty())
            error = failure; // the first one tells the user
    };
    make(node);
    ProductTree::ForEachBelow(node, make);
    return error;
}

const QStringList& NameFilters() {
    static const QStringList filters = {QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                        QStringLiteral("*.gif"), QStringLiteral("*.bmp")};
    return filters;
}

QStringList ListPictures(const QString& folder) {
    return QDir(folder).entryList(NameFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

AddResult AddPictures(const QStringList& files, const PictureFolder& folder) {
    AddResult result;
    for (const QString& file : files) {
        const QFileInfo source(file);
        // The target takes only the source's file name, so none of the source's folders appear in
        // the target path.
        const PicturePath::Result target = folder.File(source.fileName());
        if (!target.Ok())
            result.Failed << source.fileName();
        else if (QFileInfo::exists(target.Path) || QFileInfo(target.Path).isSymLink())
            result.Skipped << source.fileName();
        else if (source.isFile() && QFile::copy(source.absoluteFilePath(), target.Path))
            result.Added << source.fileName();
        else
            result.Failed << source.fileName();
    }
    return result;
}

QString WithExtensionOf(const QString& name, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    // Example: ("red", "a.JPG") gives "red.JPG", and ("red", "a.tar.gz") gives "red.gz" because
    // suffix() is the part after the last dot. A file without an extension leaves the name bare.
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

QString CheckFreeName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("PictureFiles", "请输入自定义名称!");
    // Any ".." inside the name is refused, even in "a..b", matching PicturePath::NameError.
    if (trimmed == QStringLiteral(".") || trimmed.contains(QStringLiteral("..")))
        return QCoreApplication::translate("PictureFiles", "自定义名称中不能包含“..”!");
    // The loop runs over the untrimmed name, so control characters among the leading or trailing
    // spaces are still found.
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || PdtNodeEditor::IsRefusedNameChar(c))
            return QCoreApplication::translate(
                "PictureFiles", "自定义名称中不能包含/\\:*?\"<>|这些字符或控制字符!");
    }
    // The edge-space test comes last, so a name with both problems reports the refused character.
    if (trimmed != name)
        return QCoreApplication::translate("PictureFiles", "自定义名称的首尾不能是空格!");
    return {};
}

QString SpecName(const QString& fullName, const QString& pictureName, const QString& number) {
    // Example: ("Shirt", "S/M", "2") gives "Shirt_S-M[2]".
    return fullName + QLatin1Char('_') + PicturePath::SafeSpecText(pictureName) + QLatin1Char('[') +
           number + QLatin1Char(']');
}

QString Rename(const PictureFolder& folder, const QString& fileName, const QString& newBase) {
    const QString newName = WithExtensionOf(newBase, fileName);
    // A rename to the same name, extension included, succeeds without touching the disk.
    if (newName == fileName)
        return {};
    const PicturePath::Result from = folder.File(fileName);
    if (!from.Ok())
        return QCoreApplication::translate("PictureFiles", "重命名失败:%1").arg(from.Error);
    const PicturePath::Result to = folder.File(newName);
    if (!to.Ok())
        return QCoreApplication::translate("PictureFiles", "重命名失败,新名称不可用:%1")
            .arg(to.Error);
    // This pre-check gives a clear message. RENAME_NOREPLACE still guards the gap between the
    // check and the rename.
    if (QFileInfo::exists(to.Path) || QFileInfo(to.Path).isSymLink())
        return RenameFailure(EEXIST, fileName, newName, QFileInfo(from.Path).absolutePath());
    // Never over a file that appeared meanwhile.
    const QByteArray source = QFile::encodeName(from.Path);
    const QByteArray target = QFile::encodeName(to.Path);
    const int renamed =
        ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (renamed == 0)
        return {};
    // errno is saved at once because the calls that follow may change it.
    const int error = errno;
    // A file system without the no-replace flag: Qt's rename, which does not replace either.
    if (error == EINVAL && QFile::rename(from.Path, to.Path))
        return {};
    return RenameFailure(error, fileName, newName, QFileInfo(from.Path).absolutePath());
}

QString RenameFailure(int error, const QString& fileName, const QString& newName,
                      const QString& folder) {
    switch (error) {
    // ENOTEMPTY is reported when the name already belongs to a non-empty folder, so it is treated
    // like EEXIST.
    case EEXIST:
    case ENOTEMPTY:
        return QCoreApplication::translate("PictureFiles",
                                           "重命名失败:此目录中已有名为“%1”的文件,请换一个名称!")
            .arg(newName);
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate("PictureFiles",
                                           "重命名失败:没有权限修改目录“%1”中的文件!")
            .arg(folder);
    case ENOENT:
        return QCoreApplication::translate("PictureFiles", "重命名失败:文件“%1”已不存在!")
            .arg(fileName);
    default:
        return QCoreApplication::translate("PictureFiles", "重命名文件“%1”失败:%2!")
            .arg(fileName, QString::fromLocal8Bit(std::strerror(error)));
    }
}

bool MoveToTrash(const PictureFolder& folder, const QString& fileName) {
    const PicturePath::Result file = folder.File(fileName);
    if (!file.Ok())
        return false;
    const QString& path = file.Path;
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash))
        return false;
    // Without a usable trash Qt may fall back to folders relative to the
    // current folder: put the file back and report failure instead.
    if (QFileInfo(inTrash).isRelative()) {
        QFile::rename(inTrash, path);
        const QString files = QFileInfo(inTrash).path();
        const QString info = files + QStringLiteral("/../info");
        QFile::remove(info + QLatin1Char('/') + QFileInfo(inTrash).fileName() +
                      QStringLiteral(".trashinfo"));
        QDir().rmdir(files);
        QDir().rmdir(info);
        return false;
    }
    return true;
}

QSize PreviewSize(const QSize& picture, const QSize& area) {
    // A zero or negative side returns an empty size before any ratio is computed, so there is no
    // division by zero.
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    // The picture is kept at its own size only when it is strictly smaller on both sides; a side
    // equal to the area's goes through the fitting.
    if (picture.width() < area.width() && picture.height() < area.height())
        return picture;
    const double pictureRatio = double(picture.width()) / picture.height();
    const double areaRatio = double(area.width()) / area.height();
    // Example: an 800x400 picture (ratio 2) in a 300x300 area (ratio 1) is width-bound at 300x150.
    // In a 600x200 area (ratio 3) it is height-bound at 400x200.
    if (areaRatio > pictureRatio)
        return {int(area.height() * pictureRatio), area.height()};
    return {area.width(), int(area.width() / pictureRatio)};
}

} // namespace PictureFiles

namespace PictureZoom {

namespace {
// The index is the step: step 0 is 5 %, ActualStep 7 is 100 %, and LastStep 16 is 5000 %.
constexpr std::array<int, LastStep + 1> Percents = {5,   10,  15,  25,  30,   50,   75,   100, 150,
                                                    200, 300, 500, 750, 1000, 2000, 3000, 5000};
}

int Percent(int step) {
    // Steps out of range are clamped first, so at() always receives a valid index.
    return Percents.at(static_cast<size_t>(qBound(0, step, LastStep)));
}

int StepIn(int step) {
    return qMin(step + 1, LastStep);
}

int StepOut(int step) {
    return qMax(step - 1, 0);
}

QSize Zoomed(const QSize& own, int step) {
    // percent is 64-bit so the product does not overflow int: a width of 1,000,000 at 5000 % gives
    // 5 billion before the division.
    const qint64 percent = Percent(step);
    return {int(percent * own.width() / 100), int(percent * own.height() / 100)};
}

bool Allowed(const QSize& own, int step) {
    const QSize size = Zoomed(own, step);
    // Example: 2000x1500 at step 9 (200 %) is 4000x3000, 12 million pixels, which is allowed. At
    // step 13 (1000 %) it is 20000x15000, 300 million pixels, which is refused.
    return qint64(size.width()) * size.height() <= qint64(64) * 1000 * 1000;
}

} // namespace PictureZoom
