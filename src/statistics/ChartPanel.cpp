#include "statistics/ChartPanel.h"

#include "shell/Dialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Slices below this share of the whole show their value only in the legend
// and while hovered; their labels would overlap their neighbours'.
constexpr double LabelShare = 0.03;
constexpr int MaxLabels = 12;

QString PointText(const ChartPoint& point, const QString& unit = {}) {
    return point.Name + QStringLiteral("：") +
           (point.HasValue ? ChartData::ValueText(point.Value, unit) : QStringLiteral("无数据"));
}

} // namespace

ChartPanel::ChartPanel(QWidget* parent) : QWidget(parent) {
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setLocalizeNumbers(false);
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    view_ = new QChartView(chart_, this);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(480, 320);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    noData_ = new QLabel(QStringLiteral("无数据"), view_);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 2);
    noData_->setFont(big);
    noData_->setStyleSheet(QStringLiteral("color: #808080;"));
    noData_->adjustSize();
    noData_->hide();
}

void ChartPanel::Reset(const QString& title) {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }
    chart_->setTitle(title);
    hover_.clear();
}

void ChartPanel::ShowPie(const QString& title, const QList<ChartPoint>& slices) {
    Reset(title);
    auto* series = new QPieSeries;
    double total = 0;
    for (const ChartPoint& point : slices)
        total += point.Value;
    for (const ChartPoint& point : slices) {
        QPieSlice* slice = series->append(PointText(point), point.Value);
        const bool labelled = series->count() <= MaxLabels && point.Value >= total * LabelShare;
        slice->setLabelVisible(labelled);
        connect(slice, &QPieSlice::hovered, this, [this, slice, labelled](bool on) {
            slice->setExploded(on);
            slice->setLabelVisible(on || labelled);
            Hovered(slice->label(), on);
        });
    }
    series->setPieSize(0.62);
    series->setHorizontalPosition(0.45);
    chart_->addSeries(series);
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignRight);
    SetNoData(slices.isEmpty());
}

void ChartPanel::ShowMonthBars(const QString& title, const QString& seriesName,
                               const QList<ChartPoint>& months, const QString& unit) {
    Reset(title);
    auto* set = new QBarSet(seriesName);
    QStringList names;
    double low = 0, high = 0;
    for (const ChartPoint& point : months) {
        set->append(point.Value);
        names << point.Name;
        low = std::min(low, point.Value);
        high = std::max(high, point.Value);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart_->addSeries(series);

    auto* x = new QBarCategoryAxis;
    x->append(names);
    chart_->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(low, high > low ? high : low + 1);
    y->applyNiceNumbers();
    // Whole yuan unless the range is too small to tell the ticks apart.
    y->setLabelFormat(y->max() - y->min() >= 10 ? QStringLiteral("%.0f ") + unit
                                                : QStringLiteral("%.2f ") + unit);
    chart_->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);

    connect(series, &QBarSeries::hovered, this, [this, months, unit](bool on, int index) {
        if (index >= 0 && index < months.size())
            Hovered(PointText(months[index], unit), on);
    });
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    SetNoData(ChartData::IsEmpty(months));
}

void ChartPanel::SetNoData(bool noData) {
    // An empty chart shows its title and the message, without axes or legend.
    for (QAbstractSeries* series : chart_->series())
        series->setVisible(!noData);
    for (QAbstractAxis* axis : chart_->axes())
        axis->setVisible(!noData);
    chart_->legend()->setVisible(!noData);
    noData_->setVisible(noData);
    PlaceNoData();
}

bool ChartPanel::ShowsNoData() const {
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

void ChartPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceNoData();
}

bool ChartPanel::SaveImage(const QString& path) {
    return grab().save(path, "PNG");
}

void ChartPanel::AskAndSaveImage(const QString& name) {
    QString path = Dialogs::Current().SaveFile(QStringLiteral("保存图片"),
                                               QDir::home().filePath(name + QStringLiteral(".png")),
                                               QStringLiteral("PNG 图片 (*.png)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0)
        path += QStringLiteral(".png");
    if (!SaveImage(path))
        Dialogs::Warn(QStringLiteral("图片保存失败，请检查文件夹是否可以写入：") +
                      QDir::toNativeSeparators(path));
}
