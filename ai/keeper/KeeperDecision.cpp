/*
 * Turns one frame's facts into a single keeper action and keeps nothing between calls. The order
 * of the checks is their priority, so a later step can rely on the earlier ones not having
 * returned. The goal lies towards +z, which makes b.z > k.z mean that the ball is past the keeper.
 * d and hs ignore height.
 */
#include "ai/keeper/KeeperDecision.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;
using K = KeeperAction;

bool KeeperDecision::isInGoalArea(const Vec3& p, const Vec3& d) {
    return d.x - AREA_HALF_WIDTH < p.x && p.x < d.x + AREA_HALF_WIDTH && d.z - AREA_DEPTH < p.z && p.z < d.z + 1;
}

bool KeeperDecision::isLowCrossing(const KeeperFacts& f) {
    float h = f.crossing.y - (f.keeperPos.y + f.keeperTall);
    // For a keeper 1.9 m tall standing at height 0 and a ball rising at 5 m/s, a crossing at 1.6
    // is not low, as the ball is still climbing past his head; one at 1.2 is.
    if (h >= -0.5f && f.ballVel.y > 4) return false;
    return h <= 0;
}

float KeeperDecision::quickSaveSide(const KeeperFacts& f) {
    return f.crossing.x > f.keeperPos.x ? 1.0f : -1.0f;
}

KeeperAction KeeperDecision::decide(const KeeperFacts& f) {
    const Vec3 k = f.keeperPos, b = f.ballPos, v = f.ballVel;
    const float head = k.y + f.keeperTall;
    const float d = horizontalDis(k, b);
    const float hs = horizontal(v);
    const float since = f.now - f.startTime;
    // 1. The attempt is decided.
    if (f.isLose) return K::HAPPY;
    if (f.isWin) return K::GOAL;
    // 2. No shot.
    if (!f.shooted) return K::WAIT;
    // 3. Beaten at close range.
    float d3 = (k - b).magnitude();
    // Here the distance includes height, and the ball must be level with him or up to 2 m past
    // him, at more than twice his running speed: over 8 m/s by default.
    if (d3 > 1 && d3 < 5 && b.z - k.z >= 0 && b.z - k.z < 2 && b.y - k.y < 2 && v.magnitude() > 2 * f.maxRunSpd &&
        f.danger)
        return K::LATE;
    // 5. Quick save.
    if (f.reactDelay * f.reactMultipiler > 0) {
        Vec3 toKeeper(k.x - b.x, 0, k.z - b.z);
        bool towards = Vec3::dot(toKeeper, v) > 0;
        // The window after the kick lasts at least 0.15 s, even when reactDelay is shorter.
        if (towards && d < 4 && f.danger && since <= std::max(f.reactDelay, 0.15f) && f.reachTime <= 0.255f &&
            hs > f.maxRunSpd) {
            float x = std::fabs(f.crossing.x - k.x);
            bool low = isLowCrossing(f);
            if (x < 1 && !low) return K::SAVE_BACK;
            // Between 1 and 1.7 m to the side only a low ball is blocked; a higher one goes on to
            // the checks below.
            if (x < 1.7f && low) return K::SAVE_LOW;
        }
    }
    // 6. Reaction time.
    if (!(b.z > k.z)) {
        // A ball that has already touched the keeper cuts the wait to 15%: the default 0.25 s
        // becomes 0.0375 s.
        float kk = f.hitKeeper ? 0.15f : 1.0f;
        if (since < kk * f.reactDelay * f.reactMultipiler) return K::REACT_TURN;
        if (d * d > f.reactDis * f.reactDis && f.danger) return K::REACT_HOLD;
    }
    // 7. A ball dropping onto the keeper.
    if (since >= 0.85f) {
        float h = b.y - head;
        if (h > 0 && h <= 1 && d <= 0.35f && hs <= f.maxRunSpd) return K::JUMP_DROP;
    }
    // 8. Jump or dive for the crossing.
    if (f.reachTime > 0) {
        float m = horizontalDis(k, f.crossing);
        // The speed he would need to reach the crossing in time decides between dive and jump. By
        // default, 1.5 m in 0.25 s needs 6 m/s, more than his 4, so he dives; 0.8 m needs 3.2, so
        // he jumps if the crossing is at head height or above.
        float need = m / f.reachTime;
        float delta = f.crossing.y - head;
        float x = std::fabs(f.crossing.x - k.x);
        bool skip = d > 7.5f || k.z <= b.z || delta >= 1.5f || !(m < 3 && f.reachTime < 0.3f) || !f.danger ||
                    v.magnitude() <= 0.6f * f.maxRunSpd || (x < 0.4f && delta < 0);
        if (!skip) {
            if (m > 0.6f * (f.ballRadius + f.keeperRadis) && need > f.maxRunSpd) return K::DIVE;
            if (delta >= 0 && need <= f.maxRunSpd) return K::JUMP;
        }
    }
    // 9. Go to the ball.
    if (isInGoalArea(b, f.doorPos) && !(f.isDribble && d < 5)) {
        if (b.z > k.z) return K::MOVE_TO_BALL;
        // He leaves his place for a ball within 12 m that has touched him, or for one slower than
        // he runs within 8 m, or 16 m against a dribbler.
        if ((d < 12 && f.hitKeeper) || ((f.isDribble ? d < 16 : d < 8) && hs < f.maxRunSpd)) return K::MOVE_TO_BALL;
    }
    // 10. Move back.
    if (!(v.z < 0)) {
        float delta = f.crossing.y - head;
        float toLine = f.doorPos.z - b.z;
        // Heights above his head that allow a backward jump; the range widens to 0 to 1.3 m once
        // the ball is under 1.5 m from the goal line.
        bool band = (delta > 0.65f && delta < 1.1f) || (delta >= 0 && delta < 1.3f && toLine < 1.5f);
        Vec3 vu = v.normalized();
        if (k.z > b.z && d < 2 && band && (toLine < 3 || hs >= f.maxRunSpd) && vu.y < 0.3f) return K::JUMP_BACK;
        if (delta > 1 && k.z > b.z && v.z > 0.1f && f.doorPos.z - k.z >= 0.8f && since > 0.2f) return K::BACK_PEDAL;
    }
    // 11. Step to the crossing.
    if (k.z > b.z && f.danger && f.reachTime > 0) return K::STEP_TO_CROSSING;
    // 12. Take position.
    if (!(f.doorPos.z - b.z > 18) && !f.cornorCam) return K::TAKE_POSITION;
    // 13. Come for a high ball.
    if (!f.isDribble && !(f.highDropTime > 2.5f) && !f.keeperNearest && !(d > 15)) {
        float m = horizontalDis(k, f.highDropPos);
        // The run may last at most 1.5 s, so at the default 4 m/s the drop point must be within 6
        // m.
        if (!(m > 15) && !(m / f.maxRunSpd > 1.5f)) return K::CORNER_BALL;
    }
    // 14.
    if (f.keeperVel.sqrMagnitude() < 1) return K::IDLE_TURN;
    return K::NONE;
}
