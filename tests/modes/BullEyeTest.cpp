// The bull's-eye targets: which slot shows (away from the keeper; in a
// career only with the shoes, once a match, for shots and free kicks) and the
// hit rules, with the swept hit test under real physics.
#include "BullEyeFixture.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"

namespace bulleye_test {

// ------------------------------------------------------------------ which slot shows

TEST_F(BullEye, ATrainingTargetHangsAwayFromTheKeeper) {
    // The sets are named after the keeper's side, not the slot's: with him on the left the slots
    // collected are 1 to 3, on the right 4 to 6. The last set gathers the draws made without a
    // keeper.
    std::set<int> left, right, free;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        // The seed is set before the scene loads, so each pass repeats the same keeper position
        // and slot.
        eng::Random::seed(seed);
        training(8);  // a keeper, no wall
        Object* k = KickSceneObjects::keeper();
        ASSERT_NE(k, nullptr);
        const int slot = shownSlot();
        ASSERT_GT(slot, 0) << "every training attempt hangs a target";
        if (k->transform().position().x > GameConfig::doorPos.x) {
            EXPECT_GE(slot, 4) << "keeper right of centre: a slot on the left";
            right.insert(slot);
        } else {
            EXPECT_LE(slot, 3) << "keeper left of centre: a slot on the right";
            left.insert(slot);
        }
        // The slot's target hangs on the side away from him, at the shown size.
        const Vec3 t = target()->transform().position();
        // The product is negative only when target and keeper stand on opposite sides: a target at
        // -2 with the keeper at 0.5 gives -1. A keeper exactly in the centre would give 0 and
        // fail.
        EXPECT_LT(t.x * (k->transform().position().x - GameConfig::doorPos.x), 0);
        EXPECT_FLOAT_EQ(eyes().visibleBullEye->transform().localScale().x, 1.6f);
        int visible = 0;
        // activeSelf reads each slot's own switch, so a second slot left on is counted even if a
        // parent hides it.
        for (int i = 1; i <= BullEyes::SLOTS; ++i) visible += eyes().slot(i)->activeSelf();
        EXPECT_EQ(visible, 1);
    }
    // Both sides must have turned up among the 16 seeds, or one branch above would have passed
    // without being run.
    EXPECT_FALSE(left.empty());
    EXPECT_FALSE(right.empty());
    // Without a keeper any slot.
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        eng::Random::seed(seed);
        training(1);
        free.insert(shownSlot());
    }
    EXPECT_GE(free.size(), 4u);
    // A std::set is sorted, so its first element is the smallest slot seen. Requiring 1 also rules
    // out 0, which shownSlot() returns when nothing shows.
    EXPECT_EQ(*free.begin(), 1);
}

TEST_F(BullEye, TheGoalsSlotsAndTheirHeights) {
    training(1);
    for (int i = 1; i <= BullEyes::SLOTS; ++i) {
        SCOPED_TRACE(i);
        // This also sets the slot's scale from _scaleForLeague, on which the world sizes expected
        // below depend. It must come before target(), which looks under the slot last made
        // visible.
        showSlot(i);
        const ::BullEye* t = target();
        // Slots count from 1 and the table from 0, so slot 6 reads entry 5.
        const BullEyeBuilder::SlotPlace& p = BullEyeBuilder::SLOT_PLACES[static_cast<size_t>(i - 1)];
        EXPECT_EQ(t->height, p.height);
        const Vec3 c = t->transform().position();
        EXPECT_NEAR(c.x, GameConfig::doorPos.x + p.x, 1e-4f);
        EXPECT_EQ(c.x > 0, i <= 3) << "1 to 3 on the right, 4 to 6 mirrored on the left";
        // Inside the mouth: clear of the posts, the bar and the grass.
        const float r = t->worldRadius();
        EXPECT_NEAR(r, 0.48f, 1e-4f);
        // The post's centre line lies at half the goal's width, so its inner face is one post
        // radius nearer the middle. The target's outer edge must stay inside that.
        EXPECT_LT(std::fabs(c.x) + r, GameConfig::doorWidth / 2 - KickStadium::POST_RADIUS);
        EXPECT_LT(c.y + r, GameConfig::doorHeight);
        EXPECT_GT(c.y - r, 0.1f);
        // Its shadow lies on the grass just in front of it, as wide as the shown target's 0.8.
        h.step(2);
        // The frames stepped just before let the shadow component run for the newly shown slot;
        // its _shadow is read only after that.
        const BullEyeShadow* sh = t->object().getComponent<BullEyeShadow>();
        ASSERT_TRUE(sh && sh->_shadow);
        const Vec3 s = sh->_shadow->transform().position();
        EXPECT_NEAR(s.x, c.x, 1e-4f);
        EXPECT_NEAR(s.y, 0.1f, 1e-4f);
        EXPECT_NEAR(s.z, c.z - 0.3f, 1e-4f);
        EXPECT_NEAR(sh->_shadow->transform().localScale().x, 0.8f * 1.6f, 1e-4f);
    }
    // The corner heights: 1 and 6 high, 3 and 4 low.
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[0].height, 3);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[5].height, 3);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[2].height, 1);
    EXPECT_EQ(BullEyeBuilder::SLOT_PLACES[3].height, 1);
}

TEST_F(BullEye, ACareerChanceShowsATargetOnlyWhenEveryRuleAllowsIt) {
    struct Case {
        const char* what;
        // A nullptr here becomes an empty function, which league() tests before calling, so the
        // default shot is used unchanged.
        std::function<void(LevelData&)> level;
        // Runs before league() loads the scene, because the choice of target is made from the
        // match, the shoes and the session flags as the scene starts.
        std::function<void()> before;
        bool shown;
    } cases[] = {
        {"a league shot with the shoes", nullptr, [&] { simulator("10000_1", 0, false); }, true},
        {"a free kick", [](LevelData& d) { d.kickType = KickType::FREEKICK; }, [&] { simulator("10000_1", 0, false); },
         true},
        {"a chance with no match behind it", nullptr,
         [&] {
             if (match) Object::destroy(match);
             // The pointer is cleared as well, since simulator() and TearDown() destroy whatever
             // it still points to.
             match = nullptr;
         },
         true},
        {"a cup match", nullptr, [&] { simulator("", 3, false); }, false},
        {"an event match", nullptr, [&] { simulator("", 0, true); }, false},
        {"no bull's-eye shoes", nullptr,
         [&] {
             simulator("10000_1", 0, false);
             // Only the worn item is taken away here. The loop puts the shoes back on before the
             // next case, so the later cases don't fail for want of them.
             career->removeUsingItem(16);
         },
         false},
        {"a penalty", [](LevelData& d) { d.kickType = KickType::PENALTY; }, [&] { simulator("10000_1", 0, false); },
         false},
        {"a corner",
         [](LevelData& d) {
             d.kickType = KickType::CORNOR;
             d.camType = CamType::LEFT_CORNOR;
         },
         [&] { simulator("10000_1", 0, false); }, false},
        {"a pass",
         [](LevelData& d) {
             d.kickType = KickType::PASS;
             d.friends = {{0, 0, 0.3f}};
         },
         [&] { simulator("10000_1", 0, false); }, false},
        {"a dribble", [](LevelData& d) { d.kickType = KickType::DRIBBLE; }, [&] { simulator("10000_1", 0, false); },
         false},
        {"a second chance of the match after a target", nullptr,
         [&] {
             simulator("10000_1", 0, false);
             // This has to be set in the case's own step: the loop clears both flags first, and
             // only then calls it.
             AttemptSession::current().shownBullEye = true;
         },
         false},
        {"a chance made without a target", [](LevelData& d) { d.bullEye = false; },
         [&] { simulator("10000_1", 0, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The session outlives each case. Without this reset the flag set by the second-chance
        // case would still stand in the last one, which would then show nothing whatever its
        // bullEye value did.
        AttemptSession::current().shownBullEye = AttemptSession::current().haveBullEye = false;
        if (career->_usingItemIDs.empty()) career->addUsingItem(World::loaded(), 16, GMTTimer::nowLocalSeconds());
        c.before();
        league(c.level);
        EXPECT_EQ(holderShown(), c.shown);
        EXPECT_EQ(shownSlot() > 0, c.shown);
        EXPECT_EQ(AttemptSession::current().haveBullEye, c.shown);
    }
    // The chance with a target ends: the match shows no other.
    AttemptSession::current().shownBullEye = AttemptSession::current().haveBullEye = false;
    simulator("10000_1", 0, false);
    league();
    ASSERT_TRUE(AttemptSession::current().haveBullEye);
    Object::destroy(match);  // the hand-back goes to the career without it
    match = nullptr;
    CheckIsGameOver* over = Object::findObjectOfType<CheckIsGameOver>();
    ASSERT_NE(over, nullptr);
    // Called directly because trim(false) has switched the component off, so it won't reach the
    // result by itself.
    over->showResultView();
    // This is the same flag that held the target back in the second-chance case, so setting it
    // here is what enforces one target a match.
    EXPECT_TRUE(AttemptSession::current().shownBullEye);
}

TEST_F(BullEye, ADefenderOnTheGoalLineSendsTheTargetToATopCorner) {
    // One match serves all the passes, as its object is kept across scene loads.
    simulator("10000_1", 0, false);
    std::set<int> slots;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::seed(seed);
        AttemptSession::current().shownBullEye = false;
        // The first defender is at z 0.6, farther out than the ball at 0.5; the second, at 0.15,
        // is the one that brings in the corner rule. Placing him last shows that the check doesn't
        // stop at the first entry.
        league([](LevelData& d) { d.enemeys = {{0.2f, 0, 0.6f}, {-0.1f, 0, 0.15f}}; });
        const float kx = KickSceneObjects::keeper()->transform().position().x;
        EXPECT_EQ(shownSlot(), kx > GameConfig::doorPos.x ? 6 : 1) << seed;
        slots.insert(shownSlot());
    }
    // Without a keeper it is a coin toss between the two.
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        eng::Random::seed(seed);
        AttemptSession::current().shownBullEye = false;
        league([](LevelData& d) {
            d.haveKeeper = false;
            d.enemeys = {{0, 0, 0.1f}};
        });
        const int s = shownSlot();
        EXPECT_TRUE(s == 1 || s == 6) << s;
        slots.insert(s);
    }
    // The set holds the slots of both loops, so equality means that both corners were used and
    // that no other slot, nor 0, ever came up.
    EXPECT_EQ(slots, (std::set<int>{1, 6}));
}

TEST_F(BullEye, NothingShowsInOtherModesOrReplays) {
    AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 2));
    h.loadScene("KickScene");
    trim(false);
    h.step(3);
    // Zero covers both a scene with no holder and one whose slot is hidden.
    EXPECT_EQ(shownSlot(), 0);
    EXPECT_EQ(Object::findByName("BullEyeProgress"), nullptr) << "the bar is for training only";
}

// ------------------------------------------------------------------ hits

TEST_F(BullEye, TheHitRules) {
    struct Case {
        const char* what;
        bool kicked, lost, second;
        // The ball's movement over one step, not its speed: 0.6 along z is 30 m/s for 0.02 s.
        // Positive z leads to the goal.
        Vec3 travel;
        bool counts;
    } cases[] = {
        {"a kicked ball towards the goal", true, false, false, {0, 0, 0.6f}, true},
        {"before the kick", false, false, false, {0, 0, 0.6f}, false},
        {"after the attempt is lost", true, true, false, {0, 0, 0.6f}, false},
        {"moving away from the goal", true, false, false, {0.1f, 0.1f, -0.4f}, false},
        {"a second touch in the attempt", true, false, true, {0, 0, 0.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        training(1);
        ::BullEye* t = target();
        // Starting from 3 rather than 0 tells adding a goal apart from setting the count to 1.
        AttemptSession::current().goalNum = 3;
        session().shooted = c.kicked;
        if (c.lost) session().setIsLose(true);
        if (c.second) {
            t->onHit(*KickSceneObjects::ball(), {0, 0, 0.6f});
            ASSERT_EQ(AttemptSession::current().goalNum, 4);
            // Set back so that the common check below works: 4 if the second touch counted, 3 if
            // it didn't.
            AttemptSession::current().goalNum = 3;
        }
        t->onHit(*KickSceneObjects::ball(), c.travel);
        EXPECT_EQ(AttemptSession::current().goalNum, c.counts ? 4 : 3);
        // The second-touch case is left out because its first hit has already set hitBullEye,
        // though the touch under test doesn't count.
        if (!c.second) {
            EXPECT_EQ(session().hitBullEye, c.counts);
        }
    }
    // Only the ball counts.
    training(1);
    session().shooted = true;
    Object* other = Object::create("boot");
    // The kick is made and the travel is goalwards, so the object's identity is the only reason
    // left to refuse this hit.
    target()->onHit(*other, {0, 0, 1});
    EXPECT_FALSE(session().hitBullEye);
}

TEST_F(BullEye, TheSweptTestMeetsTheDiscBetweenSteps) {
    const Vec3 c(0, 1.5f, 50), n(0, 0, 1);
    // The ball reaches the rim at 0.48 + 0.11 = 0.59 from the centre, and the face at 0.064 + 0.11
    // = 0.174 from the plane. Hence 0.55 hits and 0.60 misses, and z 49.84 touches while 49.80
    // doesn't.
    const float R = 0.48f, hd = 0.064f, r = 0.11f;
    struct Case {
        const char* what;
        // Equal ends make a step of no length, which must still work as a plain touch test. The
        // diagonal case is 0.61 off centre at the plane, out of reach, but at z 50.1 it is 0.58
        // off and about 0.108 from the rim's edge, so it hits.
        Vec3 a, b;
        bool hit;
    } cases[] = {
        {"0.6 m through the middle, neither end near it", {0, 1.5f, 49.7f}, {0, 1.5f, 50.3f}, true},
        {"through the rim", {0.55f, 1.5f, 49.7f}, {0.55f, 1.5f, 50.3f}, true},
        {"past the rim by a centimetre", {0.60f, 1.5f, 49.7f}, {0.60f, 1.5f, 50.3f}, false},
        {"across the face, skimming it", {-1, 1.5f, 49.84f}, {1, 1.5f, 49.84f}, true},
        {"across in front of it", {-1, 1.5f, 49.80f}, {1, 1.5f, 49.80f}, false},
        {"a step that stops short", {0, 1.5f, 49.2f}, {0, 1.5f, 49.8f}, false},
        {"a diagonal through the corner region", {0.2f, 2.3f, 49.5f}, {0.5f, 1.7f, 50.5f}, true},
        {"resting against it", {0.1f, 1.5f, 49.85f}, {0.1f, 1.5f, 49.85f}, true},
        {"over the top", {0, 2.1f, 49.7f}, {0, 2.1f, 50.3f}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(::BullEye::sphereSweepTouchesDisc(k.a, k.b, r, c, n, R, hd), k.hit) << k.what;
}

TEST_F(BullEye, AFullPowerShotThroughTheTargetIntoTheGoalCountsTwoGoals) {
    training(1, {}, true);  // no keeper, no wall; the outcome is decided
    auto* track = Object::create("track")->addComponent<BallTrack>();
    ::BullEye* t = target();
    ASSERT_NE(t, nullptr);
    // Copied now, because the target is gone by the time the recorded positions are checked
    // against it.
    const Vec3 c = t->transform().position();
    // 30 m/s, 0.6 m a step: from here the steps end 0.29 m before the target's plane and 0.31 m
    // beyond it, each well clear of the target (0.13 m deep, plus the ball's 0.11).
    const Vec3 start(c.x, 0.3f, c.z - 0.294f - 0.6f * 10);
    const float n = 10.49f, dt = 0.02f;  // steps to the target's plane
    // The fall grows by FALL_PER_STEP each step, so over n steps it sums to n(n + 1) / 2 of them.
    // Dividing by n spreads that and the climb over the flight; the fall alone asks for 0.22 *
    // 11.49 / 2, about 1.26 m/s upwards.
    const Vec3 v(0, ((c.y - start.y) / dt + Ball::FALL_PER_STEP * n * (n + 1) / 2) / n, 30);
    fly(start, v);
    ASSERT_TRUE(h.runUntil([this] { return session().isEnd; }, 5));
    EXPECT_TRUE(session().isWin());
    EXPECT_TRUE(session().hitBullEye);
    EXPECT_EQ(AttemptSession::current().goalNum, 2) << "one at the hit, one for the goal";
    h.step(2);
    // Unlike goalNum, this rises only when the attempt is also won: the failed shot in the next
    // test leaves it at 0.
    EXPECT_EQ(AttemptSession::current().hitBullEyeNum, 1);
    EXPECT_NE(Object::findObjectOfType<RateEffect>(), nullptr) << "a rating word";
    EXPECT_NE(Object::findByName("BullEyeHitEffect"), nullptr);
    EXPECT_FALSE(eyes().visibleBullEye) << "the hit target goes";
    // No physics step left the ball touching the target: only the path between steps met it.
    const float R = 0.48f, hd = 0.064f, r = 0.11f;
    // Passing the same point twice tests the ball standing still there, leaving out the path
    // between steps.
    for (const Vec3& p : track->positions)
        EXPECT_FALSE(::BullEye::sphereSweepTouchesDisc(p, p, r, c, {0, 0, 1}, R, hd)) << p.z;
}

TEST_F(BullEye, AShotThatTouchesTheTargetAndFailsKeepsTheExtraGoalAndCostsALife) {
    training(1, {}, true);
    ::BullEye* t = showSlot(1);  // the top corner by the right post
    const Vec3 c = t->transform().position();
    // Struck along the post's line: it grazes the target's edge and meets the post head-on.
    const Vec3 start(GameConfig::doorPos.x + GameConfig::doorWidth / 2, c.y, c.z - 1.2f);
    auto* track = Object::create("track")->addComponent<BallTrack>();
    // The aim keeps the start's x, so the ball flies straight along z. At 25 m/s the 1.2 m take
    // 2.4 steps, rounded to 2, so it really leaves at 1.2 / 0.04 = 30 m/s, with 0.33 m/s upwards
    // against the fall.
    fly(start, aimAt(start, {start.x, c.y, c.z}, 25));
    ASSERT_TRUE(h.runUntil([this] { return session().isEnd; }, 6));
    // The step that met the post ended back out in front of the target: the path in to the post did it.
    bool endedTouching = false;
    for (const Vec3& p : track->positions)
        endedTouching |=
            ::BullEye::sphereSweepTouchesDisc(p, p, 0.11f, c, {0, 0, 1}, t->worldRadius(), t->worldHalfDepth());
    EXPECT_FALSE(endedTouching);
    EXPECT_FALSE(session().isWin());
    EXPECT_TRUE(session().hitDoor);
    EXPECT_TRUE(session().hitBullEye);
    EXPECT_EQ(AttemptSession::current().goalNum, 1) << "the extra goal stays";
    // training() refilled the lives before the attempt, so this is the count after a single loss.
    EXPECT_EQ(session().life(), 2);
    // Gives a rating word time to appear, so that finding none means something.
    h.step(5);
    EXPECT_EQ(AttemptSession::current().hitBullEyeNum, 0);
    EXPECT_EQ(Object::findObjectOfType<RateEffect>(), nullptr) << "no rating for a failed attempt";
    EXPECT_TRUE(eyes().visibleBullEye) << "the target stays up";
}

}  // namespace bulleye_test
