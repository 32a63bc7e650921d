/*
 * Shows or hides the badge in start from the career and the stored flag, and lets the parent
 * button's click store the flag and hide it; a badge under no button gets no handler.
 */
#include "services/ui/SumbitScoreHint.h"

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

#include "core/Cookie.h"
#include "core/career/CookieForLeague.h"

bool SumbitScoreHint::shouldShow() {
    const auto& r = CookieForLeague::currentLeagueData();
    return r && (r->playerGoals() > 0 || r->season > 1) && !Cookie::submitScoreHint();
}

void SumbitScoreHint::start() {
    if (eng::ui::Button* b = getComponentInParent<eng::ui::Button>()) {
        btn_ = b;
        eng::Weak<SumbitScoreHint> self(this);
        handler_ = b->onClick.add(
            [self] {
                // The weak handle guards against a badge that is gone, and the active test makes
                // clicks on a hidden badge do nothing.
                if (SumbitScoreHint* h = self.get(); h && h->object().activeSelf()) h->onClick();
            },
            eng::LifeRef(this));
    }
    object().setActive(shouldShow());
}

void SumbitScoreHint::onClick() {
    Cookie::setSubmitScoreHint(true);
    object().setActive(false);
}

void SumbitScoreHint::onDestroy() {
    if (eng::ui::Button* b = btn_.get()) b->onClick.remove(handler_);
}
