/*
 * Tests that picture folder and file names built from catalogue data stay inside the picture root.
 * PicturePath checks single names with NameError and joins them under a root with Build.
 * PictureFiles builds node folders, spec names, renames, trash moves and added pictures on top of
 * those checks, and ProductTree and PictureFolderMoves create or move whole folder trees. The
 * fixture tests store a climbing product name or plant a symbolic link, then compare Entries
 * listings to show nothing was written outside the root. Each test works in its own QTemporaryDir.
 */
#include "core/catalogue/PicturePath.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PictureFiles.h"
#include "core/catalogue/PictureFolderMoves.h"
#include "core/catalogue/ProductTree.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace {

// ASSERT_TRUE only returns from this void helper, so a failed open fails the test but the caller
// keeps running; later checks then report the file as missing.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Every entry under `folder`, relative, sorted (links not followed).
QStringList Entries(const QString& folder) {
    QStringList found;
    // QDir::System makes broken symbolic links show up too. Without FollowSymlinks the iterator
    // does not descend into a linked folder, so a link to an outside folder is listed as one entry
    // and its contents are not.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the result independent of the order the file system returns entries in, so
    // whole listings can be compared with EXPECT_EQ.
    found.sort();
    return found;
}

// Names are limited to 200 UTF-8 bytes, not characters: 66 three-byte characters plus two ASCII
// letters make 198 + 2 = 200 and pass, while 67 of them make 201 and are refused. Separators,
// dot-only names, a double dot anywhere, control characters and the empty name are all refused.
TEST(PicturePathTest, NamesThatCouldLeaveTheFolderOrBreakItAreRefused) {
    const struct {
        QString name;
        bool refused;
    } cases[] = {
        {QStringLiteral("[P0101]衬衫"), false},
        {QStringLiteral("衬衫_颜色[红][1].png"), false},
        {QStringLiteral("a.b"), false},
        {QString(200, u'a'), false},
        {QString(66, u'衫') + QStringLiteral("ab"), false}, // 200 bytes
        {QString(201, u'a'), true},
        {QString(67, u'衫'), true}, // 201 bytes
        {QString(), true},
        {QStringLiteral("a/b"), true},
        {QStringLiteral("a\\b"), true},
        {QStringLiteral(".."), true},
        {QStringLiteral("."), true},
        {QStringLiteral("x..y"), true},
        {QStringLiteral("../x"), true},
        {QStringLiteral("a\tb"), true},
        {QStringLiteral("a\nb"), true},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), true},
        {QStringLiteral("a\x7f"), true},
    };
    // A name counts as refused when NameError returns a non-empty message. On failure the name and
    // its byte count are printed, so a length case shows how far it is from the limit.
    for (const auto& c : cases)
        EXPECT_EQ(!PicturePath::NameError(c.name).isEmpty(), c.refused)
            << c.name.toStdString() << " (" << c.name.toUtf8().size() << " bytes)";

    QTemporaryDir root;
    // Build joins each component under the root and returns the full path in Path, with Ok() true.
    const PicturePath::Result ok = PicturePath::Build(root.path(), {"a", "b.png"});
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(ok.Path, QDir(root.path()).filePath(QStringLiteral("a/b.png")));
    // A component that would climb out of the root fails the whole build. Path is left empty, and
    // Error quotes the offending component.
    const PicturePath::Result bad = PicturePath::Build(root.path(), {"a", "../../b.png"});
    EXPECT_FALSE(bad.Ok());
    EXPECT_TRUE(bad.Path.isEmpty());
    EXPECT_TRUE(bad.Error.contains(QStringLiteral("../../b.png")));
    // A root that does not exist, or an empty root path, also fails.
    EXPECT_FALSE(PicturePath::Build(root.path() + QStringLiteral("/gone"), {"a"}).Ok());
    EXPECT_FALSE(PicturePath::Build(QString(), {"a"}).Ok());
}

TEST(PicturePathTest, SpecificationSeparatorsAreReplacedNotRefused) {
    // SpecName joins the product name and the specification with an underscore and appends the
    // sequence in brackets. Slashes and backslashes in the specification become hyphens instead of
    // making the name invalid.
    EXPECT_EQ(PictureFiles::SpecName(QStringLiteral("衬衫"),
                                     QStringLiteral("尺码[S/M]颜色[黑\\白]"), QStringLiteral("1")),
              QStringLiteral("衬衫_尺码[S-M]颜色[黑-白][1]"));
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("[P0101]衬衫")));
    const PictureFolder folder{root.path(), {QStringLiteral("[P0101]衬衫")}};
    WriteFile(folder.File(QStringLiteral("a.png")).Path, "a");
    const QString spec = PictureFiles::SpecName(QStringLiteral("衬衫"), QStringLiteral("尺码[S/M]"),
                                                QStringLiteral("2"));
    // Rename returns an empty string on success and keeps the old extension. The listing then
    // holds only the folder and the renamed file, so the old name is gone.
    EXPECT_EQ(PictureFiles::Rename(folder, QStringLiteral("a.png"), spec), QString());
    EXPECT_EQ(Entries(root.path()),
              (QStringList{QStringLiteral("[P0101]衬衫"),
                           QStringLiteral("[P0101]衬衫/衬衫_尺码[S-M][2].png")}));
}

TEST(PicturePathTest, AFailedRenameSaysWhy) {
    const QString folder = QStringLiteral("/pictures/[P0101]衬衫");
    // EACCES, EPERM and EROFS all give this message naming the folder. EEXIST and ENOTEMPTY both
    // mean the new name is taken. ENOENT names the old file.
    const QString noRight = QStringLiteral("重命名失败:没有权限修改目录“%1”中的文件!").arg(folder);
    const QString taken = QStringLiteral("重命名失败:此目录中已有名为“b.png”的文件,请换一个名称!");
    const struct {
        int error;
        QString message;
    } cases[] = {
        {EACCES, noRight},  {EPERM, noRight},
        {EROFS, noRight},   {EEXIST, taken},
        {ENOTEMPTY, taken}, {ENOENT, QStringLiteral("重命名失败:文件“a.png”已不存在!")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureFiles::RenameFailure(c.error, QStringLiteral("a.png"),
                                              QStringLiteral("b.png"), folder),
                  c.message)
            << c.error;
    // Any other errno, EIO here, falls back to a message that starts by naming the old file. Only
    // that prefix is checked.
    EXPECT_TRUE(
        PictureFiles::RenameFailure(EIO, QStringLiteral("a.png"), QStringLiteral("b.png"), folder)
            .startsWith(QStringLiteral("重命名文件“a.png”失败:")));
}

// The root lies three folders deep in the scratch folder. For example, a node folder named
// ../../../x under root/[P]所有类别/[P01]服装 resolves to scratch/a/b/c/x. That is outside the root but
// still inside scratch, where OutsideRoot lists it.
class PicturePathTreeTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        root = QDir(scratch.path()).filePath(QStringLiteral("a/b/c/pictures"));
        outside = QDir(scratch.path()).filePath(QStringLiteral("outside"));
        ASSERT_TRUE(QDir().mkpath(root));
        ASSERT_TRUE(QDir().mkpath(outside));
    }
    // Everything under the scratch folder that is not under the picture root.
    QStringList OutsideRoot() const {
        // The second condition drops the root's own ancestors (a, a/b, a/b/c) and the root itself,
        // because each is a prefix of the root path. Only entries outside the root remain, with
        // "outside" always present.
        QStringList found;
        for (const QString& entry : Entries(scratch.path()))
            if (!entry.startsWith(QStringLiteral("a/b/c/pictures/")) &&
                !QStringLiteral("a/b/c/pictures").startsWith(entry))
                found << entry;
        return found;
    }

    CatalogueFixture catalogue;
    QTemporaryDir scratch;
    QString root;
    QString outside;
};

TEST_F(PicturePathTreeTest, AProductNamedToClimbOutGetsNoFolderAndMovesNothingOut) {
    // The stored name climbs three levels, which would leave the root from a node two levels below
    // it.
    CatalogueFixture::StoreNode(QStringLiteral("P0103"), QStringLiteral("P01"),
                                QStringLiteral("../../../x"), false, 3);
    ProductTree tree;
    tree.LoadTree();
    const PdtNode* climber = tree.FindCode(QStringLiteral("P0103"));
    ASSERT_NE(climber, nullptr);

    // The whole tree: every other node gets its folder, this one none.
    EXPECT_FALSE(tree.CreatePictureDirs(root));
    EXPECT_TRUE(QFileInfo(QDir(root).filePath(QStringLiteral("[P]所有类别/[P01]服装/[P0101]衬衫")))
                    .isDir());
    EXPECT_EQ(OutsideRoot(), QStringList{QStringLiteral("outside")});

    // Its own folder: refused with the reason, nothing made.
    const PicturePath::Result folder = PictureFiles::NodeFolder(root, climber).Path();
    EXPECT_FALSE(folder.Ok());
    EXPECT_FALSE(PictureFiles::CreateNodeFolders(root, climber).isEmpty());
    EXPECT_EQ(OutsideRoot(), QStringList{QStringLiteral("outside")});

    // A picture renamed after it stays where it is.
    const PictureFolder shirt = PictureFiles::NodeFolder(root, tree.FindCode("P0101"));
    WriteFile(shirt.File(QStringLiteral("a.png")).Path, "a");
    // The spec name starts with the climbing full name, so the new file name is refused before any
    // rename and the original file stays.
    const QString base = PictureFiles::SpecName(climber->Info().Pdt_FullName,
                                                QStringLiteral("颜色[红]"), QStringLiteral("1"));
    const QString refused = PictureFiles::Rename(shirt, QStringLiteral("a.png"), base);
    EXPECT_TRUE(refused.contains(QStringLiteral("新名称不可用"))) << refused.toStdString();
    EXPECT_TRUE(QFileInfo::exists(shirt.File(QStringLiteral("a.png")).Path));
    EXPECT_EQ(OutsideRoot(), QStringList{QStringLiteral("outside")});
}

TEST_F(PicturePathTreeTest, ALinkThatEscapesTheRootIsNeverWrittenThrough) {
    ProductTree tree;
    tree.LoadTree();
    // The top folder is a link to a folder outside the root.
    ASSERT_TRUE(QFile::link(outside, QDir(root).filePath(QStringLiteral("[P]所有类别"))));
    // Build refuses a path whose existing part resolves outside the root. Both folder creators
    // refuse as well, and CreateNodeFolders says the path is outside the picture root.
    EXPECT_FALSE(PicturePath::Build(root, {QStringLiteral("[P]所有类别")}).Ok());
    EXPECT_FALSE(tree.CreatePictureDirs(root));
    EXPECT_TRUE(PictureFiles::CreateNodeFolders(root, tree.Root())
                    .contains(QStringLiteral("商品图片根目录之外")));
    EXPECT_TRUE(Entries(outside).isEmpty());

    const PictureFolder all{root, {QStringLiteral("[P]所有类别")}};
    QTemporaryDir source;
    const QString picture = QDir(source.path()).filePath(QStringLiteral("red.png"));
    WriteFile(picture, "red");
    // AddPictures reports refused files by their file name in Failed.
    const PictureFiles::AddResult added = PictureFiles::AddPictures({picture}, all);
    EXPECT_EQ(added.Failed, QStringList{QStringLiteral("red.png")});
    EXPECT_TRUE(Entries(outside).isEmpty());

    // A file outside reached through the link is neither renamed nor deleted.
    WriteFile(QDir(outside).filePath(QStringLiteral("keep.png")), "keep");
    EXPECT_FALSE(
        PictureFiles::Rename(all, QStringLiteral("keep.png"), QStringLiteral("x")).isEmpty());
    // MoveToTrash returns false and Rename returns a reason for a file reached only through the
    // link. keep.png remains the only entry outside.
    EXPECT_FALSE(PictureFiles::MoveToTrash(all, QStringLiteral("keep.png")));
    EXPECT_EQ(Entries(outside), QStringList{QStringLiteral("keep.png")});

    // A picture that is a link to a file outside, or one leading nowhere, likewise.
    ASSERT_TRUE(QFile::remove(QDir(root).filePath(QStringLiteral("[P]所有类别"))));
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("[P]所有类别")));
    ASSERT_TRUE(QFile::link(QDir(outside).filePath(QStringLiteral("keep.png")),
                            QDir(root).filePath(QStringLiteral("[P]所有类别/link.png"))));
    ASSERT_TRUE(QFile::link(QDir(outside).filePath(QStringLiteral("new.png")),
                            QDir(root).filePath(QStringLiteral("[P]所有类别/new.png"))));
    EXPECT_FALSE(PictureFiles::MoveToTrash(all, QStringLiteral("link.png")));
    EXPECT_FALSE(
        PictureFiles::Rename(all, QStringLiteral("link.png"), QStringLiteral("y")).isEmpty());
    const QString newPicture = QDir(source.path()).filePath(QStringLiteral("new.png"));
    WriteFile(newPicture, "new");
    // Adding new.png would land on the dangling link, and writing through it would create
    // outside/new.png. Instead nothing is added and outside still holds only keep.png.
    EXPECT_TRUE(PictureFiles::AddPictures({newPicture}, all).Added.isEmpty());
    EXPECT_EQ(Entries(outside), QStringList{QStringLiteral("keep.png")});
}

TEST_F(PicturePathTreeTest, TreeEditorRenamesStayInsideTheRoot) {
    ProductTree tree;
    tree.LoadTree();
    ASSERT_TRUE(tree.CreatePictureDirs(root));
    PictureFolderMoves moves(tree);
    PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    // A name from before the editor refused separators, stored as it is.
    tree.ModifyNode(shirt, QStringLiteral("../../../../outside/shirt"), shirt->Info().PdtCode, {},
                    shirt->Info().Styles);
    // Apply returns the one folder it could not move, the shirt's old path. That folder stays
    // under its old name, and nothing appears outside.
    EXPECT_EQ(moves.Apply(root), QStringList{QStringLiteral("[P]所有类别/[P01]服装/[P0101]衬衫")});
    EXPECT_TRUE(Entries(outside).isEmpty());
    EXPECT_TRUE(QFileInfo(QDir(root).filePath(QStringLiteral("[P]所有类别/[P01]服装/[P0101]衬衫")))
                    .isDir());
}

} // namespace
