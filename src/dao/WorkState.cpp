#include "dao/WorkState.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace WorkState {

namespace {

constexpr std::array NotWorked = {Leave, SickLeave, Absent};
constexpr std::array LateStates = {Late, LateEarly, NoIn, NoInEarly};
constexpr std::array EarlyStates = {Early, LateEarly, InOnTime, InLate};
// Days whose clock-in was late: clocking out again keeps the mark.
constexpr std::array LateIn = {InLate, Late, LateEarly};

template <std::size_t N> bool Holds(const std::array<int, N>& states, int state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

template <std::size_t N> QString List(const std::array<int, N>& states) {
    QStringList texts;
    for (int state : states)
        texts << QString::number(state);
    return texts.join(QLatin1Char(','));
}

int InOut(bool late, bool early) {
    if (late)
        return early ? LateEarly : Late;
    return early ? Early : Normal;
}

} // namespace

bool IsLateIn(QTime in, const EmployeeSettingInfo& hours) {
    return in >= hours.WorkTime;
}

bool IsEarlyOut(QTime out, const EmployeeSettingInfo& hours) {
    return out < hours.OffWorkTime;
}

int AfterClockIn(QTime in, std::optional<QTime> out, const EmployeeSettingInfo& hours) {
    const bool late = IsLateIn(in, hours);
    if (!out)
        return late ? InLate : InOnTime;
    return InOut(late, IsEarlyOut(*out, hours));
}

int AfterClockOut(std::optional<int> rowState, bool clockedIn, QTime out,
                  const EmployeeSettingInfo& hours) {
    const bool early = IsEarlyOut(out, hours);
    if (!rowState || !clockedIn)
        return early ? NoInEarly : NoIn;
    return InOut(Holds(LateIn, *rowState), early);
}

QString NotWorkedList() {
    return List(NotWorked);
}

QString LateList() {
    return List(LateStates);
}

QString EarlyList() {
    return List(EarlyStates);
}

} // namespace WorkState
