/*
 * Offers another try in return for watching a video. start() runs the countdown, and then either
 * onRewind() plays the video, with onReward() replaying afterwards, or onCancel() ends the
 * attempt. ended_ lets only one of these through, and destroyed tells a late video callback that
 * the offer is gone.
 */
#include "services/ui/RewindByAdsView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/sound/SoundManager.h"
#include "kickscene/AttemptSession.h"
#include "services/AM.h"
#include "services/ui/RetryCountdown.h"
#include "services/ui/RetryOffer.h"
#include "services/ui/RetryOfferArt.h"
#include "services/ui/ShowAwardADCommand.h"
#include "services/ui/ViewKit.h"

#include <string>

using namespace eng;
using namespace eng::ui;

RewindByAdsView* RewindByAdsView::create() {
    Object* o = Templates::instantiate("ui/league/RewindByAdsView");
    return o ? o->getComponent<RewindByAdsView>() : nullptr;
}

void RewindByAdsView::start() {
    if (RetryCountdown* c = countdown.get()) {
        c->onFull = [w = Weak<RewindByAdsView>(this)] {
            if (RewindByAdsView* v = w.get()) v->onCancel();
        };
        c->begin(RetryCountdown::FIRST_DELAY);
    }
}

void RewindByAdsView::onRewind() {
    // Without a ready video this returns with ended_ still false, so the countdown goes on and
    // cancelling still works.
    if (ended_ || !ShowAwardADCommand::haveRewardAds()) return;
    ended_ = true;
    // Raised before the log call, so the first retry is logged as "1".
    AttemptSession::current().retryTime += 1;
    const bool league = AttemptSession::current().mode == GameMode::LEAGUE;
    AM::logEvent(league ? "rewindForLeagueByAds" : "rewindForAcademyByAds",
                 std::to_string(AttemptSession::current().retryTime));
    SoundManager::playSound(&SoundManager::btnClickSound);
    // ended_ already blocks the cancel of a full bar; stopping it also silences the ticks during
    // the video.
    if (RetryCountdown* c = countdown.get()) c->stop();
    Weak<RewindByAdsView> self(this);
    ShowAwardADCommand::excute(
        [self] {
            if (RewindByAdsView* v = self.get(); v && !v->destroyed) v->onReward();
        },
        0,
        [self] {
            // Not watched to the end: no retry, and the attempt ends as if declined.
            if (RewindByAdsView* v = self.get(); v && !v->destroyed) {
                // onCancel() returns at once while ended_ is true, so the flag is reopened to let
                // the decline through.
                v->ended_ = false;
                v->onCancel();
            }
        });
    // Hidden rather than destroyed, because both video callbacks still need this component.
    object().setActive(false);
}

void RewindByAdsView::onReward() {
    if (AttemptSession::current().mode == GameMode::LEAGUE)
        RetryOffer::replayLeagueChance();
    else
        RetryOffer::replayTraining();
}

void RewindByAdsView::onCancel() {
    if (ended_) return;
    ended_ = true;
    // Set here and not left to onDestroy(), so that a video callback arriving in between already
    // sees the offer as gone.
    destroyed = true;
    Object::destroy(&object());
    RetryOffer::endAttempt();
}

void RewindByAdsView::onDestroy() {
    destroyed = true;
}

Object* RewindByAdsView::build(Object* parent) {
    RetryOfferArt::Parts p = RetryOfferArt::popup(parent, "RewindByAdsView", "rewindByAdTitle");
    // Added to the root because create() looks for the component on the instantiated object
    // itself.
    auto* v = p.root->addComponent<RewindByAdsView>();
    v->countdown = p.countdown;
    svc::keyedText(p.panel, "info", "rewindByAdInfo", TypeSize::body)
        ->getComponent<RectTransform>()
        ->place({0.5f, 1}, {0, -190}, {560, 110}, {0.5f, 0.5f});
    Button* retry =
        svc::keyedButton(p.btns, "rewindBtn", "watchVideo", ButtonKind::Accent, {250, Metrics::buttonHeight});
    svc::wire(retry, v, &RewindByAdsView::onRewind);
    Button* cancel =
        svc::keyedButton(p.btns, "cancelBtn", "noThanks", ButtonKind::Secondary, {250, Metrics::buttonHeight});
    svc::wire(cancel, v, &RewindByAdsView::onCancel);
    return p.root;
}
