#include "finance/TSumIncomeExpenseQryFrm.h"

#include "dao/FinanceDao.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/FormLayouts.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>

TSumIncomeExpenseQryFrm::TSumIncomeExpenseQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("收入支出总查询"));
    toolbar_ = new Toolbar(this);
    toolbar_->Add(ToolKind::Query, tr("查询"), [this] { RunQuery(); });
    toolbar_->Add(ToolKind::Export, tr("导出"), [this] { ExportClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });

    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(8, 4, 8, 4);
    auto* caption = new QLabel(QStringLiteral("年份："), line);
    years_ = new QComboBox(line);
    years_->setMinimumWidth(90);
    caption->setBuddy(years_);
    FillYearCombo(years_);
    auto* query = new TMyButton1(0, line, QStringLiteral("查询"), [this] { RunQuery(); });
    // Enter runs the query.
    query->SetDefault(true);
    row->addWidget(caption);
    row->addWidget(years_);
    row->addSpacing(10);
    row->addWidget(query, 0, Qt::AlignVCenter);
    row->addStretch(1);

    grid_ = new QueryGrid(this);
    grid_->SetGridTitles({QStringLiteral("月份"), QStringLiteral("总支出"),
                          QStringLiteral("总收入"), QStringLiteral("总应付"),
                          QStringLiteral("总应收")},
                         {50, 100, 100, 100, 100});
    for (int column = 1; column <= 4; ++column)
        grid_->SetDisplayFormat(column, QStringLiteral("0.00"));
    LayoutGridForm(toolbar_, grid_, this);
    // The choice line between the toolbar and the grid.
    qobject_cast<QBoxLayout*>(layout())->insertWidget(1, line);
    setTabOrder(years_, query);
    setTabOrder(query, grid_);
    resize(520, 420);
}

void TSumIncomeExpenseQryFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        FillYearCombo(years_);
        Dialogs::Guard([this] { RunQuery(); });
    }
    QDialog::showEvent(event);
}

void TSumIncomeExpenseQryFrm::RunQuery() {
    grid_->Close();
    grid_->Open(FinanceDao::GetSumIncomeExpenseSql(SelectedYear(years_)));
}

void TSumIncomeExpenseQryFrm::ExportClicked() {
    ExportGrid(this, grid_);
}
