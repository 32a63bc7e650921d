/*
 * Shows the five skills as bars, with a second bar for those the worn shoes boost, and leads to
 * the shoe shelf. Texts and marks change at once on a refresh, while the bars slide to their
 * targets after a short delay. The screen stays alive under the shop: session events switch its
 * canvas off and on, and it refreshes when the shop hides. Closing plays the exit effects first
 * and opens the next screen a second later. Delayed work holds the view weakly, since it may be
 * gone by then.
 */
#include "progression/ui/SkillView.h"

#include "engine/core/Engine.h"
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
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesVO.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/SkillFaqView.h"
#include "progression/ui/SkillRender.h"
#include "progression/ui/TopMainView.h"
#include "services/ui/ViewKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace eng;
using namespace eng::ui;

namespace {

// Returns null when the list, the child or its component is missing, so callers can skip that row.
// The index must not be negative; callers here pass 0 to 4.
SkillRender* skillRowOf(Object& root, int i) {
    Object* rows = root.find("Panel/ItemBuffUI");
    return rows && i < rows->childCount() ? rows->child(i)->getComponent<SkillRender>() : nullptr;
}

float barSlideSeconds(float target) {
    return std::clamp(target / 20.0f * 0.8f, 0.3f, 0.8f);
}

}  // namespace

// Returns null when the template can't be built. The flag is stored right after instantiation, for
// start and refreshView to read.
SkillView* SkillView::create(bool backToMoreView) {
    Object* o = Templates::instantiate(TEMPLATE);
    SkillView* v = o ? o->getComponent<SkillView>() : nullptr;
    if (v) v->backToMoreView = backToMoreView;
    return v;
}

// One worn pair with the flag is enough, and further pairs add nothing. Without a career, or for
// an index outside 0 to 4, the answer is false.
bool SkillView::boosted(int dex) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return false;
    const World world = World::loaded();
    for (BoughtItemVO* u : c->usingItems()) {
        auto shoe = std::dynamic_pointer_cast<const ShoesVO>(u->item(world.items()));
        // Items in use that aren't shoes fail the cast and are skipped.
        if (!shoe) continue;
        // The order must match the rows on screen: index 2, the third row, reads drop.
        const bool flags[5] = {shoe->power, shoe->spin, shoe->drop, shoe->volly, shoe->dribble};
        if (dex >= 0 && dex < 5 && flags[dex]) return true;
    }
    return false;
}

void SkillView::start() {
    // Opened from elsewhere than the more menu, the screen removes the top bar; close then loads
    // the league scene instead of returning to that menu.
    if (!backToMoreView)
        if (TopMainView* bar = TopMainView::instance.get()) Object::destroy(&bar->object());
    for (int i = 0; i < 5; ++i)
        if (SkillRender* r = skillRowOf(object(), i)) {
            Weak<SkillView> self(this);
            r->onAdd = [self, i] {
                if (SkillView* v = self.get()) v->addItem(i);
            };
        }
    refreshView();
    LeagueSession& s = LeagueSession::instance();
    Weak<SkillView> self(this);
    // The ids are kept so that onDestroy can remove exactly these two listeners.
    subs_[0] = s.onItemViewShow.add(
        [self] {
            if (SkillView* v = self.get()) v->onShopShow();
        },
        this);
    subs_[1] = s.onItemViewHide.add(
        [self] {
            if (SkillView* v = self.get()) v->onShopHide();
        },
        this);
}

void SkillView::onDestroy() {
    // Set first, because the delayed bar animation checks it before touching the rows.
    _destroyed = true;
    if (!LeagueSession::hasInstance()) return;
    LeagueSession& s = LeagueSession::instance();
    // The id is still -1 if the view is destroyed before start has subscribed.
    if (subs_[0] >= 0) s.onItemViewShow.remove(subs_[0]);
    if (subs_[1] >= 0) s.onItemViewHide.remove(subs_[1]);
}

void SkillView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    viewparts::show(object(), "bottom", backToMoreView);
    std::string title = LM::getText("skill");
    // Works byte by byte. The unsigned char parameter matters, since toupper is undefined for
    // negative values.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    const double total = c ? c->skill.total() : 0;
    // The title counts in steps of five points: a total of 237 gives 47.4 and shows 47. Under the
    // default rounding mode an exact half goes to the even number, so 242.5 gives 48.
    const int shown = static_cast<int>(std::nearbyint(total / 5.0));
    viewparts::setText(object(), "Panel/title/nameTxt",
                       title + " " + std::to_string(shown) + "/" + std::to_string(GameConfig::MAX_SKILL_POINTS / 5));
    for (int i = 0; i < 5; ++i)
        if (SkillRender* r = skillRowOf(object(), i)) {
            // Exactly one mark is visible: the shoe for a boosted skill, the plus otherwise.
            viewparts::show(r->object(), "add/icon", boosted(i));
            viewparts::show(r->object(), "add/noItem", !boosted(i));
            viewparts::setText(r->object(), "add/Text", "");
            viewparts::setText(r->object(), "Panel/Slider/pTxt",
                               std::to_string(AssignSkillView::skillValue(i)) + "/100");
        }
    Weak<SkillView> self(this);
    // Uses the longer wait only on the first refresh, so the flag must be cleared after this line
    // and not before.
    Tweens::delayedCall(this, _isFirstRefresh ? 0.8f : 0.35f, [self] {
        SkillView* v = self.get();
        if (!v || v->_destroyed) return;
        bool moved = false;
        for (int i = 0; i < 5; ++i) {
            SkillRender* r = skillRowOf(v->object(), i);
            if (!r) continue;
            // Read when the delay ends, not when it starts, so the bars follow the latest career
            // data. The boost bar is either full or empty; a skill of 40 gives 0.4.
            const float targets[2] = {boosted(i) ? 1.0f : 0.0f,
                                      static_cast<float>(AssignSkillView::skillValue(i)) / 100.0f};
            const char* paths[2] = {"Panel/Slider2", "Panel/Slider"};
            for (int k = 0; k < 2; ++k)
                if (auto* s = viewparts::part<Slider>(r->object(), paths[k])) {
                    // Measured before the tween changes the slider. The threshold is half a point
                    // on the 100 scale, so rounding noise doesn't count as movement.
                    moved = moved || std::abs(s->value() - targets[k]) >= 0.005f;
                    Weak<Slider> ws(s);
                    Tweens::value(s, s->value(), targets[k], barSlideSeconds(targets[k]), [ws](float x) {
                        if (Slider* y = ws.get()) y->setValue(x, false);
                    });
                }
        }
        // Played once for all bars together, and not at all when a refresh changes nothing.
        if (moved) SoundManager::playSound(&SoundManager::loading);
    });
    _isFirstRefresh = false;
}

// The row index is ignored because every row leads to the same shelf.
void SkillView::addItem(int) {
    if (closing_) return;
    if (ItemView* shop = ItemView::create(ItemView::SHOES_TAB, false, true)) shop->isBackToSkillView = true;
}

void SkillView::onShopShow() {
    // Only the canvas is switched off; the object stays, and with it the listener that brings the
    // screen back.
    if (auto* cv = getComponent<Canvas>()) cv->setEnabled(false);
    // Repeats what addItem does, so a shop opened by another route also returns here.
    if (ItemView* shop = ItemView::instance.get()) shop->isBackToSkillView = true;
}

void SkillView::onShopHide() {
    if (auto* cv = getComponent<Canvas>()) cv->setEnabled(true);
    if (auto* g = getComponent<CanvasGroup>()) {
        // Set in the same call that enables the canvas, so the screen fades in from nothing and
        // doesn't flash at full strength.
        g->alpha = 0;
        UITween::fade(*g, 1, 0.5f);
    }
    // Shoes may have been bought or put on in the shop, so marks and bars are read again.
    refreshView();
}

void SkillView::onFaq() {
    SkillFaqView::create();
}

void SkillView::close() {
    if (closing_) return;
    // A second tap or the back key during the exit would otherwise queue the next screen twice.
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (Object* panel = object().find("Panel"))
        if (auto* z = panel->getComponent<UIZoomEffect>()) z->hide(false);
    if (Object* bottom = object().find("bottom"))
        if (auto* s = bottom->getComponent<UISlideEffect>()) s->hide(false);
    LeagueSession::instance().slidingUI();
    // Copied out of the view, because the next screen must open even if the view has been
    // destroyed during the delay.
    const bool more = backToMoreView;
    Weak<SkillView> self(this);
    DelayCall::call(
        [self, more] {
            if (more)
                screenLinks().moreMenu();
            else
                Engine::get().scenes().loadScene("LeagueScene");
            if (SkillView* v = self.get()) Object::destroy(&v->object());
        },
        NEXT_DELAY);
}

void SkillView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "SKillView", "", {660, 1000}, svc::POPUP_ORDER);
        // onShopHide fades the screen through this group.
        p.root->addComponent<CanvasGroup>();
        Object* title = Style::element("title", p.panel);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -40}, {480, 70}, {0.5f, 1});
        Text* name = Style::text(title, "nameTxt", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->stretch();
        name->bestFit = true;
        name->minFontSize = 28;
        Text* hint = svc::keyedText(p.panel, "hint", "skillShoesHint", TypeSize::caption, Palette::textMuted);
        // Up to three lines between the title and the skills.
        hint->getComponent<RectTransform>()->place({0.5f, 1}, {0, -108}, {600, 90}, {0.5f, 1});
        hint->bestFit = true;
        hint->minFontSize = 20;
        Object* rows = Style::element("ItemBuffUI", p.panel);
        // Each row takes 120 plus 12 spacing, hence 132. Five rows need 5 * 120 + 4 * 12 = 648,
        // which fits into the 660 reserved.
        rows->getComponent<RectTransform>()->place({0.5f, 1}, {0, -204}, {600, 5 * 132}, {0.5f, 1});
        auto* col = rows->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->spacing = 12;
        // Creation order fixes the skill numbers, as SkillRender counts its place among its
        // siblings. Keep other children out of this list.
        for (int i = 0; i < 5; ++i) SkillRender::build(rows, "skill" + std::to_string(i + 1));
        Button* faq = svc::keyedButton(p.panel, "faqBtn", "skillFaq", ButtonKind::Secondary, {260, 80});
        svc::place(&faq->object(), {0.5f, 0}, {0, 50}, {260, 80});
        Object* bottom = Style::element("bottom", p.root);
        bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 20}, {720, 80}, {0.5f, 0});
        bottom->addComponent<UISlideEffect>();
        auto* v = p.root->addComponent<SkillView>();
        core::wire(faq, v, &SkillView::onFaq);
        core::wire(p.closeBtn, v, &SkillView::close);
        // The back key takes the same path as the close button, including the guard against
        // closing twice.
        p.root->addComponent<BackWhenClickESC>()->callBack = [w = Weak<SkillView>(v)] {
            if (SkillView* x = w.get()) x->close();
        };
        return p.root;
    });
    // Keep these paths in step with the names built above and with the lookups in the methods.
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/title/nameTxt", "Panel/ItemBuffUI", "Panel/faqBtn", "bottom"});
}
