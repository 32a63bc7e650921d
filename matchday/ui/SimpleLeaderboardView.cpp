/*
 * Shows where the user stands after a match and then opens the screen that follows. start picks
 * the league or the cup route from the session's fixture, and the cup route shows either the group
 * table or the bracket, depending on the round. The stored round is already the coming one, so
 * round - 1 stands for the round just played throughout. close starts the hiding effects and
 * leaves the choice of the next screen to nextStep, which runs after a delay and needs no live
 * view.
 */
#include "matchday/ui/SimpleLeaderboardView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "matchday/ui/MatchNames.h"
#include "progression/ui/AssignSkillView.h"
#include "services/ui/AdPacing.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

SimpleLeaderboardView* SimpleLeaderboardView::create() {
    // A second call while a view is alive gives null, so callers can't count on getting a view
    // back.
    if (instance) return nullptr;
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<SimpleLeaderboardView>() : nullptr;
}

void SimpleLeaderboardView::awake() {
    instance = this;
}

void SimpleLeaderboardView::onDestroy() {
    // Clears only its own entry, so the late destruction of an old view doesn't wipe out a newer
    // one that has registered itself.
    if (instance.get() == this || !instance) instance = nullptr;
}

// With 20 teams, index 9 gives {7, 11}, index 0 gives {0, 4}, and index 19 is clamped from 17 to
// 15 and gives {15, 19}. Four teams give {0, 3}. An empty table gives {0, -1}, a range over which
// the caller's loop does not run.
std::pair<int, int> SimpleLeaderboardView::window(int index, int count) {
    if (count <= WINDOW) return {0, count - 1};
    const int first = std::clamp(index - WINDOW / 2, 0, count - WINDOW);
    return {first, first + WINDOW - 1};
}

std::string SimpleLeaderboardView::orderText(int order) {
    return order < 1 ? "\xE2\x80\x93" : std::to_string(order);  // an en dash: not in the table (yet)
}

void SimpleLeaderboardView::setText(const std::string& path, const std::string& value) {
    ListKit::setText(object(), path, value);
}

void SimpleLeaderboardView::start() {
    // Without a session there is no fixture and the cup route is taken. It finds no cup status and
    // returns, so the view keeps the state its template gave it.
    const std::shared_ptr<EncounterVO> evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    if (evo && evo->isLeague())
        refreshForLeague();
    else
        refreshForCup();
}

void SimpleLeaderboardView::refreshForLeague() {
    const auto& vo = CookieForLeague::currentLeagueData();
    // Takes the session without asking hasInstance; start has done that before it calls this.
    const std::shared_ptr<EncounterVO> evo = LeagueSession::instance().evo();
    if (!vo || !evo) return;
    if (Object* k = object().find("Panel/knockout")) k->setActive(false);
    const std::vector<TeamStatusVO> table = StatisticsUtil::getSortedTeams(*vo, evo->leagueIndex);
    // Stays 0 when the user's club isn't in this table, so the top five are shown.
    int index = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == vo->myTeam) index = static_cast<int>(i);
    const auto [first, last] = window(index, static_cast<int>(table.size()));
    std::vector<TeamStatusVO> rows;
    for (int i = first; i <= last && i >= 0; ++i) rows.push_back(table[static_cast<size_t>(i)]);
    if (Object* l = object().find("Panel/list"))
        if (auto* list = l->getComponent<SimpleVList>()) list->setDataProvider(DataProviderUtil::getDataProvier(rows));
    setText("Panel/top/Text", MatchNames::fixtureName(*evo, vo->round - 1));
    fillBottom(vo->playerGoals(), vo->playerAssists(), StatisticsUtil::scorerOrder(World::loaded(), *vo),
               StatisticsUtil::assistOrder(World::loaded(), *vo));
}

void SimpleLeaderboardView::refreshForCup() {
    const auto& career = CookieForLeague::currentLeagueData();
    const std::shared_ptr<EncounterVO> evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    const CupStatusVO* s = evo && career ? CupSimulator::getCupStatusVO(evo->cupID, *career) : nullptr;
    const World world = World::loaded();
    CupVOPtr info = s ? s->info(world) : nullptr;
    // Also vouches for evo and career, since s can be set only when both exist. The lines below
    // and refreshBracket dereference them without another test.
    if (!s || !info) return;
    const int me = CupSimulator::getMyTeamByCup(world, *s, *career);
    setText("Panel/top/Text", MatchNames::fixtureName(*evo, s->round - 1));
    // The + 1 keeps the table up after the last group match. With 6 group rounds, round is 7 once
    // the sixth is played and the table still shows; round 8 is the first to show the bracket.
    if (s->round <= info->totalRoundsInGroupStage() + 1) {
        if (Object* o = object().find("Panel/title")) o->setActive(true);
        if (Object* o = object().find("Panel/list")) {
            o->setActive(true);
            if (auto* list = o->getComponent<SimpleVList>())
                list->setDataProvider(DataProviderUtil::getDataProvier(CupSimulator::getGroupStageTeams(
                    world, CupSimulator::getTeamGroup(world, me, s), s, true, *career)));
        }
        if (Object* o = object().find("Panel/knockout")) o->setActive(false);
        setText("Panel/title/info/Text", LM::getText("group_", CupSimulator::getTeamGroupName(world, me, s)));
    } else {
        refreshBracket(*career);
    }
    fillBottom(s->playerGoals(), s->playerAssists(), CupSimulator::scorerOrder(world, *career, s->cupID, me),
               CupSimulator::assistOrder(world, *career, s->cupID, me));
}

// Expects the fixture, its cup status and the cup itself to exist, as refreshForCup has checked;
// evo, s and info are used here without tests.
void SimpleLeaderboardView::refreshBracket(const LeagueStatusVO& career) {
    const std::shared_ptr<EncounterVO> evo = LeagueSession::instance().evo();
    const CupStatusVO* s = CupSimulator::getCupStatusVO(evo->cupID, career);
    const World world = World::loaded();
    CupVOPtr info = s->info(world);
    const std::string P = BRACKET + "/";
    const int k = s->round - 1;
    const int me = CupSimulator::getMyTeamByCup(world, *s, career);
    if (Object* o = object().find("Panel/title")) o->setActive(false);
    if (Object* o = object().find("Panel/list")) o->setActive(false);
    Object* knockout = object().find("Panel/knockout");
    if (knockout) knockout->setActive(true);
    ScrollRect* scroll = knockout ? knockout->getComponent<ScrollRect>() : nullptr;
    const MatchResult agg = CupSimulator::getAggMatchResult(world, evo->team1, evo->team2, k, s);
    setText(P + "t1",
            TeamsConfigProxy::instance().nameOf(evo->team1, &career) + " (" + std::to_string(agg.team1Goals) + ")");
    setText(P + "t2",
            TeamsConfigProxy::instance().nameOf(evo->team2, &career) + " (" + std::to_string(agg.team2Goals) + ")");
    // -1 stands for team 1 and any other result selects team 2. The name this writes to t3 holds
    // only for a decided tie, as the last branch below replaces it with "?".
    const int winner = CupSimulator::getKnockoutResultOf2Teams(world, evo->team1, evo->team2, k, s, true) == -1
                           ? evo->team1
                           : evo->team2;
    setText(P + "t3", TeamsConfigProxy::instance().nameOf(winner, &career));
    // slide turns scrolling on again, so the bracket stays still when there is no next match to
    // show.
    if (scroll) scroll->setEnabled(false);
    std::shared_ptr<EncounterVO> next = CupEncounterUtil::getNextEncounter(world, me, *s);
    // When the coming round opens a new knockout stage, the tie just played is decided and a
    // winner can be lit. Otherwise another leg follows, and both lines stay grey.
    if (CupSimulator::isFirstRoundInKnouts(world, s->round, s)) {
        setEnableLine(winner == evo->team1 ? 1 : 2);
        Weak<SimpleLeaderboardView> self(this);
        if (next && winner == me) {
            slide(scroll, true);
            // The opponent is whichever side of the next fixture isn't the user's: with 12 against
            // 30 and me 30, the name of 12 is written.
            setText(P + "t4",
                    TeamsConfigProxy::instance().nameOf(next->team1 == me ? next->team2 : next->team1, &career));
            // Text2 and Text3 get the same words below, so only one may be seen. Text2 vanishes at
            // once, and Text3 fades in from the moment the slide starts, 1 s later.
            if (Object* t2 = object().find(P + "Text2"))
                if (Graphic* g = t2->getComponent<Graphic>()) UITween::fade(*g, 0.0f, 0.01f);
            if (Object* t3 = object().find(P + "Text3"))
                if (Graphic* g = t3->getComponent<Graphic>())
                    UITween::fade(*g, 1.0f, CAPTION_FADE).setDelay(SLIDE_DELAY);
        } else if (next) {
            // The user lost the tie but still has a fixture, which is the match for third place;
            // its winner is open, hence the "?".
            slide(scroll, false);
            setText(P + "third/t1", TeamsConfigProxy::instance().nameOf(next->team1, &career));
            setText(P + "third/t2", TeamsConfigProxy::instance().nameOf(next->team2, &career));
            setText(P + "third/t3", "?");
            setText(P + "third/Text1", CupSimulator::getRoundName(world, s, s->round, true));
            setText(P + "third/Text2", CupSimulator::getOrderName(3));
        }
    } else {
        setText(P + "t3", "?");
        setEnableLine(0);
    }
    std::string text1 = CupSimulator::getRoundName(world, s, k, true);
    std::string text2 = CupSimulator::getRoundName(world, s, s->round, true);
    // Both names are equal when the coming round is another leg of the same stage. The caption
    // then looks one round further: if rounds 7 and 8 share a name, Text2 takes the name of round
    // 9.
    if (text1 == text2) text2 = CupSimulator::getRoundName(world, s, s->round + 1, true);
    // With a third-place match and just one round left after the coming one, the caption names
    // that last round. With 9 rounds in all and round 8 coming, it takes the name of round 9.
    if (info && info->have3rdMatch && info->totalRounds() == s->round + 1)
        text2 = CupSimulator::getRoundName(world, s, s->round + 1, true);
    setText(P + "Text1", text1);
    setText(P + "Text2", text2);
    setText(P + "Text3", text2);
}

void SimpleLeaderboardView::slide(ScrollRect* scroll, bool sideways) {
    if (!scroll) return;
    // Undoes the switch-off in refreshBracket, and the two flags then limit the scrolling to one
    // axis.
    scroll->setEnabled(true);
    scroll->horizontal = sideways;
    scroll->vertical = !sideways;
    // Sideways to the right end (the next opponent), or down to the bottom (the third-place match).
    Weak<ScrollRect> ws(scroll);
    // The ends are swapped between the two ways because a vertical position runs from 1 at the top
    // to 0 at the bottom, while a horizontal one runs from 0 at the left to 1 at the right.
    Tweens::value(LifeRef(this), sideways ? 0.0f : 1.0f, sideways ? 1.0f : 0.0f, SLIDE_SECONDS,
                  [ws, sideways](float v) {
                      if (ScrollRect* sr = ws.get()) {
                          if (sideways)
                              sr->setHorizontalNormalizedPosition(v);
                          else
                              sr->setVerticalNormalizedPosition(v);
                      }
                  })
        .setDelay(SLIDE_DELAY);
}

void SimpleLeaderboardView::setLineColor(Object* line, const Color& c) {
    if (!line) return;
    for (Image* img : line->getComponentsInChildren<Image>(true)) img->color = c;
}

void SimpleLeaderboardView::setEnableLine(int dex) {
    const std::string P = BRACKET + "/";
    Object* line1 = object().find(P + "line1");
    Object* line2 = object().find(P + "line2");
    // Boxes are only lit here and not greyed again, so the loser's box keeps the colour it had.
    auto lightBox = [&](const char* box) {
        if (Object* b = object().find(P + box))
            if (Image* img = b->getComponent<Image>()) img->color = LIT;
    };
    if (dex == 1) {
        setLineColor(line1, LIT);
        setLineColor(line2, UNLIT);
        // The last sibling is drawn on top, so the grey line doesn't cover the lit one where they
        // meet.
        if (line1) line1->transform().setAsLastSibling();
        lightBox("t1");
        // t3 holds the winner's name, so it is lit along with the winning side's own box.
        lightBox("t3");
    } else if (dex == 2) {
        setLineColor(line2, LIT);
        setLineColor(line1, UNLIT);
        if (line2) line2->transform().setAsLastSibling();
        lightBox("t2");
        lightBox("t3");
    } else {
        setLineColor(line1, UNLIT);
        setLineColor(line2, UNLIT);
    }
}

void SimpleLeaderboardView::fillBottom(int goals, int assists, int scorerOrder, int assistOrder) {
    setText("Panel/bottom/goal/Text", LM::getText("goals") + ":" + std::to_string(goals));
    setText("Panel/bottom/goal/Text2", LM::getText("order") + ":" + orderText(scorerOrder));
    setText("Panel/bottom/assist/Text", LM::getText("assist") + ":" + std::to_string(assists));
    setText("Panel/bottom/assist/Text2", LM::getText("order") + ":" + orderText(assistOrder));
}

void SimpleLeaderboardView::close() {
    // The flag makes a second press harmless: without it nextStep would be scheduled twice and
    // open two screens.
    if (_hiding) return;
    _hiding = true;
    // With a zoom effect its hide takes the view away; without one the object is destroyed after
    // the same 0.8 s that nextStep waits.
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object(), NEXT_DELAY);
    if (UISlideEffect* s = object().getComponentInChildren<UISlideEffect>(true)) s->hide(false);
    // The lambda captures nothing and nextStep is static, so the call still works when the view
    // has been destroyed by then.
    DelayCall::call([] { nextStep(); }, NEXT_DELAY);
    AdPacing::onRoundScreenClosed();
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

// Goes to the hub without a career or a free skill point. With a point, full skills lead to the
// hub only if the current level was already shown: lastLevelShowed 6 at level 6 gives the hub,
// while 5 at level 6 gives the skill screen. The career is read afresh because this runs after the
// close.
void SimpleLeaderboardView::nextStep() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo || StatisticsUtil::enableSkills(*vo) < 1)
        screenLinks().careerHub();
    else if (StatisticsUtil::isSKillFull(*vo) && vo && vo->lastLevelShowed >= ExpUtil::currentLevel(*vo))
        screenLinks().careerHub();
    else
        AssignSkillView::create();
}
