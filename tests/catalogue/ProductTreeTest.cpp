/*
 * Tests ProductTree against the ProductDefine and PdtStyle tables: loading, code proposals, edits,
 * moves and saves. A code is the parent's code plus a sequence number of at least two digits, with
 * P as the root's code. NewCode proposes the next code, and AddChild or AddSibling store it. Saves
 * are checked for conflict with another save, for rollback when an injected trigger fails a write
 * part-way, and with WriteLog for exactly which rows they touch. The last test shows copies
 * sharing node records with CatalogueCache's master tree until one is edited.
 */
#include "core/catalogue/ProductTree.h"
#include "core/catalogue/CatalogueCache.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "support/CatalogueFixture.h"
#include "support/DbTest.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

namespace {

class ProductTreeTest : public DbTest {
protected:
    // Adds a node under `parent` with the code the tree proposes.
    static PdtNode* Add(ProductTree& tree, PdtNode* parent, const QString& name,
                        bool category = true) {
        // NewCode(parent, true) proposes the next child code of parent.
        return tree.AddChild(parent, name, tree.NewCode(parent, true), QString(), category, {});
    }

    CatalogueFixture catalogue;
};

TEST_F(ProductTreeTest, AnEmptyTableGivesTheRootAloneAndTheFirstCategoryIsP01) {
    ProductTree tree;
    tree.LoadTree();
    // The root is not counted by NodeCount. It always carries the name 所有类别 and the code P.
    EXPECT_EQ(tree.NodeCount(), 0);
    EXPECT_EQ(tree.Root()->Info().Pdt_FullName, QStringLiteral("所有类别"));
    EXPECT_EQ(tree.Root()->Info().PdtCode, QStringLiteral("P"));
    // A null parent proposes the same code as the root. A sibling of the root has no code, so "0"
    // is returned.
    EXPECT_EQ(tree.NewCode(nullptr, true), QStringLiteral("P01"));
    EXPECT_EQ(tree.NewCode(tree.Root(), false), QStringLiteral("0"));

    PdtNode* first = Add(tree, tree.Root(), QStringLiteral("服装"));
    EXPECT_EQ(first->Info().PdtCode, QStringLiteral("P01"));
    EXPECT_EQ(first->Info().ParentCode, QStringLiteral("P"));
    EXPECT_EQ(tree.NewCode(first, false), QStringLiteral("P02"));
    EXPECT_EQ(tree.NewCode(first, true), QStringLiteral("P0101"));
    // Beside a first-level node means under the root.
    PdtNode* second =
        tree.AddSibling(first, QStringLiteral("鞋类"), QStringLiteral("P02"), {}, true, {});
    EXPECT_EQ(second->Parent(), tree.Root());
    EXPECT_EQ(second->Info().PdtCodeInt, 2);
    EXPECT_EQ(tree.TopMaxCodeInt(), 2);
}

TEST_F(ProductTreeTest, SequenceNumbersGetTwoDigitsAtLeast) {
    ProductTree tree;
    PdtNode* category = Add(tree, tree.Root(), QStringLiteral("服装"));
    QStringList codes;
    // Sequences 1 to 9 are padded to two digits and larger ones are not. For example, the 10th
    // child gets P0110 and the 100th gets P01100.
    for (int i = 0; i < 100; ++i)
        codes << Add(tree, category, QStringLiteral("商品%1").arg(i), false)->Info().PdtCode;
    EXPECT_EQ(codes.at(0), QStringLiteral("P0101"));
    EXPECT_EQ(codes.at(8), QStringLiteral("P0109"));
    EXPECT_EQ(codes.at(9), QStringLiteral("P0110"));
    EXPECT_EQ(codes.at(99), QStringLiteral("P01100"));
    // Beside a deeper node means under its parent.
    EXPECT_EQ(tree.NewCode(category->Child(5), false), QStringLiteral("P01101"));
}

TEST_F(ProductTreeTest, FreedNumbersWaitForARestartOrForTheLastChildToGo) {
    {
        ProductTree tree;
        PdtNode* category = Add(tree, tree.Root(), QStringLiteral("服装"));
        for (int i = 0; i < 3; ++i)
            Add(tree, category, QStringLiteral("商品%1").arg(i), false);
        // The deleted child had P0103, but the highest sequence in memory stays 3, so the next
        // proposal is still P0104.
        tree.DeleteNode(category->Child(2));
        EXPECT_EQ(tree.NewCode(category, true), QStringLiteral("P0104"));
        tree.SaveTree();
    }
    ProductTree restarted;
    restarted.LoadTree();
    PdtNode* category = restarted.Root()->Child(0);
    // After reloading, the highest sequence is taken from the stored rows P0101 and P0102, so 3 is
    // free again.
    EXPECT_EQ(restarted.NewCode(category, true), QStringLiteral("P0103"));

    while (category->ChildCount() > 0)
        restarted.DeleteNode(category->Child(0));
    // Once the category has no children its sequence restarts at 1.
    EXPECT_EQ(restarted.NewCode(category, true), QStringLiteral("P0101"));
    EXPECT_EQ(Add(restarted, category, QStringLiteral("新"), false)->Info().PdtCodeInt, 1);
}

TEST_F(ProductTreeTest, ASaveNeverOverwritesAnotherSaveSinceItLoaded) {
    ProductTree mine, theirs;
    mine.LoadTree();
    theirs.LoadTree();
    Add(theirs, theirs.Root(), QStringLiteral("鞋类"));
    theirs.SaveTree();
    Add(mine, mine.Root(), QStringLiteral("服装"));
    // mine loaded before theirs saved, so its save throws DbError and the stored rows keep only
    // theirs.
    EXPECT_THROW(mine.SaveTree(), DbError);
    EXPECT_EQ(Value(QStringLiteral("select group_concat(Pdt_Name) from ProductDefine")),
              QStringLiteral("鞋类"));

    // Saved again after reloading, and a copy may save what its master loaded.
    mine.LoadTree();
    ProductTree copy;
    copy.AssignFrom(mine);
    Add(copy, copy.Root(), QStringLiteral("服装"));
    EXPECT_NO_THROW(copy.SaveTree());
    EXPECT_EQ(Count(QStringLiteral("ProductDefine")), 2);
    EXPECT_NO_THROW(copy.SaveTree()); // its own save does not block the next one
}

TEST_F(ProductTreeTest, MovesAtTheEndsChangeNothingAndOtherMovesAreStored) {
    catalogue.Build();
    ProductTree tree;
    tree.LoadTree();
    const QString before = CatalogueFixture::TreeText(tree);
    PdtNode* clothes = tree.Root()->Child(0);
    const int firstIndex = clothes->Child(0)->Info().PdtIndex;
    // Moving the first child up, the last child down or the root up returns false and leaves the
    // order and the PdtIndex values as they were.
    EXPECT_FALSE(tree.MoveUp(clothes->Child(0)));
    EXPECT_FALSE(tree.MoveDown(clothes->Child(1)));
    EXPECT_FALSE(tree.MoveUp(tree.Root()));
    EXPECT_EQ(CatalogueFixture::TreeText(tree), before);
    EXPECT_EQ(clothes->Child(0)->Info().PdtIndex, firstIndex);

    // Deleting the middle one of three and moving leaves tied indexes in
    // memory; the stored order is still the order shown.
    tree.AddChild(clothes, QStringLiteral("帽子"), QStringLiteral("P0103"), {}, false, {});
    tree.DeleteNode(clothes->Child(1));
    ASSERT_TRUE(tree.MoveUp(clothes->Child(1)));
    EXPECT_EQ(clothes->Child(0)->Info().Pdt_Name, QStringLiteral("帽子"));
    ASSERT_TRUE(tree.MoveDown(tree.Root()->Child(0)));
    tree.SaveTree();
    const QString shown = CatalogueFixture::TreeText(tree);
    ProductTree reloaded;
    reloaded.LoadTree();
    EXPECT_EQ(CatalogueFixture::TreeText(reloaded), shown);
    EXPECT_EQ(reloaded.Root()->Child(0)->Info().PdtCode, QStringLiteral("P02"));
}

TEST_F(ProductTreeTest, LoadingFollowsPdtIndexAndLeavesOrphansOut) {
    using F = CatalogueFixture;
    // The fifth argument is the sequence number and the sixth orders siblings. P02, ordered 1,
    // loads before P01, ordered 2.
    F::StoreNode(QStringLiteral("P02"), QStringLiteral("P"), QStringLiteral("乙"), true, 2, 1);
    F::StoreNode(QStringLiteral("P01"), QStringLiteral("P"), QStringLiteral("甲"), true, 1, 2);
    F::StoreNode(QStringLiteral("P0103"), QStringLiteral("P01"), QStringLiteral("丙"), false, 3, 1);
    F::StoreNode(QStringLiteral("P0107"), QStringLiteral("P01"), QStringLiteral("丁"), false, 7, 5);
    // P0901's parent P09 is not stored, so it and its child are left out of the loaded tree.
    F::StoreNode(QStringLiteral("P0901"), QStringLiteral("P09"), QStringLiteral("孤儿"), false, 1);
    F::StoreNode(QStringLiteral("P090101"), QStringLiteral("P0901"), QStringLiteral("孤孙"), false,
                 1);
    // A row carrying the root's own code must not repeat the top level.
    F::StoreNode(QStringLiteral("P"), QStringLiteral("P"), QStringLiteral("自指"), true, 3, 3);
    ProductTree tree;
    tree.LoadTree();
    EXPECT_EQ(CatalogueFixture::TreeText(tree), QStringLiteral("P02 <P> 乙 类 '' []\n"
                                                               "P01 <P> 甲 类 '' []\n"
                                                               "  P0103 <P01> 丙 品 '' []\n"
                                                               "  P0107 <P01> 丁 品 '' []\n"));
    // The next child of P01 follows its highest loaded sequence, 7, giving P0108.
    EXPECT_EQ(tree.NewCode(tree.FindCode(QStringLiteral("P01")), true), QStringLiteral("P0108"));
}

TEST_F(ProductTreeTest, PathsAndLeavesFollowTheTree) {
    catalogue.Build();
    ProductTree tree;
    // Before loading, the tree has no leaves, so FirstLeaf returns the root.
    EXPECT_EQ(tree.FirstLeaf(), tree.Root());
    tree.LoadTree();
    const PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    // A folder name is the code in brackets followed by the name. NodePath joins these names from
    // the root with slashes, and a null node gives "0".
    EXPECT_EQ(ProductTree::NodeDirName(shirt->Info()), QStringLiteral("[P0101]衬衫"));
    EXPECT_EQ(ProductTree::NodePath(shirt), QStringLiteral("[P]所有类别/[P01]服装/[P0101]衬衫"));
    EXPECT_EQ(ProductTree::NodePath(nullptr), QStringLiteral("0"));
    EXPECT_EQ(tree.FirstLeaf(), shirt);

    const QString pictures = home.Path() + QStringLiteral("pictures");
    // A folder is created for every node. The three deepest paths checked here imply all of their
    // ancestors.
    ASSERT_TRUE(tree.CreatePictureDirs(pictures));
    for (const char* path :
         {"[P]所有类别/[P01]服装/[P0102]外套/[P010201]夹克", "[P]所有类别/[P01]服装/[P0101]衬衫",
          "[P]所有类别/[P02]鞋类/[P0201]跑鞋"})
        EXPECT_TRUE(QDir(pictures + QLatin1Char('/') + QString::fromUtf8(path)).exists()) << path;
}

TEST_F(ProductTreeTest, BindingOrderSurvivesStoringAndReading) {
    using F = CatalogueFixture;
    catalogue.Build();
    // Bound in the order 尺码, 颜色 although the rows are stored the other way round.
    F::StoreNode(QStringLiteral("P0202"), QStringLiteral("P02"), QStringLiteral("拖鞋"), false, 2);
    // The third argument is StyleIndex. The rows are stored colour first, but the indexes put size
    // first, and loading follows the indexes.
    F::Bind(QStringLiteral("P0202"), catalogue.Colour, 1);
    F::Bind(QStringLiteral("P0202"), catalogue.Size, 0);
    ProductTree tree;
    tree.LoadTree();
    EXPECT_EQ(tree.FindCode(QStringLiteral("P0202"))->Info().Styles,
              StyleList({catalogue.Size, catalogue.Colour}));

    // The new order is stored by the save and read back in the same order after reloading.
    PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    tree.ModifyNode(shirt, QStringLiteral("衬衫"), QStringLiteral("P0101"), {},
                    {catalogue.Size, catalogue.Colour});
    tree.SaveTree();
    ProductTree reloaded;
    reloaded.LoadTree();
    EXPECT_EQ(reloaded.FindCode(QStringLiteral("P0101"))->Info().Styles,
              StyleList({catalogue.Size, catalogue.Colour}));
    EXPECT_EQ(CatalogueFixture::TreeText(reloaded), CatalogueFixture::TreeText(tree));
}

TEST_F(ProductTreeTest, SavingDropsTheBindingsOfDeletedProductsAndTheOrphans) {
    catalogue.Build();
    CatalogueFixture::StoreNode(QStringLiteral("P0901"), QStringLiteral("P09"),
                                QStringLiteral("孤儿"), false, 1);
    CatalogueFixture::Bind(QStringLiteral("P0901"), catalogue.Colour, 0);
    ProductTree tree;
    tree.LoadTree();
    // Deleting P02 also drops its child P0201. The save removes both, together with P0201's
    // binding and the unloaded orphan P0901 with its binding.
    tree.DeleteNode(tree.FindCode(QStringLiteral("P02")));
    tree.SaveTree();
    EXPECT_EQ(Value(QStringLiteral("select group_concat(PdtCode) from "
                                   "(select PdtCode from ProductDefine order by PdtCode)"))
                  .toString(),
              QStringLiteral("P01,P0101,P0102,P010201"));
    // What remains are 衬衫's two bindings and 夹克's one.
    EXPECT_EQ(Value(QStringLiteral("select group_concat(PdtCode) from "
                                   "(select PdtCode from PdtStyle order by PdtCode, StyleIndex)"))
                  .toString(),
              QStringLiteral("P0101,P0101,P010201"));
}

TEST_F(ProductTreeTest, ACategoryWhoseCodeChangesKeepsItsWholeSubtree) {
    catalogue.Build();
    // A child with a typed code keeps it; only its parent link follows.
    CatalogueFixture::StoreNode(QStringLiteral("WM"), QStringLiteral("P01"), QStringLiteral("外贸"),
                                true, 3);
    CatalogueFixture::StoreNode(QStringLiteral("WM01"), QStringLiteral("WM"), QStringLiteral("T恤"),
                                false, 1);
    ProductTree tree;
    tree.LoadTree();
    PdtNode* clothes = tree.FindCode(QStringLiteral("P01"));
    // Codes that start with the old code P01 are rewritten to start with A1: P0101 becomes A101,
    // P0102 becomes A102 and P010201 becomes A10201. WM is kept, and only its parent code follows.
    tree.ModifyNode(clothes, QStringLiteral("服饰"), QStringLiteral("A1"), QStringLiteral("改名"),
                    {});
    const QString expected = QStringLiteral("A1 <P> 服饰 类 '改名' []\n"
                                            "  A101 <A1> 衬衫 品 '' [颜色,尺码]\n"
                                            "  A102 <A1> 外套 类 '' []\n"
                                            "    A10201 <A102> 夹克 品 '' [尺码]\n"
                                            "  WM <A1> 外贸 类 '' []\n"
                                            "    WM01 <WM> T恤 品 '' []\n"
                                            "P02 <P> 鞋类 类 '' []\n"
                                            "  P0201 <P02> 跑鞋 品 '' [颜色]\n");
    EXPECT_EQ(CatalogueFixture::TreeText(tree), expected);
    // WM holds sequence 3 under the category, so the next proposal is A104.
    EXPECT_EQ(tree.NewCode(clothes, true), QStringLiteral("A104"));

    tree.SaveTree();
    ProductTree reloaded;
    reloaded.LoadTree();
    EXPECT_EQ(CatalogueFixture::TreeText(reloaded), expected);
}

// Every row a save writes, as "update P0101" (rows by their code before the
// save, new rows by their new code) and "bind P0101" / "unbind P0101" for
// PdtStyle rows, sorted.
class WriteLog {
public:
    // The temporary triggers log every ProductDefine write by row Id and every PdtStyle write by
    // code. codes_ snapshots each row's code before the save, so updated and deleted rows are
    // reported by their old code.
    WriteLog() {
        BaseDao dao;
        dao.ExecSql(QStringLiteral("create temp table Written(What text, Id integer, Code text)"));
        for (const char* sql :
             {"create temp trigger LogInsert after insert on ProductDefine begin insert into "
              "Written values('insert', new.Id, null); end",
              "create temp trigger LogUpdate after update on ProductDefine begin insert into "
              "Written values('update', old.Id, null); end",
              "create temp trigger LogDelete after delete on ProductDefine begin insert into "
              "Written values('delete', old.Id, null); end",
              "create temp trigger LogBind after insert on PdtStyle begin insert into "
              "Written values('bind', null, new.PdtCode); end",
              "create temp trigger LogUnbind after delete on PdtStyle begin insert into "
              "Written values('unbind', null, old.PdtCode); end"})
            dao.ExecSql(QString::fromLatin1(sql));
        codes_ = Codes();
    }
    // The triggers and the log table are dropped so that the next WriteLog starts empty.
    ~WriteLog() {
        BaseDao dao;
        for (const char* name : {"LogInsert", "LogUpdate", "LogDelete", "LogBind", "LogUnbind"})
            dao.ExecSql(QStringLiteral("drop trigger ") + QString::fromLatin1(name));
        dao.ExecSql(QStringLiteral("drop table Written"));
    }

    QStringList Lines() const {
        const QHash<qint64, QString> after = Codes();
        QSqlQuery query(DBMgr::Instance().GetConnection());
        // A row parked and then written again is one update.
        query.exec(QStringLiteral("select What, Id, Code from Written where Id is null "
                                  "union all select distinct What, Id, null from Written "
                                  "where Id is not null"));
        QStringList lines;
        while (query.next()) {
            const qint64 id = query.value(1).toLongLong();
            // Rows known before the save use their old code. Inserted rows are looked up in the
            // codes read after the save.
            const QString code = query.value(1).isNull() ? query.value(2).toString()
                                 : codes_.contains(id)   ? codes_.value(id)
                                                         : after.value(id);
            lines << query.value(0).toString() + QLatin1Char(' ') + code;
        }
        lines.sort();
        return lines;
    }

    // Every stored ProductDefine row, all columns, by Id.
    static QHash<qint64, QString> Rows() {
        QHash<qint64, QString> rows;
        QSqlQuery query(DBMgr::Instance().GetConnection());
        query.exec(QStringLiteral("select * from ProductDefine"));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            // Column 0 is used as the key, the row's Id.
            rows.insert(query.value(0).toLongLong(), values.join(QLatin1Char('|')));
        }
        return rows;
    }

private:
    static QHash<qint64, QString> Codes() {
        QHash<qint64, QString> codes;
        QSqlQuery query(DBMgr::Instance().GetConnection());
        query.exec(QStringLiteral("select Id, PdtCode from ProductDefine"));
        while (query.next())
            codes.insert(query.value(0).toLongLong(), query.value(1).toString());
        return codes;
    }

    QHash<qint64, QString> codes_;
};

TEST_F(ProductTreeTest, ASaveWritesOnlyTheRowsOfChangedNodes) {
    catalogue.Build();
    const auto modify = [](ProductTree& tree, const char* code, const QString& name,
                           const QString& newCode, const QString& rem, const StyleList& styles) {
        tree.ModifyNode(tree.FindCode(QString::fromLatin1(code)), name, newCode, rem, styles);
    };
    // Each case starts from freshly stored fixture rows and lists the sorted lines its save must
    // write.
    const StyleList colour{catalogue.Colour}, size{catalogue.Size};
    const StyleList both{catalogue.Colour, catalogue.Size};
    const struct {
        const char* what;
        std::function<void(ProductTree&)> edit;
        QStringList written;
    } cases[] = {
        {"nothing", [](ProductTree&) {}, {}},
        {"name",
         [&](ProductTree& t) { modify(t, "P0101", QStringLiteral("衬衣"), "P0101", {}, both); },
         {"update P0101"}},
        {"remark",
         [&](ProductTree& t) {
             modify(t, "P010201", QStringLiteral("夹克"), "P010201", "防水", size);
         },
         {"update P010201"}},
        {"bindings",
         [&](ProductTree& t) {
             modify(t, "P0201", QStringLiteral("跑鞋"), "P0201", {},
                    {catalogue.Size, catalogue.Colour});
         },
         {"bind P0201", "bind P0201", "unbind P0201"}},
        {"inserted",
         [&](ProductTree& t) {
             t.AddChild(t.FindCode(QStringLiteral("P02")), QStringLiteral("凉鞋"),
                        QStringLiteral("P0202"), {}, false, size);
         },
         {"bind P0202", "insert P0202"}},
        {"deleted",
         [](ProductTree& t) { t.DeleteNode(t.FindCode(QStringLiteral("P0102"))); },
         {"delete P0102", "delete P010201", "unbind P010201"}},
        // Later siblings keep their indexes: gaps keep the order.
        {"first deleted",
         [](ProductTree& t) { t.DeleteNode(t.FindCode(QStringLiteral("P0101"))); },
         {"delete P0101", "unbind P0101", "unbind P0101"}},
        {"moved",
         [](ProductTree& t) { t.MoveDown(t.FindCode(QStringLiteral("P01"))); },
         {"update P01", "update P02"}},
        {"recoded category",
         [&](ProductTree& t) { modify(t, "P0102", QStringLiteral("外套"), "P0105", {}, {}); },
         {"bind P010501", "unbind P010201", "update P0102", "update P010201"}},
        {"codes swapped",
         [&](ProductTree& t) {
             // Parking P0101 under T lets P0201 take P0101, and then T takes P0201. The net effect
             // is two updates with no insert or delete, and both nodes' bindings are rewritten.
             modify(t, "P0101", QStringLiteral("衬衫"), "T", {}, both);
             modify(t, "P0201", QStringLiteral("跑鞋"), "P0101", {}, colour);
             modify(t, "T", QStringLiteral("衬衫"), "P0201", {}, both);
         },
         {"bind P0101", "bind P0201", "bind P0201", "unbind P0101", "unbind P0101", "unbind P0201",
          "update P0101", "update P0201"}},
    };
    for (const auto& c : cases) {
        ProductTree tree;
        tree.LoadTree();
        c.edit(tree);
        const QHash<qint64, QString> before = WriteLog::Rows();
        QStringList written;
        {
            WriteLog log;
            tree.SaveTree();
            written = log.Lines();
        }
        EXPECT_EQ(written, c.written) << c.what;

        // Rows not written keep their Id and every value.
        const QHash<qint64, QString> after = WriteLog::Rows();
        for (auto row = before.cbegin(); row != before.cend(); ++row) {
            const bool touched = std::any_of(written.begin(), written.end(), [&](const QString& w) {
                // The fifth column is compared with the code at the end of each written line. A
                // row counts as touched when a line ends with that code.
                return w.endsWith(QLatin1Char(' ') + row.value().section(QLatin1Char('|'), 4, 4));
            });
            if (!touched) {
                EXPECT_EQ(after.value(row.key()), row.value()) << c.what;
            }
        }
        ProductTree reloaded;
        reloaded.LoadTree();
        EXPECT_EQ(CatalogueFixture::TreeText(reloaded), CatalogueFixture::TreeText(tree)) << c.what;

        // The fixture's rows again for the next case.
        BaseDao().ExecSql(QStringLiteral("delete from ProductDefine"));
        BaseDao().ExecSql(QStringLiteral("delete from PdtStyle"));
        catalogue.BuildNodes();
    }
}

TEST_F(ProductTreeTest, AFailureInTheMiddleOfSavingLeavesTheStoredTreeAsItWas) {
    catalogue.Build();
    // Each kind of write the save makes, failing part-way.
    const struct {
        const char* event;
        const char* table;
        int failingWrite;
    } cases[] = {{"insert", "ProductDefine", 1},
                 {"update", "ProductDefine", 3},
                 {"delete", "ProductDefine", 1},
                 {"insert", "PdtStyle", 2},
                 {"delete", "PdtStyle", 2}};
    for (const auto& c : cases) {
        ProductTree tree;
        tree.LoadTree();
        tree.DeleteNode(tree.FindCode(QStringLiteral("P0201")));
        tree.AddChild(tree.FindCode(QStringLiteral("P02")), QStringLiteral("凉鞋"),
                      QStringLiteral("P0202"), {}, false, {catalogue.Size});
        tree.ModifyNode(tree.FindCode(QStringLiteral("P01")), QStringLiteral("服饰"),
                        QStringLiteral("A1"), {}, {});
        const QString changed = CatalogueFixture::TreeText(tree);
        const QString stored = CatalogueFixture::StoredText();

        BaseDao().ExecSql(QStringLiteral("create temp table Inserted(n integer)"));
        // The trigger counts writes of its kind in Inserted and aborts the write that brings the
        // count to failingWrite. For example, with 3 the first two writes pass and the third
        // fails.
        BaseDao().ExecSql(QStringLiteral("create temp trigger FailSave before %1 on %2 begin "
                                         "insert into Inserted values(1); "
                                         "select raise(abort, 'injected') "
                                         "where (select count(*) from Inserted) >= %3; end")
                              .arg(QString::fromLatin1(c.event), QString::fromLatin1(c.table))
                              .arg(c.failingWrite));
        EXPECT_THROW(tree.SaveTree(), DbError) << c.event << ' ' << c.table;
        BaseDao().ExecSql(QStringLiteral("drop trigger FailSave"));
        BaseDao().ExecSql(QStringLiteral("drop table Inserted"));

        // The stored rows are back to their state before the save, and the in-memory edits are
        // kept. A second save can then store the whole change.
        EXPECT_EQ(CatalogueFixture::StoredText(), stored) << c.event << ' ' << c.table;
        EXPECT_EQ(CatalogueFixture::TreeText(tree), changed) << c.event << ' ' << c.table;

        // Saving again, once the cause is gone, stores the whole change.
        tree.SaveTree();
        ProductTree reloaded;
        reloaded.LoadTree();
        EXPECT_EQ(CatalogueFixture::TreeText(reloaded), changed) << c.event << ' ' << c.table;
        BaseDao().ExecSql(QStringLiteral("delete from ProductDefine"));
        BaseDao().ExecSql(QStringLiteral("delete from PdtStyle"));
        catalogue.BuildNodes();
    }
}

TEST_F(ProductTreeTest, ACodeIsUsedWhenTheTreeOrAStoredRowCarriesIt) {
    catalogue.Build();
    ProductTree tree;
    tree.LoadTree();
    PdtNode* shirt = tree.FindCode(QStringLiteral("P0101"));
    tree.AddChild(tree.Root(), QStringLiteral("新类"), QStringLiteral("P03"), {}, true, {});
    tree.DeleteNode(tree.FindCode(QStringLiteral("P0201")));

    // IsCodeUsed checks both the tree in memory and the stored rows. A code that was added but not
    // saved and one that was deleted but not saved both count as used.
    EXPECT_TRUE(tree.IsCodeUsed(nullptr, QStringLiteral("P03")));   // added, not saved
    EXPECT_TRUE(tree.IsCodeUsed(nullptr, QStringLiteral("P0201"))); // deleted, still stored
    EXPECT_TRUE(tree.IsCodeUsed(shirt, QStringLiteral("P0102")));
    EXPECT_TRUE(tree.IsCodeUsed(nullptr, QStringLiteral("P")));    // the root's
    // The node passed in is excluded, so its own code is free for it. Another node's code, such as
    // P0102, still counts.
    EXPECT_FALSE(tree.IsCodeUsed(shirt, QStringLiteral("P0101"))); // its own
    EXPECT_FALSE(tree.IsCodeUsed(nullptr, QStringLiteral("Q9")));
}

TEST_F(ProductTreeTest, CopiesShareRecordsOnlyUntilOneChanges) {
    catalogue.Build();
    CatalogueCache cache;
    cache.LoadMasterTree();
    const std::shared_ptr<const ProductTree> held = cache.MasterTree();
    const ProductTree& master = *held;
    // SharedInfo exposes the record shared between trees, so pointer equality shows when copies
    // share it.
    const auto heldShirt = master.FindCode(QStringLiteral("P0101"))->SharedInfo();

    ProductTree editor;
    editor.AssignFrom(master);
    // AssignFrom shares every record with the master.
    EXPECT_EQ(editor.FindCode(QStringLiteral("P0101"))->SharedInfo(), heldShirt);
    const QString original = CatalogueFixture::TreeText(master);
    editor.ModifyNode(editor.FindCode(QStringLiteral("P0101")), QStringLiteral("衬衣"),
                      QStringLiteral("P0101"), {}, {});
    Add(editor, editor.FindCode(QStringLiteral("P02")), QStringLiteral("凉鞋"), false);
    // Editing a node in the copy gives it a record of its own, and adding a child under P02
    // changes only the copy's record. The master still shows 衬衫 and P02's highest child sequence
    // of 1.
    EXPECT_EQ(CatalogueFixture::TreeText(master), original);
    EXPECT_EQ(heldShirt->Pdt_Name, QStringLiteral("衬衫"));
    EXPECT_EQ(master.FindCode(QStringLiteral("P02"))->Info().MaxChildCodeInt, 1);

    // Publishing replaces the master; the old one stays as it was for its holders.
    cache.PublishMasterTree(editor);
    const std::shared_ptr<const ProductTree> published = cache.MasterTree();
    ASSERT_NE(published, held);
    EXPECT_EQ(published->TreeRevision(), 1);
    EXPECT_EQ(CatalogueFixture::TreeText(*published), CatalogueFixture::TreeText(editor));
    // 凉鞋 took P0202, so the published tree proposes P0203.
    EXPECT_EQ(published->NewCode(published->FindCode(QStringLiteral("P02")), true),
              QStringLiteral("P0203"));
    EXPECT_EQ(CatalogueFixture::TreeText(master), original);
    EXPECT_EQ(published->FindCode(QStringLiteral("P0201"))->SharedInfo(),
              master.FindCode(QStringLiteral("P0201"))->SharedInfo());
}

} // namespace
