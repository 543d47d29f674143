/*
 * Sends one message per address through a single SmtpSender and counts the successes and failures.
 * It emits a status line for each address, then Finished with the totals.
 */
#include "core/mail/MailRun.h"

#include "core/mail/SmtpSender.h"

#include <QDateTime>

MailRun::MailRun(const SendMailInfo& account, const MailContent& content,
                 const QStringList& addresses, const QString& caFile)
    : account_(account), content_(content), addresses_(addresses), caFile_(caFile) {}

QString MailRun::SentLine(const QString& address) {
    return tr("发送邮件至%1成功!").arg(address);
}

QString MailRun::FailedLine(const QString& address) {
    return tr("发送邮件至%1失败!请检查发送邮箱设置是否正确!").arg(address);
}

QString MailRun::SummaryLine(int sent, int failed, bool stopped) {
    return (stopped ? tr("发送已停止:成功%1封,失败%2封。") : tr("发送完毕:成功%1封,失败%2封。"))
        .arg(sent)
        .arg(failed);
}

void MailRun::Run() {
    const SmtpSender sender(account_, caFile_);
    int sent = 0;
    int failed = 0;
    for (const QString& address : addresses_) {
        if (stop_)
            break;
        // The address is trimmed for the check and the send, but the status lines show it as
        // given. An address that fails IsSendableAddress is counted as failed without contacting
        // the server.
        const QString to = address.trimmed();
        QString error;
        if (!IsSendableAddress(to))
            error = tr("邮件地址格式不正确");
        else
            error = sender.Send(to, BuildMailMessage(content_, to, QDateTime::currentDateTime()),
                                &stop_);
        if (error.isEmpty()) {
            ++sent;
            emit Line(SentLine(address));
        } else {
            ++failed;
            emit Line(FailedLine(address) + QStringLiteral("(") + error + QStringLiteral(")"));
        }
    }
    // stopped is the value of the flag as it stands at the end of the run.
    emit Finished(sent, failed, stop_);
}
