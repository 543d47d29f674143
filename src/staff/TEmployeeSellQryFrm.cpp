#include "staff/TEmployeeSellQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"
#include "staff/TEmployeeSellDetailQryFrm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int MonthColumn = 3;

} // namespace

TEmployeeSellQryFrm::TEmployeeSellQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("员工业绩查询"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    query_ = toolbar_->AddPicture(Toolbar::Query, QStringLiteral("查询"));
    detail_ = toolbar_->AddPicture(QStringLiteral("tool_detail"), QStringLiteral("明细"));
    export_ = toolbar_->AddPicture(Toolbar::Export, QStringLiteral("导出"));
    toolbar_->AddStretch();
    close_ = toolbar_->AddPicture(Toolbar::Close, QStringLiteral("关闭"));
    toolbar_->InitToolbar([this](QWidget* picture) {
        if (picture == query_)
            QueryClicked();
        else if (picture == detail_)
            DetailClicked();
        else if (picture == export_)
            ExportGrid(this, grid_);
        else if (picture == close_)
            close();
    });
    layout->addWidget(toolbar_);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(6);
    salesman_ = new QComboBox(this);
    salesman_->setMinimumWidth(120);
    year_ = new QComboBox(this);
    FillYearCombo(year_);
    row->addWidget(new QLabel(QStringLiteral("销售人员："), this));
    row->addWidget(salesman_);
    row->addSpacing(10);
    row->addWidget(new QLabel(QStringLiteral("查询年份:"), this));
    row->addWidget(year_);
    row->addSpacing(10);
    auto* query = new TMyButton1(0, this, QStringLiteral("查询"), [this] { QueryClicked(); });
    query->SetDefault(true);
    row->addWidget(query);
    row->addStretch(1);
    layout->addLayout(row);

    grid_ = new QueryGrid(this);
    grid_->SetGridTitles(
        {QStringLiteral("月份"), QStringLiteral("销售总件数"), QStringLiteral("销售总金额")},
        {80, 110, 120});
    grid_->SetHiddenColumns({MonthColumn});
    grid_->SetDisplayFormat(2, QStringLiteral("0.00"));
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { DetailClicked(); }); });
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    setTabOrder(salesman_, year_);
    setTabOrder(year_, query);
    setTabOrder(query, grid_);
    resize(460, 480);
}

void TEmployeeSellQryFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] {
            FillSalesmanChoice(salesman_);
            FillYearCombo(year_);
            grid_->Close();
            if (salesman_->currentIndex() >= 0)
                QueryClicked();
        });
    }
    QDialog::showEvent(event);
}

void TEmployeeSellQryFrm::QueryClicked() {
    const qint64 user = ComboId(salesman_);
    if (user == -1) {
        Dialogs::Warn(QStringLiteral("请先选择查询员工"));
        return;
    }
    grid_->Close();
    grid_->Open(EmployeeDao::GetEmployeeYearSellSql(user, SelectedYear(year_)));
}

void TEmployeeSellQryFrm::DetailClicked() {
    const QSqlRecord row = grid_->CurrentRecord();
    const int month = row.isEmpty() ? 0 : row.value(MonthColumn).toInt();
    if (month < 1 || month > 12) {
        Dialogs::Warn(QStringLiteral("请先选择要查看明细的月份!"));
        return;
    }
    AppForms::Instance().Get<TEmployeeSellDetailQryFrm>()->ShowDetail(ComboId(salesman_),
                                                                      SelectedYear(year_), month);
}
