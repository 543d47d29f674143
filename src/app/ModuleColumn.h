#pragma once

#include <QWidget>

// The left column of the main window: the ten main-module buttons under a
// 43-pixel header, one 43-pixel row each. The row under the pointer is
// highlighted; a press chooses it.
class ModuleColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 43;
    static constexpr int ColumnWidth = 216;

    explicit ModuleColumn(QWidget* parent = nullptr);

    // The module row at a point of the column, or -1 (the header, x >= 216,
    // below the last row).
    static int ModuleAt(QPoint point);
    // Where row i's highlight is drawn.
    static QRect RowRect(int module);

    int Hovered() const { return hovered_; }
    void SetCurrent(int module);
    int Current() const { return current_; }
    QSize sizeHint() const override { return {ColumnWidth, RowHeight * 11}; }

signals:
    void moduleChosen(int module);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int hovered_ = -1;
    int current_ = 0;
    bool pressed_ = false;
};
