#pragma once

#include <QDate>
#include <QDialog>

#include <functional>

class ChartPanel;
class QComboBox;
class TMyButton1;
class Toolbar;

// A chart of one year, or of a month of it: the toolbar ("保存图片",
// "关闭"), the choices "统计年份：" and, where the chart has one, "统计月份：",
// the button "重新生成", and the chart below taking the rest. On showing the
// current year (and month) is chosen and the chart drawn; it is drawn again
// whenever a choice changes and on "重新生成".
class YearChartForm : public QDialog {
    Q_OBJECT
public:
    enum class MonthChoice {
        None,       // the year only
        AllOrMonth, // "所有月份" (the whole year) or a month
        Month,      // a month always
    };

    QComboBox* YearList() const { return year_; }
    // Null for MonthChoice::None.
    QComboBox* MonthList() const { return month_; }
    TMyButton1* RedrawButton() const { return redraw_; }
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
    void ChooseToday();

    MonthChoice monthChoice_;
    std::function<QDate()> today_;
    bool choosing_ = false;
    Toolbar* toolbar_;
    QComboBox* year_;
    QComboBox* month_ = nullptr;
    TMyButton1* redraw_;
    ChartPanel* panel_;
};
