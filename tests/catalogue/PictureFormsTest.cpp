/*
 * GUI tests that drive the picture-folder form, the picture viewer, the root-folder dialog and the
 * tree editor through their widgets, as a user would. Each test starts with the database prepared,
 * the sample catalogue built, the master tree loaded, a login holding the picture-folder and
 * catalogue-edit rights, and a stored root setting that points at a scratch "pictures" folder;
 * then the form is registered and shown. ScriptedDialogs records the texts of the message boxes
 * shown and feeds answers, chosen files and folders, and actions for modal dialogs that a test
 * queued beforehand. Tests click nodes and buttons and then check the files on disk, the list
 * entries and the messages shown.
 */
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtDirFrm.h"
#include "catalogue/TPdtImage.h"
#include "catalogue/TPdtRootDirEditFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <unistd.h>

namespace {

// Presses and releases the mouse on the first button with this caption, so click handlers run as
// they would for a user; a missing caption fails the test without stopping it.
void ClickButton(const QWidget& form, const QString& caption) {
    for (TMyButton1* button : form.findChildren<TMyButton1*>()) {
        if (button->Caption() == caption) {
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Writes a solid-colour picture, its format taken from the file extension, and returns the path so
// calls can be chained.
QString MakePicture(const QString& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path));
    return path;
}

class PictureFormsTest : public DbTest {
protected:
    // The database comes first, before the catalogue, the tree, the login and the form that depend
    // on it.
    void SetUp() override {
        DbTest::SetUp();
        // The trash of these tests lives beside the pictures (same file system).
        previousData = qgetenv("XDG_DATA_HOME");
        // Pointing XDG_DATA_HOME into scratch puts the freedesktop trash at data/Trash, on the
        // same file system as the pictures; the old value is restored in TearDown.
        qputenv("XDG_DATA_HOME", QDir(scratch.path()).filePath(QStringLiteral("data")).toUtf8());
        root = QDir(scratch.path()).filePath(QStringLiteral("pictures"));
        source = QDir(scratch.path()).filePath(QStringLiteral("source"));
        QDir().mkpath(root);
        QDir().mkpath(source);
        QDir().mkpath(QDir(scratch.path()).filePath(QStringLiteral("data")));
        catalogue.Build();
        CommonInfo::Instance().LoadMasterTree();
        LoginInfo login; // the picture manager's right and the tree editor's
        login.Permissions[static_cast<int>(Permission::PictureFolders)] = true;
        login.Permissions[static_cast<int>(Permission::CatalogueEdit)] = true;
        CommonInfo::Instance().SetLogin(login);
        // Stores the scratch pictures folder as the root, with the other two setting fields at 1,
        // before the form is made, so the form starts with a usable root.
        SysDao().SetPdtDirSetting({root, 1, 1});
        form = new TPdtDirFrm;
        AppForms::Instance().Add(QStringLiteral("TPdtDirFrm"), form);
        form->show();
    }
    void TearDown() override {
        // The registered forms are cleared before the environment and the database are restored.
        AppForms::Instance().Clear();
        qputenv("XDG_DATA_HOME", previousData);
        DbTest::TearDown();
    }

    // Clicks the node in the form's tree, as the user does.
    void Pick(const char* code) {
        // The node is selected first and then its row is clicked at the centre, so the form
        // handles a real click on the current row.
        TPdtTreeFrm& frame = *form->TreeFrame();
        PdtNode* node = frame.Tree().FindCode(QString::fromLatin1(code));
        ASSERT_NE(node, nullptr) << code;
        frame.SelectNode(node);
        QTreeView* view = frame.View();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->currentIndex()).center());
    }
    // The shirt's folder, made, clicked and holding the given pictures.
    QString ShirtFolder(const QStringList& pictures = {}) {
        const QString folder =
            QDir(root).filePath(QStringLiteral("[P]所有类别/[P01]服装/[P0101]衬衫"));
        EXPECT_TRUE(QDir().mkpath(folder));
        // Each picture gets its own red shade (80, 120, ...), so the files differ.
        int shade = 40;
        for (const QString& name : pictures)
            MakePicture(QDir(folder).filePath(name), QSize(40, 30), QColor(shade += 40, 0, 0));
        Pick("P0101");
        EXPECT_EQ(form->Folder(), folder);
        return folder;
    }
    void Choose(int list, const QString& value) {
        // Picks the style combo box by index from the query frame; the assert catches a value the
        // box doesn't offer, where findText would give -1 and clear the choice.
        QComboBox* box = form->QueryFrame()->StyleLists().value(list);
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(box->findText(value));
        ASSERT_EQ(box->currentText(), value);
    }

    CatalogueFixture catalogue;
    ScriptedDialogs dialogs;
    QTemporaryDir scratch;
    QByteArray previousData;
    QString root;
    QString source;
    TPdtDirFrm* form = nullptr;
};

TEST_F(PictureFormsTest, AMissingNodeFolderIsOfferedAndMadeWithItsSubtree) {
    Pick("P0102");
    // Only the question is shown, and unanswered questions count as No, so no folder is made.
    EXPECT_EQ(dialogs.Texts(),
              QStringList{QStringLiteral("此商品或类别节点图片目录不存在,是否生成这个目录?")});
    EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath(QStringLiteral("[P]所有类别"))));

    // The parent's folder may be missing, not the one above it.
    dialogs.Clear();
    dialogs.AnswerQuestions({true});
    Pick("P0102");
    // Answered Yes while both the parent and the top folder are missing: a single warning is
    // expected.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning).size(), 1)
        << dialogs.Texts().join('|').toStdString();
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("[P]所有类别")));
    dialogs.Clear();
    dialogs.AnswerQuestions({true});
    Pick("P0102");
    // With the top folder made, Yes builds the node's subtree and the second text is the
    // completion message.
    EXPECT_EQ(dialogs.Texts().value(1), QStringLiteral("生成完毕!"));
    EXPECT_TRUE(QFileInfo(QDir(root).filePath(
                              QStringLiteral("[P]所有类别/[P01]服装/[P0102]外套/[P010201]夹克")))
                    .isDir());
    EXPECT_TRUE(form->Folder().endsWith(QStringLiteral("[P0102]外套")));
    EXPECT_EQ(form->QueryFrame()->NameBox()->text(), QStringLiteral("外套"));
}

TEST_F(PictureFormsTest, AddingSeveralFilesNeverOverwritesAndDeletingAsksThenUsesTheTrash) {
    const QString folder = ShirtFolder();
    const QString red =
        MakePicture(QDir(source).filePath(QStringLiteral("red.png")), {20, 20}, Qt::red);
    const QString blue =
        MakePicture(QDir(source).filePath(QStringLiteral("blue.jpg")), {20, 20}, Qt::blue);
    // The open-file dialog returns red, so the add button copies it; AddFiles then adds blue and
    // red again, and red gets one warning that names it, since it is never overwritten.
    dialogs.QueueOpenFile(red);
    ClickButton(*form, QStringLiteral("向此目录添加商品图片"));
    form->AddFiles({blue, red});
    EXPECT_EQ(Entries(form->FileList()),
              (QStringList{QStringLiteral("blue.jpg"), QStringLiteral("red.png")}));
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning).size(), 1);
    EXPECT_TRUE(
        dialogs.Texts(ScriptedDialogs::Kind::Warning).value(0).contains(QStringLiteral("red.png")));

    form->FileList()->setCurrentRow(1);
    dialogs.Clear();
    // The first delete question gets No by default, so the file stays.
    ClickButton(*form, QStringLiteral("删除选定文件")); // answered No
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("red.png"))));
    dialogs.AnswerQuestions({true});
    ClickButton(*form, QStringLiteral("删除选定文件"));
    // Both delete clicks asked, and the confirmed one moved the file into the trash under the
    // scratch data folder.
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Question).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("red.png"))));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(scratch.path()).filePath(QStringLiteral("data/Trash/files/red.png"))));
    EXPECT_EQ(Entries(form->FileList()), QStringList{QStringLiteral("blue.jpg")});
}

TEST_F(PictureFormsTest, RenamingBySpecificationAndByATypedName) {
    const QString folder = ShirtFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
    // Row 0 (a.png) is renamed by colour 红, size XL and number 2, and the list keeps the renamed
    // file selected.
    form->FileList()->setCurrentRow(0);
    Choose(0, QStringLiteral("红"));
    Choose(1, QStringLiteral("XL"));
    form->NumberBox()->setText(QStringLiteral("2"));
    ClickButton(*form, QStringLiteral("按当前规格重命名图片文件"));
    EXPECT_TRUE(
        QFileInfo::exists(QDir(folder).filePath(QStringLiteral("衬衫_颜色[红]尺码[XL][2].png"))));
    EXPECT_EQ(form->FileList()->currentItem()->text(),
              QStringLiteral("衬衫_颜色[红]尺码[XL][2].png"));

    // A refused name and a name already taken leave the folder as it was.
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    // The first name leaves the folder and the second is taken; each shows exactly one dialog and
    // leaves the files as they were, and nothing is written one level up.
    for (const QString& name : {QStringLiteral("../逃出"), QStringLiteral("b")}) {
        dialogs.Clear();
        form->FreeNameBox()->setText(name);
        ClickButton(*form, QStringLiteral("自定义命名图片文件"));
        EXPECT_EQ(dialogs.Shown().size(), 1) << name.toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);
    }
    EXPECT_FALSE(
        QFileInfo::exists(QDir(root).filePath(QStringLiteral("[P]所有类别/[P01]服装/逃出.png"))));

    // The current item is still the renamed file, so it becomes 正面.png next to b.png.
    form->FreeNameBox()->setText(QStringLiteral("正面"));
    ClickButton(*form, QStringLiteral("自定义命名图片文件"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("b.png"), QStringLiteral("正面.png")}));
}

// Makes a folder unwritable even for root (immutable), else by its mode;
// false when neither works here.
bool LockFolder(const QString& folder, bool lock) {
    // A non-root user loses write access by dropping owner write; root ignores mode bits, so the
    // immutable flag is used, and a failing chattr gives false.
    if (::geteuid() != 0)
        return QFile::setPermissions(folder,
                                     lock ? QFile::ReadOwner | QFile::ExeOwner
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QProcess::execute(QStringLiteral("chattr"),
                             {lock ? QStringLiteral("+i") : QStringLiteral("-i"), folder}) == 0;
}

TEST_F(PictureFormsTest, ARenameThatFailsSaysWhy) {
    const QString folder = ShirtFolder({QStringLiteral("a.png"), QStringLiteral("b.png")});
    const QStringList before = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Selects row 0, types the name, clicks the free-name button and returns the first dialog
    // text, or an empty string when none was shown.
    const auto renameTo = [&](const QString& name) {
        dialogs.Clear();
        form->FileList()->setCurrentRow(0);
        form->FreeNameBox()->setText(name);
        ClickButton(*form, QStringLiteral("自定义命名图片文件"));
        return dialogs.Texts().value(0);
    };
    // The name refused, a file of that name there already.
    EXPECT_TRUE(renameTo(QStringLiteral("x/y")).contains(QStringLiteral("不能包含")));
    EXPECT_EQ(renameTo(QStringLiteral("b")),
              QStringLiteral("重命名失败:此目录中已有名为“b.png”的文件,请换一个名称!"));
    // The same when the specification's name is taken.
    QFile::copy(QDir(folder).filePath(QStringLiteral("b.png")),
                QDir(folder).filePath(QStringLiteral("衬衫_颜色[红]尺码[XL][1].png")));
    Choose(0, QStringLiteral("红"));
    Choose(1, QStringLiteral("XL"));
    dialogs.Clear();
    form->FileList()->setCurrentRow(0);
    ClickButton(*form, QStringLiteral("按当前规格重命名图片文件"));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{QStringLiteral("重命名失败:此目录中已有名为“衬衫_颜色[红]尺码[XL][1]"
                                         ".png”的文件,请换一个名称!")});
    QFile::remove(QDir(folder).filePath(QStringLiteral("衬衫_颜色[红]尺码[XL][1].png")));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);

    // No right to change the folder.
    if (!LockFolder(folder, true))
        GTEST_SKIP() << "no way to make a folder unwritable here";
    const QString noRight = renameTo(QStringLiteral("c"));
    // Unlocked before checking, so the scratch folder can still be removed even when an
    // expectation fails.
    LockFolder(folder, false);
    EXPECT_EQ(noRight, QStringLiteral("重命名失败:没有权限修改目录“%1”中的文件!").arg(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), before);
}

TEST_F(PictureFormsTest, TheRootQuestionIsAskedOnlyWhileTheFormIsOpen) {
    // With the root cleared, the form is shown and closed at once; waiting 700 ms covers the
    // half-second delay, and no question may appear.
    form->hide();
    SysDao().SetPdtDirSetting({QString(), -1, -1});
    form->show();
    form->close();
    QTest::qWait(700);
    EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Question).isEmpty())
        << dialogs.Texts().join('|').toStdString();

    // Left open, it asks half a second after showing.
    form->show();
    QTest::qWait(700);
    EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Question),
              QStringList{QStringLiteral("您还未为您的商品树设定根目录,是否现在设定?")});
}

TEST_F(PictureFormsTest, AnUnreadableFileShowsAMessageInThePreviewAndTheViewer) {
    const QString folder = ShirtFolder();
    QFile bad(QDir(folder).filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    Pick("P0101");
    // An undecodable file still appears in the list; the preview shows the message text and no
    // pixmap.
    EXPECT_EQ(form->Preview()->text(), QStringLiteral("无法读取此图片"));
    EXPECT_TRUE(form->Preview()->pixmap().isNull());
    EXPECT_EQ(Entries(form->FileList()), QStringList{QStringLiteral("broken.png")});

    QString shown;
    // The queued action runs when the viewer opens modally; zooming the unreadable file still
    // shows the message in panel 2.
    dialogs.QueueModal([&](QDialog& dialog) {
        auto& viewer = static_cast<TPdtImage&>(dialog);
        viewer.ZoomIn();
        shown = viewer.Panel(2)->text();
    });
    form->ViewPicture();
    EXPECT_EQ(shown, QStringLiteral("无法读取此图片"));
}

TEST_F(PictureFormsTest, TheViewerPagesThroughTheFolderAndZoomsByStep) {
    ShirtFolder({QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")});
    // Row 1 is 2.png. The panels read position, name, size and zoom; two zoom-ins go
    // 100%→150%→200%, so the width goes 40→80.
    form->FileList()->setCurrentRow(1);
    QStringList seen;
    dialogs.QueueModal([&](QDialog& dialog) {
        auto& viewer = static_cast<TPdtImage&>(dialog);
        const auto panels = [&] {
            return QStringList{viewer.Panel(0)->text(), viewer.Panel(1)->text(),
                               viewer.Panel(2)->text(), viewer.Panel(3)->text()}
                .join(QLatin1Char(' '));
        };
        seen << panels();
        viewer.ZoomIn();
        viewer.ZoomIn();
        seen << panels() + QStringLiteral(" %1").arg(viewer.Picture()->pixmap().width());
        // Two Next clicks from 2/3 stop at 3/3, and paging brings the zoom back to 100%; ZoomOut
        // then gives 75%, so the width is 40 × 0.75 = 30.
        viewer.Next();
        viewer.Next();
        seen << panels();
        viewer.ZoomOut();
        seen << panels() + QStringLiteral(" %1").arg(viewer.Picture()->pixmap().width());
        viewer.ActualSize();
        viewer.Previous();
        seen << panels();
    });
    form->ViewPicture();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("2/3 2.png 40x30 100%"),
                                 QStringLiteral("2/3 2.png 40x30 200% 80"),
                                 QStringLiteral("3/3 3.png 40x30 100%"),
                                 QStringLiteral("3/3 3.png 40x30 75% 30"),
                                 QStringLiteral("2/3 2.png 40x30 100%")}));
    // Paging inside the viewer leaves the form's selected row at 1.
    EXPECT_EQ(form->FileList()->currentRow(), 1);
}

TEST_F(PictureFormsTest, ARootRemovedFromDiskIsResetWhenTheFormIsShown) {
    form->hide();
    // A root that no longer exists is checked when the form is shown: a message appears, and the
    // stored root is cleared with the create flag at -1.
    SysDao().SetPdtDirSetting({root + QStringLiteral("/gone"), 1, 1});
    form->show();
    EXPECT_EQ(dialogs.Texts().value(0),
              QStringLiteral("您设定商品图片根目录检测失败,请检查是否已被移除,并重新进行设定!"));
    const PdtDirInfo stored = SysDao().GetPdtDirSetting();
    EXPECT_EQ(stored.PdtRootDir, QString());
    EXPECT_EQ(stored.PdtCreateFlg, -1);
}

TEST_F(PictureFormsTest, TheRootDialogSetsACustomFolderAndTheTreeIsBuiltUnderIt) {
    form->hide();
    SysDao().SetPdtDirSetting({QString(), -1, -1});
    form->show();
    const QString chosen = QDir(scratch.path()).filePath(QStringLiteral("chosen"));
    QDir().mkpath(chosen);
    dialogs.AnswerQuestions({true});
    // Inside the root dialog: the custom option with no folder is refused with a message, then a
    // folder is picked through Browse and OK is clicked.
    dialogs.QueueModal([&](QDialog& dialog) {
        auto& rootForm = static_cast<TPdtRootDirEditFrm&>(dialog);
        rootForm.CustomOption()->setChecked(true);
        ClickButton(rootForm, QStringLiteral("确定")); // empty custom folder: refused
        dialogs.QueueFolder(chosen);
        ClickButton(rootForm, QStringLiteral("浏览"));
        ClickButton(rootForm, QStringLiteral("确定"));
    });
    // The build button asks to set the root first; answering Yes opens the root dialog, and the
    // tree is then built under the chosen folder.
    ClickButton(*form, QStringLiteral("按商品树结构生成图片目录"));
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{QStringLiteral("您还未为您的商品树设定根目录,是否现在设定?"),
                           QStringLiteral("您选择了自定义目录,但是目录为空!"),
                           QStringLiteral("建立商品树图片目录成功!")}));
    const PdtDirInfo stored = SysDao().GetPdtDirSetting();
    EXPECT_EQ(stored.PdtRootDir, chosen);
    EXPECT_EQ(stored.PdtCreateFlg, 1);
    EXPECT_EQ(stored.PdtRootDirType, 1);
    EXPECT_TRUE(
        QFileInfo(QDir(chosen).filePath(QStringLiteral("[P]所有类别/[P02]鞋类/[P0201]跑鞋")))
            .isDir());
}

TEST_F(PictureFormsTest, SavingTheTreeEditorTakesARenamedProductsPicturesAlong) {
    const QString folder = ShirtFolder({QStringLiteral("a.png")});
    auto* editor = new TPdtCtrlFrm;
    AppForms::Instance().Add(QStringLiteral("TPdtCtrlFrm"), editor);
    editor->show();
    // The tree editor's own tree is edited: the shirt is renamed with its code kept, then saved.
    ProductTree& tree = editor->TreeFrame()->EditTree();
    PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    tree.ModifyNode(shirt, QStringLiteral("T恤"), QStringLiteral("P0101"), {},
                    shirt->Info().Styles);
    dialogs.Clear();
    editor->SaveTree();
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("保存成功!")});
    // Saving moved the old shirt folder, with its pictures, to the folder named after the new
    // name.
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(
        QDir(root).filePath(QStringLiteral("[P]所有类别/[P01]服装/[P0101]T恤/a.png"))));
}

} // namespace
