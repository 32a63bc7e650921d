/*
 * Works through an occasion's outcome step by step, each behind its own flags, so an occasion that
 * was not played skips mail and save but can still clear kits and close the overlay.
 */
#include "matchday/ui/RoundFollowUps.h"

#include "career/HandleMailCommand.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/AsynLoadingView.h"

void runRoundFollowUps(const RoundOutcome& outcome) {
    using Occasion = RoundOutcome::Occasion;
    // The follow-ups act on the career in memory, the one the rule worked on.
    const auto& career = CookieForLeague::currentLeagueData();
    if (outcome.played && career) {
        if (outcome.occasion == Occasion::LEAGUE_ROUND || outcome.occasion == Occasion::CUP_ROUND)
            HandleMailCommand().excute(World::loaded(), *career);
        else if (outcome.occasion == Occasion::SEASON_START)
            HandleMailCommand(HandleMailCommand::Occasion::SEASON_START).excute(World::loaded(), *career);
    }
    if (outcome.userMatch) {
        LeagueSession::clearKits();
    }
    // Kept after the mail rules so that whatever they change in the career is part of the save.
    if (outcome.saveNow && outcome.played) CookieForLeague::saveCurrentLeague(true);
    if (outcome.handBack) AsynLoadingView::close();
}
