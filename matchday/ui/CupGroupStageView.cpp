/*
 * Lists the groups of one cup under a title bar that names the round. create() stores the cup id,
 * start() works out how many groups there are and gives the list one entry for each, and every
 * CupGroupRender row then loads its own table from the cup id and its place in the list.
 */
#include "matchday/ui/CupGroupStageView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/ui/CupGroupRender.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/CupSimulator.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {
constexpr float STAGE_TITLE_H = 64;
}

CupGroupStageView* CupGroupStageView::create(int cupID) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<CupGroupStageView>() : nullptr;
    if (v) v->cupID = cupID;
    return v;
}

void CupGroupStageView::start() {
    CupVOPtr cup = CupConfProxy::instance().getCupVO(cupID);
    std::vector<int> groups;
    // A cup of 32 teams in groups of 4 gives 8 entries, all holding the same cup id. The check on
    // the group size avoids a division by zero and leaves the list empty.
    if (cup && cup->teamNumPerGroup() > 0)
        groups.assign(static_cast<size_t>(cup->maxTeams / cup->teamNumPerGroup()), cupID);
    if (SimpleVList* l = mainList()) l->setDataProvider(DataProviderUtil::getDataProvier(groups));
    // The head names the stage: the group round last played (the first before any).
    const auto& career = CookieForLeague::currentLeagueData();
    const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr;
    // With 3 group rounds, round 1 is raised from 0 to 1, round 3 names the second, and round 7 is
    // held at the third.
    if (Object* t = object().find("Panel/title/Text"))
        if (Text* txt = t->getComponent<Text>(); txt && s && cup)
            txt->setText(CupSimulator::getRoundName(
                World::loaded(), s, std::clamp(s->round - 1, 1, cup->totalRoundsInGroupStage()), false));
}

void CupGroupStageView::close() {
    leave("Panel/title");
}

void CupGroupStageView::registerTemplate() {
    // Registered along with this view because the list below names that template for its rows.
    CupGroupRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        using K = StandingsKit;
        Object* root = core::viewRoot("CupGroupStageView", K::TAB_ORDER, parent);
        Object* panel = Style::element("Panel", root);
        panel->getComponent<RectTransform>()->stretch();
        Object* title = K::headBar(panel, "title", K::TAB_TOP);
        title->getComponent<RectTransform>()->setSizeDelta({-2 * K::SIDE, STAGE_TITLE_H});
        ListKit::cell(title, "Text", 24, 640, TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
        title->addComponent<UISlideEffect>();
        // The list hangs on the root and not on Panel, hence the path mask/list. Its top edge
        // leaves 8 units below the title bar.
        ListKit::list(root, "ui/cup/CupGroupRender", K::SIDE, 20, K::SIDE, K::TAB_TOP + STAGE_TITLE_H + 8);
        root->addComponent<CupGroupStageView>();
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/title", "mask", "mask/list"});
}
