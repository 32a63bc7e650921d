/*
 * Walks from the object up through its parents and returns the first live component that is a
 * picker.
 */
#include "career/IChooseLeagueOrTeam.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

IChooseLeagueOrTeam* IChooseLeagueOrTeam::above(eng::Object& o) {
    for (eng::Object* at = &o; at; at = at->parent())
        for (const auto& c : at->components())
            if (c->alive())
                if (auto* p = dynamic_cast<IChooseLeagueOrTeam*>(c.get())) return p;
    return nullptr;
}
