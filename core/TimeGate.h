#pragma once
// The rule every time gate shares: the daily award and the training run on the
// network clock, energy recovery, the unlimited-energy item and item limits on
// the device clock. A stored time more than a day ahead of the clock it is read
// against (a wrong Date header, a device clock moved back after a purchase) was
// taken on a wrong clock: it counts as taken now, so the gate restarts from now.
// Never a lock of years, never an extra award.

/** Reads and settles the stored start of a time gate (seconds since 1970-01-01 on the gate's clock). */
struct TimeGate {
    /** How far a stored time may lie ahead of now and still stand (time zones, a late clock). */
    static constexpr double MAX_AHEAD_SECONDS = 86400;

    /** A stored time can stand against now: a number at most MAX_AHEAD_SECONDS ahead of it. */
    static bool plausible(double stored, double now);
    /** The time the gate counts from: stored when plausible, else now. */
    static double start(double stored, double now);
    /** Seconds from the gate's start to now (0 for a time taken on a wrong clock). */
    static double elapsed(double stored, double now) { return now - start(stored, now); }
    /** Rewrites a stored time that cannot stand to now; true when it did (the record wants a save). */
    static bool settle(double& stored, double now);
};
