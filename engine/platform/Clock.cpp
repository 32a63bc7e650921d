/*
 * Serves wall-clock, local-offset and monotonic time as seconds in a double, from the system or
 * from replacement functions kept in one shared static. The replacements are tested at every
 * reading, so a swap takes effect at once. The start point is pinned while the program loads,
 * before anything asks for it.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {

namespace {

struct Clocks {
    std::function<double()> utc;
    double offset = 0;
    std::function<double()> realtime;
};

Clocks& clocks() {
    static Clocks c;
    return c;
}

const std::chrono::steady_clock::time_point& startPoint() {
    static const std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
    return t;
}

// Taken when the program loads, so the real-time clock counts from the start of the app.
[[maybe_unused]] const auto& g_start = startPoint();

}  // namespace

double Clock::deviceUtcSeconds() {
    if (clocks().utc) return clocks().utc();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::localOffsetSeconds(double utcSeconds) {
    // A replaced wall clock has one fixed offset for every instant; only the system path looks up
    // the time zone, so there daylight saving follows utcSeconds.
    if (clocks().utc) return clocks().offset;
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<double>(local.tm_gmtoff);
}

double Clock::deviceLocalSeconds() {
    // Read once, so that the offset belongs to the same instant: 1000000 at two hours east gives
    // 1007200.
    const double utc = deviceUtcSeconds();
    return utc + localOffsetSeconds(utc);
}

double Clock::realtimeSinceStartup() {
    if (clocks().realtime) return clocks().realtime();
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - startPoint()).count();
}

void Clock::setDeviceClock(std::function<double()> utc, double offsetSeconds) {
    // An empty function brings the system clock back, and the offset is then ignored.
    clocks().utc = std::move(utc);
    clocks().offset = offsetSeconds;
}

void Clock::setRealtimeClock(std::function<double()> seconds) {
    clocks().realtime = std::move(seconds);
}

void Clock::useSystemClocks() {
    clocks().utc = nullptr;
    clocks().offset = 0;
    clocks().realtime = nullptr;
}

}  // namespace eng
