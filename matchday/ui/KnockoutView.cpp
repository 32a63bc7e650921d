/*
 * Fills a cup bracket by pairing two lists per stage by index: the boxes in dic and the fixtures
 * read from the cup's status. start() copies that status into _cvo, then initAllRenders() puts a
 * box on each slot marker, and refreshView() lays out the columns and hands out the fixtures. The
 * boxes must exist before the fixtures are handed out, and both lists must run in the same bracket
 * order, or a tie lands in the wrong slot. getRoundByStage() links the two sides by turning a
 * stage number into a cup round.
 */
#include "matchday/ui/KnockoutView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/career/CookieForLeague.h"
#include "core/data/CupVO.h"
#include "core/data/World.h"
#include "matchday/KnockOutViewZone.h"
#include "matchday/KnockoutGeometry.h"
#include "matchday/KnockoutRenderDelegate.h"
#include "matchday/ui/KnockoutRender.h"
#include "matchday/ui/KnockoutTemplate.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;
using namespace eng::ui;

namespace {
// Walks the tree parent first and children in order, so the markers of one stage come out in the
// order its boxes will have in dic.
void collectMarkers(Object& o, std::vector<Object*>& out) {
    for (int i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (c->getComponent<KnockoutRenderDelegate>()) out.push_back(c);
        collectMarkers(*c, out);
    }
}
}  // namespace

KnockoutView* KnockoutView::create(int cupID) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<KnockoutView>() : nullptr;
    // start() looks the cup up by this id, so it has to be set before start() runs.
    if (v) v->cupID = cupID;
    return v;
}

void KnockoutView::start() {
    const auto& career = CookieForLeague::currentLeagueData();
    if (const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr)
        _cvo = *s;
    else
        Log::warn("bracket of a cup not held this season: " + std::to_string(cupID));
    // Also runs when the cup was not found: _cvo then keeps its default state and the bracket is
    // built from that.
    initAllRenders();
    refreshView();
}

// Counts forward from the group stage for the early stages and back from the last round for the
// last two. With 6 group rounds, two legs and 32 teams, the last 16 starts in round 7, the
// quarter-finals in 6 + 2 + 1 = 9 and the semi-finals in 9 + 1 + 1 = 11. With 16 teams the
// quarter-finals take round 7 and the semi-finals 9. An unknown cup or stage gives 0.
int KnockoutView::getRoundByStage(int stage) const {
    CupVOPtr info = _cvo.info(World::loaded());
    if (!info) return 0;
    const int k = info->totalRoundsInGroupStage(), h = info->homeAwayRound ? 1 : 0, n = info->totalRounds();
    switch (stage) {
        case 16:
            return k + 1;
        case 8:
            return info->maxTeams == 16 ? k + 1 : k + 2 + h;
        case 4:
            return getRoundByStage(8) + 1 + h;
        case 2:
            // Holds for cups with a third-place match; fixturesOf() stops stage 2 for the others
            // before it asks for this round.
            return n - 1;
        case 1:
            return n;
        default:
            return 0;
    }
}

void KnockoutView::initAllRenders() {
    std::vector<Object*> markers;
    // The markers are gathered before any box is made, because each box becomes a child of a stage
    // object and would change the tree during the walk.
    collectMarkers(object(), markers);
    for (Object* m : markers) {
        Object* stageObj = m->parent();
        if (!stageObj) continue;
        const KnockOutViewZone* z = m->getComponentInParent<KnockOutViewZone>();
        // The stage number is read from the parent's name after its first letter: "g16" gives 16.
        // Renaming a stage object therefore breaks the link to its round and fixtures.
        const int stage = std::atoi(stageObj->name.substr(1).c_str());
        Object* box = Templates::instantiate(renderPrefab, stageObj);
        KnockoutRender* r = box ? box->getComponent<KnockoutRender>() : nullptr;
        if (!r) {
            Log::warn("bracket: no box template " + renderPrefab);
            continue;
        }
        // The box lands on its marker: the same anchors, pivot, place and size.
        auto* mrt = m->getComponent<RectTransform>();
        auto* brt = box->getComponent<RectTransform>();
        if (mrt && brt) {
            brt->anchorMin = mrt->anchorMin;
            brt->anchorMax = mrt->anchorMax;
            brt->pivot = mrt->pivot;
            brt->setSizeDelta(mrt->sizeDelta());
            brt->setAnchoredPosition(mrt->anchoredPosition());
        }
        m->setActive(false);
        r->zone = z ? z->zone : 0;
        r->stage = stage;
        r->cupID = cupID;
        r->round = getRoundByStage(stage);
        // Boxes are appended, so this method is meant to run once per view.
        dic[stage].emplace_back(r);
    }
}

std::vector<EncounterVO> KnockoutView::fixturesOf(int stage) const {
    const World world = World::loaded();
    CupVOPtr info = _cvo.info(world);
    std::vector<EncounterVO> list;
    if (!info) return list;
    // In a 16-team cup getRoundByStage(16) equals the quarter-final round, so without this check
    // those ties would be returned for the last 16 too.
    if (stage == 16 && info->maxTeams != 32) return list;
    if (stage == 2 && !info->have3rdMatch) return list;
    list = CupEncounterUtil::getEncounterList(world, getRoundByStage(stage), _cvo);
    // Box i takes fixture i, so the ties must follow the slots; the final and the third-place
    // match keep the order of the list.
    if (stage == 16 || stage == 8 || stage == 4) std::sort(list.begin(), list.end(), sortByGroup);
    return list;
}

void KnockoutView::refreshView() {
    const World world = World::loaded();
    CupVOPtr info = _cvo.info(world);
    // An unknown cup counts as one without a last 16 and gets the smaller layout.
    const bool with16 = info && info->maxTeams == 32;
    for (const char* p : {"/zone1/g16", "/zone2/g16", "/captions/c16", "/lines"})
        if (Object* o = object().find(PANEL + p)) o->setActive(with16);
    if (Object* o = object().find(PANEL + "/lines2")) o->setActive(!with16);
    layOut(with16);
    for (int stage : {16, 8, 4, 2, 1}) {
        const std::vector<EncounterVO> fixtures = fixturesOf(stage);
        const auto& boxes = dic[stage];
        // Stops at the shorter list: with 4 boxes and 3 fixtures the fourth box is left untouched.
        for (size_t i = 0; i < boxes.size() && i < fixtures.size(); ++i)
            if (KnockoutRender* r = boxes[i].get()) r->setData(fixtures[i]);
        if (Object* c = object().find(PANEL + "/captions/c" + std::to_string(stage)))
            if (Text* t = c->getComponent<Text>())
                t->setText(info ? CupSimulator::getRoundName(world, &_cvo, getRoundByStage(stage), true)
                                : std::string());
    }
    // The loop above gives this caption a text even in a cup without a third-place match, so it is
    // hidden here.
    if (Object* c = object().find(PANEL + "/captions/c2")) c->setActive(info && info->have3rdMatch);
}

void KnockoutView::layOut(bool with16) {
    using G = KnockoutGeometry;
    Object* panel = object().find(PANEL);
    if (!panel) return;
    if (auto* rt = panel->getComponent<RectTransform>()) rt->setSizeDelta({G::width(with16), G::height()});
    for (int stage : {16, 8, 4}) {
        for (const char* zone : {"/zone1/g", "/zone2/g"})
            if (Object* s = object().find(PANEL + zone + std::to_string(stage)))
                if (auto* rt = s->getComponent<RectTransform>())
                    rt->setAnchoredPosition({G::colX(G::column(stage, with16)), 0});
    }
    // The final and the third-place match share the middle of the bracket, so just their x changes
    // and the template's y is kept; the stages in the halves above are set to y 0.
    for (int stage : {1, 2})
        if (Object* s = object().find(PANEL + "/g" + std::to_string(stage)))
            if (auto* rt = s->getComponent<RectTransform>())
                rt->setAnchoredPosition({G::colX(G::column(stage, with16)), rt->anchoredPosition().y});
    for (int stage : {16, 8, 4, 1, 2})
        if (Object* c = object().find(PANEL + "/captions/c" + std::to_string(stage)))
            if (auto* rt = c->getComponent<RectTransform>())
                rt->setAnchoredPosition({G::colX(G::column(stage, with16)), rt->anchoredPosition().y});
}

void KnockoutView::close() {
    leave("");
}

void KnockoutView::registerTemplate() {
    KnockoutTemplate::registerTemplate();
}
