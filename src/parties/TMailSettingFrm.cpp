/*
 * Edits the mail sending account kept by SysDao. showEvent calls Load to read the account into the
 * boxes, the box and radio signals keep the password note current through ShowPasswordHint, and
 * Save checks the typed account, writes it and reloads. Load keeps two copies of the account:
 * seen_ exactly as read, which every save passes to SetMailSetting, and stored_ for comparisons,
 * whose password is reduced to a marker so that only whether one exists is known. shown_ remembers
 * the security choice last displayed, so a port still at that choice's default can follow a new
 * choice.
 */
#include "parties/TMailSettingFrm.h"

#include "core/mail/MailSettingChecks.h"
#include "core/messages/Messages.h"
#include "dao/SysDao.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TMailSettingFrm::TMailSettingFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("邮件发送设置"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(10);
    auto* panel = new QGroupBox(tr("邮件发送设置"), this);
    auto* form = new QFormLayout(panel);
    form->setHorizontalSpacing(12);
    sender_ = new QLineEdit(panel);
    user_ = new QLineEdit(panel);
    password_ = new QLineEdit(panel);
    server_ = new QLineEdit(panel);
    port_ = new QLineEdit(QStringLiteral("465"), panel);
    SetKeyFilter(sender_, KeyFilter::EMail);
    SetKeyFilter(server_, KeyFilter::Name);
    SetKeyFilter(port_, KeyFilter::Digit);
    password_->setEchoMode(QLineEdit::Password);
    sender_->setMinimumWidth(240);
    form->addRow(tr("发送邮箱:"), sender_);
    form->addRow(tr("发送邮箱登录名称："), user_);
    form->addRow(tr("发送邮箱登录密码："), password_);
    passwordNote_ = new QLabel(panel);
    passwordNote_->setWordWrap(true);
    passwordNote_->setStyleSheet(QStringLiteral("color: #B03020;"));
    passwordNote_->hide();
    form->addRow(QString(), passwordNote_);
    form->addRow(tr("邮件发送服务器地址："), server_);
    form->addRow(tr("邮件发送服务器端口："), port_);

    auto* choices = new QVBoxLayout;
    choices->setSpacing(2);
    smtps_ = new QRadioButton(tr("SSL/TLS 加密(SMTPS,端口465)"), panel);
    startTls_ = new QRadioButton(tr("STARTTLS 加密(端口587或25)"), panel);
    plain_ = new QRadioButton(tr("不加密(不安全)"), panel);
    auto* group = new QButtonGroup(this);
    // The button group makes the three choices exclusive, so exactly one is checked and Security
    // can test them in turn.
    for (QRadioButton* button : {smtps_, startTls_, plain_}) {
        group->addButton(button);
        choices->addWidget(button);
    }
    smtps_->setChecked(true);
    form->addRow(tr("传输加密方式："), choices);
    // clicked fires only on a user's click and not on setChecked, so Load's selection neither
    // moves the port nor raises the plain-text warning.
    connect(smtps_, &QRadioButton::clicked, this, [this] { SecurityChosen(MailSecurity::Smtps); });
    connect(startTls_, &QRadioButton::clicked, this,
            [this] { SecurityChosen(MailSecurity::StartTls); });
    connect(plain_, &QRadioButton::clicked, this, [this] { SecurityChosen(MailSecurity::None); });
    layout->addWidget(panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = new TMyButton1(0, this, tr("保存"), [this] { Save(); });
    save->SetDefault(true);
    buttons->addWidget(save);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // Tab goes through the boxes, the three security choices and the save button in this order;
    // each step of the loop links one widget to the next.
    QWidget* order[] = {sender_, user_, password_, server_, port_, smtps_, startTls_, plain_, save};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The sender box is not watched because it is not among the fields the note names, while these
    // four boxes and the security choice are compared with the stored account on every change.
    for (QLineEdit* box : {user_, password_, server_, port_})
        connect(box, &QLineEdit::textChanged, this, [this] { ShowPasswordHint(); });
    for (QRadioButton* button : {smtps_, startTls_, plain_})
        connect(button, &QRadioButton::toggled, this, [this] { ShowPasswordHint(); });
}

// Smtps, and any value not listed, maps to the SSL/TLS button.
QRadioButton* TMailSettingFrm::SecurityButton(MailSecurity security) const {
    switch (security) {
    case MailSecurity::StartTls:
        return startTls_;
    case MailSecurity::None:
        return plain_;
    case MailSecurity::Smtps:
        break;
    }
    return smtps_;
}

// When neither STARTTLS nor plain is checked, the choice reads as Smtps, which matches the button
// checked at construction.
MailSecurity TMailSettingFrm::Security() const {
    if (startTls_->isChecked())
        return MailSecurity::StartTls;
    if (plain_->isChecked())
        return MailSecurity::None;
    return MailSecurity::Smtps;
}

void TMailSettingFrm::showEvent(QShowEvent* event) {
    // Only a show requested by the program reloads the settings. Spontaneous show events from the
    // window system, such as restoring a minimised window, leave typed text alone.
    if (!event->spontaneous())
        Dialogs::Guard([this] { Load(); });
    QDialog::showEvent(event);
}

void TMailSettingFrm::Load() {
    const SendMailInfo info = SysDao().GetMailSetting();
    seen_ = info;
    stored_ = info;
    // The marker only records that a password is stored. The real password stays in seen_ and the
    // password box is cleared, so a stored password is never displayed.
    stored_.MailPass = info.MailPass.isEmpty() ? QString() : QStringLiteral("*");
    sender_->setText(info.MailAddr);
    user_->setText(info.MailUserName);
    password_->clear();
    server_->setText(info.SendServerAddr);
    // shown_ is set here directly because setChecked does not emit clicked, so SecurityChosen
    // would not record the loaded choice.
    shown_ = info.Security;
    SecurityButton(info.Security)->setChecked(true);
    port_->setText(QString::number(info.SendServerPort > 0 ? info.SendServerPort
                                                           : DefaultMailPort(info.Security)));
    // A port the database lacks reads as the one shown.
    stored_.SendServerPort = port_->text().toInt();
    ShowPasswordHint();
    sender_->setFocus();
}

SendMailInfo TMailSettingFrm::Typed() const {
    SendMailInfo info;
    info.MailAddr = sender_->text();
    info.MailUserName = user_->text();
    info.MailPass = password_->text();
    info.SendServerAddr = server_->text();
    info.SendServerPort = port_->text().trimmed().toInt();
    info.Security = Security();
    return info;
}

void TMailSettingFrm::ShowPasswordHint() {
    const bool stored = !stored_.MailPass.isEmpty();
    const bool typed = !password_->text().isEmpty();
    // SameMailAccount compares the boxes with stored_; the note texts below tie a difference to
    // the server, port, security or login name.
    const bool sameAccount = SameMailAccount(stored_, Typed());
    password_->setPlaceholderText(stored && sameAccount ? tr("已保存,不修改请留空") : QString());
    QString note;
    // A stored password with a changed account and an empty box warns that the password will be
    // cleared; no stored password and an empty box asks for one; in every other case the note is
    // hidden.
    if (stored && !sameAccount && !typed)
        note = tr("已更改服务器、端口、加密方式或登录名,原密码将被清除,"
                  "请重新输入密码。");
    else if (!stored && !typed)
        note = tr("尚未保存密码,请输入密码。");
    passwordNote_->setText(note);
    passwordNote_->setVisible(!note.isEmpty());
}

void TMailSettingFrm::SecurityChosen(MailSecurity security) {
    // A port left at the previous choice's usual value follows the choice.
    const QString port = port_->text().trimmed();
    // If the box still holds the previous choice's default port, or is empty, it takes the new
    // choice's default; a custom port such as 2525 stays as it is.
    if (port.isEmpty() || port == QString::number(DefaultMailPort(shown_)))
        port_->setText(QString::number(DefaultMailPort(security)));
    shown_ = security;
    // The warning comes after the port update, so a plain choice is shown with its own default
    // port.
    if (security == MailSecurity::None)
        Dialogs::Warn(tr("不加密时,邮箱密码和邮件内容将以明文在网络上传送,"
                         "可能被他人截获!请尽量选择加密方式。"));
}

void TMailSettingFrm::Save() {
    const SendMailInfo info = Typed();
    // MailSettingError receives the port text as typed as well as info, whose port has already
    // become 0 for text that is not a number.
    const QString error = MailSettingError(info, port_->text());
    if (!error.isEmpty()) {
        // After a refused save with an empty port box, the box gets the current security's default
        // so the next attempt starts from a usable value.
        if (port_->text().trimmed().isEmpty())
            port_->setText(QString::number(DefaultMailPort(info.Security)));
        Dialogs::Warn(error);
        return;
    }
    // This is read before saving because Load below replaces stored_.
    const bool hadPassword = !stored_.MailPass.isEmpty();
    SysDao().SetMailSetting(info, seen_);
    // Reloading refreshes stored_ from the database and clears the password box, so the check
    // below sees what was actually kept.
    Load();
    // The data layer drops a password that belonged to another account.
    const bool dropped = hadPassword && info.MailPass.isEmpty() && stored_.MailPass.isEmpty();
    // For example, a password was stored, the user changed the server and typed no password: after
    // the reload stored_ has no password, so the message asks for it to be entered again.
    Dialogs::Info(dropped ? tr("保存成功!因更改了服务器、端口、加密方式或登录名,"
                               "原密码已清除,请重新输入密码后再保存。")
                          : Messages::Saved());
}
