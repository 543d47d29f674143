#pragma once

#include "core/mail/MailMessage.h"
#include "dao/SendMailInfo.h"

#include <QObject>
#include <QStringList>

#include <atomic>

// One sending over an address list, one message per address, meant to run
// in its own thread: Run() reports a line per address (success or failure,
// the run goes on after a failure) and then Finished. Stop() may be called
// from any thread; the transfer under way is aborted and no further address
// is served.
class MailRun : public QObject {
    Q_OBJECT
public:
    MailRun(const SendMailInfo& account, const MailContent& content, const QStringList& addresses,
            const QString& caFile = {});

    void Stop() { stop_ = true; }

    // The status lines.
    static QString SentLine(const QString& address);
    static QString FailedLine(const QString& address);
    static QString SummaryLine(int sent, int failed, bool stopped);

public slots:
    void Run();

signals:
    void Line(const QString& text);
    void Finished(int sent, int failed, bool stopped);

private:
    SendMailInfo account_;
    MailContent content_;
    QStringList addresses_;
    QString caFile_;
    std::atomic_bool stop_{false};
};
