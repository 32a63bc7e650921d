#include "kickscene/DifficultyUtil.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/GameSession.h"

float DifficultyUtil::bigBallSlow() {
    const auto& d = CookieForLeague::currentLeagueData();
    if (!d || GameSession::mode != GameMode::LEAGUE) return 1;
    if (d->season == 1) {
        if (d->round < 6) return 0.7f;
        if (d->round < 9) return 0.8f;
        if (d->round < 16) return 0.9f;
    }
    return 1;
}
