/*
 * Edits one staff member's login: group, login name and password, with the member's name locked.
 * SetGridRow turns a grid record into info_ through EmployeeAuthRow. Each show made by the program
 * reloads the group choices and copies info_ into the boxes. Save has
 * LoginRules::EmployeeLoginError judge the input, then inserts or updates by SysUserId. It then
 * clears CommonInfo's system users, keeps the record without its password and accepts.
 */
#include "admin/TEmployeeAuthEditFrm.h"

#include "admin/EmployeeAuthRow.h"
#include "core/admin/LoginRules.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/ComboFill.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

TEmployeeAuthEditFrm::TEmployeeAuthEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("客服权限信息"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(FormLook::Header(tr("客服权限信息"), this));

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    name_ = new QLineEdit(this);
    // The name is read-only, takes no focus and is tinted sky blue, so the tab order starts at the
    // group box.
    SetKeyFilter(name_, KeyFilter::ReadOnly);
    name_->setFocusPolicy(Qt::NoFocus);
    QPalette sky = name_->palette();
    sky.setColor(QPalette::Base, FormLook::SkyBlue());
    name_->setPalette(sky);
    group_ = new QComboBox(this);
    login_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    confirm_ = new QLineEdit(this);
    for (QLineEdit* box : {password_, confirm_})
        box->setEchoMode(QLineEdit::Password);
    name_->setMinimumWidth(200);
    form->addRow(tr("客服名称:"), name_);
    form->addRow(tr("权限组:"), group_);
    form->addRow(tr("登录名称:"), login_);
    form->addRow(tr("登录密码:"), password_);
    form->addRow(tr("确认登录密码:"), confirm_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new TMyButton1(0, this, tr("保存"), [this] { Save(); });
    save->SetDefault(true);
    buttons->addWidget(save);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(group_, login_);
    setTabOrder(login_, password_);
    setTabOrder(password_, confirm_);
    setTabOrder(confirm_, save);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TEmployeeAuthEditFrm::SetGridRow(const QSqlRecord& row) {
    info_ = EmployeeAuthRow(row);
}

// Read at every showing, so groups made since the start are offered.
void TEmployeeAuthEditFrm::FillGroups() {
    group_->clear();
    // The first entry, "未分配", carries -1 as its id and stands for a member without a group.
    group_->addItem(tr("未分配"), qint64(-1));
    for (const AuthGroupInfo& group : SysDao().GetAuthGroupsForCombo())
        group_->addItem(group.AuthGroupName, group.Id);
}

void TEmployeeAuthEditFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Dialogs::Guard([this] { FillGroups(); });
        // The box is set back to "未分配" before the member's group is selected by its id.
        group_->setCurrentIndex(0);
        SelectComboId(group_, info_.AuthGroupId);
        name_->setText(info_.EmployeeName);
        login_->setText(info_.LoginName);
        password_->clear();
        confirm_->clear();
        // A LoginUserId of -1 marks a member without a login, who gets no keep-the-password
        // placeholder.
        const QString hint = info_.LoginUserId == -1 ? QString() : tr("不修改请留空");
        password_->setPlaceholderText(hint);
        confirm_->setPlaceholderText(hint);
        group_->setFocus();
    }
    QDialog::showEvent(event);
}

void TEmployeeAuthEditFrm::Save() {
    EmployeeAuthInfo info = info_;
    // ComboId gives the chosen entry's id, which is -1 for "未分配".
    info.AuthGroupId = ComboId(group_);
    info.LoginName = login_->text().trimmed();
    info.LoginPass = password_->text();
    SysDao dao;
    const QString error = LoginRules::EmployeeLoginError(dao, info, confirm_->text());
    if (!error.isEmpty()) {
        Dialogs::Warn(error);
        return;
    }
    // A SysUserId of -1 came from NULL in the query, so the member has no system user yet and a
    // login is inserted. Otherwise the existing one is updated.
    if (info.SysUserId == -1)
        dao.InsertEmployeeLogin(info);
    else
        dao.UpdateEmployeeLogin(info);
    CommonInfo::Instance().ClearSysUsers();
    // The password is dropped before the record is kept, so the next showing starts without it.
    info.LoginPass.clear();
    info_ = info;
    Dialogs::Info(Messages::Saved());
    accept();
}
