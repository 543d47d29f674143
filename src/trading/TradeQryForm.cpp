/*
 * Builds the shared trade-record query dialog from a TradeListing. The constructor wires the
 * toolbar, the product tree, the query frame and the grid. RunQuery passes the frame's product,
 * chosen specification ids and date range to the listing's statement and opens the result in the
 * grid. Before each run, the columns shown are set again from the current login's permissions. A
 * programmatic show syncs the tree, hands its selection to the frame and runs the first query.
 */
#include "trading/TradeQryForm.h"

#include "core/settings/CommonInfo.h"
#include "dao/Permission.h"
#include "shell/Dialogs.h"
#include "shell/EntryForm.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TPdtTreeFrm.h"
#include "shell/TQryFrm.h"
#include "shell/Toolbar.h"

#include <QShowEvent>

TradeQryForm::TradeQryForm(TradeListing listing, QWidget* parent)
    : QDialog(parent), listing_(std::move(listing)), toolbar_(new Toolbar(this)) {
    setWindowTitle(listing_.Caption);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportGrid(this, grid_); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    toolbar_->AddWidget(EntryForm::HintBox(
        {{QStringLiteral("步骤1："), QStringLiteral("商品树可选择商品节点或类别。")},
         {QStringLiteral("步骤2："),
          QStringLiteral("若商品树节点选择为商品，可对商品规格进行筛选。")},
         {QStringLiteral("步骤3："), QStringLiteral("选择常用查询日期段，或者自定义查询日期。")}}));

    tree_ = new TPdtTreeFrm(this);
    qry_ = new TQryFrm(this);
    grid_ = new QueryGrid(this);
    grid_->SetGridTitles(listing_.Titles, listing_.Widths);
    for (int column : listing_.MoneyColumns)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    // The callback gives the layout its own trigger for the same query the toolbar runs.
    LayoutQueryForm(toolbar_, tree_, qry_, grid_, this, [this] { RunQuery(); });
}

// Returns the toolbar widget the constructor registered for ToolKind::Query; ExportPicture does
// the same for Export.
QWidget* TradeQryForm::QueryPicture() const {
    return toolbar_->Find(ToolKind::Query);
}

QWidget* TradeQryForm::ExportPicture() const {
    return toolbar_->Find(ToolKind::Export);
}

// The specification lists belong to the record the frame shows, which is the
// tree's choice (the tree's filter may have moved on since).
void TradeQryForm::RunQuery() {
    const PdtDefineInfo* shown = qry_->Product();
    // When the frame holds no product, the tree's current selection is used instead.
    const PdtDefineInfo& record = shown ? *shown : tree_->GetSelectedPdt();
    // Columns are hidden before Open, so a restricted column is hidden by the time the rows
    // appear.
    ApplyPermissions();
    grid_->Open(
        listing_.Build(record, qry_->GetChosenStyleIds(), qry_->StartDate(), qry_->EndDate()));
}

// Read at every run: another user may have logged in since the last one.
void TradeQryForm::ApplyPermissions() {
    const LoginInfo& login = CommonInfo::Instance().Login();
    QList<int> hidden;
    if (!login.Has(Permission::ShowProfit))
        hidden += listing_.ProfitColumns;
    if (!login.Has(Permission::ShowCost))
        hidden += listing_.CostColumns;
    grid_->SetHiddenColumns(hidden);
}

void TradeQryForm::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, for example restoring a minimized window, so
    // they neither resync the tree nor rerun the query.
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            // The frame is given the tree's product only when SyncTree returns true; either way
            // the query then runs.
            if (tree_->SyncTree())
                qry_->SetQryProduct(&tree_->GetSelectedPdt(), true);
            RunQuery();
        });
    }
    QDialog::showEvent(event);
}
