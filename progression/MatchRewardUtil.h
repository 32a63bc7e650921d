#pragma once
// What one career match pays: coins from the contract (salary, goals,
// assists) and the bonuses, experience from the match, passes, dribbles,
// goals, assists and the man-of-the-match award, weighted by the division's
// level; the extras of the armed boosts; the free energy of a boost.

#include "core/career/MatchResult.h"
#include "core/data/BoostVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/** The match's pay, computed once for the reward screen. */
struct MatchReward {
    int goalCoins = 0, assistCoins = 0, salary = 0, winBonus = 0, bullEyeCoins = 0;
    int goalExp = 0, assistExp = 0, matchExp = 0, passExp = 0, dribbleExp = 0, manExp = 0;
    bool manOfMatch = false;
    int totalCoin = 0;  ///< before boosts
    int totalExp = 0;   ///< before boosts
    int extraExp = 0;   ///< the experience boost's share
    int extraCoin = 0;  ///< the coin boost's pay
    bool freeEnergy = false;
};

/** The reward rules (static). */
class MatchRewardUtil {
public:
    /** Coins of the win bonus (with the shoes that pay it) and of a bull's-eye hit. */
    static constexpr int WIN_BONUS = 100, BULL_EYE_COINS = 200;

    /** The experience weight of the user's league: 1 below difficulty 2, 1.5 at 2, 2 above. */
    static float getExpRatio(const World& world, const LeagueStatusVO& c);
    static int getExpByGoal(int n, float r);
    static int getExpByAssit(int n, float r);
    static int getExpByMatch(float r);
    static int getExpByPass(int n, float r);
    static int getExpByDribble(int n, float r);
    static int getExpByMan(float r);
    /** An equipped boost gives its free energy on this match: its freeEnergyRound divides the matches
     *  played with it, this one included (read before the match is counted against it). */
    static bool haveFreeEnergy(const World& world, LeagueStatusVO& c);
    /** The whole pay of a match for the user's side myTeam, with the armed boosts. */
    static MatchReward compute(const World& world, LeagueStatusVO& c, const MatchResult& result, int myTeam,
                               const BoostVO& expBoost, const BoostVO& coinBoost);
    /** Takes a match's pay as the reward screen shows it: the coins and experience it counted up (the
     *  boosts' extras and a watched video's coins included), and one energy when the reward holds free
     *  energy. Unsaved. */
    static void pay(LeagueStatusVO& c, const MatchReward& reward, int coins, int exp);
};
