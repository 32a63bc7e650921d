/*
 * Hides its object once a player is signed in: start checks at once and otherwise waits for
 * GPlayService's success event, whose subscription id handler_ keeps for the removal.
 */
#include "services/ui/HideWhenGPlayReady.h"

#include "engine/core/Object.h"

#include "services/ui/GPlayService.h"

void HideWhenGPlayReady::start() {
    GPlayService* g = GPlayService::instance.get();
    // A missing service is treated like a finished sign-in, since there is no event to wait for.
    if (!g || g->isReady()) {
        object().setActive(false);
        return;
    }
    eng::Weak<HideWhenGPlayReady> self(this);
    handler_ = g->OnConnectSuccessHandler.add(
        [self] {
            HideWhenGPlayReady* h = self.get();
            if (!h || h->destroyed) return;
            h->object().setActive(false);
            if (GPlayService* s = GPlayService::instance.get()) s->OnConnectSuccessHandler.remove(h->handler_);
            h->handler_ = 0;
        },
        this);
}

void HideWhenGPlayReady::onDestroy() {
    destroyed = true;
    if (GPlayService* g = GPlayService::instance.get()) g->OnConnectSuccessHandler.remove(handler_);
}
