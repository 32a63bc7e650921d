/*
 * A row of order 15 slides in; from 16 on it gets full alpha at once.
 */
#include "matchday/ui/StandingsRowEffect.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

void StandingsRowEffect::show() {
    if (order() < STAGGERED_ROWS) {
        FBSocreRenderEffect::show();
        return;
    }
    if (auto* g = object().getComponent<eng::ui::CanvasGroup>()) g->alpha = 1;
}
