/*
 * Form for one administrator's name, login name and password. SetAdmin stores the record, and each
 * show made by the program copies it into the boxes with both password boxes emptied. Confirm
 * builds a new record from the boxes and lets LoginRules::AdminError judge it together with the
 * confirmation text. It then inserts or updates through SysDao and keeps the record, without its
 * password, as info_ for Admin().
 */
#include "admin/TAdminInfoEditFrm.h"

#include "core/admin/LoginRules.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

TAdminInfoEditFrm::TAdminInfoEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("管理员信息编辑"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(FormLook::Header(tr("管理员信息编辑"), this));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    name_ = new QLineEdit(this);
    login_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    confirm_ = new QLineEdit(this);
    for (QLineEdit* box : {password_, confirm_})
        box->setEchoMode(QLineEdit::Password);
    name_->setMinimumWidth(200);
    form->addRow(tr("管理员名称:"), name_);
    form->addRow(tr("系统登录名称:"), login_);
    form->addRow(tr("系统登录密码:"), password_);
    form->addRow(tr("系统登录密码确认:"), confirm_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确认"), [this] { Confirm(); });
    ok->SetDefault(true);
    auto* cancel = new TMyButton1(0, this, tr("取消"), [this] { reject(); });
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(name_, login_);
    setTabOrder(login_, password_);
    setTabOrder(password_, confirm_);
    setTabOrder(confirm_, ok);
    setTabOrder(ok, cancel);
    // The fixed-size constraint holds the dialog at its layout's size hint, so it cannot be
    // resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAdminInfoEditFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        const bool adding = info_.AdminId == -1;
        name_->setText(info_.UserName);
        login_->setText(info_.LoginName);
        password_->clear();
        confirm_->clear();
        // Only an existing administrator gets the keep-the-password placeholder; a new one shows
        // empty boxes.
        const QString hint = adding ? QString() : tr("不修改请留空");
        password_->setPlaceholderText(hint);
        confirm_->setPlaceholderText(hint);
        name_->setFocus();
    }
    QDialog::showEvent(event);
}

void TAdminInfoEditFrm::Confirm() {
    AdminInfo info = info_;
    // The name and login are trimmed, but the password is taken as typed, so spaces in it count.
    info.UserName = name_->text().trimmed();
    info.LoginName = login_->text().trimmed();
    info.LoginPass = password_->text();
    SysDao dao;
    // An empty text means the record is accepted. The confirmation text is only compared and never
    // stored.
    const QString error = LoginRules::AdminError(dao, info, confirm_->text());
    if (!error.isEmpty()) {
        Dialogs::Warn(error);
        return;
    }
    if (info.AdminId == -1) {
        dao.InsertAdmin(info);
        Dialogs::Info(tr("新增管理员成功!"));
    } else {
        dao.UpdateAdmin(info);
        Dialogs::Info(tr("修改管理员信息成功!"));
    }
    CommonInfo::Instance().ClearSysUsers();
    // The password is dropped before the record is kept, so neither Admin() nor the next showing
    // carries it.
    info.LoginPass.clear();
    info_ = info;
    accept();
}
