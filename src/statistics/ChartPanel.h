#pragma once

#include "core/charts/ChartData.h"

#include <QWidget>

class QAbstractAxis;
class QChart;
class QChartView;
class QGridLayout;
class QPieSeries;
class QLabel;

// One chart of the statistics forms: a pie or twelve month bars on a chart
// view that follows the panel's size. A chart with nothing to draw keeps its
// title and shows "无数据" in the middle. Hovering a slice or a bar shows its
// value.
class ChartPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChartPanel(QWidget* parent = nullptr);

    // Slices labelled "name：value"; the larger ones show their label, every
    // one shows it in the legend beside the pie and while hovered.
    void ShowPie(const QString& title, const QList<ChartPoint>& slices);
    // One bar per month, its value on it; the y axis labels carry `unit`.
    // Without any month value nothing but the title is drawn.
    void ShowMonthBars(const QString& title, const QString& seriesName,
                       const QList<ChartPoint>& months, const QString& unit);

    // The chart shown; each drawing replaces it.
    QChart* Chart() const { return chart_; }
    QChartView* View() const { return view_; }
    bool ShowsNoData() const;
    // The text shown for the slice or bar under the pointer; empty when none.
    QString HoverText() const { return hover_; }

    // The panel as a PNG picture; false when the file cannot be written.
    bool SaveImage(const QString& path);
    // Asks for a file name (through Dialogs, suggesting `name`.png) and saves
    // the picture there; reports a failure.
    void AskAndSaveImage(const QString& name);

protected:
    // Keeps "无数据" in the middle of the chart view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QChart* NewChart() const;
    void Reset(const QString& title);
    void FillLegend(const QPieSeries* series);
    void ClearLegend();
    void SetNoData(bool noData);
    void Hovered(const QString& text, bool on);
    void PlaceNoData();
    // A value axis over [low, high] with nice ticks labelled "#,##0.### unit".
    static QAbstractAxis* ValueAxis(double low, double high, const QString& unit);

    QChart* chart_;
    QChartView* view_;
    QLabel* noData_;
    QWidget* legend_;
    QGridLayout* legendGrid_;
    QString hover_;
};
