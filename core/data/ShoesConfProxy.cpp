/*
 * Reads the shoes catalogue into a map by id and an ordered list, disabled pairs included. Being
 * enabled matters only to itemList, so getItemVOByID still finds a pair that is no longer listed.
 */
#include "core/data/ShoesConfProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"

ShoesVOPtr ShoesConfProxy::getItemVOByID(int id) const {
    auto it = dic_.find(id);
    return it == dic_.end() ? nullptr : it->second;
}

std::vector<ShoesVOPtr> ShoesConfProxy::itemList() const {
    // The filter runs on each call and copies shared pointers, not the shoes, so the result stays
    // valid on its own.
    std::vector<ShoesVOPtr> out;
    for (const ShoesVOPtr& s : order_)
        if (s->enabled) out.push_back(s);
    return out;
}

void ShoesConfProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<ShoesVO>();
        vo->id = e.requiredInt("id");
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->coins = e.requiredInt("coin");
        vo->gems = e.requiredInt("gems");
        vo->totalRounds = e.requiredInt("rounds");
        vo->totalSeconds = e.requiredNumber("totalSeconds");
        // Only the value 1 enables a pair; any other number leaves it out of itemList.
        vo->enabled = e.requiredInt("enabled") == 1;
        vo->productID = e.text("productID");
        // Each row ties an XML child name to the member it sets, so one loop can read them all. A
        // new flag needs a field and a row here, and a row in buffName if it is to give the shoes
        // their name and icon.
        const std::pair<const char*, bool ShoesVO::*> flags[] = {
            {"dribble", &ShoesVO::dribble},
            {"drop", &ShoesVO::drop},
            {"power", &ShoesVO::power},
            {"spin", &ShoesVO::spin},
            {"volly", &ShoesVO::volly},
            {"canAim", &ShoesVO::canAim},
            {"keeperLoseBall", &ShoesVO::keeperLoseBall},
            {"addCoinWhenWin", &ShoesVO::addCoinWhenWin},
            {"extraTeammate", &ShoesVO::extraTeammate},
            {"moveFaster", &ShoesVO::moveFaster},
            {"avoidBall", &ShoesVO::avoidBall},
            {"defenceBoost", &ShoesVO::defenceBoost},
            {"attackBoost", &ShoesVO::attackBoost},
            {"noEnergyLimit", &ShoesVO::noEnergyLimit},
            {"defenderRescueMiss", &ShoesVO::defenderRescueMiss},
            {"kickBullEye", &ShoesVO::kickBullEye},
            {"dragTeammate", &ShoesVO::dragTeammate},
            {"superPower", &ShoesVO::superPower},
            {"freeRewind", &ShoesVO::freeRewind},
        };
        for (const auto& [child, flag] : flags) (*vo).*flag = e.optionalFlag(child);
        if (!e.accept()) continue;

        keepById(dic_, order_, vo, e, source);
    }
}
