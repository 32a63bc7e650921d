/*
 * Reads the nation entries into a map by id and a list in file order, both filled through
 * keepById.
 */
#include "core/data/NationConfProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"

NationVOPtr NationConfProxy::getNationByID(int id) const {
    auto it = dic_.find(id);
    return it == dic_.end() ? nullptr : it->second;
}

void NationConfProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Nations>0>Nation")) {
        ConfEntry e(node, source, "Nation", ++number);
        auto vo = std::make_shared<NationVO>();
        vo->id = e.requiredInt("id");
        // The entry is labelled with its id only once that id was read without fault.
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->zone = e.requiredInt("zone");
        vo->name = e.text("name");
        vo->nick = e.text("nick");
        vo->flag = e.text("flag");
        vo->order = e.requiredInt("order");
        // A refused entry is skipped before either container sees it.
        if (!e.accept()) continue;
        keepById(dic_, list_, vo, e, source);
    }
}
