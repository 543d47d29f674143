#pragma once

#include "dao/EmployeeSettingInfo.h"

#include <QString>
#include <QTime>

#include <optional>

// The attendance states of a day (Codes ids of the "WorkState" list) and how
// clocking in and out moves a day between them. Any state of the list may
// also be set by hand.
namespace WorkState {

inline constexpr int Late = 28;      // late clock-in, clock-out at or after the end
inline constexpr int Early = 29;     // clock-in on time, clock-out before the end
inline constexpr int LateEarly = 30; // late clock-in and early clock-out
inline constexpr int Leave = 31;     // 事假, set by hand
inline constexpr int SickLeave = 32; // 病假, set by hand
inline constexpr int Absent = 33;    // 旷工, set by hand
inline constexpr int Normal = 34;    // on time in and out
inline constexpr int InOnTime = 35;  // clocked in before the start, not yet out
inline constexpr int InLate = 36;    // clocked in at or after the start, not yet out
inline constexpr int NoIn = 37;      // no clock-in, clock-out at or after the end
inline constexpr int NoInEarly = 38; // no clock-in, clock-out before the end

// A clock-in at `in` exactly at the start time is late; a clock-out before
// the end time is early.
bool IsLateIn(QTime in, const EmployeeSettingInfo& hours);
bool IsEarlyOut(QTime out, const EmployeeSettingInfo& hours);

// The state of a day from its first clock-in and its last clock-out (at
// least one of them given): late and early as the times say, a missing
// clock-in 37/38, a missing clock-out 35/36. A state set by hand before
// gives way to the times at the next clocking.
int OfDay(std::optional<QTime> in, std::optional<QTime> out, const EmployeeSettingInfo& hours);

// How a month counts a day, as lists for "WorkState in (...)": leave, sick
// leave and absence are not worked days; a missing clock-in counts as late,
// a missing clock-out as early.
QString NotWorkedList();
QString LateList();
QString EarlyList();

} // namespace WorkState
