/*
 * Connects the training and event screens to the rest of the game. One method registers templates;
 * the other fills the shared link table with functions, so callers can open a screen or reach the
 * targets without including its class.
 */
#include "modes/ui/ModesTemplates.h"

#include "engine/core/Object.h"

#include "core/ui/ScreenLinks.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/BullEyeBuilder.h"
#include "modes/ui/BullEyes.h"
#include "modes/ui/CoinKickView.h"
#include "modes/ui/EventMatchResultView.h"
#include "modes/ui/EventView.h"
#include "modes/ui/TrainingHud.h"
#include "modes/ui/TrainingScreens.h"

void ModesTemplates::registerTemplates() {
    TrainingScreens::registerTemplates();
    BullEyeBuilder::registerTemplates();
}

void ModesTemplates::registerLinks() {
    ScreenLinks& links = screenLinks();
    // The returned view is dropped, as create() may answer null and put the connection prompt up
    // instead.
    links.eventList = [] { EventView::create(); };
    links.coinKick = [] { CoinKickView::create(); };
    links.arcadeResult = [] { ArcadeResultView::create(); };
    links.buildTrainingHud = [](eng::Object* hudRoot) { TrainingHud::build(hudRoot); };
    links.buildTargets = [](eng::Object* door) { BullEyeBuilder::build(door); };
    links.shownTargetPos = []() -> std::optional<eng::Vec3> {
        // Looked up on each call rather than captured, because the links can outlive the targets.
        // No targets, none visible or an inactive one all answer nullopt, so callers must handle
        // an empty position.
        BullEyes* eyes = BullEyes::instance.get();
        if (!eyes) return std::nullopt;
        eng::Object* shown = eyes->visibleBullEye.get();
        if (!shown || !shown->activeInHierarchy()) return std::nullopt;
        return shown->transform().position();
    };
    links.showTargetForReplay = [](const eng::Vec3& pos) -> eng::Object* {
        BullEyes* eyes = BullEyes::instance.get();
        return eyes ? eyes->setABullEyeForReplay(pos) : nullptr;
    };
    links.showTargetHitForReplay = [] {
        if (BullEyes* eyes = BullEyes::instance.get()) eyes->showHitEffectForReplay();
    };
    links.eventMatchResult = [](const MatchResult& result) { EventMatchResultView::create(result); };
}
