#pragma once
// The clocks of the game: the device's local clock and the network clock. The network clock's
// time comes from web servers' Date headers (the online services fetch it and hand it over with
// setNetworkTime); until then it reads the device's own time and isReady is false.

/** Clock readings in seconds since 1970-01-01. */
class GMTTimer {
public:
    /** Whether the network time has been obtained. */
    static bool isReady() { return ready_; }
    /** Seconds from 1970-01-01 to the network time (the device's UTC time while none is known). */
    static double nowServerSeconds();
    /** Takes a network time (seconds since 1970-01-01, UTC) obtained now; the clock runs on from it. */
    static void setNetworkTime(double serverSeconds);
    /** Forgets the network time (tests). */
    static void resetNetworkTime();
    /** Seconds from 1970-01-01 to the device's local clock time (UTC plus the local offset). */
    static double nowLocalSeconds();
    /** Minute (0..59) of the local clock time when the app started (taken on the first call); the
     *  kick scene's repeatable random seed adds it. */
    static int localStartTimeMinutes();
    /** Pins the start minute (0..59) that localStartTimeMinutes reads, so tests and a bug's
     *  reproduction lay out the same chances whatever the clock; a negative value unpins. */
    static void pinStartMinutes(int minutes) { pinnedMinutes_ = minutes < 0 ? -1 : minutes % 60; }

private:
    static inline bool ready_ = false;
    static inline int pinnedMinutes_ = -1;  ///< the pinned start minute, -1 when none
    static inline double offset_ = 0;  ///< network time minus the device's UTC time, seconds
};
