#pragma once
// The countdown of the unlimited-energy item on the top status bar.

#include "engine/core/Component.h"

#include <string>

/** Writes the time left of the unlimited-energy item into its child "Text" every frame from the first
 *  second of game time on. */
class EnergyTimePanel : public eng::Component {
public:
    /** Rewrites the countdown (when the network clock component and a career exist). */
    void tick();
    void update() override;

    /** Builds the panel (a label "Text") under parent. */
    static EnergyTimePanel* build(eng::Object* parent, const std::string& name);
};
