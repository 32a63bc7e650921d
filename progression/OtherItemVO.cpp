/*
 * Derives a good's texts and picture from its flags, checked in the same order in each method so
 * that they agree on one kind. Two kinds keep name and description in a single text, split at the
 * first bar.
 */
#include "progression/OtherItemVO.h"

#include "core/LM.h"

namespace {

// Without a bar, find returns npos and the whole text becomes the name.
std::string before(const std::string& text) {
    return text.substr(0, text.find('|'));
}

std::string after(const std::string& text) {
    size_t bar = text.find('|');
    // Without a bar the description is empty; "A|B|C" gives "B|C".
    return bar == std::string::npos ? std::string() : text.substr(bar + 1);
}

}  // namespace

std::string OtherItemVO::name() const {
    if (noAds) return before(LM::getText("buff_noAds"));
    if (noEnergyLimit) return before(LM::getText("buff_noEnergyLimit"));
    if (energyRecoverFast) return LM::getText("energyRevFastTitle");
    if (cele1) return LM::getText("cele1");
    return {};
}

std::string OtherItemVO::desc() const {
    if (noAds) return after(LM::getText("buff_noAds"));
    if (noEnergyLimit) return after(LM::getText("buff_noEnergyLimit"));
    if (energyRecoverFast) return LM::getText("energyRevFast");
    if (cele1) return LM::getText("cele1");
    return {};
}

std::string OtherItemVO::icon() const {
    if (noAds) return "buffs/noAds";
    if (noEnergyLimit) return "buffs/noEnergyLimit";
    if (energyRecoverFast) return "buffs/energyRecoverFast";
    if (cele1) return "buffs/cele1";
    return {};
}
