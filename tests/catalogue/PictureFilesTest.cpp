/*
 * Tests the catalogue's picture-folder code against real temporary directories: one nested folder
 * per product-tree node, moving folders after nodes are renamed or recoded, copying, listing and
 * renaming picture files, vetting typed names, and the zoom and preview size arithmetic. Before
 * each folder test, the fixture prepares the test database, builds the sample catalogue in it and
 * loads that into a ProductTree. Folder names are "[code]name" for each node, nested under the
 * parent's folder. The helpers write, read and list files, so each expectation compares what is
 * actually on disk.
 */
#include "core/catalogue/PictureFiles.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/PictureFolderMoves.h"
#include "core/catalogue/ProductTree.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Being a gtest fatal assertion inside a helper, a failed open returns only from this function, so
// the calling test carries on and fails later on content.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, so content comparisons fail instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every folder under `root`, relative, sorted.
QStringList Folders(const QString& root) {
    QStringList found;
    // Only directories are walked, recursively and without . and .., so files inside the tree
    // never show up in the comparison.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // Sorting makes the result independent of the iterator's order.
    found.sort();
    return found;
}

class PictureFoldersTest : public DbTest {
protected:
    // Order matters: the database comes first, then the sample catalogue is written to it, then
    // the tree is loaded from it; root is a fresh temporary directory for each test.
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        tree.LoadTree();
        root = pictures.path();
    }

    CatalogueFixture catalogue;
    ProductTree tree;
    QTemporaryDir pictures;
    QString root;
};

// Expected folder paths relative to the root, each one the parent's path plus "/[code]name",
// matching the sample tree the fixture builds.
const QString All = QStringLiteral("[P]所有类别");
const QString Clothes = All + QStringLiteral("/[P01]服装");
const QString Shirt = Clothes + QStringLiteral("/[P0101]衬衫");
const QString Coats = Clothes + QStringLiteral("/[P0102]外套");
const QString Jacket = Coats + QStringLiteral("/[P010201]夹克");
const QString Shoes = All + QStringLiteral("/[P02]鞋类");
const QString Runners = Shoes + QStringLiteral("/[P0201]跑鞋");

TEST_F(PictureFoldersTest, TheWholeTreeGivesOneNestedFolderPerNode) {
    ASSERT_TRUE(tree.CreatePictureDirs(root));
    QStringList expected = {All, Clothes, Shirt, Coats, Jacket, Shoes, Runners};
    expected.sort();
    EXPECT_EQ(Folders(root), expected);
    EXPECT_EQ(PictureFiles::NodeFolder(root, tree.FindCode(QStringLiteral("P010201"))).Path().Path,
              QDir(root).filePath(Jacket));
}

// With only the top folder there, making P0102's folders creates the missing parent P01 and
// P0102's whole subtree, but not the sibling Shirt or the Shoes branch; an empty return means
// success.
TEST_F(PictureFoldersTest, ANodeGetsItsSubtreeAndAMissingParentButNothingHigher) {
    ASSERT_TRUE(QDir(root).mkpath(All));
    ASSERT_EQ(PictureFiles::CreateNodeFolders(root, tree.FindCode(QStringLiteral("P0102"))),
              QString());
    QStringList expected = {All, Clothes, Coats, Jacket};
    expected.sort();
    EXPECT_EQ(Folders(root), expected);

    // Two levels missing above the node: refused, nothing made.
    QTemporaryDir empty;
    // A non-empty return is the error text: with both P0102 and P01 missing, the call is refused
    // and the empty directory stays empty.
    EXPECT_NE(
        PictureFiles::CreateNodeFolders(empty.path(), tree.FindCode(QStringLiteral("P010201"))),
        QString());
    EXPECT_TRUE(Folders(empty.path()).isEmpty());
}

TEST_F(PictureFoldersTest, FoldersFollowARenamedProductAndARecodedCategory) {
    ASSERT_TRUE(tree.CreatePictureDirs(root));
    WriteFile(QDir(root).filePath(Jacket + QStringLiteral("/front.png")), "jacket");
    WriteFile(QDir(root).filePath(Shirt + QStringLiteral("/a.jpg")), "shirt");
    // The moves object is made before the edits, so it holds the tree as it was and can compare it
    // with the saved tree.
    PictureFolderMoves moves(tree);

    PdtNode* jacket = tree.FindCode(QStringLiteral("P010201"));
    tree.ModifyNode(jacket, QStringLiteral("风衣"), jacket->Info().PdtCode, {},
                    jacket->Info().Styles);
    // Recoding the parent from P0102 to P0109 also recodes the child, so the jacket's folder is
    // expected as [P010901] under [P0109]大衣.
    PdtNode* coats = tree.FindCode(QStringLiteral("P0102"));
    tree.ModifyNode(coats, QStringLiteral("大衣"), QStringLiteral("P0109"), {},
                    coats->Info().Styles);
    tree.SaveTree();
    // Apply returns the paths it could not move; empty means every move succeeded.
    EXPECT_TRUE(moves.Apply(root).isEmpty());

    const QString newJacket = Clothes + QStringLiteral("/[P0109]大衣/[P010901]风衣");
    EXPECT_EQ(ReadFile(QDir(root).filePath(newJacket + QStringLiteral("/front.png"))), "jacket");
    EXPECT_EQ(ReadFile(QDir(root).filePath(Shirt + QStringLiteral("/a.jpg"))), "shirt");
    // The old Coats folder is gone, so the folders were moved and not copied.
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath(Coats)));
    // The snapshot moved on: nothing more to do.
    EXPECT_TRUE(moves.PendingMoves().isEmpty());
}

// Shirt is renamed to T恤 while a folder of that new name already exists, and the runners node is
// deleted.
TEST_F(PictureFoldersTest, AFolderInTheWayIsReportedAndARemovedNodeKeepsItsFolder) {
    ASSERT_TRUE(tree.CreatePictureDirs(root));
    PictureFolderMoves moves(tree);
    PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    tree.ModifyNode(shirt, QStringLiteral("T恤"), QStringLiteral("P0101"), {},
                    shirt->Info().Styles);
    ASSERT_TRUE(QDir(root).mkpath(Clothes + QStringLiteral("/[P0101]T恤")));
    tree.DeleteNode(tree.FindCode(QStringLiteral("P0201")));

    // Only the blocked move is reported, by the old relative path, and the old folder stays; the
    // deleted node's folder is left on disk.
    EXPECT_EQ(moves.Apply(root), QStringList{Shirt});
    EXPECT_TRUE(QFileInfo(QDir(root).filePath(Shirt)).isDir());
    EXPECT_TRUE(QFileInfo(QDir(root).filePath(Runners)).isDir());
}

// AddPictures reports bare file names in three lists: copied, skipped because the target already
// has that name, and failed because the source could not be copied (here it does not exist).
TEST(PictureFilesTest, AddingCopiesEachFileOnceAndNeverOverwrites) {
    QTemporaryDir source, folder;
    const PictureFolder target{folder.path(), {}};
    const QString first = QDir(source.path()).filePath(QStringLiteral("红.png"));
    const QString second = QDir(source.path()).filePath(QStringLiteral("b.jpg"));
    WriteFile(first, "first copy");
    WriteFile(second, "b");
    WriteFile(QDir(folder.path()).filePath(QStringLiteral("b.jpg")), "kept");

    auto result = PictureFiles::AddPictures(
        {first, second, QDir(source.path()).filePath(QStringLiteral("gone.png"))}, target);
    EXPECT_EQ(result.Added, QStringList{QStringLiteral("红.png")});
    EXPECT_EQ(result.Skipped, QStringList{QStringLiteral("b.jpg")});
    EXPECT_EQ(result.Failed, QStringList{QStringLiteral("gone.png")});
    EXPECT_EQ(ReadFile(QDir(folder.path()).filePath(QStringLiteral("b.jpg"))), "kept");

    // Changing the source and adding it again skips it, and the first copy's content stays.
    WriteFile(first, "second copy");
    result = PictureFiles::AddPictures({first}, target);
    EXPECT_EQ(result.Skipped, QStringList{QStringLiteral("红.png")});
    EXPECT_EQ(ReadFile(QDir(folder.path()).filePath(QStringLiteral("红.png"))), "first copy");
    EXPECT_EQ(PictureFiles::ListPictures(folder.path()),
              (QStringList{QStringLiteral("b.jpg"), QStringLiteral("红.png")}));
}

// SpecName gives name_spec[number]; Rename keeps the old extension with its case (.JPG) and
// returns an empty string on success.
TEST(PictureFilesTest, RenamingKeepsTheExtensionAndRefusesAnExistingName) {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const PictureFolder place{folder.path(), {}};
    WriteFile(dir.filePath(QStringLiteral("x.JPG")), "x");
    WriteFile(dir.filePath(QStringLiteral("y.png")), "y");
    const QString spec = PictureFiles::SpecName(
        QStringLiteral("衬衫"), QStringLiteral("颜色[红]尺码[XL]"), QStringLiteral("2"));
    EXPECT_EQ(spec, QStringLiteral("衬衫_颜色[红]尺码[XL][2]"));
    EXPECT_EQ(PictureFiles::Rename(place, QStringLiteral("x.JPG"), spec), QString());
    EXPECT_EQ(ReadFile(dir.filePath(spec + QStringLiteral(".JPG"))), "x");

    WriteFile(dir.filePath(QStringLiteral("z.png")), "z");
    EXPECT_EQ(PictureFiles::Rename(place, QStringLiteral("z.png"), QStringLiteral("y")),
              QStringLiteral("重命名失败:此目录中已有名为“y.png”的文件,请换一个名称!"));
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("y.png"))), "y");
    EXPECT_EQ(ReadFile(dir.filePath(QStringLiteral("z.png"))), "z");
}

// Each row pairs a name with whether CheckFreeName must refuse it: empty, ".", "..", path
// separators, reserved punctuation, tabs, newlines and a leading space are refused; inner dots,
// inner spaces and Chinese text pass.
TEST(PictureFilesTest, FreeNamesThatLeaveTheFolderOrBreakTheFileSystemAreRefused) {
    const struct {
        const char* name;
        bool refused;
    } cases[] = {
        {"正面照", false}, {"front view 1", false}, {"a.b", false}, {"", true},    {"../x", true},
        {"..", true},      {"a/b", true},           {"a\\b", true}, {"a:b", true}, {"a*b", true},
        {"a?b", true},     {"a\"b", true},          {"a<b", true},  {"a>b", true}, {"a|b", true},
        {"a\tb", true},    {"a\nb", true},          {" a", true},   {".", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!PictureFiles::CheckFreeName(QString::fromUtf8(c.name)).isEmpty(), c.refused)
            << c.name;
}

TEST(PictureZoomTest, StepsMapToThePercentagesAndStopAtTheEnds) {
    // Expected percentage for each step index from 0 to LastStep (16); step 7 is 100%.
    const int percents[] = {5,   10,  15,  25,  30,   50,   75,   100, 150,
                            200, 300, 500, 750, 1000, 2000, 3000, 5000};
    for (int step = 0; step <= PictureZoom::LastStep; ++step)
        EXPECT_EQ(PictureZoom::Percent(step), percents[step]) << step;
    EXPECT_EQ(PictureZoom::Percent(PictureZoom::ActualStep), 100);
    // StepIn and StepOut stop at 16 and 0 and otherwise move a single step.
    EXPECT_EQ(PictureZoom::StepIn(16), 16);
    EXPECT_EQ(PictureZoom::StepOut(0), 0);
    EXPECT_EQ(PictureZoom::StepIn(7), 8);
    EXPECT_EQ(PictureZoom::StepOut(7), 6);
    // Step 2 is 15%: 33 × 0.15 = 4.95 and 21 × 0.15 = 3.15, truncated to 4 × 3.
    EXPECT_EQ(PictureZoom::Zoomed(QSize(33, 21), 2), QSize(4, 3)); // 15 %, cut off
    EXPECT_EQ(PictureZoom::Zoomed(QSize(800, 600), 16), QSize(40000, 30000));
    // Step 12 (1000%, giving 8000 × 6000) is allowed for this picture, while step 16 (5000%, 40000
    // × 30000) is not.
    EXPECT_TRUE(PictureZoom::Allowed(QSize(800, 600), 12));
    EXPECT_FALSE(PictureZoom::Allowed(QSize(800, 600), 16));
}

TEST(PictureFilesTest, ThePreviewKeepsSmallPicturesAndFitsLargeOnes) {
    const QSize area(234, 321);
    EXPECT_EQ(PictureFiles::PreviewSize(QSize(100, 80), area), QSize(100, 80));
    // 800 × 600 in a 234 × 321 area: the width limits, so the height becomes 600 × 234 / 800 =
    // 175.5, truncated to 175.
    EXPECT_EQ(PictureFiles::PreviewSize(QSize(800, 600), area), QSize(234, 175));
    // 300 × 1000: the height limits, so the width becomes 300 × 321 / 1000 = 96.3, truncated to
    // 96; an empty size gives an invalid QSize.
    EXPECT_EQ(PictureFiles::PreviewSize(QSize(300, 1000), area), QSize(96, 321));
    EXPECT_EQ(PictureFiles::PreviewSize(QSize(0, 0), area), QSize());
}

} // namespace
