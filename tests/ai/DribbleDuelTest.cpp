// The dribble duel: the seeded path and defenders, the timing slider's rules
// (a full bar, the zone's edges, the lesson's forgiving duels) and the
// defenders' waiting place, slide speeds and recovery.
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"

#include "../kickscene/KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleDefenceStates.h"
#include "ai/scene/DribblingAI.h"
#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DSlider.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/SimpleAni.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

class DribbleDuelTest : public KickFixture {
protected:
    void TearDown() override {
        AttemptSession::current().dribbleLessonRetries = 0;
        KickFixture::TearDown();
    }
    /** A dribble level with n opponents, its people placed, in a career whose state gives the chance
     *  this seed. */
    DribblingAI* loadDuel(int opponents, int seed, Vec3 ball = {0, 0, 0.85f}) {
        auto career = std::make_shared<LeagueStatusVO>();
        career->round = seed;
        CookieForLeague::setCurrentLeagueData(career);
        auto d = situation(KickType::DRIBBLE, CamType::FORWARD, ball);
        for (int i = 0; i < opponents; ++i) d->enemeys.push_back({0, 0, 0.5f});
        withPeople = true;
        loadWith(d);
        Object* k = session().HoldingBallTeamMate();
        return k ? k->getComponent<DribblingAI>() : nullptr;
    }
    /** A slider on a situation with this tutorial number. */
    DSlider* openSlider(int tuto, int index, std::vector<bool>& results) {
        auto d = situation(KickType::FREEKICK, CamType::FORWARD);
        d->tuto = tuto;
        loadWith(d);
        Object* target = Object::create("dribbler");
        DSlider* s = DSlider::create(target, index, [&results](bool won) { results.push_back(won); });
        s->goodRatio = 0.1f;
        s->slowRatio = 0.5f;
        h.step();
        if (auto* v = Object::findObjectOfType<DribbleTutoView>()) {
            v->close();
            h.step();
        }
        return s;
    }
    const Vec2 P{300, 300};
    /** Holds until the bar's value reaches v (or the slider goes), then lets go there exactly. */
    void releaseAt(Weak<DSlider> s, float v) {
        h.pointerDown(P);
        h.step();
        for (int i = 0; i < 2000 && s && s->barValue() < v - 0.02f; ++i) h.step();
        if (s) {
            s->_value = v;
            s->slider.get()->setValue(v, false);
        }
        h.pointerUp(P);
        h.step();
    }
    /** Holds until the slider reports or goes. */
    void holdToTheEnd(Weak<DSlider> s) {
        h.pointerDown(P);
        for (int i = 0; i < 3000 && s; ++i) h.step();
        h.pointerUp(P);
        h.step(3);
    }
};

TEST_F(DribbleDuelTest, TheSameSeedLaysTheSamePathAndDefenders) {
    struct Layout {
        std::vector<Vec3> path, defenders;
        std::vector<int> nodes;
        std::vector<bool> slides;
    };
    auto layout = [&](int seed) {
        Layout l;
        DribblingAI* k = loadDuel(3, seed);
        EXPECT_NE(k, nullptr);
        if (!k) return l;
        l.path = k->path;
        l.nodes = k->defenderDexArr;
        for (auto& d : k->defenders)
            if (auto* a = d.get() ? d.get()->getComponent<DefendDribblingAI>() : nullptr) {
                l.defenders.push_back(a->transform().position());
                l.slides.push_back(a->useSlideTacke);
            }
        // The path stays inside the view and short of its far fifth; the node before the last has a
        // defender when the path got that far; never two sliding defenders in a row.
        ACam* cam = InitScene::instance->enableCam.get();
        const float top = cam->ratioToPos(0, 0, 0).z, bottom = cam->ratioToPos(0, 0, 1).z;
        for (size_t i = 1; i < l.path.size(); ++i) {
            EXPECT_LE(l.path[i].z, top - 0.2f * (top - bottom) + 1e-3f);
            EXPECT_GT(l.path[i].z, l.path[i - 1].z - 3);
        }
        EXPECT_EQ(l.nodes.size(), 3u);
        EXPECT_GE(l.nodes.front(), 2);
        for (size_t i = 1; i < l.slides.size(); ++i) EXPECT_FALSE(l.slides[i] && l.slides[i - 1]);
        return l;
    };
    const Layout a = layout(7), b = layout(7);
    ASSERT_GE(a.path.size(), 2u);
    ASSERT_EQ(a.path.size(), b.path.size());
    for (size_t i = 0; i < a.path.size(); ++i) EXPECT_LT(Vec3::distance(a.path[i], b.path[i]), 1e-4f);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.slides, b.slides);
    ASSERT_EQ(a.defenders.size(), b.defenders.size());
    for (size_t i = 0; i < a.defenders.size(); ++i) EXPECT_LT(Vec3::distance(a.defenders[i], b.defenders[i]), 1e-4f);
    // Other seeds lay other paths.
    bool differs = false;
    for (int seed : {11, 23, 42}) {
        const Layout c = layout(seed);
        differs = differs || c.path.size() != a.path.size() || Vec3::distance(c.path.back(), a.path.back()) > 1e-3f;
    }
    EXPECT_TRUE(differs);
    // The kicker's body first appears at the pitch's centre and takes his place at the ball on his
    // first frame: a ball lying within his reach there starts the same run from where it was put,
    // however the time left over from earlier frames makes the physics steps fall.
    loadDuel(3, 7);
    ACam* cam = InitScene::instance->enableCam.get();
    const float top = cam->ratioToPos(0, 0, 0).z, bottom = cam->ratioToPos(0, 0, 1).z;
    const float nearCentre = (top - 0.3f) / (top - bottom);
    for (float leftOver : {0.0f, 0.004f, 0.01f, 0.016f}) {
        h.step(1, leftOver);
        DribblingAI* k = loadDuel(3, 7, {0, 0, nearCentre});
        ASSERT_NE(k, nullptr);
        const Vec3 placed = session().realBallPos;
        ASSERT_NEAR(placed.z, 0.3f, 1e-3f);
        EXPECT_LT(Vec3::distance(k->path[0], {placed.x, 0, placed.z}), 1e-4f) << "left over " << leftOver;
    }
}

TEST_F(DribbleDuelTest, NoOpponentsIsAPlainRunAndNoNodeInViewIsOneStraightRun) {
    // Without opponents: two or more nodes after the start, no defender, won on reaching the last.
    DribblingAI* k = loadDuel(0, 5);
    ASSERT_NE(k, nullptr);
    EXPECT_GE(k->path.size(), 3u);
    EXPECT_TRUE(k->defenders.empty());
    Object* kicker = &k->object();
    ASSERT_TRUE(h.runUntil([&] { return session().isWin(); }, 10));
    EXPECT_TRUE(kicker->getComponent<PlayerRestAI>());
    // A start beyond the view's far fifth leaves no node: one short straight run towards the goal,
    // won at its end, its defenders dropped; also from past the goal line, where a view pushed up
    // to the goal can put the ball.
    ACam* cam = InitScene::instance->enableCam.get();
    const float top = cam->ratioToPos(0, 0, 0).z, bottom = cam->ratioToPos(0, 0, 1).z;
    const float pastGoalLine = (top - (GameConfig::doorPos.z + 1)) / (top - bottom);
    for (float ballZ : {0.05f, pastGoalLine}) {
        k = loadDuel(2, 5, {0, 0, ballZ});
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(k->path.size(), 2u) << ballZ;
        EXPECT_TRUE(k->defenders.empty());
        const Vec3 run = k->path[1] - k->path[0];
        EXPECT_NEAR(run.magnitude(), k->maxDis / 3, 1e-3f);
        EXPECT_GT(run.z, 0) << "from z " << k->path[0].z;
        EXPECT_TRUE(h.runUntil([&] { return session().isWin(); }, 5)) << ballZ;
    }
}

TEST_F(DribbleDuelTest, AFullBarLosesOnceAndTheZoneEdgesWin) {
    std::vector<bool> results;
    // Holding on: the marker fills the bar, the duel is lost, reported once, the slider gone.
    DSlider* s = openSlider(0, 2, results);
    holdToTheEnd(s);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(Object::findObjectOfType<DSlider>(), nullptr);
    h.step(5);
    EXPECT_EQ(results.size(), 1u);
    // Letting go exactly on either edge of the zone wins; just outside loses.
    struct Case {
        float edge, beyond;
        bool won;
    };
    for (const Case c :
         {Case{-0.5f, 0, true}, Case{0.5f, 0, true}, Case{0.5f, 0.002f, false}, Case{-0.5f, -0.002f, false}}) {
        results.clear();
        s = openSlider(0, 0, results);
        const float v = s->_middleRatio + c.edge * s->goodRatio + c.beyond;
        releaseAt(s, v);
        EXPECT_EQ(results, std::vector<bool>{c.won}) << "at " << c.edge << " + " << c.beyond;
    }
}

TEST_F(DribbleDuelTest, LaterDuelsPutTheZoneFurtherRightAndSpeedTheMarker) {
    std::vector<bool> results;
    for (int index : {0, 3}) {
        DSlider* s = openSlider(0, index, results);
        EXPECT_FLOAT_EQ(s->acc, 9.5f + 0.4f * index);
        EXPECT_GE(s->_middleRatio, 0.5f + 0.1f * index - 0.1f - 1e-5f);
        EXPECT_LE(s->_middleRatio, 0.5f + 0.1f * index + 0.05f + 1e-5f);
        Object::destroy(&s->object());
    }
}

TEST_F(DribbleDuelTest, TheLessonsFirstTwoDuelsAreLostOnlyByAFullBar) {
    for (int index : {0, 1}) {
        AttemptSession::current().dribbleLessonRetries = 0;
        std::vector<bool> results;
        DSlider* s = openSlider(DSlider::DRIBBLE_TUTO, index, results);
        Weak<DSlider> w(s);
        EXPECT_EQ(s->_isTuto, index == 0);
        EXPECT_EQ(s->_isSubTuto, index == 1);
        // The first opened the lesson pop-up, which the fixture closed with its button.
        EXPECT_EQ(AttemptSession::current().dribbleLessonRetries, index == 0 ? 1 : 0);
        // Early and late: the marker goes back to the start and the duel goes on.
        releaseAt(w, s->_middleRatio - s->goodRatio);
        ASSERT_TRUE(w);
        EXPECT_TRUE(results.empty()) << index;
        EXPECT_EQ(s->_value, 0);
        releaseAt(w, s->_middleRatio + s->goodRatio);
        ASSERT_TRUE(w);
        EXPECT_TRUE(results.empty()) << index;
        // Only the full bar loses.
        holdToTheEnd(w);
        EXPECT_EQ(results, std::vector<bool>{false}) << index;
    }
    // The third duel of the lesson is an ordinary one: an early release loses.
    std::vector<bool> results;
    DSlider* s = openSlider(DSlider::DRIBBLE_TUTO, 2, results);
    releaseAt(s, s->_middleRatio - s->goodRatio);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(DribbleDuelTest, DefendersWaitAsideSlideFasterAfterALossAndRecoverFromTheirTackle) {
    auto d = situation(KickType::FREEKICK, CamType::FORWARD);
    loadWith(d);
    // A defender with a 0.5 s segment before him waits 2 m aside of his place and runs onto it.
    Object* o = Templates::instantiate("prefabs/Player");
    o->transform().setPosition({1, 0, 30});
    auto* def = o->addComponent<DefendDribblingAI>();
    def->dir = {1, 0, 0};
    def->time = 0.5f;
    h.step();
    EXPECT_LT(Vec3::distance(o->transform().position(), {3, 0, 30}), 0.05f);
    session().shooted = true;
    def->active(0.5f);
    ASSERT_TRUE(h.runUntil([&] { return o->getComponent<DefendDribblingEndAI>() != nullptr; }, 2));
    EXPECT_LT(Vec3::distance(ai::flat(o->transform().position()), {1, 0, 30}), 0.1f);
    // His standing tackle recovers after half a second even when the recovery clip never ends.
    h.step();
    if (SimpleAni* a = o->getComponentInChildren<SimpleAni>()) a->paused = true;
    auto* end = o->getComponent<DefendDribblingEndAI>();
    EXPECT_TRUE(h.runUntil([&] { return end->_watchBall; }, 3));
    // The slide: 5 to 6 m/s, 6 to 7 once the attempt is lost.
    Object* s = Templates::instantiate("prefabs/Player");
    auto* slide = s->addComponent<SlideTacleAIForDribbling>();
    for (int i = 0; i < 20; ++i) {
        const float v = slide->getSpd();
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 6);
    }
    session().setIsLose(true);
    for (int i = 0; i < 20; ++i) {
        const float v = slide->getSpd();
        EXPECT_GE(v, 6);
        EXPECT_LE(v, 7);
    }
}

}  // namespace
