#pragma once

#include <QWidget>

// The function panel of the main window: the picture of the selected main
// module with its function buttons to the right, at the module's row
// offsets, and a hover marker on the function under the pointer. Releasing
// the pressed marker reports (module, function).
class TFrmContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize BackgroundSize{844, 473};
    static constexpr QSize ModulePictureSize{180, 440};
    static constexpr QSize MarkerSize{220, 38};
    static constexpr int MinimumWidth = 640;

    explicit TFrmContainer(QWidget* parent = nullptr);

    void SetMainFucBg(int module);
    int SelectedModule() const { return selected_; }
    int FunctionCount() const;
    int HoveredFunction() const { return hovered_; }
    bool MarkerVisible() const { return markerVisible_; }
    QString Caption(int function) const;

    QRect ModulePictureRect() const;
    // Where function button i is; empty for a function the module lacks.
    QRect FunctionRect(int function) const;
    // Pixels below the module picture's top of function i of module m.
    static int RowOffset(int module, int function);

    QSize sizeHint() const override { return BackgroundSize; }

signals:
    void functionChosen(int module, int function);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FunctionAt(QPoint point) const;

    int selected_ = 0;
    int hovered_ = -1;
    bool markerVisible_ = false;
    bool pressed_ = false;
};
