// The keeper's decision chain as a table: the facts of one frame (shot
// kind, speed, where it crosses the keeper's plane, the clock) in, the
// chosen action out; each row is the first check in the chain that acts.
#include "ai/keeper/KeeperDecision.h"

#include <gtest/gtest.h>

using eng::Vec3;
using K = KeeperAction;

namespace {

/** A keeper on his line 1.5 m out, the shot under way for a second, the ball far out and still. */
KeeperFacts base() {
    // The reaction window is over by default: 11 - 10 = 1 s has passed against a delay of 0.25 s.
    // The ball is still, so the crossing is just its own position and the reach time is -1. Rows
    // that move the ball set their own crossing and reach time, since the decision takes these as
    // given facts.
    KeeperFacts f;
    f.keeperPos = {0, 0, 49};
    f.ballPos = {0, 0.11f, 30};
    f.ballVel = {};
    f.crossing = f.ballPos;
    f.reachTime = -1;
    f.now = 11;
    f.startTime = 10;
    f.reactDelay = 0.25f;
    f.maxRunSpd = 4;
    f.maxJumpSpd = 6;
    f.reactDis = 15;
    return f;
}

struct Row {
    const char* name;
    KeeperFacts f;
    K want;
};

// Applies one row's changes to a fresh base, so no row can affect another and each lists only what
// matters to it.
template <class F>
KeeperFacts with(F&& change) {
    KeeperFacts f = base();
    change(f);
    return f;
}

}  // namespace

TEST(KeeperDecision, ChainOrder) {
    const Row rows[] = {
        {"lost attempt comes first", with([](KeeperFacts& f) {
             // Both results are set on purpose: HAPPY shows that the lost flag is looked at before
             // the won one. The next row sets only the won flag and gets GOAL.
             f.isLose = true;
             f.isWin = true;
         }),
         K::HAPPY},
        {"goal", with([](KeeperFacts& f) { f.isWin = true; }), K::GOAL},
        {"no shot", with([](KeeperFacts& f) { f.shooted = false; }), K::WAIT},
        {"beaten at close range", with([](KeeperFacts& f) {
             // The ball is at z = 49.5, already half a metre past the keeper's plane at 49.
             f.ballPos = {0.5f, 1, 49.5f};
             f.ballVel = {2, 0, 20};
             f.danger = true;
         }),
         K::LATE},
        {"quick save: a fast ball at head height, 3 m out", with([](KeeperFacts& f) {
             // Only 0.1 s has passed, which is inside the 0.25 s window, yet he acts: the quick
             // save must come before the window check. The reach time is 3 m / 20 m/s = 0.15 s.
             f.startTime = 10.9f;
             f.ballPos = {0.3f, 1.5f, 46};
             f.ballVel = {0, 0, 20};
             f.danger = true;
             f.crossing = {0.3f, 2.3f, 49};
             f.reachTime = 0.15f;
         }),
         K::SAVE_BACK},
        {"quick save: low beside the keeper", with([](KeeperFacts& f) {
             // Same clock and forward speed as the row above, but crossing at 0.5 m instead of 2.3
             // m, so the low save is chosen.
             f.startTime = 10.9f;
             f.ballPos = {1.2f, 0.5f, 46};
             f.ballVel = {0, 0, 20};
             f.danger = true;
             f.crossing = {1.2f, 0.5f, 49};
             f.reachTime = 0.15f;
         }),
         K::SAVE_LOW},
        {"inside the reaction window", with([](KeeperFacts& f) {
             // Also 0.1 s after the shot, but the ball is 19 m away, too far for a quick save, so
             // the window holds him.
             f.startTime = 10.9f;
             f.ballPos = {0, 1, 30};
             f.ballVel = {0, 1, 20};
             f.danger = true;
         }),
         K::REACT_TURN},
        {"far ball at the goal after the window: hold still", with([](KeeperFacts& f) {
             // The same ball as in the row above with the base clock, 1 s after the shot; only the
             // elapsed time separates turning from holding still.
             f.ballPos = {0, 1, 30};
             f.ballVel = {0, 1, 20};
             f.danger = true;
         }),
         K::REACT_HOLD},
        {"ball dropping onto the keeper", with([](KeeperFacts& f) {
             f.ballPos = {0.2f, 2.5f, 48.9f};
             f.ballVel = {0, -3, 0.5f};
         }),
         K::JUMP_DROP},
        {"crossing 2.5 m aside in 0.25 s: too far to run, dive", with([](KeeperFacts& f) {
             // In 0.25 s he can run 4 x 0.25 = 1 m, well short of the 2.5 m that the ball drifts
             // sideways at 10 m/s in that time.
             f.ballPos = {0, 1, 46};
             f.ballVel = {10, 0, 12};
             f.danger = true;
             f.crossing = {2.5f, 1, 49};
             f.reachTime = 0.25f;
         }),
         K::DIVE},
        {"crossing over the head within reach: jump", with([](KeeperFacts& f) {
             // Only 0.5 m aside, which running would cover in time; the height of 2.2 m calls for
             // the jump.
             f.ballPos = {0, 1.5f, 46};
             f.ballVel = {2, 2, 12};
             f.danger = true;
             f.crossing = {0.5f, 2.2f, 49};
             f.reachTime = 0.25f;
         }),
         K::JUMP},
        {"low at the keeper's feet: no dive, step", with([](KeeperFacts& f) {
             f.ballPos = {0, 1, 46};
             f.ballVel = {0, 0, 15};
             f.danger = true;
             f.crossing = {0.1f, 0.5f, 49};
             f.reachTime = 0.2f;
         }),
         K::STEP_TO_CROSSING},
        {"1.5 m over the head: never jumped for, back-pedal", with([](KeeperFacts& f) {
             // The same 0.5 m aside and 0.25 s as the jump row, but crossing at 3.4 m.
             f.ballPos = {0, 3, 46};
             f.ballVel = {0, 3, 15};
             f.danger = true;
             f.crossing = {0.5f, 3.4f, 49};
             f.reachTime = 0.25f;
         }),
         K::BACK_PEDAL},
        {"slow ball in the area: go to it", with([](KeeperFacts& f) {
             // Crossing and reach time keep their base values, so the row rests on the ball's
             // place and its slow 2 m/s.
             f.ballPos = {3, 0.11f, 44};
             f.ballVel = {0, 0, 2};
         }),
         K::MOVE_TO_BALL},
        {"ball behind the keeper in the area", with([](KeeperFacts& f) {
             f.ballPos = {0, 0.11f, 49.6f};
             f.ballVel = {0, 0, 1};
         }),
         K::MOVE_TO_BALL},
        {"dribbler within 5 m: not gone for", with([](KeeperFacts& f) {
             // As slow as the ball in the area row and nearer, 4 m against about 5.8 m, yet he
             // keeps his position because the ball is being dribbled.
             f.isDribble = true;
             f.ballPos = {0, 0.11f, 45};
             f.ballVel = {0, 0, 2};
         }),
         K::TAKE_POSITION},
        {"ball dropping under the bar close by: jump back", with([](KeeperFacts& f) {
             f.ballPos = {0.2f, 2.0f, 47.8f};
             f.ballVel = {0, -1, 6};
             f.crossing = {0.2f, 2.8f, 49};
             f.reachTime = 0.2f;
         }),
         K::JUMP_BACK},
        {"high ball going over: back-pedal", with([](KeeperFacts& f) {
             // Danger stays false because the ball crosses 4 m up; 9 m at 15 m/s gives the 0.6 s.
             f.ballPos = {0, 3, 40};
             f.ballVel = {0, 2, 15};
             f.crossing = {0, 4, 49};
             f.reachTime = 0.6f;
         }),
         K::BACK_PEDAL},
        {"still ball 17.5 m out: take position", with([](KeeperFacts& f) {
             // Distance here counts from the goal line at z = 50.5, not from the keeper: 50.5 - 33
             // = 17.5. The next row has 50.5 - 32.4 = 18.1, just over the limit.
             f.ballPos = {0, 0.11f, 33};
         }),
         K::TAKE_POSITION},
        {"still ball beyond 18 m", with([](KeeperFacts& f) {
             f.ballPos = {0, 0.11f, 32.4f};
         }),
         K::IDLE_TURN},
        {"corner camera: no positioning", with([](KeeperFacts& f) {
             // At 10.5 m out this ball would be near enough for positioning, so the camera flag
             // alone leaves him idle.
             f.cornorCam = true;
             f.ballPos = {0, 0.11f, 40};
         }),
         K::IDLE_TURN},
        {"high cross an attacker is nearer to: come for it", with([](KeeperFacts& f) {
             // The drop point is about 4.5 m from him, and at 4 m/s he covers 4.8 m in the 1.2 s
             // before the ball gets there.
             f.cornorCam = true;
             f.ballPos = {12, 5, 46};
             f.ballVel = {-10, 2, 0};
             f.crossing = f.ballPos;
             f.highDropPos = {4, 2.45f, 47};
             f.highDropTime = 1.2f;
             f.keeperNearest = false;
         }),
         K::CORNER_BALL},
        {"the keeper nearest: he stays", with([](KeeperFacts& f) {
             // The same cross as above, but with him nearest and already moving sideways at 2 m/s;
             // no action is chosen.
             f.cornorCam = true;
             f.ballPos = {12, 5, 46};
             f.ballVel = {-10, 2, 0};
             f.crossing = f.ballPos;
             f.highDropPos = {4, 2.45f, 47};
             f.highDropTime = 1.2f;
             f.keeperNearest = true;
             f.keeperVel = {2, 0, 0};
         }),
         K::NONE},
    };
    for (const Row& r : rows)
        EXPECT_EQ(static_cast<int>(KeeperDecision::decide(r.f)), static_cast<int>(r.want)) << r.name;
}

TEST(KeeperDecision, PenaltyHandBackHasNoReactionWindowAndNoQuickSave) {
    // The quick-save row with the penalty keeper's multiplier 0: no save on the spot, no window.
    KeeperFacts f = base();
    // A multiplier of 0 shrinks the window to 0.25 x 0 = 0 s, so even 0.01 s after the shot the
    // chain runs on to the ordinary jump for the crossing at 2.3 m.
    f.reactMultipiler = 0;
    f.startTime = 10.99f;
    f.ballPos = {0.3f, 1.5f, 46};
    f.ballVel = {0, 0, 20};
    f.danger = true;
    f.crossing = {0.3f, 2.3f, 49};
    f.reachTime = 0.15f;
    EXPECT_EQ(KeeperDecision::decide(f), K::JUMP);
    // After getting up (0.1) the window is a tenth, and 0.015 of the delay once the keeper was touched.
    KeeperFacts g = base();
    g.reactMultipiler = 0.1f;
    g.ballPos = {0, 1, 30};
    g.ballVel = {0, 1, 20};
    g.danger = true;
    // 0.02 s is inside the shortened window of 0.25 x 0.1 = 0.025 s. Once the keeper was touched
    // the window is 0.25 x 0.015 = 0.00375 s, so the same moment falls outside it.
    g.startTime = g.now - 0.02f;
    EXPECT_EQ(KeeperDecision::decide(g), K::REACT_TURN);
    g.hitKeeper = true;
    EXPECT_EQ(KeeperDecision::decide(g), K::REACT_HOLD);
}

TEST(KeeperDecision, QuickSaveSideAndLowBand) {
    KeeperFacts f = base();
    // Standing at x = 1 puts both crossings at positive x, so the sign can only come from the side
    // relative to the keeper, not to the middle of the goal.
    f.keeperPos = {1, 0, 49};
    f.crossing = {1.4f, 2.3f, 49};
    EXPECT_EQ(KeeperDecision::quickSaveSide(f), 1);
    f.crossing.x = 0.6f;
    EXPECT_EQ(KeeperDecision::quickSaveSide(f), -1);
    // Just under the head counts as low unless the ball is rising fast.
    f.crossing.y = 1.6f;
    f.ballVel = {0, 1, 20};
    EXPECT_TRUE(KeeperDecision::isLowCrossing(f));
    f.ballVel = {0, 5, 20};
    EXPECT_FALSE(KeeperDecision::isLowCrossing(f));
    // The ball still rises at 5 m/s from the step before, which shows that at 1.2 m the rise no
    // longer matters.
    f.crossing.y = 1.2f;
    EXPECT_TRUE(KeeperDecision::isLowCrossing(f));
}
