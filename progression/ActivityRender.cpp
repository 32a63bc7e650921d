/*
 * Reports a click by the clicked object's position among its siblings.
 */
#include "progression/ActivityRender.h"

#include "engine/core/Object.h"

#include "progression/ActivityView.h"

void ActivityRender::onClickRender() {
    if (ActivityView* v = ActivityView::instance.get()) v->onClickRender(object().transform().siblingIndex());
}
