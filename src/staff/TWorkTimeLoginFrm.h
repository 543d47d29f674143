#pragma once

#include <QDateTime>
#include <QDialog>

class QLineEdit;
class TMyButton1;

// Clocking in and out ("考勤登录") for the logged-in staff member, on the
// reference clock (ServerClock). Administrators need not clock in.
class TWorkTimeLoginFrm : public QDialog {
    Q_OBJECT
public:
    explicit TWorkTimeLoginFrm(QWidget* parent = nullptr);

    QLineEdit* NameBox() const { return name_; }
    QLineEdit* DateBox() const { return date_; }
    QLineEdit* TimeBox() const { return time_; }
    TMyButton1* ReadTimeButton() const { return read_; }
    TMyButton1* LoginButton() const { return login_; }
    TMyButton1* LogoutButton() const { return logout_; }

    void ReadTimeClicked();
    void LoginClicked();
    void LogoutClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the reference clock into the two boxes; false when it cannot be read.
    bool ReadTime();
    // Clocks in (true) or out with the reference time.
    void Clock(bool in);

    QLineEdit* name_;
    QLineEdit* date_;
    QLineEdit* time_;
    TMyButton1* read_;
    TMyButton1* login_;
    TMyButton1* logout_;
    QDateTime readTime_;
};
