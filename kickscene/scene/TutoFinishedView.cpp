/*
 * Ends the tutorial by recording it as finished and leaving for the career scene, through a static
 * path that needs no live view, so onOk can destroy its own object straight after calling it.
 */
#include "kickscene/scene/TutoFinishedView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/sound/SoundManager.h"
#include "kickscene/scene/effects/WinParticle.h"
#include "services/UAManager.h"

TutoFinishedView* TutoFinishedView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/league/TutoFinishedView");
    return o ? o->getComponent<TutoFinishedView>() : nullptr;
}

void TutoFinishedView::start() {
    SoundManager::playSound(&SoundManager::dong);
    // The shower that waits under the effect camera.
    if (auto* w = eng::Object::findObjectOfType<WinParticle>()) w->show();
}

void TutoFinishedView::leaveToCareer() {
    // Confirmed or skipped: the tutorial is behind the player for good (the start page offers the other modes).
    Cookie::setTutoFinished(true);
    // The ad call is handed the current league's data, so it has to come before the delayed
    // clearing.
    if (!Cookie::noAds())
        if (UAManager* ua = UAManager::instance.get())
            if (ua->isFullADLoaded()) ua->showFullAD(CookieForLeague::currentLeagueData().get());
    // The lambda captures nothing, so it can still run once the view that asked for it is gone.
    DelayCall::call(
        [] {
            CookieForLeague::clearCurrentLeagueData();
            eng::Engine::get().scenes().loadScene("LeagueScene");
        },
        LEAVE_DELAY);
}

void TutoFinishedView::onOk() {
    if (_hiding) return;
    _hiding = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    leaveToCareer();
    eng::Object::destroy(&object());
}
