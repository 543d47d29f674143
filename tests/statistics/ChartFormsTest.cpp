/*
 * Tests for the statistics chart forms. Each test builds a form, or a bare ChartPanel, over the
 * fixture's sales and stock, opens it and checks the window and chart titles, the combo-box
 * choices, the pie slices or bar heights, the hover text, the no-data state and image saving. The
 * helpers above the fixture flatten a chart's single series into lists that EXPECT_EQ can compare.
 * ScriptedDialogs records every dialog a form shows, so tests can assert that none appeared or
 * queue the path a save dialog returns.
 */
#include "ChartFixture.h"

#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "dao/PdtStockDao.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "statistics/ChartPanel.h"
#include "statistics/TPdtCountChartFrm.h"
#include "statistics/TPdtSellByClientTypeFrm.h"
#include "statistics/TPdtSellByDateFrm.h"
#include "statistics/TPdtSellByPdtCodeFrm.h"
#include "statistics/TProfitByDateFrm.h"
#include "support/ScriptedDialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// "label|value" per slice.
QStringList Slices(const ChartPanel* panel) {
    QStringList slices;
    const QList<QAbstractSeries*> series = panel->Chart()->series();
    // A chart with no series or several yields one "series: n" entry, so the comparison fails with
    // a readable count instead of crashing on front(); an empty result therefore means a single
    // pie series with no slices.
    if (series.size() != 1)
        return {QStringLiteral("series: %1").arg(series.size())};
    const auto* pie = qobject_cast<QPieSeries*>(series.front());
    if (!pie)
        return {QStringLiteral("not a pie")};
    // QString::number prints a whole value without decimals, so a slice of 3 units reads "…|3".
    for (const QPieSlice* slice : pie->slices())
        slices << slice->label() + QLatin1Char('|') + QString::number(slice->value());
    return slices;
}

// Returns null unless the chart holds exactly one bar series with exactly one set, so callers that
// dereference it check for null first.
QBarSet* Bars(const ChartPanel* panel) {
    const QList<QAbstractSeries*> series = panel->Chart()->series();
    const auto* bars = series.size() == 1 ? qobject_cast<QBarSeries*>(series.front()) : nullptr;
    return bars && bars->count() == 1 ? bars->barSets().front() : nullptr;
}

// Copies the bar heights in index order, January first for the month charts; the set must not be
// null.
QList<double> Values(const QBarSet* set) {
    QList<double> values;
    for (int i = 0; i < set->count(); ++i)
        values << set->at(i);
    return values;
}

void Pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    // An ASSERT in a void helper only leaves Pick; the failure is recorded and the calling test
    // keeps running.
    ASSERT_GE(index, 0) << text.toStdString();
    // The tests read the chart right after this call, so they rely on the form redrawing when the
    // current index changes; picking the entry that is already current emits no change.
    list->setCurrentIndex(index);
}

class ChartFormsTest : public ChartFixture {
protected:
    // Shows the form as the navigation does, on 2025-03-15.
    template <class Form> void Open(Form& form) {
        // The clock is set before show(), and the tests then expect year 2025 and month 3月 as the
        // initial choices.
        form.SetClock([] { return QDate(2025, 3, 15); });
        form.show();
    }

    // Records each dialog a form shows and answers queued save-file requests; tests check Shown()
    // or Texts() afterwards.
    ScriptedDialogs dialogs;
};

TEST_F(ChartFormsTest, SalesByProductFollowTheChoices) {
    TPdtSellByPdtCodeFrm form;
    Open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("商品销售统计分布图"));
    // Counts sold, as the chart's name says (not the amount in 元).
    EXPECT_EQ(form.Panel()->Chart()->title(), QStringLiteral("商品销量统计分布图   (单位：件)"));
    EXPECT_EQ(form.YearList()->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(form.MonthList()->currentText(), QStringLiteral("3月"));
    // Twelve months plus the 所有月份 entry that is picked next.
    EXPECT_EQ(form.MonthList()->count(), 13);
    // Only March's sales are drawn, largest count first.
    EXPECT_EQ(Slices(form.Panel()), (QStringList{"跑鞋：3|3", "夹克：1|1"}));

    Pick(form.MonthList(), QStringLiteral("所有月份"));
    EXPECT_EQ(Slices(form.Panel()), (QStringList{"跑鞋：4|4", "衬衫：3|3", "夹克：1|1"}));
    EXPECT_FALSE(form.Panel()->ShowsNoData());

    Pick(form.YearList(), QStringLiteral("2023"));
    // 2023 has no sales: the pie is empty, the panel shows its no-data state and the title is
    // unchanged.
    EXPECT_EQ(Slices(form.Panel()), QStringList{});
    EXPECT_TRUE(form.Panel()->ShowsNoData());
    EXPECT_EQ(form.Panel()->Chart()->title(), QStringLiteral("商品销量统计分布图   (单位：件)"));
    // The empty year is reported inside the panel, never through a message box.
    EXPECT_TRUE(dialogs.Shown().isEmpty());
}

TEST_F(ChartFormsTest, SalesByProductDrawTheTopTwentyAndTheRestAsOne) {
    // February 2025: 24 products of their own, product n sold n times.
    CatalogueFixture::StoreNode(QStringLiteral("P03"), QStringLiteral("P"), QStringLiteral("杂货"),
                                true, 3);
    // Builds leaves P0301 to P0324 (the number is zero-padded to two digits), and product n sells
    // n units on one February day.
    for (int n = 1; n <= 24; ++n) {
        const QString code = QStringLiteral("P03%1").arg(n, 2, 10, QLatin1Char('0'));
        CatalogueFixture::StoreNode(code, QStringLiteral("P03"), QStringLiteral("货%1").arg(n),
                                    false, n);
        AddSale(code, QStringLiteral("2025-02-10"), n, 1, 0, Mall);
    }
    TPdtSellByPdtCodeFrm form;
    Open(form);
    Pick(form.MonthList(), QStringLiteral("2月"));
    QStringList expected;
    // Slices come largest first: products 24 down to 5 are the top twenty, and the last four fold
    // into one 其他 slice.
    for (int n = 24; n > 4; --n)
        expected << QStringLiteral("货%1：%1|%1").arg(n);
    expected << QStringLiteral("其他：10|10"); // 1 + 2 + 3 + 4
    EXPECT_EQ(Slices(form.Panel()), expected);
}

TEST_F(ChartFormsTest, RedrawReadsNewSales) {
    TPdtSellByPdtCodeFrm form;
    Open(form);
    // The sale is added after the first draw, so it only shows once the redraw button reads the
    // data again; its count of 4 sorts it first.
    AddSale(QStringLiteral("P0202"), QStringLiteral("2025-03-20"), 4, 5, 1, Mall);
    form.RedrawButton()->Click();
    EXPECT_EQ(Slices(form.Panel()), (QStringList{"袜子：4|4", "跑鞋：3|3", "夹克：1|1"}));
}

TEST_F(ChartFormsTest, PieShowsValueOnHover) {
    TPdtSellByPdtCodeFrm form;
    Open(form);
    // Slice 1 of the default March pie is 夹克 with 1 unit.
    auto* pie = qobject_cast<QPieSeries*>(form.Panel()->Chart()->series().front());
    QPieSlice* slice = pie->slices().at(1);
    // Emitting the slice's hovered signal drives the panel's handler without a mouse. Entering
    // sets the text to "label：value" and explodes the slice, and leaving clears the text.
    emit slice->hovered(true);
    EXPECT_EQ(form.Panel()->HoverText(), QStringLiteral("夹克：1"));
    EXPECT_TRUE(slice->isExploded());
    emit slice->hovered(false);
    EXPECT_EQ(form.Panel()->HoverText(), QString());
}

TEST_F(ChartFormsTest, SalesBySourceAlwaysChooseAMonth) {
    TPdtSellByClientTypeFrm form;
    Open(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("商品销量来源统计分布图"));
    EXPECT_EQ(form.Panel()->Chart()->title(),
              QStringLiteral("商品销量来源统计分布图   (单位：件)"));
    // This form has no all-months entry, and its list starts at 1月.
    EXPECT_EQ(form.MonthList()->count(), 12);
    EXPECT_EQ(form.MonthList()->itemText(0), QStringLiteral("1月"));
    // The initial choice still follows the clock's month, March, which has only mall sales;
    // January adds an in-store sale.
    EXPECT_EQ(Slices(form.Panel()), QStringList{"网上商城：3|3"});
    Pick(form.MonthList(), QStringLiteral("1月"));
    EXPECT_EQ(Slices(form.Panel()), (QStringList{"网上商城：3|3", "线下门店：1|1"}));
    Pick(form.MonthList(), QStringLiteral("2月"));
    EXPECT_TRUE(form.Panel()->ShowsNoData());
}

TEST_F(ChartFormsTest, MonthChartsHaveTwelveBars) {
    // One year chart per case: the window caption, the chart title, the expected twelve monthly
    // heights, and the hover text of March (bar index 2).
    struct Case {
        YearChartForm* form;
        QString caption, title;
        QList<double> values;
        QString hover; // of March
    };
    TPdtSellByDateFrm sales;
    TProfitByDateFrm profit;
    const Case cases[] = {
        {&sales,
         "销售量统计图",
         "商品销售金额统计图",
         {1350.5, 0, 740, 0, 0, 0, 0, 0, 0, 0, 0, 60},
         "3月：740 元"},
        {&profit,
         "商品利润统计图",
         "商品利润统计图",
         {75.25, 0, 105, 0, 0, 0, 0, 0, 0, 0, 0, 10},
         "3月：105 元"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Both forms are opened in turn inside the loop, each on the fixed date.
        Open(*c.form);
        EXPECT_EQ(c.form->windowTitle(), c.caption);
        // Year charts have no month list at all.
        EXPECT_EQ(c.form->MonthList(), nullptr);
        QChart* chart = c.form->Panel()->Chart();
        EXPECT_EQ(chart->title(), c.title);
        QBarSet* set = Bars(c.form->Panel());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(Values(set), c.values);
        // Every bar shows its value, in full ("1350.5", not "1.35e+03").
        const auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
        EXPECT_TRUE(bars->isLabelsVisible());
        EXPECT_EQ(bars->labelsFormat(), QStringLiteral("@value"));
        EXPECT_GE(bars->labelsPrecision(), 15);
        auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->categories().size(), 12);
        EXPECT_EQ(x->categories().front(), QStringLiteral("1月"));
        EXPECT_EQ(x->categories().back(), QStringLiteral("12月"));
        // The value axis is a QCategoryAxis with labels carrying 元. Its first label is "0 元", and
        // its top reaches at least January, the highest month in both cases.
        auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->categoriesLabels().front(), QStringLiteral("0 元"));
        EXPECT_GE(y->max(), c.values.front());

        // hovered(true, index, set) with index 2 is March. Index 1 is February, whose height is 0,
        // so it reads 无数据 rather than "0 元".
        emit qobject_cast<QBarSeries*>(chart->series().front())->hovered(true, 2, set);
        EXPECT_EQ(c.form->Panel()->HoverText(), c.hover);
        emit qobject_cast<QBarSeries*>(chart->series().front())->hovered(true, 1, set);
        EXPECT_EQ(c.form->Panel()->HoverText(), QStringLiteral("2月：无数据"));

        Pick(c.form->YearList(), QStringLiteral("2023"));
        // The chart is read again after the redraw instead of reusing the earlier pointer; an
        // empty year leaves neither series nor axes, only the title.
        chart = c.form->Panel()->Chart();
        EXPECT_TRUE(c.form->Panel()->ShowsNoData());
        EXPECT_TRUE(chart->series().isEmpty());
        EXPECT_TRUE(chart->axes().isEmpty());
        EXPECT_EQ(chart->title(), c.title);
    }
}

TEST_F(ChartFormsTest, LossMonthsGoBelowTheAxis) {
    // This May sale is expected to put −250.5 in bar index 4 of the profit chart.
    AddSale(QStringLiteral("P0201"), QStringLiteral("2025-05-02"), 1, 10, -250.5, Mall);
    TProfitByDateFrm form;
    Open(form);
    EXPECT_EQ(Values(Bars(form.Panel())).at(4), -250.5);
    auto* y = qobject_cast<QCategoryAxis*>(form.Panel()->Chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    // The axis extends below the loss, still labels 0, and its lowest label is negative.
    EXPECT_LE(y->min(), -250.5);
    EXPECT_TRUE(y->categoriesLabels().contains(QStringLiteral("0 元")));
    EXPECT_TRUE(y->categoriesLabels().front().startsWith(QLatin1Char('-')));
}

TEST_F(ChartFormsTest, StockChartFollowsTreeAndSpecifications) {
    // Loads the catalogue tree first; the form then starts on the tree's first leaf, 衬衫.
    CommonInfo::Instance().LoadMasterTree();
    TPdtCountChartFrm form;
    // No clock is set, since the stock chart has no year or month choice.
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("商品库存分布统计"));
    EXPECT_EQ(form.Tabs()->tabText(0), QStringLiteral("库存件数分布"));
    EXPECT_EQ(form.Tabs()->tabText(1), QStringLiteral("库存成本分布"));
    EXPECT_EQ(form.CountPanel()->Chart()->title(),
              QStringLiteral("商品库存件数分布统计图  (单位:件)"));
    EXPECT_EQ(form.CostPanel()->Chart()->title(),
              QStringLiteral("商品库存成本分布统计图  (单位:元)"));
    // The first leaf of the tree: 衬衫 with every variant.
    EXPECT_EQ(form.Qry()->NameBox()->text(), QStringLiteral("衬衫"));
    // Each specification gets its own slice, largest first, in both the count pie and the cost
    // pie.
    EXPECT_EQ(Slices(form.CountPanel()), (QStringList{"蓝 L：6|6", "红 M：4|4", "红 XL：1|1"}));
    EXPECT_EQ(Slices(form.CostPanel()),
              (QStringList{"蓝 L：333|333", "红 M：200|200", "红 XL：60|60"}));

    // Restricting the first style list to 红 drops the blue specification from the pie.
    Pick(form.Qry()->StyleLists().at(0), QStringLiteral("红"));
    EXPECT_EQ(Slices(form.CountPanel()), (QStringList{"红 M：4|4", "红 XL：1|1"}));

    // Choosing the inner node P01 groups the stock by child product. Count and cost are each
    // sorted by their own values, so 夹克 leads the cost pie with 600 against 593, but trails in
    // count.
    const PdtNode* clothes = form.Tree()->Tree().FindCode(QStringLiteral("P01"));
    form.Tree()->SelectNode(clothes);
    // FindCode returns a const node while the signal takes a non-const one.
    emit form.Tree()->NodeChosen(const_cast<PdtNode*>(clothes));
    EXPECT_EQ(Slices(form.CountPanel()), (QStringList{"衬衫：11|11", "夹克：2|2"}));
    EXPECT_EQ(Slices(form.CostPanel()), (QStringList{"夹克：600|600", "衬衫：593|593"}));

    // With every PdtCount row deleted, a redraw shows no data in both tabs, so stock is read again
    // at draw time.
    BaseDao().ExecSql(QStringLiteral("delete from PdtCount;"));
    form.DrawButton()->Click();
    EXPECT_TRUE(form.CountPanel()->ShowsNoData());
    EXPECT_TRUE(form.CostPanel()->ShowsNoData());
}

// A product without specifications keeps its stock under the empty
// specification, which a purchase or transfer names with an empty name: the
// slice carries the product's name, not ": 3".
TEST_F(ChartFormsTest, AProductWithoutSpecificationsIsNamedInTheStockChart) {
    // A transfer of 4 units of P0202 at price 2; the assertion that follows confirms that exactly
    // one specification map row uses the empty string.
    PdtStockDao::Transfer in;
    in.PdtCode = QStringLiteral("P0202");
    in.PdtCount = 4;
    in.PdtPrice = 2;
    in.ChangeDate = QDate(2025, 3, 10);
    in.OperatorId = 1;
    PdtStockDao().AddPdtChange(in);
    ASSERT_EQ(Value(QStringLiteral("select count(*) from PdtStyleStringMap "
                                   "where PdtStyleString = ''"))
                  .toInt(),
              1);

    CommonInfo::Instance().LoadMasterTree();
    TPdtCountChartFrm form;
    form.show();
    const PdtNode* socks = form.Tree()->Tree().FindCode(QStringLiteral("P0202"));
    ASSERT_NE(socks, nullptr);
    form.Tree()->SelectNode(socks);
    emit form.Tree()->NodeChosen(const_cast<PdtNode*>(socks));
    // The slice is labelled with the product name alone, with no specification text after it.
    EXPECT_EQ(Slices(form.CountPanel()), QStringList{"袜子：7|7"});
    EXPECT_EQ(Slices(form.CostPanel()), QStringList{"袜子：14|14"});
}

// One slice is the whole pie: no white border line runs from its centre up
// to the start angle.
TEST_F(ChartFormsTest, ASingleSlicePieDrawsNoWhiteRadius) {
    // Sized and shown so that grab() renders a real picture with a usable plot area.
    ChartPanel panel;
    panel.resize(900, 600);
    panel.show();
    panel.ShowPie(QStringLiteral("单"), {{QStringLiteral("夹克"), 5, true}});
    const QImage image = panel.View()->grab().toImage();
    const QRectF plot = panel.Chart()->plotArea();
    const auto* pie = qobject_cast<QPieSeries*>(panel.Chart()->series().front());
    ASSERT_NE(pie, nullptr);
    // The centre comes from the plot area and the pie's relative position. The radius is pieSize
    // times half the shorter side; for example, a 560-pixel-high plot with a pieSize of 0.7 gives
    // 196.
    const QPointF centre(plot.left() + plot.width() * pie->horizontalPosition(),
                         plot.top() + plot.height() * pie->verticalPosition());
    const double radius = std::min(plot.width(), plot.height()) * pie->pieSize() / 2;
    // Leaves room for a scan that stops 5 pixels short of the centre.
    ASSERT_GT(radius, 50);
    // Pixels clearly lighter than the fill on the way up from the centre
    // (the line is antialiased: light blue rather than pure white).
    const auto lightness = [](const QColor& c) { return c.red() + c.green() + c.blue(); };
    // The fill is sampled inside the slice, below and to the right of the centre, away from the
    // column scanned next.
    const int fill =
        lightness(image.pixelColor(int(centre.x() + radius / 2), int(centre.y() + radius / 3)));
    int white = 0;
    // Scans a column three pixels wide from 0.8 of the radius above the centre down to the centre,
    // counting pixels more than 120 lighter than the fill.
    for (int y = int(centre.y() - radius * 0.8); y < int(centre.y() - 5); ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (lightness(image.pixelColor(int(centre.x()) + dx, y)) > fill + 120)
                ++white;
    EXPECT_EQ(white, 0);
    // Slices of a pie of several keep their white borders.
    panel.ShowPie(QStringLiteral("双"),
                  {{QStringLiteral("夹克"), 5, true}, {QStringLiteral("跑鞋"), 3, true}});
    const auto* two = qobject_cast<QPieSeries*>(panel.Chart()->series().front());
    // With two slices the borders keep a visible pen.
    EXPECT_NE(two->slices().front()->pen().style(), Qt::NoPen);
}

TEST_F(ChartFormsTest, ChartIsSavedAsPng) {
    TPdtSellByDateFrm form;
    Open(form);
    form.resize(900, 600);
    QTemporaryDir dir;
    // The queued path has no extension; the saved file is expected with .png appended.
    dialogs.QueueSaveFile(dir.filePath(QStringLiteral("销售")));
    form.SaveImage();
    const QImage image(dir.filePath(QStringLiteral("销售.png")));
    ASSERT_FALSE(image.isNull());
    // The file holds the panel in device pixels, not in logical size.
    EXPECT_EQ(image.size(), form.Panel()->size() * form.Panel()->devicePixelRatioF());
    // Not a blank picture: the bars and texts are drawn.
    QSet<QRgb> colours;
    // Samples every fourth pixel in each direction; more than three distinct colours means bars
    // and text were drawn.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
    ASSERT_EQ(dialogs.Shown().size(), 1);
    EXPECT_EQ(dialogs.Shown().front().kind, ScriptedDialogs::Kind::SaveFile);

    // Clear empties the record and leaves no answer queued for the next save dialog.
    dialogs.Clear();
    form.SaveImage(); // cancelled: nothing written, nothing said
    EXPECT_EQ(dialogs.Texts(), QStringList{});

    // The path lies in a folder that does not exist, so writing fails and exactly one warning is
    // shown.
    dialogs.QueueSaveFile(dir.filePath(QStringLiteral("无此文件夹/图.png")));
    form.SaveImage();
    ASSERT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Warning)
                    .front()
                    .startsWith(QStringLiteral("图片保存失败")));
}

TEST_F(ChartFormsTest, StockChartSavesTheOpenTab) {
    CommonInfo::Instance().LoadMasterTree();
    TPdtCountChartFrm form;
    form.show();
    // Tab 1 is the cost tab; the saved image must match the cost panel's size, not the count
    // panel's.
    form.Tabs()->setCurrentIndex(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("成本.png"));
    dialogs.QueueSaveFile(path);
    form.SaveImage();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), form.CostPanel()->size() * form.CostPanel()->devicePixelRatioF());
}

} // namespace
