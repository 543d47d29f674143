/*
 * Runs the mail window: an address list, a subject, a body in text or HTML format, and a status
 * log. Open loads the mail account from SysDao, fills the list, resets the other fields and shows
 * the window modally. SendClicked builds a MailRun from the account, the content and the listed
 * addresses and runs it on a QThread. The run's Line and Finished signals come back to
 * AppendStatus and RunFinished. thread_ and run_ are set together for the length of a run, and
 * SetSending locks the editing controls meanwhile. Closing and destruction stop the run and wait
 * for it first.
 */
#include "parties/TClientMailFrm.h"

#include "core/checks/InputChecks.h"
#include "core/mail/MailRun.h"
#include "dao/ClientDao.h"
#include "dao/SupplierDao.h"
#include "dao/SysDao.h"
#include "parties/TMailSettingFrm.h"
#include "shell/AppForms.h"
#include "shell/Dialogs.h"
#include "shell/FormLook.h"
#include "shell/KeyFilterValidator.h"
#include "shell/TMyButton1.h"
#include "shell/Toolbar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Shared by Open, which warns and still shows the window, and SendClicked, which refuses to send.
QString Unfinished() {
    return QCoreApplication::translate("TClientMailFrm",
                                       "您还未完成发送邮箱信息设置,请先设置后再使用本模块功能!");
}

} // namespace

TClientMailFrm::TClientMailFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("邮件发送"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    toolbar_ = new Toolbar(this);
    // SetSending finds these buttons again by their kind.
    toolbar_->Add(ToolKind::Mail, tr("发送"), [this] { SendClicked(); });
    toolbar_->Add(ToolKind::Change, tr("设置"), [this] { SettingsClicked(); });
    toolbar_->Add(ToolKind::Close, tr("关闭"), [this] { close(); });
    layout->addWidget(toolbar_);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->setSpacing(14);
    layout->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(FormLook::Header(tr("发送邮件地址列表"), this));
    list_ = new QListWidget(this);
    list_->setMinimumWidth(230);
    left->addWidget(list_, 1);
    newAddress_ = new QLineEdit(this);
    SetKeyFilter(newAddress_, KeyFilter::EMail);
    newAddress_->setPlaceholderText(tr("新的邮件地址"));
    left->addWidget(newAddress_);
    auto* listButtons = new QHBoxLayout;
    add_ = new TMyButton1(0, this, tr("增加邮件地址"), [this] { AddAddressClicked(); });
    remove_ = new TMyButton1(0, this, tr("删除邮件地址"), [this] { DeleteAddressClicked(); });
    listButtons->addWidget(add_);
    listButtons->addWidget(remove_);
    left->addLayout(listButtons);
    connect(newAddress_, &QLineEdit::returnPressed, this,
            [this] { Dialogs::Guard([this] { AddAddressClicked(); }); });
    body->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(FormLook::Header(tr("邮件标题"), this));
    subject_ = new QLineEdit(this);
    right->addWidget(subject_);
    auto* bodyHead = new QHBoxLayout;
    bodyHead->addWidget(FormLook::Header(tr("邮件正文"), this));
    bodyHead->addStretch(1);
    text_ = new QRadioButton(tr("文本格式"), this);
    html_ = new QRadioButton(tr("HTML格式"), this);
    auto* format = new QButtonGroup(this);
    format->addButton(text_);
    format->addButton(html_);
    text_->setChecked(true);
    bodyHead->addWidget(text_);
    bodyHead->addWidget(html_);
    right->addLayout(bodyHead);
    body_ = new QPlainTextEdit(this);
    body_->setTabChangesFocus(true);
    right->addWidget(body_, 3);
    auto* statusHead = new QHBoxLayout;
    statusHead->addWidget(FormLook::Header(tr("发送状态信息"), this));
    statusHead->addStretch(1);
    stop_ = new TMyButton1(0, this, tr("停止发送"), [this] { StopClicked(); });
    statusHead->addWidget(stop_);
    right->addLayout(statusHead);
    status_ = new QPlainTextEdit(this);
    status_->setReadOnly(true);
    status_->setTabChangesFocus(true);
    right->addWidget(status_, 2);
    body->addLayout(right, 3);

    // Each widget in the array hands focus on to the next; stop_ and the toolbar are outside the
    // chain.
    QWidget* order[] = {list_, newAddress_, add_, remove_, subject_, text_, html_, body_, status_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window starts idle, with the stop button disabled.
    SetSending(false);
    resize(860, 560);
}

TClientMailFrm::~TClientMailFrm() {
    // A QThread must not be destroyed while its thread still runs, so the run is asked to stop and
    // awaited before both objects are deleted.
    if (thread_) {
        run_->Stop();
        thread_->wait();
        delete thread_;
        delete run_;
    }
}

void OpenMailForm(const QStringList& addresses, bool suppliers) {
    // Passes 1 for suppliers and 0 for clients; nothing opens when the registry gives nullptr.
    if (auto* form = AppForms::Instance().Reach<TClientMailFrm>(suppliers ? 1 : 0))
        form->Open(addresses, suppliers);
}

void TClientMailFrm::OpenFor(int kind) {
    QStringList addresses;
    // Only 1 selects suppliers; any other value reads the client addresses.
    if (kind == 1)
        SupplierDao().GetSupplierEMails(addresses);
    else
        ClientDao().GetClientEMails(addresses);
    Open(addresses, kind == 1);
}

bool TClientMailFrm::SettingsComplete() const {
    // All four settings must be non-empty; text made only of spaces counts as filled.
    return !account_.MailAddr.isEmpty() && !account_.MailUserName.isEmpty() &&
           !account_.MailPass.isEmpty() && !account_.SendServerAddr.isEmpty();
}

void TClientMailFrm::Open(const QStringList& addresses, bool suppliers) {
    suppliers_ = suppliers;
    account_ = SysDao().GetMailSetting();
    // The warning does not stop the opening, so the addresses can still be edited; sending repeats
    // the check.
    if (!SettingsComplete())
        Dialogs::Warn(Unfinished());
    list_->clear();
    list_->addItems(addresses);
    // The subject and body are reset to the placeholder texts at every opening.
    subject_->setText(tr("邮件标题"));
    body_->setPlainText(tr("邮件正文"));
    status_->clear();
    text_->setChecked(true);
    Dialogs::Current().ShowModal(this);
}

void TClientMailFrm::SetSending(bool on) {
    toolbar_->Find(ToolKind::Mail)->setEnabled(!on);
    toolbar_->Find(ToolKind::Change)->setEnabled(!on);
    for (QWidget* widget : {static_cast<QWidget*>(add_), static_cast<QWidget*>(remove_),
                            static_cast<QWidget*>(newAddress_), static_cast<QWidget*>(list_)})
        widget->setEnabled(!on);
    stop_->setEnabled(on);
}

void TClientMailFrm::AddAddressClicked() {
    const QString text = newAddress_->text();
    // Whitespace alone is refused, but the text is checked and added untrimmed.
    if (text.trimmed().isEmpty()) {
        Dialogs::Warn(tr("新增邮件地址不能为空！"));
        return;
    }
    if (!IsEMailAddress(text)) {
        Dialogs::Warn(tr("邮件地址格式不正确!"));
        return;
    }
    list_->addItem(text);
    newAddress_->clear();
}

void TClientMailFrm::DeleteAddressClicked() {
    const int row = list_->currentRow();
    // currentRow is -1 with no selection; takeItem passes ownership, so the item is freed here.
    if (row >= 0)
        delete list_->takeItem(row);
}

void TClientMailFrm::SettingsClicked() {
    auto* settings = AppForms::Instance().Reach<TMailSettingFrm>();
    if (!settings)
        return;
    Dialogs::Current().ShowModal(settings);
    // Settings just saved serve the next sending without reopening the window.
    account_ = SysDao().GetMailSetting();
}

void TClientMailFrm::SendClicked() {
    // A click while a run is going is ignored.
    if (thread_)
        return;
    if (!SettingsComplete()) {
        Dialogs::Warn(Unfinished());
        return;
    }
    status_->clear();
    MailContent content;
    // Only the sender address is trimmed; the subject and body go as typed.
    content.From = account_.MailAddr.trimmed();
    content.Subject = subject_->text();
    content.Body = body_->toPlainText();
    content.Html = html_->isChecked();
    QStringList addresses;
    // Every listed address goes into the run, including the ones added by hand.
    for (int i = 0; i < list_->count(); ++i)
        addresses << list_->item(i)->text();

    run_ = new MailRun(account_, content, addresses, caFile_);
    // The run is emitted from the worker thread while this window lives in the GUI thread, so
    // these automatic connections are queued and the slots run in the GUI thread.
    connect(run_, &MailRun::Line, this, &TClientMailFrm::AppendStatus);
    connect(run_, &MailRun::Finished, this, &TClientMailFrm::RunFinished);
    // The lambda captures a copy of the pointer, not this, so it never reads run_, which
    // RunFinished later resets.
    MailRun* run = run_;
    thread_ = QThread::create([run] { run->Run(); });
    // The controls are locked before the thread starts, so no signal can arrive while they are
    // still enabled.
    SetSending(true);
    thread_->start();
}

void TClientMailFrm::StopClicked() {
    if (!thread_)
        return;
    // Stop only asks the run to end; the cleanup happens when Finished arrives in RunFinished.
    run_->Stop();
    AppendStatus(tr("正在停止发送..."));
}

void TClientMailFrm::AppendStatus(const QString& line) {
    status_->appendPlainText(line);
}

void TClientMailFrm::RunFinished(int sent, int failed, bool stopped) {
    // A Finished that arrives with no run recorded does nothing.
    if (!thread_)
        return;
    // Waits until the thread has left Run before deleting the thread and the MailRun it used.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    delete run_;
    run_ = nullptr;
    AppendStatus(MailRun::SummaryLine(sent, failed, stopped));
    SetSending(false);
    // A stopped run ends without the completion message.
    if (!stopped)
        Dialogs::Info(tr("发送完毕!"));
    emit SendingFinished();
}

void TClientMailFrm::done(int result) {
    // Closing ends a run under way; its last lines are still shown.
    if (thread_) {
        run_->Stop();
        thread_->wait();
        // Delivers the queued Line and Finished calls already posted by the run, so RunFinished
        // also clears thread_ and run_ before the dialog closes.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    QDialog::done(result);
}
