#include "core/ui/start/StartView.h"

#include "engine/core/Time.h"

#include "core/GameConfig.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/start/StartPageView.h"

namespace {
void openMissionPicker() {
    screenLinks().missionPicker();
}
void startTraining() {
    screenLinks().startAcademy(true);
}

/** Runs next after the start page's outro when the page is on screen, else at once. */
void leaveTo(void (*next)()) {
    if (StartPageView* page = StartPageView::instance.get())
        page->leaveFor(next);
    else
        next();
}
}  // namespace

void StartView::start() {
    eng::Time::setTargetFrameRate(GameConfig::FRAME_RATE);
}

void StartView::goChallenge() {
    leaveTo(&openMissionPicker);
}

void StartView::goAcademy() {
    leaveTo(&startTraining);
}
