/*
 * Fills a map for lookup by id and a list in file order. Each item is read completely before
 * ConfEntry decides on it: a faulty one is skipped with a warning, a sound one goes through
 * keepById, which keeps map and list in step.
 */
#include "core/data/BoostConfProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"

BoostVOPtr BoostConfProxy::getItemVOByID(int id) const {
    auto it = dic_.find(id);
    return it == dic_.end() ? nullptr : it->second;
}

void BoostConfProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Items>0>item")) {
        // The number also counts skipped items, so it stays the place in the file.
        ConfEntry e(node, source, "item", ++number);
        auto vo = std::make_shared<BoostVO>();
        vo->id = e.requiredInt("id");
        // The id is read first, so ok() speaks for it alone here and later warnings can name it.
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->coins = e.requiredInt("coin");
        vo->gems = e.requiredInt("gems");
        vo->totalRounds = e.requiredInt("rounds");
        vo->expBoost = static_cast<float>(e.requiredNumber("expBoost"));
        vo->freeEnergyRound = e.requiredInt("freeEnergyRound");
        vo->addSalary = e.requiredInt("addSalary");
        vo->addGoalAward = e.requiredInt("addGoalAward");
        vo->addAssistAward = e.requiredInt("addAssistAward");
        vo->useType = e.requiredInt("useType");
        if (!e.accept()) continue;
        if (vo->id < ItemVO::FIRST_BOOST_ID)
            eng::Log::warn(eng::cat(source, ": ", e.label(), " has an id below 100, where the shoes are looked up"));
        keepById(dic_, order_, vo, e, source);
    }
}
