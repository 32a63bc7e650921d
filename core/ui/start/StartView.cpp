#include "core/ui/start/StartView.h"

#include "engine/core/Time.h"

#include "core/GameConfig.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/StartAcademyCommand.h"

namespace {
void openMissionPicker() {
    ChooseMissionView::create();
}
void startTraining() {
    StartAcademyCommand::excute(true);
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
