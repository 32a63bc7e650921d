// Placing the people: the kicker's first state, the wall, the corner defender,
// the team-mates, the opponents and the keeper.
#include "engine/core/Log.h"

#include "KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DirectShootAI.h"
#include "ai/scene/DribbleKickAI.h"
#include "ai/scene/DribblingAI.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/FreeKickAI.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/FriendPlayerMoveForwardAI.h"
#include "ai/scene/PlayerWallAI.h"
#include "ai/scene/RunToShootAI.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "core/GameConfig.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/Mannequin.h"
#include "kickscene/scene/ReduceBallVelWhenCollide.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

class PutPlayerTest : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        withPeople = true;
        // A career in memory makes the chance's repeatable draws the same on every load.
        CookieForLeague::setCurrentLeagueData(std::make_shared<LeagueStatusVO>());
    }
    /** Loads and runs only the set-up frame: the people stand with their first states not yet started. */
    void loadFirstFrame(std::shared_ptr<LevelData> d) {
        AttemptSession::current().mode = GameMode::LEAGUE;
        AttemptSession::current().league.current = std::move(d);
        h.loadScene("KickScene");
        trimScene(true, false);
        h.step(1);
    }
    Object* kicker() { return session().teamMates.empty() ? nullptr : session().teamMates.front().get(); }
    std::vector<Object*> named(const std::string& prefix) {
        std::vector<Object*> out;
        for (Object* o : Object::findAllWithTag("player"))
            if (o->name.rfind(prefix, 0) == 0) out.push_back(o);
        return out;
    }
    Vec3 goal() { return KickSceneObjects::door()->transform().position(); }
};

TEST_F(PutPlayerTest, KickersFirstStateByTheSituation) {
    struct Case {
        KickType kind;
        float comeTime;
        int wall;
        const char* expect;
    } cases[] = {
        {KickType::DRIBBLE, 0, 0, "dribble duel"}, {KickType::FREEKICK, 0, 0, "set piece"},
        {KickType::CORNOR, 0, 0, "set piece"},     {KickType::NORMAL, 0, 0, "ball at the feet"},
        {KickType::NORMAL, 1.2f, 2, "first time"},
    };
    for (const Case& c : cases) {
        auto d = situation(c.kind, c.kind == KickType::CORNOR ? CamType::LEFT_CORNOR : CamType::FORWARD);
        d->ballComeTime = c.comeTime;
        d->playerWallNum = c.wall;
        loadFirstFrame(d);
        Object* k = kicker();
        ASSERT_NE(k, nullptr) << c.expect;
        std::string got = k->getComponent<DribblingAI>()     ? "dribble duel"
                          : k->getComponent<FreeKickAI>()    ? "set piece"
                          : k->getComponent<DribbleKickAI>() ? "ball at the feet"
                          : k->getComponent<DirectShootAI>() ? "first time"
                          : k->getComponent<RunToShootAI>()  ? "run-up"
                                                             : "none";
        EXPECT_EQ(got, c.expect);
        EXPECT_TRUE(k->getComponent<BasePlayer>()->isFriend());
    }
    // A played-in ball without a wall: odd challenge levels strike first time, even ones run up.
    AttemptSession::current().mode = GameMode::CHALLANGE;
    EXPECT_TRUE(PutPlayer::directShotDraw(1));
    EXPECT_FALSE(PutPlayer::directShotDraw(12));
    EXPECT_TRUE(PutPlayer::directShotDraw(23));
}

TEST_F(PutPlayerTest, TheSceneAsksTheKickersStateThroughTheLinks) {
    loadFirstFrame(situation(KickType::FREEKICK, CamType::FORWARD));
    Object* k = kicker();
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->getComponent<FreeKickAI>(), nullptr);
    // A free-kick taker curves the ball from a touch this far across it, either way.
    const struct {
        float touchX;
        bool curve;
    } touches[] = {{0, false}, {0.39f, false}, {0.4f, true}, {-0.4f, true}, {-0.9f, true}};
    for (const auto& t : touches) EXPECT_EQ(screenLinks().isCurveShot(*k, t.touchX), t.curve) << t.touchX;
    // A body without a kicking state curves nothing and does not shoot: the ball is kicked plainly.
    EXPECT_FALSE(screenLinks().isCurveShot(ballObj(), 0.9f));
    EXPECT_FALSE(screenLinks().kickerShoots(ballObj()));
}

TEST_F(PutPlayerTest, WallStandsNineFifteenAwayFigureBesideFigure) {
    auto d = situation(KickType::FREEKICK, CamType::FORWARD, {0.1f, 0, 0.6f});
    d->playerWallNum = 5;
    loadFirstFrame(d);
    const Vec3 b = ballObj().transform().position();
    const Vec3 dir = ai::flatDir(b, goal());
    const Vec3 side = ai::yaw(90) * dir;
    std::vector<Object*> wall = named("wall");
    ASSERT_EQ(wall.size(), 5u);
    const float w = PutPlayer::WALL_SPACING * 2 * Mannequin::BODY_RADIUS;
    std::vector<float> across;
    for (Object* o : wall) {
        Vec3 off = o->transform().position() - b;
        EXPECT_NEAR(Vec3::dot(ai::flat(off), dir), PutPlayer::WALL_DISTANCE, PutPlayer::WALL_JITTER + 1e-3f);
        EXPECT_NE(o->getComponent<PlayerWallAI>(), nullptr);
        EXPECT_FALSE(o->getComponent<BasePlayer>()->isFriend());
        across.push_back(Vec3::dot(ai::flat(off), side));
    }
    std::sort(across.begin(), across.end());
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(across[static_cast<size_t>(i)], w * (static_cast<float>(i) - 2.5f), 1e-3f);
    EXPECT_EQ(session().enemeys.size(), 5u);
    // The figure that ducks with the avoid-ball shoes: 0..4, centred on 2.
    for (int draw = -2; draw <= 2; ++draw) EXPECT_EQ(PutPlayer::duckingFigure(draw, 5), draw + 2);
    EXPECT_EQ(PutPlayer::duckingFigure(2, 1), 0);
}

TEST_F(PutPlayerTest, WallFiguresOnTheGoalLineAreLeftOut) {
    auto d = situation(KickType::FREEKICK, CamType::FORWARD, {0.95f, 0, 0.03f});
    d->playerWallNum = 6;
    loadFirstFrame(d);
    std::vector<Object*> wall = named("wall");
    EXPECT_LT(wall.size(), 6u);
    EXPECT_GT(wall.size(), 0u);
    for (Object* o : wall) EXPECT_LT(o->transform().position().z, goal().z - PutPlayer::WALL_GOAL_MARGIN);
}

TEST_F(PutPlayerTest, ShortFreeKickWallComesNearerAndStandsWhole) {
    // Where 9.15 m would put the wall past the goal line, it stands as far out as fits with every figure
    // a metre in front of the line, between the ball and the goal; players and dummies alike.
    struct Case {
        const char* what;
        Vec3 ratio;
        int num;
        bool dummies;
        bool nearer;  ///< the wall comes nearer than 9.15 m
    } cases[] = {
        {"8 m out, straight, three players", {0, 0, 0.26f}, 3, false, true},
        {"9 m out, to the right, four dummies", {0.4f, 0, 0.29f}, 4, true, true},
        {"8.5 m out, to the left, two dummies", {-0.3f, 0, 0.27f}, 2, true, true},
        {"7.5 m out, far to the right, four players", {0.45f, 0, 0.24f}, 4, false, true},
        {"11 m out, straight, three dummies: 9.15 m fits", {0, 0, 0.36f}, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = situation(KickType::FREEKICK, CamType::FORWARD, c.ratio);
        d->playerWallNum = c.num;
        d->useModel = c.dummies;
        loadFirstFrame(d);
        const Vec3 b = ballObj().transform().position(), g = goal();
        const Vec3 dir = ai::flatDir(b, g);
        std::vector<Object*> wall;
        if (c.dummies)
            for (PlayerModel* m : Object::findObjectsOfType<PlayerModel>()) wall.push_back(&m->object());
        else
            wall = named("wall");
        ASSERT_EQ(wall.size(), static_cast<size_t>(c.num)) << "the whole wall stands";
        const float jitter = c.dummies ? PutPlayer::MODEL_WALL_JITTER : PutPlayer::WALL_JITTER;
        float nearestLine = 1e9f;
        for (Object* o : wall) {
            const Vec3 at = o->transform().position();
            const float along = Vec3::dot(ai::flat(at - b), dir);
            EXPECT_GE(along, PutPlayer::WALL_MIN_DISTANCE - jitter) << "between ball and goal";
            EXPECT_LE(along, PutPlayer::WALL_DISTANCE + jitter);
            EXPECT_LT(at.z, g.z - PutPlayer::WALL_GOAL_MARGIN) << "in front of the goal line";
            nearestLine = std::min(nearestLine, g.z - at.z);
            if (!c.nearer) {
                EXPECT_NEAR(along, PutPlayer::WALL_DISTANCE, jitter + 1e-3f);
            }
        }
        if (c.nearer) {
            // As far out as fits: the figure nearest the line stands a metre in front of it, give or take its jitter.
            EXPECT_GE(nearestLine, PutPlayer::WALL_LINE_ROOM - 1e-3f);
            EXPECT_LE(nearestLine, PutPlayer::WALL_LINE_ROOM + 2 * jitter + 1e-3f);
        }
    }
}

TEST_F(PutPlayerTest, CornerDefenderAtTheNearPost) {
    for (CamType cam : {CamType::LEFT_CORNOR, CamType::RIGHT_CORNOR}) {
        loadFirstFrame(situation(KickType::CORNOR, cam));
        std::vector<Object*> post = named("postDefender");
        ASSERT_EQ(post.size(), 1u);
        float x = cam == CamType::LEFT_CORNOR ? -PutPlayer::POST_X : PutPlayer::POST_X;
        Vec3 want = goal() + Vec3(x, 0, PutPlayer::POST_Z);
        EXPECT_LT(Vec3::distance(post[0]->transform().position(), want), 1e-3f);
        EXPECT_NE(post[0]->getComponent<PlayerStandNearPostAI>(), nullptr);
    }
}

TEST_F(PutPlayerTest, KeeperPlaceByKindOfKick) {
    // A penalty: 1.3 m in front of the goal centre.
    loadFirstFrame(situation(KickType::PENALTY, CamType::FORWARD, {0, 0, 0}));
    Vec3 k = KickSceneObjects::keeper()->transform().position();
    EXPECT_LT(Vec3::distance(k, goal() - Vec3(0, 0, InitScene::KEEPER_SET_PIECE_DEPTH)), 1e-3f);
    EXPECT_TRUE(KickSceneObjects::keeper()->getComponent<APlayer>()->isKeeper);
    // A keeper computed behind his line is held 0.5 m in front of it (seen on a keeper without his
    // decision chain, whose stand point would move him on).
    auto d = situation(KickType::NORMAL, CamType::FORWARD, {0.2f, 0, 0.5f});
    d->keeperDis = -2;
    AttemptSession::current().mode = GameMode::LEAGUE;
    AttemptSession::current().league.current = d;
    h.loadScene("KickScene");
    trimScene(true, false);
    if (auto* ai = KickSceneObjects::keeper()->getComponent<KeeperAI>()) ai->destroy();
    h.step(1);
    k = KickSceneObjects::keeper()->transform().position();
    EXPECT_NEAR(k.z, goal().z - InitScene::KEEPER_LINE_MARGIN, 1e-3f);
    // The same chance loaded twice puts him at the same sideways offset.
    auto same = situation(KickType::NORMAL, CamType::FORWARD, {0.3f, 0, 0.55f});
    loadFirstFrame(same);
    Vec3 first = KickSceneObjects::keeper()->transform().position();
    loadFirstFrame(same);
    EXPECT_LT(Vec3::distance(first, KickSceneObjects::keeper()->transform().position()), 1e-4f);
    // Without a keeper the scene's keeper goes.
    auto none = situation(KickType::NORMAL, CamType::FORWARD);
    none->haveKeeper = false;
    loadFirstFrame(none);
    h.step();
    KickSceneObjects::clear();
    EXPECT_EQ(KickSceneObjects::keeper(), nullptr);
}

TEST_F(PutPlayerTest, OpponentOnTheKeeperIsMovedAside) {
    auto d = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.6f});
    loadFirstFrame(d);
    const Vec3 k = KickSceneObjects::keeper()->transform().position();
    // The view ratio that lands nearest the keeper.
    ACam* cam = InitScene::instance->enableCam.get();
    Vec3 best;
    float bestDis = 1e9f;
    for (float x = -1; x <= 1; x += 0.01f)
        for (float z = 0; z <= 0.3f; z += 0.005f) {
            float dis = Vec3::distance(ai::flat(cam->ratioToPos({x, 0, z})), ai::flat(k));
            if (dis < bestDis) {
                bestDis = dis;
                best = {x, 0, z};
            }
        }
    ASSERT_LT(bestDis, 0.3f);
    d->enemeys = {best};
    loadFirstFrame(d);
    cam = InitScene::instance->enableCam.get();
    ASSERT_LT(Vec3::distance(k, KickSceneObjects::keeper()->transform().position()), 1e-4f);
    std::vector<Object*> opp = named("opponent");
    ASSERT_EQ(opp.size(), 1u);
    Vec3 q = ai::flat(cam->ratioToPos(best));
    Vec3 at = opp[0]->transform().position();
    EXPECT_NEAR(std::fabs(at.x - q.x), PutPlayer::KEEPER_CLEARANCE, 1e-3f);
    EXPECT_EQ((at.x - q.x) < 0, q.x < k.x);
    EXPECT_NE(opp[0]->getComponent<EnemeyPlayerInitAI>(), nullptr);
}

TEST_F(PutPlayerTest, TeamMatesForwardRunsAndTargets) {
    LevelData R;
    R.kickType = KickType::NORMAL;
    R.enemeys = {{0.9f, 0, 0.3f}};
    EXPECT_TRUE(PutPlayer::canMoveForward(R, {0.5f, 0, 0.4f}));
    EXPECT_FALSE(PutPlayer::canMoveForward(R, {0.5f, 0, 0.3f}));  // too near the goal line
    R.enemeys.push_back({0.4f, 0, 0.3f});
    EXPECT_FALSE(PutPlayer::canMoveForward(R, {0.5f, 0, 0.5f}));  // an opponent in his way to goal
    R.enemeys = {{0.2f, 0, 0.8f}};
    EXPECT_FALSE(PutPlayer::canMoveForward(R, {0.5f, 0, 0.4f}));  // nobody between him and the goal
    R.kickType = KickType::CORNOR;
    R.camType = CamType::LEFT_CORNOR;
    EXPECT_TRUE(PutPlayer::canMoveForward(R, {0.5f, 0, 0.5f}));
    // A league shot with the kicker alone: the kicker is the flagged player and has played the ball.
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    h.runFor(0.1f);
    ASSERT_EQ(session().teamMates.size(), 1u);
    auto* flag = kicker()->getComponent<TargetPlayerFlag>();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->hitBall);
    // A pass: the farthest team-mate is the target; a dribble duel places the kicker only.
    auto pass = situation(KickType::PASS, CamType::FORWARD, {0, 0, 0.85f});
    pass->friends = {{0.2f, 0, 0.6f}, {-0.3f, 0, 0.3f}};
    loadWith(pass);
    h.runFor(0.1f);
    ASSERT_EQ(session().teamMates.size(), 3u);
    EXPECT_NE(session().teamMates[2]->getComponent<TargetPlayerFlag>(), nullptr);
    EXPECT_EQ(session().teamMates[1]->getComponent<TargetPlayerFlag>(), nullptr);
    auto duel = situation(KickType::DRIBBLE, CamType::FORWARD, {0, 0, 0.85f});
    duel->enemeys = {{0, 0, 0.6f}};
    duel->friends = {{0.3f, 0, 0.5f}};
    loadFirstFrame(duel);
    EXPECT_EQ(session().teamMates.size(), 1u);
    EXPECT_TRUE(session().enemeys.empty());
}

}  // namespace
