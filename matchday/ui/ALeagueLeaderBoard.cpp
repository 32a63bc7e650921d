/*
 * Shared closing and in-place refilling for the tab views. Both paths turn input off and send the
 * rows out; leaving ends in a delayed destroy, while a switch runs as a routine that empties the
 * list, refills it and gives input back.
 */
#include "matchday/ui/ALeagueLeaderBoard.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "core/sound/SoundManager.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"

using namespace eng;

bool ALeagueLeaderBoard::leave(const std::string& slidePath) {
    if (closing_) return false;
    closing_ = true;
    // A switch left running would reach its last step and turn input back on while the view is
    // leaving.
    if (switching_) stopRoutine(switching_);
    setInput(false);
    if (!slidePath.empty())
        if (Object* o = object().find(slidePath))
            if (auto* s = o->getComponent<UISlideEffect>()) s->hide(SlideDirection::leftToRight, false);
    hideRows();
    scrollToTop();
    Object::destroy(&object(), LEAVE_SECONDS);
    return true;
}

void ALeagueLeaderBoard::setInput(bool on) {
    if (auto* c = getComponent<ui::Canvas>()) c->inputEnabled = on;
}

void ALeagueLeaderBoard::hideRows() {
    for (FBSocreRenderEffect* e : object().getComponentsInChildren<FBSocreRenderEffect>()) e->hide();
}

void ALeagueLeaderBoard::scrollToTop() {
    for (ui::ScrollRect* s : object().getComponentsInChildren<ui::ScrollRect>()) {
        // Leftover scroll momentum would otherwise carry the list away from the top again.
        s->stopMovement();
        s->setVerticalNormalizedPosition(1);
    }
}

SimpleVList* ALeagueLeaderBoard::mainList() const {
    Object* l = object().find("mask/list");
    return l ? l->getComponent<SimpleVList>() : nullptr;
}

void ALeagueLeaderBoard::startSwitch(std::function<void()> refill) {
    if (switching_) stopRoutine(switching_);
    switching_ = startRoutine(switchView(std::move(refill)));
}

Routine ALeagueLeaderBoard::switchView(std::function<void()> refill) {
    setInput(false);
    hideRows();
    co_await WaitSeconds{ROWS_OUT_SECONDS};
    // The null provider takes the old rows away once they have animated out, so refill starts from
    // an empty list.
    if (SimpleVList* l = mainList()) l->setDataProvider(nullptr);
    co_await WaitSeconds{REFILL_SECONDS};
    if (refill) refill();
    SoundManager::playSound(&SoundManager::slide);
    co_await WaitSeconds{INPUT_BACK_SECONDS};
    setInput(true);
}
