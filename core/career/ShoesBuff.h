#pragma once
// Which buffs the equipped shoes switch on.

#include "core/data/ShoesVO.h"

#include <string>
#include <vector>

class LeagueStatusVO;
struct World;

/**
 * The buffs of the shoes a career has equipped, as world's shoes catalogue describes them, read anew
 * on every call so that a change of equipment counts at once. Without a career (null) every buff is off.
 */
class ShoesBuff {
public:
    /** The equipped shoes in equip order; empty without a career. */
    static std::vector<ShoesVOPtr> usingShoes(const World& world, const LeagueStatusVO* c);
    /** The buff name of each equipped pair, in the same order. */
    static std::vector<std::string> getBuffs(const World& world, const LeagueStatusVO* c);

    static bool canAim(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::canAim); }
    static bool keeperLoseBall(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::keeperLoseBall);
    }
    static bool defenderRescueMiss(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::defenderRescueMiss);
    }
    static bool addCoinWhenWin(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::addCoinWhenWin);
    }
    static bool extraTeammate(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::extraTeammate);
    }
    static bool moveFaster(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::moveFaster); }
    static bool avoidBall(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::avoidBall); }
    static bool defenceBoost(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::defenceBoost);
    }
    static bool attackBoost(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::attackBoost);
    }
    static bool power(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::power); }
    static bool spin(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::spin); }
    static bool drop(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::drop); }
    static bool dribble(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::dribble); }
    static bool volly(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::volly); }
    static bool kickBullEye(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::kickBullEye);
    }
    static bool dragTeammate(const World& world, const LeagueStatusVO* c) {
        return any(world, c, &ShoesVO::dragTeammate);
    }
    static bool superPower(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::superPower); }
    static bool freeRewind(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::freeRewind); }
    static bool manuSpin(const World& world, const LeagueStatusVO* c) { return any(world, c, &ShoesVO::manuSpin); }

private:
    static bool any(const World& world, const LeagueStatusVO* c, bool ShoesVO::*flag);
};
