#pragma once

#include "dao/SendMailInfo.h"

#include <QDialog>
#include <QStringList>

class MailRun;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QThread;
class TMyButton1;
class Toolbar;

// The mail window ("邮件发送"): an address list the caller hands in, a
// subject and a body (text or HTML) sent as one message per address. Sending
// runs on its own thread: the status box gets a line per address, the window
// stays responsive and "停止发送" ends the run early.
class TClientMailFrm : public QDialog {
    Q_OBJECT
public:
    explicit TClientMailFrm(QWidget* parent = nullptr);
    ~TClientMailFrm() override;

    // OpenMailForm: reads the mail settings, fills the list, resets the
    // texts and shows the window modally; `suppliers` when the addresses are
    // suppliers' (for the help topic).
    void Open(const QStringList& addresses, bool suppliers = false);
    // The e-mail texts of every client (kind 0) or supplier (kind 1).
    void OpenFor(int kind);
    // Trusted certificates (PEM) for a server with its own authority; empty:
    // the system's.
    void SetCaFile(const QString& path) { caFile_ = path; }

    QListWidget* Addresses() const { return list_; }
    QLineEdit* NewAddressBox() const { return newAddress_; }
    QLineEdit* SubjectBox() const { return subject_; }
    QPlainTextEdit* BodyBox() const { return body_; }
    QPlainTextEdit* StatusBox() const { return status_; }
    QRadioButton* HtmlButton() const { return html_; }
    QRadioButton* TextButton() const { return text_; }
    Toolbar* Pictures() const { return toolbar_; }
    bool Sending() const { return thread_ != nullptr; }
    bool ForSuppliers() const { return suppliers_; }

    // The handlers of the pictures and buttons.
    void SendClicked();
    void SettingsClicked();
    void AddAddressClicked();
    void DeleteAddressClicked();
    void StopClicked();

public slots:
    void done(int result) override;

signals:
    // A run has ended and the window is ready again.
    void SendingFinished();

private:
    void AppendStatus(const QString& line);
    void RunFinished(int sent, int failed, bool stopped);
    void SetSending(bool on);
    bool SettingsComplete() const;

    SendMailInfo account_;
    QString caFile_;
    Toolbar* toolbar_;
    QListWidget* list_;
    QLineEdit* newAddress_;
    TMyButton1* add_;
    TMyButton1* remove_;
    QLineEdit* subject_;
    QRadioButton* text_;
    QRadioButton* html_;
    QPlainTextEdit* body_;
    QPlainTextEdit* status_;
    TMyButton1* stop_;
    bool suppliers_ = false;
    QThread* thread_ = nullptr;
    MailRun* run_ = nullptr;
};

// The one way into the mail window from the registers: the mail right of
// clients (flag 19) or suppliers (flag 21) first.
void OpenMailForm(const QStringList& addresses, bool suppliers = false);
