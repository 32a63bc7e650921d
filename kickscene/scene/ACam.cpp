/*
 * Turns a situation's view ratios into pitch positions through an orthographic camera, and moves
 * that camera before and after the kick. Each gameplay camera's init makes its moves first and
 * then reads the view's corners off the ground, because the bounds and the later ratioToPos and
 * putBall calls depend on where the camera stands. The level data picks the formulas, with the
 * forward view as the fallback. During play the forward and side cameras ease towards a winner,
 * while the corner camera may hand over to the forward one.
 */
#include "kickscene/scene/ACam.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/LevelManager.h"

#include <cmath>

namespace {
// Sideways drift of the turned view per metre of depth: about 0.364, so 10 m of depth shift an
// edge by 3.64 m.
const float kTanSide = std::tan(ACam::SIDE_TURN * eng::Mathf::Deg2Rad);
const float kCosSide = std::cos(ACam::SIDE_TURN * eng::Mathf::Deg2Rad);
}  // namespace

void ABaseCam::setCamOn(bool on) {
    if (auto* c = getComponent<eng::Camera>()) c->setEnabled(on);
    setEnabled(on);
    if (eng::Object* l = light.get()) l->setActive(on);
}

void ACam::awake() {
    if (GameSession::sceneAttempt().isReplay) setCamOn(false);
}

eng::Camera* ACam::cam() const {
    return getComponent<eng::Camera>();
}

// Follows the view ray down to y = 0: from 20 m up with direction.y at -0.5 the hit is at t = 40.
// A ray almost level with the ground would divide by nearly zero, so the point straight below the
// origin is returned instead.
eng::Vec3 ACam::getWorldPosByViewPort(const eng::Camera& cam, const eng::Vec3& vp) {
    eng::Ray r = cam.viewportPointToRay(vp);
    if (std::fabs(r.direction.y) < 1e-6f) return {r.origin.x, 0, r.origin.z};
    float t = -r.origin.y / r.direction.y;
    return r.getPoint(t);
}

eng::Vec3 ACam::viewPortToWorldPos(const eng::Vec3& vp) const {
    eng::Camera* c = cam();
    return c ? getWorldPosByViewPort(*c, vp) : eng::Vec3();
}

LevelData* ACam::data() const {
    return LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
}

eng::Vec3 ACam::goalPos() const {
    eng::Object* d = door.get();
    return d ? d->transform().position() : GameConfig::doorPos;
}

float ACam::doorOffsetDis() const {
    LevelData* d = data();
    if (d && d->isPassOrDribble()) return 0;
    return (!d || d->camType == CamType::FORWARD) ? 12.0f : 4.0f;
}

eng::Vec3 ACam::doorPos() const {
    LevelData* d = data();
    if (d && d->isPassOrDribble()) return viewPortToWorldPos({0.5f, 1, 0});
    return goalPos();
}

eng::Vec3 ACam::camCenterPos() const {
    return viewPortToWorldPos({0.5f, 0.5f, 0});
}

eng::Vec2 ACam::screenSize() const {
    LevelData* d = data();
    CamType t = d ? d->camType : CamType::FORWARD;
    if (t == CamType::LEFT_SIDE || t == CamType::RIGHT_SIDE) {
        float w = (viewPortToWorldPos({1, 1, 0}) - viewPortToWorldPos({0, 1, 0})).magnitude();
        float dep = (doorPos() - viewPortToWorldPos({0.5f, 0, 0})).magnitude();
        return {w, dep};
    }
    // P has to be the corner with the smallest x and z and Q the one with the largest, or the
    // sizes turn negative. The corner cameras look across the pitch, so their side decides which
    // viewport corners those are.
    eng::Vec3 P = viewPortToWorldPos({0, 0, 0}), Q = viewPortToWorldPos({1, 1, 0});
    if (t == CamType::LEFT_CORNOR) {
        P = viewPortToWorldPos({1, 0, 0});
        Q = viewPortToWorldPos({0, 1, 0});
    } else if (t == CamType::RIGHT_CORNOR) {
        P = viewPortToWorldPos({0, 1, 0});
        Q = viewPortToWorldPos({1, 0, 0});
    }
    return {Q.x - P.x, Q.z - P.z - doorOffsetDis()};
}

// An x of -1 to 1 spans the view's width and z counts from the goal end outwards, so in a 40 m
// wide view x = 0.5 lies 10 m right of the centre.
eng::Vec3 ACam::ratioToPos(float x, float, float z) const {
    eng::Vec2 s = screenSize();
    float X = x * s.x * 0.5f;
    LevelData* d = data();
    CamType t = d ? d->camType : CamType::FORWARD;
    if (t == CamType::LEFT_SIDE || t == CamType::RIGHT_SIDE) {
        // The offset is built along the view's own axes and then turned about doorPos. For the
        // left camera, x = 0 at 10 m out gives (-3.42, 0, -9.40).
        float Z = -z * s.y;
        float a = (t == CamType::LEFT_SIDE ? SIDE_TURN : -SIDE_TURN) * eng::Mathf::Deg2Rad;
        return doorPos() + eng::Vec3(X * std::cos(a) + Z * std::sin(a), 0, Z * std::cos(a) - X * std::sin(a));
    }
    return {X + camCenterPos().x, 0, doorPos().z - z * s.y};
}

// Subclasses call this last, since the depth range is read from the view as it stands after their
// moves.
void ACam::init() {
    _camMaxZ = viewPortToWorldPos({1, 1, 0}).z;
    _camMinZ = viewPortToWorldPos({0, 0, 0}).z;
}

float ACam::getMaxX(float) const {
    return _maxX;
}
float ACam::getMinX(float) const {
    return _minX;
}
void ACam::putBall(eng::Object*, eng::Object*) {}

// Extents are half sizes already. Mesh bounds don't include the object's scale, so it is
// multiplied in; the collider's bounds are taken as they are, and 0.11 serves a ball with neither.
float ACam::ballHalfHeight(eng::Object* ball) {
    if (!ball) return 0;
    if (auto* r = ball->getComponentInChildren<eng::MeshRenderer>(true))
        if (r->mesh) return r->mesh->bounds().extents.y * std::fabs(r->transform().lossyScale().y);
    if (auto* c = ball->getComponent<eng::Collider>()) return c->bounds().extents.y;
    return 0.11f;
}

void ACam::placeBall(eng::Object* ball, const eng::Vec3& p) {
    if (!ball) return;
    ball->transform().setPosition(p);
    if (GameSession* s = GameSession::instance.get()) s->realBallPos = ball->transform().position();
}

// startTime belongs to the caller, and 0 means no win yet. The first call after a win stamps it,
// and movement starts once delay has passed. Each call then closes a share of the remaining gap
// set by the frame time, so the motion slows as it arrives.
void ACam::followWinner(float delay, eng::Quat orgRotation, float orgSize, float& startTime) {
    GameSession* s = GameSession::instance.get();
    eng::Camera* c = cam();
    if (!s || !c) return;
    float now = eng::Time::time();
    if (s->isWin() && startTime == 0) startTime = now;
    LevelData* d = data();
    if (d && d->isPassOrDribble()) {
        startTime = now;
        return;
    }
    eng::Object* mate = s->HoldingBallTeamMate();
    if (startTime == 0 || now - startTime < delay || GameSession::sceneAttempt().mode != GameMode::LEAGUE ||
        !c->isActiveAndEnabled() || !s->isWin() || !mate)
        return;
    float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    // C is the offset from the camera to the ground point it looks at; taking it off the
    // team-mate's position centres him at unchanged camera height. It is measured on each call
    // because the turn below shifts that point.
    eng::Vec3 C = viewPortToWorldPos({0.5f, 0.5f, 0}) - t.position();
    eng::Vec3 m = mate->transform().position();
    eng::Vec3 target(m.x - C.x, t.position().y, m.z - C.z);
    t.setPosition(eng::Vec3::lerp(t.position(), target, dt));
    c->orthographicSize = eng::Mathf::lerp(c->orthographicSize, 0.7f * orgSize, 0.8f * dt);
    t.setRotation(eng::Quat::slerp(t.rotation(), orgRotation * eng::Quat::euler(10, 0, 0), 0.5f * dt));
}

// ---------------------------------------------------------------- forward

void ForwardCam::newRandomor() {
    // Two reads of the chance's seed, in this order (without a career each is a fresh draw).
    const float seed = static_cast<float>(ChanceSeed::current()) * 1.5f;
    randomor.emplace(seed, ChanceSeed::current());
}

// The generator has to be renewed before the placements, which draw from it in the order x, then
// z; swapping them would change the view a seed gives. The bounds are read after both moves.
void ForwardCam::init() {
    newRandomor();
    if (eng::Camera* c = cam()) _orgOrthographicSize = c->orthographicSize;
    _orgRotation = transform().rotation();
    LevelData* d = data();
    setInitPosForX(d ? static_cast<int>(d->forwardCamType) : 0);
    setInitPosForZ(d && d->isPassOrDribble());
    getBoundary();
    ACam::init();
}

void ForwardCam::setInitPosForX(int type) {
    eng::Camera* c = cam();
    if (!c) return;
    if (!randomor) newRandomor();
    float w = 2 * c->orthographicSize * c->aspect();
    float hw = w / 2;
    float g = goalPos().x;
    LevelData* d = data();
    float x = g;
    // left sets the view's right edge 2 m past the goal's right post, and right mirrors it. With
    // the goal at 0 and hw 15 they are -9.1 and 9.1.
    float left = g + HALF_DOOR + 2 - hw, right = g - HALF_DOOR - 2 + hw;
    if (!(d && d->isPassOrDribble())) {
        switch (type) {
            case 1:
                x = left;
                break;
            case 0:
                x = g;
                break;
            case 2:
                x = right;
                break;
            default:
                x = randomor->Range(left, right);
                break;
        }
    } else {
        switch (type) {
            case 1:
                // The full draw leaves the view's edge 3 m inside the touchline: hw 15 gives x =
                // -16, so the left edge is at -31.
                x = (hw - HALF_PITCH + 3) * randomor->Range(0.0f, 1.0f);
                break;
            case 0:
                x = g;
                break;
            case 2:
                x = (HALF_PITCH - 3 - hw) * randomor->Range(0.0f, 1.0f);
                break;
            default:
                x = g + randomor->Range(-w / 3, w / 3);
                break;
        }
    }
    eng::Vec3 p = transform().position();
    transform().setPosition({x, p.y, p.z});
}

void ForwardCam::setInitPosForZ(bool passOrDribble) {
    if (!passOrDribble) return;
    if (!randomor) newRandomor();
    eng::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y, p.z + randomor->Range(-48.0f, -18.0f)});
}

void ForwardCam::getBoundary() {
    float g = goalPos().x;
    eng::Vec3 g0 = viewPortToWorldPos({0, 0, 0}), g1 = viewPortToWorldPos({1, 1, 0});
    _minX = std::max(g - HALF_PITCH, g0.x);
    _maxX = std::min(g + HALF_PITCH, g1.x);
    _minZ = g0.z;
    _maxZ = goalPos().z;
}

void ForwardCam::putBall(eng::Object* doorObj, eng::Object* ballObj) {
    LevelData* d = data();
    eng::Vec3 r = d ? d->ballPos : eng::Vec3();
    eng::Vec3 p = ratioToPos(r);
    // ratioToPos returns y = 0, so the height is added here: half the ball to rest it on the
    // ground, plus 1.2 m per unit of the ratio's y.
    p.y = ballHalfHeight(ballObj) + r.y * 1.2f;
    if (d && d->isPenalty()) {
        eng::Vec3 g = doorObj ? doorObj->transform().position() : goalPos();
        p = {g.x, ballHalfHeight(ballObj), g.z - 11};
    }
    placeBall(ballObj, p);
}

void ForwardCam::update() {
    followWinner(0.35f, _orgRotation, _orgOrthographicSize, _startTime);
}

// ---------------------------------------------------------------- side

void SideCam::init() {
    randomor.emplace(ChanceSeed::current());
    if (eng::Camera* c = cam()) _orgOrthographicSize = c->orthographicSize;
    _orgRotation = transform().rotation();
    LevelData* d = data();
    if (d && d->isPassOrDribble()) initPosForPassOrDribble();
    // The near edge is turned by 20 degrees, which shortens its x difference by the cosine: 28.2 m
    // of difference means a 30 m edge.
    _totalX = (viewPortToWorldPos({1, 0, 0}).x - viewPortToWorldPos({0, 0, 0}).x) / kCosSide;
    initReferPos();
    _maxZ = _referPos.z;
    _minX = _referPos.x - _totalX / 2;
    _maxX = _referPos.x + _totalX / 2;
    _minZ = viewPortToWorldPos({0, 0, 0}).z;
    ACam::init();
}

void SideCam::initPosForPassOrDribble() {
    eng::Vec3 lp = transform().localPosition();
    lp.z = randomor->Range(-150.0f, -110.0f);
    transform().setLocalPosition(lp);
    float offset;
    if (isLeftCam) {
        // With the view's left corner at x = -20, b is -13.5, so the draw takes that corner no
        // further out than -33.5, half a metre inside the touchline. The depth is applied earlier
        // because it moves this corner.
        float b = -(viewPortToWorldPos({0, 0, 0}).x + HALF_PITCH - 0.5f);
        offset = randomor->Range(b, -b);
    } else {
        float a = HALF_PITCH - viewPortToWorldPos({1, 0, 0}).x - 0.5f;
        offset = randomor->Range(-a, a);
    }
    lp.x += offset;
    transform().setLocalPosition(lp);
}

// When the top middle of the view lies past the goal line, it is slid back along the view's
// direction, so x has to change together with z.
void SideCam::initReferPos() {
    eng::Vec3 R = viewPortToWorldPos({0.5f, 1, 0});
    float gz = goalPos().z;
    if (R.z > gz) {
        float shift = (R.z - gz) * kTanSide;
        R.x += isLeftCam ? -shift : shift;
        R.z = gz;
    }
    _referPos = R;
}

// _maxX holds at the reference depth and the edge slants from there: for the left camera, 10 m
// nearer lowers the limit by 3.64 m.
float SideCam::getMaxX(float z) const {
    float s = isLeftCam ? 1.0f : -1.0f;
    return _maxX - s * (_referPos.z - z) * kTanSide;
}

float SideCam::getMinX(float z) const {
    float s = isLeftCam ? 1.0f : -1.0f;
    return _minX - s * (_referPos.z - z) * kTanSide;
}

void SideCam::putBall(eng::Object*, eng::Object* ballObj) {
    LevelData* d = data();
    eng::Vec3 p = ratioToPos(d ? d->ballPos : eng::Vec3());
    p.y += ballHalfHeight(ballObj);
    placeBall(ballObj, p);
}

void SideCam::update() {
    followWinner(0.5f, _orgRotation, _orgOrthographicSize, _startTime);
}

// ---------------------------------------------------------------- corner

void CornorCam::init() {
    eng::Camera* c = cam();
    if (c) _orgOrthographicSize = c->orthographicSize;
    _orgRotation = transform().rotation();
    eng::Vec3 g = goalPos();
    if (c) {
        eng::Vec3 p = transform().position();
        // The view's width runs along z here, so this puts its edge 3 m behind the goal line. The
        // corners below are read after the move.
        transform().setPosition({p.x, p.y, g.z - c->orthographicSize * c->aspect() + 3});
    }
    eng::Vec3 G0 = viewPortToWorldPos({0, 0, 0}), G1 = viewPortToWorldPos({1, 1, 0});
    if (isLeftCam) {
        _minX = G0.x;
        _maxX = G1.x;
        _minZ = G1.z;
        _maxZ = std::min(g.z, G0.z);
    } else {
        _minX = std::max(g.x - HALF_PITCH, G1.x);
        _maxX = std::min(g.x + HALF_PITCH, G0.x);
        _minZ = G0.z;
        _maxZ = std::min(g.z, G1.z);
    }
    ACam::init();
}

void CornorCam::putBall(eng::Object* doorObj, eng::Object* ballObj) {
    LevelData* d = data();
    eng::Vec3 p = ratioToPos(d ? d->ballPos : eng::Vec3());
    p.y += ballHalfHeight(ballObj);
    if (d && d->isCornor()) {
        eng::Vec3 g = doorObj ? doorObj->transform().position() : goalPos();
        p = {isLeftCam ? g.x - HALF_PITCH + 0.5f : g.x + HALF_PITCH - 0.5f, ballHalfHeight(ballObj), g.z - 0.5f};
    }
    placeBall(ballObj, p);
}

// Tests whether the forward view, slid as far as setInitPosForX goes while keeping the goal in,
// still reaches the ball. 5.9 is HALF_DOOR plus the 2 m margin: with the goal at 0 and hw 15, the
// ball must lie between -24.1 and 24.1.
bool CornorCam::canSwitchToForwardCam() const {
    InitScene* init = InitScene::instance.get();
    ForwardCam* f = init ? init->forwardCam.get() : nullptr;
    eng::Camera* fc = f ? f->cam() : nullptr;
    eng::Object* b = ball.get();
    if (!fc || !b) return false;
    float hw = fc->orthographicSize * fc->aspect();
    float g = goalPos().x, bx = b->transform().position().x;
    return g + 5.9f - 2 * hw < bx && bx < g - 5.9f + 2 * hw;
}

// The check also covers the handles used unchecked below. f->init places the camera by the level's
// own variant, so x is set again from the ball's side of the goal, and the bounds have to be
// recomputed for it.
void CornorCam::switchToForwardCam() {
    if (!canSwitchToForwardCam()) return;
    InitScene* init = InitScene::instance.get();
    ForwardCam* f = init->forwardCam.get();
    init->enableCam = f;
    f->setCamOn(true);
    f->init();
    setCamOn(false);
    float g = goalPos().x, bx = ball.get()->transform().position().x;
    int t = bx > g + HALF_DOOR ? 2 : (bx < g - HALF_DOOR ? 1 : 0);
    f->setInitPosForX(t);
    f->getBoundary();
}

void CornorCam::update() {
    GameSession* s = GameSession::instance.get();
    eng::Camera* c = cam();
    if (!s || !c) return;
    float now = eng::Time::time();
    if (s->isWin() && _startTime == 0) _startTime = now;
    // After a win the hand-over waits half a second; without one the time stays 0 and the test
    // below runs on each update.
    if (_startTime != 0 && now - _startTime < 0.5f) return;
    if (!s->shooted && c->isActiveAndEnabled() && s->HoldingBallTeamMate() && !s->isPlayerNotShooted)
        switchToForwardCam();
}
