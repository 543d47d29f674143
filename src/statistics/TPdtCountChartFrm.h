#pragma once

#include <QDialog>

class ChartPanel;
class QTabWidget;
class TMyButton1;
class TPdtTreeFrm;
class TQryFrm;
class Toolbar;

// Stock distribution ("商品库存分布统计"): for the record chosen in the
// product tree and the values chosen in its specification lists, one pie of
// the stock count and one of the stock cost, on two tabs. A category splits
// into its products, a product into its specification variants. The pies
// follow every change of the choice and "生成图表" draws them again.
class TPdtCountChartFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPdtCountChartFrm(QWidget* parent = nullptr);

    TPdtTreeFrm* Tree() const { return tree_; }
    TQryFrm* Qry() const { return qry_; }
    QTabWidget* Tabs() const { return tabs_; }
    ChartPanel* CountPanel() const { return count_; }
    ChartPanel* CostPanel() const { return cost_; }
    TMyButton1* DrawButton() const { return draw_; }

    // Draws both pies for the current choice.
    void Redraw();
    // Saves the pie of the open tab as a PNG picture.
    void SaveImage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChosenRecord();
    void ChooseFirstLeaf();

    Toolbar* toolbar_;
    TPdtTreeFrm* tree_;
    TQryFrm* qry_;
    TMyButton1* draw_;
    QTabWidget* tabs_;
    ChartPanel* count_;
    ChartPanel* cost_;
};
