/*
 * Lists the administrators by user name and runs add, change and delete on them. admins_ holds the
 * records in the same order as the list lines, so the current row indexes its record, and Refill
 * reloads both together. Adding and changing show the shared TAdminInfoEditFrm modally and then
 * reload the list. Deleting first asks LoginRules for a refusal and then the user for
 * confirmation. After each write, CommonInfo's system users are cleared.
 */
#include "admin/TAdminEditFrm.h"

#include "admin/TAdminInfoEditFrm.h"
#include "core/admin/LoginRules.h"
#include "core/messages/Messages.h"
#include "core/settings/CommonInfo.h"
#include "dao/SysDao.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/TMyButton1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

TAdminEditFrm::TAdminEditFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("管理员维护"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(FormLook::Header(tr("管理员维护"), this));
    list_ = new QListWidget(this);
    list_->setMinimumSize(260, 240);
    layout->addWidget(list_, 1);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this] { Dialogs::Guard([this] { ChangeClicked(); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* add = new TMyButton1(0, this, tr("增加"), [this] { AddClicked(); });
    auto* change = new TMyButton1(0, this, tr("修改"), [this] { ChangeClicked(); });
    auto* remove = new TMyButton1(0, this, tr("删除"), [this] { DeleteClicked(); });
    for (QWidget* button : {add, change, remove})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(list_, add);
    setTabOrder(add, change);
    setTabOrder(change, remove);
}

void TAdminEditFrm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        Dialogs::Guard([this] { Refill(-1, 0); });
    QDialog::showEvent(event);
}

void TAdminEditFrm::Refill(qint64 adminId, int row) {
    admins_ = SysDao().GetAdmins();
    list_->clear();
    for (const AdminInfo& admin : admins_) {
        list_->addItem(admin.UserName);
        if (admin.AdminId == adminId)
            row = list_->count() - 1;
    }
    if (list_->count() > 0)
        list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
    list_->setFocus();
}

void TAdminEditFrm::Edit(const AdminInfo& info) {
    auto* editor = AppForms::Instance().Reach<TAdminInfoEditFrm>();
    if (!editor)
        return;
    editor->SetAdmin(info);
    Dialogs::Current().ShowModal(editor);
    // A new administrator stands last; a changed one keeps its line.
    const bool added = info.AdminId == -1;
    // Admin() returns the record the editor kept. After a confirmed change its id matches the
    // edited line, even if renaming moved it. After an add, count() is one past the last line, and
    // the clamp turns that into the last line.
    Refill(editor->Admin().AdminId, added ? list_->count() : list_->currentRow());
}

void TAdminEditFrm::AddClicked() {
    Edit(AdminInfo());
}

void TAdminEditFrm::ChangeClicked() {
    const int row = list_->currentRow();
    // currentRow is -1 on an empty list, and the bound against admins_ keeps at() in range.
    if (row < 0 || row >= admins_.size())
        return;
    Edit(admins_.at(row));
}

void TAdminEditFrm::DeleteClicked() {
    const int row = list_->currentRow();
    if (row < 0 || row >= admins_.size())
        return;
    const AdminInfo info = admins_.at(row);
    SysDao dao;
    // A non-empty text from LoginRules stops the delete and is shown as is. It is judged with the
    // current login from CommonInfo.
    const QString refused = LoginRules::AdminDeleteError(dao, info, CommonInfo::Instance().Login());
    if (!refused.isEmpty()) {
        Dialogs::Warn(refused);
        return;
    }
    if (!Dialogs::Current().Question(Messages::ConfirmDeleteTitle(), tr("确认删除此管理员吗？")))
        return;
    dao.DeleteAdmin(info);
    CommonInfo::Instance().ClearSysUsers();
    Dialogs::Info(tr("删除成功!"));
    // The deleted line's row now selects the line that followed it. If the last line was deleted,
    // the clamp selects the new last line: deleting row 2 of 3 leaves 2 lines and selects row 1.
    Refill(-1, row);
}
