/*
 * Builds the bodies of one attempt from templates, gives the players a first AI state through the
 * screen links and lists them in the session. put drives it all: it copies the level data into _R,
 * which the placing methods and the delayed marking both read. The kicker goes to the front of the
 * session's teamMates and the other mates are appended; the marking methods rely on that order to
 * tell him from the rest. Mannequins get no AI state here and are not listed in the session.
 * Places come from view ratios through the scene's camera, or from the line between ball and goal.
 */
#include "kickscene/scene/PutPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"

#include "ai/GeometryUtil.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/Randomor.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/DragPlayerDestination.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/hints/Markers.h"

#include <algorithm>
#include <cmath>
#include <limits>

using eng::Vec3;

namespace {

GameSession* session() {
    return GameSession::instance.get();
}

// Size along the world x axis, measured by the walls before a figure is placed. Without a collider
// the width is 0.6, so a wall of players is then spaced 1.6 × 0.6 = 0.96 m.
float colliderWidth(const eng::Object& o) {
    if (auto* c = o.getComponentInChildren<eng::Collider>()) return c->bounds().size().x;
    return 0.6f;
}

}  // namespace

// Handles set beforehand are kept; only empty ones are looked up.
void PutPlayer::awake() {
    if (!ball) ball = KickSceneObjects::ball();
    if (!door) door = KickSceneObjects::door();
}

// Without a scene or an enabled camera the result is the origin, so callers get a usable point but
// not a meaningful one. The height is dropped to put bodies on the ground plane.
Vec3 PutPlayer::ratioToPos(const Vec3& r) const {
    InitScene* init = InitScene::instance.get();
    ACam* cam = init ? init->enableCam.get() : nullptr;
    if (!cam) return {};
    Vec3 p = cam->ratioToPos(r);
    p.y = 0;
    return p;
}

// Returns null, after a warning, when the template is missing; the callers then stop placing their
// group. The side is set only on a body with a KickBody.
eng::Object* PutPlayer::makeBody(const std::string& prefab, bool isFriend) {
    eng::Object* o = eng::Templates::instantiate(prefab);
    if (!o) {
        eng::Log::warn("no template " + prefab + " to put a player");
        return nullptr;
    }
    if (auto* body = o->getComponent<KickBody>()) body->setIsFriend(isFriend);
    return o;
}

void PutPlayer::setTowardsBallRotation(eng::Object& o) const {
    if (eng::Object* b = ball.get()) ai::faceFlat(o.transform(), b->transform().position());
}

// Place the body first, since the facing depends on where it stands. The extra turn lies between
// -50 and 50 degrees: a drawn value of 0.75 gives 25.
void PutPlayer::setRandomRotation(eng::Object& o) const {
    setTowardsBallRotation(o);
    eng::Object* b = ball.get();
    if (!b) return;
    const Vec3 bp = b->transform().position();
    Randomor r(std::fabs(bp.z) + std::fabs(bp.x), ChanceSeed::current());
    const float turn = r.Range(0.0f, 1.0f) * 100 - 50;
    o.transform().setRotation(o.transform().rotation() * ai::yaw(turn));
}

// In challenge mode level 7 gives true and level 8 false. Otherwise the draw starts from the
// chance's seed rather than the engine generator, so a retry of the same chance gets the same
// answer.
bool PutPlayer::directShotDraw(int level) {
    if (GameSession::sceneAttempt().mode == GameMode::CHALLANGE) return level % 2 != 0;
    Randomor r(ChanceSeed::current());
    return r.Range(0.0f, 1.0f) >= 0.5f;
}

// Centres the draw on the middle of the wall, then clamps it: with 4 figures a draw of -2 gives 0,
// and 2 gives 4, cut to 3. The inner max keeps the clamp's bounds in order when num is 0.
int PutPlayer::duckingFigure(int draw, int num) {
    return std::clamp(draw + num / 2, 0, std::max(0, num - 1));
}

// Works in view ratios, with the goal at their origin, so a smaller z is nearer the goal. From f =
// (0, 0, 0.6) an opponent at (0, 0, 0.3) blocks the run: 0.3 away and straight ahead. One at (0.6,
// 0, 0.5) is over 0.5 away, so he does not block but counts as someone ahead. With nobody level or
// ahead there is no run either. The corner case returns before any opponent is looked at.
bool PutPlayer::canMoveForward(const LevelData& R, const Vec3& f) {
    if (R.isCornorCam() && f.z >= 0.5f) return true;
    if (!R.isNormal() || f.z < 0.35f) return false;
    bool someoneAhead = false;
    const Vec3 toGoal = Vec3() - f;
    for (const Vec3& e : R.enemeys) {
        const Vec3 off = e - f;
        if (off.magnitude() <= 0.5f && Vec3::angle(off, toGoal) < 45) return false;
        if (e.z <= f.z) someoneAhead = true;
    }
    return someoneAhead;
}

void PutPlayer::put() {
    LevelData* current = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    // A level without data clears _R and ends the set-up here, before anything that dereferences
    // it runs or is scheduled.
    _R = current ? std::make_shared<LevelData>(*current) : nullptr;
    if (!_R) {
        eng::Log::warn("no situation to put the players of level " + std::to_string(GameSession::sceneAttempt().level));
        return;
    }
    LevelData& R = *_R;
    putFreeKicker();
    if (R.playerWallNum > 0) {
        if (R.useModel)
            putPlayerModelWall(R.playerWallNum);
        else
            putWall(R.playerWallNum);
    }
    if (R.isCornor()) putCornorPlayer();
    putTeamMate();
    if (R.useModel)
        putPlayerModel();
    else
        putEnemey();
    // The delayed calls hold a weak handle, so a scene torn down within the delay leaves them with
    // nothing to do.
    eng::Weak<PutPlayer> self(this);
    const bool league = GameSession::sceneAttempt().mode == GameMode::LEAGUE;
    if (R.isPass())
        DelayCall::call(
            [self] {
                if (PutPlayer* p = self.get()) p->putPassTargetHint();
            },
            HINT_DELAY);
    // Pass marking runs in every mode, while shot and drag marking are for the league only. A
    // league pass therefore gets the pass target and the drag marks, but no shot target.
    if (league && !R.isPass() && !R.isDribble())
        DelayCall::call(
            [self] {
                if (PutPlayer* p = self.get()) p->putShootTargetHint();
            },
            HINT_DELAY);
    if (league && !R.isDribble())
        DelayCall::call(
            [self] {
                if (PutPlayer* p = self.get()) p->putDragDestination();
            },
            HINT_DELAY);
}

// The order of the tests matters: dribbling wins over a resting ball, and a resting ball over its
// arrival time. For a ball played in, a wall forces the direct shot even when the draw says no.
void PutPlayer::putFreeKicker() {
    LevelData& R = *_R;
    eng::Object* o = makeBody(playerPrefab, true);
    if (!o) return;
    o->name = "kicker";
    const auto& addBrain = screenLinks().addBrain;
    if (R.isDribble())
        addBrain(*o, BodyBrain::DRIBBLING);
    else if (R.isBallStatic())
        addBrain(*o, BodyBrain::FREE_KICK);
    else if (R.ballComeTime == 0)
        addBrain(*o, BodyBrain::DRIBBLE_KICK);
    else if (directShotDraw(GameSession::sceneAttempt().level) || R.playerWallNum != 0)
        addBrain(*o, BodyBrain::DIRECT_SHOT);
    else
        addBrain(*o, BodyBrain::RUN_TO_SHOT);
    // Inserted at the front, not appended: the hints take teamMates.front() as the kicker.
    if (GameSession* s = session()) s->teamMates.insert(s->teamMates.begin(), o);
}

float PutPlayer::wallDistance(const Vec3& b, float goalZ, const Vec3& d, const Vec3& p, float spacing, int num,
                              float jitter) {
    const float reach = jitter * std::fabs(d.z);  // the most a figure's jitter moves it towards the line
    // The largest distance along d at which every figure stands `room` in front of the line.
    auto farthest = [&](float room) {
        float most = std::numeric_limits<float>::infinity();
        for (int i = 0; i < num; ++i) {
            // With 4 figures the offsets are -2, -1, 0 and 1 spacings; putWall and
            // putPlayerModelWall use the same formula, so the three must change together.
            const float across = spacing * (static_cast<float>(i) - static_cast<float>(num) / 2.0f);
            const float z = b.z + across * p.z + reach;  // the figure's z at distance 0
            // Only a direction that gains z has a farthest distance. Otherwise moving along d
            // never brings a figure nearer the line, so the start position alone decides between
            // no limit and no room.
            if (d.z > 0)
                most = std::min(most, (goalZ - room - z) / d.z);
            else if (z >= goalZ - room)
                most = -std::numeric_limits<float>::infinity();
        }
        return most;
    };
    // Example with the goal line at 0, d straight at it and a jitter of 0.1: a ball at z = -8
    // leaves 7.4 m with the 0.5 margin, too little for 9.15, so the wall stands at 8 - 0.1 - 1 =
    // 6.9 m. A ball at z = -4 leaves 2.9 m, under the minimum of 4, and the result is 9.15 again.
    if (farthest(WALL_GOAL_MARGIN) > WALL_DISTANCE) return WALL_DISTANCE;
    const float nearer = std::min(farthest(WALL_LINE_ROOM), WALL_DISTANCE);
    return nearer >= WALL_MIN_DISTANCE ? nearer : WALL_DISTANCE;
}

void PutPlayer::putWall(int num) {
    eng::Object* b = ball.get();
    eng::Object* g = door.get();
    if (!b || !g || num <= 0) return;
    const Vec3 G = g->transform().position(), B = b->transform().position();
    const Vec3 d = ai::flatDir(B, G);
    const Vec3 p = ai::yaw(90) * d;
    const int k = duckingFigure(eng::Random::range(-2, 3), num);
    Vec3 C;
    for (int i = 0; i < num; ++i) {
        eng::Object* o = makeBody(playerPrefab, false);
        if (!o) return;
        const float w = WALL_SPACING * colliderWidth(*o);
        // The centre is fixed once, from the first figure's width, which is known only after that
        // body exists.
        if (i == 0) C = B + d * wallDistance(B, G.z, d, p, w, num, WALL_JITTER);
        Vec3 pos = C + p * (w * (static_cast<float>(i) - static_cast<float>(num) / 2.0f));
        pos.y = 0;
        pos = pos + d * eng::Random::range(-WALL_JITTER, WALL_JITTER);
        // Checked after the jitter, on the final position. A figure past the cut is destroyed
        // before it is named, given a brain or listed, so the session never sees it.
        if (pos.z < G.z - WALL_GOAL_MARGIN) {
            o->name = "wall" + std::to_string(i);
            o->transform().setPosition(pos);
            screenLinks().addWallBrain(
                *o, i == k && ShoesBuff::avoidBall(World::loadedItems(), CookieForLeague::currentLeagueData().get()));
            if (GameSession* s = session()) s->enemeys.push_back(o);
        } else {
            eng::Object::destroy(o);
        }
    }
}

void PutPlayer::putPlayerModelWall(int num) {
    eng::Object* b = ball.get();
    eng::Object* g = door.get();
    if (!b || !g || num <= 0) return;
    LevelData& R = *_R;
    const Vec3 G = g->transform().position(), B = b->transform().position();
    Vec3 d = ai::flatDir(B, G);
    // A negative value marks that no distance has been chosen yet. For a pass the wall stands
    // across the line to the first mate instead, 35 to 65 percent of the way: 7 to 13 m for a mate
    // 20 m off.
    float dis = -1;  // towards the goal: as far as wallDistance says
    if (R.isPass() && !R.friends.empty()) {
        const Vec3 mate = ratioToPos(R.friends.front());
        d = ai::flatDir(B, mate);
        dis = ai::flat(mate - B).magnitude() * eng::Random::range(0.35f, 0.65f);
    }
    const Vec3 p = ai::yaw(90) * d;
    Vec3 C;
    for (int i = 0; i < num; ++i) {
        eng::Object* o = eng::Templates::instantiate(playerModelPrefab);
        if (!o) return;
        const float w = MODEL_WALL_SPACING * colliderWidth(*o);
        if (i == 0) C = B + d * (dis >= 0 ? dis : wallDistance(B, G.z, d, p, w, num, MODEL_WALL_JITTER));
        Vec3 pos = C + p * (w * (static_cast<float>(i) - static_cast<float>(num) / 2.0f));
        pos.y = 0;
        pos = pos + d * eng::Random::range(-MODEL_WALL_JITTER, MODEL_WALL_JITTER);
        if (pos.z < G.z - WALL_GOAL_MARGIN) {
            o->transform().setPosition(pos);
            setTowardsBallRotation(*o);
        } else {
            eng::Object::destroy(o);
        }
    }
}

void PutPlayer::putCornorPlayer() {
    eng::Object* g = door.get();
    if (!g) return;
    eng::Object* o = makeBody(playerPrefab, false);
    if (!o) return;
    o->name = "postDefender";
    // The side follows the corner: x is -3.9 from the goal centre for a left corner, 3.9
    // otherwise. The negative z offset puts him on the pitch side of the line.
    const float x = _R->camType == CamType::LEFT_CORNOR ? -POST_X : POST_X;
    o->transform().setPosition(g->transform().position() + Vec3(x, 0, POST_Z));
    screenLinks().addBrain(*o, BodyBrain::NEAR_POST);
    if (GameSession* s = session()) s->enemeys.push_back(o);
    setTowardsBallRotation(*o);
}

void PutPlayer::putTeamMate() {
    LevelData& R = *_R;
    if (R.isDribble()) return;
    int n = 0;
    for (const Vec3& f : R.friends) {
        eng::Object* o = makeBody(playerPrefab, true);
        if (!o) return;
        o->name = "mate" + std::to_string(++n);
        // Runs are only for a ball in motion. The brain is given the view ratio f, not the
        // position in metres.
        if (!R.isBallStatic() && canMoveForward(R, f))
            screenLinks().addForwardRunBrain(*o, f);
        else
            screenLinks().addBrain(*o, BodyBrain::MATE);
        if (GameSession* s = session()) s->teamMates.push_back(o);
        o->transform().setPosition(ratioToPos(f));
        setRandomRotation(*o);
    }
}

void PutPlayer::putEnemey() {
    LevelData& R = *_R;
    if (R.isDribble()) return;
    eng::Object* k = KickSceneObjects::keeper();
    int n = 0;
    for (const Vec3& e : R.enemeys) {
        eng::Object* o = makeBody(playerPrefab, false);
        if (!o) return;
        o->name = "opponent" + std::to_string(++n);
        Vec3 q = ratioToPos(e);
        // An inactive keeper is ignored. The push goes away from him: with the keeper at x = 0, an
        // opponent at 0.4 moves to 1.9, so the gap ends up at least the clearance. An equal x goes
        // to the positive side.
        if (k && k->activeInHierarchy()) {
            const Vec3 kp = k->transform().position();
            if (Vec3::distance(q, Vec3(kp.x, 0, kp.z)) < KEEPER_CLEARANCE)
                q.x += q.x < kp.x ? -KEEPER_CLEARANCE : KEEPER_CLEARANCE;
        }
        o->transform().setPosition(q + Vec3(0, 0.05f, 0));
        setRandomRotation(*o);
        screenLinks().addBrain(*o, BodyBrain::OPPONENT);
        if (GameSession* s = session()) s->enemeys.push_back(o);
    }
}

void PutPlayer::putPlayerModel() {
    for (const Vec3& e : _R->enemeys)
        if (eng::Object* o = eng::Templates::instantiate(playerModelPrefab)) {
            o->transform().setPosition(ratioToPos(e));
            setTowardsBallRotation(*o);
        }
}

// Picks the body farthest from the ball, a tie going to the later one. If that is the kicker, the
// last in the list is taken, which is the kicker again when he is alone.
void PutPlayer::putPassTargetHint() {
    GameSession* s = session();
    eng::Object* b = ball.get();
    if (!s || !b || s->teamMates.empty()) return;
    eng::Object* t = nullptr;
    float best = -1;
    for (const auto& m : s->teamMates)
        if (eng::Object* o = m.get()) {
            float d = Vec3::distance(o->transform().position(), b->transform().position());
            if (d >= best) {
                best = d;
                t = o;
            }
        }
    if (!t || t == s->teamMates.front().get()) t = s->teamMates.back().get();
    if (!t) return;
    PassBallTarget::create(t);
    t->getOrAddComponent<TargetPlayerFlag>();
}

// A second body nearer the goal than the kicker is preferred when the ball's z ratio is above
// 0.55; otherwise the target is drawn at random. A free kick overrides both and marks the kicker.
void PutPlayer::putShootTargetHint() {
    GameSession* s = session();
    if (!s || s->teamMates.empty()) return;
    LevelData& R = *_R;
    eng::Object* kicker = s->teamMates.front().get();
    eng::Object* t = kicker;
    const size_t count = s->teamMates.size();
    if (count >= 2 && R.ballPos.z > 0.55f) {
        eng::Object* second = s->teamMates[1].get();
        if (second && kicker && second->transform().position().z > kicker->transform().position().z) t = second;
    }
    if (t == kicker) {
        const int hi = static_cast<int>(count) - 1;
        t = s->teamMates[static_cast<size_t>(hi > 0 ? eng::Random::range(0, hi) : 0)].get();
    }
    if (R.isFreeKick()) t = kicker;
    if (!t) return;
    auto* flag = t->getOrAddComponent<TargetPlayerFlag>();
    if (!R.friends.empty()) ShootBallTarget::create(t);
    // Set when the marked body is the kicker or the only one listed.
    if (count == 1 || t == kicker) flag->hitBall = true;
}

// Does nothing unless the shoes' buff allows dragging.
void PutPlayer::putDragDestination() {
    GameSession* s = session();
    if (!s || !ShoesBuff::dragTeammate(World::loadedItems(), CookieForLeague::currentLeagueData().get())) return;
    for (const auto& m : s->teamMates)
        if (eng::Object* o = m.get()) DragPlayerDestination::create(o);
}
