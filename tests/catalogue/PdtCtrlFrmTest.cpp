/*
 * Tests the catalogue tree editor TPdtCtrlFrm together with TPdtEditFrm, the modal dialog it opens
 * to add or change a node. The fixture builds the catalogue tables, loads the shared master tree,
 * and grants the catalogue-edit permission before it creates, registers and shows both forms.
 * Tests drive the UI with real mouse and key events. ScriptedDialogs records every message and
 * answers them: QueueModal runs a callback on the next modal dialog, and AnswerQuestions supplies
 * yes/no replies in order. Changes stay in the form's own tree until a toolbar save or closing the
 * form writes them. Writing also raises the master tree's revision, which lets other tree frames
 * pick up the change with SyncTree.
 */
#include "app/TMainFrm.h"
#include "catalogue/TPdtCtrlFrm.h"
#include "catalogue/TPdtEditFrm.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "shell/AppForms.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/Toolbar.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>

namespace {

// Records a test failure and returns nullptr when no button has the caption; Click then does
// nothing.
TMyButton1* Button(const QWidget& form, const QString& caption) {
    for (TMyButton1* button : form.findChildren<TMyButton1*>())
        if (button->Caption() == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Sends a press and then a release on the button, as a mouse click would.
void Click(const QWidget& form, const QString& caption) {
    if (TMyButton1* button = Button(form, caption)) {
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
}

// Types text key by key (QTest::keyClicks handles Latin-1 only).
void Type(QWidget* box, const QString& text) {
    // Each character goes out as a key event with no key code and the character as its text, so
    // key filters on the box see every character (the dropped '/' below relies on this).
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

QStringList Entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Picks a group in the dialog's list of every group and binds it.
void Bind(TPdtEditFrm& edit, const QString& group) {
    const QList<QListWidgetItem*> found = edit.AllStylesList()->findItems(group, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << group.toStdString();
    edit.AllStylesList()->setCurrentItem(found.first());
    Click(edit, QStringLiteral("<-绑定到商品"));
}

// Captions of the rows a tree frame shows, depth-first, indented by level.
QStringList Shown(const TPdtTreeFrm& frame) {
    QStringList rows;
    QAbstractItemModel* model = frame.View()->model();
    // Held in a std::function so the lambda can call itself. Only column 0 is read, and each level
    // adds two spaces.
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent,
                                                                  int depth) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex index = model->index(r, 0, parent);
            rows << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
            walk(index, depth + 1);
        }
    };
    walk({}, 0);
    return rows;
}

class PdtCtrlFrmTest : public DbTest {
protected:
    // The login with the CatalogueEdit permission is set before either form is made. Both forms
    // are registered under their class names, and the editor is shown before each test.
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        CommonInfo::Instance().LoadMasterTree();
        LoginInfo login; // the tree editor's right
        login.Permissions[static_cast<int>(Permission::CatalogueEdit)] = true;
        CommonInfo::Instance().SetLogin(login);
        edit = new TPdtEditFrm;
        AppForms::Instance().Add(QStringLiteral("TPdtEditFrm"), edit);
        form = new TPdtCtrlFrm;
        AppForms::Instance().Add(QStringLiteral("TPdtCtrlFrm"), form);
        form->show();
    }
    void TearDown() override {
        // The forms are cleared before the database is taken down.
        AppForms::Instance().Clear();
        DbTest::TearDown();
    }

    TPdtTreeFrm& Frame() const { return *form->TreeFrame(); }
    PdtNode* Node(const char* code) const {
        return Frame().Tree().FindCode(QString::fromLatin1(code));
    }
    // Clicks the node in the editor's tree, as the user does.
    void Pick(const char* code) {
        // A null code picks the root. The node is selected in code first, so a mouse click at the
        // centre of the current row then gives the view a real click on it; the assert checks that
        // the click kept that node.
        PdtNode* node = code ? Node(code) : Frame().Tree().Root();
        ASSERT_NE(node, nullptr) << code;
        Frame().SelectNode(node);
        QTreeView* view = Frame().View();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->currentIndex()).center());
        ASSERT_EQ(Frame().SelectedNode(), node);
    }
    // Toolbar entries are ToolbarPicture widgets found by caption, clicked by a mouse press and
    // release.
    void Toolbar(const QString& caption) {
        for (ToolbarPicture* picture : form->findChildren<ToolbarPicture*>()) {
            if (picture->Caption() == caption) {
                QTest::mousePress(picture, Qt::LeftButton);
                QTest::mouseRelease(picture, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no picture " << caption.toStdString();
    }
    // The stored groups of a product in binding order.
    static QString StoredGroups(const QString& code) {
        // group_concat over the product's rows in StyleIndex order. When a product has no
        // bindings, the result is null and reads as an empty string.
        return Value(QStringLiteral("select group_concat(StyleName, ',') from (select StyleName "
                                    "from PdtStyle join StyleDefine on StyleDefine.Id = StyleId "
                                    "where PdtCode = '%1' order by StyleIndex)")
                         .arg(code))
            .toString();
    }
    static QString StoredNode(const QString& code) {
        // The name, parent code, SortFlg and remark joined by '|'. In these tests, categories
        // store SortFlg 1 and products store 0.
        return Value(QStringLiteral("select Pdt_Name || '|' || ParentCode || '|' || SortFlg || "
                                    "'|' || Rem from ProductDefine where PdtCode = '%1'")
                         .arg(code))
            .toString();
    }

    ScriptedDialogs dialogs;
    CatalogueFixture catalogue;
    TPdtEditFrm* edit = nullptr;
    TPdtCtrlFrm* form = nullptr;
};

TEST_F(PdtCtrlFrmTest, AddsACategoryAndAProductThatOtherFormsSeeAfterClosing) {
    // Made before any edit, so SyncTree shows whether it sees the change later.
    TPdtTreeFrm other; // a product form's tree, made before the editing
    other.InitTree();
    const QString storedBefore = CatalogueFixture::StoredText();

    // With the root picked, the proposed category code is P03, following the existing P01 and P02.
    Pick(nullptr);
    dialogs.QueueModal([](QDialog& d) {
        auto& dialog = static_cast<TPdtEditFrm&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("类别信息"));
        EXPECT_EQ(dialog.HeaderLabel()->text(), QStringLiteral("新增类别信息"));
        EXPECT_EQ(dialog.NameLabel()->text(), QStringLiteral("类别名称"));
        EXPECT_EQ(dialog.CodeLabel()->text(), QStringLiteral("类别编码"));
        EXPECT_EQ(dialog.ConfirmButton()->Caption(), QStringLiteral("确认添加"));
        EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("新类别名称"));
        EXPECT_EQ(dialog.CodeBox()->text(), QStringLiteral("P03"));
        EXPECT_FALSE(dialog.BindingArea()->isVisible()); // categories bind nothing
        // The name is selected: typing replaces the proposal.
        Type(dialog.NameBox(), QStringLiteral("箱包"));
        QTest::keyClick(dialog.NameBox(), Qt::Key_Return); // Enter confirms
    });
    Click(*form, QStringLiteral("新增下级类别"));
    EXPECT_EQ(Frame().GetSelectedPdt().PdtCode, QStringLiteral("P03"));
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("箱包"));

    // Under the new P03, the first product code proposed is P0301. Binding 尺码 twice shows one
    // message and keeps the binding order 尺码, 颜色.
    dialogs.QueueModal([](QDialog& d) {
        auto& dialog = static_cast<TPdtEditFrm&>(d);
        EXPECT_EQ(dialog.HeaderLabel()->text(), QStringLiteral("新增商品信息"));
        EXPECT_TRUE(dialog.BindingArea()->isVisible());
        EXPECT_EQ(Entries(dialog.AllStylesList()), (QStringList{"颜色", "尺码"}));
        EXPECT_EQ(dialog.CodeBox()->text(), QStringLiteral("P0301"));
        dialog.NameBox()->setText(QStringLiteral("双肩背包"));
        dialog.RemBox()->setPlainText(QStringLiteral("帆布"));
        Bind(dialog, QStringLiteral("尺码"));
        Bind(dialog, QStringLiteral("颜色"));
        Bind(dialog, QStringLiteral("尺码")); // refused, one entry kept
        EXPECT_EQ(Entries(dialog.BoundList()), (QStringList{"尺码", "颜色"}));
        Click(dialog, QStringLiteral("确认添加"));
    });
    Click(*form, QStringLiteral("新增下级商品"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"该规格已经存在!"});
    // Each add opened the node dialog once.
    EXPECT_EQ(dialogs.ModalForms(), (QStringList{"TPdtEditFrm", "TPdtEditFrm"}));
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("双肩背包"));
    EXPECT_EQ(form->CodeBox()->text(), QStringLiteral("P0301"));
    EXPECT_EQ(Entries(form->StyleList()), (QStringList{"尺码", "颜色"}));

    // Nothing is stored, and no other tree changes, before the editor saves.
    EXPECT_EQ(CatalogueFixture::StoredText(), storedBefore);
    EXPECT_FALSE(other.SyncTree());

    // Closing saves once and shows one success message. The table grows from 6 rows to 8, and the
    // master tree revision becomes 1.
    dialogs.Clear();
    form->close();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    EXPECT_EQ(StoredNode(QStringLiteral("P03")), QStringLiteral("箱包|P|1|"));
    EXPECT_EQ(StoredNode(QStringLiteral("P0301")), QStringLiteral("双肩背包|P03|0|帆布"));
    EXPECT_EQ(StoredGroups(QStringLiteral("P0301")), QStringLiteral("尺码,颜色"));
    EXPECT_EQ(Count(QStringLiteral("ProductDefine")), 8);
    EXPECT_EQ(CommonInfo::Instance().MasterTree().TreeRevision(), 1);

    // The other frame shows the root and the six original nodes first, so mid(7) gives the two new
    // rows. The reloaded tree matches the synced frame.
    ASSERT_TRUE(other.SyncTree());
    other.View()->expandAll();
    EXPECT_EQ(Shown(other).mid(7), (QStringList{"  箱包", "    双肩背包"}));
    ProductTree reloaded;
    reloaded.LoadTree();
    EXPECT_EQ(CatalogueFixture::TreeText(reloaded), CatalogueFixture::TreeText(other.Tree()));

    // Closing again without changes stores nothing and says nothing.
    dialogs.Clear();
    // Showing and closing the form with no changes shows no message, and the revision stays at 1.
    form->show();
    form->close();
    EXPECT_TRUE(dialogs.Shown().isEmpty());
    EXPECT_EQ(CommonInfo::Instance().MasterTree().TreeRevision(), 1);
}

TEST_F(PdtCtrlFrmTest, TheNodeDialogRefusesBadNamesAndCodesAndStaysOpen) {
    // Under P01, the first refusal comes from typing: the '/' key is dropped with a message. The
    // duplicate code P0201, a blank code, a pasted '*' and a blank name are then each refused at
    // confirm, in that order, while the dialog stays open.
    Pick("P01");
    dialogs.QueueModal([this](QDialog& d) {
        auto& dialog = static_cast<TPdtEditFrm&>(d);
        QLineEdit* name = dialog.NameBox();
        name->clear();
        Type(name, QStringLiteral("短/袖"));
        EXPECT_EQ(name->text(), QStringLiteral("短袖")); // the key was dropped
        dialog.CodeBox()->setText(QStringLiteral("P0201"));
        Click(dialog, QStringLiteral("确认添加"));
        dialog.CodeBox()->setText(QStringLiteral("  "));
        Click(dialog, QStringLiteral("确认添加"));
        name->setText(QStringLiteral("短*袖")); // pasted: the key check does not see it
        dialog.CodeBox()->setText(QStringLiteral("X1"));
        Click(dialog, QStringLiteral("确认添加"));
        name->setText(QStringLiteral(" "));
        Click(dialog, QStringLiteral("确认添加"));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Frame().Tree().NodeCount(), 6);

        // "自动生成" puts the proposal back and locks the field.
        dialog.AutoCodeBox()->setChecked(true);
        EXPECT_EQ(dialog.CodeBox()->text(), QStringLiteral("P0103"));
        EXPECT_FALSE(dialog.CodeBox()->isEnabled());
        name->setText(QStringLiteral(" 短袖 "));
        Click(dialog, QStringLiteral("确认添加"));
        EXPECT_FALSE(dialog.isVisible());
    });
    Click(*form, QStringLiteral("新增下级商品"));
    const QString refusedChar = PdtNodeEditor::RefusedCharMessage();
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{refusedChar, "此商品编码已经存在,请输入不同的商品编码!",
                           "商品编码不能为空!", refusedChar, "商品名称不能为空!"}));
    EXPECT_EQ(Frame().GetSelectedPdt().PdtCode, QStringLiteral("P0103"));
    EXPECT_EQ(Frame().GetSelectedPdt().Pdt_Name, QStringLiteral("短袖"));

    // Cancelling changes nothing, and an earlier change stays to be saved.
    dialogs.Clear();
    // Cancelling leaves 7 nodes (the original 6 plus P0103) and shows no message. The add made
    // earlier is still saved on close.
    dialogs.QueueModal([](QDialog& d) { Click(d, QStringLiteral("取消返回")); });
    Click(*form, QStringLiteral("新增同级类别"));
    EXPECT_EQ(Frame().Tree().NodeCount(), 7);
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    form->close();
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    EXPECT_EQ(StoredNode(QStringLiteral("P0103")), QStringLiteral("短袖|P01|0|"));
}

TEST_F(PdtCtrlFrmTest, EachCommandChecksTheSelectionFirst) {
    const QString beside =
        QStringLiteral("您未选择指定节点，或您选择了根节点，此情况下不能建立同级类目!");
    // On the root, both "add sibling" commands get the same refusal, and change and delete ask for
    // a selection. On product P0101, both "add child" commands are refused. No dialog opens and
    // nothing is marked modified.
    Pick(nullptr);
    for (const char* caption : {"新增同级商品", "新增同级类别", "修改选择节点", "删除选择节点"})
        Click(*form, QString::fromUtf8(caption));
    Pick("P0101");
    for (const char* caption : {"新增下级商品", "新增下级类别"})
        Click(*form, QString::fromUtf8(caption));
    EXPECT_EQ(dialogs.Texts(),
              (QStringList{beside, beside, "请先选择您要修改的节点！", "请先选择您要删除的节点！",
                           "此节点为商品节点，不能添加下级项目!",
                           "此节点为商品节点，不能添加下级项目!"}));
    EXPECT_TRUE(dialogs.ModalForms().isEmpty());
    EXPECT_FALSE(form->Modified());
}

TEST_F(PdtCtrlFrmTest, AnEmptyCatalogueAsksForAFirstNodeUnderTheRoot) {
    // With the table emptied, CommonInfo is rebuilt so the master tree reloads empty. The new
    // instance needs the permission granted again.
    BaseDao().ExecSql(QStringLiteral("delete from ProductDefine"));
    CommonInfo::Destroy();
    CommonInfo::Instance().LoadMasterTree();
    LoginInfo login;
    login.Permissions[static_cast<int>(Permission::CatalogueEdit)] = true;
    CommonInfo::Instance().SetLogin(login);
    TPdtCtrlFrm empty;
    empty.show();
    // An "add sibling" with no nodes asks for a first node under the root. The first category
    // proposed there is P01.
    Click(empty, QStringLiteral("新增同级商品"));
    EXPECT_EQ(dialogs.Texts(),
              QStringList{"您还未建立任何类目或商品，请先在\"所有类别\"节点上建立下级类目或商品!"});
    dialogs.QueueModal([](QDialog& d) {
        EXPECT_EQ(static_cast<TPdtEditFrm&>(d).CodeBox()->text(), QStringLiteral("P01"));
        static_cast<TPdtEditFrm&>(d).NameBox()->setText(QStringLiteral("服装"));
        Click(d, QStringLiteral("确认添加"));
    });
    Click(empty, QStringLiteral("新增下级类别"));
    empty.close();
    EXPECT_EQ(StoredNode(QStringLiteral("P01")), QStringLiteral("服装|P|1|"));
    EXPECT_EQ(Count(QStringLiteral("ProductDefine")), 1);
}

TEST_F(PdtCtrlFrmTest, RemovalAsksFirstAndRefusesNodesWithStockBelowThem) {
    // Stock under P010201 makes its ancestor P01 undeletable.
    CatalogueFixture::AddStock(QStringLiteral("P010201"), QStringLiteral("2:3"));
    Pick("P01");
    // The first delete is answered no and asks nothing more. The second is answered yes and is
    // then refused because of the stock. Nothing changes and the form stays unmodified.
    dialogs.AnswerQuestions({false, true});
    Click(*form, QStringLiteral("删除选择节点")); // No
    Click(*form, QStringLiteral("删除选择节点")); // Yes, but 夹克 has stock
    const QString categoryQuestion =
        QStringLiteral("确认删除此类别吗？此操作将删除此类别下所有子节点!");
    EXPECT_EQ(dialogs.Texts(), (QStringList{categoryQuestion, categoryQuestion,
                                            "此节点信息已经在库存中使用,不能被删除!"}));
    EXPECT_EQ(dialogs.Shown().at(0).title, QStringLiteral("确认删除"));
    EXPECT_NE(Node("P010201"), nullptr);
    EXPECT_FALSE(form->Modified());

    dialogs.Clear();
    // After a product is deleted, the selection moves to its parent P02, and the details follow
    // it.
    Pick("P0201");
    dialogs.AnswerQuestions({true});
    Click(*form, QStringLiteral("删除选择节点"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"确认删除此商品信息吗？"});
    EXPECT_EQ(Node("P0201"), nullptr);
    EXPECT_EQ(Frame().GetSelectedPdt().PdtCode, QStringLiteral("P02"));
    EXPECT_EQ(form->CodeBox()->text(), QStringLiteral("P02"));
    // Keys move through the tree, and the details follow.
    QTest::keyClick(Frame().View(), Qt::Key_Up);
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("服装"));
    // The row is removed from the table only when the form closes. The deleted product's bindings
    // go with it, while other products keep theirs.
    EXPECT_EQ(Count(QStringLiteral("ProductDefine")), 6); // not before saving

    form->close();
    EXPECT_EQ(Count(QStringLiteral("ProductDefine")), 5);
    EXPECT_EQ(StoredGroups(QStringLiteral("P0201")), QString()); // its bindings went too
    EXPECT_EQ(StoredGroups(QStringLiteral("P0101")), QStringLiteral("颜色,尺码"));
}

TEST_F(PdtCtrlFrmTest, DoubleClickChangesTheNodeAndMovesReorderTheSiblings) {
    // A double click on the current row opens the change dialog for P0101. Removing the first
    // bound group leaves only 尺码, and the new name shows in the tree at once.
    Pick("P0101");
    dialogs.QueueModal([](QDialog& d) {
        auto& dialog = static_cast<TPdtEditFrm&>(d);
        EXPECT_EQ(dialog.HeaderLabel()->text(), QStringLiteral("修改商品信息"));
        EXPECT_EQ(dialog.ConfirmButton()->Caption(), QStringLiteral("确认修改"));
        EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("衬衫"));
        EXPECT_EQ(dialog.CodeBox()->text(), QStringLiteral("P0101"));
        EXPECT_EQ(Entries(dialog.BoundList()), (QStringList{"颜色", "尺码"}));
        dialog.NameBox()->setText(QStringLiteral("衬衣"));
        dialog.BoundList()->setCurrentRow(0);
        Click(dialog, QStringLiteral("移除绑定->"));
        Click(dialog, QStringLiteral("确认修改"));
    });
    QTreeView* view = Frame().View();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(view->currentIndex()).center());
    EXPECT_EQ(dialogs.ModalForms(), QStringList{"TPdtEditFrm"});
    EXPECT_EQ(form->NameBox()->text(), QStringLiteral("衬衣"));
    EXPECT_EQ(Entries(form->StyleList()), QStringList{"尺码"});
    EXPECT_EQ(view->currentIndex().data().toString(), QStringLiteral("衬衣"));

    Pick("P02");
    // The second move is at the top already, so P02 stays first and stays selected.
    Click(*form, QStringLiteral("上移选择节点"));
    Click(*form, QStringLiteral("上移选择节点")); // at the top already
    EXPECT_EQ(Frame().Tree().Root()->Child(0), Node("P02"));
    EXPECT_EQ(Frame().SelectedNode(), Node("P02"));
    EXPECT_TRUE(view->isExpanded(view->currentIndex().siblingAtRow(1))); // the tree is opened
    Pick("P0101");
    // P0101 moves below its sibling P0102, as the stored text shows.
    Click(*form, QStringLiteral("下移选择节点"));

    dialogs.Clear();
    // A toolbar save writes at once and raises the revision to 1. The close that follows has
    // nothing left to save, so no second message appears.
    Toolbar(QStringLiteral("保存"));
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    // A toolbar save hands the tree to the other forms too; closing then has nothing to do.
    EXPECT_EQ(CommonInfo::Instance().MasterTree().TreeRevision(), 1);
    Toolbar(QStringLiteral("关闭"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.Texts(), QStringList{"保存成功!"});
    ProductTree stored;
    stored.LoadTree();
    // Each line gives code, <parent>, name, 类 for a category or 品 for a product, the quoted remark
    // and the bound groups, indented two spaces per level.
    EXPECT_EQ(CatalogueFixture::TreeText(stored),
              QStringLiteral("P02 <P> 鞋类 类 '' []\n"
                             "  P0201 <P02> 跑鞋 品 '' [颜色]\n"
                             "P01 <P> 服装 类 '' []\n"
                             "  P0102 <P01> 外套 类 '' []\n"
                             "    P010201 <P0102> 夹克 品 '' [尺码]\n"
                             "  P0101 <P01> 衬衣 品 '' [尺码]\n"));
}

TEST_F(PdtCtrlFrmTest, AFailedSaveKeepsTheChangesUntilASaveWorks) {
    // The temporary trigger aborts every update of ProductDefine, so the save fails with the
    // constraint message. The stored text and the revision 0 stay as they were.
    BaseDao().ExecSql(QStringLiteral("create temp trigger FailSave before update on ProductDefine "
                                     "begin select raise(abort, 'injected'); end"));
    const QString storedBefore = CatalogueFixture::StoredText();
    Pick("P02");
    Click(*form, QStringLiteral("上移选择节点"));
    form->close();
    // Not a permission problem: the cause is told.
    const QString noWrite = QStringLiteral("数据不符合数据库的约束，信息未能保存！");
    EXPECT_EQ(dialogs.Texts(), QStringList{noWrite});
    EXPECT_EQ(CatalogueFixture::StoredText(), storedBefore);
    EXPECT_EQ(CommonInfo::Instance().MasterTree().TreeRevision(), 0);

    // Shown again, the form still holds the change and saves it on closing.
    form->show();
    EXPECT_EQ(Frame().Tree().Root()->Child(0)->Info().PdtCode, QStringLiteral("P02"));
    // The node still selected shows its details again.
    EXPECT_EQ(form->CodeBox()->text(), QStringLiteral("P02"));
    EXPECT_EQ(form->NameBox()->text(), Frame().Tree().Root()->Child(0)->Info().Pdt_FullName);
    form->close();
    EXPECT_EQ(dialogs.Texts(), (QStringList{noWrite, noWrite}));

    // Quitting from the main window closes the editor, which saves.
    BaseDao().ExecSql(QStringLiteral("drop trigger FailSave"));
    dialogs.Clear();
    dialogs.AnswerQuestions({true}); // 您确认要退出系统吗？
    TMainFrm main;
    main.show();
    main.close();
    EXPECT_EQ(dialogs.Texts(), (QStringList{"您确认要退出系统吗？", "保存成功!"}));
    EXPECT_EQ(Value(QStringLiteral("select PdtCode from ProductDefine where ParentCode = 'P' "
                                   "order by PdtIndex limit 1")),
              QStringLiteral("P02"));
    EXPECT_EQ(CommonInfo::Instance().MasterTree().TreeRevision(), 1);
}

TEST_F(PdtCtrlFrmTest, TheFilterDoesNotHideAnAddedNode) {
    Pick("P02");
    // The filter is cleared when a product is added, so the new node is visible and current. Its
    // code, P0202, follows the existing P0201.
    Frame().FilterBox()->setText(QStringLiteral("鞋"));
    dialogs.QueueModal([](QDialog& d) {
        static_cast<TPdtEditFrm&>(d).NameBox()->setText(QStringLiteral("皮靴"));
        Click(d, QStringLiteral("确认添加"));
    });
    Click(*form, QStringLiteral("新增下级商品"));
    EXPECT_TRUE(Frame().FilterBox()->text().isEmpty());
    EXPECT_EQ(Frame().View()->currentIndex().data().toString(), QStringLiteral("皮靴"));
    EXPECT_EQ(form->CodeBox()->text(), QStringLiteral("P0202"));
}

} // namespace
