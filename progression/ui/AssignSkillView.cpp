/*
 * Lets the user spend free skill points on up to two offered skills at a time, then closes by
 * itself. Each tap on a row goes through addSkill(), which changes and saves the career record and
 * has refreshView() redraw the rows and bars. When the points run out or every skill is full,
 * closeAfter() locks the input, waits and calls close(), which opens the next screen after a
 * delay. locked_ marks the wait and closing_ the way out, so neither starts twice.
 */
#include "progression/ui/AssignSkillView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/SkillPoints.h"
#include "progression/ui/SkillFaqView.h"
#include "progression/ui/SkillRender.h"
#include "services/ui/ViewKit.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

// Rows are found by their place under "Panel/ItemBuffUI", so row i stands for skill i. The index
// must not be negative; a missing list or row gives null, which callers skip.
SkillRender* rowOf(Object& root, int i) {
    Object* rows = root.find("Panel/ItemBuffUI");
    return rows && i < rows->childCount() ? rows->child(i)->getComponent<SkillRender>() : nullptr;
}

/** The slider's move to a value, as the screens time it. */
float slideSeconds(float target) {
    return std::clamp(target / 20.0f * 0.8f, 0.3f, 0.8f);
}

}  // namespace

AssignSkillView* AssignSkillView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<AssignSkillView>() : nullptr;
}

// Needs at least one free point. When all skills are full those points cannot be spent, so the
// pop-up appears once more per level to say so: with lastLevelShowed at 12 it stays away at level
// 12 and returns at 13.
bool AssignSkillView::shouldShow() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c || StatisticsUtil::enableSkills(*c) <= 0) return false;
    return !(StatisticsUtil::isSKillFull(*c) && c->lastLevelShowed >= ExpUtil::currentLevel(*c));
}

int AssignSkillView::skillValue(int dex) {
    const auto& c = CookieForLeague::currentLeagueData();
    return c ? SkillPoints::value(*c, dex) : 0;
}

// Picks the two skills on offer from the one raised last, and drops those already at TOP.
bool AssignSkillView::needShow(int dex) {
    const auto& c = CookieForLeague::currentLeagueData();
    const int k = std::clamp(c ? c->lastAddSKillDex : 0, 0, 4);
    // The row is the last raised skill, the entries are the skills offered next: after skill 3
    // come 3 and 4, after skill 4 come 4 and 0. Rows 0 and 1 hold the same pair. The clamp above
    // keeps a stored index outside 0 to 4 from reading past the table.
    static const int pairs[5][2] = {{1, 2}, {1, 2}, {2, 3}, {3, 4}, {4, 0}};
    return (pairs[k][0] == dex || pairs[k][1] == dex) && skillValue(dex) < TOP;
}

void AssignSkillView::awake() {
    instance = this;
}

void AssignSkillView::onDestroy() {
    // Late slider moves look at this flag and stop.
    _destroyed = true;
    if (instance.get() == this || !instance) instance.reset();
}

void AssignSkillView::start() {
    for (int i = 0; i < 5; ++i)
        if (SkillRender* r = rowOf(object(), i)) {
            // The row keeps these callbacks, so they hold the view weakly and carry their own
            // index.
            Weak<AssignSkillView> self(this);
            r->onAdd = [self, i] {
                if (AssignSkillView* v = self.get()) v->addSkill(i);
            };
            r->onHelp = [self, i] {
                if (AssignSkillView* v = self.get()) v->showHelp(i);
            };
        }
    refreshView();
    SoundManager::playSound(&SoundManager::assignSkill, 0.1f, 0.75f);
}

void AssignSkillView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    // The correction is written back to the record, not just used here, so later readers also get
    // an index from 0 to 4.
    c->lastAddSKillDex = std::clamp(c->lastAddSKillDex, 0, 4);
    const int p = StatisticsUtil::enableSkills(*c);
    viewparts::setText(object(), "Panel/levelUp/icon/Text", std::to_string(ExpUtil::currentLevel(*c)));
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        SkillRender* r = rowOf(object(), i);
        if (!r) continue;
        viewparts::setText(r->object(), "Panel/Text", LM::getText("skill" + std::to_string(i + 1)));
        // With no points left the rows keep the state they had, so the skill that took the last
        // point stays in view until the pop-up closes.
        if (p > 0) {
            r->object().setActive(needShow(i));
            shown += needShow(i) ? 1 : 0;
        }
    }
    // Second pass: when a full skill was dropped from the pair, other skills with room fill the
    // gap from index 0 up until two are shown. With 1 and 2 due and 1 full, skill 0 appears beside
    // 2. Fewer than two show if too few have room.
    if (p > 0)
        for (int i = 0; i < 5 && shown < 2; ++i)
            if (SkillRender* r = rowOf(object(), i); r && !r->object().activeSelf() && skillValue(i) < TOP) {
                r->object().setActive(true);
                ++shown;
            }
    const bool allFull = StatisticsUtil::isSKillFull(*c);
    for (int i = 0; i < 5; ++i)
        if (SkillRender* r = rowOf(object(), i)) {
            // A button works only with a point to spend, room in the skill and no closing under
            // way.
            if (auto* b = viewparts::part<Button>(r->object(), "add"))
                b->interactable = p > 0 && skillValue(i) < TOP && !locked_;
            viewparts::setText(r->object(), "Panel/Slider/pTxt", std::to_string(skillValue(i)) + "/100");
        }
    // The bars move to the values: after a pause the first time, at once afterwards.
    Weak<AssignSkillView> self(this);
    // The values are read when the move runs, not when it is planned, so a point added during the
    // first pause is included. Each step checks the slider again, as the row may be gone before
    // the move ends.
    auto slide = [self] {
        AssignSkillView* v = self.get();
        if (!v || v->_destroyed) return;
        for (int i = 0; i < 5; ++i)
            if (SkillRender* r = rowOf(v->object(), i))
                if (auto* s = viewparts::part<Slider>(r->object(), "Panel/Slider")) {
                    const float target = static_cast<float>(skillValue(i)) / 100.0f;
                    Weak<Slider> ws(s);
                    Tweens::value(s, s->value(), target, slideSeconds(target), [ws](float x) {
                        if (Slider* y = ws.get()) y->setValue(x, false);
                    });
                }
    };
    if (_isFirstRefresh)
        Tweens::delayedCall(this, 0.8f, slide);
    else
        slide();
    _isFirstRefresh = false;
    // Points are left but no skill can take them. The first two rows show with dead buttons next
    // to the notice, and the level is noted so that shouldShow() stays false until the next one.
    // The locked_ test keeps a later redraw from starting the closing again.
    if (p > 0 && allFull && !locked_) {
        for (int i = 0; i < 5; ++i)
            if (SkillRender* r = rowOf(object(), i)) {
                r->object().setActive(i < 2);
                if (auto* b = viewparts::part<Button>(r->object(), "add")) b->interactable = false;
            }
        viewparts::show(object(), "Panel/fullTxt", true);
        c->lastLevelShowed = ExpUtil::currentLevel(*c);
        closeAfter(ALL_FULL_CLOSE);
    }
}

void AssignSkillView::addSkill(int dex) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (locked_ || !c) return;
    const SkillPoints::Result r = SkillPoints::add(*c, dex);
    // Without points nothing changed, so there is nothing to save or redraw. Other refusals go on
    // to the closing test below.
    if (r.outcome == SkillPoints::Outcome::NoPoints) return;
    if (r.added()) {
        Log::info("add skill " + std::to_string(dex));
        // Saved before the effect and the redraw, so the point is kept even if the pop-up goes
        // away during them.
        CookieForLeague::saveCurrentLeague();
        if (SkillRender* row = rowOf(object(), dex)) row->showEffect();
        refreshView();
        SoundManager::playSound(&SoundManager::loading);
    }
    // refreshView() may already have locked the pop-up through its all-full branch, which has its
    // own delay; the locked_ test avoids a second timer.
    if (!locked_ && (SkillPoints::freePoints(*c) <= 0 || SkillPoints::allFull(*c))) closeAfter(LAST_POINT_CLOSE);
}

// Input stops at once, so no row can be tapped during the wait. The timer holds the view weakly
// and does nothing if it has gone. Callers test locked_ first, as this method does not.
void AssignSkillView::closeAfter(float seconds) {
    locked_ = true;
    if (auto* cv = getComponent<Canvas>()) cv->inputEnabled = false;
    Weak<AssignSkillView> self(this);
    Tweens::delayedCall(this, seconds, [self] {
        if (AssignSkillView* v = self.get()) v->close();
    });
}

void AssignSkillView::showHelp(int dex) {
    // Text keys count from 1 and skills from 0, so skill 0 asks for "skillTuto1".
    Alert::create(LM::getText("skillTuto" + std::to_string(dex + 1)), {}, {}, false);
}

void AssignSkillView::onFaq() {
    SkillFaqView::create();
}

void AssignSkillView::close() {
    // A second call would schedule the next screen twice.
    if (closing_) return;
    closing_ = true;
    locked_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (Object* panel = object().find("Panel"))
        if (auto* z = panel->getComponent<UIZoomEffect>()) z->hide(false);
    LeagueSession::instance().slidingUI();
    // Copied now, because the view may be destroyed before the delayed call runs; the next screen
    // still opens in that case.
    const bool toEvents = backToEventView;
    Weak<AssignSkillView> self(this);
    DelayCall::call(
        [self, toEvents] {
            // In auto play no screen is opened from here; the pop-up is just removed.
            if (!GameConfig::AUTO_PLAY()) {
                if (toEvents)
                    screenLinks().eventList();
                else
                    Engine::get().scenes().loadScene("LeagueScene");
            }
            if (AssignSkillView* v = self.get()) Object::destroy(&v->object());
        },
        NEXT_DELAY);
}

// No close button is wired here; within this code the pop-up leaves through closeAfter().
void AssignSkillView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "AssignSkillView", "assignSkills", {660, 1000}, svc::POPUP_ORDER, false);
        Object* levelUp = Style::element("levelUp", p.panel);
        levelUp->getComponent<RectTransform>()->place({0.5f, 1}, {0, -130}, {560, 110}, {0.5f, 1});
        Image* icon = Style::image(levelUp, "icon", Palette::accent, Style::circle());
        icon->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {100, 100}, {0, 0.5f});
        Text* lv = Style::text(&icon->object(), "Text", "", TypeSize::heading, Palette::textDark,
                               TextAnchor::MiddleCenter, true);
        lv->getComponent<RectTransform>()->stretch();
        Text* hint =
            svc::keyedText(levelUp, "hint", "assignSkillHint", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
        hint->getComponent<RectTransform>()->stretch(120, 0, 0, 0);
        hint->bestFit = true;
        hint->minFontSize = 16;
        Object* rows = Style::element("ItemBuffUI", p.panel);
        // The list has height for all five rows, though refreshView() shows fewer while points are
        // left.
        rows->getComponent<RectTransform>()->place({0.5f, 1}, {0, -270}, {600, 5 * 132}, {0.5f, 1});
        auto* col = rows->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->spacing = 12;
        // Built in skill order, since rowOf() finds a row by its place. Object names count from 1,
        // like the text keys.
        for (int i = 0; i < 5; ++i) SkillRender::build(rows, "skill" + std::to_string(i + 1));
        Text* full = svc::keyedText(p.panel, "fullTxt", "allSkillsFull", TypeSize::body, Palette::accent);
        full->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {560, 80}, {0.5f, 0});
        // Hidden from the start; refreshView() shows it when every skill is full and points are
        // left.
        full->object().setActive(false);
        Button* faq = svc::keyedButton(p.panel, "faqBtn", "skillFaq", ButtonKind::Secondary, {260, 80});
        svc::place(&faq->object(), {0.5f, 0}, {0, 50}, {260, 80});
        auto* v = p.root->addComponent<AssignSkillView>();
        core::wire(faq, v, &AssignSkillView::onFaq);
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/levelUp/icon/Text", "Panel/ItemBuffUI", "Panel/faqBtn"});
    // The help pop-up is opened from onFaq(), so its template is registered along with this one.
    SkillFaqView::registerTemplate();
}
