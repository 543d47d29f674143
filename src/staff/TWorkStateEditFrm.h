#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;

// Sets an employee's attendance state of a day by hand ("考勤状态修改").
class TWorkStateEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWorkStateEditFrm(QWidget* parent = nullptr);

    QComboBox* EmployeeList() const { return employee_; }
    QDateEdit* DateEdit() const { return date_; }
    QComboBox* StateList() const { return state_; }

    void OkClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* employee_;
    QDateEdit* date_;
    QComboBox* state_;
};
