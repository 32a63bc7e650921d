/*
 * Builds two parts for the standings screens, a column head bar and a switched-off list of
 * leagues, and hands both back to the calling view.
 */
#include "matchday/ui/StandingsKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include "core/DataProviderUtil.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/SimpleVList.h"

using namespace eng;
using namespace eng::ui;

Object* StandingsKit::headBar(Object* parent, const std::string& name, float top) {
    Image* bar = Style::image(parent, name, Palette::surface, Style::roundedSmall());
    auto* rt = bar->getComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // The bar stretches with its parent, so this width is an offset: 24 less than the parent, or
    // 696 on a 720-wide screen.
    rt->setSizeDelta({-2 * SIDE, HEAD_H});
    // The caller gives top as a distance downward, while anchored positions grow upward, hence the
    // minus.
    rt->setAnchoredPosition({0, -top});
    bar->raycastTarget = false;
    return &bar->object();
}

SimpleVList* StandingsKit::leagueList(Object* root) {
    Object* leagues = Style::element("leagueList", root);
    leagues->getComponent<RectTransform>()->stretch();
    auto* list = leagues->addComponent<SimpleVList>();
    list->renderPrefab = "ui/league/TextRender";
    leagues->setActive(false);
    list->setDataProvider(DataProviderUtil::getDataProvier(LeagueConfProxy::instance().getLeagueIndexList()));
    return list;
}
