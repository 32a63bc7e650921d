/*
 * Runs the dribble duel: it lays a random path of nodes inside the view, puts defenders beside
 * some of them and moves the holder and ball from node to node. start builds everything in a fixed
 * order, and then moveToNextNode and onNodeReach alternate, with _index naming the node he is
 * heading for. At a defender's node the run pauses for a slider, whose result either continues it
 * or ends it in onLose; the last node ends it in onSucess. Tweens drive x and z, while lateUpdate
 * alone drives the heights of the hops.
 */
#include "ai/scene/DribblingAI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AbilityUtil.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleDefenceStates.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/DSlider.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/PutPlayer.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
using ai::session;
ACam* viewCam() {
    InitScene* i = InitScene::instance.get();
    return i ? i->enableCam.get() : nullptr;
}
// The fallback keeps a near-zero vector from being normalised, so callers always get a usable
// direction as long as the fallback is one.
Vec3 unit(const Vec3& v, const Vec3& fallback) {
    return v.sqrMagnitude() > 1e-10f ? v.normalized() : fallback;
}
/** Turn of a short segment, degrees; the least turn after a duel. */
constexpr float PLAIN_TURN = 20, DUEL_TURN = 36, DUEL_MIN_TURN = 40.0f / 3.0f;
/** Extra turn away from a side of the view, degrees. */
constexpr float SIDE_STEER = 20;
/** The path ends this share of the view's depth before its far edge. */
constexpr float FAR_MARGIN = 0.2f;
}  // namespace

// ---------------------------------------------------------------- set-up

void DribblingAI::awake() {
    BaseAI::awake();
    // The body arrives wherever its template stands (the pitch's centre) and only moves to the ball
    // on its first frame; a physics step in between would let it shove a ball lying near there, and
    // whether one falls in between depends on the time the previous scene left over. Taking the ball
    // now keeps it where the camera placed it, so a retried chance starts from the same point.
    takeBall();
}

void DribblingAI::takeBall() {
    eng::Object* b = ball();
    if (!b || _ballTaken) return;  // once, on the attach (or on the first frame when it found no ball)
    _ballTaken = true;
    if (auto* col = b->getComponent<eng::Collider>()) {
        // Half the ball's height is the height of its centre when it lies on the ground. It is
        // read before the collider is switched off, and lateUpdate later uses it as the ball's
        // floor.
        _ballTall = col->bounds().size().y * 0.5f;
        col->setEnabled(false);
    }
    if (auto* rb = b->getComponent<eng::Rigidbody>()) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
        rb->setKinematic(true);
    }
    const int layer = eng::Physics::nameToLayer("onlyCollideGround");
    // A negative index means the layer name is unknown; the ball then keeps its layer.
    if (layer >= 0) b->layer = layer;
    if (Ball* bc = b->getComponent<Ball>()) bc->affectByWind = false;
}

void DribblingAI::start() {
    // This has to come before the node count, the defender nodes, the path and the defenders,
    // which all draw from it in turn.
    _randomor.emplace(ChanceSeed::current());
    GameSession* s = session();
    if (s) {
        s->shooted = true;
        s->setHoldingBallTeamMate(&object());
    }
    takeBall();
    if (eng::Object* b = ball()) {
        const Vec3 bp = b->transform().position();
        transform().setPosition({bp.x, 0, bp.z});
    }
    // The run moves the body itself; the physics only takes it back at the end.
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setVelocity({});
        rb->setKinematic(true);
    }
    LevelData* d = ai::level();
    defenderNum = d ? static_cast<int>(d->enemeys.size()) : 0;
    // At least two nodes more than defenders are wanted, since defenders start at node 2. With 3
    // defenders and a draw of 2 there are 5 nodes, and 2, 3 and 4 just hold them.
    const int nodeNum = defenderNum + _randomor->Range(2, 4);
    // The defender nodes are chosen before the path because getPath gives the segment after each
    // of them a different length and turn.
    initDenfenderDex(nodeNum);
    path = getPath(transform().position(), nodeNum);
    if (path.size() < 2) {
        // No node fits inside the view: one short straight run towards the goal, won at its end.
        const Vec3 start = path.empty() ? transform().position() : path.front();
        path = {start, start + straightRunDir(start) * (maxDis / 3)};
        eng::Log::warn("dribble path found no node inside the view; running straight at the goal");
    }
    // This needs the final path. On the two-point fallback no defender is placed, as the lowest
    // defender node is 2.
    createDefenders();
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    InitDribblingAIAiblity().InitDribblingAI(*this);
    startRoutine(waitAndStart());
}

Vec3 DribblingAI::straightRunDir(const Vec3& start) {
    // At the goal's centre while the start is short of the goal line; from the line or beyond it (a
    // view pushed up to the goal can put the ball there) straight up the pitch, never back down it.
    const Vec3 toGoal = ai::flat(GameConfig::doorPos - start);
    return toGoal.z > 0 ? unit(toGoal, Vec3::forward()) : Vec3::forward();
}

eng::Routine DribblingAI::waitAndStart() {
    co_await eng::NextFrame{};
    startMove();
}

// Draws distinct nodes from 2 to nodeNum - 1 for the defenders. Node 1 stays free, so the run
// opens without a duel, and so does the final node of a full path, whose index is nodeNum.
void DribblingAI::initDenfenderDex(int nodeNum) {
    defenderDexArr.clear();
    if (nodeNum - 2 < defenderNum) {
        eng::Log::warn("error");
        defenderNum = nodeNum - 2;
    }
    std::vector<int> candidates;
    for (int i = 2; i <= nodeNum - 1; ++i) candidates.push_back(i);
    while (static_cast<int>(defenderDexArr.size()) < defenderNum && !candidates.empty()) {
        // The first pick is the last candidate, so a full-length path has a duel just before its
        // end. With 6 nodes the candidates are 2 to 5 and node 5 is taken first.
        size_t pick = candidates.size() - 1;
        if (!defenderDexArr.empty())
            pick = static_cast<size_t>(std::max(0, _randomor->Range(0, static_cast<int>(candidates.size()) - 1)));
        pick = std::min(pick, candidates.size() - 1);
        defenderDexArr.push_back(candidates[pick]);
        // Removing the picked node keeps two defenders from sharing one.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // createDefenders relies on rising order: it stops at the first node beyond the path and
    // spaces the slides by neighbouring places in the list.
    std::sort(defenderDexArr.begin(), defenderDexArr.end());
}

bool DribblingAI::isDefenderNode(int node) const {
    return std::find(defenderDexArr.begin(), defenderDexArr.end(), node) != defenderDexArr.end();
}

// Grows the path one segment at a time from the start and returns at most nodeNum + 1 points. It
// can return fewer, even the start alone, when the view is missing or its far end is reached, so
// callers must check the size.
std::vector<Vec3> DribblingAI::getPath(const Vec3& start, int nodeNum) {
    std::vector<Vec3> out{start};
    ACam* cam = viewCam();
    if (nodeNum <= 0) return out;
    if (!cam) {
        eng::Log::warn("dribble path without a view");
        return out;
    }
    const float xR = cam->ratioToPos(1, 0, 0).x, xL = cam->ratioToPos(-1, 0, 0).x, W = xR - xL;
    const Vec3 top = cam->ratioToPos(0, 0, 0), bottom = cam->ratioToPos(0, 0, 1);
    // For a view running from z 0 to z 50 the path must stay at or below z 40.
    const float zLimit = top.z - FAR_MARGIN * (top.z - bottom.z);
    const Vec3 viewForward = unit(top - bottom, Vec3::forward());
    for (size_t k = 0;; ++k) {
        // A copy, not a reference: the push_back below may move the vector's storage.
        const Vec3 node = out[k];
        float len = _randomor->Range(maxDis / 3, maxDis / 2.5f);
        float turn = _randomor->Range(-PLAIN_TURN, PLAIN_TURN);
        // This is the segment that leaves a defender, not the one that leads to him. It is longer
        // than a plain one and turns more, and a small turn is widened: 5 degrees becomes about
        // 13.3.
        if (isDefenderNode(static_cast<int>(k))) {
            len = _randomor->Range(0.6f * maxDis, 1.2f * maxDis);
            turn = _randomor->Range(-DUEL_TURN, DUEL_TURN);
            if (turn > 0 && turn < DUEL_MIN_TURN) turn = DUEL_MIN_TURN;
            if (turn < 0 && turn > -DUEL_MIN_TURN) turn = -DUEL_MIN_TURN;
        }
        // The first segment turns from the view's direction and each later one from the segment
        // before it, so the turns add up along the path.
        const Vec3 base = k == 0 ? viewForward : unit(ai::flat(node - out[k - 1]), viewForward);
        Vec3 d = unit(ai::yaw(turn) * base, base);
        Vec3 c = node + d * len;
        // A node that moves outwards into the outer third is steered 20 degrees back. With a view
        // 30 m wide and its right edge at x 15, this starts beyond x 5.
        if (c.x > cam->getMaxX(c.z) - W / 3 && c.x > node.x) {
            d = ai::yaw(-SIDE_STEER) * d;
            c = node + unit(d, base) * len;
        } else if (c.x < cam->getMinX(c.z) + W / 3 && c.x < node.x) {
            d = ai::yaw(SIDE_STEER) * d;
            c = node + unit(d, base) * len;
        }
        // Steering alone may not be enough, so x is also held a sixth of the width inside both
        // edges: 5 m for a width of 30.
        c.x = std::min(c.x, cam->getMaxX(c.z) - W / 6);
        c.x = std::max(c.x, cam->getMinX(c.z) + W / 6);
        c.y = 0;
        // The node that crosses the limit is dropped, not shortened, so the path ends at the node
        // before it.
        if (c.z > zLimit) break;
        out.push_back(c);
        if (static_cast<int>(out.size()) >= nodeNum + 1) break;
    }
    return out;
}

void DribblingAI::createDefenders() {
    defenders.clear();
    InitScene* init = InitScene::instance.get();
    PutPlayer* put = init ? init->putPlayer.get() : nullptr;
    const std::string prefab = put ? put->playerPrefab : std::string("prefabs/Player");
    for (size_t n = 0; n < defenderDexArr.size(); ++n) {
        const int j = defenderDexArr[n];
        // A defender needs a segment on both sides of his node. The list is sorted, so once one
        // fails the later ones would too.
        if (j >= static_cast<int>(path.size()) - 1) break;
        const Vec3 in = ai::flat(path[static_cast<size_t>(j)] - path[static_cast<size_t>(j) - 1]);
        const Vec3 out = ai::flat(path[static_cast<size_t>(j) + 1] - path[static_cast<size_t>(j)]);
        const Vec3 sA = ai::yaw(90) * in, sB = ai::yaw(-90) * in;
        // He waits on the side that lies further from the direction in which the dribbler will
        // leave.
        Vec3 side = Vec3::angle(sA, out) > Vec3::angle(sB, out) ? sA : sB;
        // The sign follows the side, so on either side the spread swings his place up the pitch
        // and not back towards the dribbler's start.
        const float spread = side.x >= 0 ? _randomor->Range(-30.0f, 0.0f) : _randomor->Range(0.0f, 30.0f);
        side = unit(ai::yaw(spread) * side, Vec3::right());
        eng::Object* o = eng::Templates::instantiate(prefab);
        if (!o) {
            eng::Log::warn("no template " + prefab + " for a dribble defender");
            return;
        }
        o->name = "dribbleDefender" + std::to_string(n + 1);
        if (auto* body = o->getComponent<BasePlayer>()) body->setIsFriend(false);
        const bool drawSlide = _randomor->Range(0.0f, 1.0f) < SLIDE_CHANCE;
        // Two neighbours never both slide: after a slide by number 1, number 2 stands and number 3
        // may slide again. The draw is made either way, so this rule does not shift the later
        // draws.
        const bool slide = drawSlide && static_cast<int>(n) - _useSlideTacleDex > 1;
        float offset = defenderOffset;
        if (slide) {
            offset *= SLIDE_OFFSET_SCALE;
            _useSlideTacleDex = static_cast<int>(n);
        }
        o->transform().setPosition(path[static_cast<size_t>(j)] + side * offset + Vec3(0, 0, DEFENDER_Z));
        auto* def = o->addComponent<DefendDribblingAI>();
        def->dir = side;
        // The length of the segment leading to him over the running speed. DefendDribblingAI turns
        // it into his waiting distance, so a longer approach makes him wait further aside.
        def->time = in.magnitude() / speed;
        def->useSlideTacke = slide;
        defenders.emplace_back(o);
    }
}

eng::Object* DribblingAI::defenderAt(int node) const {
    // Both sizes bound the loop because createDefenders can stop early and leave fewer defenders
    // than chosen nodes.
    for (size_t n = 0; n < defenderDexArr.size() && n < defenders.size(); ++n)
        if (defenderDexArr[n] == node) return defenders[n].get();
    return nullptr;
}

// ---------------------------------------------------------------- the run

void DribblingAI::startMove() {
    if (path.size() < 2) return;
    _index = 1;
    transform().setPosition(path[0]);
    // He is turned first, because the ball is then placed ballOffset ahead along his facing.
    ai::faceFlat(transform(), path[1]);
    if (eng::Object* b = ball()) {
        const Vec3 p = path[0] + unit(ai::flat(transform().forward()), Vec3::forward()) * ballOffset;
        b->transform().setPosition({p.x, _ballTall, p.z});
    }
    moveToNextNode();
}

// Starts the segment towards path[_index]: clip, turn, body tween, ball tween and the defender
// waiting at its end. _index must already name the new target, so onNodeReach raises it
// beforehand.
void DribblingAI::moveToNextNode() {
    if (_index < 1 || _index >= static_cast<int>(path.size())) return;
    const Vec3 target = path[static_cast<size_t>(_index)];
    const Vec3 me = transform().position();
    const Vec3 seg = Vec3(target.x, me.y, target.z) - me;
    float duration = seg.magnitude() / speed;
    // Read before these fields are reset below: here they still describe the defender at the node
    // being left.
    const bool slideBefore = _currentDefender.get() && _currentSlides;
    SimpleAni* a = ani();
    if (!isDefenderNode(_index - 1)) {
        if (a) a->playAni(isDefenderNode(_index) ? "dribble_run" : "slow_run", true);
    } else {
        duration *= BURST_TIME;
        const float angle = Vec3::angle(ai::flat(transform().forward()), ai::flat(seg));
        eng::Log::info("dribble burst turn " + std::to_string(angle));
        // He jumps only over a sliding tackle and only when he runs on nearly straight; otherwise
        // he just bursts away with the run clip.
        if (slideBefore && std::fabs(angle) < HOP_ANGLE) {
            eng::Weak<DribblingAI> self(this);
            ai::playOnce(*this, a, "dribbleJump", [self] {
                if (DribblingAI* me = self.get())
                    if (SimpleAni* an = me->ani()) an->playAni("run", true);
            });
            spdYPlayer = HOP_SPEED;
        } else if (a) {
            a->playAni("run", true);
        }
    }
    if (ai::flat(seg).sqrMagnitude() > 1e-10f)
        eng::Tweens::rotate(transform(), eng::Quat::lookRotation(ai::flat(seg).normalized()), TURN_TIME);
    // The body's x and z run linearly to the node; the ball's run ahead of it, eased.
    const Vec3 from = me;
    eng::Weak<DribblingAI> self(this);
    _tween.kill();
    _tween = eng::Tweens::value(this, 0, 1, duration, [self, from, target](float t) {
        DribblingAI* d = self.get();
        if (!d) return;
        // The current height is kept, since lateUpdate may be lifting the body in a hop during the
        // same segment.
        const Vec3 p = d->transform().position();
        d->transform().setPosition({from.x + (target.x - from.x) * t, p.y, from.z + (target.z - from.z) * t});
        d->onMoveUpdate(t);
    });
    _tween.setEase(eng::Ease::Linear).onComplete([self] {
        if (DribblingAI* d = self.get()) d->onNodeReach();
    });
    if (eng::Object* b = ball()) {
        const Vec3 bp = b->transform().position();
        b->transform().setPosition({bp.x, _ballTall, bp.z});
        // The ball aims ballOffset beyond the node along the segment, so it is still ahead of him
        // when he arrives.
        _targetBallPos = Vec3(target.x, me.y, target.z) + unit(seg, Vec3()) * ballOffset + Vec3(0, _ballTall, 0);
        eng::Ease ease = eng::Ease::OutCubic;
        // spdYPlayer still equals HOP_SPEED only if the jump was chosen just above, as lateUpdate
        // lowers it from the next step on. The ball then hops too and gets a gentler easing.
        if (spdYPlayer == HOP_SPEED) {
            spdYBall = HOP_BALL_SPEED;
            ease = eng::Ease::OutSine;
        }
        const Vec3 bFrom = b->transform().position(), bTo = _targetBallPos;
        eng::Weak<eng::Object> wb(b);
        eng::Tweens::value(this, 0, 1, duration, [wb, bFrom, bTo](float t) {
            if (eng::Object* o = wb.get()) {
                const Vec3 p = o->transform().position();
                o->transform().setPosition({bFrom.x + (bTo.x - bFrom.x) * t, p.y, bFrom.z + (bTo.z - bFrom.z) * t});
            }
        }).setEase(ease);
    }
    _currentDefender = nullptr;
    _currentSlides = false;
    if (isDefenderNode(_index))
        if (eng::Object* body = defenderAt(_index)) {
            _currentDefender = body;
            if (auto* def = body->getComponent<DefendDribblingAI>()) {
                _currentSlides = def->useSlideTacke;
                // He gets the same duration as the dribbler's segment, including any burst, so
                // both linear runs end together at the duel.
                def->active(duration);
            }
        }
}

void DribblingAI::onMoveUpdate(float fraction) {
    eng::Object* b = ball();
    if (!b) return;
    const float s = _currentSlides ? ROLL_SLIDE : ROLL_PLAIN;
    // The roll slows as the segment goes on but not below a floor: at a quarter of the way the
    // factor is 0.75, unless the floor is higher.
    const float m = std::max(s, 1 - fraction);
    const float deg = m * ROLL_SPEED * eng::Time::deltaTime();
    // The turn is about the ball's own right axis, which such a turn leaves unchanged, so the ball
    // keeps rolling about one line.
    b->transform().setRotation(eng::Quat::angleAxis(deg, b->transform().right()) * b->transform().rotation());
}

void DribblingAI::lateUpdate() {
    GameSession* s = session();
    // Heights stay as placed until the first node is reached and _index becomes 2. They also
    // freeze during the slider and after the end.
    if (_ended || _index < 2 || (s && s->dribblingPaused)) return;
    const float dt = eng::Time::deltaTime();
    if (eng::Object* b = ball()) {
        spdYBall -= HOP_FALL * dt;
        Vec3 p = b->transform().position();
        // The height changes by twice the speed: 3 over a step of 0.02 s lifts the ball 0.12 m.
        // The body below uses the same factor, so both hops keep the same time scale.
        p.y += 2 * spdYBall * dt;
        if (p.y < _ballTall) {
            p.y = _ballTall;
            // On the ground the speed is turned upwards and reduced by BALL_BOUNCE. A small rest
            // is set to zero, so the ball does not tremble for ever.
            spdYBall = std::fabs(spdYBall) * BALL_BOUNCE;
            if (spdYBall <= BALL_STOP) spdYBall = 0;
        }
        b->transform().setPosition(p);
    }
    spdYPlayer -= HOP_FALL * dt;
    Vec3 p = transform().position();
    p.y += 2 * spdYPlayer * dt;
    if (p.y < 0) {
        p.y = 0;
        // Unlike the ball, the body lands without a bounce. An upward speed is kept, so a hop that
        // is just starting is not cancelled.
        if (spdYPlayer < 0) spdYPlayer = 0;
    }
    transform().setPosition(p);
}

void DribblingAI::onNodeReach() {
    if (_ended) return;
    if (_index >= static_cast<int>(path.size()) - 1) {
        onSucess();
        return;
    }
    const int reached = _index;
    // Raised before the slider opens, so that a won duel can go straight on to the next node. The
    // duel test therefore uses the saved index.
    _index += 1;
    if (!isDefenderNode(reached))
        moveToNextNode();
    else
        createDSlider();
}

void DribblingAI::createDSlider() {
    if (GameSession* s = session()) {
        // The flag stops lateUpdate here and in the defenders while the user plays the slider.
        // shooted is dropped for the same time and restored with the answer.
        s->dribblingPaused = true;
        s->shooted = false;
    }
    if (SimpleAni* a = ani()) a->paused = true;
    eng::Weak<DribblingAI> self(this);
    DSlider* slider = DSlider::create(&object(), _passedNum, [self](bool won) {
        DribblingAI* d = self.get();
        // The answer comes later, so the weak handle and _ended are checked first. An answer for a
        // run that is gone or over changes nothing, the session flags included.
        if (!d || d->_ended) return;
        if (GameSession* s = session()) {
            s->dribblingPaused = false;
            s->shooted = true;
        }
        if (SimpleAni* a = d->ani()) a->paused = false;
        if (!won) {
            d->onLose();
            return;
        }
        d->moveToNextNode();
        // Raised after a won duel, so the next slider is created with the higher count.
        d->_passedNum += 1;
        d->showHitBallEffect();
    });
    if (slider) {
        slider->goodRatio = dSliderGoodRatio;
        slider->slowRatio = dSliderSlowRatio;
    }
}

// ---------------------------------------------------------------- the end

void DribblingAI::onSucess() {
    // Set first, so that lateUpdate and onNodeReach leave the body and ball alone from here on.
    _ended = true;
    eng::Log::info("success");
    if (SimpleAni* a = ani()) a->paused = false;
    setAI<PlayerRestAI>();
    const Vec3 f = unit(ai::flat(transform().forward()), Vec3::forward());
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        // start made the body kinematic for the tweened run. It is handed back to the physics
        // before it gets its speed, and the ball below is treated the same way.
        rb->setKinematic(false);
        rb->setVelocity(f * WIN_BODY_SPEED);
    }
    if (GameSession* s = session()) s->setIsWin(true);
    if (eng::Object* b = ball()) {
        if (auto* col = b->getComponent<eng::Collider>()) col->setEnabled(true);
        if (auto* rb = b->getComponent<eng::Rigidbody>()) {
            rb->setKinematic(false);
            rb->setVelocity(f * WIN_BALL_SPEED);
        }
    }
}

void DribblingAI::onLose() {
    _ended = true;
    eng::Log::info("lose");
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    const Vec3 f = unit(ai::flat(transform().forward()), Vec3::forward());
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        // The body goes back to the physics and keeps a share of its running speed, so he stumbles
        // on along his facing instead of stopping dead.
        rb->setKinematic(false);
        rb->setVelocity(f * speed * LOSE_BODY_SCALE);
    }
    setAI<PlayerStagger>();
    SoundManager::playSound(&SoundManager::bodyHitBallSound);
    eng::Object* def = _currentDefender.get();
    eng::Object* b = ball();
    // The ball is knocked loose only when the defender of this duel still exists, because its
    // direction is taken from him.
    if (def && b) {
        const Vec3 away = ai::flat(transform().position() - def->transform().position());
        // The ball flies from the defender towards the dribbler's side, give or take LOOSE_SPREAD
        // degrees. If both stand on one spot, the dribbler's facing is used instead.
        const Vec3 d = ai::yaw(eng::Random::range(-LOOSE_SPREAD, LOOSE_SPREAD)) * unit(away, f);
        if (auto* col = b->getComponent<eng::Collider>()) col->setEnabled(true);
        // This undoes the layer change of takeBall, so the loose ball collides as an ordinary ball
        // again.
        const int layer = eng::Physics::nameToLayer("ball");
        if (layer >= 0) b->layer = layer;
        if (auto* rb = b->getComponent<eng::Rigidbody>()) {
            rb->setKinematic(false);
            rb->setVelocity(unit(d, f) * eng::Random::range(LOOSE_MIN, LOOSE_MAX));
        }
    }
    // The lost state also puts a slide speed drawn after this into the faster range in
    // SlideTacleAIForDribbling::getSpd.
    if (GameSession* s = session()) s->setIsLose(true);
}

void DribblingAI::showHitBallEffect() {
    sucessTime += 1;
    // The pitch goes up by PITCH_STEP with each duel won in this run.
    SoundManager::playSound(&SoundManager::hitBullEye, 0, 1, 1 + PITCH_STEP * static_cast<float>(sucessTime - 1));
    if (GameSession* s = session()) s->getBallEffect = true;
    DelayCall::call(
        [] {
            // The delayed call holds no pointer to this state and looks the ball up again, so it
            // still works if the state or the ball has gone by then.
            eng::Object* b = KickSceneObjects::ball();
            if (!b || !eng::Templates::has("prefabs/GetBallEffect")) return;
            if (eng::Object* fx = eng::Templates::instantiate("prefabs/GetBallEffect")) {
                fx->transform().setPosition(b->transform().position());
                fx->transform().setLocalScale(fx->transform().localScale() * 1.5f);
                eng::Object::destroy(fx, 1.2f);
            }
        },
        0.001f);
}
