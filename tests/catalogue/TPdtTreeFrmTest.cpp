/*
 * Tests the product tree frame on the fixture's catalogue, after CommonInfo has loaded the master
 * tree. Reading frames share that one tree, while an edit frame works on a copy of its own.
 * SyncTree swaps in a newly published master tree and reports whether it did, and a frame keeps
 * the old tree whole until that call.
 */
#include "shell/TPdtTreeFrm.h"
#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace {

class TPdtTreeFrmTest : public DbTest {
protected:
    // The master tree must be loaded before InitTree, and the frame is sized and shown so that
    // visual rectangles give real click positions.
    void SetUp() override {
        DbTest::SetUp();
        fixture.Build();
        CommonInfo::Instance().LoadMasterTree();
        frame.InitTree();
        frame.resize(250, 400);
        frame.show();
    }

    // Captions of the rows the view shows, depth-first, indented by level.
    QStringList Shown() const {
        QStringList rows;
        const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent,
                                                                      int depth) {
            QAbstractItemModel* model = frame.View()->model();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex index = model->index(r, 0, parent);
                rows << QString(depth * 2, QLatin1Char(' ')) + index.data().toString();
                walk(index, depth + 1);
            }
        };
        walk({}, 0);
        return rows;
    }

    CatalogueFixture fixture;
    TPdtTreeFrm frame;
};

// The root node "P" is current and expanded, while its children start collapsed.
TEST_F(TPdtTreeFrmTest, StartsOnTheRootOpenedOneLevel) {
    EXPECT_EQ(frame.GetSelectedPdt().PdtCode, QStringLiteral("P"));
    EXPECT_EQ(frame.GetSelectedPdt().Pdt_Name, QStringLiteral("所有类别"));
    const QModelIndex root = frame.View()->currentIndex();
    EXPECT_TRUE(frame.View()->isExpanded(root));
    EXPECT_FALSE(frame.View()->isExpanded(frame.View()->model()->index(0, 0, root))); // 服装 closed
}

// One click emits NodeChosen exactly once, with the clicked node, and makes it the selected
// product.
TEST_F(TPdtTreeFrmTest, ClickingANodeSelectsItAndTellsTheForm) {
    QList<PdtNode*> chosen;
    QObject::connect(&frame, &TPdtTreeFrm::NodeChosen, [&](PdtNode* node) { chosen << node; });
    const QModelIndex root = frame.View()->currentIndex();
    const QModelIndex clothes = frame.View()->model()->index(0, 0, root);
    QTest::mouseClick(frame.View()->viewport(), Qt::LeftButton, {},
                      frame.View()->visualRect(clothes).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0)->Info().PdtCode, QStringLiteral("P01"));
    EXPECT_EQ(frame.GetSelectedPdt().PdtCode, QStringLiteral("P01"));
    EXPECT_TRUE(frame.GetSelectedPdt().SortFlg);
}

// The filter matches a caption or, ignoring case, a code, and keeps each match's ancestors so the
// path stays visible; cleared, the root and all six nodes show again.
TEST_F(TPdtTreeFrmTest, TheFilterBoxNarrowsToMatchesWithTheirAncestors) {
    frame.FilterBox()->setText(QStringLiteral("夹克"));
    EXPECT_EQ(Shown(), (QStringList{"所有类别", "  服装", "    外套", "      夹克"}));
    frame.FilterBox()->setText(QStringLiteral("p02"));
    EXPECT_EQ(Shown(), (QStringList{"所有类别", "  鞋类", "    跑鞋"}));
    frame.FilterBox()->clear();
    EXPECT_EQ(Shown().size(), 7); // the root and six nodes
}

// Nothing was published yet, so the first sync reports false. After a publish it reports true
// once, keeps the root selected, and the next call is false again.
TEST_F(TPdtTreeFrmTest, ACopyFollowsTheMasterOnlyAfterItChanged) {
    EXPECT_FALSE(frame.SyncTree());
    ProductTree edited;
    edited.AssignFrom(CommonInfo::Instance().MasterTree());
    edited.AddChild(edited.FindCode(QStringLiteral("P02")), QStringLiteral("皮鞋"),
                    QStringLiteral("P0202"), QString(), false, {});
    CommonInfo::Instance().Catalogue().PublishMasterTree(edited);

    EXPECT_TRUE(frame.SyncTree());
    EXPECT_NE(frame.Tree().FindCode(QStringLiteral("P0202")), nullptr);
    EXPECT_EQ(frame.GetSelectedPdt().PdtCode, QStringLiteral("P"));
    EXPECT_FALSE(frame.SyncTree());
}

// A weak pointer watches the old master tree, so the test can see when the last frame stops
// holding it.
TEST_F(TPdtTreeFrmTest, ReadingFramesShareOneTreeAndTakeTheSavedOneWhenShown) {
    TPdtTreeFrm second;
    second.InitTree();
    CommonInfo& info = CommonInfo::Instance();
    EXPECT_EQ(&frame.Tree(), &second.Tree());
    EXPECT_EQ(&frame.Tree(), &info.MasterTree());

    // The editor works on a copy of its own.
    TPdtTreeFrm editor;
    editor.InitEditTree();
    EXPECT_NE(&editor.Tree(), &frame.Tree());
    const std::weak_ptr<const ProductTree> old = info.SharedMasterTree();
    ProductTree& edited = editor.EditTree();
    edited.AddChild(edited.FindCode(QStringLiteral("P02")), QStringLiteral("皮鞋"),
                    QStringLiteral("P0202"), QString(), false, {});
    edited.SaveTree();
    info.Catalogue().PublishMasterTree(edited);

    ASSERT_TRUE(frame.SyncTree());
    EXPECT_EQ(&frame.Tree(), &info.MasterTree());
    EXPECT_NE(frame.Tree().FindCode(QStringLiteral("P0202")), nullptr);
    // Not shown again yet: the other frame keeps the old tree, whole and unchanged.
    ASSERT_FALSE(old.expired());
    EXPECT_EQ(&second.Tree(), old.lock().get());
    EXPECT_EQ(second.Tree().FindCode(QStringLiteral("P0202")), nullptr);
    // The second frame still has the six nodes, with two under the root.
    EXPECT_EQ(second.Tree().NodeCount(), 6);
    second.View()->expandAll();
    EXPECT_EQ(second.View()->model()->rowCount(second.View()->currentIndex()), 2);

    // Syncing moves the second frame onto the new tree, and the old one is freed; the editor frame
    // ignores publishing and keeps its own copy.
    EXPECT_TRUE(second.SyncTree());
    EXPECT_EQ(&second.Tree(), &frame.Tree());
    EXPECT_TRUE(old.expired()); // nobody holds the old tree any more
    EXPECT_FALSE(editor.SyncTree());
    EXPECT_EQ(&editor.Tree(), &edited);
}

} // namespace
