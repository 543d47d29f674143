#include "inventory/TPdtCountFrm.h"

#include "core/catalogue/ProductTree.h"
#include "core/settings/CommonInfo.h"
#include "inventory/StockCountPainter.h"
#include "inventory/TPdtCountEditFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/DrawSumRow.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/QueryGridModel.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QHeaderView>
#include <QShowEvent>

namespace {

using Dao = PdtCountQryDao;

} // namespace

TPdtCountFrm::TPdtCountFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("现库存查询"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Change, tr("修改库存"), [this] { ChangeClicked(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportGrid(this, grid_); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    tree_ = new TPdtTreeFrm(this);
    qry_ = new TQryFrm(this);
    grid_ = new QueryGrid(this);
    grid_->SetGridTitles({QStringLiteral("商品编码"), QStringLiteral("商品名称"),
                          QStringLiteral("商品规格"), QStringLiteral("库存量"),
                          QStringLiteral("平均成本"), QStringLiteral("总成本"),
                          QStringLiteral("备注")},
                         {100, 100, 300, 60, 70, 80, 200});
    for (int column : {Dao::Count, Dao::Price, Dao::Value})
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    grid_->setItemDelegateForColumn(Dao::Count, new StockCountPainter(grid_));
    QHeaderView* titles = grid_->horizontalHeader();
    titles->setSectionsClickable(true);
    titles->setSortIndicatorShown(false);
    connect(titles, &QHeaderView::sectionClicked, this,
            [this](int column) { Dialogs::Guard([&] { SortBy(column); }); });
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { RowDoubleClicked(); }); });

    LayoutQueryForm(
        toolbar_, tree_, qry_, grid_, this, [this] { RunQuery(); }, false);
    ChooseFirstLeaf();
}

QWidget* TPdtCountFrm::QueryPicture() const {
    return toolbar_->Find(ToolKind::Query);
}

QWidget* TPdtCountFrm::ChangePicture() const {
    return toolbar_->Find(ToolKind::Change);
}

QWidget* TPdtCountFrm::ExportPicture() const {
    return toolbar_->Find(ToolKind::Export);
}

// A first leaf is a product to show at once rather than the whole shop.
void TPdtCountFrm::ChooseFirstLeaf() {
    tree_->SelectNode(tree_->Tree().FirstLeaf());
    qry_->SetQryProduct(&tree_->GetSelectedPdt(), true);
}

void TPdtCountFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            if (tree_->SyncTree())
                ChooseFirstLeaf();
            RunQuery();
        });
    }
    QDialog::showEvent(event);
}

void TPdtCountFrm::RunQuery() {
    const bool costs = CommonInfo::Instance().Login().Has(Permission::ShowCost);
    QList<int> hidden = {Dao::Id, Dao::StyleString};
    if (!costs)
        hidden << Dao::Price << Dao::Value;
    grid_->SetHiddenColumns(hidden);
    grid_->Open(Dao::GetPdtCountQrySql(tree_->GetSelectedPdt(), qry_->GetChosenStyleIds(), sort_));
    if (auto* painter = dynamic_cast<DrawSumRow*>(grid_->itemDelegateForColumn(Dao::Count)))
        painter->SetSumColumn(grid_->GridModel()->SumColumn());
}

void TPdtCountFrm::SortBy(int column) {
    if (column < Dao::Code || column > Dao::Rem)
        return;
    sort_.Descending = sort_.Column == column && !sort_.Descending;
    sort_.Column = column;
    QHeaderView* titles = grid_->horizontalHeader();
    titles->setSortIndicatorShown(true);
    titles->setSortIndicator(column, sort_.Descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    RunQuery();
}

void TPdtCountFrm::ChangeClicked() {
    auto* form = AppForms::Instance().Reach<TPdtCountEditFrm>(
        -1, {QStringLiteral("您所在的用户组没有权限访修改库存!")});
    if (!form)
        return;
    const int row = grid_->currentIndex().row();
    if (row < 0 || grid_->IsSumRow(row)) {
        Dialogs::Warn(QStringLiteral("请先选择要修改的库存记录!"));
        return;
    }
    EditRow(*form, row);
}

void TPdtCountFrm::RowDoubleClicked() {
    const int row = grid_->currentIndex().row();
    if (row < 0 || grid_->IsSumRow(row))
        return;
    if (auto* form = AppForms::Instance().Reach<TPdtCountEditFrm>(-1, AppForms::Refusal::Quiet()))
        EditRow(*form, row);
}

void TPdtCountFrm::EditRow(TPdtCountEditFrm& form, int row) {
    const QSqlRecord record = grid_->GridModel()->record(row);
    const bool corrected = form.ShowCountEdit(record) == QDialog::Accepted;
    RunQuery();
    const QString code = record.value(Dao::Code).toString();
    SelectPair(code,
               corrected ? form.SavedStyleString() : record.value(Dao::StyleString).toString());
}

void TPdtCountFrm::SelectPair(const QString& pdtCode, const QString& pdtStyleString) {
    const QueryGridModel* model = grid_->GridModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord record = model->record(row);
        if (!model->IsSumRow(row) && record.value(Dao::Code).toString() == pdtCode &&
            record.value(Dao::StyleString).toString() == pdtStyleString) {
            grid_->selectRow(row);
            return;
        }
    }
}
