/*
 * Tests the catalogue editing logic without widgets: the node dialog's texts, proposed codes and
 * checks, the tree editor's selection checks, deletion and saving to a CatalogueCache, and the
 * style group editor. The fixture builds a six-node catalogue, P01 (P0101, P0102 with P010201) and
 * P02 (P0201), and loads it into a ProductTree. Node looks each code up in that tree. Helpers from
 * CatalogueFixture store extra nodes, stock and records straight in the database. A later LoadTree
 * reads them in.
 */
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/PdtNodeEditor.h"
#include "core/catalogue/PdtTreeEditor.h"
#include "core/catalogue/ProductTree.h"
#include "core/catalogue/StyleEditor.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/PdtStyleDao.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

namespace {

using Action = PdtNodeEditor::Action;

class EditorLogicTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        tree.LoadTree();
    }

    // Returns nullptr when the code is not in the tree; several checks below pass that on
    // deliberately.
    PdtNode* Node(const char* code) const { return tree.FindCode(QString::fromLatin1(code)); }

    CatalogueFixture catalogue;
    ProductTree tree;
};

// P01 already holds P0101 and P0102, so a product under P01, or a node beside P0101, is proposed
// P0103. P01 and P02 sit under the root, so a category beside P01, under a null selection or
// beside the root is proposed P03.
TEST_F(EditorLogicTest, TheNodeDialogTextsFollowKindAndAction) {
    const PdtNodeEditor addProduct(tree, Node("P01"), Action::AddUnder, false);
    EXPECT_EQ(addProduct.HeaderText(), QStringLiteral("新增商品信息"));
    EXPECT_EQ(addProduct.Caption(), QStringLiteral("商品信息"));
    EXPECT_EQ(addProduct.NameLabel(), QStringLiteral("商品名称"));
    EXPECT_EQ(addProduct.CodeLabel(), QStringLiteral("商品编码"));
    EXPECT_EQ(addProduct.ConfirmText(), QStringLiteral("确认添加"));
    EXPECT_EQ(addProduct.InitialName(), QStringLiteral("新商品名称"));
    EXPECT_EQ(addProduct.ProposedCode(), QStringLiteral("P0103"));
    EXPECT_TRUE(addProduct.ShowsBinding());
    EXPECT_TRUE(addProduct.InitialBindings().isEmpty());

    // A change proposes the node's own code and starts from its current name and bound groups.
    const PdtNodeEditor change(tree, Node("P0101"), Action::Change);
    EXPECT_EQ(change.HeaderText(), QStringLiteral("修改商品信息"));
    EXPECT_EQ(change.ConfirmText(), QStringLiteral("确认修改"));
    EXPECT_EQ(change.InitialName(), QStringLiteral("衬衫"));
    EXPECT_EQ(change.ProposedCode(), QStringLiteral("P0101"));
    EXPECT_EQ(change.InitialBindings(), StyleList({catalogue.Colour, catalogue.Size}));

    const PdtNodeEditor addCategory(tree, Node("P01"), Action::AddBeside, true);
    EXPECT_EQ(addCategory.HeaderText(), QStringLiteral("新增类别信息"));
    EXPECT_EQ(addCategory.InitialName(), QStringLiteral("新类别名称"));
    EXPECT_EQ(addCategory.ProposedCode(), QStringLiteral("P03"));
    EXPECT_FALSE(addCategory.ShowsBinding());
    EXPECT_EQ(PdtNodeEditor(tree, Node("P0101"), Action::AddBeside).ProposedCode(),
              QStringLiteral("P0103"));
    EXPECT_EQ(PdtNodeEditor(tree, nullptr, Action::AddUnder, true).ProposedCode(),
              QStringLiteral("P03"));
    EXPECT_EQ(PdtNodeEditor(tree, tree.Root(), Action::AddBeside, true).ProposedCode(),
              QStringLiteral("P03"));
}

// Each of the nine characters in the first string is refused, and letters, CJK, dash, underscore,
// dot, space and bracket pass.
TEST_F(EditorLogicTest, NamesRefuseTheCharactersOfFolderNames) {
    for (QChar c : QStringLiteral("\"*/:<>?\\|"))
        EXPECT_TRUE(PdtNodeEditor::IsRefusedNameChar(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("a中-_. ["))
        EXPECT_FALSE(PdtNodeEditor::IsRefusedNameChar(c)) << int(c.unicode());
    EXPECT_EQ(PdtNodeEditor::RefusedCharMessage(),
              QStringLiteral("抱歉,商品名称中不能包含/:*?\"<>|这些字符,否则建立商品图片目录时候将于"
                             "Windows文件系统冲突 !"));
}

// BindStyle appends a group not yet bound and returns an empty string. For a group already bound
// it returns a message and leaves the list as it was.
TEST_F(EditorLogicTest, BindingAGroupTwiceKeepsOneEntry) {
    StyleList bound{catalogue.Colour};
    EXPECT_EQ(PdtNodeEditor::BindStyle(bound, catalogue.Size), QString());
    EXPECT_EQ(PdtNodeEditor::BindStyle(bound, catalogue.Colour), QStringLiteral("该规格已经存在!"));
    EXPECT_EQ(bound, StyleList({catalogue.Colour, catalogue.Size}));
}

TEST_F(EditorLogicTest, AddingChecksNameAndCodeBeforeTheTreeChanges) {
    // Removed only from the tree in memory. Its stored row still makes P0201 a taken code, as the
    // seventh case shows.
    tree.DeleteNode(Node("P0201")); // deleted in this run, still stored
    const struct {
        bool category;
        const char* name;
        const char* code;
        bool autoCode;
        const char* message;
    } cases[] = {
        {false, "  ", "P0103", false, "商品名称不能为空!"},
        {true, "", "P0103", false, "类别名称不能为空!"},
        {false, "衬衫/短袖", "P0103", false, nullptr}, // pasted: refused char message
        {false, "短袖", " ", false, "商品编码不能为空!"},
        {true, "短袖", "", false, "类别编码不能为空!"},
        {false, "短袖", "P0102", false, "此商品编码已经存在,请输入不同的商品编码!"},
        {true, "短袖", "P0201", false, "此类别编码已经存在,请输入不同的类别编码!"},
        {false, "短袖", "P", false, "此商品编码已经存在,请输入不同的商品编码!"},
    };
    // Every refused Confirm below must leave the tree text exactly as it was.
    const QString before = CatalogueFixture::TreeText(tree);
    for (const auto& c : cases) {
        PdtNodeEditor editor(tree, Node("P01"), Action::AddUnder, c.category);
        // A null message means the case expects the refused-character text.
        const QString expected =
            c.message ? QString::fromUtf8(c.message) : PdtNodeEditor::RefusedCharMessage();
        EXPECT_EQ(editor.Confirm(QString::fromUtf8(c.name), QString::fromUtf8(c.code), {},
                                 c.autoCode, {}),
                  expected)
            << c.name << " " << c.code;
        // A refused Confirm leaves the editor unconfirmed.
        EXPECT_FALSE(editor.Confirmed());
    }
    EXPECT_EQ(CatalogueFixture::TreeText(tree), before);

    // "自动生成" takes the proposed code whatever the field holds.
    PdtNodeEditor automatic(tree, Node("P01"), Action::AddUnder, false);
    // With autoCode true, the empty code field gives way to the proposal P0103. The name " 短袖 " is
    // stored trimmed, and the remark and bound Size group are kept.
    EXPECT_EQ(automatic.Confirm(QStringLiteral(" 短袖 "), QString(), QStringLiteral("夏季"), true,
                                {catalogue.Size}),
              QString());
    ASSERT_TRUE(automatic.Confirmed());
    const PdtDefineInfo& added = automatic.Result()->Info();
    EXPECT_EQ(added.PdtCode, QStringLiteral("P0103"));
    EXPECT_EQ(added.Pdt_Name, QStringLiteral("短袖"));
    EXPECT_EQ(added.Rem, QStringLiteral("夏季"));
    EXPECT_EQ(added.Styles, StyleList({catalogue.Size}));

    // The typed code " PS " is trimmed to PS. Adding beside P0101 makes the node P01's child, and
    // because it is a category the Size binding passed in is dropped.
    PdtNodeEditor typed(tree, Node("P0101"), Action::AddBeside, true);
    EXPECT_EQ(
        typed.Confirm(QStringLiteral("配饰"), QStringLiteral(" PS "), {}, false, {catalogue.Size}),
        QString());
    EXPECT_EQ(typed.Result()->Info().PdtCode, QStringLiteral("PS"));
    EXPECT_EQ(typed.Result()->Parent(), Node("P01"));
    EXPECT_TRUE(typed.Result()->Info().Styles.isEmpty()); // categories bind nothing
}

TEST_F(EditorLogicTest, ACodeChangeIsRefusedWhileRowsKeepTheOldCodes) {
    using F = CatalogueFixture;
    F::StoreNode(QStringLiteral("Q01"), QStringLiteral("P"), QStringLiteral("杂项"), true, 3);
    F::StoreNode(QStringLiteral("WM"), QStringLiteral("P01"), QStringLiteral("外贸"), true, 3);
    F::StoreNode(QStringLiteral("WM01"), QStringLiteral("WM"), QStringLiteral("T恤"), false, 1);
    F::AddStock(QStringLiteral("WM01"), QString()); // keeps its code when P01 changes
    tree.LoadTree();
    const auto change = [this](const char* code, const char* newCode) {
        PdtNodeEditor editor(tree, Node(code), Action::Change);
        return editor.Confirm(Node(code)->Info().Pdt_Name, QString::fromLatin1(newCode), {}, false,
                              Node(code)->Info().Styles);
    };
    EXPECT_EQ(change("P01", "P02"), QStringLiteral("此类别编码已经存在,请输入不同的类别编码!"));
    // P0101 would become Q01.
    EXPECT_EQ(change("P01", "Q"),
              QStringLiteral("此类别下级节点的编码将与已有编码重复,请输入不同的类别编码!"));

    F::AddStock(QStringLiteral("P010201"), QString());
    F::AddRecord(QStringLiteral("PdtDecRecord"), QStringLiteral("P0201"));
    EXPECT_EQ(change("P01", "A1"),
              QStringLiteral("此类别下的商品已有库存或交易记录,不能修改类别编码!"));
    EXPECT_EQ(change("P0102", "A2"),
              QStringLiteral("此类别下的商品已有库存或交易记录,不能修改类别编码!"));
    EXPECT_EQ(change("P0201", "A3"), QStringLiteral("此商品已有库存或交易记录,不能修改商品编码!"));
    EXPECT_EQ(change("P02", "A4"),
              QStringLiteral("此类别下的商品已有库存或交易记录,不能修改类别编码!"));
    EXPECT_EQ(change("WM", "WX"),
              QStringLiteral("此类别下的商品已有库存或交易记录,不能修改类别编码!"));
    // No refused change put an "A" code into the tree.
    EXPECT_EQ(CatalogueFixture::TreeText(tree).count(QStringLiteral("A")), 0);

    EXPECT_EQ(change("P0101", "A5"), QString());
    EXPECT_EQ(Node("A5")->Info().ParentCode, QStringLiteral("P01"));
    // Keeping the code (or "自动生成") changes only name, remark and bindings.
    PdtNodeEditor rename(tree, Node("P01"), Action::Change);
    EXPECT_EQ(rename.Confirm(QStringLiteral("服饰"), QString(), QStringLiteral("备注"), true, {}),
              QString());
    EXPECT_EQ(Node("P01")->Info().Pdt_FullName, QStringLiteral("服饰"));
    EXPECT_EQ(Node("P01")->Info().Rem, QStringLiteral("备注"));
}

TEST_F(EditorLogicTest, TheTreeEditorChecksTheSelectionFirst) {
    PdtTreeEditor editor(tree);
    ProductTree empty;
    const QString nothingYet =
        QStringLiteral("您还未建立任何类目或商品，请先在\"所有类别\"节点上建立下级类目或商品!");
    // On an empty tree, adding beside the root gets the "nothing built yet" text rather than the
    // general beside refusal.
    EXPECT_EQ(PdtTreeEditor(empty).CheckAddBeside(empty.Root()), nothingYet);
    const QString beside =
        QStringLiteral("您未选择指定节点，或您选择了根节点，此情况下不能建立同级类目!");
    // The root and no selection are refused alike for adding beside, changing and deleting.
    EXPECT_EQ(editor.CheckAddBeside(tree.Root()), beside);
    EXPECT_EQ(editor.CheckAddBeside(nullptr), beside);
    EXPECT_EQ(editor.CheckAddBeside(Node("P0101")), QString());
    // Products cannot take children; the root and categories can.
    EXPECT_EQ(editor.CheckAddUnder(Node("P0101")),
              QStringLiteral("此节点为商品节点，不能添加下级项目!"));
    EXPECT_EQ(editor.CheckAddUnder(tree.Root()), QString());
    EXPECT_EQ(editor.CheckAddUnder(Node("P0102")), QString());
    EXPECT_EQ(editor.CheckChange(tree.Root()), QStringLiteral("请先选择您要修改的节点！"));
    EXPECT_EQ(editor.CheckChange(nullptr), QStringLiteral("请先选择您要修改的节点！"));
    EXPECT_EQ(editor.CheckChange(Node("P01")), QString());
    EXPECT_EQ(editor.CheckDelete(tree.Root()), QStringLiteral("请先选择您要删除的节点！"));
    EXPECT_EQ(PdtTreeEditor::DeleteTitle(), QStringLiteral("确认删除"));
    EXPECT_EQ(PdtTreeEditor::DeleteQuestion(*Node("P01")),
              QStringLiteral("确认删除此类别吗？此操作将删除此类别下所有子节点!"));
    EXPECT_EQ(PdtTreeEditor::DeleteQuestion(*Node("P0101")),
              QStringLiteral("确认删除此商品信息吗？"));
}

// Stock on P010201 and WM01 blocks deleting them and every node above them (P0102 and P01, WM and
// P02). A refused delete does not mark the editor modified. Unstocked P0101 goes, which marks it.
TEST_F(EditorLogicTest, ANodeWithStockBelowItIsNotRemoved) {
    using F = CatalogueFixture;
    F::StoreNode(QStringLiteral("WM"), QStringLiteral("P02"), QStringLiteral("外贸"), true, 3);
    F::StoreNode(QStringLiteral("WM01"), QStringLiteral("WM"), QStringLiteral("T恤"), false, 1);
    F::AddStock(QStringLiteral("P010201"), QString());
    F::AddStock(QStringLiteral("WM01"), QString());
    tree.LoadTree();
    PdtTreeEditor editor(tree);
    const QString inStock = QStringLiteral("此节点信息已经在库存中使用,不能被删除!");
    for (const char* code : {"P01", "P0102", "P010201", "P02", "WM"})
        EXPECT_EQ(editor.Delete(Node(code)), inStock) << code;
    EXPECT_FALSE(editor.Modified());
    // The six fixture nodes plus WM and WM01.
    EXPECT_EQ(tree.NodeCount(), 8);

    EXPECT_EQ(editor.Delete(Node("P0101")), QString());
    EXPECT_EQ(Node("P0101"), nullptr);
    EXPECT_TRUE(editor.Modified());
}

TEST_F(EditorLogicTest, SavingHandsTheTreeToTheMasterOnlyWhenItWorked) {
    CatalogueCache cache;
    cache.LoadMasterTree();
    const std::shared_ptr<const ProductTree> loaded = cache.MasterTree();
    PdtTreeEditor editor(tree);
    // With nothing modified, SaveOnClose returns an empty string and keeps the same master object.
    EXPECT_EQ(editor.SaveOnClose(&cache), QString()); // nothing changed
    EXPECT_EQ(cache.MasterTree(), loaded);
    editor.MoveUp(Node("P01")); // at the top: nothing moves, the tree is still marked
    EXPECT_TRUE(editor.Modified());
    // After the no-op MoveUp, MoveDown puts P01 below P02, which is why P02 is first in storage at
    // 808.
    editor.MoveDown(Node("P01"));

    // A temporary trigger aborts every update of ProductDefine, so the save fails inside the
    // database.
    BaseDao().ExecSql(QStringLiteral("create temp trigger FailSave before update on ProductDefine "
                                     "begin select raise(abort, 'injected'); end"));
    // Not a permission problem: the cause is said, not the permission text.
    EXPECT_EQ(editor.SaveOnClose(&cache), QStringLiteral("数据不符合数据库的约束，信息未能保存！"));
    EXPECT_TRUE(editor.Modified());
    // A failed save keeps the editor modified and leaves the old master and its revision 0
    // untouched.
    EXPECT_EQ(cache.MasterTree(), loaded);
    EXPECT_EQ(loaded->TreeRevision(), 0);
    EXPECT_EQ(loaded->Root()->Child(0)->Info().PdtCode, QStringLiteral("P01"));

    BaseDao().ExecSql(QStringLiteral("drop trigger FailSave"));
    // Save itself returns the success text, which SaveOnClose did not.
    EXPECT_EQ(editor.Save(&cache), QStringLiteral("保存成功!"));
    EXPECT_FALSE(editor.Modified());
    // A new master replaces the old one, which its holders still see unchanged.
    ASSERT_NE(cache.MasterTree(), loaded);
    EXPECT_EQ(cache.MasterTree()->TreeRevision(), 1);
    EXPECT_EQ(CatalogueFixture::TreeText(*cache.MasterTree()), CatalogueFixture::TreeText(tree));
    EXPECT_EQ(loaded->Root()->Child(0)->Info().PdtCode, QStringLiteral("P01"));
    EXPECT_EQ(Value(QStringLiteral("select PdtCode from ProductDefine where ParentCode = 'P' "
                                   "order by PdtIndex limit 1")),
              QStringLiteral("P02"));
}

TEST_F(EditorLogicTest, TheGroupEditorChecksNamesAndKeepsBoundGroups) {
    // The callback marks the cached styles stale. GetAllStyles hands back the same list pointer
    // until that happens, so refused edits must leave the pointer equal.
    StyleEditor editor([] { CommonInfo::Instance().SetStylesStale(); });
    const StyleListPtr before = CommonInfo::Instance().GetAllStyles();
    EXPECT_EQ(CommonInfo::Instance().GetAllStyles(), before); // cached

    EXPECT_EQ(editor.AddGroup(QStringLiteral("  ")), QStringLiteral("规格组名称不能为空!"));
    // Names are trimmed before the duplicate check, so " 颜色 " clashes just like an unpadded name
    // would.
    EXPECT_EQ(editor.AddGroup(QStringLiteral(" 颜色 ")), QStringLiteral("此规格组名称已经存在!"));
    EXPECT_EQ(editor.RenameGroup(catalogue.Colour.Id, QStringLiteral("颜色")),
              QStringLiteral("此规格组名称已经存在!"));
    EXPECT_EQ(CommonInfo::Instance().GetAllStyles(), before); // refused changes mark nothing

    // The new group is appended last, making three groups, and its Id is read from that list.
    EXPECT_EQ(editor.AddGroup(QStringLiteral(" 材质 ")), QString());
    const StyleListPtr after = CommonInfo::Instance().GetAllStyles();
    ASSERT_NE(after, before);
    ASSERT_EQ(after->size(), 3);
    const qint64 material = after->last().Id;
    EXPECT_EQ(after->last().StyleName, QStringLiteral("材质"));
    EXPECT_EQ(editor.RenameGroup(material, QStringLiteral("面料")), QString());
    EXPECT_EQ(CommonInfo::Instance().GetAllStyles()->last().StyleName, QStringLiteral("面料"));

    EXPECT_EQ(editor.AddItem(material, QStringLiteral(" ")), QStringLiteral("规格名称不能为空!"));
    EXPECT_EQ(editor.AddItem(catalogue.Size.Id, QStringLiteral("M")),
              QStringLiteral("此规格名称已经存在!"));
    // Item names need only be unique within their group: M exists under Size, yet is allowed under
    // the new group.
    EXPECT_EQ(editor.AddItem(material, QStringLiteral("M")), QString()); // other group
    EXPECT_EQ(editor.AddItem(material, QStringLiteral("棉")), QString());
    PdtStyleDao dao;
    const qint64 cotton = dao.GetStyleItems(material).last().Id;
    EXPECT_EQ(editor.RenameItem(material, cotton, QStringLiteral("M")),
              QStringLiteral("此规格名称已经存在!"));
    EXPECT_EQ(editor.RenameItem(material, cotton, QStringLiteral("丝")), QString());
    EXPECT_EQ(dao.GetStyleItems(material).last().ItemName, QStringLiteral("丝"));
    EXPECT_EQ(editor.DeleteItem(cotton), QString());
    EXPECT_EQ(dao.GetStyleItems(material).size(), 1);

    // A group bound to products cannot be deleted and keeps its three items. The unbound new group
    // goes with its items, back to two groups.
    EXPECT_EQ(editor.DeleteGroup(catalogue.Size.Id),
              QStringLiteral("此规格组已经绑定到商品,请先在商品树编辑中移除绑定后再删除!"));
    EXPECT_EQ(dao.GetStyleItems(catalogue.Size.Id).size(), 3);
    EXPECT_EQ(editor.DeleteGroup(material), QString());
    EXPECT_TRUE(dao.GetStyleItems(material).isEmpty());
    EXPECT_EQ(CommonInfo::Instance().GetAllStyles()->size(), 2);
}

} // namespace
