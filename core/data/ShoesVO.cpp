/*
 * Reduces the buff flags to one key word and uses it to look up a text whose parts, split by "|",
 * give the name and the description.
 */
#include "core/data/ShoesVO.h"

#include "core/LM.h"

#include <utility>

std::string ShoesVO::buffName() const {
    // The row order is the priority: a pair with both canAim and power set is named after canAim.
    const std::pair<bool, const char*> order[] = {
        {canAim, "canAim"},
        {keeperLoseBall, "keeperLoseBall"},
        {addCoinWhenWin, "addCoinWhenWin"},
        {extraTeammate, "extraTeammate"},
        {moveFaster, "moveFaster"},
        {avoidBall, "avoidBall"},
        {defenceBoost, "defenceBoost"},
        {attackBoost, "attackBoost"},
        {noEnergyLimit, "noEnergyLimit"},
        {defenderRescueMiss, "defenderRescueMiss"},
        {kickBullEye, "kickBullEye"},
        {dragTeammate, "dragTeammate"},
        {superPower, "superPower"},
        {freeRewind, "freeRewind"},
        {manuSpin, "manuSpin"},
        {power, "power"},
        {dribble, "dribble"},
        {drop, "drop"},
        {volly, "volly"},
        {spin, "spin"},
    };
    for (const auto& [set, word] : order)
        if (set) return word;
    return {};
}

std::string ShoesVO::name() const {
    std::string text = LM::getText("buff_" + buffName());
    // Without a bar, find returns npos and substr keeps the whole text as the name.
    return text.substr(0, text.find('|'));
}

std::string ShoesVO::desc() const {
    std::string text = LM::getText("buff_" + buffName());
    size_t bar = text.find('|');
    if (bar == std::string::npos) return {};
    size_t next = text.find('|', bar + 1);
    // For "A|B|C" this gives "B"; with no second bar it runs to the end of the text.
    return text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
}
