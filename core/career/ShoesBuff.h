#pragma once
// Which buffs the equipped shoes switch on.

#include "core/data/ShoesVO.h"

#include <string>
#include <vector>

class LeagueStatusVO;
class ItemConfProxy;

/**
 * The buffs of the shoes a career has equipped, as world's shoes catalogue describes them, read anew
 * on every call so that a change of equipment counts at once. Without a career (null) every buff is off.
 */
class ShoesBuff {
public:
    /** The equipped shoes in equip order; empty without a career. */
    static std::vector<ShoesVOPtr> usingShoes(const ItemConfProxy& items, const LeagueStatusVO* c);
    /** The buff name of each equipped pair, in the same order. */
    static std::vector<std::string> getBuffs(const ItemConfProxy& items, const LeagueStatusVO* c);

    static bool canAim(const ItemConfProxy& items, const LeagueStatusVO* c) { return any(items, c, &ShoesVO::canAim); }
    static bool keeperLoseBall(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::keeperLoseBall);
    }
    static bool defenderRescueMiss(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::defenderRescueMiss);
    }
    static bool addCoinWhenWin(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::addCoinWhenWin);
    }
    static bool extraTeammate(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::extraTeammate);
    }
    static bool moveFaster(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::moveFaster);
    }
    static bool avoidBall(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::avoidBall);
    }
    static bool defenceBoost(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::defenceBoost);
    }
    static bool attackBoost(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::attackBoost);
    }
    static bool power(const ItemConfProxy& items, const LeagueStatusVO* c) { return any(items, c, &ShoesVO::power); }
    static bool spin(const ItemConfProxy& items, const LeagueStatusVO* c) { return any(items, c, &ShoesVO::spin); }
    static bool drop(const ItemConfProxy& items, const LeagueStatusVO* c) { return any(items, c, &ShoesVO::drop); }
    static bool dribble(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::dribble);
    }
    static bool volly(const ItemConfProxy& items, const LeagueStatusVO* c) { return any(items, c, &ShoesVO::volly); }
    static bool kickBullEye(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::kickBullEye);
    }
    static bool dragTeammate(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::dragTeammate);
    }
    static bool superPower(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::superPower);
    }
    static bool freeRewind(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::freeRewind);
    }
    static bool manuSpin(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return any(items, c, &ShoesVO::manuSpin);
    }

private:
    static bool any(const ItemConfProxy& items, const LeagueStatusVO* c, bool ShoesVO::*flag);
};
