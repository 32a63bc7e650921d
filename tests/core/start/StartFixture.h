#pragma once
// A headless game on the start scene, with helpers to press what the player sees.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "simulation/WorldSimulator.h"

#include <gtest/gtest.h>
#include <string>

struct StartFixture : ::testing::Test {
    eng::test::Harness h;

    void SetUp() override {
        game::registerGame();
        LM::setCURRENT_LANG(1);
        CookieForLeague::clearCurrentLeagueData();
        AttemptSession::launch(AttemptSession{});
    }
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        LM::setCURRENT_LANG(1);
        AttemptSession::launch(AttemptSession{});
    }

    /** Opens the start scene and lets the intro finish. */
    StartPageView* openStartPage() {
        h.loadScene("StartScene");
        h.runFor(2.6f);
        return StartPageView::instance.get();
    }

    /** A tap on the middle of an element (a path below the root, or the root itself). */
    void tap(eng::Object* root, const std::string& path = "") {
        eng::Object* o = path.empty() ? root : root->find(path);
        ASSERT_NE(o, nullptr) << path;
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(o)->worldCorners(c);
        h.tap((c[0] + c[2]) * 0.5f);
    }
    void tapOnPage(const std::string& path) {
        ASSERT_TRUE(StartPageView::instance);
        tap(&StartPageView::instance->object(), path);
    }

    static std::string textAt(eng::Object* root, const std::string& path) {
        eng::Object* o = root ? root->find(path) : nullptr;
        eng::ui::Text* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    /** A new career in a slot (saved, so it becomes the last-used career), for a club of the world. */
    static void saveCareer(int slot, const std::string& name, int season, int round) {
        TeamVOPtr club;
        for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList())
            if (!t->initLeagueIndex.empty()) {
                club = t;
                break;
            }
        ASSERT_TRUE(club);
        ASSERT_TRUE(CareerSeason::writeNewCareer(
            CareerSeason::initLeague(World::loaded(), slot, club->id, club->nationID, name)));
        auto record = CookieForLeague::currentLeagueData();
        record->season = season;
        record->round = round;
        ASSERT_TRUE(CookieForLeague::createLeagueData(*record, CookieForLeague::getNameBySlotIndex(slot)));
        CookieForLeague::clearCurrentLeagueData();
    }
};
