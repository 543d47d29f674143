/*
 * Classifies a day's clock-in and clock-out times into a WorkState id, and renders the state
 * groups as comma-separated id lists for SQL in clauses.
 */
#include "dao/WorkState.h"

#include <QStringList>

#include <array>

namespace WorkState {

namespace {

constexpr std::array NotWorked = {Leave, SickLeave, Absent};
constexpr std::array LateStates = {Late, LateEarly, NoIn, NoInEarly};
constexpr std::array EarlyStates = {Early, LateEarly, InOnTime, InLate};

// Example: NotWorked gives 31,32,33.
template <std::size_t N> QString List(const std::array<int, N>& states) {
    QStringList texts;
    for (int state : states)
        texts << QString::number(state);
    return texts.join(QLatin1Char(','));
}

// Used only once both times are known.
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

// Example: in at 9:05 with a 9:00 start and no out gives InLate; no in with an out before the end
// gives NoInEarly; neither given gives NoIn.
int OfDay(std::optional<QTime> in, std::optional<QTime> out, const EmployeeSettingInfo& hours) {
    if (!in)
        return out && IsEarlyOut(*out, hours) ? NoInEarly : NoIn;
    const bool late = IsLateIn(*in, hours);
    if (!out)
        return late ? InLate : InOnTime;
    return InOut(late, IsEarlyOut(*out, hours));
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
