#include "staff/TEmployeeSellDetailQryFrm.h"

#include "dao/EmployeeDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/ExportGrid.h"
#include "shell/QueryGrid.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    toolbar_ = new Toolbar(this);
    query_ = toolbar_->AddPicture(Toolbar::Query, QStringLiteral("查询"));
    export_ = toolbar_->AddPicture(Toolbar::Export, QStringLiteral("导出"));
    toolbar_->AddStretch();
    close_ = toolbar_->AddPicture(Toolbar::Close, QStringLiteral("关闭"));
    toolbar_->InitToolbar([this](QWidget* picture) {
        if (picture == query_)
            QueryClicked();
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
    month_ = new QComboBox(this);
    FillYearCombo(year_);
    FillMonthCombo(month_, QDate::currentDate().month());
    for (auto [label, list] : {std::pair<const char*, QComboBox*>{"销售人员：", salesman_},
                               {"查询年份:", year_},
                               {"查询月份:", month_}}) {
        row->addWidget(new QLabel(QString::fromUtf8(label), this));
        row->addWidget(list);
        row->addSpacing(10);
    }
    byDay_ = new QRadioButton(QStringLiteral("按每天"), this);
    bySale_ = new QRadioButton(QStringLiteral("按每笔"), this);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(byDay_);
    kinds->addButton(bySale_);
    byDay_->setChecked(true);
    row->addWidget(byDay_);
    row->addWidget(bySale_);
    row->addSpacing(10);
    auto* query = new TMyButton1(0, this, QStringLiteral("查询"), [this] { QueryClicked(); });
    query->SetDefault(true);
    row->addWidget(query);
    row->addStretch(1);
    layout->addLayout(row);

    grid_ = new QueryGrid(this);
    auto* gridBox = new QHBoxLayout;
    gridBox->setContentsMargins(8, 0, 8, 0);
    gridBox->addWidget(grid_);
    layout->addLayout(gridBox, 1);

    setTabOrder(salesman_, year_);
    setTabOrder(year_, month_);
    setTabOrder(month_, byDay_);
    setTabOrder(byDay_, bySale_);
    setTabOrder(bySale_, query);
    setTabOrder(query, grid_);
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
