/*
 * Signs an offer for the current career. The checks come first and change nothing; then the
 * contract is stored and saved, and only after that are the achievements worked out from the club
 * and the career's history.
 */
#include "career/ui/AcceptNewContractCommand.h"

#include "engine/core/Log.h"

#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "services/ui/AchievementUtil.h"

bool AcceptNewContractCommand::excute(const PendingContractVO& vo) {
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career) return false;
    if (vo.closed) {
        eng::Log::warn(eng::cat("the contract of team ", vo.team, " is closed and can't be signed"));
        return false;
    }
    if (career->nextContract) {
        eng::Log::warn(eng::cat("You have accepted a contract ", career->nextContract->team));
        return false;
    }
    career->nextContract = vo;
    CookieForLeague::saveCurrentLeague(true);

    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(vo.team, career.get());
    if (team && team->star > TOP_CLUB_STARS) AchievementUtil::unlock(AchievementIDS::achievement_top_club);
    // A career without history counts as an empty list, so the loop below does not run.
    const std::vector<HistroyVO> history =
        CookieForHistory::getHistory(career.get(), career->saveSlotID).value_or(std::vector<HistroyVO>{});
    // Starts at 1 for the coming season. If the two newest history entries are for this club, the
    // count reaches 3 and earns the first loyalty award; an entry for another club ends the run.
    int seasons = 1;
    for (auto it = history.rbegin(); it != history.rend() && it->team == vo.team; ++it) {
        ++seasons;
        if (seasons == LOYAL_SEASONS) AchievementUtil::unlock(AchievementIDS::achievement_loyalty);
        if (seasons == LOCAL_HERO_SEASONS) {
            AchievementUtil::unlock(AchievementIDS::achievement_local_hero);
            break;
        }
    }
    // Reached once for each contract signed, since refusals return earlier.
    AchievementUtil::increase(AchievementIDS::achievement_20_seasons, 1);
    return true;
}
