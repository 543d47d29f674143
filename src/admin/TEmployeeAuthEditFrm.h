#pragma once

#include "dao/EmployeeAuthInfo.h"

#include <QDialog>
#include <QSqlRecord>

class QComboBox;
class QLineEdit;

// A staff member's login ("客服权限信息"): group, login name and password.
// A member without a login gets one; otherwise it is changed, and empty
// password boxes keep the stored password. Stored passwords are never shown.
class TEmployeeAuthEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TEmployeeAuthEditFrm(QWidget* parent = nullptr);

    // A row of the staff-login grid; call before showing.
    void SetGridRow(const QSqlRecord& row);

    QLineEdit* NameBox() const { return name_; }
    QComboBox* GroupBox() const { return group_; }
    QLineEdit* LoginBox() const { return login_; }
    QLineEdit* PasswordBox() const { return password_; }
    QLineEdit* ConfirmBox() const { return confirm_; }
    // The "保存" button's handler.
    void Save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillGroups();

    EmployeeAuthInfo info_;
    QLineEdit* name_;
    QComboBox* group_;
    QLineEdit* login_;
    QLineEdit* password_;
    QLineEdit* confirm_;
};
