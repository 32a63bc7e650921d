/*
 * Decides, as a round-end screen closes, whether to ask for a full-screen video. current() gathers
 * the facts, isDue() judges them from its argument alone, and onRoundScreenClosed() acts on the
 * verdict.
 */
#include "services/ui/AdPacing.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "services/UAManager.h"
#include "services/ui/AchievementTriggers.h"

bool AdPacing::isDue(const Facts& f) {
    if (!f.haveSession || f.watchedRewardedVideo || f.noAds || f.round == 1) return false;
    // Either limit is enough and both are strict: with the last video at week 10, week 12 is not
    // yet due by weeks, week 13 is.
    return f.totalWeeks - f.lastShowRound > WEEKS_BETWEEN || f.now - f.lastShowTime > GameConfig::AWARD_AD_INTERVAL_SEC;
}

AdPacing::Facts AdPacing::current() {
    Facts f;
    f.haveSession = LeagueSession::hasInstance();
    f.watchedRewardedVideo = f.haveSession && LeagueSession::instance().showAwardAD;
    f.noAds = Cookie::noAds();
    if (const auto& r = CookieForLeague::currentLeagueData()) {
        f.round = r->round;
        f.totalWeeks = r->totalWeeks;
    } else {
        f.haveSession = false;  // no career: nothing to pace
    }
    f.now = UAManager::nowSeconds();
    // Without the manager no video was ever shown.
    const UAManager* m = UAManager::instance.get();
    f.lastShowRound = m ? m->lastShowRound : UAManager::NEVER_SHOWN_ROUND;
    f.lastShowTime = m ? m->lastShowTime : UAManager::NEVER_SHOWN_TIME;
    return f;
}

bool AdPacing::onRoundScreenClosed() {
    // Comes before the pacing test, whose early return at round 1 would otherwise skip it.
    AchievementTriggers::onRoundScreenClosed();
    if (!isDue(current())) return false;
    UAManager* m = UAManager::instance.get();
    if (!m) return false;
    // The record is not null here: without one, current() clears haveSession and isDue() refuses.
    m->showFullAD(CookieForLeague::currentLeagueData().get());
    return true;
}
