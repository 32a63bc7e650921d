// Generated league situations set up in the kick scene: every placed body
// lands inside the pitch and inside the enabled camera's view.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"

#include "KickFixture.h"
#include "core/GameConfig.h"
#include "core/behaviours/MessageTable.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/LeagueChance.h"
#include "matchday/ui/LeagueChanceLaunch.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

#include <cmath>

using eng::Vec3;

namespace {

/** Margin a body's feet keep inside the view's edges (viewport units). */
constexpr float VIEW_MARGIN = 0.0f;

}  // namespace

// Gives each test its own league record and match session on top of the kick scene fixture. The
// base SetUp runs first and the base TearDown last, so the league state is added and removed
// inside the fixture's lifetime.
class GeneratedScene : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        record = std::make_shared<LeagueStatusVO>();
        CookieForLeague::setCurrentLeagueData(record);
        MatchSession::instance = std::make_shared<MatchSession>();
    }
    void TearDown() override {
        // The session is a static pointer, so without this reset it would outlive the test.
        MatchSession::instance.reset();
        KickFixture::TearDown();
    }
    // Kept as a member because the first test rewrites season and round through it before every
    // generated chance.
    std::shared_ptr<LeagueStatusVO> record;
};

TEST_F(GeneratedScene, EveryBodyStandsOnThePitchAndInTheCamerasView) {
    // NORMAL stands at both ends, so i % 6 of 0 or 5 picks it and a third of the chances are open
    // play.
    const KickType kinds[] = {KickType::NORMAL,    KickType::PASS,     KickType::CORNOR,
                              KickType::SLIDELINE, KickType::FREEKICK, KickType::NORMAL};
    const float goalZ = GameConfig::doorPos.z;
    int bodies = 0;
    for (int i = 0; i < 120; ++i) {
        // Seeding from i keeps a chance's draws independent of how many numbers earlier ones used;
        // i = 2 gives seed 209.
        eng::Random::seed(static_cast<uint64_t>(i) * 101u + 7u);
        record->season = 1 + i % 3;
        // 7 and 38 share no factor, so any 38 consecutive chances visit every round from 1 to 38:
        // i = 5 gives 36, i = 6 gives 5.
        record->round = 1 + (i * 7) % 38;
        LevelDataCondition c;
        c.kickType = kinds[i % 6];
        c.isEasyShoot = i % 5 == 0;
        // Both conditions meet only at i = 0, 11, 66 and 77.
        c.isGT = i % 11 == 0 && c.kickType == KickType::NORMAL;
        LeagueChance::generate(c);
        AttemptSession::current().mode = GameMode::LEAGUE;
        h.loadScene("KickScene");
        h.step(2);
        ACam* cam = InitScene::instance.get() ? InitScene::instance->enableCam.get() : nullptr;
        ASSERT_NE(cam, nullptr);
        eng::Camera* view = cam->cam();
        ASSERT_NE(view, nullptr);
        LevelData* d = AttemptSession::current().league.current.get();
        SCOPED_TRACE(
            eng::cat("chance ", i, " kind ", static_cast<int>(d->kickType), " camera ", static_cast<int>(d->camType)));
        // Player positions are worked out from the level's ratios through the enabled camera, not
        // read from spawned bodies; only the ball's comes from its object.
        std::vector<Vec3> at;
        for (const Vec3& r : d->friends) at.push_back(cam->ratioToPos(r));
        if (!d->isDribble())
            for (const Vec3& r : d->enemeys) at.push_back(cam->ratioToPos(r));
        at.push_back(ballObj().transform().position());
        for (const Vec3& p : at) {
            ++bodies;
            EXPECT_LE(std::abs(p.x), ACam::HALF_PITCH) << p.x;
            EXPECT_LE(p.z, goalZ + 0.01f);
            EXPECT_GE(p.z, goalZ - KickStadium::PITCH_LENGTH);
            // Height is dropped to 0, so the check is on the ground point under a body; a head may
            // still reach past the view's top edge.
            Vec3 v = view->worldToViewportPoint({p.x, 0, p.z});
            EXPECT_TRUE(v.x >= VIEW_MARGIN && v.x <= 1 - VIEW_MARGIN && v.y >= VIEW_MARGIN && v.y <= 1 - VIEW_MARGIN)
                << "viewport " << v.x << ", " << v.y << " at " << p.x << ", " << p.z;
        }
    }
    // Guards against passing on empty levels: 120 balls alone would not reach 400, so players must
    // have been placed too.
    EXPECT_GT(bodies, 400);
}

/** Stands in for the match view: starts the chance the simulator hands over. */
struct ChanceLauncher : eng::Component {
    // Listening has to begin before goKickScene is called, as the chance is handed over during
    // that call.
    void awake() override {
        MessageTable::listen(*this, MatchSimulator::MSG_GO_KICK_SCENE,
                             [](const std::any&) { startPendingLeagueChance(); });
    }
};

TEST_F(GeneratedScene, AMatchChanceOfTheUserIsGeneratedAndPlayedInTheKickScene) {
    eng::Object* o = eng::Object::create("MatchSimulator");
    // The object must survive the load of KickScene, since the test still holds its pointer and
    // destroys it at the end.
    o->dontDestroyOnLoad();
    auto* sim = o->addComponent<MatchSimulator>();
    o->addComponent<ChanceLauncher>();
    h.step(1);  // the simulator starts: the match's session record is made
    MatchEventVO vo;
    vo.action = KickType::FREEKICK;
    vo.isGoalAttempt = true;
    sim->goKickScene(vo);
    // No frame is stepped after goKickScene, so these checks also require that the chance is
    // generated within the call itself.
    EXPECT_TRUE(sim->isWaitingPlayerOperate());
    EXPECT_EQ(AttemptSession::current().mode, GameMode::LEAGUE);
    LevelData* d = AttemptSession::current().league.current.get();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->kickType, KickType::FREEKICK);
    EXPECT_TRUE(d->isGT);
    // The scene loads behind the loading overlay, not in the same frame.
    EXPECT_NE(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "KickScene"; }, 3.0f));
    EXPECT_FALSE(MatchSession::instance->pendingChance) << "the launch took it";
    eng::Object::destroy(o);
    // The current attempt is shared state that outlasts this test, so the league mode is not left
    // behind for the next one.
    AttemptSession::current().mode = GameMode::CHALLANGE;
}

TEST_F(GeneratedScene, AChanceNoScreenStartsIsLostAndTheMatchGoesOn) {
    // No ChanceLauncher is added here, which leaves the simulator's message without a listener.
    eng::Object* o = eng::Object::create("MatchSimulator");
    auto* sim = o->addComponent<MatchSimulator>();
    h.step(1);
    const GameMode before = AttemptSession::current().mode;
    // The capture must exist before the call that logs the warning.
    eng::Log::Capture log;
    MatchEventVO vo;
    vo.action = KickType::NORMAL;
    sim->goKickScene(vo);
    EXPECT_TRUE(log.hasWarning("no screen starts the kick scene; the chance is lost"));
    EXPECT_FALSE(sim->isWaitingPlayerOperate());
    EXPECT_EQ(sim->playerControlTimes(), 1) << "it counts as a chance played and lost";
    EXPECT_FALSE(MatchSession::instance->pendingChance);
    EXPECT_EQ(AttemptSession::current().mode, before) << "no kick scene is set up";
    // A launched scene would load some frames later, so the name is checked only after half a
    // second.
    h.runFor(0.5f);
    EXPECT_NE(h.engine().scenes().activeSceneName(), "KickScene");
    eng::Object::destroy(o);
}
