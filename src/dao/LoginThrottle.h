#pragma once

#include "dao/LoginInfo.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Tries of the login window, slowed down for a name that keeps failing:
// after FreeFailures failed tries of one name within WindowSeconds, the
// next try waits 1 s after the last failure, each further failure doubling
// the wait up to MaxWaitSeconds. A try while waiting is not checked at all,
// so it neither tells the password nor counts. A success forgets the name's
// failures. An unknown name counts like a wrong password and is answered
// alike, so the answers do not tell which names exist.
//
// The failures live in the database (SysDao, one SysSetting key per name),
// so every workstation sees one count. The clock is the shared reference
// clock unless a test hands in its own.
//
//     LoginThrottle throttle;
//     const LoginThrottle::Attempt attempt = throttle.Login(name, password, info);
//     if (attempt.Outcome == LoginThrottle::Waiting) ...   // attempt.WaitSeconds
class LoginThrottle {
public:
    static constexpr int FreeFailures = 5;
    static constexpr int WindowSeconds = 15 * 60;
    static constexpr int MaxWaitSeconds = 60;

    enum Result { Accepted, Refused, Waiting };
    struct Attempt {
        Result Outcome = Refused;
        int WaitSeconds = 0; // before the next try may be checked (0: at once)
    };
    using Clock = std::function<QDateTime()>;

    // An empty clock: the shared reference clock (ServerClock), else the machine's.
    explicit LoginThrottle(Clock clock = {});

    // SysDao::Login behind the throttle; fills `info` when accepted.
    Attempt Login(const QString& loginName, const QString& password, LoginInfo& info);
    // Seconds before `loginName` may be tried again; 0: now.
    int WaitSeconds(const QString& loginName);

    // The wait after `failures` failed tries within the window.
    static int WaitAfter(int failures);

private:
    qint64 Now() const;

    Clock clock_;
};
