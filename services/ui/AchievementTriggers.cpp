/*
 * Turns career events into achievement unlocks and counted steps, all sent through
 * AchievementUtil. The handlers keep no state of their own: they judge by their arguments and, for
 * some rules, by the career and its history as they stand at the call. A caller must therefore
 * update those records first if the event is to count.
 */
#include "services/ui/AchievementTriggers.h"

#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "services/ui/AchievementUtil.h"

#include <algorithm>

void AchievementTriggers::onRoundScreenClosed() {
    const auto& r = CookieForLeague::currentLeagueData();
    // The end-of-round runner has moved the counter on by the time its screens close: the first round's
    // screens meet round 2 (or still 1 after a cup match played before it).
    if (r && r->season == 1 && r->round <= 2) AchievementUtil::unlock(AchievementIDS::achievement_first_contract);
}

void AchievementTriggers::onMatchRewardsTaken(int goals, int assists, bool manOfMatch) {
    if (goals > 0) AchievementUtil::increase(AchievementIDS::achievement_1000_goals, goals);
    if (assists > 0) AchievementUtil::increase(AchievementIDS::achievement_500_assists, assists);
    const auto& r = CookieForLeague::currentLeagueData();
    // The goal and assist steps above are sent even without a career; only the star count needs
    // one.
    if (!manOfMatch || !r) return;
    const auto stars =
        std::count_if(r->records.begin(), r->records.end(), [](const RoundRecords& m) { return m.isStarMan; });
    // Strictly more: a count equal to STAR_MAN_ROUNDS does not unlock yet.
    if (stars > STAR_MAN_ROUNDS) AchievementUtil::unlock(AchievementIDS::achievement_10_star_man);
}

void AchievementTriggers::onContractAccepted(int clubID, bool seasonEnd) {
    const auto& r = CookieForLeague::currentLeagueData();
    if (seasonEnd) {
        TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(clubID, r.get());
        if (club && club->star > TOP_CLUB_STARS) AchievementUtil::unlock(AchievementIDS::achievement_top_club);
        // The season counts even when the club lookup finds nothing or no career is loaded.
        AchievementUtil::increase(AchievementIDS::achievement_20_seasons, 1);
    }
    if (!r) return;
    // A missing history becomes an empty list, so neither club streak below can match.
    const std::vector<HistroyVO> seasons =
        CookieForHistory::getHistory(r.get(), r->saveSlotID).value_or(std::vector<HistroyVO>{});
    // The newest n recorded seasons were all played at this club.
    auto newestAt = [&](size_t n) {
        // Keeps the iterator below from going before the start. With teams 5, 8, 8 and clubID 8,
        // newestAt(2) is true and newestAt(4) false, as only three seasons exist.
        if (seasons.size() < n) return false;
        return std::all_of(seasons.end() - static_cast<long>(n), seasons.end(),
                           [clubID](const HistroyVO& h) { return h.team == clubID; });
    };
    if (newestAt(2)) AchievementUtil::unlock(AchievementIDS::achievement_loyalty);
    if (newestAt(4)) AchievementUtil::unlock(AchievementIDS::achievement_local_hero);
}

void AchievementTriggers::onSeasonEndCard(bool leagueTitle, bool topScorer) {
    if (leagueTitle) AchievementUtil::increase(AchievementIDS::achievement_champions_10_times, 1);
    if (topScorer) AchievementUtil::increase(AchievementIDS::achievement_top_scorer_10_times, 1);
}

// Cup titles and top-scorer awards feed the same counters as league ones, so winning both in a
// season adds two steps.
void AchievementTriggers::onCupEndCard(bool cupTitle, bool topScorer) {
    onSeasonEndCard(cupTitle, topScorer);
}

// National cups are told apart by zone and the others by id, so a national cup with id 1 never
// gives the champion cup achievement.
std::string AchievementTriggers::cupTitleAchievement(const CupVO& cup) {
    if (cup.isNationalMatch) {
        switch (cup.zone) {
            case 0:
                return AchievementIDS::achievement_world_champion;
            case 1:
                return AchievementIDS::achievement_euro_champion;
            case 2:
                return AchievementIDS::achievement_copa_america;
            case 3:
                return AchievementIDS::achievement_asia_champion;
            default:
                return "";
        }
    }
    switch (cup.id) {
        case 1:
            return AchievementIDS::achievement_champion_cup;
        case 6:
            return AchievementIDS::achievement_union_cup;
        case 7:
            return AchievementIDS::achievement_lib_cup;
        default:
            return "";
    }
}

void AchievementTriggers::onCupEndCardClosed(const CupVO& cup, bool champion) {
    if (!champion) return;
    const std::string id = cupTitleAchievement(cup);
    // An empty id means the cup has no achievement: a club cup with id 2 unlocks nothing, id 6 the
    // union cup.
    if (!id.empty()) AchievementUtil::unlock(id);
}

void AchievementTriggers::onGoldenBallTaken() {
    AchievementUtil::unlock(AchievementIDS::achievement_golden_ball);
}

// Sent on every purchase reported; no earlier unlock is remembered here.
void AchievementTriggers::onItemBought() {
    AchievementUtil::unlock(AchievementIDS::achievement_nice_boots);
}
