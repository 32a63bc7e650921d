/*
 * Runs the gem-paid retry offer from its price rules to its end. On start, the card is either
 * hidden and the attempt ended after a short wait, or filled with price and gems while the
 * countdown begins. After that onRewind pays and replays, and onCancel, which a full countdown
 * also reaches, ends the attempt; ended_ lets just one of the two take effect. The career
 * session's shop events hide the card and reset the countdown, then bring both back. The price
 * depends on the attempt's retryTime, so it must be read before that count is raised.
 */
#include "services/ui/RewindView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"
#include "progression/ui/TopMainView.h"
#include "services/AM.h"
#include "services/GemsUtil.h"
#include "services/ui/RetryCountdown.h"
#include "services/ui/RetryOffer.h"
#include "services/ui/RetryOfferArt.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "services/ui/ViewKit.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

// Returns null when the template gives no object or the object has no RewindView; callBack is then
// never called.
RewindView* RewindView::create(std::function<void(bool)> callBack) {
    Object* o = Templates::instantiate("ui/league/RewindView");
    RewindView* v = o ? o->getComponent<RewindView>() : nullptr;
    if (v) v->callBack = std::move(callBack);
    return v;
}

// ---------------------------------------------------------------- rules

int RewindView::needUseNum() {
    const int r = AttemptSession::current().retryTime;
    if (LeagueSession::hasInstance() && LeagueSession::instance().evo() && LeagueSession::instance().evo()->isEvent())
        return r + 1;
    if (AttemptSession::current().mode != GameMode::LEAGUE) return r + 1;
    const bool freeRewind = ShoesBuff::freeRewind(World::loadedItems(), CookieForLeague::currentLeagueData().get());
    if (r == 0 && freeRewind) return 0;
    // A free first retry shifts the price ladder by one: from season 2 on, retryTime 0, 1, 2 costs
    // 0, 1, 2 with it and 1, 2, 3 without it.
    const int m = std::max(0, r - (freeRewind ? 1 : 0));
    const auto& rec = CookieForLeague::currentLeagueData();
    if (!rec || rec->season >= 2) return m + 1;
    if (rec->round <= 3) return 0;
    // Rounds 4 to 10 before season 2 alternate free and paid: m = 0, 1, 2, 3, 4, 5 costs 0, 1, 0,
    // 2, 0, 3.
    if (rec->round <= 10) return m % 2 == 1 ? (m + 1) / 2 : 0;
    return m + 1;
}

bool RewindView::tooManyRetry() {
    const int price = needUseNum();
    // Where the price stays 0, as in the first three rounds, this is what bounds the retries: with
    // five already taken the offer is skipped.
    if (price == 0 && AttemptSession::current().retryTime > 4) return true;
    const auto& rec = CookieForLeague::currentLeagueData();
    if (!rec || rec->season != 1) return false;
    const int gems = leftGems();
    // In round 8 without a free first retry, retryTime 5 gives price 3: 29 gems skip the offer, 30
    // still show it. Rounds 11 to 20 wait for price 6, and later rounds have no gem test.
    if (rec->round <= 10 && price >= 3 && gems < FEW_GEMS) return true;
    return rec->round <= 20 && price >= 6 && gems < FEW_GEMS;
}

int RewindView::leftGems() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? GemsUtil::gems(*career) : 0;
}

// ---------------------------------------------------------------- the offer

void RewindView::start() {
    RetryCountdown* c = countdown.get();
    // The countdown holds a weak handle, so filling up after the offer is gone does nothing.
    if (c)
        c->onFull = [w = Weak<RewindView>(this)] {
            if (RewindView* v = w.get()) v->onCancel();
        };
    if (tooManyRetry()) {
        // The skipped offer stays alive but unseen and deaf to input, because onCancel still has
        // to run on it. The return below leaves out the countdown and the shop events.
        showCanvas(false);
        Weak<RewindView> self(this);
        Tweens::delayedCall(this, RetryCountdown::DURATION * SKIPPED_END_FACTOR, [self] {
            if (RewindView* v = self.get()) v->onCancel();
        });
        return;
    }
    if (c) c->begin(RetryCountdown::FIRST_DELAY);
    const int price = needUseNum();
    if (Text* t = costTxt.get()) t->setText(std::to_string(price));
    if (Object* o = freeObj.get()) o->setActive(price == 0);
    if (Object* o = costObj.get()) o->setActive(price != 0);
    // The shop tells the career session when it covers the offer; the offer listens from the start.
    LeagueSession& s = LeagueSession::instance();
    Weak<RewindView> self(this);
    // Wraps a member function in a callback that first checks the offer still exists, so the three
    // shop events share one guard.
    auto on = [self](void (RewindView::*fn)()) {
        return [self, fn] {
            if (RewindView* v = self.get()) (v->*fn)();
        };
    };
    subs_[0] = s.onItemViewShow.add(on(&RewindView::onShopShow), this);
    subs_[1] = s.onItemViewHide.add(on(&RewindView::onShopHide), this);
    subs_[2] = s.onItemViewStartClose.add(on(&RewindView::onShopStartClose), this);
    refreshGems();
}

void RewindView::refreshGems() {
    if (Text* t = leftTxt.get()) t->setText(LM::getText("gemsLeft", leftGems()));
}

// Pays for the retry and replays. Being short of gems is checked before ended_ is set, so the
// offer is still usable when the player returns from the shop.
void RewindView::onRewind() {
    if (ended_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    const int price = needUseNum();
    if (leftGems() < price) {
        Log::info("not enough GT");
        onGetMoreGems();
        return;
    }
    ended_ = true;
    // price was taken above because this line changes it: in training, retryTime 0 costs 1, but
    // needUseNum would already answer 2 after it.
    AttemptSession::current().retryTime += 1;
    if (callBack) callBack(true);
    if (RetryCountdown* c = countdown.get()) c->stop();
    if (AttemptSession::current().mode == GameMode::LEAGUE) {
        if (const auto& career = CookieForLeague::currentLeagueData(); career && price > 0) {
            // The payment is saved before the replay is asked for, so the spent gems are on record
            // whatever the new attempt brings.
            GemsUtil::changeGems(*career, -price);
            CookieForLeague::saveCurrentLeague();
        }
        AM::logEvent("rewindForLeague", std::to_string(AttemptSession::current().retryTime));
        AM::logEvent("rewindForLeagueGems", std::to_string(price));
        RetryOffer::replayLeagueChance();
    } else {
        AM::logEvent("rewindForAcademy", std::to_string(AttemptSession::current().retryTime));
        AM::logEvent("rewindForAcademyGems", std::to_string(price));
        if (const auto& career = CookieForLeague::currentLeagueData(); career && price > 0) {
            GemsUtil::changeGems(*career, -price);
            CookieForLeague::saveCurrentLeague();
        }
        // Unlike the league branch, training also tells an existing career session that the gems
        // changed.
        if (LeagueSession::hasInstance()) LeagueSession::instance().onGemChange();
        RetryOffer::replayTraining();
    }
    Object::destroy(&object());
}

// Leaves the countdown alone: it is onShopShow that resets it, so if no shop opens the time runs
// on and can still end the attempt.
void RewindView::onGetMoreGems() {
    if (ended_) return;
    // What happens from here on is shopping, not the attempt: the replay stops recording.
    screenLinks().stopReplayRecording();
    screenLinks().showTopBar();  // the gem counter shows above the shop
    ShowBuyCoinViewCommand::excute(false, true);
}

void RewindView::onCancel() {
    if (ended_) return;
    ended_ = true;
    // The callback is moved out and the member cleared before the call, so it hears false once
    // even if it leads back into this offer.
    std::function<void(bool)> cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb(false);
    Object::destroy(&object());
    RetryOffer::endAttempt();
}

// ---------------------------------------------------------------- the shop over the offer

void RewindView::showCanvas(bool on) {
    if (auto* c = getComponent<Canvas>()) {
        c->setEnabled(on);
        c->inputEnabled = on;
    }
}

void RewindView::showCamera(bool on) {
    if (InitScene* s = InitScene::instance.get())
        if (ACam* cam = s->enableCam.get()) cam->object().setActive(on);
}

// Hides the card and switches off the kick scene's camera while the shop is up; onShopHide undoes
// both.
void RewindView::onShopShow() {
    showCanvas(false);
    if (RetryCountdown* c = countdown.get()) c->reset();
    showCamera(false);
}

// Takes away the top bar that onGetMoreGems brought up, as soon as the shop begins to close.
void RewindView::onShopStartClose() {
    if (TopMainView* bar = TopMainView::instance.get()) bar->object().setActive(false);
}

// The countdown starts over rather than resuming, and the gems are read again before the card
// shows, since the player may have bought some.
void RewindView::onShopHide() {
    if (RetryCountdown* c = countdown.get()) {
        c->reset();
        c->didaTime = 0;
        c->begin(RetryCountdown::AFTER_SHOP_DELAY);
    }
    refreshGems();
    showCanvas(true);
    showCamera(true);
}

// Asks hasInstance first, so that tearing down does not reach for a session that is gone. The
// subs_ slots must keep the order start filled them in: show, hide, start of closing.
void RewindView::onDestroy() {
    callBack = nullptr;
    if (!LeagueSession::hasInstance()) return;
    LeagueSession& s = LeagueSession::instance();
    s.onItemViewShow.remove(subs_[0]);
    s.onItemViewHide.remove(subs_[1]);
    s.onItemViewStartClose.remove(subs_[2]);
}

// Builds the template and stores handles to the parts start fills in. The object names form the
// child paths declared with the template, so renaming one means changing both.
Object* RewindView::build(Object* parent) {
    RetryOfferArt::Parts p = RetryOfferArt::popup(parent, "RewindView", "rewindTitle");
    auto* v = p.root->addComponent<RewindView>();
    v->countdown = p.countdown;
    Object* price = Style::element("price", p.panel);
    price->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {400, 70}, {0.5f, 0.5f});
    Image* freeMark = Style::image(price, "free", Palette::primary, Style::pill());
    freeMark->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {200, 60});
    freeMark->raycastTarget = false;
    svc::keyedText(&freeMark->object(), "Text", "rewindFree", TypeSize::heading, Palette::textDark,
                   TextAnchor::MiddleCenter, true)
        ->getComponent<RectTransform>()
        ->stretch();
    // The cost group shares its place with the free mark; start leaves one of them active,
    // depending on whether the price is 0.
    Object* cost = Style::element("cost", price);
    cost->getComponent<RectTransform>()->stretch();
    RetryOfferArt::gem(cost, {-40, 0}, 52);
    Text* costTxt = Style::text(cost, "costTxt", "", TypeSize::display, Palette::accent, TextAnchor::MiddleLeft, true);
    costTxt->getComponent<RectTransform>()->place({0.5f, 0.5f}, {60, 0}, {120, 70});
    Text* left = Style::text(p.panel, "leftTxt", "", TypeSize::caption, Palette::textMuted);
    left->getComponent<RectTransform>()->place({0.5f, 1}, {0, -232}, {520, 40}, {0.5f, 0.5f});
    v->freeObj = &freeMark->object();
    v->costObj = cost;
    v->costTxt = costTxt;
    v->leftTxt = left;
    Button* retry = svc::keyedButton(p.btns, "rewindBtn", "retryBtn", ButtonKind::Accent, {250, Metrics::buttonHeight});
    svc::wire(retry, v, &RewindView::onRewind);
    Button* cancel =
        svc::keyedButton(p.btns, "cancelBtn", "noThanks", ButtonKind::Secondary, {250, Metrics::buttonHeight});
    svc::wire(cancel, v, &RewindView::onCancel);
    Button* more = RetryOfferArt::moreGemsButton(p.panel);
    svc::wire(more, v, &RewindView::onGetMoreGems);
    return p.root;
}
