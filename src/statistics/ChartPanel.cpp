/*
 * Draws either a pie or a monthly bar chart on a white panel with a wrapping legend of its own,
 * and can save the whole panel as a PNG. Each ShowPie or ShowMonthBars call starts with Reset,
 * which replaces the chart and empties the legend. It then adds the series and finishes with
 * SetNoData. Hover signals from slices and bars go through Hovered to a tooltip. A "无数据" label
 * floats over the chart view, and the event filter re-centres it whenever the view resizes.
 */
#include "statistics/ChartPanel.h"

#include "shell/Dialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Slices below this share of the whole show their value only in the legend
// and while hovered; their labels would overlap their neighbours'.
constexpr double LabelShare = 0.04;
// Only slices among the first ten get a standing label; later ones show theirs only while hovered.
constexpr int MaxLabels = 10;
// A longer legend wraps into two columns.
constexpr int LegendRows = 16;

// A point without a value reads as "无数据" instead of a number.
QString PointText(const ChartPoint& point, const QString& unit = {}) {
    return ChartPanel::tr("%1：%2").arg(point.Name, point.HasValue
                                                        ? ChartData::ValueText(point.Value, unit)
                                                        : ChartPanel::tr("无数据"));
}

// Neighbouring slices in clearly different hues (golden-angle steps).
QColor SliceColour(int index) {
    // Example: index 0 gives hue 200, saturation 200, value 200; index 1 gives hue 337, 150, 230;
    // index 2 gives hue 114, 200, 230.
    return QColor::fromHsv((index * 137 + 200) % 360, index % 2 ? 150 : 200, index % 3 ? 230 : 200);
}

} // namespace

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) {
    // One white picture: the chart and the legend beside it.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    chart_ = NewChart();
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(480, 320);
    view_->setFrameShape(QFrame::NoFrame);
    // The pies' legend: Qt's own cuts a long list off, this one wraps into
    // a second column.
    legend_ = new QWidget(this);
    legendGrid_ = new QGridLayout(legend_);
    legendGrid_->setContentsMargins(8, 8, 16, 8);
    legendGrid_->setHorizontalSpacing(6);
    legendGrid_->setVerticalSpacing(3);
    legend_->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    layout->addWidget(legend_);

    noData_ = new QLabel(tr("无数据"), view_);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 2);
    noData_->setFont(big);
    noData_->setStyleSheet(QStringLiteral("color: #808080;"));
    noData_->adjustSize();
    noData_->hide();
    view_->installEventFilter(this);
}

void ChartPanel::FillLegend(const QPieSeries* series) {
    const QList<QPieSlice*> slices = series->slices();
    // Up to 16 slices fill one column. 17 slices give rows = 9, so slices 0-8 go in columns 0-1
    // and slices 9-16 in columns 2-3.
    const int rows = slices.size() > LegendRows ? int(slices.size() + 1) / 2 : int(slices.size());
    for (int i = 0; i < slices.size(); ++i) {
        auto* mark = new QLabel(legend_);
        mark->setFixedSize(10, 10);
        mark->setStyleSheet(QStringLiteral("background: %1;").arg(slices[i]->color().name()));
        auto* text = new QLabel(slices[i]->label(), legend_);
        legendGrid_->addWidget(mark, 1 + i % rows, 2 * (i / rows));
        legendGrid_->addWidget(text, 1 + i % rows, 2 * (i / rows) + 1);
    }
    // Centred beside the pie.
    legendGrid_->setRowStretch(0, 1);
    // Rows 0 and rows+1 stretch equally, which leaves row 0 empty and centres the entries in rows
    // 1 to rows.
    legendGrid_->setRowStretch(rows + 1, 1);
    legend_->setVisible(!slices.isEmpty());
}

void ChartPanel::ClearLegend() {
    // Taking item 0 until none is left removes every item, and each label is deleted along with
    // its layout item.
    while (QLayoutItem* item = legendGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Stretches stay on the grid after its items are taken, so each row is set back to 0 before
    // the next fill.
    for (int row = 0; row < legendGrid_->rowCount(); ++row)
        legendGrid_->setRowStretch(row, 0);
    legend_->hide();
}

QChart* ChartPanel::NewChart() const {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    return chart;
}

void ChartPanel::Reset(const QString& title) {
    ClearLegend();
    // A fresh chart each time: a chart whose series and axes were removed
    // keeps painting the old grid.
    QChart* old = chart_;
    chart_ = NewChart();
    chart_->setTitle(title);
    // The view takes the new chart and releases the old one, so the old chart is deleted here by
    // hand, after the swap.
    view_->setChart(chart_);
    delete old;
    hover_.clear();
}

void ChartPanel::ShowPie(const QString& title, const QList<ChartPoint>& slices) {
    Reset(title);
    auto* series = new QPieSeries;
    // The total is summed first so that each slice's share is measured against the whole pie.
    double total = 0;
    for (const ChartPoint& point : slices)
        total += point.Value;
    for (const ChartPoint& point : slices) {
        QPieSlice* slice = series->append(PointText(point), point.Value);
        slice->setColor(SliceColour(series->count() - 1));
        // Example: with a total of 1000, a slice of 40 is labelled and one of 39 is not.
        // series->count() already includes this slice.
        const bool labelled = series->count() <= MaxLabels && point.Value >= total * LabelShare;
        slice->setLabelVisible(labelled);
        connect(slice, &QPieSlice::hovered, this, [this, slice, labelled](bool on) {
            slice->setExploded(on);
            // Leaving restores the standing state captured in labelled instead of hiding every
            // label.
            slice->setLabelVisible(on || labelled);
            Hovered(slice->label(), on);
        });
    }
    // A whole pie has no neighbour to set off: its border would draw a
    // white radius from the centre to the start angle.
    if (series->count() == 1)
        series->slices().front()->setPen(Qt::NoPen);
    series->setPieSize(0.62);
    series->setHorizontalPosition(0.45);
    chart_->addSeries(series);
    chart_->legend()->hide();
    FillLegend(series);
    SetNoData(slices.isEmpty());
}

void ChartPanel::ShowMonthBars(const QString& title, const QString& seriesName,
                               const QList<ChartPoint>& months, const QString& unit) {
    Reset(title);
    if (ChartData::IsEmpty(months)) {
        SetNoData(true);
        return;
    }
    auto* set = new QBarSet(seriesName);
    QStringList names;
    // Both bounds start at 0, so the value axis always spans zero: values 300-500 give 0-500, and
    // values -200 to 500 give -200 to 500.
    double low = 0, high = 0;
    for (const ChartPoint& point : months) {
        set->append(point.Value);
        names << point.Name;
        low = std::min(low, point.Value);
        high = std::max(high, point.Value);
    }
    auto* series = new QBarSeries;
    series->append(set);
    // Each bar carries its value above it (below for a loss), in full.
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(15);
    set->setLabelColor(QColor(0x30, 0x30, 0x30));
    chart_->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(names);
    chart_->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    chart_->addAxis(ValueAxis(low, high, unit), Qt::AlignLeft);
    // The chart is fresh from Reset, so the axis just added is its only vertical one.
    series->attachAxis(chart_->axes(Qt::Vertical).front());

    // months and unit are captured by value, so the handler still works after the caller's list is
    // gone. The index check skips bars outside the list.
    connect(series, &QBarSeries::hovered, this, [this, months, unit](bool on, int index) {
        if (index >= 0 && index < months.size())
            Hovered(PointText(months[index], unit), on);
    });
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->legend()->show();
    SetNoData(false);
}

QAbstractAxis* ChartPanel::ValueAxis(double low, double high, const QString& unit) {
    // Qt's own label format cannot group thousands nor print the unit, so
    // the nice ticks it finds are labelled here ("12,000 元").
    QValueAxis nice;
    // When all values are equal, for example both bounds 0, the range becomes 0 to 1 so the
    // nice-number step has a span to work with.
    nice.setRange(low, high > low ? high : low + 1);
    nice.applyNiceNumbers();
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(nice.min(), nice.max());
    axis->setStartValue(nice.min());
    // Example: a nice range of 0-12,000 with 5 ticks gives 4 steps of 3,000 and labels 0, 3,000,
    // 6,000, 9,000 and 12,000.
    const int steps = std::max(1, nice.tickCount() - 1);
    const double step = (nice.max() - nice.min()) / steps;
    for (int i = 0; i <= steps; ++i) {
        const double value = nice.min() + i * step;
        // A value within a millionth of a step of zero is labelled 0, so floating-point drift on
        // the zero tick does not print a tiny or negative number.
        axis->append(ChartData::ValueText(std::abs(value) < step / 1e6 ? 0 : value, unit), value);
    }
    return axis;
}

void ChartPanel::SetNoData(bool noData) {
    // An empty chart shows its title and the message, without a legend.
    if (noData) {
        chart_->legend()->hide();
        legend_->hide();
    }
    noData_->setVisible(noData);
    PlaceNoData();
}

bool ChartPanel::ShowsNoData() const {
    // isHidden reflects the label's own flag, so the answer holds even while the panel itself is
    // not shown.
    return !noData_->isHidden();
}

void ChartPanel::Hovered(const QString& text, bool on) {
    hover_ = on ? text : QString();
    if (on)
        QToolTip::showText(QCursor::pos(), text, view_);
    else
        QToolTip::hideText();
}

void ChartPanel::PlaceNoData() {
    noData_->move((view_->width() - noData_->width()) / 2,
                  (view_->height() - noData_->height()) / 2);
}

bool ChartPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize)
        PlaceNoData();
    return QWidget::eventFilter(watched, event);
}

bool ChartPanel::SaveImage(const QString& path) {
    // grab captures the whole panel, including the chart view and the legend on the white
    // background.
    return grab().save(path, "PNG");
}

void ChartPanel::AskAndSaveImage(const QString& name) {
    QString path = Dialogs::Current().SaveFile(tr("保存图片"),
                                               QDir::home().filePath(name + QStringLiteral(".png")),
                                               tr("PNG 图片 (*.png)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Example: "sales" becomes "sales.png", "a.PNG" is kept as it is, and "a.jpg" becomes
    // "a.jpg.png".
    if (QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".png");
    if (!SaveImage(path))
        Dialogs::Warn(
            tr("图片保存失败，请检查文件夹是否可以写入：%1").arg(QDir::toNativeSeparators(path)));
}
