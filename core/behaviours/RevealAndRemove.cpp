/*
 * Ties the showing, removal and restarting of objects to component callbacks, a timed routine and
 * the session's item view event.
 */
#include "core/behaviours/RevealAndRemove.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"

#include "core/career/LeagueSession.h"
#include "core/ui/BlockCanvas.h"

void DelayShow::start() {
    if (eng::ui::Canvas* c = getComponentInParent<eng::ui::Canvas>()) c->setEnabled(false);
    BlockCanvas::show(0);
    startRoutine(reveal());
}

eng::Routine DelayShow::reveal() {
    co_await eng::WaitSeconds{DELAY_SHOW};
    // The canvas is looked up again, as it may have gone during the wait.
    if (eng::ui::Canvas* c = getComponentInParent<eng::ui::Canvas>()) c->setEnabled(true);
}

void DestroyWhenItemViewShow::start() {
    // The callback holds a weak reference, so it does nothing once the component is gone.
    eng::Weak<DestroyWhenItemViewShow> self(this);
    handler_ = LeagueSession::instance().onItemViewShow.add(
        [self] {
            if (DestroyWhenItemViewShow* d = self.get()) eng::Object::destroy(&d->object());
        },
        eng::LifeRef(this));
}

void DestroyWhenItemViewShow::onDestroy() {
    // A handler_ of 0 means nothing was subscribed, and the session may already have gone before
    // this component.
    if (handler_ && LeagueSession::hasInstance()) LeagueSession::instance().onItemViewShow.remove(handler_);
}

void DiableWhenAniEnd::onAniEnd() {
    object().setActive(false);
}

void DisableWhenAniEnd::onAniEnd() {
    object().setActive(false);
}

void DisableWhenAniEnd::onAniEnd2() {
    // Destroying the parent takes this object with it; an object without a parent stays.
    if (eng::Object* p = object().parent()) eng::Object::destroy(p);
}

void RestartPaticle::onEnable() {
    // The flag is not cleared on disable, so later enables leave the effects alone.
    if (_enabled) return;
    _enabled = true;
    for (eng::ParticleSystem* ps : object().getComponentsInChildren<eng::ParticleSystem>(true)) {
        ps->clear();
        ps->play();
    }
}
