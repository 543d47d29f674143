/*
 * Builds the stock distribution dialog and keeps its two pies in step with the product tree and
 * the query row. The tree's NodeChosen signal, the query row's callbacks and the draw button all
 * lead to Redraw. Redraw reads the record and the chosen style ids from the query row and fills
 * the count pie and the cost pie from two StatisticsDao queries. After any tree selection,
 * ShowChosenRecord has to run before Redraw, because Redraw takes the record from the query row
 * and not from the tree.
 */
#include "statistics/TPdtCountChartFrm.h"

#include "core/catalogue/ProductTree.h"
#include "core/charts/ChartData.h"
#include "dao/StatisticsDao.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"
#include "statistics/ChartPanel.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

TPdtCountChartFrm::TPdtCountChartFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("商品库存分布统计"));
    // A chart is worth a larger window.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Save, tr("保存图片"), [this] { SaveImage(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    tree_ = new TPdtTreeFrm(this);
    tree_->setFixedWidth(200);
    qry_ = new TQryFrm(this);
    draw_ = new TMyButton1(0, this, tr("生成图表"), [this] { Redraw(); });
    draw_->SetDefault(true);
    tabs_ = new QTabWidget(this);
    count_ = new ChartPanel(tabs_);
    cost_ = new ChartPanel(tabs_);
    tabs_->addTab(count_, tr("库存件数分布"));
    tabs_->addTab(cost_, tr("库存成本分布"));

    auto* top = new QHBoxLayout;
    top->addWidget(qry_, 1);
    top->addWidget(draw_, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(tabs_, 1);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 6, 6);
    body->addWidget(tree_);
    body->addLayout(right, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar_);
    column->addLayout(body, 1);
    resize(1100, 700);

    // Both callbacks redraw; the one taking a combo box runs Redraw under Dialogs::Guard, while
    // the first calls it directly.
    qry_->SetupQryFrm([this] { Redraw(); },
                      [this](QComboBox*) { Dialogs::Guard([this] { Redraw(); }); }, false, false,
                      false);
    tree_->InitTree();
    // A leaf is chosen before any drawing, so the query row already holds a record when showEvent
    // first calls Redraw.
    ChooseFirstLeaf();
    // The record must reach the query row before the redraw, because Redraw reads it from there.
    connect(tree_, &TPdtTreeFrm::NodeChosen, this, [this] {
        ShowChosenRecord();
        Dialogs::Guard([this] { Redraw(); });
    });
}

void TPdtCountChartFrm::ChooseFirstLeaf() {
    tree_->SelectNode(tree_->Tree().FirstLeaf());
    ShowChosenRecord();
}

void TPdtCountChartFrm::ShowChosenRecord() {
    qry_->SetQryProduct(&tree_->GetSelectedPdt(), true);
}

void TPdtCountChartFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) // back from minimised: keep the user's choice
        return;
    // When SyncTree returns true the choice goes back to the first leaf, so the query row's record
    // is replaced before the pies are drawn.
    Dialogs::Guard([this] {
        if (tree_->SyncTree())
            ChooseFirstLeaf();
        Redraw();
    });
}

void TPdtCountChartFrm::Redraw() {
    // With no record in the query row there is nothing to draw, and both pies keep what they last
    // showed.
    const PdtDefineInfo* record = qry_->Product();
    if (!record)
        return;
    const QStringList chosen = qry_->GetChosenStyleIds();
    StatisticsDao dao;
    // The two pies differ only in the flags: true to GetPdtCountDistSql for the count pie, true to
    // OpenChart for the cost pie.
    count_->ShowPie(tr("商品库存件数分布统计图  (单位:件)"),
                    ChartData::PieSlices(dao.OpenChart(
                        StatisticsDao::GetPdtCountDistSql(true, *record, chosen), false)));
    cost_->ShowPie(tr("商品库存成本分布统计图  (单位:元)"),
                   ChartData::PieSlices(dao.OpenChart(
                       StatisticsDao::GetPdtCountDistSql(false, *record, chosen), true)));
}

void TPdtCountChartFrm::SaveImage() {
    // Each tab holds a ChartPanel, so the cast holds. The suggested name is the window title, a
    // hyphen and the tab text, e.g. 商品库存分布统计-库存件数分布.
    auto* panel = static_cast<ChartPanel*>(tabs_->currentWidget());
    panel->AskAndSaveImage(windowTitle() + QLatin1Char('-') +
                           tabs_->tabText(tabs_->currentIndex()));
}
