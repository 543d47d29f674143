#include "staff/TEmployeeSellDetailQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/QueryFormFrame.h"
#include "shell/QueryGrid.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TEmployeeSellDetailQryFrm::TEmployeeSellDetailQryFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("员工业绩明细查询"));
    salesman_ = new QComboBox(this);
    salesman_->setMinimumWidth(120);
    year_ = new QComboBox(this);
    month_ = new QComboBox(this);
    FillYearCombo(year_);
    FillMonthCombo(month_, QDate::currentDate().month());
    byDay_ = new QRadioButton(QStringLiteral("按每天"), this);
    bySale_ = new QRadioButton(QStringLiteral("按每笔"), this);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(byDay_);
    kinds->addButton(bySale_);
    byDay_->setChecked(true);
    grid_ = new QueryGrid(this);
    QueryFormFrame frame(this, grid_, [this] { QueryClicked(); });
    frame.AddCondition(QStringLiteral("销售人员："), salesman_);
    frame.AddCondition(QStringLiteral("查询年份:"), year_);
    frame.AddCondition(QStringLiteral("查询月份:"), month_);
    frame.AddWidget(byDay_);
    frame.AddWidget(bySale_);
    frame.Finish();
    resize(720, 500);
}

void TEmployeeSellDetailQryFrm::Reset() {
    FillSalesmanChoice(salesman_);
    const QDate today = QDate::currentDate();
    FillYearCombo(year_, today);
    FillMonthCombo(month_, today.month());
    grid_->Close();
}

void TEmployeeSellDetailQryFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous() && !opened_)
        Dialogs::Guard([this] { Reset(); });
    opened_ = false;
    QDialog::showEvent(event);
}

void TEmployeeSellDetailQryFrm::ShowDetail(qint64 sysUserId, int year, int month) {
    Reset();
    SelectComboId(salesman_, sysUserId);
    const int yearIndex = year_->findData(year);
    if (yearIndex >= 0)
        year_->setCurrentIndex(yearIndex);
    month_->setCurrentIndex(month - 1);
    if (salesman_->currentIndex() >= 0)
        QueryClicked();
    opened_ = true;
    Dialogs::Current().ShowModal(this);
    opened_ = false;
}

void TEmployeeSellDetailQryFrm::QueryClicked() {
    const qint64 user = ComboId(salesman_);
    if (user == -1) {
        Dialogs::Warn(QStringLiteral("请先选择查询员工"));
        return;
    }
    const int year = SelectedYear(year_);
    const int month = SelectedMonth(month_);
    grid_->Close();
    if (byDay_->isChecked()) {
        grid_->SetGridTitles({QStringLiteral("月份"), QStringLiteral("日期"),
                              QStringLiteral("销售总件数"), QStringLiteral("销售总金额")},
                             {60, 60, 100, 110});
        grid_->SetHiddenColumns({5});
        grid_->SetDisplayFormat(3, QStringLiteral("0.00"));
        grid_->SetDisplayFormat(4, QString());
        grid_->Open(EmployeeDao::GetEmployeeDaySellSql(user, year, month));
    } else {
        grid_->SetGridTitles({QStringLiteral("商品编码"), QStringLiteral("商品名称"),
                              QStringLiteral("商品规格"), QStringLiteral("销售件数"),
                              QStringLiteral("销售金额")},
                             {90, 140, 150, 90, 110});
        grid_->SetHiddenColumns({6, 7});
        grid_->SetDisplayFormat(3, QString());
        grid_->SetDisplayFormat(4, QStringLiteral("0.00"));
        grid_->Open(EmployeeDao::GetEmployeeSellDetailSql(user, year, month));
    }
}
