/*
 * Passes a tap on a team row to the fixtures tab above it, and shows or hides the row's "bg" image
 * as the row gains or loses the selection. A row without a team ignores the tap.
 */
#include "matchday/ui/TeamRenderForStartLeague.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITween.h"

#include "core/data/TeamVO.h"
#include "matchday/ui/ScheduleTabView.h"

using namespace eng;
using namespace eng::ui;

namespace {
Image* bgOf(Object& row) {
    Object* o = row.find("bg");
    return o ? o->getComponent<Image>() : nullptr;
}
}  // namespace

void TeamRenderForStartLeague::onClickRender() {
    ARender::onClickRender();
    const TeamVOPtr* team = dataAs<TeamVOPtr>();
    if (!team || !*team) return;
    // The team goes up the row's parents; a fixtures tab above takes it, nobody else has to.
    if (ScheduleTabView* v = getComponentInParent<ScheduleTabView>()) v->onSelectTeam(**team);
}

void TeamRenderForStartLeague::onSelect() {
    Image* bg = bgOf(object());
    if (!bg) return;
    bg->setEnabled(true);
    // The fade starts from full transparency on each selection, so a row picked again fades in
    // anew.
    bg->color = Color(0, 0, 0, 0);
    UITween::fade(*bg, 1.0f, SELECT_FADE);
}

void TeamRenderForStartLeague::onDisSelect() {
    if (Image* bg = bgOf(object())) bg->setEnabled(false);
}
