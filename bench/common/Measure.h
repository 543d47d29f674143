#pragma once

// What the benches share: a series of timings and the process's memory.

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench {

// Timings of one measurement over the runs.
struct Series {
    std::vector<double> Values;
    void Add(double v) { Values.push_back(v); }
    double Median() const {
        std::vector<double> v = Values;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    double Min() const { return *std::min_element(Values.begin(), Values.end()); }
    double Max() const { return *std::max_element(Values.begin(), Values.end()); }
};

// A figure of /proc/self/status in KB, e.g. Kb("VmHWM:").
inline long Kb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<int>(std::strlen(key)))
                .trimmed()
                .split(' ')
                .first()
                .toLong();
    return 0;
}

} // namespace bench
