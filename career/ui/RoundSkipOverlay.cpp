/*
 * Starts a round skip and hooks a loading overlay to its begin, progress and end callbacks.
 */
#include "career/ui/RoundSkipOverlay.h"

#include "engine/core/Object.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/StageLoading.h"
#include "matchday/ui/RoundFollowUps.h"

#include <memory>
#include <string>

SkipNoMeRound* startRoundSkip(std::function<void()> callBack) {
    SkipNoMeRound* skipper = SkipNoMeRound::create(World::loaded(), CookieForLeague::currentLeagueData(),
                                                   std::move(callBack), runRoundFollowUps);
    if (!skipper) return nullptr;
    // The callbacks are separate closures, so the shared pointer lets progress and end see the
    // overlay that begin stores. The weak handle inside reads null before begin or once the
    // overlay is destroyed, and both then do nothing.
    auto overlay = std::make_shared<eng::Weak<StageLoading>>();
    skipper->shown.begin = [overlay] { *overlay = StageLoading::create(LM::getText("simuEndSeason", {"1%"})); };
    skipper->shown.progress = [overlay](int percent) {
        if (StageLoading* loading = overlay->get())
            loading->updateMsg(LM::getText("simuEndSeason", {std::to_string(percent) + "%"}));
    };
    skipper->shown.end = [overlay] {
        if (StageLoading* loading = overlay->get()) eng::Object::destroy(&loading->object());
    };
    return skipper;
}
