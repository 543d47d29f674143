#include "dao/LoginThrottle.h"

#include "dao/ServerClock.h"
#include "dao/SysDao.h"
#include "dao/Transaction.h"

#include <algorithm>

namespace {

// The failures still inside the window before `now`, oldest first.
QList<qint64> Recent(const QList<qint64>& failures, qint64 now) {
    QList<qint64> recent;
    for (qint64 time : failures)
        if (now - time < LoginThrottle::WindowSeconds)
            recent << time;
    std::sort(recent.begin(), recent.end());
    return recent;
}

int Remaining(const QList<qint64>& recent, qint64 now) {
    const int wait = LoginThrottle::WaitAfter(static_cast<int>(recent.size()));
    if (wait == 0)
        return 0;
    // A clock set back never makes the wait longer than it is.
    return static_cast<int>(std::clamp<qint64>(recent.last() + wait - now, 0, wait));
}

} // namespace

LoginThrottle::LoginThrottle(Clock clock) : clock_(std::move(clock)) {
    if (!clock_)
        clock_ = [] { return ServerClock::Current().Now().value_or(QDateTime::currentDateTime()); };
}

qint64 LoginThrottle::Now() const {
    return clock_().toSecsSinceEpoch();
}

int LoginThrottle::WaitAfter(int failures) {
    if (failures < FreeFailures)
        return 0;
    const int doublings = failures - FreeFailures;
    return doublings >= 6 ? MaxWaitSeconds : std::min(MaxWaitSeconds, 1 << doublings);
}

int LoginThrottle::WaitSeconds(const QString& loginName) {
    const qint64 now = Now();
    return Remaining(Recent(SysDao().GetLoginFailures(loginName), now), now);
}

LoginThrottle::Attempt LoginThrottle::Login(const QString& loginName, const QString& password,
                                            LoginInfo& info) {
    const qint64 now = Now();
    SysDao dao;
    // Read, check and count in one transaction: two workstations trying the
    // same name at once both count.
    Transaction transaction;
    QList<qint64> recent = Recent(dao.GetLoginFailures(loginName), now);
    if (const int wait = Remaining(recent, now); wait > 0) {
        transaction.Commit();
        return {Waiting, wait};
    }
    LoginInfo found;
    if (dao.Login(loginName, password, found) == SysDao::LoginOk) {
        dao.SetLoginFailures(loginName, {});
        transaction.Commit();
        info = found;
        return {Accepted, 0};
    }
    recent << now;
    // The doubling stops at the longest wait; older tries add nothing.
    while (recent.size() > FreeFailures + 7)
        recent.removeFirst();
    dao.SetLoginFailures(loginName, recent);
    // Names tried once and given up do not pile up.
    dao.DropLoginFailuresBefore(now - WindowSeconds);
    transaction.Commit();
    return {Refused, Remaining(recent, now)};
}
