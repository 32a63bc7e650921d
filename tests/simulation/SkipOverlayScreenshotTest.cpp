// The overlay shown while rounds without the user are played on, at 42 % of the way to the season's
// end, in English and Simplified Chinese.

#include "engine/core/Prefs.h"
#include "engine/ui/Text.h"

#include "GLScene.h"
#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/StageLoading.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/RoundWorker.h"
#include "simulation/SkipNoMeRound.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

/** Steps until pred holds, giving the round worker time. */
bool stepUntil(eng::test::Harness& h, const std::function<bool()>& pred) {
    for (int i = 0; i < 20000 && !pred(); ++i) {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return pred();
}

}  // namespace

TEST(SkipOverlayScreenshot, RoundsPlayedOnInEnglishAndSimplifiedChinese) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    struct Lang {
        int id;
        const char* shot;
    };
    for (Lang lang : {Lang{1, "skip_rounds_en"}, Lang{2, "skip_rounds_cn"}}) {
        eng::Prefs::setInt("langID", lang.id);
        LM::setCURRENT_LANG(lang.id);
        LeagueEncounterUtil::clearCache();
        QuickSimulateMatchUtil::initRandom();
        // A club of a 30-round league once its season is over: the others play on to round 38.
        ASSERT_TRUE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, 39, 10000, "Ayo")));
        auto& vo = *CookieForLeague::currentLeagueData();
        vo.round = 31;
        RoundWorker::hold();
        ASSERT_TRUE(startRoundSkip(nullptr));
        // Let the rounds go one by one until the runner of round 34 waits: 3 of 7 rounds, 42 %.
        while (true) {
            ASSERT_TRUE(stepUntil(*s.h, [] { return RoundWorker::heldWorkers() == 1; }));
            if (vo.round == 34) break;
            const int r = vo.round;
            RoundWorker::release();
            ASSERT_TRUE(stepUntil(*s.h, [&] { return vo.round > r; }));
            RoundWorker::hold();
        }
        s.h->runFor(0.6f);
        StageLoading* overlay = StageLoading::instance.get();
        ASSERT_TRUE(overlay);
        ASSERT_TRUE(overlay->txt);
        EXPECT_EQ(overlay->txt->text(), LM::getText("simuEndSeason", {"42%"}));
        s.check(lang.shot);
        RoundWorker::release();
        ASSERT_TRUE(stepUntil(*s.h, [] { return !SkipNoMeRound::instance; }));
        EXPECT_EQ(vo.round, 39);
        s.h->runFor(0.5f);
    }
    CookieForLeague::clearCurrentLeagueData();
}
