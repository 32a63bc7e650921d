#pragma once
// Which buffs the equipped shoes switch on.

#include "core/data/ShoesVO.h"

#include <string>
#include <vector>

/**
 * The buffs of the equipped shoes of the career in memory, read anew on every call so that a change
 * of equipment counts at once. Without a career every buff is off. Main thread.
 */
class ShoesBuff {
public:
    /** The equipped shoes in equip order; empty without a career. */
    static std::vector<ShoesVOPtr> usingShoes();
    /** The buff name of each equipped pair, in the same order. */
    static std::vector<std::string> getBuffs();

    static bool canAim() { return any(&ShoesVO::canAim); }
    static bool keeperLoseBall() { return any(&ShoesVO::keeperLoseBall); }
    static bool defenderRescueMiss() { return any(&ShoesVO::defenderRescueMiss); }
    static bool addCoinWhenWin() { return any(&ShoesVO::addCoinWhenWin); }
    static bool extraTeammate() { return any(&ShoesVO::extraTeammate); }
    static bool moveFaster() { return any(&ShoesVO::moveFaster); }
    static bool avoidBall() { return any(&ShoesVO::avoidBall); }
    static bool defenceBoost() { return any(&ShoesVO::defenceBoost); }
    static bool attackBoost() { return any(&ShoesVO::attackBoost); }
    static bool power() { return any(&ShoesVO::power); }
    static bool spin() { return any(&ShoesVO::spin); }
    static bool drop() { return any(&ShoesVO::drop); }
    static bool dribble() { return any(&ShoesVO::dribble); }
    static bool volly() { return any(&ShoesVO::volly); }
    static bool kickBullEye() { return any(&ShoesVO::kickBullEye); }
    static bool dragTeammate() { return any(&ShoesVO::dragTeammate); }
    static bool superPower() { return any(&ShoesVO::superPower); }
    static bool freeRewind() { return any(&ShoesVO::freeRewind); }
    static bool manuSpin() { return any(&ShoesVO::manuSpin); }

private:
    static bool any(bool ShoesVO::*flag);
};
