/*
 * Runs the login window and, after a successful login, the whole working session. Login waits for
 * the pending file check and asks LoginThrottle to check the name and password. On acceptance it
 * stores the login in CommonInfo, creates every form, hides, and shows the main window modally.
 * The main window's result decides whether this window accepts or starts again for a new user. A
 * failed try may start a once-a-second countdown that turns both confirm buttons off; checking_
 * and the running timer keep Login from running twice at once.
 */
#include "app/TLoginFrm.h"

#include "app/TDatabaseSettingFrm.h"
#include "app/TMainFrm.h"
#include "app/TSetPasswordFrm.h"
#include "core/settings/CommonInfo.h"
#include "core/settings/SettingsFile.h"
#include "dao/DBMgr.h"
#include "dao/DbError.h"
#include "dao/FileCheck.h"
#include "dao/LoginThrottle.h"
#include "dao/SysDao.h"
#include "inventory/TLowStockFrm.h"
#include "shell/AppForms.h"
#include "shell/Artwork.h"
#include "shell/Dialogs.h"
#include "shell/LoginBackup.h"
#include "shell/TMyButton1.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Draws the logo artwork scaled to its fixed 220 by 280 area on every paint.
class Logo : public QWidget {
public:
    explicit Logo(QWidget* parent) : QWidget(parent) { setFixedSize(220, 280); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        Artwork::Paint(painter, QStringLiteral("logo"), rect());
    }
};

} // namespace

TLoginFrm::TLoginFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("系统登录"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 60, 0);
    layout->setSpacing(60);
    // SetFixedSize holds the window at its layout's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new Logo(this));

    auto* right = new QVBoxLayout;
    right->setSpacing(14);
    right->addStretch(1);
    auto* title = new QLabel(QStringLiteral("Vendalo"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #20448E;"));
    title->setAlignment(Qt::AlignCenter);
    right->addWidget(title);

    auto* panel = new QGridLayout;
    panel->setHorizontalSpacing(8);
    panel->setVerticalSpacing(10);
    // The delivered administrator's name, so a new shop can log in at once.
    userName_ = new QLineEdit(QStringLiteral("Admin"), this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    userName_->setMinimumWidth(180);
    panel->addWidget(new QLabel(tr("用户名："), this), 0, 0);
    panel->addWidget(userName_, 0, 1);
    panel->addWidget(new QLabel(tr("密码："), this), 1, 0);
    panel->addWidget(password_, 1, 1);
    right->addLayout(panel);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    auto* confirm = new QPushButton(tr("确定"), this);
    confirmButton_ = confirm;
    // Auto-default is off here; the default button is set on the TMyButton1 made on first show.
    confirm->setAutoDefault(false);
    confirm->setMinimumSize(100, 34);
    connect(confirm, &QPushButton::clicked, this, &TLoginFrm::Login);
    buttonRow->addWidget(confirm);
    buttonRow->addStretch(1);
    right->addLayout(buttonRow);

    status_ = new QLabel(tr("载入中..."), this);
    status_->setAlignment(Qt::AlignCenter);
    status_->setStyleSheet(QStringLiteral("color: #20448E;"));
    // Keeps its room while hidden so the window does not jump.
    QSizePolicy keep = status_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    status_->setSizePolicy(keep);
    status_->hide();
    right->addWidget(status_);
    right->addStretch(1);
    layout->addLayout(right);

    // Made once and reused for every account that needs a first password.
    setPassword_ = new TSetPasswordFrm(this);
    setTabOrder(userName_, password_);

    // Ticks once a second while a throttle wait runs; CountDownTick counts waitLeft_ down.
    countDown_ = new QTimer(this);
    countDown_->setInterval(1000);
    connect(countDown_, &QTimer::timeout, this, &TLoginFrm::CountDownTick);
}

void TLoginFrm::showEvent(QShowEvent* event) {
    // Made only on the first show. The window shows again after every log-out, and the null check
    // stops a second one being made.
    if (!confirm_) {
        confirm_ = new TMyButton1(0, confirmButton_);
        confirm_->SetDefault(true);
        setTabOrder(password_, confirm_);
    }
    QDialog::showEvent(event);
}

void TLoginFrm::StartCountDown(int seconds) {
    waitLeft_ = seconds;
    // A zero or negative wait leaves the buttons on and shows no countdown.
    if (waitLeft_ <= 0)
        return;
    SetConfirmEnabled(false);
    ShowWait();
    countDown_->start();
}

void TLoginFrm::CountDownTick() {
    // Example: StartCountDown(3) shows 3 and the ticks show 2 and 1. The third tick reaches 0,
    // stops the timer and turns the buttons back on, so the wait lasts three seconds.
    if (--waitLeft_ > 0) {
        ShowWait();
        return;
    }
    countDown_->stop();
    SetConfirmEnabled(true);
    SetStatus(tr("请重新输入密码"));
}

void TLoginFrm::SetConfirmEnabled(bool on) {
    confirmButton_->setEnabled(on);
    if (confirm_)
        confirm_->setEnabled(on);
}

void TLoginFrm::ShowWait() {
    SetStatus(tr("登录失败次数过多,请等待%1秒后再试").arg(waitLeft_));
}

bool TLoginFrm::Waiting() const {
    return countDown_->isActive();
}

QString TLoginFrm::StatusText() const {
    return status_->text();
}

bool TLoginFrm::StatusVisible() const {
    return !status_->isHidden();
}

void TLoginFrm::SetStatus(const QString& text) {
    status_->setText(text);
    status_->show();
    // Painted at once because the work that follows (checking, logging in, creating forms) runs
    // before control returns to the event loop.
    status_->repaint();
}

// Waits (the window painting) for the check of every page of the file; a
// damaged file is told and nothing is written to it.
bool TLoginFrm::FileIsSound() {
    FileCheck* check = DBMgr::Instance().PendingFileCheck();
    // No pending check means nothing to wait for.
    if (!check)
        return true;
    if (!check->Done()) {
        SetStatus(tr("正在检查数据库文件..."));
        checking_ = true;
        // A local event loop keeps the window painting and polls every 20 ms until the check is
        // done. A click can reach Login meanwhile, and checking_ turns it away.
        QEventLoop wait;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (check->Done())
                wait.quit();
        });
        poll.start(20);
        wait.exec();
        checking_ = false;
    }
    const QString problem = check->Problem();
    if (problem.isEmpty())
        return true;
    SetStatus(tr("验证失败!"));
    // Copied: whoever hears it may close the database, the check with it.
    const QString path = check->Path();
    emit fileDamaged(path, problem);
    return false;
}

void TLoginFrm::Login() {
    // Refuses a second login while a wait counts down or while FileIsSound's local loop runs.
    if (countDown_->isActive() || checking_)
        return;
    if (!FileIsSound())
        return;
    SetStatus(tr("正在验证..."));
    LoginInfo info;
    LoginThrottle::Attempt attempt;
    // When Guard reports failure, only the status line shows it, and no countdown starts.
    if (!Dialogs::Guard([&] {
            attempt = LoginThrottle(clock_).Login(userName_->text(), password_->text(), info);
        })) {
        SetStatus(tr("验证失败!"));
        return;
    }
    if (attempt.Outcome != LoginThrottle::Accepted) {
        // One answer for an unknown name and a wrong password.
        if (attempt.Outcome == LoginThrottle::Refused)
            Dialogs::Warn(tr("用户名或密码错误!"));
        SetStatus(tr("验证失败!"));
        // Ready for the next try, without the wrong password.
        password_->clear();
        password_->setFocus();
        StartCountDown(attempt.WaitSeconds);
        return;
    }
    // A correct login with an empty password asks for a new one. If the user cancels or storing
    // fails, the window stays at the login and no login record is kept.
    if (password_->text().isEmpty() && !EnsurePassword(info)) {
        status_->hide();
        return;
    }
    SetStatus(tr("验证成功!  载入系统..."));
    CommonInfo& common = CommonInfo::Instance();
    common.SetLogin(info);
    // Forms are created after SetLogin, so the login record is in place when they are made.
    CreatForms();
    hide();
    if (QDialog* main = AppForms::Instance().Find(QStringLiteral("TMainFrm"))) {
        // Tens of thousands of products load once the main window shows; a
        // product form opened before that loads them itself.
        QTimer::singleShot(0, main,
                           [] { Dialogs::Guard([] { CommonInfo::Instance().LoadMasterTree(); }); });
        // The zero-delay timers fire once ShowModal below starts its event loop, after the main
        // window shows. They are tied to main, so they do not fire if it is gone.
        if (info.Has(Permission::LoginBackup))
            BackupAtLogin(main);
        if (info.Has(Permission::StockQuery))
            QTimer::singleShot(0, main, [] { Dialogs::Guard([] { TLowStockFrm::NoticeOnce(); }); });
        // A restore replaced the database under every open form: the run ends.
        if (auto* settings = qobject_cast<TDatabaseSettingFrm*>(
                AppForms::Instance().Find(QStringLiteral("TDatabaseSettingFrm"))))
            if (auto* window = qobject_cast<TMainFrm*>(main))
                connect(settings, &TDatabaseSettingFrm::databaseRestored, window,
                        &TMainFrm::EndRun);
        // A LogOutResult restarts the login without closing this window; any other result falls
        // through to accept.
        if (Dialogs::Current().ShowModal(main) == TMainFrm::LogOutResult) {
            StartAgain();
            return;
        }
    }
    // Also reached at once when no TMainFrm form is registered.
    accept();
}

// After a log-out: the forms of the last user go (the next login creates
// them afresh under its own rights) and the window waits for a login.
void TLoginFrm::StartAgain() {
    // Clear drops every form, and the empty login record leaves nothing acting for the last user
    // until the next login.
    AppForms::Instance().Clear();
    CommonInfo::Instance().SetLogin(LoginInfo());
    password_->clear();
    status_->hide();
    show();
    userName_->selectAll();
    userName_->setFocus();
}

// An empty typed password that matched: the account has none yet.
bool TLoginFrm::EnsurePassword(const LoginInfo& info) {
    // Returns false when the user cancels or storing fails; the caller then hides the status and
    // stays at the login.
    if (Dialogs::Current().ShowModal(setPassword_) != QDialog::Accepted)
        return false;
    const QString password = setPassword_->Password();
    if (!Dialogs::Guard([&] { SysDao().SetLoginPassword(info.LoginUserId, password); }))
        return false;
    // Cleared only after the new password is stored.
    password_->clear();
    Dialogs::Info(tr("密码设置成功!"));
    return true;
}

// Starts once the main window shows and copies in steps meanwhile.
void TLoginFrm::BackupAtLogin(QDialog* main) {
    // The cast can yield null, so the status callback checks window before each message.
    auto* window = qobject_cast<TMainFrm*>(main);
    // Parented to main, so the backup object goes with the main window. Start is deferred to the
    // event loop, which runs once the main window shows.
    auto* backup = new LoginBackup(
        [window](const QString& text) {
            if (window)
                window->ShowWorkStatus(text);
        },
        main);
    QTimer::singleShot(0, backup, [backup] { backup->Start(); });
}

void TLoginFrm::CreatForms() {
    AppForms::Instance().CreateAll();
}
