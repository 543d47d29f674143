#include "core/import/ImportEngine.h"
#include "ImportFiles.h"
#include "core/catalogue/ProductTree.h"
#include "dao/DBMgr.h"
#include "dao/LedgerCheck.h"
#include "dao/OperationLogDao.h"
#include "dao/PdtStyleDao.h"
#include "dao/VariantSettingDao.h"
#include "support/CatalogueFixture.h"
#include "support/LedgerFixture.h"

#include <QJsonArray>
#include <QSqlQuery>

namespace {

using ImportFiles::Table;
using S = ImportRow::Status;

// Decodes the literal as UTF-8 so the Chinese expected texts compare correctly.
QString T(const char* text) {
    return QString::fromUtf8(text);
}

// Line, status and reason of every row, as one comparable text per row.
QStringList Outcomes(const ImportReport& report) {
    QStringList lines;
    for (const ImportRow& row : report.Rows)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(row.Line)
                     .arg(ImportReport::StatusName(row.Outcome), row.Reason)
                     .trimmed();
    return lines;
}

// Adds two file writers and a Run shortcut to LedgerFixture for all import tests below.
class ImportEngineTest : public LedgerFixture {
protected:
    // Numbers each file, so several files written within one test never overwrite each other; gb
    // switches the encoding from UTF-8 to GB18030.
    QString Csv(const Table& rows, bool gb = false) {
        const QString path = home.Path() + QStringLiteral("/in%1.csv").arg(++files_);
        ImportFiles::Write(path, gb ? ImportFiles::CsvGb18030(rows) : ImportFiles::CsvUtf8(rows));
        return path;
    }
    // Each pair in numbers marks a cell by zero-based row and column, with the header as row 0; in
    // every use below it points at a cell of digits, e.g. {3, 4} at 46054.
    QString Xlsx(const Table& rows, const QList<QPair<int, int>>& numbers = {}) {
        const QString path = home.Path() + QStringLiteral("/in%1.xlsx").arg(++files_);
        ImportFiles::WriteXlsx(path, {{QStringLiteral("Sheet1"), rows, numbers}});
        return path;
    }
    // Static, since it needs no fixture state; everything but kind, file and the two flags is the
    // same for every run, and progress defaults to an empty callback.
    static ImportResult Run(ImportKind kind, const QString& file, bool dryRun, bool update = false,
                            const ImportProgress& progress = {}) {
        ImportRequest request;
        request.Kind = kind;
        request.File = file;
        request.DryRun = dryRun;
        request.Options.Update = update;
        request.Options.OperatorId = Operator;
        request.Options.DefaultDate = QDate(2026, 3, 1);
        return ImportEngine::Run(request, progress);
    }

private:
    int files_ = 0;
};

// ---- catalogue

class CatalogueImportTest : public ImportEngineTest {
protected:
    // The base setup runs first, so the catalogue is built into the fixture's database.
    void SetUp() override {
        ImportEngineTest::SetUp();
        catalogue.Build();
    }
    QString File() {
        return Csv({
            {T("类别"), T("商品编码"), T("商品名称"), T("备注"), T("规格")},
            {T("服装"), "", T("衬衫"), T("新备注"), T("颜色:红,黑")},
            {T("服装/上衣"), "", T("纯棉T恤"), "", T("颜色:红,白;材质:棉")},
            {T("服装 / 上衣"), "", T("纯棉T恤"), "", ""},
            {T("服装"), "", "", "", ""},
            {T("鞋类/跑鞋"), "", T("钉鞋"), "", ""},
            {T("鞋类"), "", T("拖鞋?"), "", ""},
            {"", "P0201", T("跑鞋二代"), "", ""},
            {T("服装"), "P0102", T("外套X"), "", ""},
            {T("鞋类"), "", T("凉鞋"), "", T("颜色:红;颜色:蓝")},
            {"", "", T("礼品卡"), T("不发货"), ""},
            {T("服装"), "P0105", T("新衬衫"), "", T("尺码")},
            {T("鞋类"), "P0105", T("另一个"), "", ""},
        });
    }
    CatalogueFixture catalogue;
};

TEST_F(CatalogueImportTest, DryRunReportsEveryRowAndWritesNothing) {
    // Snapshot of the stored catalogue, so the dry run can be shown to change nothing.
    const QString before = CatalogueFixture::StoredText();
    const ImportResult result = Run(ImportKind::Catalogue, File(), true);
    EXPECT_EQ(result.Report.Error, QString());
    EXPECT_EQ(Outcomes(result.Report),
              (QStringList{
                  T("2 skip"),
                  T("3 add 新建类别“服装/上衣”；新建规格“颜色:白”；新建规格组“材质”；"
                    "新建规格“材质:棉”"),
                  T("4 refused 文件中重复（与第3行相同）"),
                  T("5 refused 商品名称不能为空"),
                  T("6 refused “跑鞋”是商品，不是类别"),
                  T("7 refused 商品名称“拖鞋?”中不能包含/:*?\"<>|这些字符"),
                  T("8 skip"),
                  T("9 refused 编码“P0102”是类别的编码"),
                  T("10 refused 规格组“颜色”写了两次"),
                  T("11 add"),
                  T("12 add"),
                  T("13 refused 文件中重复（与第12行相同）"),
              }));
    EXPECT_EQ(result.Report.Rows.at(1).Key, T("服装/上衣/纯棉T恤"));
    EXPECT_FALSE(result.Report.Written);
    EXPECT_EQ(CatalogueFixture::StoredText(), before);
    EXPECT_EQ(Count(QStringLiteral("StyleDefine")), 2);
}

TEST_F(CatalogueImportTest, ImportWritesTheTreeInOneSaveWithUpdatesAndNewGroups) {
    const qint64 revision = PdtStyleDao().CatalogueRevision();
    const ImportResult result = Run(ImportKind::Catalogue, File(), false, true);
    ASSERT_EQ(result.Report.Error, QString());
    EXPECT_TRUE(result.Report.Written);
    EXPECT_EQ(result.Report.Count(S::Add), 3);
    EXPECT_EQ(result.Report.Count(S::Update), 2);
    EXPECT_TRUE(result.StylesChanged);
    ASSERT_TRUE(result.SavedTree);
    // One change for the revision guard: a tree loaded before the import may not save.
    EXPECT_EQ(PdtStyleDao().CatalogueRevision(), revision + 1);

    ProductTree tree;
    tree.LoadTree();
    // Joins the names of the specification groups bound to a code, in stored order.
    const auto bound = [&](const QString& code) {
        QStringList names;
        for (const StyleInfo& style : tree.FindCode(code)->Info().Styles)
            names << style.StyleName;
        return names.join(QLatin1Char(','));
    };
    EXPECT_EQ(tree.FindCode("P0101")->Info().Rem, T("新备注"));
    EXPECT_EQ(bound("P0101"), T("颜色"));
    // New codes extend the parent's code by two digits: P01 gets the category P0103, which gets
    // P010301, and a row with no category goes under P as P03.
    EXPECT_EQ(tree.FindCode("P0103")->Info().Pdt_Name, T("上衣"));
    EXPECT_TRUE(tree.FindCode("P0103")->IsCategory());
    EXPECT_EQ(tree.FindCode("P010301")->Info().Pdt_Name, T("纯棉T恤"));
    EXPECT_EQ(bound("P010301"), T("颜色,材质"));
    EXPECT_EQ(tree.FindCode("P0201")->Info().Pdt_Name, T("跑鞋二代"));
    EXPECT_EQ(bound("P0201"), T("颜色")); // an empty cell keeps the bindings
    EXPECT_EQ(tree.FindCode("P03")->Info().Pdt_Name, T("礼品卡"));
    EXPECT_EQ(tree.FindCode("P03")->Info().ParentCode, T("P"));
    EXPECT_EQ(tree.FindCode("P0105")->Info().ParentCode, T("P01"));
    EXPECT_EQ(bound("P0105"), T("尺码"));
    // Ordered by Id, so the item created by this import comes after those already stored.
    EXPECT_EQ(Value("select group_concat(ItemName, ',') from (select ItemName from AllStyle a "
                    "join StyleDefine s on s.Id = a.StyleId where s.StyleName = '颜色' order by "
                    "a.Id)")
                  .toString(),
              T("红,蓝,黑,白"));
    EXPECT_EQ(Value("select count(*) from AllStyle a join StyleDefine s on s.Id = a.StyleId "
                    "where s.StyleName = '材质' and a.ItemName = '棉'")
                  .toInt(),
              1);
}

// With update off, existing rows keep their values (empty remark, old name 跑鞋) while new products
// are still added.
TEST_F(CatalogueImportTest, SkipLeavesTheRowsThatAreThere) {
    const ImportResult result = Run(ImportKind::Catalogue, File(), false, false);
    ASSERT_TRUE(result.Report.Written) << result.Report.Error.toStdString();
    ProductTree tree;
    tree.LoadTree();
    EXPECT_EQ(tree.FindCode("P0101")->Info().Rem, QString());
    EXPECT_EQ(tree.FindCode("P0201")->Info().Pdt_Name, T("跑鞋"));
    EXPECT_EQ(tree.FindCode("P010301")->Info().Pdt_Name, T("纯棉T恤"));
}

// A product without specifications takes its barcode and retail price from
// the row, under the variant settings' rules.
TEST_F(CatalogueImportTest, BarcodesAndRetailPricesGoToProductsWithoutSpecifications) {
    VariantSetting held;
    held.PdtCode = QStringLiteral("P0101");
    held.PdtStyleString = QStringLiteral("1:1");
    held.Barcode = QStringLiteral("HELD-1");
    VariantSettingDao().Write(held);
    // The header uses English column names here and Chinese ones in the second import, so both
    // spellings are read. " TIE-2 " has spaces that must be trimmed.
    const QString file = Csv({
        {T("类别"), T("商品名称"), "Barcode", "Retail Price", T("规格")},
        {T("服装"), T("袜子"), "6901234567892", "12.5", ""},
        {T("服装"), T("围巾"), "6901234567890", "", ""},
        {T("服装"), T("手套"), "036000291452", "abc", ""},
        {T("服装"), T("衬衫"), "4006381333931", "", ""},
        {T("服装"), T("腰带"), "6901234567892", "", ""},
        {T("服装"), T("领带"), "TIE-1", "-3", ""},
        {"", T("礼品卡"), " TIE-2 ", "100", ""},
        {T("鞋类"), T("凉鞋"), "5901234123457", "", T("颜色:红")},
        {T("服装"), T("背包"), "HELD-1", "", ""},
        {T("服装"), T("帽子"), "", "", ""},
    });
    const ImportResult result = Run(ImportKind::Catalogue, file, false, true);
    ASSERT_TRUE(result.Report.Written) << result.Report.Error.toStdString();
    const struct {
        int line;
        S status;
        const char* says;
    } expected[] = {
        {2, S::Add, ""},
        {3, S::Refused, "最后一位应为2"},
        {4, S::Refused, "零售价“abc”不是有效的数字"},
        {5, S::Refused, "有规格的商品"},
        {6, S::Refused, "文件中重复（条码“6901234567892”已用于第2行）"},
        {7, S::Refused, "零售价"},
        {8, S::Add, ""},
        {9, S::Refused, "有规格的商品"},
        {10, S::Refused, "条码“HELD-1”已用于商品“P0101”"},
        {11, S::Add, ""},
    };
    ASSERT_EQ(result.Report.Rows.size(), std::size(expected));
    for (const auto& e : expected) {
        const ImportRow& row = result.Report.Rows.at(e.line - 2);
        EXPECT_EQ(row.Outcome, e.status) << e.line << " " << row.Reason.toStdString();
        EXPECT_TRUE(row.Reason.contains(T(e.says))) << e.line << " " << row.Reason.toStdString();
    }

    ProductTree tree;
    tree.LoadTree();
    ASSERT_NE(tree.FindCode("P03"), nullptr);
    EXPECT_EQ(tree.FindCode("P03")->Info().Pdt_Name, T("礼品卡"));
    // Reads each setting as name|style|barcode|price, with '-' for a null, ordered by barcode.
    const auto settings = [] {
        return Value("select group_concat(Setting, ';') from (select d.Pdt_Name || '|' || "
                     "v.PdtStyleString || '|' || coalesce(v.Barcode, '-') || '|' || "
                     "coalesce(v.RetailPrice, '-') as Setting from PdtVariantSetting v join "
                     "ProductDefine d on d.PdtCode = v.PdtCode order by v.Barcode)")
            .toString();
    };
    EXPECT_EQ(settings(), T("袜子||6901234567892|12.5;衬衫|1:1|HELD-1|-;礼品卡||TIE-2|100.0"));

    // Updating by name: an empty cell keeps the barcode, a price replaces the price.
    const ImportResult again = Run(ImportKind::Catalogue,
                                   Csv({{T("类别"), T("商品名称"), T("条码"), T("零售价")},
                                        {T("服装"), T("袜子"), "", "9.99"},
                                        {"", T("礼品卡"), "0036000291452", ""}}),
                                   false, true);
    ASSERT_TRUE(again.Report.Written) << again.Report.Error.toStdString();
    EXPECT_EQ(again.Report.Count(S::Update), 2);
    // Ordering by barcode puts 0036… first. 礼品卡 kept its price of 100.0 and 袜子 kept its barcode.
    EXPECT_EQ(settings(),
              T("礼品卡||0036000291452|100.0;袜子||6901234567892|9.99;衬衫|1:1|HELD-1|-"));
}

// ---- registers

TEST_F(ImportEngineTest, ClientsFromGbCsvDryRunRefusesWhatTheDialogRefuses) {
    AddClient(T("张三"));
    const Table rows = {
        {T("客户名称"), T("来源"), T("手机号"), T("电子邮箱"), T("等级"), T("地址")},
        {T("张三"), T("线下门店"), T("13812345678"), "", "", ""},
        {T("王五"), "", T("1381234"), "", "", ""},
        {T("赵六"), T("路边"), "", "", "", ""},
        {T("钱七"), "", "", T("qian@"), "", ""},
        {"", "", "", "", "", T("无名")},
        {T("孙八"), T("网上商城"), T("15912345678"), "", "B", T("杭州")},
        {T("孙八"), "", "", "", "", ""},
    };
    // gb true writes the file in GB18030, so the engine must detect or be told that encoding.
    const ImportResult skip = Run(ImportKind::Clients, Csv(rows, true), true);
    EXPECT_EQ(Outcomes(skip.Report),
              (QStringList{
                  T("2 skip"),
                  T("3 refused 手机号码格式有误"),
                  T("4 refused 来源“路边”不在列表中（可选：网上商城、网上拍卖平台、社交电商平台、"
                    "线下门店、其他）"),
                  T("5 refused 电子邮件格式有误"),
                  T("6 refused 客户名称不能为空"),
                  T("7 add"),
                  T("8 refused 文件中重复（与第7行同名）"),
              }));
    EXPECT_EQ(Run(ImportKind::Clients, Csv(rows, true), true, true).Report.Rows.at(0).Outcome,
              S::Update);
    // Both runs were dry, so only the client added by AddClient is stored.
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 1);
}

TEST_F(ImportEngineTest, UpdateChangesTheFilledCellsAndSkipChangesNothing) {
    const qint64 id = AddClient(T("张三"));
    // Sets address and remark directly, so the test can see which cells an import overwrites.
    DBMgr::Instance().GetConnection().exec(
        QStringLiteral("update ClientInfo set Addr = '旧地址', Rem = '老客户' where Id = %1")
            .arg(id));
    const Table rows = {
        {T("客户名称"), T("手机号"), T("地址"), T("备注")},
        {T("张三"), T("13812345678"), T("新地址"), ""},
        {T("王五"), "", "", T("新客户")},
    };
    ASSERT_TRUE(Run(ImportKind::Clients, Csv(rows), false, false).Report.Written);
    EXPECT_EQ(Value("select Addr from ClientInfo where ClientName = '张三'").toString(),
              T("旧地址"));
    // 王五 had no source or level cells; these pin the values stored when those cells are empty.
    EXPECT_EQ(Value("select ClientType from ClientInfo where ClientName = '王五'").toInt(), 11);
    EXPECT_EQ(Value("select ClientLevel from ClientInfo where ClientName = '王五'").toInt(), 16);

    const ImportResult update = Run(ImportKind::Clients, Csv(rows), false, true);
    ASSERT_TRUE(update.Report.Written);
    EXPECT_EQ(Outcomes(update.Report), (QStringList{T("2 update"), T("3 update")}));
    QSqlQuery query(DBMgr::Instance().GetConnection());
    query.exec(QStringLiteral("select Phone, Addr, Rem from ClientInfo where Id = %1").arg(id));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), T("13812345678"));
    EXPECT_EQ(query.value(1).toString(), T("新地址"));
    // Phone and address were replaced because their cells were filled.
    EXPECT_EQ(query.value(2).toString(), T("老客户")); // an empty cell keeps the remark
    EXPECT_EQ(Count(QStringLiteral("ClientInfo")), 2);

    // Each import is one entry of the operation log, by its operator.
    const QList<OperationLogEntry> log = OperationLogDao().Entries();
    // Two entries: the skip run and the update run each wrote, and log.back() is the later one.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.back().Kind, OperationLogDao::DataImport());
    EXPECT_EQ(log.back().UserId, Operator);
    EXPECT_EQ(log.back().After, update.Report.Summary());
}

TEST_F(ImportEngineTest, SuppliersAndEmployeesFromXlsx) {
    const QString suppliers = Xlsx(
        {
            {T("供应商名称"), T("固定电话"), T("手机"), T("等级")},
            {T("华联"), T("-010"), "", ""},
            {T("东方"), T("010-1234"), T("13812345678"), T("AA")},
        },
        {{2, 2}});
    EXPECT_EQ(Outcomes(Run(ImportKind::Suppliers, suppliers, true).Report),
              (QStringList{T("2 refused 固定电话格式有误"), T("3 add")}));

    // {1, 2} marks the salary 3000 as a numeric cell.
    const QString employees = Xlsx(
        {
            {T("客服名称"), T("客服类型"), T("底薪"), T("MSN号")},
            {T("小王"), T("售后客服"), "3000", ""},
            {T("小李"), "", T("三千"), ""},
            {T("小赵"), "", "-5", ""},
            {T("小钱"), "", "", T("qian")},
        },
        {{1, 2}});
    const ImportResult result = Run(ImportKind::Employees, employees, false);
    EXPECT_EQ(Outcomes(result.Report),
              (QStringList{T("2 add"), T("3 refused 底薪“三千”不是有效的数字"),
                           T("4 refused 底薪不能为负数"), T("5 refused MSN格式有误")}));
    // Written is true though three rows were refused; only 小王 is stored.
    ASSERT_TRUE(result.Report.Written);
    EXPECT_EQ(Value("select EmployeeType || ':' || Salary from EmployeeInfo").toString(),
              T("23:3000.0"));
    EXPECT_EQ(Outcomes(Run(ImportKind::Suppliers, suppliers, false).Report).size(), 2);
    EXPECT_EQ(Value("select SupplierLevel from SupplierInfo where SupplierName = '东方'").toInt(),
              20);
}

TEST_F(ImportEngineTest, AFileWithoutTheRequiredColumnsIsRefusedAsAWhole) {
    // The file has a name and a count but no unit cost column, so the whole file is refused and no
    // row is reported.
    const ImportResult result =
        Run(ImportKind::OpeningStock, Csv({{T("商品名称"), T("数量")}, {T("茶杯"), "1"}}), true);
    EXPECT_EQ(result.Report.Error, T("缺少必需的列：单位成本"));
    EXPECT_TRUE(result.Report.Rows.isEmpty());
    // left(6) compares only the message's prefix, so the path that follows does not matter.
    EXPECT_EQ(Run(ImportKind::Clients, home.Path() + "/none.csv", true).Report.Error.left(6),
              T("无法打开文件"));
}

// ---- all or nothing

TEST_F(ImportEngineTest, CancelDuringTheWriteLeavesNothing) {
    // Fills the shop, so the before-and-after comparison covers tables that hold data.
    BuildShop();
    Table rows = {{T("客户名称")}};
    // 450 rows make the write step report progress many times, giving the callback a point partway
    // through.
    for (int i = 0; i < 450; ++i)
        rows << QStringList{QStringLiteral("客户%1").arg(i)};
    const QStringList before = DumpTables();
    int calls = 0;
    const ImportResult result =
        Run(ImportKind::Clients, Csv(rows), false, false, [&](const QString& step, int done, int) {
            ++calls;
            return !(step == T("写入") && done >= 200);
        });
    EXPECT_TRUE(result.Report.Cancelled);
    EXPECT_FALSE(result.Report.Written);
    // More than two calls shows progress arrived in several steps before the cancel.
    EXPECT_GT(calls, 2);
    EXPECT_EQ(DumpTables(), before);
    // A cancelled import leaves no operation log entry either.
    EXPECT_EQ(Count(QStringLiteral("OperationLog")), 0);
    EXPECT_EQ(result.Report.Summary(), T("导入已取消，没有写入任何数据。"));
}

TEST_F(ImportEngineTest, AFailingRowInTheWriteLeavesNothingAndIsNamed) {
    BuildShop();
    // A row the checks let through but the database refuses while writing.
    QSqlQuery(DBMgr::Instance().GetConnection())
        .exec(QStringLiteral("create trigger NoBad before insert on ClientInfo "
                             "when new.ClientName = '坏客户' begin "
                             "select raise(abort, '拒绝写入'); end"));
    const QStringList before = DumpTables();
    const ImportResult result =
        Run(ImportKind::Clients,
            Csv({{T("客户名称")}, {T("好客户")}, {T("坏客户")}, {T("又一个")}}), false);
    EXPECT_FALSE(result.Report.Written);
    EXPECT_TRUE(result.Report.Error.startsWith(T("第3行："))) << result.Report.Error.toStdString();
    EXPECT_EQ(DumpTables(), before);
}

// ---- opening stock

class StockImportTest : public ImportEngineTest {
protected:
    void SetUp() override {
        ImportEngineTest::SetUp();
        catalogue.Build();
        // A second 衬衫 in another category makes the bare name ambiguous.
        CatalogueFixture::StoreNode("P0202", "P02", T("衬衫"), false, 2);
    }
    CatalogueFixture catalogue;
};

TEST_F(StockImportTest, DryRunChecksProductsVariantsAndNumbers) {
    Stock("P0201", QStringLiteral("%1:%2").arg(catalogue.Colour.Id).arg(catalogue.Blue), 3, 9,
          QDate(2026, 1, 5));
    const Table rows = {
        {T("商品编码"), T("类别"), T("商品名称"), T("规格"), T("数量"), T("单位成本"), T("日期")},
        {"P0101", "", "", T("红 XL"), "10", "12.5", "2026-01-15"},
        {"", T("服装"), T("衬衫"), T("尺码:M;颜色:蓝"), "4", "3", ""},
        {"", "", T("衬衫"), T("红 M"), "1", "1", ""},
        {"", T("服装/外套"), T("夹克"), T("XXL"), "1", "1", ""},
        {"P0101", "", "", T("红"), "1", "1", ""},
        {"P0101", "", "", T("红 L"), T("十"), "1", ""},
        {"P0101", "", "", T("红 L"), "0", "1", ""},
        {"P0101", "", "", T("红 L"), "1", "-2", ""},
        {"P0101", "", "", T("红 L"), "1", "1", T("2026-13-01")},
        {"P01", "", "", "", "1", "1", ""},
        {"P09", "", "", "", "1", "1", ""},
        {"P0101", "", "", T("颜色:红;尺码:XL"), "2", "2", ""},
        {"P0201", "", "", T("蓝"), "5", "8", ""},
        {"P0101", "", T("夹克"), T("红 L"), "1", "1", ""},
        {"P010201", "", "", T("L"), "", "1", ""},
    };
    // A dry run: nothing here may book stock.
    const ImportResult result = Run(ImportKind::OpeningStock, Csv(rows), true);
    const QStringList outcomes = Outcomes(result.Report);
    ASSERT_EQ(outcomes.size(), 15);
    EXPECT_EQ(outcomes.at(0), T("2 add"));
    EXPECT_EQ(outcomes.at(1), T("3 add"));
    EXPECT_EQ(outcomes.at(2), T("4 refused 有2个商品名为“衬衫”，请填写类别或商品编码"));
    EXPECT_EQ(outcomes.at(3), T("5 refused 未知的规格值“XXL”（规格组“尺码”）"));
    EXPECT_EQ(outcomes.at(4), T("6 refused 规格应为每个规格组各一个值（颜色 尺码）"));
    EXPECT_EQ(outcomes.at(5), T("7 refused 数量“十”不是有效的数字"));
    EXPECT_TRUE(outcomes.at(6).startsWith(T("8 refused 数量"))) << outcomes.at(6).toStdString();
    EXPECT_TRUE(outcomes.at(7).startsWith(T("9 refused 单位成本"))) << outcomes.at(7).toStdString();
    EXPECT_EQ(outcomes.at(8), T("10 refused 日期“2026-13-01”无效"));
    EXPECT_EQ(outcomes.at(9), T("11 refused “P01”是类别，不是商品"));
    EXPECT_EQ(outcomes.at(10), T("12 refused 商品编码“P09”不存在"));
    EXPECT_EQ(outcomes.at(11), T("13 refused 文件中重复（与第2行是同一商品规格）"));
    EXPECT_EQ(outcomes.at(12), T("14 skip 已有库存3"));
    EXPECT_EQ(outcomes.at(13), T("15 refused 商品编码“P0101”是“衬衫”，不是“夹克”"));
    EXPECT_EQ(outcomes.at(14), T("16 refused 数量不能为空"));
    // The key joins the code, the product name and the resolved values.
    EXPECT_EQ(result.Report.Rows.at(0).Key, T("P0101 衬衫 红 XL"));
    // The single change row comes from the Stock call in setup.
    EXPECT_EQ(Count(QStringLiteral("PdtChange")), 1);
}

TEST_F(StockImportTest, OpeningStockBooksTransfersInWithTheirCostAndMonthValues) {
    const QString red = QString::number(catalogue.Red), blue = QString::number(catalogue.Blue);
    const QString colour = QString::number(catalogue.Colour.Id);
    // Stock already there: 3 blue 跑鞋 at 9 in January.
    Stock("P0201", colour + ":" + blue, 3, 9, QDate(2026, 1, 5));
    // {3, 4} marks the date 46054 as a numeric cell.
    const QString file = Xlsx(
        {
            {T("商品编码"), T("规格"), T("数量"), T("单位成本"), T("日期")},
            {"P0201", T("红"), "10", "12.5", "2026-01-15"},
            {"P0201", T("蓝"), "5", "8", "2026-02-01"},
            {"P010201", T("XL"), "4", "3", "46054"},
        },
        {{3, 4}});
    // Books red 10 at 12.5 and the P010201 XL 4 at 3; blue is skipped.
    ASSERT_TRUE(Run(ImportKind::OpeningStock, file, false).Report.Written);
    // Red is new: 10 at 12.5; blue was there and is skipped.
    EXPECT_EQ(Value("select PdtCount || '@' || PdtPrice from PdtCount where PdtCode = 'P0201' and "
                    "PdtStyleString = '" +
                    colour + ":" + red + "'")
                  .toString(),
              T("10.0@12.5"));
    EXPECT_EQ(
        Value("select PdtCount from PdtCount where PdtStyleString = '" + colour + ":" + blue + "'")
            .toDouble(),
        3.0);
    // January: 27 + 125; February (the day number 46054 is 2026-02-01): + 12.
    EXPECT_DOUBLE_EQ(
        Value("select PdtPrice from PdtCost where CostYear = 2026 and CostMonth = 1").toDouble(),
        152.0);
    EXPECT_DOUBLE_EQ(
        Value("select PdtPrice from PdtCost where CostYear = 2026 and CostMonth = 2").toDouble(),
        164.0);
    // Two rows booked by this import: red and XL, not the skipped blue.
    EXPECT_EQ(Value("select count(*) from PdtChange where Rem = '期初库存导入' and OperatorId = 1")
                  .toInt(),
              2);
    // The new variant's style string gets its readable name.
    EXPECT_EQ(Value("select PdtStyleStringName from PdtStyleStringMap where PdtStyleString = '" +
                    colour + ":" + red + "'")
                  .toString(),
              T("红"));
    EXPECT_TRUE(LedgerCheck().Run().isEmpty());

    // Updating corrects every variant the file names to its count and cost.
    ASSERT_TRUE(Run(ImportKind::OpeningStock, file, false, true).Report.Written);
    EXPECT_EQ(Value("select PdtCount || '@' || PdtPrice from PdtCount where PdtStyleString = '" +
                    colour + ":" + blue + "'")
                  .toString(),
              T("5.0@8.0"));
    EXPECT_TRUE(LedgerCheck().Run().isEmpty());
}

TEST_F(ImportEngineTest, TheReportReadsAsJsonForScripts) {
    const ImportResult result =
        Run(ImportKind::Clients, Csv({{T("客户名称")}, {T("甲")}, {""}, {T("甲")}}), true);
    const QJsonObject json = result.Report.ToJson();
    EXPECT_EQ(json.value("kind").toString(), T("clients"));
    EXPECT_TRUE(json.value("dryRun").toBool());
    EXPECT_EQ(json.value("counts").toObject().value("add").toInt(), 1);
    EXPECT_EQ(json.value("counts").toObject().value("refused").toInt(), 1);
    const QJsonArray rows = json.value("rows").toArray();
    ASSERT_EQ(rows.size(), 2); // the blank row is no row
    EXPECT_EQ(rows.at(1).toObject().value("line").toInt(), 4);
    EXPECT_EQ(rows.at(1).toObject().value("status").toString(), T("refused"));
    // ToCsv starts with the UTF-8 byte order mark, then a header and CRLF line ends; the status is
    // written as a word, not the JSON name.
    EXPECT_TRUE(
        result.Report.ToCsv().startsWith("\xEF\xBB\xBF行号,状态,内容,说明\r\n2,将新增,甲,"));
}

} // namespace
