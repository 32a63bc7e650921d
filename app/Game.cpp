#include "app/Game.h"

#include "career/ChooseDataSlotView.h"
#include "core/CoreScenes.h"
#include "core/start/StartScreens.h"
#include "core/ui/CoreUi.h"
#include "kickscene/AttemptUIBuilder.h"
#include "kickscene/ChooseMissionView.h"
#include "kickscene/DSlider.h"
#include "kickscene/KickExtrasBuilder.h"
#include "kickscene/KickInputBuilder.h"
#include "kickscene/KickSceneBuilder.h"
#include "replay/ReplayLibraryBuilder.h"
#include "replay/ReplayScreenBuilder.h"

namespace game {

void registerGame() {
    core::registerCoreScenes();
    core::registerCoreUi();
    KickSceneBuilder::registerTemplates();
    KickInputBuilder::registerTemplates();
    KickExtrasBuilder::registerTemplates();
    AttemptUIBuilder::registerTemplates();
    // The title screen, its pickers and the frames of the views it opens.
    core::registerStartScreens();
    ChooseDataSlotView::registerTemplate();
    ReplayLibraryBuilder::registerTemplates();
    ReplayScreenBuilder::registerTemplates();
    ChooseMissionView::registerTemplate();
    DSlider::registerTemplate();
}

} // namespace game
