#pragma once

#include <chrono>
#include <cmath>

namespace wm {

/// Real time since it was made, for the log and the benchmarks. The game itself goes by `Time`.
class Stopwatch {
public:
    /// To the microsecond.
    double Milliseconds() const { return std::round(Microseconds()) / 1000; }
    double Microseconds() const { return std::chrono::duration<double, std::micro>(Clock::now() - mStart).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point mStart = Clock::now();
};

}  // namespace wm
