#pragma once

#include "dao/SendMailInfo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

// The mail account settings ("邮件发送设置"): sender address, account name
// and password, server, port and transport security. The password box is
// masked and never shows a stored password: left empty it keeps it, unless
// server, port, security or user name changed - then the stored password is
// dropped and must be typed again, as the note beside the box says.
// Choosing no encryption is warned about. The dialog stays open after "保存".
class TMailSettingFrm : public QDialog {
    Q_OBJECT
public:
    explicit TMailSettingFrm(QWidget* parent = nullptr);

    QLineEdit* SenderBox() const { return sender_; }
    QLineEdit* UserBox() const { return user_; }
    QLineEdit* PasswordBox() const { return password_; }
    QLineEdit* ServerBox() const { return server_; }
    QLineEdit* PortBox() const { return port_; }
    // The note beside the password box; hidden when there is nothing to say.
    QLabel* PasswordNote() const { return passwordNote_; }
    QRadioButton* SecurityButton(MailSecurity security) const;
    // The "保存" button's handler.
    void Save();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Load();
    MailSecurity Security() const;
    void SecurityChosen(MailSecurity security);
    // The account as the boxes show it (the port as typed, 0 when unreadable).
    SendMailInfo Typed() const;
    void ShowPasswordHint();

    QLineEdit* sender_;
    QLineEdit* user_;
    QLineEdit* password_;
    QLineEdit* server_;
    QLineEdit* port_;
    QLabel* passwordNote_;
    QRadioButton* smtps_;
    QRadioButton* startTls_;
    QRadioButton* plain_;
    MailSecurity shown_ = MailSecurity::Smtps;
    SendMailInfo stored_;
    SendMailInfo seen_; // as read, password included, so a save over another's is refused
};
