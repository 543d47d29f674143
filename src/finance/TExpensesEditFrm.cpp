/*
 * Records non-operating expenses on two tab pages that share one confirm button. The wage page
 * works out an employee's pay from base salary, monthly sales, attendance and commission method;
 * the other page books any other expense kind, with an optional client or supplier. A change of
 * year, month or employee refreshes figures in a fixed order: ShowEmployeeFigures sets employeeId_
 * and baseSalary_, ShowAttendance reads employeeId_ and sets plannedDayCount_, and Compute uses
 * all three before ComputeTotal sums the amount boxes. Save picks the page by tab index, and both
 * pages post an OtherIncomeItem with a negated amount through the stock DAO.
 */
#include "finance/TExpensesEditFrm.h"

#include "core/entry/EntryValues.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/Commission.h"
#include "dao/Money.h"
#include "dao/Permission.h"
#include "dao/Wage.h"
#include "finance/SettlementParty.h"
#include "shell/AppForms.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/EntryPanel.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"
#include "shell/YearList.h"
#include "staff/StaffLists.h"
#include "staff/TWorktimeSettingFrm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Expense kind reserved for wages. ResetEntry removes it from the other page's kind list, so wages
// are booked only on the wage page.
constexpr int WageKind = 10;
// Kinds for which the other page's SettlementParty shows the client list or the supplier list.
// SaveOther also requires that party for them.
constexpr int ToClient = 39;
constexpr int ToSupplier = 40;

// A disabled box gets a blue background, so the commission input the current method does not use
// stands out.
void SetEnabledLook(QLineEdit* box, bool enabled) {
    box->setEnabled(enabled);
    box->setStyleSheet(enabled ? QStringLiteral("QLineEdit { background: white; }")
                               : QStringLiteral("QLineEdit { background: #87CEEB; }"));
}

} // namespace

TExpensesEditFrm::TExpensesEditFrm(QWidget* parent)
    : EntryForm(tr("其他非营业支出数据录入"), {}, parent) {
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    pages_ = new QTabWidget(area);
    pages_->addTab(MakeWagePage(), tr("工资支付"));
    pages_->addTab(MakeOtherPage(), tr("其他非营业支出"));
    column->addWidget(pages_, 1);
    column->addWidget(MakeConfirmButton(area), 0, Qt::AlignHCenter);
    connect(pages_, &QTabWidget::currentChanged, this, [this] { ClearSaved(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(Bar());
    layout->addWidget(area, 1);
    resize(620, 640);
}

QWidget* TExpensesEditFrm::MakeWagePage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* hint = new QLabel(tr("工资总支出 = 底薪 + 提成 + 奖金 - 缺勤扣除 - "
                               "迟到早退扣除 - 税金。\n缺勤扣除 = 底薪 x "
                               "本月上班天数 /  本月工作天数 。"),
                            page);
    hint->setStyleSheet(QStringLiteral("QLabel { color: #20448E; }"));
    column->addWidget(hint);

    // Wide panels of few rows: the page fits a 768-pixel-high screen.
    auto* panel = new EntryPanel(tr("工资支付"), page, 4);
    wageDate_ = panel->AddDate(tr("支出时间："));
    auto* period = new QWidget(panel);
    auto* periodRow = new QHBoxLayout(period);
    periodRow->setContentsMargins(0, 0, 0, 0);
    year_ = new QComboBox(period);
    month_ = new QComboBox(period);
    // "2026年" and "12月" need no more room.
    year_->setMinimumContentsLength(5);
    month_->setMinimumContentsLength(3);
    periodRow->addWidget(year_);
    periodRow->addWidget(month_);
    panel->AddField(tr("薪酬月度："), period);
    employee_ = panel->AddList(tr("客服名称："));
    salary_ = panel->AddReadOnly(tr("底薪:"));
    sellCount_ = panel->AddReadOnly(tr("本月销售件数:"));
    sellAmount_ = panel->AddReadOnly(tr("本月销售金额:"));
    plannedDays_ = panel->AddReadOnly(tr("本月工作天数："));
    workedDays_ = panel->AddReadOnly(tr("员工上班天数："));
    late_ = panel->AddReadOnly(tr("本月迟到次数："));
    early_ = panel->AddReadOnly(tr("本月早退次数:"));
    column->addWidget(panel);

    auto* method = new EntryPanel(tr("工资提成方式："), page, 3);
    method_ = method->AddList(tr("提成方式："));
    perPiece_ = method->AddAmount(tr("按件提成金额(元)："));
    rate_ = method->AddAmount(tr("按销售额提成比率(%)："));
    column->addWidget(method);

    auto* pay = new EntryPanel(tr("工资"), page, 4);
    commission_ = pay->AddAmount(tr("提成金额:"));
    absence_ = pay->AddAmount(tr("缺勤扣除："));
    bonus_ = pay->AddAmount(tr("本月奖金:"));
    lateEarly_ = pay->AddAmount(tr("迟到早退扣除:"));
    tax_ = pay->AddAmount(tr("税金保险:"));
    total_ = pay->AddReadOnly(tr("工资总支出:"));
    total_->setStyleSheet(QStringLiteral("QLineEdit { color: red; font-weight: bold; }"));
    wageHandler_ = pay->AddList(tr("经手人："));
    wageRemark_ = pay->AddMemo(tr("备注："));
    workDays_ = new QPushButton(tr("工作天数未设置，点此设置"), pay);
    pay->AddRow(workDays_, Qt::AlignLeft);
    column->addWidget(pay);
    column->addStretch(1);

    // A change of year, month or employee reloads both the sales figures and the attendance before
    // recomputing, because commission and absence deduction depend on both.
    for (QComboBox* list : {year_, month_, employee_})
        connect(list, &QComboBox::activated, this, [this] {
            Dialogs::Guard([this] {
                ShowEmployeeFigures();
                ShowAttendance();
                Compute();
            });
        });
    connect(method_, &QComboBox::activated, this, [this] { MethodChanged(); });
    // Editing a commission input recomputes commission and absence, which in turn refreshes the
    // total.
    for (QLineEdit* box : {perPiece_, rate_})
        connect(box, &QLineEdit::textEdited, this, [this] { Compute(); });
    // Editing any amount box, including the computed commission and absence boxes, only re-sums
    // the total. A value typed there stays until an input upstream changes.
    for (QLineEdit* box : {commission_, absence_, bonus_, lateEarly_, tax_})
        connect(box, &QLineEdit::textEdited, this, [this] { ComputeTotal(); });
    connect(workDays_, &QPushButton::clicked, this,
            [this] { Dialogs::Guard([this] { WorkDaysClicked(); }); });
    Watch({year_, month_, employee_, method_, perPiece_, rate_, commission_, absence_, bonus_,
           lateEarly_, tax_, wageHandler_, wageRemark_});
    return page;
}

QWidget* TExpensesEditFrm::MakeOtherPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* panel = new EntryPanel(tr("其他非营业支出"), page, 1);
    payDate_ = panel->AddDate(tr("支出时间："));
    kind_ = panel->AddList(tr("支出类型："));
    party_ = new SettlementParty(tr("支出对象："), ToClient, ToSupplier, panel);
    panel->AddRow(party_);
    payHandler_ = panel->AddList(tr("经手人："));
    payAmount_ = panel->AddAmount(tr("支出费用："));
    payRemark_ = panel->AddMemo(tr("备注："));
    column->addWidget(panel);
    column->addStretch(1);
    // ShowFor compares the kind's id, not its row, with ToClient and ToSupplier.
    connect(kind_, &QComboBox::currentIndexChanged, this,
            [this] { party_->ShowFor(static_cast<int>(ComboId(kind_))); });
    Watch(
        {kind_, party_->ClientList(), party_->SupplierList(), payHandler_, payAmount_, payRemark_});
    return page;
}

void TExpensesEditFrm::ResetEntry() {
    const QDate today = QDate::currentDate();
    // Wage page.
    wageDate_->setDate(today);
    FillYearCombo(year_, today);
    FillMonthCombo(month_, today.month());
    employee_->clear();
    salaries_.clear();
    // salaries_ maps employee id to base salary, so ShowEmployeeFigures can look it up without
    // another query. It is cleared first, so a removed employee leaves no entry.
    for (const EmployeeInfo& employee : employees_.GetEmployeeList()) {
        employee_->addItem(employee.EmployeeName, employee.Id);
        salaries_.insert(employee.Id, employee.Salary);
    }
    // The first employee is chosen when there are any; otherwise -1 leaves the list unselected.
    employee_->setCurrentIndex(employee_->count() > 0 ? 0 : -1);
    FillCodeCombo(method_, QStringLiteral("SalaryAddType"), false);
    const EmployeeSettingInfo setting = sys_.GetSalarySetting();
    // If the stored commission method is not in the list, no method is selected.
    if (!SelectComboId(method_, setting.SalaryAddType))
        method_->setCurrentIndex(-1);
    rate_->setText(GeneralText(setting.SalaryAddRate));
    perPiece_->setText(GeneralText(setting.SalaryAddAmount));
    for (QLineEdit* box : {commission_, absence_, bonus_, lateEarly_, tax_})
        box->setText(QStringLiteral("0"));
    FillUserCombo(wageHandler_);
    wageRemark_->clear();
    // Order matters here: ShowEmployeeFigures sets employeeId_ before ShowAttendance reads it, and
    // MethodChanged ends in Compute, which needs both.
    ShowEmployeeFigures();
    ShowAttendance();
    MethodChanged();
    // Other-expense page: wages are paid on the first page only.
    payDate_->setDate(today);
    FillCodeCombo(kind_, QStringLiteral("PayType"), false);
    // findData gives -1 when kind 10 is not in the list, and removing index -1 changes nothing.
    kind_->removeItem(kind_->findData(WageKind, ComboFill::IdRole));
    kind_->setCurrentIndex(-1);
    // Reset puts the party row back in its no-party state, whatever ShowFor did when the kind
    // selection changed above.
    party_->Reset();
    FillUserCombo(payHandler_);
    payAmount_->clear();
    payRemark_->clear();
}

void TExpensesEditFrm::ShowEmployeeFigures() {
    employeeId_ = ComboId(employee_);
    // With no employee, or an unknown one, the base salary is 0.
    baseSalary_ = salaries_.value(employeeId_, 0);
    EmployeeDao::MonthSell sell;
    // Sales are looked up through the employee's system user. Without an employee or a user, sell
    // stays default-constructed.
    if (employeeId_ != -1) {
        const qint64 user = sys_.GetSysUserIdOf(employeeId_);
        if (user != -1)
            sell =
                employees_.GetEmployeeMonthSell(user, SelectedYear(year_), SelectedMonth(month_));
    }
    salary_->setText(GeneralText(baseSalary_));
    sellCount_->setText(GeneralText(sell.PdtCount));
    sellAmount_->setText(GeneralText(sell.SellAmount));
}

void TExpensesEditFrm::ShowAttendance() {
    // A count of 0 or less means the month's working days are not set. The box then shows "未设置",
    // and Compute books no absence deduction.
    plannedDayCount_ = sys_.GetWorkDays(SelectedYear(year_), SelectedMonth(month_));
    plannedDays_->setText(plannedDayCount_ > 0 ? QString::number(plannedDayCount_) : tr("未设置"));
    EmployeeDao::WorkCount count;
    // Without an employee the counts stay default-constructed.
    if (employeeId_ != -1)
        count = employees_.GetEmployeeWorkCount(employeeId_, SelectedYear(year_),
                                                SelectedMonth(month_));
    workedDays_->setText(QString::number(count.WorkDays));
    late_->setText(QString::number(count.LateCount));
    early_->setText(QString::number(count.EarlyCount));
}

void TExpensesEditFrm::MethodChanged() {
    const QString method = ComboShortName(method_);
    // Only the input the chosen method uses is enabled; with no method chosen, both inputs are
    // disabled.
    SetEnabledLook(perPiece_, method == Commission::ByPdtCount);
    SetEnabledLook(rate_, method == Commission::BySellAmount);
    Compute();
}

void TExpensesEditFrm::Compute() {
    const double commission = Commission::CommissionOf(
        ComboShortName(method_), AmountOr(rate_->text()), AmountOr(perPiece_->text()),
        AmountOr(sellCount_->text()), AmountOr(sellAmount_->text()));
    commission_->setText(GeneralText(commission));
    const double absence = Wage::AbsenceDeduction(
        plannedDayCount_, static_cast<int>(AmountOr(workedDays_->text())), baseSalary_);
    // When working days are unset the box shows 0, whatever AbsenceDeduction returned, and
    // ComputeTotal then reads that 0.
    absence_->setText(plannedDayCount_ > 0 ? MoneyText(absence) : QStringLiteral("0"));
    ComputeTotal();
}

void TExpensesEditFrm::ComputeTotal() {
    // The base salary comes from baseSalary_, not from the salary box. The other five values are
    // read from the boxes as they stand.
    total_->setText(GeneralText(Wage::TotalWage(
        baseSalary_, AmountOr(commission_->text()), AmountOr(bonus_->text()),
        AmountOr(tax_->text()), AmountOr(lateEarly_->text()), AmountOr(absence_->text()))));
}

void TExpensesEditFrm::WorkDaysClicked() {
    auto* settings = AppForms::Instance().Reach<TWorktimeSettingFrm>(
        -1, {tr("您所在的用户组没有权限使用此功能模块!")});
    // A null result ends the click with nothing refreshed.
    if (!settings)
        return;
    Dialogs::Current().ShowModal(settings);
    // Working days may have changed in the settings dialog, so attendance, sales figures and the
    // computation are all redone. employeeId_ is unchanged, so running ShowAttendance first is
    // harmless.
    ShowAttendance();
    ShowEmployeeFigures();
    Compute();
}

void TExpensesEditFrm::Save() {
    // Page 0 is the wage page; the tab that is showing decides what is saved.
    if (pages_->currentIndex() == 0)
        SaveWage();
    else
        SaveOther();
}

void TExpensesEditFrm::SaveWage() {
    // The checks run in order and stop at the first failure.
    if (!Filled(total_, tr("工资支付金额为空！")) ||
        !Check(employeeId_ != -1, tr("请选择薪酬支付对象！")))
        return;
    const std::optional<double> total = Number(total_, tr("工资总支出"));
    // An empty result stops the save.
    if (!total)
        return;
    // A wage of 0 or less would be booked as income.
    if (!Check(*total > 0, tr("工资总支出必须大于0，不能保存！")))
        return;
    PdtStockDao::OtherIncomeItem item;
    item.IncomeDate = wageDate_->date();
    item.IncomeType = WageKind;
    // The total is stored negated: a total of 1500 is written as -1500 under kind 10.
    item.IncomeAmount = -*total;
    item.EmployeeId = employeeId_;
    item.OperatorId = ComboId(wageHandler_);
    item.Rem = wageRemark_->toPlainText();
    Post([&] { stock_.AddOtherIncome(item); }, Messages::Saved());
}

void TExpensesEditFrm::SaveOther() {
    const int kind = static_cast<int>(ComboId(kind_));
    if (!Check(kind != -1, tr("请选择支出类型")) || !Filled(payAmount_, tr("您还未输入支出金额")))
        return;
    const std::optional<double> amount = PositiveNumber(payAmount_, tr("支出费用"));
    // An empty result stops the save.
    if (!amount)
        return;
    PdtStockDao::OtherIncomeItem item;
    item.IncomeDate = payDate_->date();
    item.IncomeType = kind;
    item.IncomeAmount = -*amount;
    // The party getters return -1 unless kind is 39 or 40, so other kinds store neither a client
    // nor a supplier.
    item.ClientId = party_->ClientIdFor(kind);
    item.SupplierId = party_->SupplierIdFor(kind);
    item.OperatorId = ComboId(payHandler_);
    item.Rem = payRemark_->toPlainText();
    // These checks come after the item is filled because they read its ids. Kind 39 needs a
    // client, kind 40 needs a supplier, and other kinds pass.
    if (!Check(kind != ToClient || item.ClientId != -1, tr("请选择客户")) ||
        !Check(kind != ToSupplier || item.SupplierId != -1, tr("请选择供应商")))
        return;
    Post([&] { stock_.AddOtherIncome(item); }, Messages::Saved());
}
