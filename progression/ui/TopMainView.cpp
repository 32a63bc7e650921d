/*
 * Draws the career status bar from a private copy of the career's figures and animates the
 * difference whenever that copy falls behind. start() fills the copy and subscribes to session and
 * scene events; most notifications only reset a frame counter, so update() runs the comparison in
 * updateNow() on its next call. The refresh methods draw from the `_last...` copies, not from the
 * career, which is why a copy is updated before its refresh is called. Tap handlers open other
 * views or flash a small panel. registerTemplate() builds the object tree and fills the weak
 * handles the other methods check before use.
 */
#include "progression/ui/TopMainView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/MatchResult.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/EnergyTimePanel.h"
#include "progression/ui/Energybar.h"
#include "progression/ui/ExpBar.h"
#include "progression/ui/ItemArt.h"
#include "progression/ui/ShopGate.h"
#include "progression/ui/ShowBuyExpViewCommand.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "services/ui/ViewKit.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;
using namespace eng::ui;

namespace {

// Reads back the number a label displays, which in the middle of a roll is the intermediate value.
// Empty text or text with trailing characters counts as 0: "120" gives 120, "12a" gives 0.
int shownNumber(const Text* t) {
    if (!t) return 0;
    char* end = nullptr;
    const long v = std::strtol(t->text().c_str(), &end, 10);
    return end && *end == '\0' && !t->text().empty() ? static_cast<int>(v) : 0;
}

}  // namespace

// Returns null both when a bar is already registered and when the template cannot be instantiated,
// so callers must check the result.
TopMainView* TopMainView::create() {
    if (instance) return nullptr;
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<TopMainView>() : nullptr;
}

// Ownership is settled here, before start(). An object that does not own the instance keeps `own_`
// false, so start() and onDestroy() return at once and, with `_started` still false, update() and
// onEnable() do nothing either.
void TopMainView::awake() {
    own_ = claimPersistentInstance(this, instance);
}

// Without a current career there is nothing to show, so the object destroys itself before
// subscribing to anything.
void TopMainView::start() {
    if (!own_) return;
    _started = true;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        Object::destroy(&object());
        return;
    }
    // These copies are the baseline for updateNow(). They must be set before the refresh calls
    // below, which read them.
    _lastGem = c->gems;
    _lastCoin = c->coin;
    _lastEnergy = c->energy;
    _lastExp = c->exp;
    refreshCoin();
    refreshGem();
    if (ExpBar* b = expBar.get()) b->setValue(_lastExp, 0, nullptr, nullptr);
    refreshEnergy();
    if (CanvasGroup* g = sliderPanel.get()) g->object().setActive(false);
    if (CanvasGroup* g = energyTimePanel.get()) g->object().setActive(false);
    LeagueSession& s = LeagueSession::instance();
    // The callbacks hold a weak handle, so one that fires after the bar is gone does nothing.
    Weak<TopMainView> self(this);
    // Only marks the bar for checking: several notifications between two updates lead to a single
    // comparison.
    auto flag = [self] {
        if (TopMainView* v = self.get()) v->setUpdateFlag();
    };
    // An item being added or expiring can change the unlimited-energy state while the energy count
    // stays equal, which updateNow() would not notice. These two events therefore redraw the
    // energy directly.
    auto energy = [self] {
        if (TopMainView* v = self.get()) v->refreshEnergy();
    };
    // The slot order must match the `evs` array in onDestroy(), which pairs each id with its event
    // by index.
    subs_[0] = s.onCoinChange.add(flag, this);
    subs_[1] = s.onGemChange.add(flag, this);
    subs_[2] = s.onEnergyChange.add(flag, this);
    subs_[3] = s.onExpChange.add(flag, this);
    subs_[4] = s.onItemExpire.add(energy, this);
    subs_[5] = s.onItemAdd.add(energy, this);
    sceneSub_ = Engine::get().scenes().sceneLoaded.add(
        [self](const std::string& scene) {
            TopMainView* v = self.get();
            if (!v) return;
            v->object().setActive(scene != "KickScene");
            if (scene != "KickScene") v->refreshGem();
        },
        this);
}

// Does nothing before start() has filled the copies, since the counters would otherwise use up
// their unanimated first display on zeros.
void TopMainView::onEnable() {
    if (!_started) return;
    refreshCoin();
    refreshGem();
}

void TopMainView::onDestroy() {
    if (!own_) return;
    // The session and the engine may already be gone at shutdown, so each is checked before its
    // handlers are removed. An id of -1, or 0 for the scene handler, means start() never got as
    // far as subscribing.
    if (LeagueSession::hasInstance()) {
        LeagueSession& s = LeagueSession::instance();
        LeagueSession::OnNoParamDelegate* evs[6] = {&s.onCoinChange, &s.onGemChange,  &s.onEnergyChange,
                                                    &s.onExpChange,  &s.onItemExpire, &s.onItemAdd};
        for (int i = 0; i < 6; ++i)
            if (subs_[i] >= 0) evs[i]->remove(subs_[i]);
    }
    if (sceneSub_ && Engine::exists()) Engine::get().scenes().sceneLoaded.remove(sceneSub_);
}

void TopMainView::update() {
    if (_hide || !_started) return;
    // The test uses the value before the increment, so checks fall on counts 0, 30, 60 and so on.
    // A reset to 0 by setUpdateFlag() is therefore honoured by the very next update.
    const int before = _frame++;
    if (before % CHECK_FRAMES == 0) updateNow();
}

void TopMainView::updateNow() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    if (c->coin != _lastCoin) {
        _lastCoin = c->coin;
        refreshCoin();
    }
    // During a match the displayed gems also depend on the result's `usedGems`, which can change
    // while the career's gems do not. Hence the refresh on each check even without a difference;
    // refreshGem() returns early when the label is already right.
    if (c->gems != _lastGem) {
        _lastGem = c->gems;
        refreshGem();
    } else if (MatchSimulator::instance) {
        refreshGem();  // the gems spent in the match show at once
    }
    if (c->exp != _lastExp) {
        _lastExp = c->exp;
        if (ExpBar* b = expBar.get()) b->setNewValue(_lastExp);
    }
    if (c->energy != _lastEnergy) {
        _lastEnergy = c->energy;
        refreshEnergy();
    }
}

// Starts from the number on display, so a new roll continues from where an interrupted one stood.
// A duration of zero or less, or an equal target, writes the text directly without a tween.
void TopMainView::roll(Text* txt, Component* owner, int to, float duration) {
    if (!txt) return;
    const int from = shownNumber(txt);
    if (duration <= 0 || from == to) {
        txt->setText(std::to_string(to));
        return;
    }
    Weak<Text> w(txt);
    Tweens::value(owner, static_cast<float>(from), static_cast<float>(to), duration, [w](float v) {
        if (Text* t = w.get()) t->setText(std::to_string(static_cast<int>(std::lround(v))));
    }).onComplete([w, to] {
        if (Text* t = w.get()) t->setText(std::to_string(to));
    });
}

void TopMainView::shake(Image* icon, Vec3& home, float duration) {
    if (!icon) return;
    // The resting place is taken before the first shake, once the layout has placed the icon.
    if (home == Vec3()) home = icon->object().transform().localPosition();
    // An earlier shake may have left the icon off its place. Stopping it and restoring `home`
    // first keeps repeated shakes from drifting the icon away.
    Tweens::killTweensOf(&icon->object().transform());
    icon->object().transform().setLocalPosition(home);
    Tweens::shakePosition(icon->object().transform(), duration, Vec3(7, 7, 0), 40);
}

void TopMainView::refreshCoin() {
    Text* t = coinTxt.get();
    if (!t) return;
    if (_firstTimeForCoin) {
        _firstTimeForCoin = false;
        t->setText(std::to_string(_lastCoin));
        return;
    }
    const int shown = shownNumber(t);
    // The duration follows the new total, not the change: 12 coins give 0.4 s, 6 or fewer give 0.2
    // s, 18 or more give 0.6 s. The icon shakes half as long again.
    const float d = std::clamp(static_cast<float>(_lastCoin) / 30.0f, 0.2f, 0.6f);
    coinRoll_.kill();
    roll(t, this, _lastCoin, d);
    // `shown` was read before roll(), which may already have replaced the text. The sound below
    // plays only for a gain, the shake for a change either way.
    if (shown != _lastCoin) shake(coinIcon.get(), _coinIconOrgPos, 1.5f * d);
    if (_lastCoin > shown) SoundManager::playSound(&SoundManager::coin);
}

// Shows the career's gems less those used in the running match, never below 0: 10 gems with 3 used
// show 7. The first call writes the number without animation or sound.
void TopMainView::refreshGem() {
    Text* t = gemTxt.get();
    if (!t) return;
    int target = _lastGem;
    bool inMatch = false;
    if (MatchSimulator* m = MatchSimulator::instance.get(); m && m->result) {
        target = std::max(0, _lastGem - m->result->usedGems);
        inMatch = true;
    }
    if (_firstTimeForGem) {
        _firstTimeForGem = false;
        t->setText(std::to_string(target));
        return;
    }
    const int shown = shownNumber(t);
    if (shown == target) return;
    float d = std::clamp(static_cast<float>(target) / 10.0f, 0.2f, 0.6f);
    // A drop during a match skips the roll and the shake: going from 10 to 7 sets the text at
    // once. A rise in a match, or a change outside one, is animated.
    const bool atOnce = inMatch && target <= shown;
    if (atOnce) d = 0;
    roll(t, this, target, d);
    if (!atOnce) shake(gemIcon.get(), _gemIconOrgPos, 1.5f * d);
    if (target > shown) SoundManager::playSound(&SoundManager::coin);
}

// Pips and unlimited mark share the same space, so exactly one of them is visible. The pips are
// hidden through alpha and stay active, still receiving the current count.
void TopMainView::refreshEnergy() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (Energybar* b = energyBar.get()) {
        b->setEnergy(_lastEnergy);
        const bool unlimited = c && c->haveNoLimitEnergyItem;
        if (auto* g = b->getComponent<CanvasGroup>()) g->alpha = unlimited ? 0 : 1;
        if (Object* m = noEnergyLimit.get()) m->setActive(unlimited);
    }
}

void TopMainView::hide() {
    // Repeated calls have no effect. `_hide` also stops the periodic checks in update() while the
    // bar is on its way out.
    if (hidden) return;
    hidden = true;
    _hide = true;
    if (auto* s = getComponent<UISlideEffect>())
        s->hide(SlideDirection::topToBottom, true);
    else
        Object::destroy(&object());
}

void TopMainView::onAddCoins() {
    ShowBuyCoinViewCommand::excute(false, false);
}

void TopMainView::onAddGems() {
    ShowBuyCoinViewCommand::excute(false, true);
}

// Shows a panel for a moment: 0.5 s fading in, 2 s held, 0.8 s fading out, then inactive, about
// 3.3 s in all. Killing the tween in `t` first lets another tap restart the sequence at any stage.
void TopMainView::flashPanel(CanvasGroup* g, Tween& t) {
    if (!g) return;
    t.kill();
    g->object().setActive(true);
    g->alpha = 0;
    Weak<CanvasGroup> w(g);
    Weak<TopMainView> self(this);
    t = UITween::fade(*g, 1, 0.5f).onComplete([self, w] {
        CanvasGroup* x = w.get();
        TopMainView* v = self.get();
        if (!x || !v) return;
        // The callback finds the tween slot again by comparing panels, rather than keeping a
        // reference into a bar that may be gone. Storing the fade-out there lets the next flash
        // stop it; otherwise it would hide the panel just reopened.
        Tween& slot = x == v->sliderPanel.get() ? v->_t : v->_t2;
        slot = UITween::fade(*x, 0, 0.8f).setDelay(2.0f).onComplete([w] {
            if (CanvasGroup* y = w.get()) y->object().setActive(false);
        });
    });
}

void TopMainView::onExp() {
    ShowBuyExpViewCommand::excute();
    const auto& career = CookieForLeague::currentLeagueData();
    if (CanvasGroup* g = sliderPanel.get()) {
        // The text names the level to be reached: at level 4 it gets 5 and the experience still
        // lacking.
        const int lv = career ? ExpUtil::currentLevel(*career) : 1;
        const int left = career ? ExpUtil::getLeftExpToNextLevel(*career) : 0;
        viewparts::setText(g->object(), "Text", LM::getText("expToNextLevel", lv + 1, left));
    }
    flashPanel(sliderPanel.get(), _t);
}

// The order of the tests decides the answer: unlimited energy shows its time panel whatever the
// shop's state, a refusing shop gives a red hint, a quiet one gives no response, and only then
// does the energy count choose between the pop-up and the "full" hint.
void TopMainView::onAddEnergy() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (c && c->haveNoLimitEnergyItem) {
        CanvasGroup* g = energyTimePanel.get();
        flashPanel(g, _t2);
        if (g)
            if (auto* p = g->object().getComponentInChildren<EnergyTimePanel>(true)) p->tick();
        return;
    }
    if (ShopGate::refused(true)) {
        GameHint::create(LM::getText("addEnergyDisable"), Color::red());
        return;
    }
    if (ShopGate::quiet()) return;
    if (c && c->energy < GameConfig::TOTAL_ENERGY)
        AddEnergyView::create();
    else
        GameHint::create(LM::getText("energyIsFull"), Color::white());
}

void TopMainView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = svc::viewRoot("TopMainView", ORDER, parent);
        Image* bar = Style::image(root, "Panel", Color(0.04f, 0.09f, 0.15f, 0.92f));
        bar->getComponent<RectTransform>()->place({0.5f, 1}, {0, 0}, {720, HEIGHT}, {0.5f, 1});
        bar->object().addComponent<UISlideEffect>()->autoShow = false;
        Object* p = &bar->object();
        auto* v = root->addComponent<TopMainView>();
        // Coins and gems, each with its add button.
        auto counter = [&](const char* name, float x, const std::shared_ptr<Sprite>& icon, Weak<Text>& txt,
                           Weak<Image>& img, void (TopMainView::*fn)()) {
            Button* b = Style::button(p, name, "", ButtonKind::Secondary, {190, 60});
            svc::place(&b->object(), {0, 1}, {x, -12}, {190, 60});
            svc::setText(b->object(), "Text", "");
            Image* i = Style::image(&b->object(), "icon", Color::white(), icon);
            i->getComponent<RectTransform>()->place({0, 0.5f}, {8, 0}, {44, 44}, {0, 0.5f});
            i->raycastTarget = false;
            Text* t =
                Style::text(&b->object(), "num", "0", TypeSize::caption, Palette::text, TextAnchor::MiddleLeft, true);
            t->getComponent<RectTransform>()->stretch(58, 0, 40, 0);
            t->raycastTarget = false;
            Text* plus = Style::text(&b->object(), "plus", "+", TypeSize::heading, Palette::primary,
                                     TextAnchor::MiddleCenter, true);
            plus->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {36, 56}, {0.5f, 0.5f});
            plus->raycastTarget = false;
            txt = t;
            img = i;
            core::wire(b, v, fn);
        };
        counter("coinBtn", 12, MatchDayArt::coin(), v->coinTxt, v->coinIcon, &TopMainView::onAddCoins);
        counter("gemBtn", 210, ServiceArt::gem(), v->gemTxt, v->gemIcon, &TopMainView::onAddGems);
        // Experience.
        Button* expBtn = Style::button(p, "expBtn", "", ButtonKind::Ghost, {300, 44});
        svc::place(&expBtn->object(), {0, 0}, {12, 6}, {400, 44});
        svc::setText(expBtn->object(), "Text", "");
        v->expBar = ExpBar::build(&expBtn->object(), "expBar", 380);
        core::wire(expBtn, v, &TopMainView::onExp);
        // Energy.
        Button* energyBtn = Style::button(p, "energyBtn", "", ButtonKind::Ghost, {280, 96});
        svc::place(&energyBtn->object(), {1, 0.5f}, {-10, 0}, {290, 96});
        svc::setText(energyBtn->object(), "Text", "");
        Image* bolt = Style::image(&energyBtn->object(), "bolt", Palette::accent, MatchDayArt::energy());
        bolt->getComponent<RectTransform>()->place({0, 0.5f}, {4, 0}, {40, 40}, {0, 0.5f});
        bolt->raycastTarget = false;
        Energybar* pips = Energybar::build(&energyBtn->object(), "energyBar", 30);
        svc::place(&pips->object(), {0, 0.5f}, {52, 0}, {230, 40});
        // refreshEnergy() fades the pips through this group; without it they would stay visible
        // under the unlimited mark.
        pips->object().addComponent<CanvasGroup>();
        v->energyBar = pips;
        Image* mark =
            Style::image(&energyBtn->object(), "noEnergyLimit", Color::white(), ItemArt::icon("buffs/noEnergyLimit"));
        mark->getComponent<RectTransform>()->place({0, 0.5f}, {120, 0}, {72, 72}, {0, 0.5f});
        mark->raycastTarget = false;
        mark->object().setActive(false);
        v->noEnergyLimit = &mark->object();
        core::wire(energyBtn, v, &TopMainView::onAddEnergy);
        // The two panels that flash under the bar.
        Image* timeBg = Style::image(root, "energyTimePanel", Palette::panel, Style::roundedSmall());
        // The bar is 116 units high, so an offset of -126 leaves a gap of 10 below it. Both panels
        // hang from the root, not the bar, and start() deactivates them until flashPanel() shows
        // them.
        timeBg->getComponent<RectTransform>()->place({1, 1}, {-16, -126}, {240, 56}, {1, 1});
        auto* tg = timeBg->object().addComponent<CanvasGroup>();
        EnergyTimePanel* etp = EnergyTimePanel::build(&timeBg->object(), "time");
        etp->getComponent<RectTransform>()->stretch();
        v->energyTimePanel = tg;
        Image* expBg = Style::image(root, "sliderPanel", Palette::panel, Style::roundedSmall());
        expBg->getComponent<RectTransform>()->place({0, 1}, {16, -126}, {420, 56}, {0, 1});
        auto* eg = expBg->object().addComponent<CanvasGroup>();
        // onExp() finds this label by the name "Text", so the two must stay the same.
        Text* et = Style::text(&expBg->object(), "Text", "", TypeSize::caption, Palette::text);
        et->getComponent<RectTransform>()->stretch(12, 0, 12, 0);
        v->sliderPanel = eg;
        return root;
    });
    // These paths repeat the object names given above; renaming an object means changing its path
    // here too.
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/coinBtn", "Panel/gemBtn", "Panel/expBtn", "Panel/energyBtn",
                                  "Panel/energyBtn/noEnergyLimit", "energyTimePanel", "sliderPanel"});
}
