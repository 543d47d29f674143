#pragma once

#include <QString>
#include <QStringList>

// The one builder of every path the picture forms write, move, rename or
// delete: the picture root, then names, one per folder level and the file.
// A name is refused when it is empty, holds a separator ("/" or "\"), "..",
// a control character (NUL included) or more than MaxNameBytes bytes of
// UTF-8; the path is refused when, with every symbolic link followed, it
// would lie outside the root (a missing root refuses everything).
//
//     const PicturePath::Result target = PicturePath::Build(root, {"[P]所有类别", "a.png"});
//     if (!target.Ok())
//         return target.Error;               // says why, in Chinese
//     QFile::rename(source.Path, target.Path);
namespace PicturePath {

inline constexpr int MaxNameBytes = 200;

struct Result {
    QString Path;  // absolute, below the root as it was given; empty when refused
    QString Error; // why it was refused; empty when accepted
    bool Ok() const { return Error.isEmpty(); }
};

// "" when `name` may be one level of a picture path, else the reason.
QString NameError(const QString& name);
Result Build(const QString& root, const QStringList& names);

// A specification text made fit for a file name: each separator ("/" or
// "\") becomes "-", so "尺码[S/M]" names a file "尺码[S-M]".
QString SafeSpecText(const QString& text);

} // namespace PicturePath
