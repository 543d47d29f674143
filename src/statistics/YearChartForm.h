#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

class ChartPanel;
class ConditionRow;
class QComboBox;
class TMyButton1;
class Toolbar;

// A chart of one year, or of a month of it: the toolbar ("保存图片",
// "关闭"), the condition row with "统计年份：" and, where the chart has one,
// "统计月份：", ending in the button "重新生成", and the chart below taking
// the rest. On showing the current year (and month) is chosen and the chart
// drawn; it is drawn again whenever a choice changes and on "重新生成".
class YearChartForm : public QDialog {
    Q_OBJECT
public:
    enum class MonthChoice {
        None,       // the year only
        AllOrMonth, // "所有月份" (the whole year) or a month
        Month,      // a month always
    };

    QComboBox* YearList() const;
    // Null for MonthChoice::None.
    QComboBox* MonthList() const;
    TMyButton1* RedrawButton() const;
    Toolbar* Tools() const { return toolbar_; }
    ChartPanel* Panel() const { return panel_; }

    // "Today" for the choices made on showing; the system date by default.
    void SetClock(std::function<QDate()> today) { today_ = std::move(today); }

    // Draws the chart of the chosen year and month.
    void Redraw();
    // Asks for a file and saves the chart there as a PNG picture.
    void SaveImage();

protected:
    YearChartForm(const QString& caption, MonthChoice monthChoice, QWidget* parent);

    // Draws the chart; month 0 means the whole year (or no month choice).
    virtual void Draw(int year, int month) = 0;
    void showEvent(QShowEvent* event) override;

private:
    std::function<QDate()> today_;
    Toolbar* toolbar_;
    ConditionRow* choices_;
    ChartPanel* panel_;
};
