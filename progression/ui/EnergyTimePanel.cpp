/*
 * Shows a countdown by subtracting the time elapsed since the career's stored start from a fixed
 * span, recomputed at each tick, so no remaining time is stored here.
 */
#include "progression/ui/EnergyTimePanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include "core/GameConfig.h"
#include "core/TimeGate.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/ViewParts.h"
#include "services/GMTTimer.h"

#include <cmath>

void EnergyTimePanel::update() {
    if (eng::Time::time() >= 1.0f) tick();
}

void EnergyTimePanel::tick() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!GMTTimer::instance || !c) return;
    // Start and current time must come from the same network-based local clock for the difference
    // to hold. The fraction is cut toward zero below, so 59.9 seconds left is passed on as 59.
    const double left =
        GameConfig::NO_ENERGY_LIMIT_TIME - TimeGate::elapsed(c->noLimitEnergyStartTime, GMTTimer::nowLocalSeconds());
    viewparts::setText(object(), "Text", TimeUtil::GetTimeString(static_cast<int64_t>(std::trunc(left))));
}

EnergyTimePanel* EnergyTimePanel::build(eng::Object* parent, const std::string& name) {
    using namespace eng::ui;
    eng::Object* root = Style::element(name, parent);
    root->getComponent<RectTransform>()->setSizeDelta({200, 40});
    Text* t = Style::text(root, "Text", "", TypeSize::small, Palette::accent);
    t->getComponent<RectTransform>()->stretch();
    return root->addComponent<EnergyTimePanel>();
}
