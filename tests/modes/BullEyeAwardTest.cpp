// The bull's-eye targets' award of a won attempt (the career's bonus flag and
// the recording's event), the rating tiers, the training bar and drag hint,
// the replay player's calls, and the pieces no run uses, by their maths.
#include "BullEyeFixture.h"
#include "kickscene/AttemptSession.h"

namespace bulleye_test {

// ------------------------------------------------------------------ the award, the bar, the hint

TEST_F(BullEye, TheRatingTiers) {
    // Sets just the inputs the rating table varies and leaves the rest of LevelData at its
    // defaults. The optional defender stands at z 0.4, which is nearer the goal line than the 0.55
    // ball it is paired with below.
    auto level = [](float z, float come, int wall, bool defender, float keeperDis) {
        LevelData d;
        d.ballPos = {0, 0, z};
        d.ballComeTime = come;
        d.playerWallNum = wall;
        if (defender) d.enemeys = {{0, 0, 0.4f}};
        d.keeperDis = keeperDis;
        return d;
    };
    // Most rows change one input of the first row, so a failure points at one rule. From tier 2, a
    // middle slot, a touch of 0.2 instead of 0.4, a still ball or a keeper distance of 3.0 each
    // cost one tier, while a wall of 3 costs both. The last row shows that distance outweighs the
    // rest: from 0.3 even a big wall, curl and a top slot rate 0.
    struct Case {
        const char* what;
        LevelData d;
        float touchX;
        int height, tier;
    } cases[] = {
        {"far, curled, played in, hard, top corner", level(0.55f, 1, 6, false, 2.5f), 0.4f, 3, 2},
        {"the same with a defender instead of a wall", level(0.55f, 1, 0, true, 2.5f), -0.4f, 3, 2},
        {"the same in a middle slot", level(0.55f, 1, 6, false, 2.5f), 0.4f, 2, 1},
        {"the same struck straight", level(0.55f, 1, 6, false, 2.5f), 0.2f, 3, 1},
        {"the same from a still ball", level(0.55f, 0, 6, false, 2.5f), 0.4f, 3, 1},
        {"the same with the keeper further out", level(0.55f, 1, 6, false, 3.0f), 0.4f, 3, 1},
        {"the same but easy (a small wall)", level(0.55f, 1, 3, false, 2.5f), 0.4f, 3, 0},
        {"middle distance, hard, middle slot", level(0.4f, 0, 6, false, 2.5f), 0, 2, 1},
        {"middle distance, low slot", level(0.4f, 0, 6, false, 2.5f), 0, 1, 0},
        {"close", level(0.3f, 1, 8, false, 2.5f), 0.5f, 3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(::BullEye::rateTier(c.d, {c.touchX, 0}, c.height), c.tier) << c.what;
}

TEST_F(BullEye, ACareerHitPaysTheMatchBonusAndIsRecorded) {
    MatchSimulator* sim = simulator("10000_1", 0, false);
    // The match has to exist before the scene loads, because the holder decides while loading
    // whether this kind of match may show a target.
    league();
    ASSERT_TRUE(ReplayManager::instance) << "the kick scene records every attempt";
    ::BullEye* t = target();
    ASSERT_NE(t, nullptr);
    // A touch before the kick is ignored, so the attempt is marked as kicked before the hit is
    // reported by hand.
    session().shooted = true;
    t->onHit(*KickSceneObjects::ball(), {0, 0, 0.5f});
    // The capture opens after the hit, so the message looked for below must come from the later
    // award.
    eng::Log::Capture log;
    h.step(2);
    EXPECT_FALSE(sim->result->hitBullEye) << "nothing before the attempt is won";
    session().setIsWin(true);
    h.step(2);
    EXPECT_TRUE(sim->result->hitBullEye);
    // One hit event, stamped with the last frame recorded when the attempt was won (the recorder
    // goes on adding frames and its own outcome event).
    std::vector<ReplayEventData> hits;
    for (const ReplayEventData& e : ReplayManager::data->events)
        if (e.type == ReplayEventData::HIT_BULL_EYE) hits.push_back(e);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_GE(hits[0].frame, 0);
    EXPECT_LT(hits[0].frame, static_cast<int>(ReplayManager::data->frames.size()));
    EXPECT_TRUE(log.contains("award energy !!!"));
    EXPECT_EQ(AttemptSession::current().hitBullEyeNum, 0) << "the training count stays";
    // The rating word belongs to training; a career hit pays through the match result instead.
    EXPECT_EQ(Object::findObjectOfType<RateEffect>(), nullptr);
    EXPECT_FALSE(eyes().visibleBullEye);
}

TEST_F(BullEye, TheTrainingBarFillsAQuarterAHit) {
    // From the first hit on, the length is 0.1 + 0.225 per hit, so 2 hits give 0.1 + 0.45 = 0.55
    // and 4 give exactly 1. No hits is a case of its own, 0 rather than 0.1, and a fifth hit runs
    // past full length because the scale is not capped.
    const std::pair<int, float> scales[] = {{0, 0}, {1, 0.325f}, {2, 0.55f}, {3, 0.775f}, {4, 1.0f}, {5, 1.225f}};
    for (auto [hits, x] : scales) EXPECT_NEAR(BullEyeProgress::targetScale(hits), x, 1e-5f) << hits;
    for (int hits : {0, 1, 4}) {
        // Set before the scene loads, because the bar takes its starting length from the count
        // without growing to it.
        AttemptSession::current().hitBullEyeNum = hits;
        training(2);
        Object* bar = Object::findByName("BullEyeProgress")->find("bar");
        EXPECT_NEAR(bar->transform().localScale().x, BullEyeProgress::targetScale(hits), 1e-5f) << "set at once";
    }
    // A hit of a won attempt: the bar grows to its new length while the attempt is won.
    AttemptSession::current().hitBullEyeNum = 1;
    training(2);
    Object* bar = Object::findByName("BullEyeProgress")->find("bar");
    AttemptSession::current().hitBullEyeNum = 2;
    h.step(5);
    EXPECT_NEAR(bar->transform().localScale().x, 0.325f, 1e-5f) << "still while the attempt is not won";
    session().setIsWin(true);
    h.step(2);
    // Two steps after the win the bar must lie strictly between the old and new lengths, which
    // tells gradual growth from a jump. The check a second later has a looser tolerance because
    // the bar only has to be close to its end by then.
    const float grown = bar->transform().localScale().x;
    EXPECT_GT(grown, 0.325f);
    EXPECT_LT(grown, 0.55f);
    h.runFor(1);
    EXPECT_NEAR(bar->transform().localScale().x, 0.55f, 0.005f);
}

TEST_F(BullEye, TheDragHintShowsInTheFirstTrainingAttemptEver) {
    // The mark outlives a scene, so it is cleared first to make this the first training attempt.
    // The career chance that follows must neither show the hint nor use up the mark.
    eng::Prefs::deleteKey("bulleye_tuto");
    league();
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr);
    EXPECT_FALSE(eng::Prefs::hasKey("bulleye_tuto"));
    training(1);
    ASSERT_NE(Object::findByName("BullEyeTuto"), nullptr);
    EXPECT_TRUE(eng::Prefs::hasKey("bulleye_tuto")) << "marked as it shows";
    h.tap({270, 300});
    h.step(2);
    EXPECT_NE(Object::findByName("BullEyeTuto"), nullptr) << "a tap leaves it";
    h.pointerDown({270, 300});
    h.step();
    h.pointerMove({270, 325});
    h.step();
    EXPECT_NE(Object::findByName("BullEyeTuto"), nullptr) << "25 px";
    // This move adds just 10 px, less than the 25 px that left the hint up, but brings the drag to
    // 35 px from the press. The distance is therefore counted over the whole drag and not per
    // move.
    h.pointerMove({270, 335});
    h.step(2);
    h.pointerUp({270, 335});
    h.step();
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr) << "a drag removes it";
    training(1);
    EXPECT_EQ(Object::findByName("BullEyeTuto"), nullptr) << "never again";
}

// ------------------------------------------------------------------ the replay player's calls

TEST_F(BullEye, TheReplayPlayerShowsARecordedTargetAndItsHit) {
    // Set before the load, since the holder picks its slot while the scene starts.
    AttemptSession::current().isReplay = true;
    training(1);
    EXPECT_EQ(shownSlot(), 0) << "a replay chooses no target of its own";
    const Vec3 pos(-2.5f, 1.8f, 50.45f);
    Object* shown = eyes().setABullEyeForReplay(pos);
    ASSERT_NE(shown, nullptr);
    // The replay borrows slot 1 and moves it to the recorded place.
    EXPECT_EQ(shown->name, "1");
    EXPECT_EQ(eyes().visibleBullEye.get(), shown);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform().position(), pos);
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 1.6f);
    ::BullEye* t = shown->getComponentInChildren<::BullEye>();
    // With the component off, the replayed ball cannot score the hit again; the effect comes from
    // the explicit call below.
    EXPECT_FALSE(t->enabled()) << "no hit test in a replay";
    eyes().showHitEffectForReplay();
    h.step();
    EXPECT_NE(Object::findByName("BullEyeHitEffect"), nullptr);
    EXPECT_FALSE(shown->activeSelf());
    AttemptSession::current().isReplay = false;
}

TEST_F(BullEye, ARecordedTrainingHitPlaysBackWithItsTargetAndItsHit) {
    training(1, {}, true);  // no keeper, no wall; the outcome is decided
    ASSERT_NE(target(), nullptr);
    // The recording keeps the slot's position, while the shot is aimed at the centre of the target
    // inside it, so both are read.
    const Vec3 place = eyes().visibleBullEye->transform().position();
    const Vec3 c = target()->transform().position();
    h.runFor(0.2f);  // the recorder starts a moment after the scene
    const Vec3 start(c.x, 0.3f, c.z - 0.294f - 0.6f * 10);
    const float n = 10.49f, dt = 0.02f;
    // The ball covers 0.6 m a step at 30 m/s, so the 6.294 m to the target's plane take 10.49
    // steps. Its fall speed grows each step, so the fall adds up to FALL_PER_STEP * n(n+1)/2.
    // Adding that to the needed rise and dividing by n gives the upward speed that meets the
    // centre.
    fly(start, Vec3(0, ((c.y - start.y) / dt + Ball::FALL_PER_STEP * n * (n + 1) / 2) / n, 30));
    ASSERT_TRUE(h.runUntil([this] { return session().isEnd; }, 5));
    ASSERT_TRUE(session().isWin());
    h.runFor(3.0f);  // the recording's tail after the result
    std::shared_ptr<ReplayData> record = ReplayManager::data;
    ASSERT_TRUE(record);
    EXPECT_EQ(record->bullEyePos, place) << "the target shown when the recording began";
    int hitFrame = -1;
    for (const ReplayEventData& e : record->events)
        if (e.type == ReplayEventData::HIT_BULL_EYE) {
            EXPECT_EQ(hitFrame, -1) << "one hit event";
            hitFrame = e.frame;
        }
    // Playback needs a frame before the hit, to see the target standing, and one after it, to see
    // that it stays down.
    ASSERT_GT(hitFrame, 0);
    ASSERT_LT(hitFrame, static_cast<int>(record->frames.size()) - 1);

    // Played back in the kick scene: the target stands at its place until the hit's frame, which
    // plays its hit and takes it down.
    AttemptSession::current().isReplay = true;
    // Loaded directly and not through training(), which would switch off scene components and
    // reset the level data.
    h.loadScene("KickScene");
    h.step();
    ReplayManager* m = ReplayManager::instance.get();
    ASSERT_NE(m, nullptr);
    // The replay's target is looked up once the first frame has played.
    ASSERT_TRUE(h.runUntil([&] { return m->currentFrame() > 0; }, 2));
    Object* shown = m->bullEyeForReplay.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_EQ(shown->transform().position(), place);
    EXPECT_EQ(Object::findByName("BullEyeHitEffect"), nullptr);
    ASSERT_TRUE(h.runUntil([] { return Object::findByName("BullEyeHitEffect") != nullptr; }, 20));
    // The player has already moved on to the next frame when the effect is seen, hence the one
    // added.
    EXPECT_EQ(m->currentFrame(), hitFrame + 1) << "shown as the hit's frame played";
    EXPECT_FALSE(shown->activeSelf());
    // A further frame must not put the target back up.
    h.step();
    EXPECT_FALSE(shown->activeSelf()) << "down after the hit";
    AttemptSession::current().isReplay = false;
}

// ------------------------------------------------------------------ pieces no run uses

TEST_F(BullEye, BezierAgainstItsFormula) {
    const Vec3 start(0, 0.1f, 30), sh(2, 3, 4), eh(-1, 0.5f, -2), end(1.5f, 2, 50.5f);
    Bezier b(start, sh, eh, end);
    // The two handles are offsets from their own ends, not points: here P1 is (2, 3.1, 34) and P2
    // is (0.5, 2.5, 48.5).
    const Vec3 P0 = start, P1 = start + sh, P2 = end + eh, P3 = end;
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        const float u = 1 - t;
        const Vec3 want = P0 * (u * u * u) + P1 * (3 * u * u * t) + P2 * (3 * u * t * t) + P3 * (t * t * t);
        const Vec3 got = b.GetPointAtTime(t);
        EXPECT_NEAR(got.x, want.x, 1e-4f) << t;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << t;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << t;
    }
    // A moved end point is taken at the next query.
    b.p3 = Vec3(-3, 1, 50.5f);
    EXPECT_NEAR(b.GetPointAtTime(1).x, -3, 1e-5f);
    // The path hint's start handle bends the curve up and out.
    const Vec3 v(3, 2, 20);
    EXPECT_EQ(BezierLine::startHandle(v), Vec3(4, 4.5f, 15));
}

TEST_F(BullEye, TheRandomPlaceAndTheGrowingTargetByTheirMaths) {
    training(1);
    Object* s = eyes().slot(1);
    s->setActive(true);
    s->transform().setLocalScale(Vec3::one() * 2);
    const ::BullEye* t = s->getComponentInChildren<::BullEye>();
    const float a = t->bounds().extents.x;
    // At scale 2 the half width is 0.6, so the target's radius is 0.3 at scale 1. The random place
    // has to use the scaled size, or a large target would overlap the frame.
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    const float z = s->transform().localPosition().z;
    for (int i = 0; i < 200; ++i) {
        BullEyePlace::setRandomPos(s);
        const Vec3 p = s->transform().localPosition();
        // With a = 0.6, x stays between 0.7 and doorWidth - 0.7. The height also starts at 0.7 but
        // may reach doorHeight - 0.6, as the extra 0.1 is not kept at the top. Depth must not
        // change.
        ASSERT_GE(p.x, a + 0.1f - 1e-5f);
        ASSERT_LE(p.x, GameConfig::doorWidth - a - 0.1f + 1e-5f);
        ASSERT_GE(p.y, a + 0.1f - 1e-5f);
        ASSERT_LE(p.y, GameConfig::doorHeight - a + 1e-5f);
        ASSERT_EQ(p.z, z);
    }
    // The target shrinks as the level rises: 2 up to level 15, 0.75 from level 65, and a straight
    // line between. Level 40 is halfway, so (2 + 0.75) / 2 = 1.375.
    const std::pair<int, float> scales[] = {{5, 2}, {15, 2}, {40, 1.375f}, {65, 0.75f}, {200, 0.75f}};
    for (auto [level, scale] : scales) {
        AttemptSession::current().level = level;
        eyes().setBullEyeForAcademy2();
        EXPECT_NEAR(eyes().slot(1)->transform().localScale().x, scale, 1e-5f) << level;
    }
    AttemptSession::current().showBezier = true;
    eyes().setBullEyeForAcademy2();
    EXPECT_FALSE(holderShown()) << "hidden while the path hint is up";
    AttemptSession::current().showBezier = false;
}

TEST_F(BullEye, ADotOfThePathCountsAGoalAtOnce) {
    training(1);
    Object* dot = eng::Templates::instantiate("prefabs/BullEyeDot");
    dot->transform().setPosition({0, 1, 45});
    h.step();
    ::BullEye* d = dot->getComponentInChildren<::BullEye>();
    ASSERT_TRUE(d->canbeHitWhenNotGoal);
    // The count is put back to the dot's own starting number, so that exactly one goal more can be
    // checked.
    AttemptSession::current().goalNum = d->_startGoalNum;
    session().shooted = true;
    // The ball travels away from the goal in an attempt not yet won; an ordinary target ignores
    // such a touch, but canbeHitWhenNotGoal lets the dot count it.
    d->onHit(*KickSceneObjects::ball(), {0, 0, -0.5f});
    EXPECT_EQ(AttemptSession::current().goalNum, d->_startGoalNum + 1) << "won or not, either way";
    EXPECT_FALSE(session().hitBullEye) << "the goal's own target is untouched";
    // The dot is destroyed during the next step, so a weak handle is used to ask about it where
    // the raw pointer would dangle.
    eng::Weak<Object> gone(dot);
    h.step();
    EXPECT_FALSE(gone) << "a hit dot goes";
    EXPECT_NE(Object::findByName("BullEyeAddNum"), nullptr);
}

}  // namespace bulleye_test
