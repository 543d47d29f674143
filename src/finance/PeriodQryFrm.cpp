#include "finance/PeriodQryFrm.h"

#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TQryFrm3.h"
#include "shell/Toolbar.h"

#include <QShowEvent>

namespace {

constexpr int MaxColumns = 7;

} // namespace

PeriodQryFrm::PeriodQryFrm(const Titles& t, Listing listing, QWidget* parent)
    : QDialog(parent), listing_(listing) {
    setWindowTitle(t.Caption);
    const QString year = QStringLiteral("年份");
    const QString month = QStringLiteral("月份");
    columns_[0] = {{QStringLiteral("日期"), t.Kind, t.Source, t.Amount, QStringLiteral("经手人"),
                    QStringLiteral("备注")},
                   {100, t.KindWidth, 80, 80, 80, 240}};
    columns_[1] = {{year, month, QStringLiteral("日"), t.Kind, t.Partner, t.Amount},
                   {50, 50, 50, t.KindWidth, 80, 80}};
    columns_[2] = {{year, month, t.Kind, t.Partner, t.Amount}, {50, 50, t.KindWidth, 80, 80}};
    columns_[3] = {{year, t.Kind, t.Partner, t.Amount}, {50, t.KindWidth, 80, 80}};

    toolbar_ = new Toolbar(this);
    query_ = toolbar_->AddPicture(Toolbar::Query, QStringLiteral("查询"));
    export_ = toolbar_->AddPicture(Toolbar::Export, QStringLiteral("导出"));
    close_ = toolbar_->AddPicture(Toolbar::Close, QStringLiteral("关闭"));
    toolbar_->InitToolbar([this](QWidget* picture) {
        if (picture == query_)
            RunQuery();
        else if (picture == export_)
            ExportClicked();
        else if (picture == close_)
            close();
    });
    period_ = new TQryFrm3(this);
    grid_ = new QueryGrid(this);
    LayoutPeriodForm(toolbar_, period_, grid_, this, [this] { RunQuery(); });
}

void PeriodQryFrm::showEvent(QShowEvent* event) {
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
    for (int column = 0; column < MaxColumns; ++column)
        grid_->SetDisplayFormat(column, column == amount ? QStringLiteral("0.00") : QString());
    grid_->SetGridTitles(columns.Titles, columns.Widths);
    grid_->Open(listing_(period_->StartDate(), period_->EndDate(), kind));
}

void PeriodQryFrm::ExportClicked() {
    ExportGrid(this, grid_);
}
