// The catalogue of a big shop (20 categories of 50 sub-categories of 50
// products: 51 020 nodes, two groups bound to each product), loaded and saved
// by Vendalo and, interleaved in the same run, by a raw reference on the
// sqlite3 C API that reads the same rows into the same tree and writes the
// same rows. Vendalo works on one database file, the reference on a copy, so
// neither sees the other's writes. Then what a reading form's tree costs.
//
//     bench_catalogue_tree [--runs N]     # TMPDIR=/dev/shm for a CPU-bound run
//
// Per operation: wall and CPU time (median, range), the ratio of the medians
// against the reference, and the peak resident set during the operation
// (VmHWM, reset before each) with its growth over the set before it.

#include "ShopData.h"

#include "core/catalogue/CatalogueCache.h"
#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "shell/TPdtTreeFrm.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// ---------------------------------------------------------------- measuring

long StatusKb(const char* key) {
    // Returns the kB number after key in /proc/self/status, or 0 if the key is absent. For
    // example, "VmRSS:   123456 kB" gives 123456, because atol skips the spaces and stops at "
    // kB". Keys carry their colon, so they cannot match a longer name.
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0)
            return std::atol(line.c_str() + length);
    }
    return 0;
}

// CPU time of the whole process, all threads together, in seconds.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Allocated from the heap, large blocks (mapped on their own) included.
long HeapBytes() {
    // uordblks counts bytes in use in ordinary chunks and hblkhd counts those in separately mapped
    // blocks. Both are size_t in mallinfo2, so large heaps do not wrap as mallinfo's int fields
    // would.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// Wall and Cpu are in seconds. PeakKb is VmHWM after the work, and GrowthKb is its rise over the
// resident set read before the work.
struct Sample {
    double Wall = 0, Cpu = 0;
    long PeakKb = 0, GrowthKb = 0;
    long HeapKb = 0; // heap still allocated afterwards: what the work keeps
};

// The baselines are read after the trim and the VmHWM reset, and the timers start last, right
// before the work, and are read first after it, so that only the work falls between them.
Sample Measure(const std::function<void()>& work) {
    // Freed memory goes back first, so what the work takes shows as growth.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // resets VmHWM to the current set
    const long before = StatusKb("VmRSS:");
    const long heap = HeapBytes();
    const double cpu = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    Sample sample;
    sample.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.Cpu = CpuSeconds() - cpu;
    sample.PeakKb = StatusKb("VmHWM:");
    sample.GrowthKb = sample.PeakKb - before;
    // Signed: negative when the work frees more heap than it keeps.
    sample.HeapKb = (HeapBytes() - heap) / 1024;
    return sample;
}

struct Stats {
    double Median, Low, High;
};

// Returns the median (the mean of the two middle values for an even count), the lowest and the
// highest of the field picked by the member pointer. samples must not be empty.
Stats Of(const std::vector<Sample>& samples, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(s.*field);
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// No averaging: for an even count it returns the upper middle value, e.g. the third of four.
long MedianKb(const std::vector<Sample>& samples, long Sample::*field) {
    std::vector<long> values;
    for (const Sample& s : samples)
        values.push_back(s.*field);
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Line(const char* who, const std::vector<Sample>& samples) {
    const Stats wall = Of(samples, &Sample::Wall);
    const Stats cpu = Of(samples, &Sample::Cpu);
    std::printf("  %-9s wall %8.1f ms [%7.1f-%7.1f]  cpu %8.1f ms [%7.1f-%7.1f]  "
                "peak RSS %6.1f MB (+%.1f MB)  heap kept %+.1f MB\n",
                who, wall.Median * 1e3, wall.Low * 1e3, wall.High * 1e3, cpu.Median * 1e3,
                cpu.Low * 1e3, cpu.High * 1e3, MedianKb(samples, &Sample::PeakKb) / 1024.0,
                MedianKb(samples, &Sample::GrowthKb) / 1024.0,
                MedianKb(samples, &Sample::HeapKb) / 1024.0);
}

void Report(const char* what, const std::vector<Sample>& ours, const std::vector<Sample>& raw) {
    std::printf("%s\n", what);
    Line("Vendalo", ours);
    Line("raw", raw);
    // Ratios of the medians; above 1 means Vendalo took longer than the reference.
    std::printf("  ratio     wall %.2f  cpu %.2f\n",
                Of(ours, &Sample::Wall).Median / Of(raw, &Sample::Wall).Median,
                Of(ours, &Sample::Cpu).Median / Of(raw, &Sample::Cpu).Median);
}

// ---------------------------------------------------------------- reference

void Check(int rc, sqlite3* db) {
    // Treats SQLITE_DONE and SQLITE_ROW as success, so one check serves prepare, step and exec.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Owns one prepared statement and finalizes it on destruction; the binders return *this so calls
// chain.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        Check(sqlite3_prepare_v2(db, sql, -1, &st_, nullptr), db);
    }
    ~Statement() { sqlite3_finalize(st_); }
    // SQLITE_TRANSIENT copies the text. This is needed because callers pass temporaries, such as
    // toStdString() results, that die before the statement is stepped.
    Statement& Text(int column, const std::string& text) {
        sqlite3_bind_text(st_, column, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Int(int column, sqlite3_int64 value) {
        sqlite3_bind_int64(st_, column, value);
        return *this;
    }
    // Throws on error; returns true while a row is available and false once the statement is done.
    bool Step() {
        const int rc = sqlite3_step(st_);
        Check(rc, db_);
        return rc == SQLITE_ROW;
    }
    // For writes: one step, then a reset so the statement can be bound and run again. Bindings
    // survive the reset.
    void Run() {
        Step();
        Reset();
    }
    void Reset() { sqlite3_reset(st_); }
    // The byte count keeps the whole value, and an SQL NULL gives an empty string. column_text is
    // called before column_bytes so the length matches the text returned.
    std::string TextAt(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st_, column)))
                    : std::string();
    }
    sqlite3_int64 IntAt(int column) const { return sqlite3_column_int64(st_, column); }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

struct RawStyle {
    sqlite3_int64 Id;
    std::string Code, Name;
};

// MaxChild ends as the largest CodeInt among the children; Children point into RawTree::Rows.
struct RawNode {
    sqlite3_int64 Id = -1;
    std::string Name, FullName, Parent, Code, Rem;
    int CodeInt = 0, Index = 0, MaxChild = 0;
    bool Category = false;
    std::vector<RawStyle> Styles;
    std::vector<RawNode*> Children;
};

// A deque keeps each row at its address while rows are appended, so the pointers held in the maps
// and in Children stay valid. Root is a separate node with code "P", and Shown counts the rows
// reached from it, Root excluded.
struct RawTree {
    std::deque<RawNode> Rows;
    RawNode Root;
    sqlite3_int64 Revision = 0;
    size_t Shown = 0;
};

// The same reads as ProductTree::LoadTree into the same shape of tree.
void RawLoad(sqlite3* db, RawTree& tree) {
    Statement revision(db, "select SettingValue from SysSetting where SettingType = "
                           "'CatalogueRevision'");
    tree.Revision = revision.Step() ? revision.IntAt(0) : 0;
    Statement rows(db, "select Id, Pdt_Name, Pdt_FullName, ParentCode, PdtCode, PdtCodeInt, "
                       "PdtIndex, SortFlg, Rem from ProductDefine order by PdtIndex, Id");
    std::unordered_map<std::string, std::vector<RawNode*>> byParent;
    std::unordered_map<std::string, RawNode*> byCode;
    while (rows.Step()) {
        RawNode& node = tree.Rows.emplace_back();
        node.Id = rows.IntAt(0);
        node.Name = rows.TextAt(1);
        node.FullName = rows.TextAt(2);
        node.Parent = rows.TextAt(3);
        node.Code = rows.TextAt(4);
        node.CodeInt = static_cast<int>(rows.IntAt(5));
        node.Index = static_cast<int>(rows.IntAt(6));
        node.Category = rows.IntAt(7) != 0;
        node.Rem = rows.TextAt(8);
        // Rows arrive in PdtIndex, Id order, so each parent's children keep that order.
        byParent[node.Parent].push_back(&node);
        // emplace keeps the first row for a code; a later row with the same code gets no styles.
        byCode.emplace(node.Code, &node);
    }
    Statement styles(db, "select b.PdtCode, s.Id, s.StyleCode, s.StyleName from PdtStyle b "
                         "join StyleDefine s on s.Id = b.StyleId "
                         "order by b.PdtCode, b.StyleIndex, b.Id");
    while (styles.Step()) {
        // Bindings whose code matches no row are dropped.
        const auto node = byCode.find(styles.TextAt(0));
        if (node != byCode.end())
            node->second->Styles.push_back({styles.IntAt(1), styles.TextAt(2), styles.TextAt(3)});
    }
    // Depth-first from the root "P" with an explicit stack. placed lets each code be attached
    // once, so a repeated code or a loop of parents is not followed twice. Rows whose parent chain
    // never reaches "P" are never shown.
    tree.Root.Code = "P";
    std::unordered_set<std::string> placed{"P"};
    std::vector<RawNode*> pending{&tree.Root};
    while (!pending.empty()) {
        RawNode* parent = pending.back();
        pending.pop_back();
        const auto children = byParent.find(parent->Code);
        if (children == byParent.end())
            continue;
        for (RawNode* child : children->second) {
            if (!placed.insert(child->Code).second)
                continue;
            parent->MaxChild = std::max(parent->MaxChild, child->CodeInt);
            parent->Children.push_back(child);
            pending.push_back(child);
            ++tree.Shown;
        }
    }
}

// One transaction behind the same revision check, writing the given rows.
class RawWriter {
public:
    explicit RawWriter(sqlite3* db)
        : db_(db), update_(db, "update ProductDefine set Pdt_Name = ?, Pdt_FullName = ?, "
                               "ParentCode = ?, PdtCode = ?, PdtCodeInt = ?, PdtIndex = ?, "
                               "SortFlg = ?, Rem = ? where Id = ?"),
          insert_(db, "insert into ProductDefine (Pdt_Name, Pdt_FullName, ParentCode, PdtCode, "
                      "PdtCodeInt, PdtIndex, SortFlg, Rem) values (?, ?, ?, ?, ?, ?, ?, ?)"),
          delete_(db, "delete from ProductDefine where Id = ?"),
          unbind_(db, "delete from PdtStyle where PdtCode = ?"),
          bind_(db, "insert into PdtStyle (PdtCode, StyleCode, StyleId, StyleIndex) "
                    "values (?, ?, ?, ?)"),
          revision_(db, "select SettingValue from SysSetting where SettingType = "
                        "'CatalogueRevision'"),
          setRevision_(db, "insert into SysSetting (SettingType, SettingValue) values "
                           "('CatalogueRevision', ?) on conflict (SettingType) do update set "
                           "SettingValue = excluded.SettingValue") {}

    // BEGIN IMMEDIATE takes the write lock before the revision is read. The stored revision (0 if
    // none) must equal expected, or Begin throws; then it stores expected + 1, so expected 4
    // writes "5". Callers raise their own count after Commit to match.
    void Begin(sqlite3_int64 expected) {
        Check(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db_);
        const sqlite3_int64 stored = revision_.Step() ? revision_.IntAt(0) : 0;
        // Reset so the select is not left mid-way and the next Begin steps it from the start.
        revision_.Reset();
        if (stored != expected)
            throw std::runtime_error("reference: revision moved");
        setRevision_.Text(1, std::to_string(expected + 1)).Run();
    }
    void Commit() { Check(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), db_); }

    // Binds the eight shared columns, then the row Id as parameter 9.
    void Update(const PdtDefineInfo& r) { Columns(update_, r).Int(9, r.Id).Run(); }
    void Insert(const PdtDefineInfo& r) { Columns(insert_, r).Run(); }
    void Delete(sqlite3_int64 id) { delete_.Int(1, id).Run(); }
    void Unbind(const std::string& code) { unbind_.Text(1, code).Run(); }
    // Adds one row per bound group, with StyleIndex set to its position in Styles. It removes no
    // old bindings, so callers Unbind first where rows may exist.
    void Bind(const PdtDefineInfo& r) {
        const std::string code = r.PdtCode.toStdString();
        for (qsizetype i = 0; i < r.Styles.size(); ++i)
            bind_.Text(1, code)
                .Text(2, r.Styles.at(i).StyleCode.toStdString())
                .Int(3, r.Styles.at(i).Id)
                .Int(4, i)
                .Run();
    }

private:
    // SortFlg is stored as 1 or 0.
    static Statement& Columns(Statement& st, const PdtDefineInfo& r) {
        return st.Text(1, r.Pdt_Name.toStdString())
            .Text(2, r.Pdt_FullName.toStdString())
            .Text(3, r.ParentCode.toStdString())
            .Text(4, r.PdtCode.toStdString())
            .Int(5, r.PdtCodeInt)
            .Int(6, r.PdtIndex)
            .Int(7, r.SortFlg ? 1 : 0)
            .Text(8, r.Rem.toStdString());
    }

    sqlite3* db_;
    Statement update_, insert_, delete_, unbind_, bind_, revision_, setRevision_;
};

// ---------------------------------------------------------------- the shop

const QString Vendalo = QStringLiteral("bench");

// Generates the shop on a plain connection of its own, with the catalogue sizes set below, one
// variant, one client, one supplier, and no sales or purchases.
void WriteShop(const QString& path) {
    DatabaseFile::Create(path);
    sqlite3* db = nullptr;
    Check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    ShopSize size;
    size.Categories = 20;
    size.SubCategories = 50;
    size.ProductsPerCategory = 50;
    size.VariantsInStock = 1;
    size.Clients = 1;
    size.Suppliers = 1;
    size.Sales = 0;
    size.Purchases = 0;
    ShopData(size).Write(db);
    // Folds the WAL into the database file and empties it, so copying the main file alone in main
    // carries the whole shop.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

sqlite3* OpenRaw(const QString& path) {
    sqlite3* db = nullptr;
    // A negative cache_size is in KiB, so this is 64 MiB; mmap_size is 1 GiB.
    Check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    // The program's connection pragmas.
    Check(sqlite3_exec(db,
                       "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                       "PRAGMA cache_size=-65536; PRAGMA mmap_size=1073741824",
                       nullptr, nullptr, nullptr),
          db);
    return db;
}

// Throws instead of returning null, so a missing code ends the bench with a message.
PdtNode* Find(const ProductTree& tree, const QString& code) {
    PdtNode* node = tree.FindCode(code);
    if (!node)
        throw std::runtime_error("no node " + code.toStdString());
    return node;
}

// The few changes of one run: three products renamed, one added with two
// groups, the one added by the run before (or an existing one) removed.
struct FewChanges {
    QList<PdtDefineInfo> Renamed, Added, Removed;
};

// Run r works in category r % 20 + 1. For example, run 21 uses "P02": it renames "P020101" to
// "P020103", removes "X20", and adds "X21" under "P0202" with the groups of that sub-category's
// first child.
FewChanges ChangeFew(ProductTree& tree, int run) {
    FewChanges few;
    const QString category = QStringLiteral("P%1").arg(run % 20 + 1, 2, 10, QLatin1Char('0'));
    for (int p = 1; p <= 3; ++p) {
        PdtNode* node =
            Find(tree, category + QStringLiteral("01%1").arg(p, 2, 10, QLatin1Char('0')));
        tree.ModifyNode(node, QStringLiteral("改名%1-%2").arg(run).arg(p), node->Info().PdtCode,
                        node->Info().Rem, node->Info().Styles);
        // Info is taken after ModifyNode, so the reference writes the new names.
        few.Renamed << node->Info();
    }
    const QString removed =
        run == 0 ? QStringLiteral("P200150") : QStringLiteral("X%1").arg(run - 1);
    // Taken before DeleteNode while the node still exists. Run 0 removes a generated product;
    // later runs remove the one added the run before.
    few.Removed << Find(tree, removed)->Info();
    tree.DeleteNode(Find(tree, removed));
    PdtNode* parent = Find(tree, category + QStringLiteral("02"));
    const StyleList styles = parent->Child(0)->Info().Styles;
    few.Added << tree.AddChild(parent, QStringLiteral("新品%1").arg(run),
                               QStringLiteral("X%1").arg(run), QString(), false, styles)
                     ->Info();
    return few;
}

// Writes the same rows in the copy under the revision check: removals with their bindings, then
// renames, then the addition with its bindings replaced. The revision in memory is raised only
// after the commit.
void RawFew(sqlite3* db, RawTree& reference, const FewChanges& few) {
    RawWriter writer(db);
    writer.Begin(reference.Revision);
    for (const PdtDefineInfo& r : few.Removed) {
        writer.Delete(r.Id);
        writer.Unbind(r.PdtCode.toStdString());
    }
    for (const PdtDefineInfo& r : few.Renamed)
        writer.Update(r);
    for (const PdtDefineInfo& r : few.Added) {
        writer.Insert(r);
        writer.Unbind(r.PdtCode.toStdString());
        writer.Bind(r);
    }
    writer.Commit();
    ++reference.Revision;
}

QList<PdtDefineInfo> Records(const ProductTree& tree) {
    QList<PdtDefineInfo> records;
    records.reserve(tree.NodeCount());
    ProductTree::ForEachBelow(tree.Root(),
                              [&records](const PdtNode* node) { records << node->Info(); });
    return records;
}

// A new tree with the same nodes, none of them stored yet.
void Rebuild(ProductTree& fresh, const ProductTree& from) {
    const std::function<void(const PdtNode*, PdtNode*)> copy = [&](const PdtNode* source,
                                                                   PdtNode* target) {
        for (int row = 0; row < source->ChildCount(); ++row) {
            const PdtDefineInfo& r = source->Child(row)->Info();
            copy(source->Child(row),
                 fresh.AddChild(target, r.Pdt_Name, r.PdtCode, r.Rem, r.SortFlg, r.Styles));
        }
    };
    copy(from.Root(), fresh.Root());
}

// Also drops the revision setting, so the fresh tree's save starts with no stored revision.
void EmptyCatalogue(BaseDao& dao) {
    dao.ExecSql(QStringLiteral("delete from ProductDefine"));
    dao.ExecSql(QStringLiteral("delete from PdtStyle"));
    dao.ExecSql(QStringLiteral("delete from SysSetting where SettingType = 'CatalogueRevision'"));
}

void Expect(bool fact, const char* what) {
    if (!fact)
        throw std::runtime_error(what);
}

} // namespace

int main(int argc, char** argv) {
    // Uses an offscreen platform unless one is set, so the forms below can be created without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int runs = 5;
    // --runs counts only after the program name and with a value after it; there is at least one
    // run.
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs")); at > 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data/Vendalo.data"));
    const QString copyPath = dir.filePath(QStringLiteral("reference.data"));
    try {
        // The shop is written and copied before either side opens it, so both files start the
        // same.
        WriteShop(path);
        Expect(QFile::copy(path, copyPath), "cannot copy the database");
        DatabaseFile::Open(path, Vendalo);
        DBMgr::Instance().SetConnection(Vendalo);
        sqlite3* db = OpenRaw(copyPath);
        BaseDao dao;

        // Load.
        std::vector<Sample> load, rawLoad;
        auto tree = std::make_unique<ProductTree>();
        int nodes = 0;
        size_t rawNodes = 0;
        for (int run = 0; run < runs; ++run) {
            // A new tree per run. The last one loaded stays in tree for the saves, and the tree it
            // replaces is freed outside Measure.
            auto loaded = std::make_unique<ProductTree>();
            load.push_back(Measure([&] { loaded->LoadTree(); }));
            nodes = loaded->NodeCount();
            tree = std::move(loaded);
            auto reference = std::make_unique<RawTree>();
            rawLoad.push_back(Measure([&] { RawLoad(db, *reference); }));
            rawNodes = reference->Shown;
        }
        // Vendalo's NodeCount and the reference's Shown must agree.
        Expect(static_cast<size_t>(nodes) == rawNodes, "the two loads differ");
        std::printf("catalogue: %d nodes (%zu by the reference), %d runs, interleaved\n\n", nodes,
                    rawNodes, runs);
        Report("load", load, rawLoad);

        // Loaded once more to carry the stored revision into the saves below.
        RawTree reference;
        RawLoad(db, reference);

        // A few changed nodes.
        std::vector<Sample> few, rawFew;
        for (int run = 0; run < runs; ++run) {
            const FewChanges changes = ChangeFew(*tree, run);
            SaveCounts counts;
            // The save must write exactly the changed rows: one insert, three updates and one
            // delete.
            few.push_back(Measure([&] { counts = tree->SaveTree(); }));
            Expect(counts.Inserted == 1 && counts.Updated == 3 && counts.Deleted == 1,
                   "the save wrote other rows than the changed ones");
            rawFew.push_back(Measure([&] { RawFew(db, reference, changes); }));
        }
        Report("\nsave: 3 renamed, 1 added, 1 removed", few, rawFew);

        // Every node changed: every row updated.
        std::vector<Sample> all, rawAll;
        for (int run = 0; run < runs; ++run) {
            // The remark differs per run, so each run changes every node again.
            const QString rem = QStringLiteral("第%1次").arg(run);
            ProductTree::ForEachBelow(tree->Root(), [&](const PdtNode* node) {
                const PdtDefineInfo& r = node->Info();
                // ForEachBelow hands out const nodes; the const_cast lets ModifyNode take them.
                tree->ModifyNode(const_cast<PdtNode*>(node), r.Pdt_Name, r.PdtCode, rem, r.Styles);
            });
            // Taken before Measure, so building the list is not timed; Update finds rows by their
            // Id.
            const QList<PdtDefineInfo> records = Records(*tree);
            SaveCounts counts;
            all.push_back(Measure([&] { counts = tree->SaveTree(); }));
            Expect(counts.Updated == nodes, "not every row was written");
            rawAll.push_back(Measure([&] {
                RawWriter writer(db);
                writer.Begin(reference.Revision);
                for (const PdtDefineInfo& r : records)
                    writer.Update(r);
                writer.Commit();
                ++reference.Revision;
            }));
        }
        Report("\nsave: every node changed (51 020 rows updated)", all, rawAll);

        // The whole catalogue written into empty tables, as the old save did every time.
        std::vector<Sample> whole, rawWhole;
        for (int run = 0; run < runs; ++run) {
            // Vendalo's file is emptied and a fresh tree with the same nodes is built, both
            // outside the timed part.
            EmptyCatalogue(dao);
            ProductTree fresh;
            Rebuild(fresh, *tree);
            SaveCounts counts;
            whole.push_back(Measure([&] { counts = fresh.SaveTree(); }));
            Expect(counts.Inserted == nodes, "not every row was inserted");

            // Taken from the fresh tree after its save.
            const QList<PdtDefineInfo> records = Records(fresh);
            Check(sqlite3_exec(db,
                               "delete from ProductDefine; delete from PdtStyle; delete from "
                               "SysSetting where SettingType = 'CatalogueRevision'",
                               nullptr, nullptr, nullptr),
                  db);
            // With the setting deleted, Begin reads 0, so the reference expects revision 0 again.
            reference.Revision = 0;
            rawWhole.push_back(Measure([&] {
                RawWriter writer(db);
                writer.Begin(reference.Revision);
                for (const PdtDefineInfo& r : records) {
                    writer.Insert(r);
                    writer.Bind(r);
                }
                writer.Commit();
                ++reference.Revision;
            }));
        }
        Report("\nsave: whole catalogue into empty tables (old save on every save)", whole,
               rawWhole);
        // The raw connection and the loaded tree are freed before the forms are measured.
        sqlite3_close(db);
        tree.reset();

        // Reading forms: the first, second and third share the master; the
        // editor's copy is what every form used to make.
        CommonInfo& info = CommonInfo::Instance();
        info.LoadMasterTree();
        std::printf("\nreading forms (master tree %d nodes)\n", info.MasterTree().NodeCount());
        std::vector<std::unique_ptr<TPdtTreeFrm>> frames;
        for (int f = 1; f <= 3; ++f) {
            frames.push_back(std::make_unique<TPdtTreeFrm>());
            const Sample s = Measure([&] { frames.back()->InitTree(); });
            // The form must show the master tree object itself, checked by address.
            Expect(&frames.back()->Tree() == &info.MasterTree(), "a form copied the tree");
            std::printf("  form %d    wall %8.2f ms  cpu %8.2f ms  RSS +%.2f MB  heap %+.2f MB  "
                        "(shows the master itself: no copy)\n",
                        f, s.Wall * 1e3, s.Cpu * 1e3, s.GrowthKb / 1024.0, s.HeapKb / 1024.0);
        }
        {
            TPdtTreeFrm editor;
            const Sample s = Measure([&] { editor.InitEditTree(); });
            std::printf("  editor    wall %8.2f ms  cpu %8.2f ms  RSS +%.2f MB  heap %+.2f MB  "
                        "(its own copy, as each form made before)\n",
                        s.Wall * 1e3, s.Cpu * 1e3, s.GrowthKb / 1024.0, s.HeapKb / 1024.0);
            ProductTree& edited = editor.EditTree();
            // One rename of the first top-level node, saved, gives the editor's tree a change to
            // publish.
            edited.ModifyNode(edited.Root()->Child(0), QStringLiteral("改名"),
                              edited.Root()->Child(0)->Info().PdtCode, QString(), {});
            edited.SaveTree();
            const Sample publish = Measure([&] { info.Catalogue().PublishMasterTree(edited); });
            std::printf("  publish   wall %8.2f ms  cpu %8.2f ms  RSS +%.2f MB  heap %+.2f MB  "
                        "(after the editor's save: one copy for every form)\n",
                        publish.Wall * 1e3, publish.Cpu * 1e3, publish.GrowthKb / 1024.0,
                        publish.HeapKb / 1024.0);
            const Sample sync = Measure([&] {
                for (auto& frame : frames)
                    frame->SyncTree();
            });
            // After the sync, the first form must show the new master, again checked by address.
            Expect(&frames.front()->Tree() == &info.MasterTree(), "a form kept the old tree");
            std::printf("  3 forms   wall %8.2f ms  cpu %8.2f ms  RSS +%.2f MB  heap %+.2f MB  "
                        "(take the new master when shown)\n",
                        sync.Wall * 1e3, sync.Cpu * 1e3, sync.GrowthKb / 1024.0,
                        sync.HeapKb / 1024.0);
        }
        // Forms are destroyed before the last reading. VmHWM was last reset in the sync Measure,
        // so the figure is the peak since then.
        frames.clear();
        std::printf("\npeak resident set of the whole run (VmHWM since last reset): %ld KB\n",
                    StatusKb("VmHWM:"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_catalogue_tree: %s\n", e.what());
        return 1;
    }
    CommonInfo::Destroy();
    DBMgr::Destroy();
    return 0;
}
