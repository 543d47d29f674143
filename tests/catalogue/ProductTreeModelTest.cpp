/*
 * Tests ProductTreeModel, the Qt item model over a ProductTree, and ProductTreeFilter, a proxy
 * that filters it. Every test runs QAbstractItemModelTester in Fatal mode, so any wrong row count,
 * index or change signal aborts the test at once. Edits go through ProductTree rather than the
 * model, so the model has to follow tree changes on its own. Shown renders a whole model as
 * indented captions, so one string comparison checks every row.
 */
#include "core/catalogue/ProductTreeModel.h"
#include "core/catalogue/ProductTree.h"
#include "core/catalogue/ProductTreeFilter.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QAbstractItemModelTester>

namespace {

class ProductTreeModelTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        catalogue.Build();
        tree.LoadTree();
    }

    // Captions under `parent` (of any model), depth first, indented by level.
    static QString Shown(const QAbstractItemModel& model, const QModelIndex& parent = {},
                         int depth = 0) {
        // Walks column 0 depth first using the display role, adding one space per level. For
        // example, the root is at depth 0, 服装 at 1 and 衬衫 at 2.
        QString text;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            text += QString(depth, QLatin1Char(' ')) + index.data().toString() + QLatin1Char('\n');
            text += Shown(model, index, depth + 1);
        }
        return text;
    }

    CatalogueFixture catalogue;
    ProductTree tree;
};

TEST_F(ProductTreeModelTest, ShowsTheRootAndFollowsEveryEdit) {
    ProductTreeModel model(&tree);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(Shown(model),
              QStringLiteral("所有类别\n 服装\n  衬衫\n  外套\n   夹克\n 鞋类\n  跑鞋\n"));
    // IndexOf maps a node back to its model index, and NodeAt maps the index back to the same
    // node.
    const QModelIndex shirt = model.IndexOf(tree.FindCode(QStringLiteral("P0101")));
    EXPECT_EQ(shirt.data(ProductTreeModel::CodeRole).toString(), QStringLiteral("P0101"));
    // A product leaf shows ProductImage, and its category parent shows ClosedCategoryImage.
    EXPECT_EQ(shirt.data(ProductTreeModel::ImageRole).toInt(), ProductTreeModel::ProductImage);
    EXPECT_EQ(shirt.parent().data(ProductTreeModel::ImageRole).toInt(),
              ProductTreeModel::ClosedCategoryImage);
    EXPECT_EQ(model.NodeAt(shirt), tree.FindCode(QStringLiteral("P0101")));

    PdtNode* shoes = tree.FindCode(QStringLiteral("P02"));
    // The new 凉鞋 is added after 跑鞋 and then moved above it. 服装 is moved below 鞋类. P0102 is recoded
    // to P0109 and renamed 大衣, and 衬衫 is deleted, leaving the order shown below.
    tree.AddChild(shoes, QStringLiteral("凉鞋"), QStringLiteral("P0202"), {}, false, {});
    tree.MoveUp(tree.FindCode(QStringLiteral("P0202")));
    tree.MoveDown(tree.FindCode(QStringLiteral("P01")));
    tree.ModifyNode(tree.FindCode(QStringLiteral("P0102")), QStringLiteral("大衣"),
                    QStringLiteral("P0109"), {}, {});
    tree.DeleteNode(tree.FindCode(QStringLiteral("P0101")));
    EXPECT_EQ(Shown(model),
              QStringLiteral("所有类别\n 鞋类\n  凉鞋\n  跑鞋\n 服装\n  大衣\n   夹克\n"));
    // Recoding the category also recoded its child 夹克 from P010201 to P010901, and the model
    // serves the new code.
    EXPECT_EQ(model.IndexOf(tree.FindCode(QStringLiteral("P010901")))
                  .data(ProductTreeModel::CodeRole)
                  .toString(),
              QStringLiteral("P010901"));

    ProductTree other;
    // Assigning an empty tree resets the model to the root alone.
    tree.AssignFrom(other);
    EXPECT_EQ(Shown(model), QStringLiteral("所有类别\n"));
}

TEST_F(ProductTreeModelTest, TheFilterKeepsMatchesWithTheirAncestors) {
    ProductTreeModel model(&tree);
    ProductTreeFilter filter;
    filter.setSourceModel(&model);
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Matching is by caption or by code substring, so P0102 also matches 夹克's code P010201. Code
    // matching ignores case and surrounding blanks. Ancestors of a match are kept, but children of
    // a match are not, as 外套 shows. With no match the root is hidden too.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"", "所有类别\n 服装\n  衬衫\n  外套\n   夹克\n 鞋类\n  跑鞋\n"},
        {"夹", "所有类别\n 服装\n  外套\n   夹克\n"},
        {" p02 ", "所有类别\n 鞋类\n  跑鞋\n"}, // code, any case, blanks ignored
        {"P0102", "所有类别\n 服装\n  外套\n   夹克\n"},
        {"外套", "所有类别\n 服装\n  外套\n"},
        {"无此", ""},
    };
    for (const auto& c : cases) {
        filter.SetFilterText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Shown(filter), QString::fromUtf8(c.shown)) << c.typed;
    }

    // Nodes added while filtering are shown when they match.
    filter.SetFilterText(QStringLiteral("鞋"));
    // The new 布鞋 matches 鞋 and appears under its ancestor 服装 without the filter text being set
    // again.
    tree.AddChild(tree.FindCode(QStringLiteral("P01")), QStringLiteral("布鞋"),
                  QStringLiteral("P0103"), {}, false, {});
    EXPECT_EQ(Shown(filter), QStringLiteral("所有类别\n 服装\n  布鞋\n 鞋类\n  跑鞋\n"));
}

} // namespace
