/*
 * Works out a match's pay in two separate steps: compute turns the result, contract and armed
 * boosts into a MatchReward without booking anything, and pay later books the amounts on the
 * career. One weight, taken from the league's difficulty, scales all the experience awards. Boost
 * extras stay outside totalCoin and totalExp, so whoever calls pay adds them in.
 */
#include "progression/MatchRewardUtil.h"

#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "progression/EnergyControler.h"
#include "services/CoinUtil.h"

#include <cmath>

namespace {

// The products are formed in single precision, then rounded up.
int ceilExp(float n, float perUnit, float r) {
    // With weights 1, 1.5 and 2 only the flat awards of 3 can come out fractional: 3 * 1.5 = 4.5
    // pays 5.
    return static_cast<int>(std::ceil(n * perUnit * r));
}

}  // namespace

float MatchRewardUtil::getExpRatio(const World& world, const LeagueStatusVO& c) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(c.myLeagueIndex);
    // An index that finds no league counts as difficulty 1, so the weight falls back to 1.
    const int d = league ? league->difficulty : 1;
    return d < 2 ? 1.0f : d == 2 ? 1.5f : 2.0f;
}

int MatchRewardUtil::getExpByGoal(int n, float r) {
    return ceilExp(static_cast<float>(n), 10, r);
}
int MatchRewardUtil::getExpByAssit(int n, float r) {
    return ceilExp(static_cast<float>(n), 4, r);
}
int MatchRewardUtil::getExpByMatch(float r) {
    return ceilExp(1, 3, r);
}
int MatchRewardUtil::getExpByPass(int n, float r) {
    return ceilExp(static_cast<float>(n), 2, r);
}
int MatchRewardUtil::getExpByDribble(int n, float r) {
    return ceilExp(static_cast<float>(n), 2, r);
}
int MatchRewardUtil::getExpByMan(float r) {
    return ceilExp(1, 3, r);
}

bool MatchRewardUtil::haveFreeEnergy(const World& world, LeagueStatusVO& c) {
    for (BoughtItemVO* item : c.usingItems()) {
        BoostVOPtr b = world.boosts.getItemVOByID(item->itemID);
        // The positive test also keeps the remainder from dividing by zero. With freeEnergyRound 3
        // and totalUsedRounds 2, this is the third match: 3 % 3 is 0 and the energy is due.
        if (b && b->freeEnergyRound > 0 && (item->totalUsedRounds + 1) % b->freeEnergyRound == 0) return true;
    }
    return false;
}

MatchReward MatchRewardUtil::compute(const World& world, LeagueStatusVO& c, const MatchResult& result, int myTeam,
                                     const BoostVO& expBoost, const BoostVO& coinBoost) {
    MatchReward m;
    const float r = getExpRatio(world, c);
    const int g = result.playerGoals, a = result.playerAssist;
    const ContractVO contract = c.myContract.value_or(ContractVO{});
    m.goalCoins = g * contract.goalAward;
    m.assistCoins = a * contract.assitAward;
    m.salary = contract.salary;
    m.winBonus = result.isWin(myTeam) && ShoesBuff::addCoinWhenWin(world.items(), &c) ? WIN_BONUS : 0;
    m.bullEyeCoins = result.hitBullEye ? BULL_EYE_COINS : 0;
    m.goalExp = getExpByGoal(g, r);
    m.assistExp = getExpByAssit(a, r);
    m.matchExp = getExpByMatch(r);
    m.passExp = getExpByPass(result.passSucess, r);
    m.dribbleExp = getExpByDribble(result.dribbleSucess, r);
    m.manOfMatch = result.isManOfMatch();
    m.manExp = m.manOfMatch ? getExpByMan(r) : 0;
    m.totalCoin = m.winBonus + m.bullEyeCoins + m.salary + m.goalCoins + m.assistCoins;
    m.totalExp = m.matchExp + m.passExp + m.dribbleExp + m.goalExp + m.assistExp + m.manExp;
    // A base of 13 (match 3, one goal 10) with an expBoost of 0.5 gives 6.5, which becomes 6.
    m.extraExp = static_cast<int>(std::nearbyint(m.totalExp * expBoost.expBoost));  // halves to even
    m.extraCoin = coinBoost.addSalary + coinBoost.addGoalAward * g + coinBoost.addAssistAward * a;
    m.freeEnergy = haveFreeEnergy(world, c);
    return m;
}

void MatchRewardUtil::pay(LeagueStatusVO& c, const MatchReward& reward, int coins, int exp) {
    // addEnergy stops at 6, so the free point is lost on a full meter.
    if (reward.freeEnergy) EnergyControler::addEnergy(c, 1);
    CoinUtil::changeCoin(c, coins);
    ExpUtil::addExp(c, exp);
}
