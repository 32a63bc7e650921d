#include "progression/ui/ProgressionScreens.h"

#include "engine/core/Object.h"

#include "progression/ui/ActivityView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/SkillView.h"
#include "progression/ui/TopMainView.h"
#include "replay/ReplayExits.h"
#include "services/ui/ShowBuyCoinViewCommand.h"

void ProgressionScreens::registerTemplates() {
    TopMainView::registerTemplate();
    ActivityView::registerTemplate();
    DailyAwardView::registerTemplate();
    SkillView::registerTemplate();
    // The replay slot shop short of coins or gems: the shop's coin and gem tab, under the top bar, and
    // back to the replay library when the shop closes.
    ReplayExits::openCoinShop = [](bool gemFirst) {
        ShowBuyCoinViewCommand::excute(true, gemFirst);
        TopMainView::create();
        if (TopMainView* bar = TopMainView::instance.get()) bar->object().setActive(true);
    };
}
