/*
 * Helpers for the product picture folders and for the picture viewer's zoom, written as free
 * functions. They share no state apart from a constant filter list and a zoom table. A node's
 * folder is the picture root joined with the tree's path for that node. Folders are created on
 * demand, pictures are copied in without overwriting, renamed within their folder and moved to the
 * system trash. The zoom helpers map a clamped step index to a percentage and refuse zoomed sizes
 * above a fixed pixel count.
 */
#include "catalogue/PictureFiles.h"

#include "catalogue/PdtNode.h"
#include "catalogue/PdtNodeEditor.h"
#include "catalogue/ProductTree.h"
#include "dao/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace PictureFiles {

// An empty root and the text "0" both count as no picture root being configured.
bool RootIsSet(const QString& root) {
    return !root.isEmpty() && root != QStringLiteral("0");
}

QString ProgramFolder() {
    return AppPaths::BaseDir();
}

// cleanPath collapses the doubled separator that a root ending in '/' would leave, and it drops
// any "." or ".." parts.
QString NodeFolder(const QString& root, const PdtNode* node) {
    return QDir::cleanPath(root + QLatin1Char('/') + ProductTree::NodePath(node));
}

// For the root node every folder in the tree is made. The result is false if any mkpath failed,
// but the loop still tries the remaining folders.
bool CreateNodeFolders(const QString& root, const PdtNode* node) {
    if (node->IsRoot()) {
        bool made = QDir().mkpath(NodeFolder(root, node));
        ProductTree::ForEachBelow(node, [&](const PdtNode* below) {
            // mkpath comes before the && so that an earlier failure does not skip the folders that
            // follow.
            made = QDir().mkpath(NodeFolder(root, below)) && made;
        });
        return made;
    }
    // The check below looks at the folder that contains the parent's folder, so the parent's own
    // folder may still be missing and is then made by mkpath.
    const QString parentFolder = NodeFolder(root, node->Parent());
    // Only the parent may be missing: a lost folder higher up means a wrong root.
    if (!QFileInfo(QFileInfo(parentFolder).absolutePath()).isDir())
        return false;
    // mkpath also creates the parent's folder if only that one was missing, then every folder
    // below the node.
    bool made = QDir().mkpath(NodeFolder(root, node));
    ProductTree::ForEachBelow(
        node, [&](const PdtNode* below) { made = QDir().mkpath(NodeFolder(root, below)) && made; });
    return made;
}

// Built once on the first call and shared by every listing.
const QStringList& NameFilters() {
    static const QStringList filters = {QStringLiteral("*.png"), QStringLiteral("*.jpg"),
                                        QStringLiteral("*.gif"), QStringLiteral("*.bmp")};
    return filters;
}

QStringList ListPictures(const QString& folder) {
    // Lists only plain files, sorted by name without regard to case; a missing folder gives an
    // empty list.
    return QDir(folder).entryList(NameFilters(), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Each source lands in exactly one list, recorded by file name only. An existing target is checked
// first, so a name already in the folder is Skipped even when the source is gone, and nothing is
// ever overwritten. A source that is not a regular file, or whose copy fails, goes to Failed.
AddResult AddPictures(const QStringList& files, const QString& folder) {
    AddResult result;
    for (const QString& file : files) {
        const QFileInfo source(file);
        const QString target = QDir(folder).filePath(source.fileName());
        if (QFileInfo::exists(target))
            result.Skipped << source.fileName();
        else if (source.isFile() && QFile::copy(source.absoluteFilePath(), target))
            result.Added << source.fileName();
        else
            result.Failed << source.fileName();
    }
    return result;
}

// Keeps the part of fileName after its last dot: name "front" with "a.b.jpg" gives "front.jpg". A
// file without an extension leaves the name bare.
QString WithExtensionOf(const QString& name, const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

// Returns an empty string when the name is acceptable, otherwise the message to show. The checks
// run in this order: empty after trimming, dots, forbidden or control characters, then surrounding
// spaces.
QString CheckFreeName(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("请输入自定义名称!");
    if (trimmed == QStringLiteral(".") || trimmed.contains(QStringLiteral("..")))
        return QStringLiteral("自定义名称中不能包含“..”!");
    // Scans the untrimmed name, so a control character at either end is reported as such rather
    // than as a stray space.
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control || PdtNodeEditor::IsRefusedNameChar(c))
            return QStringLiteral("自定义名称中不能包含/\\:*?\"<>|这些字符或控制字符!");
    }
    if (trimmed != name)
        return QStringLiteral("自定义名称的首尾不能是空格!");
    return {};
}

// Example: "Shirt", "Front" and "3" give "Shirt_Front[3]".
QString SpecName(const QString& fullName, const QString& pictureName, const QString& number) {
    return fullName + QLatin1Char('_') + pictureName + QLatin1Char('[') + number + QLatin1Char(']');
}

// Returns an empty string on success or when the name would not change, otherwise the message to
// show. The extension is carried over from the old name, and an existing file with the new name is
// never replaced.
QString Rename(const QString& folder, const QString& fileName, const QString& newBase) {
    const QDir dir(folder);
    const QString newName = WithExtensionOf(newBase, fileName);
    if (newName == fileName)
        return {};
    if (QFileInfo::exists(dir.filePath(newName)))
        return QStringLiteral("此目录中已有名为“%1”的文件,请换一个名称!").arg(newName);
    if (!QFile::rename(dir.filePath(fileName), dir.filePath(newName)))
        return QStringLiteral("重命名文件“%1”失败!").arg(fileName);
    return {};
}

bool MoveToTrash(const QString& folder, const QString& fileName) {
    const QString path = QDir(folder).filePath(fileName);
    QString inTrash;
    // inTrash receives the place the file went, which is how the fallback below is detected.
    if (!QFile::moveToTrash(path, &inTrash))
        return false;
    // Without a usable trash Qt may fall back to folders relative to the
    // current folder: put the file back and report failure instead.
    if (QFileInfo(inTrash).isRelative()) {
        QFile::rename(inTrash, path);
        // The fallback keeps a "files" folder with a sibling "info" folder. The file's record is
        // removed and both folders are dropped; rmdir leaves a folder in place while it still
        // holds anything.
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

// Returns an empty size for an invalid picture. A picture smaller than the area in both directions
// keeps its own size; otherwise it is fitted inside the area with its ratio kept. Example:
// 1600x1200 in an 800x800 area has a ratio of 1.33 against 1.0, so the width fills and the result
// is 800x600.
QSize PreviewSize(const QSize& picture, const QSize& area) {
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    if (picture.width() < area.width() && picture.height() < area.height())
        return picture;
    const double pictureRatio = double(picture.width()) / picture.height();
    const double areaRatio = double(area.width()) / area.height();
    // An area wider in ratio than the picture means the height limits the fit.
    if (areaRatio > pictureRatio)
        return {int(area.height() * pictureRatio), area.height()};
    return {area.width(), int(area.width() / pictureRatio)};
}

} // namespace PictureFiles

namespace PictureZoom {

namespace {
constexpr std::array<int, LastStep + 1> Percents = {5,   10,  15,  25,  30,   50,   75,   100, 150,
                                                    200, 300, 500, 750, 1000, 2000, 3000, 5000};
}

int Percent(int step) {
    // The step is clamped first, so an out-of-range step gives the first or last percentage
    // instead of making at() throw: Percent(-3) gives 5.
    return Percents.at(static_cast<size_t>(qBound(0, step, LastStep)));
}

int StepIn(int step) {
    return qMin(step + 1, LastStep);
}

int StepOut(int step) {
    return qMax(step - 1, 0);
}

QSize Zoomed(const QSize& own, int step) {
    // The arithmetic is done in 64 bits so that large sides times percentages up to 5000 do not
    // overflow before the division.
    const qint64 percent = Percent(step);
    return {int(percent * own.width() / 100), int(percent * own.height() / 100)};
}

bool Allowed(const QSize& own, int step) {
    const QSize size = Zoomed(own, step);
    // Caps the zoomed picture at 64 million pixels. A 4000x3000 picture at 200% is 48 million
    // pixels and allowed; at 300% it is 108 million and refused.
    return qint64(size.width()) * size.height() <= qint64(64) * 1000 * 1000;
}

} // namespace PictureZoom
