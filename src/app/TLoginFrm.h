#pragma once

#include "dao/LoginInfo.h"
#include "dao/LoginThrottle.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TMyButton1;
class TSetPasswordFrm;

// The login window: checks name and password with SysDao::Login and, on
// success, keeps the login record in CommonInfo, loads the master product
// tree, creates the working forms (CreatForms), hides itself and shows the
// main window modally. When the main window closes it closes too (accepted);
// closed before a login it is rejected. Either way the program then ends.
// When the user logs out of the main window instead, every form goes and
// the login window shows again for the next user.
//
// A login with an empty password on an account without one first asks for
// a new password. A holder of permission 30 gets a copy of the database in
// the backup folder at each login. A name that keeps failing waits before
// its next try (LoginThrottle); the wait counts down in the status line with
// the confirm button off. A login waits for the check of the database file
// that runs from start-up (DBMgr::PendingFileCheck); a damaged file is
// refused (fileDamaged) before anything is written to it.
class TLoginFrm : public QDialog {
    Q_OBJECT
public:
    explicit TLoginFrm(QWidget* parent = nullptr);

    QString StatusText() const;
    bool StatusVisible() const;
    // Whether a wait is counting down (the confirm button is off meanwhile).
    bool Waiting() const;
    // The confirm button's handler.
    void Login();
    // The clock of the login throttle (tests); empty: the shared one.
    void SetClock(LoginThrottle::Clock clock) { clock_ = std::move(clock); }

signals:
    // The check of every page of the database file (run while the window
    // waits) found it damaged: no login is possible on it.
    void fileDamaged(const QString& path, const QString& reason);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetStatus(const QString& text);
    void StartCountDown(int seconds);
    void CountDownTick();
    void ShowWait();
    void SetConfirmEnabled(bool on);
    bool FileIsSound();
    bool EnsurePassword(const LoginInfo& info);
    void BackupAtLogin(QDialog* main);
    void CreatForms();
    void StartAgain();

    QLineEdit* userName_;
    QLineEdit* password_;
    QLabel* status_;
    TMyButton1* confirm_ = nullptr;
    QPushButton* confirmButton_ = nullptr;
    QTimer* countDown_;
    int waitLeft_ = 0;
    bool checking_ = false;
    LoginThrottle::Clock clock_;
    TSetPasswordFrm* setPassword_;
};
