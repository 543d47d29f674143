#include "staff/TEmployeeSellQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/QueryFormFrame.h"
#include "shell/QueryGrid.h"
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
    salesman_ = new QComboBox(this);
    salesman_->setMinimumWidth(120);
    year_ = new QComboBox(this);
    FillYearCombo(year_);
    grid_ = new QueryGrid(this);
    QueryFormFrame frame(this, grid_, [this] { QueryClicked(); },
                         {{ToolKind::Detail, QStringLiteral("明细"), [this] { DetailClicked(); }}});
    frame.AddCondition(QStringLiteral("销售人员："), salesman_);
    frame.AddCondition(QStringLiteral("查询年份:"), year_);
    frame.Finish();
    grid_->SetGridTitles(
        {QStringLiteral("月份"), QStringLiteral("销售总件数"), QStringLiteral("销售总金额")},
        {80, 110, 120});
    grid_->SetHiddenColumns({MonthColumn});
    grid_->SetDisplayFormat(2, QStringLiteral("0.00"));
    connect(grid_, &QueryGrid::doubleClicked, this,
            [this] { Dialogs::Guard([this] { DetailClicked(); }); });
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
    if (auto* detail = AppForms::Instance().Reach<TEmployeeSellDetailQryFrm>())
        detail->ShowDetail(ComboId(salesman_), SelectedYear(year_), month);
}
