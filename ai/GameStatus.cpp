/*
 * Keeps two ranked lists and a marking table for the field players to query. start() copies the
 * bodies that exist and launches tick(), which calls refresh() every 0.1 s. A refresh sorts before
 * it assigns, because leftover opponents are served in ranked order. The queries only read the
 * last result, so an answer can be a tenth of a second old.
 */
#include "ai/GameStatus.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"

#include <algorithm>
#include <cmath>

namespace {

int indexOf(const std::vector<eng::Weak<eng::Object>>& list, const eng::Object* o) {
    // A handle whose body is gone also yields null, so a null argument would otherwise match it.
    if (!o) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}

}  // namespace

void GameStatus::awake() {
    instance = this;
}

void GameStatus::onDestroy() {
    // Cleared only if it still points here, so destroying an older status does not wipe out a
    // newer one.
    if (instance.get() == this) instance.reset();
}

void GameStatus::start() {
    // In a replay the lists stay empty and no routine runs, so ranks come back as -1 and targets
    // as null.
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    if (!ball) ball = KickSceneObjects::ball();
    if (eng::Object* b = ball.get()) ballRig = b->getComponent<eng::Rigidbody>();
    teamMates.clear();
    enemeys.clear();
    teamMatesAndBall.clear();
    if (GameSession* s = GameSession::instance.get()) {
        for (const auto& m : s->teamMates)
            if (m) {
                teamMates.push_back(m);
                teamMatesAndBall.push_back(m);
            }
        for (const auto& e : s->enemeys)
            if (e) enemeys.push_back(e);
    }
    if (ball) teamMatesAndBall.push_back(ball);
    startRoutine(tick());
}

eng::Routine GameStatus::tick() {
    for (;;) {
        // The wait comes first: until the first refresh the lists keep the attempt's order and
        // nobody has a target.
        co_await eng::WaitSeconds{REFRESH_SECONDS};
        refresh();
    }
}

void GameStatus::refresh() {
    sortPlayersByToBallDis();
    assginFollowTargets();
}

float GameStatus::getForecastDis(const eng::Object& target) const {
    eng::Object* b = ball.get();
    if (!b) return 0;
    eng::Vec3 bp = b->transform().position();
    eng::Vec3 tp = target.transform().position();
    eng::Vec3 v;
    if (eng::Rigidbody* rb = ballRig.get()) v = rb->velocity();
    v.y = 0;
    float speed = v.magnitude();
    float d = eng::Vec3::distance(bp, tp);
    // A ball without horizontal speed forecasts nothing: rank by the plain distance.
    if (speed < 1e-4f) return d * d;
    // Only the ball's direction counts, since dividing by the speed cancels it. For a ball at the
    // origin rolling along +x, a body at x = 10 gets 0, while one at x = -10 gets 20² = 400.
    eng::Vec3 p = bp + v * (d / speed);
    return (p - tp).sqrMagnitude();
}

void GameStatus::sortPlayersByToBallDis() {
    eng::Object* b = ball.get();
    if (!b) return;
    // Dead handles must go before the sorts, whose comparisons dereference every entry.
    std::erase_if(teamMates, [](const ObjectRef& r) { return !r; });
    std::erase_if(enemeys, [](const ObjectRef& r) { return !r; });
    eng::Vec3 bp = b->transform().position();
    std::sort(teamMates.begin(), teamMates.end(), [&](const ObjectRef& a, const ObjectRef& c) {
        return (a.get()->transform().position() - bp).sqrMagnitude() <
               (c.get()->transform().position() - bp).sqrMagnitude();
    });
    // The forecast is worked out once per opponent and sorted as a key, then the order is written
    // back into enemeys.
    std::vector<std::pair<float, ObjectRef>> keyed;
    keyed.reserve(enemeys.size());
    for (const auto& e : enemeys) keyed.emplace_back(getForecastDis(*e.get()), e);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
    for (size_t i = 0; i < keyed.size(); ++i) enemeys[i] = keyed[i].second;
}

void GameStatus::assginFollowTargets() {
    // Emptied before the early returns too, so no mark from an earlier round survives.
    _assignDic.clear();
    const size_t F = teamMates.size(), E = enemeys.size();
    if (E == 0) return;
    if (E == 1) {
        _assignDic[enemeys[0].get()] = ball;
        return;
    }
    if (F == 0) return;
    // Each body's position once (not once per pair), and how many opponents each team-mate follows
    // kept as the marks are made (not counted again through the marks for every pair).
    std::vector<eng::Vec3> friendPos(F), enemeyPos(E);
    for (size_t i = 0; i < F; ++i) friendPos[i] = teamMates[i].get()->transform().position();
    for (size_t i = 0; i < E; ++i) enemeyPos[i] = enemeys[i].get()->transform().position();
    struct AssignData {
        uint32_t friendDex;
        uint32_t enemeyDex;
        float disSqrt;
    };
    std::vector<AssignData> pairs;
    pairs.reserve(F * E);
    for (size_t f = 0; f < F; ++f)
        for (size_t e = 0; e < E; ++e)
            pairs.push_back(
                {static_cast<uint32_t>(f), static_cast<uint32_t>(e), (friendPos[f] - enemeyPos[e]).sqrMagnitude()});
    std::sort(pairs.begin(), pairs.end(),
              [](const AssignData& a, const AssignData& b) { return a.disSqrt < b.disSqrt; });
    std::vector<int> followed(F, 0);
    std::vector<char> marked(E, 0);
    const size_t wanted = std::min(F, E);
    // Closest free pair first, each body used once. If A is 1 m from X and 2 m from Y, and B is 3
    // m from Y, A-X is taken, A-Y is skipped and B-Y follows.
    for (const AssignData& p : pairs) {
        if (_assignDic.size() >= wanted) break;
        if (marked[p.enemeyDex] || followed[p.friendDex] > 0) continue;
        _assignDic[enemeys[p.enemeyDex].get()] = teamMates[p.friendDex];
        marked[p.enemeyDex] = 1;
        ++followed[p.friendDex];
    }
    size_t cursor = 0;
    for (size_t e = 0; e < E; ++e) {
        // Unmarked opponents remain here only when they outnumber the user's side, so every player
        // already has one marker.
        if (marked[e]) continue;
        // Allows a second marker but no third. With 2 players and 5 opponents, two of the three
        // left over double up and the last gets no entry, so getFollowTarget() returns null for
        // him.
        if (followed[cursor] <= 1) {
            _assignDic[enemeys[e].get()] = teamMates[cursor];
            ++followed[cursor];
        }
        // Moves on whether or not a mark was made, which spreads the second markers over the
        // players in turn.
        cursor = (cursor + 1) % F;
    }
}

eng::Object* GameStatus::getFollowTarget(const eng::Object* enemey) const {
    auto it = _assignDic.find(enemey);
    // Null covers both an opponent without a mark and a target that no longer exists.
    return it == _assignDic.end() ? nullptr : it->second.get();
}

int GameStatus::getNearBallEnemeyOrder(const eng::Object* target) const {
    return indexOf(enemeys, target);
}

int GameStatus::getNearBallFriendOrder(const eng::Object* target) const {
    return indexOf(teamMates, target);
}

int GameStatus::getFollowdNum(const eng::Object* friendObj) const {
    if (!friendObj) return 0;
    int n = 0;
    for (const auto& [enemey, target] : _assignDic)
        if (target.get() == friendObj) ++n;
    return n;
}
