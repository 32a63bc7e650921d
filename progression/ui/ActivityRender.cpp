/*
 * Passes a tap to the live hub, using the tile's sibling position as its index.
 */
#include "progression/ui/ActivityRender.h"

#include "engine/core/Object.h"

#include "progression/ui/ActivityView.h"

void ActivityRender::onClickRender() {
    if (ActivityView* v = ActivityView::instance.get()) v->onClickRender(object().transform().siblingIndex());
}
