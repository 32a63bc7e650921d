#include "kickscene/scene/LeagueChance.h"

#include "kickscene/LeagueLevelManager.h"
#include "kickscene/scene/ChanceSeed.h"
#include "simulation/MatchSession.h"

void LeagueChance::generate(const LevelDataCondition& c) {
    LeagueLevelManager::MatchPart match;
    match.chanceSeed = &ChanceSeed::current;
    if (MatchSession* running = MatchSession::instance.get())
        match.teammateBuffWorked = &running->moreTeammateBuffWorked;
    LeagueLevelManager::generate(c, match);
}
