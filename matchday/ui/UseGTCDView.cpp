/*
 * Offers the player an extra goal attempt for gems while the match waits for an answer. start
 * fills in teams, score and price and sets a countdown going, which ends in onCancel if nobody
 * presses a button. onUse and onCancel both finish through close, whose closed_ flag keeps a
 * second answer out and tells onDestroy that the offer was answered. A visit to the shop hides the
 * offer and stops the clock, and coming back starts it afresh. The view talks to the match through
 * MatchSimulator::instance, which is checked before each use because it may be empty.
 */
#include "matchday/ui/UseGTCDView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ItemViewWatch.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "matchday/FirstLeg.h"
#include "services/AM.h"
#include "services/GemsUtil.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "simulation/MatchSimulator.h"

using eng::Object;
using namespace eng::ui;

using viewparts::part;

// start reads evo, so the match has to be stored before it runs. Returns nullptr when the template
// gives no object or the object has no such component.
UseGTCDView* UseGTCDView::create(const EncounterVO& evo) {
    Object* o = eng::Templates::instantiate(TEMPLATE);
    UseGTCDView* v = o ? o->getComponent<UseGTCDView>() : nullptr;
    if (v) v->evo = evo;
    return v;
}

void UseGTCDView::start() {
    MatchSimulator* sim = MatchSimulator::instance.get();
    // Only an encounter with both ids at 0 is replaced by the running match's own, so a match
    // passed to create wins.
    if (evo.team1 == 0 && evo.team2 == 0 && sim) evo = sim->evo();
    team1 = evo.team1;
    team2 = evo.team2;
    if (team1 != 0 && team2 != 0) {
        const auto& career = CookieForLeague::currentLeagueData();
        for (int side = 1; side <= 2; ++side) {
            const int id = side == 1 ? team1 : team2;
            TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, career.get());
            if (Text* n = part<Text>(object(), "Panel/team" + std::to_string(side) + "NameTxt"))
                n->setText(t ? t->name : std::string());
            // Reads 0 for both sides as long as there is no simulator or it has no result yet.
            if (Text* s = part<Text>(object(), "Panel/team" + std::to_string(side) + "ScoreTxt"))
                s->setText(std::to_string(
                    sim && sim->result ? (side == 1 ? sim->result->team1Goals : sim->result->team2Goals) : 0));
            if (Image* flag = part<Image>(object(), "Panel/flag" + std::to_string(side))) {
                // Only national teams have a flag here. For clubs the image is switched off, since
                // the template gives it no sprite and it would show as a plain white box.
                const bool national = t && t->isNationalTeam();
                flag->object().setActive(national);
                if (national) flag->sprite = KitIcons::flag(id);
            }
        }
    }
    refreshPrice();
    startCountdown(START_DELAY);
    eng::Weak<UseGTCDView> self(this);
    // Follows the shop view opening and closing, so that the offer can step aside. The callbacks
    // hold the view weakly because they may be called after it is gone.
    ItemViewWatch::watch(
        *this,
        [self] {
            if (UseGTCDView* v = self.get()) v->onItemViewShow();
        },
        [self] {
            if (UseGTCDView* v = self.get()) v->onItemViewHide();
        });
    refreshTotalScore();
    AM::logEvent("GTViewShow", "no_set_action");
}

// Also runs after a normal close, where closed_ is already set and the match is left alone.
void UseGTCDView::onDestroy() {
    _tween.kill();
    // Gone unanswered (a scene change took it): the match must not wait for it for ever.
    if (!closed_)
        if (MatchSimulator* sim = MatchSimulator::instance.get()) {
            eng::Log::info("the goal-attempt offer went unanswered; the match goes on without it");
            sim->needWaitGT = false;
        }
}

// Used for the first start and for each restart. Without a countdown bar no tween is made, so the
// offer does not time out and waits for a button.
void UseGTCDView::startCountdown(float delay) {
    Slider* bar = part<Slider>(object(), "Panel/countdown");
    if (!bar) return;
    // The old tween has to go first, or its completion would cancel the offer while the new
    // countdown is still running.
    _tween.kill();
    bar->setValue(0, false);
    // Setting the last tick to 0 lets the first update of the new countdown sound at once,
    // provided the game clock is already past TICK_EVERY.
    didaTime = 0;
    eng::Weak<UseGTCDView> self(this);
    eng::Weak<Slider> wb(bar);
    _tween = eng::Tweens::value(this, 0, 1, duration,
                                [self, wb](float v) {
                                    if (Slider* b = wb.get()) b->setValue(v, false);
                                    if (UseGTCDView* s = self.get()) s->onTweenUpdate();
                                })
                 .setEase(eng::Ease::Linear)
                 .setDelay(delay)
                 .onComplete([self] {
                     if (UseGTCDView* s = self.get()) s->onCancel();
                 });
}

// Called for each step of the tween, far more often than a tick should sound. The time of the last
// tick limits the sound to one per TICK_EVERY.
void UseGTCDView::onTweenUpdate() {
    const double now = eng::Time::timeD();
    if (now - didaTime < TICK_EVERY) return;
    SoundManager::playSound(&SoundManager::dida, 0, TICK_VOLUME, TICK_PITCH);
    didaTime = now;
}

// Shows the two-leg total for a cup match. The panel is hidden first and shown again only at the
// very end, so each early return leaves it hidden: a league match, no result yet, no first leg
// found or no total to be had.
void UseGTCDView::refreshTotalScore() {
    Text* agg = part<Text>(object(), "Panel/aggPanel/agg/aggText");
    Object* panel = object().find("Panel/aggPanel");
    if (panel) panel->setActive(false);
    MatchSimulator* sim = MatchSimulator::instance.get();
    if (!evo.isCup() || !sim || !sim->result || !agg || !panel) return;
    const auto& career = CookieForLeague::currentLeagueData();
    std::optional<SimpleRoundRecords> leg = career ? FirstLeg::of(World::loaded(), *career, evo) : std::nullopt;
    if (!leg) return;
    std::optional<std::pair<int, int>> total = FirstLeg::aggregate(*leg, *sim->result, sim->enemeyTeam());
    if (!total) return;
    agg->setText(std::to_string(total->first) + "  AGG.  " + std::to_string(total->second));
    panel->setActive(true);
}

// Paying comes before the reward: gems are taken and the career is saved, then the offer closes
// and the match gets its extra attempt. The price is read once at the top, so the check, the
// payment and the log entry agree.
void UseGTCDView::onUse() {
    if (closed_) return;
    const int price = gemsForGT();
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the player counts as having 0 gems. When short, the shop opens and the
    // offer stays unanswered; closed_ is not set, so the player can come back and press again.
    if ((career ? GemsUtil::gems(*career) : 0) < price) {
        ShowBuyCoinViewCommand::excute(false, true);
        return;
    }
    if (career) {
        GemsUtil::changeGems(*career, -price);
        CookieForLeague::saveCurrentLeague();
    }
    LeagueSession::instance().onGemChange();
    // Sets closed_ before the object is destroyed, so onDestroy does not treat the paid offer as
    // unanswered.
    close();
    if (MatchSimulator* sim = MatchSimulator::instance.get()) sim->addGoalAttemptForLast();
    SoundManager::playSound(&SoundManager::btnClickSound);
    AM::logEvent("GTViewUse", std::to_string(price));
}

// Reached from the button and from the end of the countdown. Clearing needWaitGT lets the match go
// on; close sets closed_, after which onDestroy no longer does this.
void UseGTCDView::onCancel() {
    if (closed_) return;
    if (MatchSimulator* sim = MatchSimulator::instance.get()) sim->needWaitGT = false;
    close();
    AM::logEvent("GTViewCancel", std::to_string(gemsForGT()));
}

void UseGTCDView::close() {
    if (closed_) return;
    closed_ = true;
    _tween.kill();
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

// Compares the gems owned with the price and colours both texts to match. With a price of 20 and
// 15 gems the price reads "-20" in the danger colour and the description names the 15; with
// exactly 20 the offer looks normal.
void UseGTCDView::refreshPrice() {
    const auto& career = CookieForLeague::currentLeagueData();
    const int price = gemsForGT(), have = career ? GemsUtil::gems(*career) : 0;
    if (Text* gt = part<Text>(object(), "Panel/price/gtTxt")) {
        gt->setText("-" + std::to_string(price));
        gt->color = have < price ? Palette::danger : Palette::accent;
    }
    // Short of gems, the offer says so before its button is pressed.
    if (Text* d = part<Text>(object(), "Panel/desc")) {
        d->setText(have < price ? LM::getText("goalAttemptShort_", have) : LM::getText("goalAttemptText"));
        d->color = have < price ? Palette::danger : Palette::textMuted;
    }
}

// Only the canvas is switched off, so the view itself stays alive to hear the shop close. Killing
// the tween keeps the offer from timing out while the player is buying gems.
void UseGTCDView::onItemViewShow() {
    if (auto* c = getComponent<Canvas>()) c->setEnabled(false);
    _tween.kill();
    if (Slider* bar = part<Slider>(object(), "Panel/countdown")) bar->setValue(0, false);
}

void UseGTCDView::onItemViewHide() {
    // The whole time to decide starts again after a visit to the shop.
    startCountdown(RESTART_DELAY);
    // The gems may have changed in the shop, so price and description are updated before the
    // canvas is shown again.
    refreshPrice();
    if (auto* c = getComponent<Canvas>()) c->setEnabled(true);
}

void UseGTCDView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "UseGTCDView", "goalAttemptTitle", {640, 700});
        // The pop-up's own close button is hidden, leaving the two buttons below and the countdown
        // to settle the offer.
        p.closeBtn->object().setActive(false);
        Object* panel = p.panel;
        Text* desc = MenuKit::keyedText(panel, "desc", "goalAttemptText", TypeSize::caption, Palette::textMuted);
        desc->getComponent<RectTransform>()->place({0.5f, 1}, {0, -160}, {560, 60}, {0.5f, 0.5f});
        desc->bestFit = true;
        for (int side = 1; side <= 2; ++side) {
            const float x = side == 1 ? -160.0f : 160.0f;
            const std::string n = std::to_string(side);
            Image* flag = Style::image(panel, "flag" + n, eng::Color::white());
            flag->getComponent<RectTransform>()->place({0.5f, 1}, {x, -240}, {72, 48}, {0.5f, 0.5f});
            flag->raycastTarget = false;
            Text* name = Style::text(panel, "team" + n + "NameTxt", "", TypeSize::body, Palette::text,
                                     eng::TextAnchor::MiddleCenter, true);
            name->getComponent<RectTransform>()->place({0.5f, 1}, {x, -300}, {260, 56}, {0.5f, 0.5f});
            name->bestFit = true;
            Text* score = Style::text(panel, "team" + n + "ScoreTxt", "0", TypeSize::display, Palette::text,
                                      eng::TextAnchor::MiddleCenter, true);
            // The scores sit closer to the middle than the names: 160 times 0.45 puts them 72
            // units either side of the dash.
            score->getComponent<RectTransform>()->place({0.5f, 1}, {x * 0.45f, -380}, {120, 90}, {0.5f, 0.5f});
        }
        Text* dash = Style::text(panel, "dash", "-", TypeSize::display, Palette::textMuted);
        dash->getComponent<RectTransform>()->place({0.5f, 1}, {0, -380}, {60, 90}, {0.5f, 0.5f});
        Object* aggPanel = Style::element("aggPanel", panel);
        aggPanel->getComponent<RectTransform>()->place({0.5f, 1}, {0, -440}, {360, 40}, {0.5f, 0.5f});
        Object* agg = Style::element("agg", aggPanel);
        agg->getComponent<RectTransform>()->stretch();
        Text* aggText = Style::text(agg, "aggText", "", TypeSize::caption, Palette::accent);
        aggText->getComponent<RectTransform>()->stretch();
        // The price, then the countdown bar running out above the two buttons.
        Image* price = Style::image(panel, "price", Palette::surface, Style::pill());
        price->getComponent<RectTransform>()->place({0.5f, 0}, {0, 236}, {170, 60}, {0.5f, 0.5f});
        price->raycastTarget = false;
        Image* gem = Style::image(&price->object(), "gem", eng::Color::white(), MatchDayArt::gem());
        gem->getComponent<RectTransform>()->place({0.5f, 0.5f}, {-34, 0}, {46, 46});
        gem->raycastTarget = false;
        Text* gt = Style::text(&price->object(), "gtTxt", "", TypeSize::heading, Palette::accent,
                               eng::TextAnchor::MiddleLeft, true);
        gt->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {80, 56}, {0, 0.5f});
        Slider* bar = Style::slider(panel, "countdown", 0, 1);
        bar->getComponent<RectTransform>()->place({0.5f, 0}, {0, 168}, {520, 56}, {0.5f, 0.5f});
        // The slider serves as a progress bar only, so it takes no input and its knob is hidden.
        bar->interactable = false;
        if (Object* knob = bar->object().find("Handle Slide Area")) knob->setActive(false);
        auto* v = p.root->addComponent<UseGTCDView>();
        Button* use =
            MenuKit::keyedButton(panel, "useBtn", "goalAttemptUse", ButtonKind::Accent, {270, Metrics::buttonHeight});
        // The two 270-wide buttons are centred 145 units either side of the middle, which leaves a
        // gap of 20 between them.
        use->getComponent<RectTransform>()->place({0.5f, 0}, {-145, 50}, {270, Metrics::buttonHeight}, {0.5f, 0});
        Button* no = MenuKit::keyedButton(panel, "cancelBtn", "goalAttemptNo", ButtonKind::Secondary,
                                          {270, Metrics::buttonHeight});
        no->getComponent<RectTransform>()->place({0.5f, 0}, {145, 50}, {270, Metrics::buttonHeight}, {0.5f, 0});
        eng::Weak<UseGTCDView> w(v);
        use->onClick.add(
            [w] {
                if (UseGTCDView* x = w.get()) x->onUse();
            },
            eng::LifeRef(v));
        no->onClick.add(
            [w] {
                if (UseGTCDView* x = w.get()) x->onCancel();
            },
            eng::LifeRef(v));
        return p.root;
    });
    ViewPaths::declare(
        TEMPLATE, {"Panel", "Panel/team1NameTxt", "Panel/team2NameTxt", "Panel/team1ScoreTxt", "Panel/team2ScoreTxt",
                   "Panel/flag1", "Panel/flag2", "Panel/countdown", "Panel/aggPanel/agg/aggText", "Panel/useBtn",
                   "Panel/price/gtTxt", "Panel/cancelBtn"});
}
