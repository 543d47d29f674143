/*
 * A dialog with two masked fields that makes a login without a password choose one. showEvent
 * empties both fields and focuses the first on every show. okClicked checks for an empty entry,
 * then "0", then a mismatch, and accepts only when all three pass; the caller then reads
 * Password().
 */
#include "app/TSetPasswordFrm.h"

#include "core/messages/Messages.h"
#include "shell/Dialogs.h"
#include "shell/TMyButton1.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TSetPasswordFrm::TSetPasswordFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("设置登录密码"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    auto* hint = new QLabel(tr("您的登录账户还没有设置密码,请先设置登录密码。"), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    auto* form = new QFormLayout;
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    confirm_ = new QLineEdit(this);
    confirm_->setEchoMode(QLineEdit::Password);
    form->addRow(tr("新密码："), password_);
    form->addRow(tr("确认密码："), confirm_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new TMyButton1(0, this, tr("确定"), [this] { okClicked(); });
    ok->SetDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(password_, confirm_);
    setTabOrder(confirm_, ok);
    setMinimumWidth(340);
}

QString TSetPasswordFrm::Password() const {
    return password_->text();
}

void TSetPasswordFrm::showEvent(QShowEvent* event) {
    // Clearing on each show means a reused dialog never shows what was typed the last time.
    password_->clear();
    confirm_->clear();
    password_->setFocus();
    QDialog::showEvent(event);
}

void TSetPasswordFrm::okClicked() {
    const QString password = password_->text();
    // Checks run in this order: for example, "0" typed in both fields passes the empty test and is
    // stopped by the next one.
    if (password.isEmpty()) {
        Dialogs::Warn(tr("密码不能为空!"));
        return;
    }
    if (password == QStringLiteral("0")) {
        Dialogs::Warn(tr("密码不能为0!"));
        return;
    }
    if (password != confirm_->text()) {
        Dialogs::Warn(Messages::PasswordsDiffer());
        return;
    }
    // Only reached after all three checks pass, so Password() then holds the confirmed text.
    accept();
}
