// Loads and saves a generated catalogue of 20 000 nodes (1 000 categories,
// 19 000 products, two groups bound to each product) on a database file with
// the program's pragmas, and prints the medians of several runs beside the
// same reads and writes done on the raw SQLite C API. The save writes only
// what changed, so here (nothing changed) it is set against a raw rewrite of
// everything; bench_catalogue_tree measures saves with changes at 51 020 nodes.
//
// bench_catalogue [runs]

#include "core/catalogue/ProductTree.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// 20 top categories with 49 sub-categories each; products go only under the 980 sub-categories.
constexpr int TopCategories = 20;
constexpr int SubCategories = 49; // per top category: 20 + 20 * 49 = 1 000 categories
// 19 000 = 980 × 19 + 380, so with the round-robin below the first 380 sub-categories get 20
// products and the rest get 19.
constexpr int Products = 19000;
constexpr int Groups = 10;
constexpr int ValuesPerGroup = 10;

// Returns the groups in insertion order. LastInsertId must be read right after the StyleDefine
// insert, before the AllStyle inserts move it to a value row.
StyleList MakeGroups() {
    BaseDao dao;
    StyleList groups;
    for (int g = 0; g < Groups; ++g) {
        const QString name = QStringLiteral("规格组%1").arg(g + 1);
        dao.InsertRecord(QStringLiteral("StyleDefine"),
                         {QStringLiteral("StyleCode"), QStringLiteral("StyleName")},
                         {QStringLiteral(""), name});
        const qint64 id = dao.LastInsertId();
        groups << StyleInfo{QString(), name, id};
        for (int v = 0; v < ValuesPerGroup; ++v)
            dao.InsertRecord(QStringLiteral("AllStyle"),
                             {QStringLiteral("ItemName"), QStringLiteral("StyleId")},
                             {QStringLiteral("值%1").arg(v + 1), id});
    }
    return groups;
}

// Sub-categories are collected in leaves, and each new node takes its code from NewCode under its
// parent.
void Generate(ProductTree& tree, const StyleList& groups) {
    std::vector<PdtNode*> leaves;
    for (int t = 0; t < TopCategories; ++t) {
        PdtNode* top = tree.AddChild(tree.Root(), QStringLiteral("类别%1").arg(t + 1),
                                     tree.NewCode(tree.Root(), true), QString(), true, {});
        for (int s = 0; s < SubCategories; ++s)
            leaves.push_back(tree.AddChild(top, QStringLiteral("子类%1-%2").arg(t + 1).arg(s + 1),
                                           tree.NewCode(top, true), QStringLiteral("说明"), true,
                                           {}));
    }
    for (int p = 0; p < Products; ++p) {
        // Product p goes under sub-category p % 980 and binds groups p % 10 and (p + 3) % 10,
        // which always differ. For example, p = 12 goes under the 13th sub-category with the
        // groups at indexes 2 and 5.
        PdtNode* parent = leaves.at(static_cast<size_t>(p) % leaves.size());
        const StyleList bound = {groups.at(p % Groups), groups.at((p + 3) % Groups)};
        tree.AddChild(parent, QStringLiteral("商品%1").arg(p + 1), tree.NewCode(parent, true),
                      QString(), false, bound);
    }
}

// Takes a copy, so sorting leaves the caller's samples alone, and an even count averages the two
// middle values. The vector must not be empty; runs >= 1 in main ensures this.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Returns the wall time of each run in seconds, measured in nanoseconds by QElapsedTimer.
std::vector<double> Time(int runs, const std::function<void()>& work) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    return seconds;
}

// Also accepts SQLITE_DONE and SQLITE_ROW, so one check wraps prepare, step and exec results.
void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Holds only the columns RawSave writes back; name serves as both Pdt_Name and Pdt_FullName.
struct RawNode {
    std::string name, parent, code, rem;
    int codeInt, index, sortFlg;
};
struct RawBinding {
    std::string code;
    sqlite3_int64 styleId;
    int styleIndex;
};

// The reference: the same two reads on the raw C API.
void RawLoad(sqlite3* db, std::vector<RawNode>& nodes, std::vector<RawBinding>& bindings) {
    // Cleared first so that repeated runs do not pile up rows.
    nodes.clear();
    bindings.clear();
    sqlite3_stmt* st = nullptr;
    Check(sqlite3_prepare_v2(db,
                             "select Id, Pdt_Name, Pdt_FullName, ParentCode, PdtCode, PdtCodeInt, "
                             "PdtIndex, SortFlg, Rem from ProductDefine order by PdtIndex, Id",
                             -1, &st, nullptr),
          db);
    const auto text = [&st](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
    };
    // Id (column 0) and Pdt_FullName (column 2) are read but not kept.
    while (sqlite3_step(st) == SQLITE_ROW)
        nodes.push_back({text(1), text(3), text(4), text(8), sqlite3_column_int(st, 5),
                         sqlite3_column_int(st, 6), sqlite3_column_int(st, 7)});
    sqlite3_finalize(st);
    Check(
        sqlite3_prepare_v2(db,
                           "select b.PdtCode, s.Id, b.StyleIndex from PdtStyle b join StyleDefine "
                           "s on s.Id = b.StyleId order by b.PdtCode, b.StyleIndex, b.Id",
                           -1, &st, nullptr),
        db);
    while (sqlite3_step(st) == SQLITE_ROW)
        bindings.push_back({text(0), sqlite3_column_int64(st, 1), sqlite3_column_int(st, 2)});
    sqlite3_finalize(st);
}

// The reference: the same rewrite on the raw C API, one transaction.
void RawSave(sqlite3* db, const std::vector<RawNode>& nodes,
             const std::vector<RawBinding>& bindings) {
    // One exec opens the write transaction and empties both tables, so each run rewrites the whole
    // catalogue rather than only changes.
    Check(sqlite3_exec(db, "BEGIN IMMEDIATE; delete from ProductDefine; delete from PdtStyle;",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* node = nullptr;
    sqlite3_stmt* binding = nullptr;
    Check(sqlite3_prepare_v2(db,
                             "insert into ProductDefine(Pdt_Name,Pdt_FullName,ParentCode,PdtCode,"
                             "PdtCodeInt,PdtIndex,SortFlg,Rem) values(?,?,?,?,?,?,?,?)",
                             -1, &node, nullptr),
          db);
    Check(sqlite3_prepare_v2(db,
                             "insert into PdtStyle(PdtCode,StyleCode,StyleId,StyleIndex) "
                             "values(?,?,?,?)",
                             -1, &binding, nullptr),
          db);
    for (const RawNode& n : nodes) {
        // SQLITE_STATIC is enough here because the strings live in nodes, which outlives each
        // step.
        sqlite3_bind_text(node, 1, n.name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(node, 2, n.name.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(node, 3, n.parent.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(node, 4, n.code.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(node, 5, n.codeInt);
        sqlite3_bind_int(node, 6, n.index);
        sqlite3_bind_int(node, 7, n.sortFlg);
        sqlite3_bind_text(node, 8, n.rem.c_str(), -1, SQLITE_STATIC);
        Check(sqlite3_step(node), db);
        sqlite3_reset(node);
    }
    for (const RawBinding& b : bindings) {
        sqlite3_bind_text(binding, 1, b.code.c_str(), -1, SQLITE_STATIC);
        // RawBinding carries no style code, so StyleCode is written as empty text.
        sqlite3_bind_text(binding, 2, "", -1, SQLITE_STATIC);
        sqlite3_bind_int64(binding, 3, b.styleId);
        sqlite3_bind_int(binding, 4, b.styleIndex);
        Check(sqlite3_step(binding), db);
        sqlite3_reset(binding);
    }
    sqlite3_finalize(node);
    sqlite3_finalize(binding);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// A ratio above 1 means slower than the raw reference; the goal is checked against our median
// only.
void Report(const char* what, const std::vector<double>& ours, const std::vector<double>& raw,
            double goal) {
    const double median = Median(ours);
    const double reference = Median(raw);
    std::printf("%-18s median %.3f s (goal < %.1f s: %s), raw SQLite %.3f s, ratio %.2f\n", what,
                median, goal, median < goal ? "met" : "MISSED", reference, median / reference);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Runs come from the first argument, with at least 1 and a default of 7.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data/Vendalo.data"));
    try {
        DatabaseFile::Create(path);
        DatabaseFile::Open(path, QStringLiteral("bench"));
        DBMgr::Instance().SetConnection(QStringLiteral("bench"));

        ProductTree generated;
        Generate(generated, MakeGroups());
        // Stored first, so that the Vendalo loads and the raw loads read the same rows.
        generated.SaveTree();
        std::printf("catalogue: %d nodes, %d runs each\n", generated.NodeCount(), runs);

        ProductTree tree;
        // Each run loads into the same tree object; the count after the last load is compared with
        // the generated tree.
        const auto load = Time(runs, [&tree] { tree.LoadTree(); });
        if (tree.NodeCount() != generated.NodeCount())
            throw std::runtime_error("the loaded tree differs from the saved one");
        // Saves the tree just loaded, with no edits in between.
        const auto save = Time(runs, [&tree] { tree.SaveTree(); });

        sqlite3* db = nullptr;
        // A second connection to the same file for the raw reference, with only synchronous set.
        Check(sqlite3_open(path.toUtf8().constData(), &db), db);
        Check(sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr), db);
        std::vector<RawNode> nodes;
        std::vector<RawBinding> bindings;
        const auto rawLoad = Time(runs, [&] { RawLoad(db, nodes, bindings); });
        // Each raw save rewrites the rows of the last raw load.
        const auto rawSave = Time(runs, [&] { RawSave(db, nodes, bindings); });
        sqlite3_close(db);

        Report("load", load, rawLoad, 0.3);
        Report("save (unchanged)", save, rawSave, 1.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_catalogue: %s\n", error.what());
        return 1;
    }
    DBMgr::Destroy();
    return 0;
}
