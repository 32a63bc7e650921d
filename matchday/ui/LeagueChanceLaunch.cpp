/*
 * Turns the live match's pending chance into a running kick scene, taking it out of the session
 * first so that it is used once.
 */
#include "matchday/ui/LeagueChanceLaunch.h"

#include "engine/core/Log.h"

#include "kickscene/LeagueLevelManager.h"
#include "kickscene/scene/LeagueChance.h"
#include "kickscene/scene/StartLeagueKickCommand.h"
#include "simulation/MatchSession.h"

bool startPendingLeagueChance() {
    MatchSession* session = MatchSession::instance.get();
    if (!session || !session->pendingChance) {
        eng::Log::warn("the kick scene was asked for without a chance of the live match");
        return false;
    }
    // Copied before the reset; after it, a second call finds nothing pending and returns false.
    const LevelDataCondition chance = *session->pendingChance;
    session->pendingChance.reset();
    LeagueChance::generate(chance);
    StartLeagueKickCommand::excute(false);
    return true;
}
