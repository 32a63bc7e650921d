#pragma once
// The clocks of the game. Only the local clock is here so far; the network clock (taken from web
// servers' Date headers) joins it with the online services.

/** Clock readings in seconds since 1970-01-01. */
class GMTTimer {
public:
    /** Seconds from 1970-01-01 to the device's local clock time (UTC plus the local offset). */
    static double nowLocalSeconds();
    /** Minute (0..59) of the local clock time when the app started (taken on the first call); the
     *  kick scene's repeatable random seed adds it. */
    static int localStartTimeMinutes();
};
