#pragma once
// The season's contract offers.

#include "core/data/TeamVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/**
 * Makes the season's offers once the user's league season is over: his own club's, then one draw per
 * place his scoring earned (5 to 9) among the clubs that may make an offer, and the offer of a club he
 * wishes for. Each offer is priced for the league the club will play in next season, with a bonus by
 * the player's level, and hides the most the club will pay. Main thread.
 */
class AddTeamInvitationCommand {
public:
    /** The most draws, for the league's best scorer. */
    static constexpr int MAX_DRAWS = 9;
    /** The draws of a scorer outside the first five or not listed at all. */
    static constexpr int MIN_DRAWS = 5;
    /** A draw picks among this many of the most demanding eligible clubs. */
    static constexpr int PICK_AMONG = 10;
    /** The most raise over the first offer a club will pay: salary and transfer fee. */
    static constexpr float MAX_SALARY_RAISE = 1.25f;
    static constexpr float MAX_FEE_RAISE = 1.5f;
    /** A club always pays at least this much salary above its first offer. */
    static constexpr int MIN_SALARY_ROOM = 2;

    /** Makes vo's offers once a season: nothing once a contract is signed; a warning and nothing while
     *  the season runs or when the offers exist. True when the offers were made (the career wants a
     *  save; the caller saves). */
    bool exucte(const World& world, LeagueStatusVO& vo);
    /** The offer of club t, priced for its next league (its current one, or the one above or below it
     *  by the zone it stands in). Nothing when t already made an offer. */
    static void addContract(const World& world, LeagueStatusVO& statusVO, const TeamVO& t);
    /** The offer of the user's own club. */
    static void addOwnTeamContract(const World& world, LeagueStatusVO& statusVO);
    /** One draw among the first PICK_AMONG clubs that may make an offer, the most demanding first; a
     *  pick in its league's relegation places makes none. */
    static void addRandomTeamContract(const World& world, LeagueStatusVO& statusVO);
    /** The club the user wishes for joins expectTeams and makes an offer, whether or not it could
     *  make one by the rules (a warning when it already did). The caller saves. */
    static void addExpectTeam(const World& world, LeagueStatusVO& statusVO, int teamID);
    /** Draws for a scorer's place in his league (-1 when not listed): 10 - place, at least 5. */
    static int drawCount(int scorerOrder);
    /** The level bonuses a new offer carries: level / 10 salary, level / 2 transfer fee. */
    static int getExtraSalary(const LeagueStatusVO& statusVO);
    static int getExtraTransferFee(const LeagueStatusVO& statusVO);
};
