// Manual look at the shared query pieces (not part of the test run):
//   xvfb-run -a -s "-screen 0 1366x768x24" build/tests/shell/query_grid_demo [--export file.xlsx]
// A frame-like area of wrapping specification lists, a scope line, an amount
// box with the amount filter and a query grid with money columns and its total row.
#include "core/query/QueryScope.h"
#include "dao/BaseDao.h"
#include "dao/DBMgr.h"
#include "dao/DatabaseFile.h"
#include "shell/AppStyle.h"
#include "shell/FlowLayout.h"
#include "shell/GridExport.h"
#include "shell/KeyFilterValidator.h"
#include "shell/QueryGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

// Creates DemoLines and writes 40 lines that cycle through eight names. The quantity is 1 + i % 5,
// the price 19.9 + 37.25 × (i % 8), and the code 'P' plus 100 + i % 8 padded to four digits. The
// stored amount is qty × price. For example, i = 9 gives quantity 5, price 57.15, code P0101,
// amount 285.75 and, being odd, the first style.
void FillLines() {
    BaseDao dao;
    dao.ExecSql(
        QStringLiteral("create table DemoLines(Id integer primary key, PdtCode text,"
                       " Name text, StyleName text, Qty integer, Price real, Amount real)"));
    const QStringList names = {"纯棉衬衫", "修身长裤", "羊毛外套", "针织围巾",
                               "运动短袜", "真丝领带", "牛仔夹克", "羽绒背心"};
    for (int i = 0; i < 40; ++i) {
        const int qty = 1 + i % 5;
        const double price = 19.9 + 37.25 * (i % 8);
        dao.InsertRecord(
            QStringLiteral("DemoLines"), {"PdtCode", "Name", "StyleName", "Qty", "Price", "Amount"},
            {QStringLiteral("P%1").arg(100 + i % 8, 4, 10, QLatin1Char('0')), names[i % 8],
             i % 2 ? QStringLiteral("红 XL") : QStringLiteral("蓝 M"), qty, price, qty * price});
    }
}

// Every line carries IsSum 0, followed by one row with null Id, the total's caption, and the sums
// of Qty and Amount with IsSum 1. Ordering by IsSum then Id keeps that total last.
SqlStatement Lines() {
    return SqlStatement(
        "select Id, PdtCode, Name, StyleName, Qty, Price, Amount, 0 as IsSum from DemoLines"
        " union all select null, '合计', null, null, sum(Qty), null, sum(Amount), 1"
        " from DemoLines order by IsSum, Id");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppStyle(app);
    QTemporaryDir dir;
    DatabaseFile::Create(dir.path() + QStringLiteral("/demo.data"));
    DatabaseFile::Open(dir.path() + QStringLiteral("/demo.data"), QStringLiteral("demo"));
    DBMgr::Instance().SetConnection(QStringLiteral("demo"));
    FillLines();

    QWidget window;
    window.setWindowTitle(QStringLiteral("查询表格示例"));
    auto* outer = new QVBoxLayout(&window);

    auto* specs = new QWidget;
    auto* specRow = new QHBoxLayout(specs);
    specRow->setContentsMargins(0, 0, 0, 0);
    // Aligned to the top so the caption stays beside the first line when the flow layout wraps the
    // eight groups onto several lines.
    specRow->addWidget(new QLabel(QStringLiteral("规格列表：")), 0, Qt::AlignTop);
    auto* area = new QWidget;
    auto* flow = new FlowLayout(area);
    const QStringList groups = {"颜色",         "尺码", "面料成分说明", "适用季节",
                                "款式风格类别", "领型", "袖长",         "产地与生产批次"};
    for (const QString& group : groups) {
        auto* item = new QWidget;
        auto* pair = new QHBoxLayout(item);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(5);
        pair->addWidget(new QLabel(group + QStringLiteral(":")));
        auto* list = new QComboBox;
        list->addItems({QStringLiteral("不限"), QStringLiteral("红"), QStringLiteral("蓝")});
        list->setFixedWidth(80);
        pair->addWidget(list);
        flow->addWidget(item);
    }
    specRow->addWidget(area, 1);
    outer->addWidget(specs);

    auto* form = new QFormLayout;
    auto* amount = new QLineEdit;
    // The amount box takes the number key filter and starts with a negative decimal value.
    SetKeyFilter(amount, KeyFilter::Number);
    amount->setText(QStringLiteral("-1234.50"));
    form->addRow(QStringLiteral("金额："), amount);
    // The scope text is composed from a category, a one-month date span, no further entries and a
    // Chinese locale, and the key filter then makes it read-only.
    auto* scope = new QLineEdit(QueryScopeText(ScopeKind::Category, QStringLiteral("男装"),
                                               DateSpan{QDate(2024, 3, 1), QDate(2024, 3, 31)}, {},
                                               QLocale(QLocale::Chinese, QLocale::China)));
    SetKeyFilter(scope, KeyFilter::ReadOnly);
    form->addRow(QStringLiteral("查询范围："), scope);
    outer->addLayout(form);

    auto* grid = new QueryGrid;
    grid->SetGridTitles({"编号", "商品编码", "商品名称", "规格", "数量", "单价", "金额"},
                        {40, 90, 140, 80, 60, 90, 100});
    // Column 0 carries the Id and is hidden. Price (5) shows two decimals and Amount (6) adds
    // thousands separators.
    grid->SetHiddenColumns({0});
    grid->SetDisplayFormat(5, QStringLiteral("0.00"));
    grid->SetDisplayFormat(6, QStringLiteral("#,##0.00"));
    grid->Open(Lines());
    outer->addWidget(grid, 1);

    window.resize(820, 700);
    window.show();
    // Scrolled after showing so the total row at the end is in view.
    grid->scrollToBottom();

    const QStringList args = app.arguments();
    const int exportAt = args.indexOf(QStringLiteral("--export"));
    // Same argument check as the form demo, for a single file path. The export runs synchronously
    // before the event loop starts, and its status is printed as a number along with any error
    // text.
    if (exportAt > 0 && exportAt + 1 < args.size()) {
        const GridExportResult result = ExportGridToExcel(*grid, args[exportAt + 1]);
        QTextStream(stdout) << "export: " << static_cast<int>(result.Status) << " " << result.Error
                            << Qt::endl;
    }
    const int code = app.exec();
    DBMgr::Destroy();
    return code;
}
