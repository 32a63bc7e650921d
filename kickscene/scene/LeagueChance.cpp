/*
 * Gathers what the career and the running match hold into one MatchPart and passes it on with the
 * loaded world and the current attempt's league state.
 */
#include "kickscene/scene/LeagueChance.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/scene/ChanceSeed.h"
#include "simulation/MatchSession.h"

void LeagueChance::generate(const LevelDataCondition& c) {
    LeagueLevelManager::MatchPart match;
    match.chanceSeed = &ChanceSeed::current;
    match.career = CookieForLeague::currentLeagueData().get();
    // Without a career session the fixture keeps MatchPart's default, and without a running match
    // so does the buff flag.
    if (LeagueSession::hasInstance()) match.fixture = LeagueSession::instance().evo().get();
    if (MatchSession* running = MatchSession::instance.get())
        match.teammateBuffWorked = &running->moreTeammateBuffWorked;
    LeagueLevelManager::generate(World::loaded(), c, match, AttemptSession::current().league);
}
