#include "modes/ui/ModesTemplates.h"

#include "core/ui/ScreenLinks.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/BullEyeBuilder.h"
#include "modes/ui/CoinKickView.h"
#include "modes/ui/EventMatchResultView.h"
#include "modes/ui/EventView.h"
#include "modes/ui/TrainingScreens.h"

void ModesTemplates::registerTemplates() {
    TrainingScreens::registerTemplates();
    BullEyeBuilder::registerTemplates();
}

void ModesTemplates::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.eventList = [] { EventView::create(); };
    links.coinKick = [] { CoinKickView::create(); };
    links.arcadeResult = [] { ArcadeResultView::create(); };
    links.eventMatchResult = [](const MatchResult& result) { EventMatchResultView::create(result); };
}
