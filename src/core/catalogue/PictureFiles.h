#pragma once

#include "core/catalogue/PicturePath.h"

#include <QSize>
#include <QString>
#include <QStringList>

class PdtNode;

// A folder below the picture root: the root and one name per level.
struct PictureFolder {
    QString Root;
    QStringList Names;

    // The folder's path, or why it has none (PicturePath::Build).
    PicturePath::Result Path() const;
    // The path of a file in the folder.
    PicturePath::Result File(const QString& name) const;
};

// The product picture folders on disk: where a node's folder is, which files
// are pictures, and the file operations of the picture manager. Every path
// they write, move, rename or delete comes from PicturePath::Build, so it
// stays inside the picture root; nothing depends on the current folder.
namespace PictureFiles {

// The root is set unless it is empty or "0".
bool RootIsSet(const QString& root);
// The program's own folder as picture root: the base folder, with a trailing "/".
QString ProgramFolder();
// The node's folder: root and NodeNames(node).
PictureFolder NodeFolder(const QString& root, const PdtNode* node);
// Below the root: the node's folder and its subtree inside the parent's folder
// (made if missing, not further up). For the root node: the whole tree.
// "" when done, else why not.
QString CreateNodeFolders(const QString& root, const PdtNode* node);

// "*.png", "*.jpg", "*.gif", "*.bmp" (any case).
const QStringList& NameFilters();
// The pictures in `folder`, file names only, sorted by name.
QStringList ListPictures(const QString& folder);

struct AddResult {
    QStringList Added;
    QStringList Skipped; // a file of that name was there already
    QStringList Failed;  // could not be read or copied, or a name refused
};
// Copies each file into `folder` under its own name, never over an existing file.
AddResult AddPictures(const QStringList& files, const PictureFolder& folder);

// `name` + the file's extension, as it would be after a rename.
QString WithExtensionOf(const QString& name, const QString& fileName);
// "" when `name` may be a file name in the product's folder, else the message.
QString CheckFreeName(const QString& name);
// Pdt_FullName + "_" + picture name + "[" + number + "]"; separators in the
// picture name (a value such as "S/M") become "-".
QString SpecName(const QString& fullName, const QString& pictureName, const QString& number);
// Renames `fileName` in `folder` to `newBase` + its extension. "" on success,
// else why not: the new name refused, a file of that name there already (it is
// never replaced), no right to change the folder, or another failure.
QString Rename(const PictureFolder& folder, const QString& fileName, const QString& newBase);
// The message of a rename of `fileName` to `newName` in `folder` that failed
// with the system's error number `error`.
QString RenameFailure(int error, const QString& fileName, const QString& newName,
                      const QString& folder);
// Moves the file to the desktop's trash; false when it could not.
bool MoveToTrash(const PictureFolder& folder, const QString& fileName);

// The preview size: the picture's own size when it fits, else fitted to the
// area with its ratio kept (fractions cut off). An empty size for an empty picture.
QSize PreviewSize(const QSize& picture, const QSize& area);

} // namespace PictureFiles

// The viewer's zoom: steps 0 to 16, step 7 is 100 %.
namespace PictureZoom {

constexpr int ActualStep = 7;
constexpr int LastStep = 16;
int Percent(int step);
int StepIn(int step);
int StepOut(int step);
// percentage × own size ÷ 100, each side (integer division).
QSize Zoomed(const QSize& own, int step);
// The zoomed picture stays within a memory a desktop can spare (64 million pixels).
bool Allowed(const QSize& own, int step);

} // namespace PictureZoom
