#pragma once
// The round skipper as the career screens start it: behind the
// "simuEndSeason" progress overlay, with the round follow-ups.

#include "simulation/SkipNoMeRound.h"

#include <functional>

/** Starts the round skipper (SkipNoMeRound::create) on the career in memory with runRoundFollowUps as its follow-ups
 * and the progress overlay as what it shows: the overlay goes up on the skipper's first frame at 1 %, shows the
 * progress as each league round starts and goes with the skipper. None while a skipper runs. */
SkipNoMeRound* startRoundSkip(std::function<void()> callBack);
