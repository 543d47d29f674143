#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class OnlineBackup;

// The login-time backup of permission 30, run after the main window shows:
// when one is due (at most once a day, only when the data changed since the
// last), the database is copied into the backup folder a few pages per turn
// of the event loop, with progress told to `status`; then the oldest copies
// beyond the kept number go. A failure is shown in the error box.
class LoginBackup : public QObject {
    Q_OBJECT
public:
    static constexpr int PagesPerStep = 1024;

    LoginBackup(std::function<void(const QString&)> status, QObject* parent = nullptr);
    ~LoginBackup() override;

    // Starts the copy when one is due; false when not due or the books are on
    // a database server (nothing is done).
    bool Start(const QDate& today = QDate::currentDate());
    bool Running() const { return backup_ != nullptr; }
    // The copy written by the last run, empty when none.
    const QString& Written() const { return written_; }

    // What the status tells: the copy so far (-1: just started), done, failed.
    static QString RunningText(int percent = -1);
    static QString DoneText();
    static QString FailedText();
    static QStringList StatusTexts() {
        return {RunningText(), RunningText(100), DoneText(), FailedText()};
    }

signals:
    void Finished(bool ok);

private:
    void Step();
    void Fail(const QString& error);

    std::function<void(const QString&)> status_;
    std::unique_ptr<OnlineBackup> backup_;
    QString folder_;
    QString signature_;
    QDate today_;
    QString written_;
};
