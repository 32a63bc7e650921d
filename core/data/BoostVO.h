#pragma once
// A boost: raises the rewards of career matches while it lasts. A coin boost
// ("agent") pays coins per match, goal and assist; every other boost is an
// experience boost ("trainer").

#include "core/data/ItemVO.h"

/** A boost, read from "conf/league/boost"; one created empty stands for no boost. */
class BoostVO : public ItemVO {
public:
    int addSalary = 0;        ///< coins added to every career match's pay
    int addGoalAward = 0;     ///< coins per goal of the player
    int addAssistAward = 0;   ///< coins per assist of the player
    float expBoost = 0;       ///< share of the match experience added (0.2 adds a fifth)
    int freeEnergyRound = 0;  ///< one free energy every this many matches; 0 never

    /** A coin boost: addSalary above 0. */
    bool isBoostCoin() const { return addSalary > 0; }
    /** The text of "agent" + id for a coin boost, else of "trainer" + id. */
    std::string name() const override;
    /** "items/coinBoost" + id for a coin boost, else "items/expBoost" + id. */
    std::string icon() const override;
    int type() const override { return BOOST; }
    bool canUseOnlyOne() const override { return true; }
};

using BoostVOPtr = std::shared_ptr<const BoostVO>;
