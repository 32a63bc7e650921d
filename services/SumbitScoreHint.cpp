/*
 * Shows a badge from start until a click stores the flag.
 */
#include "services/SumbitScoreHint.h"

#include "engine/core/Object.h"

#include "core/Cookie.h"
#include "core/career/CookieForLeague.h"

bool SumbitScoreHint::shouldShow() {
    const auto& r = CookieForLeague::currentLeagueData();
    // Season 2 with 0 goals shows it; season 1 with 0 goals does not.
    return r && (r->playerGoals() > 0 || r->season > 1) && !Cookie::submitScoreHint();
}

void SumbitScoreHint::start() {
    object().setActive(shouldShow());
}

void SumbitScoreHint::onClick() {
    Cookie::setSubmitScoreHint(true);
    object().setActive(false);
}
