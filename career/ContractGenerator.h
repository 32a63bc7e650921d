#pragma once
// Prices a contract from a club's strength and the league it plays in.

#include "core/career/ContractVO.h"
#include "core/data/TeamVO.h"
#include "core/data/World.h"

#include <string>

class LeagueStatusVO;

/**
 * New contract terms for a player of a club: transfer fee, pay per match, goal and assist, the final
 * award and the season's targets, all by the club's strength rank within its initial league and the
 * level of the league it plays in (a club playing above its initial league prices as a weaker one, a
 * club below it as the strongest). One generator per call.
 */
class ContractGenerator {
public:
    /** A generator over the world's clubs, leagues and cups that judges the cup target by career (the
     *  career in memory, or null for none). */
    ContractGenerator(const World& world, const LeagueStatusVO* career) : world_(world), career_(career) {}

    /** The terms for club teamID playing in nowLeagueIndex; empty terms (warning) for an unknown club. */
    ContractVO generate(int teamID, const std::string& nowLeagueIndex);
    /** The club will play a club cup next season: by its current table place once career's league
     *  season is over (cups of the running season), else (also without a career) by its strength among
     *  the initial teams of its initial league (every configured cup). */
    static bool isTeamWillJoinCupInNextSeason(const World& world, const LeagueStatusVO* career, int team);

    /** The strength share a club playing above its initial league prices with. */
    static constexpr float UP_TEAM_PERCENT = 0.7f;

    ContractVO vo;                ///< the terms being filled
    TeamVOPtr teamVO;             ///< the club
    int nowLeagueLV = 0;          ///< level of the league played in (1 = top division)
    int orgLeagueLV = 0;          ///< level of the club's initial league
    int myOrder = 0;              ///< the club's strength rank, 1 = strongest
    int totalTeamNum = 0;         ///< teams of the initial league
    int totalRounds = 0;          ///< rounds of the league played in
    float myOrderPercent = 0;     ///< rank share 0 (strongest) .. 1 (weakest) in the initial league
    float myOrderPercentNow = 0;  ///< the share the terms are priced with
    bool isUpTeam() const { return nowLeagueLV < orgLeagueLV; }
    bool isDownTeam() const { return nowLeagueLV > orgLeagueLV; }

private:
    void setTeamOrder();

    World world_;
    const LeagueStatusVO* career_;
};
