#pragma once
// One pair of shoes with its buff flags.

#include "core/data/ItemVO.h"

#include <string>

/** A pair of shoes, read from "conf/league/shoes". */
class ShoesVO : public ItemVO {
public:
    bool enabled = true;  ///< listed in the shop
    // The five skill shoes: each raises one kick skill.
    bool power = false, dribble = false, spin = false, drop = false, volly = false;
    // Buffs.
    bool canAim = false, keeperLoseBall = false, addCoinWhenWin = false, extraTeammate = false, moveFaster = false,
         avoidBall = false, defenceBoost = false, noEnergyLimit = false, defenderRescueMiss = false,
         attackBoost = false, kickBullEye = false, dragTeammate = false, superPower = false, freeRewind = false,
         manuSpin = false;

    /** The key word of the first flag set, in the buff order (canAim first, spin last); empty with none. */
    std::string buffName() const;
    /** The part before the first "|" of the text "buff_" + buffName. */
    std::string name() const override;
    /** The part of that text after the first "|", up to the next "|". */
    std::string desc() const;
    /** "buffs/" + buffName. */
    std::string icon() const override { return "buffs/" + buffName(); }
    int type() const override { return SHOES; }
    /** One of the five skill flags is set. */
    bool isBoostSkill() const { return power || dribble || spin || drop || volly; }
};

using ShoesVOPtr = std::shared_ptr<const ShoesVO>;
