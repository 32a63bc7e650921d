/*
 * Shows the outcome of an event match and settles it when the player leaves. create() stores the
 * match result on the new view, start() turns it into texts and visibility, and onClose() pays a
 * win, saves and schedules openNext(). The score comes from the stored result, while the event and
 * the player's side come from the fixture held by the league session, so that fixture must stay in
 * place until onClose() has run. The template builder at the end names the objects that start()
 * and the declared view paths look up.
 */
#include "modes/ui/EventMatchResultView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/ui/MatchNames.h"
#include "modes/EventReward.h"
#include "modes/ui/EventView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/TopMainView.h"
#include "services/AM.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

using namespace eng::ui;
using eng::Color;
using eng::Object;
using eng::Vec2;

namespace {

// Tests hasInstance() before touching the session, so a missing session reads as a null fixture
// and callers need a single null check.
std::shared_ptr<EncounterVO> sessionFixture() {
    return LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
}

// An unknown team gives an empty name, which leaves the score line readable without it.
std::string teamName(int id, const LeagueStatusVO* career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, career);
    return t ? t->name : std::string();
}

}  // namespace

EventMatchResultView* EventMatchResultView::create(const MatchResult& result) {
    Object* o = eng::Templates::instantiate(TEMPLATE);
    EventMatchResultView* v = o ? o->getComponent<EventMatchResultView>() : nullptr;
    // The result has to be stored before start() runs, because the banner, score and tint are all
    // worked out from it there.
    if (v) v->result = result;
    return v;
}

void EventMatchResultView::awake() {
    instance = this;
}

void EventMatchResultView::onDestroy() {
    // Another view that has registered since keeps its place; the pointer is reset only when it
    // names this view or is already empty.
    if (instance.get() == this || !instance) instance.reset();
}

// Goals are matched to the player by team id, not by position. With team 7 against team 12 at 1 :
// 3 and the player on side 12, first is false, so mine is 3 and other is 1: a win. Without a
// fixture the answer is false, so nothing is paid.
bool EventMatchResultView::isWin() const {
    const std::shared_ptr<EncounterVO> evo = sessionFixture();
    if (!evo) return false;
    const int my = MatchNames::mySide(*evo);
    const bool first = result.team1 == my;
    const int mine = first ? result.team1Goals : result.team2Goals;
    const int other = first ? result.team2Goals : result.team1Goals;
    return mine > other;
}

void EventMatchResultView::start() {
    TopMainView::create();
    const std::shared_ptr<EncounterVO> evo = sessionFixture();
    // Only a warning: the screen still opens, and the amounts below fall back to 0 when the
    // fixture carries no event.
    if (!evo || !evo->isEvent()) eng::Log::warn("event result without an event fixture: nothing to pay");
    const bool win = isWin();
    // This object holds just the prize caption. The coin and experience chips sit under "rewards"
    // and keep their amounts after a loss as well.
    if (Object* o = awardObj.get()) o->setActive(win);
    if (Text* t = resTxt.get()) t->setText(LM::getText(win ? "win" : "uncomplete"));
    const EventVO* e = evo && evo->eventVO ? evo->eventVO.get() : nullptr;
    if (Text* t = awardTxt.get()) t->setText(std::to_string(e ? e->awardCoins : 0));
    if (Text* t = expTxt.get()) t->setText(std::to_string(e ? e->exp : 0));
    if (Object* o = loseHint.get()) o->setActive(!win);
    if (Text* t = scoreTxt.get()) {
        const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
        t->setText(teamName(result.team1, career) + "   " + std::to_string(result.team1Goals) + " : " +
                   std::to_string(result.team2Goals) + "   " + teamName(result.team2, career));
    }
    // A win keeps the banner colour given by the template, so only the other outcomes need a tint.
    if (!win)
        if (Object* res = object().find("Panel/res"))
            if (auto* img = res->getComponent<Image>()) img->color = loseColor;
}

void EventMatchResultView::onClose() {
    // The OK button and the ESC handler both lead here, and the view stays alive while it zooms
    // out. The flag stops a second call from paying the prize twice.
    if (_closed) return;
    _closed = true;
    LeagueSession& session = LeagueSession::instance();
    session.slidingUI();
    const bool win = isWin();
    const std::shared_ptr<EncounterVO> evo = session.evo();
    // Payment needs all four: a win, a fixture, its event and a current career. If one is missing
    // the screen still closes and moves on.
    if (const auto& career = CookieForLeague::currentLeagueData(); win && evo && evo->eventVO && career) {
        EventReward::payWin(*career, *evo->eventVO,
                            {evo->eventVO->id, result.team1Goals, result.team2Goals, MatchNames::mySide(*evo)});
        // The notices come after the payment, so listeners that read the career find the new
        // totals.
        session.onCoinChange();
        session.onExpChange();
        // Saved last, after payWin() has changed the career, so that one write covers the whole
        // reward.
        CookieForLeague::saveCurrentLeague();
    }
    // Logged for wins and losses alike; a negative gem count is reported as 0.
    AM::logEvent("event_result", win ? "win" : "lose", std::to_string(std::max(0, result.usedGems)));
    // Input goes off at once, because the panel stays on screen during the hide animation.
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    if (auto* z = object().getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&object());
    // The callback captures nothing and openNext() is static, so it can run after this view has
    // been destroyed.
    DelayCall::call([] { openNext(); }, NEXT_DELAY);
    session.slidingUI();
}

void EventMatchResultView::openNext() {
    const auto& career = CookieForLeague::currentLeagueData();
    // At least one skill must be open to the player, and either the skills are not yet full or a
    // level was gained since the last one shown. With full skills, a last shown level of 4 and a
    // current level of 5 still lead to the skill screen. A retired or missing career goes straight
    // to the list.
    const bool points =
        career && !career->retired && StatisticsUtil::enableSkills(*career) >= 1 &&
        (!StatisticsUtil::isSKillFull(*career) || career->lastLevelShowed < ExpUtil::currentLevel(*career));
    if (points) {
        // If the skill screen cannot be created, control falls through to the event list, so the
        // player is not left without a screen.
        if (AssignSkillView* v = AssignSkillView::create()) {
            v->backToEventView = true;
            return;
        }
    }
    EventView::create();
}

// ---------------------------------------------------------------- template

namespace {

Text* placed(Text* t, Vec2 anchor, Vec2 pos, Vec2 size) {
    t->getComponent<RectTransform>()->place(anchor, pos, size);
    // Labels do not take pointer input, so they cannot block a button beneath them.
    t->raycastTarget = false;
    t->bestFit = true;
    t->minFontSize = 14;
    return t;
}

/** A reward: its picture (or a short keyed label) and the amount. */
Text* reward(Object* parent, const std::string& name, float x, const std::shared_ptr<Sprite>& sprite,
             const std::string& key) {
    Image* chip = Style::image(parent, name, Palette::surface, Style::pill());
    chip->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, 0}, {230, 76});
    chip->raycastTarget = false;
    Object* c = &chip->object();
    // The key is used only when there is no sprite. Both variants name the child "icon", so the
    // chip has the same structure either way.
    if (sprite) {
        Image* icon = Style::image(c, "icon", Color::white(), sprite);
        icon->getComponent<RectTransform>()->place({0, 0.5f}, {44, 0}, {54, 54});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
    } else {
        placed(
            MenuKit::keyedText(c, "icon", key, TypeSize::caption, Palette::info, eng::TextAnchor::MiddleCenter, true),
            {0, 0.5f}, {48, 0}, {76, 44});
    }
    return placed(Style::text(c, "Text", "0", TypeSize::heading, Palette::accent, eng::TextAnchor::MiddleLeft, true),
                  {0, 0.5f}, {150, 0}, {130, 60});
}

Object* build(Object* parent) {
    MenuKit::Popup pop = MenuKit::popup(parent, "EventMatchResultView", "matchResult", {640, 760});
    Object* p = pop.panel;
    // With the popup's own close button hidden, the OK button and ESC are the ways out, and both
    // run onClose().
    pop.closeBtn->object().setActive(false);
    auto* view = pop.root->addComponent<EventMatchResultView>();

    Image* res = Style::image(p, "res", Palette::primary, Style::pill());
    res->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {480, 96});
    res->raycastTarget = false;
    view->resTxt = placed(
        Style::text(&res->object(), "resTxt", "", TypeSize::title, Palette::text, eng::TextAnchor::MiddleCenter, true),
        {0.5f, 0.5f}, {0, 0}, {440, 80});
    view->scoreTxt =
        placed(Style::text(p, "scoreTxt", "", TypeSize::body, Palette::text, eng::TextAnchor::MiddleCenter, true),
               {0.5f, 1}, {0, -262}, {580, 56});

    Object* award = Style::element("awardObj", p);
    award->getComponent<RectTransform>()->place({0.5f, 1}, {0, -330}, {580, 50});
    placed(MenuKit::keyedText(award, "Text", "eventPrize", TypeSize::body, Palette::accent), {0.5f, 0.5f}, {0, 0},
           {560, 46});
    view->awardObj = award;

    Object* rewards = Style::element("rewards", p);
    rewards->getComponent<RectTransform>()->place({0.5f, 1}, {0, -410}, {580, 80});
    // The chips are 230 wide with centres 260 apart, which leaves a gap of 30. Their names are
    // part of the declared paths.
    view->awardTxt = reward(rewards, "coin", -130, MatchDayArt::coin(), "");
    view->expTxt = reward(rewards, "exp", 130, nullptr, "exp");

    Text* hint = placed(MenuKit::keyedText(p, "loseHint", "eventLoseHint", TypeSize::caption, Palette::textMuted),
                        {0.5f, 1}, {0, -500}, {560, 70});
    view->loseHint = &hint->object();

    Button* ok = MenuKit::keyedButton(p, "okBtn", "alertOk", ButtonKind::Primary, {320, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 70}, {320, Metrics::buttonHeight});
    core::wire(ok, view, &EventMatchResultView::onClose);
    // The ESC callback holds a weak reference, so a press after the view is gone does nothing.
    eng::Weak<EventMatchResultView> w(view);
    pop.root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (EventMatchResultView* v = w.get()) v->onClose();
    };
    return pop.root;
}

}  // namespace

void EventMatchResultView::registerTemplate() {
    eng::Templates::add(TEMPLATE, build);
    // These paths repeat the object names used in build(), and start() also finds "Panel/res" by
    // name. Renaming an object means changing each of these places together. Registration has to
    // come before create(), which instantiates by the same template name.
    ViewPaths::declare(TEMPLATE,
                       {"Panel/res", "Panel/res/resTxt", "Panel/scoreTxt", "Panel/awardObj", "Panel/rewards/coin/Text",
                        "Panel/rewards/exp/Text", "Panel/loseHint", "Panel/okBtn"});
}
