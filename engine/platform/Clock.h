#pragma once
// The device's two clocks. The wall clock gives the date and time of day as
// the device is set (the user may move it, so daily gates must not trust it
// alone); the real-time clock counts seconds since the app started, never
// jumps with the wall clock and goes on while the app is in the background.
// Tests replace either one.

#include <functional>

namespace eng {

/** The wall clock, its local time zone and the real-time clock. Main thread. */
class Clock {
public:
    /** Seconds since 1970-01-01 00:00:00 UTC by the device's wall clock (with fractions). */
    static double deviceUtcSeconds();
    /** Seconds the device's local time is ahead of UTC at the instant utcSeconds (east positive). */
    static double localOffsetSeconds(double utcSeconds);
    /** The device's local time as seconds since 1970-01-01 00:00:00 (UTC plus the local offset). */
    static double deviceLocalSeconds();
    /** Seconds since the app started by a monotonic clock. */
    static double realtimeSinceStartup();

    /** Replaces the wall clock: utc gives the UTC seconds, offset the fixed local offset in seconds. */
    static void setDeviceClock(std::function<double()> utc, double offsetSeconds = 0);
    /** Replaces the real-time clock. */
    static void setRealtimeClock(std::function<double()> seconds);
    /** Back to the system's clocks. */
    static void useSystemClocks();
};

}  // namespace eng
