/*
 * Keeps a process-wide pointer to an installed clock and falls back to a static LocalClock;
 * Install returns the previous one so callers can restore it.
 */
#include "dao/ServerClock.h"

namespace {

ServerClock* installed = nullptr;

} // namespace

ServerClock& ServerClock::Current() {
    static LocalClock local;
    return installed ? *installed : local;
}

ServerClock* ServerClock::Install(ServerClock* clock) {
    ServerClock* previous = installed;
    installed = clock;
    return previous;
}

std::optional<QDateTime> LocalClock::Now() {
    QDateTime now = QDateTime::currentDateTime();
    // Attendance keeps whole seconds.
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    return now;
}
