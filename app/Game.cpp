#include "app/Game.h"

#include "engine/platform/App.h"

#include "ai/scene/AILinks.h"
#include "career/ui/CareerScreens.h"
#include "career/ui/ContractScreens.h"
#include "career/ui/LeagueSceneInit.h"
#include "core/career/CareerID.h"
#include "core/ui/CoreScenes.h"
#include "core/ui/CoreUi.h"
#include "core/ui/start/StartScreens.h"
#include "kickscene/scene/KickSceneLinks.h"
#if TOUCHLINE_DEBUG_AIDS
#include "debug/AutoPlayRun.h"
#include "debug/DebugAids.h"
#endif
#include "kickscene/scene/AttemptUIBuilder.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/DSlider.h"
#include "kickscene/scene/KickExtrasBuilder.h"
#include "kickscene/scene/KickInputBuilder.h"
#include "kickscene/scene/KickSceneBuilder.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/MatchSimulateViewTemplate.h"
#include "matchday/ui/StandingsScreens.h"
#include "matchday/ui/UseGTCDView.h"
#include "modes/ui/EventMatchResultView.h"
#include "modes/ui/EventView.h"
#include "modes/ui/ModesTemplates.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/MyMatchResultView.h"
#include "progression/ui/ProgressionScreens.h"
#include "progression/ui/StartMatchItemRender.h"
#include "replay/ui/ReplayLibraryBuilder.h"
#include "replay/ui/ReplayScreenBuilder.h"
#include "replay/ui/ReplayView.h"
#include "services/GMTTimer.h"
#include "services/ui/ServicesSetup.h"
#include "simulation/BackgroundWork.h"

namespace game {

void linkScreens() {
    ServicesSetup::registerLinks();
    KickSceneLinks::registerLinks();
    AILinks::registerLinks();
    ReplayScreenBuilder::registerLinks();
    ProgressionScreens::registerLinks();
    CareerScreens::registerLinks();
    StandingsScreens::registerLinks();
    ModesTemplates::registerLinks();
}

void registerGame() {
    linkScreens();
#if TOUCHLINE_DEBUG_AIDS
    debug::registerDebugAids();
#endif
    core::registerCoreScenes();
    core::registerCoreUi();
    KickSceneBuilder::registerTemplates();
    KickInputBuilder::registerTemplates();
    KickExtrasBuilder::registerTemplates();
    AttemptUIBuilder::registerTemplates();
    // The training screens, the bull's-eye targets and their effects.
    ModesTemplates::registerTemplates();
    // The title screen, its pickers and the frames of the views it opens.
    core::registerStartScreens();
    ReplayLibraryBuilder::registerTemplates();
    ReplayScreenBuilder::registerTemplates();
    ChooseMissionView::registerTemplate();
    DSlider::registerTemplate();
    // The career: its scene's router, the hub and the match day's screens.
    LeagueSceneInit::registerScene();
    CareerScreens::registerTemplates();
    ConfirmNextMatchView::registerTemplate();
    StartMatchItemRender::registerTemplate();
    MatchSimulateViewTemplate::registerTemplates();
    UseGTCDView::registerTemplate();
    MyMatchResultView::registerTemplate();
    AddEnergyView::registerTemplate();
    ItemView::registerTemplate();
    ProgressionScreens::registerTemplates();
    EventView::registerTemplate();
    EventMatchResultView::registerTemplate();
    // The online services' screens: retry offers, connection and sign-in prompts, boards, sharing.
    ServicesSetup::registerTemplates();
    // The tables, boards, brackets, results and highlights.
    StandingsScreens::registerTemplates();
    ContractScreens::registerTemplates();
    // The auto-play harness's scene.
#if TOUCHLINE_DEBUG_AIDS
    AutoPlayRun::registerScene();
#endif
}

void attach(eng::App& app) {
    app.onSetup([](eng::Engine&) {
        registerGame();
        const eng::AppContext& ctx = eng::App::context();
        GMTTimer::answerFromDeviceClock(ctx.repeatable);
        // A new career's id comes from the run's seed too, so its saves repeat byte for byte.
        if (ctx.repeatable && ctx.options && ctx.options->seed >= 0)
            CareerID::seed(static_cast<uint64_t>(ctx.options->seed) + 1);
    });
    app.onFrameWait([] { waitForBackgroundWork(); });
}

}  // namespace game
