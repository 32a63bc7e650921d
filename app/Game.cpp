#include "app/Game.h"

#include "engine/platform/App.h"

#include "career/CareerScreens.h"
#include "career/ContractScreens.h"
#include "career/LeagueSceneInit.h"
#include "core/CoreScenes.h"
#include "core/career/CareerID.h"
#include "core/start/StartScreens.h"
#include "core/ui/CoreUi.h"
#if TOUCHLINE_DEBUG_AIDS
#include "debug/AutoPlayRun.h"
#include "debug/DebugAids.h"
#endif
#include "kickscene/AttemptUIBuilder.h"
#include "kickscene/ChooseMissionView.h"
#include "kickscene/DSlider.h"
#include "kickscene/KickExtrasBuilder.h"
#include "kickscene/KickInputBuilder.h"
#include "kickscene/KickSceneBuilder.h"
#include "matchday/ConfirmNextMatchView.h"
#include "matchday/MatchSimulateViewTemplate.h"
#include "matchday/StandingsScreens.h"
#include "matchday/UseGTCDView.h"
#include "modes/EventMatchResultView.h"
#include "modes/EventView.h"
#include "modes/ModesTemplates.h"
#include "progression/AddEnergyView.h"
#include "progression/ItemView.h"
#include "progression/MyMatchResultView.h"
#include "progression/ProgressionScreens.h"
#include "progression/StartMatchItemRender.h"
#include "replay/ReplayLibraryBuilder.h"
#include "replay/ReplayScreenBuilder.h"
#include "replay/ReplayView.h"
#include "services/GMTTimer.h"
#include "services/ServicesSetup.h"
#include "simulation/BackgroundWork.h"

namespace game {

void registerGame() {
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
