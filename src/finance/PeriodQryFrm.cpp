/*
 * Builds a period query dialog from a toolbar, the TQryFrm3 period frame and a listing grid, and,
 * when open amounts are given, adds a side grid beside the listing. The constructor prepares four
 * column sets indexed by the frame's PeriodKind, so RunQuery picks titles, widths and the amount
 * column without rebuilding anything. RunQuery closes the listing and reopens it with the SQL the
 * Listing callback returns for the chosen dates and kind, and it refreshes the side grid when that
 * grid exists. Each non-spontaneous show event runs the query.
 */
#include "finance/PeriodQryFrm.h"

#include "dao/FinanceDao.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TQryFrm3.h"
#include "shell/Toolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// Number of columns whose display format RunQuery resets. It covers all six columns of kind 0, so
// no format set for an earlier kind is left behind.
constexpr int MaxColumns = 7;

} // namespace

PeriodQryFrm::PeriodQryFrm(const Titles& t, Listing listing, QWidget* parent,
                           const std::optional<OpenAmounts>& open)
    : QDialog(parent), listing_(listing), open_(open) {
    setWindowTitle(t.Caption);
    const QString year = QStringLiteral("年份");
    const QString month = QStringLiteral("月份");
    // Kind 0 lists each record. Its amount is the fourth column (index 3), which RunQuery relies
    // on, and its partner column uses Source rather than Partner.
    columns_[0] = {{QStringLiteral("日期"), t.Kind, t.Source, t.Amount, QStringLiteral("经手人"),
                    QStringLiteral("备注")},
                   {100, t.KindWidth, 80, 80, 80, 240}};
    // Kinds 1 to 3 group by day, month and year, and the amount is their last column.
    columns_[1] = {{year, month, QStringLiteral("日"), t.Kind, t.Partner, t.Amount},
                   {50, 50, 50, t.KindWidth, 80, 80}};
    columns_[2] = {{year, month, t.Kind, t.Partner, t.Amount}, {50, 50, t.KindWidth, 80, 80}};
    columns_[3] = {{year, t.Kind, t.Partner, t.Amount}, {50, t.KindWidth, 80, 80}};

    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    period_ = new TQryFrm3(this);
    grid_ = new QueryGrid(this);
    // Without open amounts the listing grid goes straight into the shared layout and openGrid_
    // stays nullptr, which RunQuery checks.
    if (!open_) {
        LayoutPeriodForm(toolbar_, period_, grid_, this, [this] { RunQuery(); });
        return;
    }
    // The listing, and beside it the amounts open per party.
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // A stretch of 3 against the side column's 1 gives the listing about three quarters of the
    // width.
    row->addWidget(grid_, 3);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    auto* caption = new QLabel(open_->Caption, body);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    openGrid_ = new QueryGrid(body);
    // The amount sits in column 1, so that column gets the numeric format.
    openGrid_->SetGridTitles({QStringLiteral("往来单位"), open_->Amount}, {130, 90});
    openGrid_->SetDisplayFormat(1, QStringLiteral("0.00"));
    openGrid_->setMinimumWidth(250);
    side->addWidget(caption);
    side->addWidget(openGrid_, 1);
    row->addLayout(side, 1);
    // The body widget takes the grid's place in the shared layout, so both designs go through the
    // same layout call.
    LayoutPeriodForm(toolbar_, period_, body, this, [this] { RunQuery(); });
    // Adds 260 to the width for the side grid, which is at least 250 wide plus 8 of spacing.
    resize(width() + 260, height());
}

void PeriodQryFrm::showEvent(QShowEvent* event) {
    // Only shows that the program itself causes rerun the query; shows the window system reports
    // as spontaneous do not reload.
    if (!event->spontaneous())
        Dialogs::Guard([this] { RunQuery(); });
    QDialog::showEvent(event);
}

void PeriodQryFrm::RunQuery() {
    grid_->Close();
    const int kind = period_->PeriodKind();
    const Columns& columns = columns_[static_cast<std::size_t>(kind)];
    // Only the amount column is a number; a partner named "123" stays text.
    const int amount = kind == 0 ? 3 : static_cast<int>(columns.Titles.size()) - 1;
    // Every column is reset, because a numeric format left from another kind would otherwise stay
    // on a column that now holds text.
    for (int column = 0; column < MaxColumns; ++column)
        grid_->SetDisplayFormat(column, column == amount ? QStringLiteral("0.00") : QString());
    grid_->SetGridTitles(columns.Titles, columns.Widths);
    // The kind is passed on, so the callback's SQL can group the same way the chosen titles do.
    grid_->Open(listing_(period_->StartDate(), period_->EndDate(), kind));
    if (openGrid_) {
        openGrid_->Close();
        // The call takes no dates, so the side grid shows current balances whatever period is
        // chosen. Receivable decides which balances are returned.
        openGrid_->Open(FinanceDao::GetOpenBalancesSql(open_->Receivable));
    }
}

void PeriodQryFrm::ExportClicked() {
    // Only the listing grid is exported, never the side grid.
    ExportGrid(this, grid_);
}
