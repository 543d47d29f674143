#pragma once

#include <QDateTime>

#include <optional>

// The reference clock of attendance: one time for every workstation that
// shares the database. With the database file on this machine it is the
// local clock; a server engine installs one that asks its server. Tests
// install a fixed time.
class ServerClock {
public:
    virtual ~ServerClock() = default;

    // The reference date and time, to the second; none when it cannot be read.
    virtual std::optional<QDateTime> Now() = 0;

    // The clock in use: the last one installed, else the local clock.
    static ServerClock& Current();
    // Makes `clock` (not owned) current; nullptr goes back to the local clock.
    // Returns the clock installed before (nullptr: the local one).
    static ServerClock* Install(ServerClock* clock);
};

// The machine's own clock.
class LocalClock : public ServerClock {
public:
    std::optional<QDateTime> Now() override;
};
