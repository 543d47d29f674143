/*
 * Lets the logged-in user clock in or out on the time from ServerClock. Opening the dialog resets
 * the boxes and the held time. "获取时间" only displays the reference time, while each clock button
 * reads the time again, hands that fresh time to EmployeeDao and then shows the date and time the
 * DAO returns. ReadTime is the one place that sets readTime_ and the date and time boxes.
 */
#include "staff/TWorkTimeLoginFrm.h"

#include "core/settings/CommonInfo.h"
#include "dao/DbError.h"
#include "dao/EmployeeDao.h"
#include "dao/ServerClock.h"
#include "shell/Dialogs.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"
#include "staff/StaffLists.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString DateText(const QDateTime& moment) {
    return moment.date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeText(const QDateTime& moment) {
    return moment.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

TWorkTimeLoginFrm::TWorkTimeLoginFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("考勤登录"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setSpacing(16);

    auto* title = new QLabel(tr("考勤登录"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #20448E;"));
    layout->addWidget(title);

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    name_ = new QLineEdit(this);
    date_ = new QLineEdit(this);
    time_ = new QLineEdit(this);
    // QT_TR_NOOP marks the captions for translation, and tr translates them when each row is
    // added. The boxes are read-only and take no focus, so they only display values.
    for (auto [label, box] : {std::pair<const char*, QLineEdit*>{QT_TR_NOOP("员工名称："), name_},
                              {QT_TR_NOOP("服务器日期："), date_},
                              {QT_TR_NOOP("服务器时间："), time_}}) {
        SetKeyFilter(box, KeyFilter::ReadOnly);
        box->setMinimumWidth(200);
        box->setFocusPolicy(Qt::NoFocus);
        form->addRow(tr(label), box);
    }
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    read_ = new TMyButton1(0, this, tr("获取时间"), [this] { ReadTimeClicked(); });
    login_ = new TMyButton1(0, this, tr("上班登入"), [this] { LoginClicked(); });
    logout_ = new TMyButton1(0, this, tr("下班登出"), [this] { LogoutClicked(); });
    buttons->addStretch(1);
    for (TMyButton1* button : {read_, login_, logout_})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(read_, login_);
    setTabOrder(login_, logout_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TWorkTimeLoginFrm::showEvent(QShowEvent* event) {
    // Only a show the code asks for resets the dialog; a window-system show keeps what was read.
    if (!event->spontaneous()) {
        name_->setText(CommonInfo::Instance().Login().UserName);
        date_->clear();
        time_->clear();
        readTime_ = QDateTime();
        read_->setFocus();
    }
    QDialog::showEvent(event);
}

bool TWorkTimeLoginFrm::ReadTime() {
    const std::optional<QDateTime> now = ServerClock::Current().Now();
    // No reading, an invalid one, or a date before 1900-01-01 counts as a failure and leaves
    // readTime_ and the boxes unchanged.
    if (!now || !now->isValid() || now->date() < QDate(1900, 1, 1))
        return false;
    readTime_ = *now;
    date_->setText(DateText(readTime_));
    time_->setText(TimeText(readTime_));
    return true;
}

void TWorkTimeLoginFrm::ReadTimeClicked() {
    if (!ReadTime())
        Dialogs::Warn(tr("获取服务器时间失败!请检查和服务器的网络连接以及服务器上数据库"
                         "所在文件夹的共享设置!"));
}

void TWorkTimeLoginFrm::LoginClicked() {
    Clock(true);
}

void TWorkTimeLoginFrm::LogoutClicked() {
    Clock(false);
}

void TWorkTimeLoginFrm::Clock(bool in) {
    // Checked before the clock is read, so an administrator's click reads no time and writes
    // nothing.
    if (IsAdministrator()) {
        Dialogs::Info(tr("您所处于的用户组为非员工组,不需考勤!"));
        return;
    }
    // Read again on every click, so the time stored is the one at the click, not one fetched
    // earlier with the read button.
    if (!ReadTime()) {
        Dialogs::Warn(in ? tr("未能获取服务器时间,登入失败!") : tr("未能获取服务器时间,登出失败!"));
        return;
    }
    // The user's id in their group serves as the employee id, and it must be one of the listed
    // employees.
    const qint64 employee = CommonInfo::Instance().Login().UserIdInGroup;
    EmployeeDao dao;
    // A login whose employee was deleted meanwhile writes no day for nobody.
    const QList<EmployeeInfo> employees = dao.GetEmployeeList();
    if (std::none_of(employees.begin(), employees.end(),
                     [employee](const EmployeeInfo& info) { return info.Id == employee; })) {
        Dialogs::Warn(tr("未找到您的员工信息,不能考勤!"));
        return;
    }
    try {
        if (in) {
            // The message shows the time the DAO returns rather than readTime_.
            const QDateTime kept = dao.WorkLogin(employee, readTime_);
            Dialogs::Info(
                tr("登入成功! 登入日期：%1 登入时间:%2").arg(DateText(kept), TimeText(kept)));
        } else {
            const QDateTime kept = dao.WorkLogout(employee, readTime_);
            Dialogs::Info(
                tr("登出成功! 登出日期：%1 登出时间:%2").arg(DateText(kept), TimeText(kept)));
        }
    } catch (const DbError& e) {
        // Only errors with code 0 are shown as a warning here; any other code is rethrown to the
        // caller.
        if (e.Code() != 0)
            throw;
        // What the attendance rules refuse: a clock-out before the clock-in, and the like.
        Dialogs::Warn(e.Text());
    }
}
