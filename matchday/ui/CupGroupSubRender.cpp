/*
 * A tap climbs from the line to its enclosing group row for the cup id, and opens the team card
 * only when both the team and that id exist.
 */
#include "matchday/ui/CupGroupSubRender.h"

#include "engine/core/Object.h"

#include "core/data/TeamVO.h"
#include "matchday/ui/CupGroupRender.h"
#include "matchday/ui/TeamInfoView.h"

void CupGroupSubRender::onClickRender() {
    ARender::onClickRender();
    const TeamVOPtr* team = dataAs<TeamVOPtr>();
    eng::Object* parent = object().parent();
    CupGroupRender* group = parent ? parent->getComponentInParent<CupGroupRender>() : nullptr;
    const int* cupID = group ? group->dataAs<int>() : nullptr;
    if (team && *team && cupID) TeamInfoView::create((*team)->id, "", *cupID);
}
