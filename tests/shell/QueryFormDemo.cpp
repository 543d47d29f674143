// Manual look at a query form, an entry form and a period form built with the shared layouts
// (not part of the test run):
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/shell/query_form_demo [--entry|--period]
//   ... query_form_demo --export <rows> <file.xlsx>   (exports the query form's grid of
//       that many sales through the export picture and prints the longest
//       pause of the event loop, then quits)
// A small catalogue with one product of eight long specification groups, a
// few sales in the current month and the query run on that product's category.
#include "QueryHostFrm.h"

#include "core/catalogue/PdtNode.h"
#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "dao/SqlDialect.h"
#include "shell/AppStyle.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QtDialogs.h"
#include "shell/QueryGrid.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/TQryFrm3.h"
#include "shell/Toolbar.h"
#include "support/CatalogueFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Builds the fixture catalogue and then gives product P0101 seven more specification groups. Each
// group gets two values made of the group name's first character and a suffix. It then writes six
// sales dated 0 to 6 days before today: four for P0101 and two for P010201.
void FillCatalogue() {
    CatalogueFixture cat;
    cat.Build();
    const QStringList names = {"面料成分", "适用季节", "款式风格类别", "领型",
                               "袖长",     "产地",     "生产批次编号"};
    // Binding positions start at 2 and rise by one per group, so the seven groups take positions 2
    // through 8 on P0101.
    int index = 2;
    for (const QString& name : names) {
        const qint64 id = CatalogueFixture::AddGroup(name);
        CatalogueFixture::AddValue(id, name.left(1) + QStringLiteral("一"));
        CatalogueFixture::AddValue(id, name.left(1) + QStringLiteral("二"));
        CatalogueFixture::Bind(QStringLiteral("P0101"), {QString(), name, id}, index++);
    }
    BaseDao dao;
    const QDate today = QDate::currentDate();
    // Each sale counts back `day` days from today, so with offsets 0 to 6 every sale falls within
    // the last seven days, today included.
    const struct {
        const char* code;
        int day;
        double count, price;
    } sales[] = {{"P0101", 0, 2, 89.5}, {"P0101", 1, 1, 92},    {"P010201", 2, 3, 268},
                 {"P0101", 3, 5, 85},   {"P010201", 4, 1, 299}, {"P0101", 6, 2, 89.5}};
    for (const auto& sale : sales) {
        // The style string is written as empty text. The date goes through SqlDialect::DateText so
        // it is stored in the form the connection's dialect uses for dates.
        dao.InsertRecord(QStringLiteral("PdtDecRecord"),
                         {QStringLiteral("PdtCode"), QStringLiteral("PdtStyleString"),
                          QStringLiteral("DecDate"), QStringLiteral("PdtCount"),
                          QStringLiteral("PdtPrice")},
                         {QString::fromLatin1(sale.code), QStringLiteral(""),
                          SqlDialect::DateText(today.addDays(-sale.day)), sale.count, sale.price});
    }
}

// Selects the node found for the code and then emits NodeChosen explicitly, so whatever is
// connected to that signal runs as it would on a user's choice.
void Choose(TPdtTreeFrm* tree, const QString& code) {
    PdtNode* node = tree->Tree().FindCode(code);
    tree->SelectNode(node);
    emit tree->NodeChosen(node);
}

// Generates i = 1..rows with a recursive common table expression and inserts one P0101 sale dated
// today per i. The count is i % 7 + 1 (1 to 7) and the price is 10 + i % 90 (10 to 99); for
// example, i = 8 gives count 2 and price 18. The first parameter binds rows, the second the date.
// The seed row `select 1` is always produced, so rows of 0 or less, or a non-numeric argument read
// as 0, still insert one sale.
void AddSales(int rows) {
    BaseDao().ExecSql(
        QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < ?)"
                       " insert into PdtDecRecord(PdtCode, DecDate, PdtCount, PdtPrice)"
                       " select 'P0101', ?, i % 7 + 1, 10 + i % 90 from n"),
        {rows, SqlDialect::DateText(QDate::currentDate())});
}

// The file dialog answers with the given path; the message is printed.
class AnsweringDialogs : public QtDialogs {
public:
    explicit AnsweringDialogs(QString path) : path_(std::move(path)) {}
    // Every save prompt answers with the stored path at once, whatever caption, folder or filter
    // it is given.
    QString SaveFile(const QString&, const QString&, const QString&) override { return path_; }
    void Information(const QString& title, const QString& text) override {
        QTextStream(stdout) << title << ": " << text << Qt::endl;
    }
    // Errors are printed the same way as information, so a failed export shows on standard output
    // instead of waiting on a modal box.
    void Error(const QString& title, const QString& text) override { Information(title, text); }

private:
    QString path_;
};

// Exports the form's grid and prints how long the event loop was kept waiting at most.
void TimedExport(TQueryHostFrm* form, const QString& path) {
    AnsweringDialogs dialogs(path);
    Dialogs::Install(&dialogs);
    QElapsedTimer total, sinceTick;
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longest = std::max(longest, sinceTick.restart()); });
    ticker.start(0);
    total.start();
    sinceTick.start();
    ExportGrid(form, form->Grid());
    ticker.stop();
    // Uninstalled before returning, because `dialogs` is a local that ends with this function.
    Dialogs::Install(nullptr);
    QTextStream(stdout) << form->Grid()->RowCount() << " rows in " << total.elapsed()
                        << " ms; longest pause of the event loop " << longest << " ms" << Qt::endl;
}

// Assembles an entry dialog from a toolbar, a product tree, a query frame, a caption label and a
// box of seven captioned edits, and hands them to LayoutEntryForm. The toolbar buttons get empty
// actions. Choosing P0101 at the end makes the form open with that product's long group lists in
// place.
QDialog* EntryDemo() {
    auto* form = new QDialog;
    form->setWindowTitle(QStringLiteral("商品日常销售"));
    auto* toolbar = new Toolbar(form);
    toolbar->Add(ToolKind::Save, QStringLiteral("保存"), {});
    toolbar->Add(ToolKind::SaveClose, QStringLiteral("保存并关闭"), {});
    toolbar->Add(ToolKind::Close, QStringLiteral("关闭"), {});
    auto* tree = new TPdtTreeFrm(form);
    auto* info = new QLabel(QStringLiteral("商品基本信息"), form);
    info->setStyleSheet(QStringLiteral("font-weight: bold; color: #20448E;"));
    auto* qry = new TQryFrm(form);
    auto* lower = new QGroupBox(QStringLiteral("销售信息"), form);
    auto* fields = new QFormLayout(lower);
    for (const char* caption : {"当前库存：", "当前成本：", "销售数量：", "销售单价：",
                                "额外费用:", "实收金额：", "备注："})
        fields->addRow(QString::fromUtf8(caption), new QLineEdit(lower));
    lower->setMinimumWidth(560);
    LayoutEntryForm(toolbar, tree, qry, info, lower, form);
    Choose(tree, QStringLiteral("P0101"));
    return form;
}

// Assembles a period dialog: a toolbar, a period picker and a grid. LayoutPeriodForm receives a
// callback that opens the grid's income statement. Selecting the last-month preset and clicking
// Query before returning makes the dialog open with rows already shown.
QDialog* PeriodDemo() {
    auto* form = new QDialog;
    form->setWindowTitle(QStringLiteral("收入查询"));
    auto* toolbar = new Toolbar(form);
    toolbar->Add(ToolKind::Query, QStringLiteral("查询"), {});
    toolbar->Add(ToolKind::Export, QStringLiteral("导出"), {});
    toolbar->Add(ToolKind::Close, QStringLiteral("关闭"), {});
    auto* period = new TQryFrm3(form);
    auto* grid = new QueryGrid(form);
    LayoutPeriodForm(toolbar, period, grid, form, [grid] {
        // Daily income rows carry IsSum 0 and the single total row IsSum 1. Ordering by IsSum
        // first puts the total after every date, and the dates run ascending.
        grid->Open(SqlStatement("select DecDate, sum(PdtCount * PdtPrice) as Amount, 0 as IsSum"
                                " from PdtDecRecord group by DecDate union all select '合计',"
                                " sum(PdtCount * PdtPrice), 1 from PdtDecRecord"
                                " order by IsSum, DecDate"));
    });
    grid->SetGridTitles({"日期", "收入金额"}, {120, 140});
    // Column 1 is the amount column; the pattern gives thousands separators and two decimals.
    grid->SetDisplayFormat(1, QStringLiteral("#,##0.00"));
    period->SelectPreset(QryFrm3Preset::LastMonth);
    period->QueryButton()->Click();
    return form;
}

} // namespace

// The database file lives in a temporary folder that is removed when `dir` goes out of scope at
// the end of main. The order matters: the connection is set before FillCatalogue writes, and the
// catalogue is written before LoadMasterTree reads it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    QTemporaryDir dir;
    DatabaseFile::Create(dir.path() + QStringLiteral("/demo.data"));
    DatabaseFile::Open(dir.path() + QStringLiteral("/demo.data"), QStringLiteral("demo"));
    DBMgr::Instance().SetConnection(QStringLiteral("demo"));
    FillCatalogue();
    CommonInfo::Instance().LoadMasterTree();

    const QStringList args = app.arguments();
    const int exportAt = args.indexOf(QStringLiteral("--export"));
    // A position above 0 rules out both "absent" (-1) and the program name. The +2 check requires
    // both a row count and a file path to follow the flag.
    if (exportAt > 0 && exportAt + 2 < args.size()) {
        AddSales(args[exportAt + 1].toInt());
        auto* query = new TQueryHostFrm;
        query->show();
        query->RunQuery();
        TimedExport(query, args[exportAt + 2]);
        // The form is deleted before CommonInfo and DBMgr are destroyed, undoing the set-up in
        // reverse order.
        delete query;
        CommonInfo::Destroy();
        DBMgr::Destroy();
        return 0;
    }

    QDialog* form = nullptr;
    if (args.contains(QStringLiteral("--entry"))) {
        form = EntryDemo();
    } else if (args.contains(QStringLiteral("--period"))) {
        form = PeriodDemo();
    } else {
        // Picks the product and the last-week preset, then switches to the category P01 and runs
        // the query there. Choosing P0101 again afterwards shows the product's long group lists
        // next to the category's results.
        auto* query = new TQueryHostFrm;
        Choose(query->Tree(), QStringLiteral("P0101"));
        query->Qry()->SelectPreset(QryFrmPreset::LastWeek);
        Choose(query->Tree(), QStringLiteral("P01"));
        query->RunQuery();
        Choose(query->Tree(), QStringLiteral("P0101"));
        form = query;
    }
    form->move(0, 0);
    form->show();
    const int code = app.exec();
    delete form;
    CommonInfo::Destroy();
    DBMgr::Destroy();
    return code;
}
