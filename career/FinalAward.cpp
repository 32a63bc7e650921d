/*
 * Settles a contract once per season: take has judge compare the career with the six targets,
 * counts those shown but missed, lets awardAfter reduce the award and hands the rest to pay. The
 * career's finalAwardGot flag guards both take and pay, so a second call moves no coins.
 */
#include "career/FinalAward.h"

#include "career/HistoryParser.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupVO.h"
#include "services/CoinUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <cmath>

std::array<FinalAward::Check, FinalAward::ROWS> FinalAward::judge(const World& world, const LeagueStatusVO& vo,
                                                                  const ContractVO& c, std::string* cupName) {
    std::array<Check, ROWS> out;
    // A negative teamOrder is met when isInDegrade is false; otherwise lower places are better, so
    // a target of 3 accepts places 1 to 3.
    out[0].met = c.teamOrder < 0 ? !StatisticsUtil::isInDegrade(world, vo, vo.myTeam)
                                 : StatisticsUtil::getTeamOrder(world, vo, vo.myTeam) <= c.teamOrder;
    out[1].met = vo.playerGoals() >= c.goalNum;
    out[2].met = vo.playerAssists() >= c.assistNum;
    const HistoryParser season(world, MakeHistroyVOUtil::make(world, vo));
    // The ratio is rounded to whole percent before comparing: 62 goals from 125 shots give 49.6,
    // hence 50, which meets a target of 0.5.
    out[3].met = static_cast<float>(roundEven(100 * season.playerAccurate())) >= 100 * c.goalRatio;
    out[4].met = static_cast<float>(roundEven(100 * season.passSucessRatio())) >= 100 * c.passRatio;
    const std::vector<const CupStatusVO*> cups = CupSimulator::getAllJoinedCups(vo, vo.myTeam);
    out[5].shown = !cups.empty() && c.cupOrder > 0;
    if (out[5].shown) {
        out[5].met = c.cupOrder >= CupSimulator::getOrder(world, vo.myTeam, cups.front());
        if (cupName) {
            CupVOPtr info = cups.front()->info(world);
            *cupName = info ? info->name : std::string();
        }
    }
    return out;
}

int FinalAward::roundEven(float x) {
    return std::isfinite(x) ? static_cast<int>(std::nearbyint(x)) : 0;
}

int FinalAward::awardAfter(int finalAward, int misses) {
    // The cut becomes whole before it is multiplied: 990 coins with 2 misses lose 148 each and
    // leave 694.
    const int cut = static_cast<int>(MISS_SHARE * static_cast<float>(finalAward));
    return std::max(0, finalAward - cut * misses);
}

FinalAward::Taken FinalAward::pay(LeagueStatusVO& vo, int coins, bool allDone) {
    Taken t;
    if (!vo.finalAwardGot) {
        CoinUtil::changeCoin(vo, coins);
        vo.finishContract = allDone;
        t = {true, coins, allDone};
    }
    vo.finalAwardGot = true;
    return t;
}

FinalAward::Taken FinalAward::take(const World& world, LeagueStatusVO& vo, const ContractVO& c) {
    if (vo.finalAwardGot) return pay(vo, 0, vo.finishContract);
    const std::array<Check, ROWS> checks = judge(world, vo, c);
    const int misses =
        static_cast<int>(std::count_if(checks.begin(), checks.end(), [](const Check& k) { return k.shown && !k.met; }));
    return pay(vo, awardAfter(c.finalAward, misses), misses == 0);
}
