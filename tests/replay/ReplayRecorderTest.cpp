// The recorder in a bare kick scene driven by the session's flags: its limits
// (901 frames, 2.5 s after the result, 100 events), its stamps, the holder of
// a won attempt, what a career chance adds, the attempts it leaves alone, and
// the developers' R key.
#include "engine/core/Templates.h"
#include "engine/platform/Input.h"

#include "ReplayFixture.h"
#include "core/career/LeagueSession.h"
#include "kickscene/AttemptSession.h"

namespace {

class ReplayRecorder : public ReplayFixture {
protected:
    /** A bare scene (ball, keeper, cameras) with the recorder started and the ball in play. */
    ReplayManager& recording(bool keeper = true) {
        auto s = situation(KickType::NORMAL, CamType::FORWARD);
        s->haveKeeper = keeper;
        loadWith(s);
        EXPECT_TRUE(h.runUntil([] { return ReplayManager::instance && ReplayManager::instance->_recording; }, 1));
        session().shooted = true;
        return *ReplayManager::instance.get();
    }
    static const ReplayData& rec() { return *ReplayManager::data; }
    static int count(int type) {
        int n = 0;
        for (const ReplayEventData& e : rec().events) n += e.type == type;
        return n;
    }
};

}  // namespace

TEST_F(ReplayRecorder, SamplingKeepsTheFirst901FramesAndEnds25SecondsAfterTheResult) {
    recording();
    h.step(960);
    EXPECT_EQ(rec().frames.size(), 901u);

    recording();
    h.step(30);
    const size_t before = rec().frames.size();
    session().setIsWin(true);
    h.runFor(2.0f);
    EXPECT_GT(rec().frames.size(), before + 100);  // still sampling, the ball may still move
    h.runFor(1.0f);
    const size_t after = rec().frames.size();
    // 2.5 s of frames at 60 frames a second after the result was first seen.
    EXPECT_NEAR(static_cast<double>(after - before), 2.5 * 60, 2);
    h.runFor(0.5f);
    EXPECT_EQ(rec().frames.size(), after);
    // Nothing either once the attempt has ended, or once the retry offer's shortcut stopped it.
    ReplayManager& m = recording();
    h.step(3);
    m.recordStop = true;
    const size_t stopped = rec().frames.size();
    h.step(10);
    EXPECT_EQ(rec().frames.size(), stopped);
    m.recordStop = false;
    session().isSessionEnd = true;
    h.step(10);
    EXPECT_EQ(rec().frames.size(), stopped);
}

TEST_F(ReplayRecorder, EventsAreStampedWithTheFramesStoredMinusOneAndCappedAt100) {
    recording();
    // Raised before the first frame is stored: stamped -1 (it never fires).
    session().shooted = false;
    h.step();
    session().kickBallEffect = true;
    session().shooted = true;
    h.step();
    ASSERT_EQ(count(ReplayEventData::KICK), 1);
    EXPECT_EQ(rec().events.back().frame, -1);
    EXPECT_FALSE(session().kickBallEffect);  // turned into the event
    h.step(9);
    const int stored = static_cast<int>(rec().frames.size());
    session().getBallEffect = true;
    h.step();
    EXPECT_EQ(rec().events.back().type, ReplayEventData::GET_BALL);
    EXPECT_EQ(rec().events.back().frame, stored - 1);
    EXPECT_FALSE(rec().events.back().sound);
    // The ball's own sound events carry the clip and its volume; events beyond 100 are dropped.
    for (int i = 0; i < 120; ++i)
        ReplayManager::addEvent(ReplayEventData(ReplayEventData::SOUND, i, "netHitBallSound", 0.5f));
    EXPECT_EQ(rec().events.size(), ReplayManager::MAX_EVENTS);
    session().setIsLose(true);
    h.step();
    EXPECT_EQ(count(ReplayEventData::LOSE), 0);  // no room left for the result either
}

TEST_F(ReplayRecorder, AWinStoresTheHolderOnceAndAWinWithoutOneLeavesMinusOne) {
    struct Case {
        bool holder;
        int goalMan;
    };
    for (const Case c : {Case{true, 1}, Case{false, -1}}) {
        SCOPED_TRACE(c.holder ? "with a holder" : "without one");
        auto s = situation(KickType::NORMAL, CamType::FORWARD);
        loadWith(s);
        // Two team-mates listed before recording begins.
        for (int i = 0; i < 2; ++i) session().teamMates.push_back(eng::Templates::instantiate("prefabs/Player"));
        ASSERT_TRUE(h.runUntil([] { return ReplayManager::instance && ReplayManager::instance->_recording; }, 1));
        session().shooted = true;
        h.step(5);
        if (c.holder) session().setHoldingBallTeamMate(session().teamMates[1].get());
        session().setIsWin(true);
        h.step(3);
        EXPECT_EQ(rec().goalMan, c.goalMan);
        EXPECT_EQ(count(ReplayEventData::WIN), 1);
        EXPECT_EQ(rec().frames.back().friends.size(), 2u);
        EXPECT_EQ(ReplayManager::instance->friendsNum, 2);
    }
}

TEST_F(ReplayRecorder, ACareerChanceStampsItsMatchAndCareerAndAKeeperlessAttemptHasNoKeeper) {
    setUpCareerMatch();
    LeagueSession::instance().kits.mine = 14;
    LeagueSession::instance().kits.theirs = 21;
    auto s = situation(KickType::NORMAL, CamType::LEFT_SIDE);
    s->haveKeeper = false;
    s->groundID = 4;
    s->windVel = {1.5f, 0, -0.5f};
    s->forwardCamType = ForwardCamType::RIGHT;
    loadWith(s);
    ASSERT_TRUE(h.runUntil([] { return ReplayManager::instance && ReplayManager::instance->_recording; }, 1));
    session().shooted = true;
    h.step(4);
    const ReplayData& r = rec();
    EXPECT_FALSE(r.haveKeepr);
    for (const FrameData& f : r.frames) EXPECT_FALSE(f.keeper);
    EXPECT_EQ(r.kit1, 14);
    EXPECT_EQ(r.kit2, 21);
    EXPECT_EQ(r.team1, 5);
    EXPECT_EQ(r.team2, 7);
    EXPECT_EQ(r.slot, 1);
    EXPECT_EQ(r.careerID, "golden-career");
    EXPECT_EQ(r.camType, CamType::LEFT_SIDE);
    EXPECT_EQ(r.forwardCamType, ForwardCamType::RIGHT);
    EXPECT_EQ(r.groundID, 4);
    EXPECT_EQ(r.windVel, eng::Vec3(1.5f, 0, -0.5f));
    EXPECT_EQ(r.mode, GameMode::CHALLANGE);  // never written
    EXPECT_EQ(r.frames.front().interval, 16);

    // Outside the career the match and the kits stay at their defaults.
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().league.current = situation(KickType::NORMAL, CamType::FORWARD);
    h.loadScene("KickScene");
    trimScene(false, false);
    ASSERT_TRUE(h.runUntil([] { return ReplayManager::instance && ReplayManager::instance->_recording; }, 1));
    EXPECT_EQ(rec().team1, 0);
    EXPECT_EQ(rec().kit1, 1);
    EXPECT_TRUE(rec().careerID.empty());
}

TEST_F(ReplayRecorder, PassAndDribbleChancesAreNotRecordedAndKeepThePreviousRecord) {
    recording();
    h.step(10);
    const std::shared_ptr<ReplayData> before = ReplayManager::data;
    for (KickType k : {KickType::PASS, KickType::DRIBBLE}) {
        loadWith(situation(k, CamType::LEFT_SIDE));
        h.runFor(0.5f);
        EXPECT_FALSE(ReplayManager::instance->_recording);
        EXPECT_EQ(ReplayManager::data, before);
    }
}

TEST_F(ReplayRecorder, TheRKeyReplaysTheRecordSoFarOnlyForDevelopers) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        GameConfig::IS_DEBUG = debug;
        recording();
        h.step(20);
        const std::shared_ptr<ReplayData> made = ReplayManager::data;
        h.key(eng::Key::R);
        h.step(2);
        EXPECT_EQ(AttemptSession::current().isReplay, debug);
        if (debug) {
            ReplayManager* m = ReplayManager::instance.get();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(m->_replaying);
            EXPECT_EQ(ReplayManager::data, made);
        } else {
            EXPECT_TRUE(ReplayManager::instance->_recording);
        }
        AttemptSession::current().isReplay = false;
    }
}
