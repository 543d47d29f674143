#pragma once

#include "dao/AdminInfo.h"

#include <QDialog>

class QLineEdit;

// Edits one administrator ("管理员信息编辑"): name, login name, password and
// its confirmation. A new administrator (AdminId -1) is added; otherwise the
// record is changed, and empty password boxes keep the stored password.
// Stored passwords are never shown.
class TAdminInfoEditFrm : public QDialog {
    Q_OBJECT
public:
    explicit TAdminInfoEditFrm(QWidget* parent = nullptr);

    // Call before showing.
    void SetAdmin(const AdminInfo& info) { info_ = info; }
    // The record as last stored (ids filled after an add).
    const AdminInfo& Admin() const { return info_; }

    QLineEdit* NameBox() const { return name_; }
    QLineEdit* LoginBox() const { return login_; }
    QLineEdit* PasswordBox() const { return password_; }
    QLineEdit* ConfirmBox() const { return confirm_; }
    // The "确认" button's handler.
    void Confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AdminInfo info_;
    QLineEdit* name_;
    QLineEdit* login_;
    QLineEdit* password_;
    QLineEdit* confirm_;
};
