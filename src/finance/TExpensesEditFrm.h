/*
 * Declares the two-page expense entry form built on EntryForm: ResetEntry fills both pages and
 * Save stores the page whose tab is showing. Public getters expose each input widget of both
 * pages, and WorkDaysClicked is public as well. Three DAO members read employees and system
 * settings and write the expense. salaries_, employeeId_, baseSalary_ and plannedDayCount_ carry
 * the chosen employee's figures from one wage computation step to the next.
 */
#pragma once

#include "dao/EmployeeDao.h"
#include "dao/PdtStockDao.h"
#include "dao/SysDao.h"
#include "shell/EntryForm.h"

#include <QHash>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class SettlementParty;

// Expenses ("其他非营业支出数据录入") on two pages: "工资支付" computes an
// employee's monthly wage and pays it (kind 10); "其他非营业支出" records any
// other expense, among them payments that settle a client's (39) or a
// supplier's (40) balance. Expenses are stored negative.
class TExpensesEditFrm : public EntryForm {
    Q_OBJECT
public:
    explicit TExpensesEditFrm(QWidget* parent = nullptr);

    QTabWidget* Pages() const { return pages_; }
    // Wage page.
    QDateEdit* WageDate() const { return wageDate_; }
    QComboBox* WageYear() const { return year_; }
    QComboBox* WageMonth() const { return month_; }
    QComboBox* EmployeeList() const { return employee_; }
    QLineEdit* SalaryBox() const { return salary_; }
    QLineEdit* SellCountBox() const { return sellCount_; }
    QLineEdit* SellAmountBox() const { return sellAmount_; }
    QLineEdit* PlannedDaysBox() const { return plannedDays_; }
    QLineEdit* WorkedDaysBox() const { return workedDays_; }
    QLineEdit* LateBox() const { return late_; }
    QLineEdit* EarlyBox() const { return early_; }
    QComboBox* MethodList() const { return method_; }
    QLineEdit* PerPieceBox() const { return perPiece_; }
    QLineEdit* RateBox() const { return rate_; }
    QLineEdit* CommissionBox() const { return commission_; }
    QLineEdit* AbsenceBox() const { return absence_; }
    QLineEdit* BonusBox() const { return bonus_; }
    QLineEdit* LateEarlyBox() const { return lateEarly_; }
    QLineEdit* TaxBox() const { return tax_; }
    QLineEdit* TotalBox() const { return total_; }
    QComboBox* WageHandler() const { return wageHandler_; }
    QPlainTextEdit* WageRemark() const { return wageRemark_; }
    QPushButton* WorkDaysButton() const { return workDays_; }
    // Other-expense page.
    QDateEdit* PayDate() const { return payDate_; }
    QComboBox* KindList() const { return kind_; }
    SettlementParty* Party() const { return party_; }
    QComboBox* PayHandler() const { return payHandler_; }
    QLineEdit* PayAmountBox() const { return payAmount_; }
    QPlainTextEdit* PayRemark() const { return payRemark_; }

    // Opens the working-day settings modally, then refreshes attendance, sales figures and the
    // wage.
    void WorkDaysClicked();

protected:
    // Fills both pages from today's date and the databases.
    void ResetEntry() override;
    // Saves only the page whose tab is showing.
    void Save() override;

private:
    QWidget* MakeWagePage();
    QWidget* MakeOtherPage();
    // Steps of the wage page: the employee's sales, the month's attendance,
    // then every computed field; Total only sums the five amount fields.
    void ShowEmployeeFigures();
    void ShowAttendance();
    void Compute();
    void MethodChanged();
    void ComputeTotal();
    void SaveWage();
    void SaveOther();

    PdtStockDao stock_;
    EmployeeDao employees_;
    SysDao sys_;
    // Base salary per employee id, loaded together with the employee list.
    QHash<qint64, double> salaries_;
    // -1 while no employee is chosen; SaveWage refuses to save in that state.
    qint64 employeeId_ = -1;
    // Base salary of employeeId_, or 0 when it is unknown.
    double baseSalary_ = 0;
    // Working days set for the chosen month. A value of 0 or less, including the initial -1, means
    // none are set, and the absence deduction is then zeroed.
    int plannedDayCount_ = -1;

    QTabWidget* pages_;
    QDateEdit* wageDate_;
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* employee_;
    QLineEdit* salary_;
    QLineEdit* sellCount_;
    QLineEdit* sellAmount_;
    QLineEdit* plannedDays_;
    QLineEdit* workedDays_;
    QLineEdit* late_;
    QLineEdit* early_;
    QComboBox* method_;
    QLineEdit* perPiece_;
    QLineEdit* rate_;
    QLineEdit* commission_;
    QLineEdit* absence_;
    QLineEdit* bonus_;
    QLineEdit* lateEarly_;
    QLineEdit* tax_;
    QLineEdit* total_;
    QComboBox* wageHandler_;
    QPlainTextEdit* wageRemark_;
    QPushButton* workDays_;

    QDateEdit* payDate_;
    QComboBox* kind_;
    SettlementParty* party_;
    QComboBox* payHandler_;
    QLineEdit* payAmount_;
    QPlainTextEdit* payRemark_;
};
