/*
 * Rests every decision on plausible(), so start() and settle() agree on which times stand.
 */
#include "core/TimeGate.h"

#include <cmath>

bool TimeGate::plausible(double stored, double now) {
    // With now at 1000, a stored 87400 still stands and 87401 does not.
    return std::isfinite(stored) && stored - now <= MAX_AHEAD_SECONDS;
}

double TimeGate::start(double stored, double now) {
    return plausible(stored, now) ? stored : now;
}

bool TimeGate::settle(double& stored, double now) {
    if (plausible(stored, now)) return false;
    stored = now;
    return true;
}
