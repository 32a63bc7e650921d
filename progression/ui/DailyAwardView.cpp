/*
 * Plays the daily award screen from draw to payout. start() takes the award and fills the rows
 * while they are still invisible, then the reveal() routine runs the timed show, grants the award
 * and only then enables the buttons. From there close() leads on to the activity screen, or onAd()
 * replaces this screen with a second one flagged fromAD. The flags closing_, granted_ and
 * _destroyed keep late clicks and callbacks from acting twice, and delayed callbacks hold the view
 * weakly because it may be gone when they fire.
 */
#include "progression/ui/DailyAwardView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "core/ui/behaviours/Shaker.h"
#include "progression/DailyAward.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/ItemArt.h"
#include "services/GMTTimer.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ShowAwardADCommand.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** The row's fading group. */
CanvasGroup* groupOf(Object* row) {
    return row ? row->getComponent<CanvasGroup>() : nullptr;
}

}  // namespace

DailyAwardView* DailyAwardView::create(bool fromAD) {
    Object* o = Templates::instantiate(TEMPLATE);
    DailyAwardView* v = o ? o->getComponent<DailyAwardView>() : nullptr;
    // start() reads this flag to decide on the video button, and the grant passes it on, so it has
    // to be set before start() runs.
    if (v) v->fromAD = fromAD;
    return v;
}

double DailyAwardView::leftSeconds() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Without a career or a ready network clock the full cooldown is reported, so an unknown time
    // never looks like an award that is due.
    if (!c || !GMTTimer::isReady()) return CD_SECONDS;
    return DailyAward::leftSeconds(*c, GMTTimer::nowServerSeconds());
}

void DailyAwardView::awake() {
    instance = this;
}

void DailyAwardView::onDestroy() {
    _destroyed = true;
    // Cleared only while it still points here: after a video the replacement screen may already
    // have registered itself, and its entry must survive this teardown.
    if (instance.get() == this) instance.reset();
}

void DailyAwardView::setAward() {
    // Without a career the member keeps its default value, which the rows then show.
    if (const auto& c = CookieForLeague::currentLeagueData()) award = DailyAward::choose(World::loaded(), *c);
}

bool DailyAwardView::hasShoe() const {
    return DailyAward::hasShoe(World::loaded(), award.itemID);
}

void DailyAwardView::start() {
    setAward();
    Object* list = object().find("Panel/list");
    if (list && list->childCount() >= 3) {
        viewparts::setText(*list->child(0), "Panel/Text", LM::getText("coin") + "+" + std::to_string(award.coins));
        viewparts::setText(*list->child(1), "Panel/Text", LM::getText("gems") + "+" + std::to_string(award.gems));
        // A null shoe stands for an award without one. It hides the third row and the prize
        // picture, and reveal() later skips the inactive row.
        ItemVOPtr shoe = hasShoe() ? World::loadedItems().getItemVOByID(award.itemID) : nullptr;
        list->child(2)->setActive(shoe != nullptr);
        if (Image* prize = viewparts::part<Image>(object(), "Panel/prize")) prize->object().setActive(shoe != nullptr);
        viewparts::setText(*list->child(2), "Panel/Text",
                           (shoe ? shoe->name() : std::string()) + " " + LM::getText("addRounds", award.rounds));
        if (Image* icon = viewparts::part<Image>(*list->child(2), "Panel/icon"))
            icon->sprite = ItemArt::icon(shoe ? shoe->icon() : std::string());
        if (Image* prize = viewparts::part<Image>(object(), "Panel/prize"))
            prize->sprite = ItemArt::icon(shoe ? shoe->icon() : std::string());
        // Rows start fully transparent, since reveal() fades each one up to 1.
        for (int i = 0; i < 3; ++i)
            if (CanvasGroup* g = groupOf(list->child(i))) g->alpha = 0;
    }
    // The video is offered on the first screen only, and only if one is available now. Without it
    // the close button moves from the left end of the button bar to its centre.
    const bool video = !fromAD && ShowAwardADCommand::haveRewardAds();
    if (Button* b = adBtn.get()) b->object().setActive(video);
    if (Button* b = closeBtn.get(); b && !video)
        b->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {260, 88}, {0.5f, 0.5f});
    // Locked until reveal() ends. An earlier close could destroy the screen before the award is
    // granted, because the grant happens inside that routine.
    setButtons(false);
    if (Object* p = particle.get()) p->setActive(false);
    startRoutine(reveal());
}

void DailyAwardView::setButtons(bool on) {
    if (Button* b = closeBtn.get()) b->interactable = on;
    if (Button* b = adBtn.get()) b->interactable = on;
}

Routine DailyAwardView::reveal() {
    if (Image* l = lightImg.get()) l->color.a = 0;
    co_await WaitSeconds{0.8f};
    if (Image* icon = awardIcon.get()) icon->object().addComponent<Shaker>();
    if (Image* l = lightImg.get()) UITween::fade(*l, 1, 3.5f).setEase(Ease::Linear);
    // The flash starts 2.5 s from here and peaks at 3.6 s. When it completes, the light and the
    // flash fade out, the mask goes and the sparkles appear, so the swap happens under full white.
    // The rows begin at 3.5 s, just before that peak.
    if (Image* b = bg.get()) {
        b->color = Color(1, 1, 1, 0);
        b->object().setActive(true);
        Weak<DailyAwardView> self(this);
        UITween::fade(*b, 1, 1.1f).setDelay(2.5f).onComplete([self] {
            DailyAwardView* v = self.get();
            if (!v) return;
            if (Image* b2 = v->bg.get()) UITween::fade(*b2, 0, 0.15f);
            if (Image* l = v->lightImg.get()) UITween::fade(*l, 0, 0.1f);
            if (Image* m = v->mask.get()) m->object().setActive(false);
            if (Object* p = v->particle.get()) p->setActive(true);
        });
    }
    co_await WaitSeconds{3.5f};
    Object* list = object().find("Panel/list");
    for (int i = 0; list && i < 3 && i < list->childCount(); ++i) {
        Object* row = list->child(i);
        if (!row->activeSelf()) continue;  // no shoe in this award
        // Rows follow one another at 0, 0.3 and 0.6 s. The shoe row is the last, so leaving it out
        // opens no gap between the others.
        const float delay = static_cast<float>(i) * 0.3f;
        if (CanvasGroup* g = groupOf(row)) UITween::fade(*g, 1, 0.5f).setDelay(delay);
        row->transform().setLocalScale(Vec3(0.5f, 0.5f, 1));
        Tweens::scale(row->transform(), Vec3(1, 1, 1), 0.5f).setEase(Ease::OutBack).setDelay(delay);
        SoundManager::playSound(&SoundManager::dong, delay);
    }
    // Granted once the row animations are queued and before the buttons unlock, so a player who
    // can close the screen has already passed this step.
    giveMeAwardNow();
    // The last row ends at 0.6 + 0.5 = 1.1 s, so 1.2 s lets every row settle before input opens.
    co_await WaitSeconds{1.2f};
    setButtons(true);
}

void DailyAwardView::giveMeAwardNow() {
    const auto& c = CookieForLeague::currentLeagueData();
    // One screen pays at most once: granted_ is set only after a successful grant, and a later
    // call stops here.
    if (!c || granted_) return;
    // An empty optional tells the rule that network time is unknown. The local time is passed
    // separately and does not take its place here.
    const std::optional<double> serverNow =
        GMTTimer::isReady() ? std::optional<double>(GMTTimer::nowServerSeconds()) : std::nullopt;
    const DailyAward::Result r =
        DailyAward::grant(World::loaded(), *c, award, serverNow, GMTTimer::nowLocalSeconds(), fromAD);
    if (r.outcome == DailyAward::Outcome::ClockNotReady) {
        Log::warn("daily award not granted: the network clock is not ready");
        return;
    }
    if (r.outcome == DailyAward::Outcome::NotDue) {
        Log::info("daily award not due yet: nothing granted");
        return;
    }
    // Reached only when neither refusal applied. Both refusals leave the flag, the balances shown
    // and the saved career untouched.
    granted_ = true;
    LeagueSession& s = LeagueSession::instance();
    s.onCoinChange();
    s.onGemChange();
    CookieForLeague::saveCurrentLeague();
}

void DailyAwardView::close() {
    if (closing_) return;
    // Never reset: it blocks a second click during the hide animation and also makes a video
    // callback arriving in that time do nothing.
    closing_ = true;
    if (auto* cv = getComponent<Canvas>()) cv->inputEnabled = false;
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>()) z->hide(false);
    LeagueSession::instance().slidingUI();
    SoundManager::playSound(&SoundManager::btnClickSound);
    Weak<DailyAwardView> self(this);
    // Waits hideDuration, 1 s by default, so the zoom-out can play before the screen is destroyed
    // and the activity screen opens.
    Tweens::delayedCall(this, hideDuration, [self] {
        DailyAwardView* v = self.get();
        if (!v) return;
        Object::destroy(&v->object());
        ActivityView::create();
    });
}

void DailyAwardView::onAd() {
    if (fromAD || closing_) return;
    // Availability is asked again at the click, since the answer start() got may have changed
    // during the reveal.
    if (!ShowAwardADCommand::haveRewardAds()) {
        GameHint::create(LM::getText("noAdsForNow"), Color::red());
        return;
    }
    // The close button stays usable: a video left before its end must not leave the player stuck here.
    if (Button* b = adBtn.get()) b->interactable = false;
    Weak<DailyAwardView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            DailyAwardView* v = self.get();
            // The player may have closed the screen while the video ran. In that case no second
            // award screen is opened.
            if (!v || v->_destroyed || v->closing_) return;
            v->_destroyed = true;
            // The old entry is released before create(true), whose awake() registers the new
            // screen as the instance.
            if (instance.get() == v) instance.reset();
            Object::destroy(&v->object());
            DailyAwardView::create(true);
        },
        0);
}

void DailyAwardView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        svc::Popup p = svc::popup(parent, "DailyAwardView", "dailyAward", {640, 940}, svc::POPUP_ORDER, false);
        Object* panel = p.panel;
        Image* light =
            Style::image(panel, "lightImg", Palette::accent, Sprite::fromTexture(Texture::radialBlob(256, 0.1f)));
        light->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {520, 520}, {0.5f, 0.5f});
        light->raycastTarget = false;
        // The prize (the awarded shoe) waits under the mask; the closed gift shakes above it and opens.
        Image* prize = Style::image(panel, "prize", Color::white());
        prize->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {210, 210}, {0.5f, 0.5f});
        prize->raycastTarget = false;
        Image* icon = Style::image(panel, "awardIcon", Color::white(), ItemArt::icon("shop/gift"));
        icon->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {220, 220}, {0.5f, 0.5f});
        icon->raycastTarget = false;
        Image* mask = Style::image(panel, "mask", Color(0.04f, 0.08f, 0.13f, 0.55f), Style::circle());
        mask->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {230, 230}, {0.5f, 0.5f});
        mask->raycastTarget = false;
        Object* particle = Style::element("particle", panel);
        particle->getComponent<RectTransform>()->place({0.5f, 1}, {0, -300}, {460, 460}, {0.5f, 0.5f});
        for (int i = 0; i < 10; ++i) {
            Image* spark =
                Style::image(particle, "spark" + std::to_string(i), Palette::accent, MatchDayArt::starFull());
            // 0.628 rad is about a tenth of a full turn, so the ten sparks ring the prize evenly.
            // The radius cycles through 150, 190 and 230, the last being half of the 460-wide
            // holder.
            const float a = static_cast<float>(i) * 0.628f;
            const float r = 150.0f + static_cast<float>(i % 3) * 40.0f;
            spark->getComponent<RectTransform>()->place(
                {0.5f, 0.5f}, {std::cos(a) * r, std::sin(a) * r},
                {28.0f + static_cast<float>(i % 2) * 14, 28.0f + static_cast<float>(i % 2) * 14}, {0.5f, 0.5f});
            spark->raycastTarget = false;
            // Pulse lengths of 0.6 to 0.9 s keep neighbouring sparks out of step.
            Tweens::scale(spark->object().transform(), Vec3(1.5f, 1.5f, 1), 0.6f + 0.1f * static_cast<float>(i % 4))
                .setLoops(-1, true)
                .setEase(Ease::InOutSine);
        }
        Object* list = Style::element("list", panel);
        // Three rows of 90 and two gaps of 12 take 294 of the 300 units, so a taller row or wider
        // gap needs a taller list.
        list->getComponent<RectTransform>()->place({0.5f, 0}, {0, 170}, {540, 3 * 100}, {0.5f, 0});
        auto* col = list->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 12;
        // The shoe row has no fixed icon; start() sets it from the awarded item.
        const std::shared_ptr<Sprite> icons[3] = {MatchDayArt::coin(), ServiceArt::gem(), nullptr};
        for (int i = 0; i < 3; ++i) {
            Object* row = Style::element(std::string("row") + std::to_string(i), list);
            row->addComponent<LayoutElement>()->preferredHeight = 90;
            // start() and reveal() fade the row through this group, and a row lacking it would
            // simply stay visible from the beginning.
            row->addComponent<CanvasGroup>();
            Image* card = Style::image(row, "Panel", Palette::surface, Style::roundedSmall());
            card->getComponent<RectTransform>()->stretch();
            Image* ic = Style::image(&card->object(), "icon", Color::white(), icons[i]);
            ic->getComponent<RectTransform>()->place({0, 0.5f}, {20, 0}, {70, 70}, {0, 0.5f});
            Text* t =
                Style::text(&card->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
            t->getComponent<RectTransform>()->stretch(110, 0, 16, 0);
            t->bestFit = true;
            t->minFontSize = 18;
        }
        Image* flash = Style::image(panel, "bg", Color(1, 1, 1, 0));
        flash->getComponent<RectTransform>()->stretch();
        // The flash covers the whole panel, so it must not catch clicks even while transparent.
        flash->raycastTarget = false;
        Object* btns = Style::element("btns", panel);
        // The 560 width holds two buttons of 260 with 40 between them.
        btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {560, 96}, {0.5f, 0});
        Button* close = svc::keyedButton(btns, "closeBtn", "ok", ButtonKind::Primary, {260, 88});
        svc::place(&close->object(), {0, 0.5f}, {0, 0}, {260, 88});
        Button* ad = svc::keyedButton(btns, "adBtn", "dailyAwardAgain", ButtonKind::Accent, {260, 88});
        svc::place(&ad->object(), {1, 0.5f}, {0, 0}, {260, 88});
        // The view is added once its parts exist, then receives them as weak handles; the methods
        // test each handle before use, so a part that is gone is skipped.
        auto* v = p.root->addComponent<DailyAwardView>();
        v->closeBtn = close;
        v->adBtn = ad;
        v->lightImg = light;
        v->bg = flash;
        v->awardIcon = icon;
        v->mask = mask;
        v->particle = particle;
        core::wire(close, v, &DailyAwardView::close);
        core::wire(ad, v, &DailyAwardView::onAd);
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/lightImg", "Panel/awardIcon", "Panel/mask", "Panel/particle", "Panel/list",
                                  "Panel/bg", "Panel/btns/closeBtn", "Panel/btns/adBtn"});
}
