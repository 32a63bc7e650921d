#pragma once
// Which buffs the equipped shoes switch on.

#include "core/data/ShoesVO.h"

#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * The buffs of the shoes a career has equipped, read anew on every call so that a change of
 * equipment counts at once. Without a career (null) every buff is off.
 */
class ShoesBuff {
public:
    /** The equipped shoes in equip order; empty without a career. */
    static std::vector<ShoesVOPtr> usingShoes(const LeagueStatusVO* c);
    /** The buff name of each equipped pair, in the same order. */
    static std::vector<std::string> getBuffs(const LeagueStatusVO* c);

    static bool canAim(const LeagueStatusVO* c) { return any(c, &ShoesVO::canAim); }
    static bool keeperLoseBall(const LeagueStatusVO* c) { return any(c, &ShoesVO::keeperLoseBall); }
    static bool defenderRescueMiss(const LeagueStatusVO* c) { return any(c, &ShoesVO::defenderRescueMiss); }
    static bool addCoinWhenWin(const LeagueStatusVO* c) { return any(c, &ShoesVO::addCoinWhenWin); }
    static bool extraTeammate(const LeagueStatusVO* c) { return any(c, &ShoesVO::extraTeammate); }
    static bool moveFaster(const LeagueStatusVO* c) { return any(c, &ShoesVO::moveFaster); }
    static bool avoidBall(const LeagueStatusVO* c) { return any(c, &ShoesVO::avoidBall); }
    static bool defenceBoost(const LeagueStatusVO* c) { return any(c, &ShoesVO::defenceBoost); }
    static bool attackBoost(const LeagueStatusVO* c) { return any(c, &ShoesVO::attackBoost); }
    static bool power(const LeagueStatusVO* c) { return any(c, &ShoesVO::power); }
    static bool spin(const LeagueStatusVO* c) { return any(c, &ShoesVO::spin); }
    static bool drop(const LeagueStatusVO* c) { return any(c, &ShoesVO::drop); }
    static bool dribble(const LeagueStatusVO* c) { return any(c, &ShoesVO::dribble); }
    static bool volly(const LeagueStatusVO* c) { return any(c, &ShoesVO::volly); }
    static bool kickBullEye(const LeagueStatusVO* c) { return any(c, &ShoesVO::kickBullEye); }
    static bool dragTeammate(const LeagueStatusVO* c) { return any(c, &ShoesVO::dragTeammate); }
    static bool superPower(const LeagueStatusVO* c) { return any(c, &ShoesVO::superPower); }
    static bool freeRewind(const LeagueStatusVO* c) { return any(c, &ShoesVO::freeRewind); }
    static bool manuSpin(const LeagueStatusVO* c) { return any(c, &ShoesVO::manuSpin); }

private:
    static bool any(const LeagueStatusVO* c, bool ShoesVO::*flag);
};
