/*
 * Turns a career's season and round, and the tier of its league, into the limits, counts and
 * probabilities of a match's chances. Several rules test the early rounds of season 1 first and
 * answer from them alone, asking LeagueDifficulty for the tier only once those rounds are past.
 * Nothing is stored between calls, but some answers are drawn from eng::Random, so asking twice
 * may give two different numbers; a caller that needs one consistent value has to keep it.
 */
#include "kickscene/DifficultyUtil.h"

#include "engine/core/Random.h"

#include "core/career/EncounterVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"

#include <algorithm>

int DifficultyUtil::season(const LeagueStatusVO* career) {
    return career ? career->season : 1;
}

int DifficultyUtil::round(const LeagueStatusVO* career) {
    return career ? career->round : 1;
}

int DifficultyUtil::oneOf(int a, int b) {
    return eng::Random::range(a, b + 1);
}

int DifficultyUtil::LeagueDifficulty(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
    // Tested before the career, so a cup match rates 3 even when career is null.
    if (fixture && !fixture->isLeague()) return 3;
    if (!career) return 1;
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(career->myLeagueIndex);
    return league ? league->difficulty : 1;
}

int DifficultyUtil::getEnemeyMaxGoals(const LeagueStatusVO* career) {
    const int S = season(career), R = round(career);
    if (S == 1 && R < 2) return 0;
    // The rows are tried from the top, so each sees only what the earlier ones let through: season
    // 2 round 3 stops here with 1, round 10 gets 2, round 25 gets 3 and round 26 gets 4.
    if (S <= 3 && R < 4) return 1;
    if (S <= 3 && R <= 10) return 2;
    if (S <= 2 && R <= 25) return 3;
    return 4;
}

int DifficultyUtil::getEnemeyMaxMoreGoals(const World& world, const LeagueStatusVO* career,
                                          const EncounterVO* fixture) {
    const int S = season(career), R = round(career);
    if (S == 1 && R < 4) return 0;
    if (S == 1 && R < 7) return 1;
    if (S == 1 && R <= 20) return 2;
    if (S == 2 && R < 4) return 2;
    return LeagueDifficulty(world, career, fixture) >= 3 ? 4 : 3;
}

float DifficultyUtil::getGoalRatioByPlayerMiss(const World& world, const LeagueStatusVO* career, int miss,
                                               int totalChance, const EncounterVO& evo) {
    // The number of misses at which the factor starts to drop, kept in 1..4. With 5 chances it is
    // 2, so outside the league 0 or 1 misses give 1, 2 give 0.7, 3 give 0.5 and 4 give 0.
    const int a = std::clamp(totalChance - 3, 1, 4);
    if (!evo.isLeague()) {
        if (miss < a) return 1;
        if (miss == a) return 0.7f;
        if (miss == a + 1) return 0.5f;
        return 0;
    }
    const int D = LeagueDifficulty(world, career, &evo);
    // A tier below 1 has to leave here, since D - 1 would index byTier before its first row.
    if (miss < a || D < 1) return 1;
    const int step = miss == a ? 0 : miss == a + 1 ? 1 : 2;
    static const float byTier[3][3] = {{1.0f, 0.95f, 0.9f}, {0.9f, 0.8f, 0.75f}, {0.8f, 0.7f, 0.65f}};
    // Tiers above 3 share the last row. Tier 2 with a + 1 misses reads row 1, step 1: 0.8.
    return byTier[std::min(D, 3) - 1][step];
}

float DifficultyUtil::bigBallSlow(const LeagueStatusVO* career) {
    if (!career || AttemptSession::current().mode != GameMode::LEAGUE) return 1;
    if (career->season == 1) {
        if (career->round < 6) return 0.7f;
        if (career->round < 9) return 0.8f;
        if (career->round < 16) return 0.9f;
    }
    return 1;
}

int DifficultyUtil::getPassFriendNum(const World& world, const LeagueStatusVO* career) {
    // The shoe buff is asked first, so it outranks the early rounds and uses up no random number.
    if (ShoesBuff::extraTeammate(world.items(), career)) return 2;
    if (season(career) == 1 && round(career) < 5) return 1;
    return eng::Random::value() <= 0.3f ? 2 : 1;
}

int DifficultyUtil::getPassDefenderNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
    const int S = season(career), R = round(career);
    if (S == 1 && R < 2) return 1;
    if (S == 1 && R < 4) return 2;
    const int D = LeagueDifficulty(world, career, fixture);
    if (D <= 1) return oneOf(2, 3);
    if (D == 2) return oneOf(3, 4);
    return oneOf(4, 5);
}

bool DifficultyUtil::useWind(const LeagueStatusVO* career) {
    return season(career) > 1 || round(career) > 10;
}

bool DifficultyUtil::ballDontMoveInPass(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
    if (season(career) == 1 && round(career) < 3) return true;
    const float p = LeagueDifficulty(world, career, fixture) >= 3 ? 0.35f : 0.5f;
    return eng::Random::value() <= p;
}

int DifficultyUtil::getDribbleDefenderNum(const World& world, const LeagueStatusVO* career,
                                          const EncounterVO* fixture) {
    if (season(career) == 1 && round(career) < 9) return 1;
    const int D = LeagueDifficulty(world, career, fixture);
    if (D <= 1) return oneOf(1, 2);
    if (D == 2) return oneOf(1, 3);
    return oneOf(2, 3);
}

int DifficultyUtil::getShootDefenderNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
    const int S = season(career), R = round(career);
    if (S == 1 && R < 3) return 1;
    if (S == 1 && R < 5) return 2;
    if (S == 1 && R <= 8) return oneOf(2, 3);
    return LeagueDifficulty(world, career, fixture) >= 3 ? oneOf(3, 5) : oneOf(2, 4);
}

bool DifficultyUtil::noFriendForShoot(const LeagueStatusVO* career) {
    return season(career) == 1 && round(career) <= 1;
}

int DifficultyUtil::getEaseShootTimes(const World& world, const LeagueStatusVO* career, int enemeyTeam) {
    if (season(career) == 1 && round(career) <= 10) return 1;
    TeamVOPtr team = world.teams.getTeamVOByID(enemeyTeam, career);
    // With 0 no shot count is low enough to be easy. It takes an abilityOrder of 5 or less and an
    // initLeagueIndex equal to the career's league; a team that isn't found falls through to 1.
    if (career && team && team->abilityOrder <= 5 && team->initLeagueIndex == career->myLeagueIndex) return 0;
    return 1;
}

int DifficultyUtil::getCornorEnemeyNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
    if (season(career) == 1 && round(career) <= 12) return oneOf(2, 3);
    // The larger count starts at tier 2 here, while getShootDefenderNum waits for tier 3.
    return LeagueDifficulty(world, career, fixture) >= 2 ? oneOf(4, 5) : oneOf(3, 4);
}

bool DifficultyUtil::onlyNormalShoot(const LeagueStatusVO* career) {
    return season(career) == 1 && round(career) <= 3;
}
