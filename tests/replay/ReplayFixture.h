#pragma once
// Replays under test: a headless kick scene (KickFixture), the replay store
// reset, and the scripted attempt the golden file and the determinism suite
// are made from: a scoring free kick from 22 m with the keeper, a three-man
// wall and a team-mate, played through the real pointer input with the
// engine's generator seeded and the clock minute pinned.

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"

#include "../kickscene/AttemptDriver.h"
#include "../kickscene/KickFixture.h"
#include "career/ui/LeagueMainView.h"
#include "core/GameConfig.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/Randomor.h"
#include "replay/CompleteReplayData.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlReader.h"
#include "replay/ReplayXmlWriter.h"
#include "replay/ui/ReplayAllControler.h"
#include "replay/ui/ReplayManager.h"
#include "replay/ui/ReplayUI.h"
#include "replay/ui/ReplayView.h"
#include "simulation/MatchSimulator.h"

#include <memory>
#include <string>

/** Puts the replay statics back to a fresh start. */
inline void resetReplayStatics() {
    ReplayManager::data.reset();
    ReplayManager::rawData.reset();
    ReplayManager::replayName.clear();
    ReplayManager::isDraging = false;
    ReplayUI::_currentCamIndex = 0;
    CookieForReplay::resetUserData();
    GameConfig::IS_DEBUG = false;
}

class ReplayFixture : public KickFixture {
protected:
    /** The seed of the scripted attempt's engine generator. */
    static constexpr uint64_t SCRIPT_SEED = 7;
    /** Where the scripted shot is aimed: metres from the goal's middle along its line. The wall and
     *  the keeper play at the strength of the match's opponent (team 7, one of the strongest): aimed
     *  here, with SCRIPT_CONTACT's curl, the shot bends round the wall and beats the keeper, with more
     *  than half a metre of room either way. */
    static constexpr float SCRIPT_AIM_X = -1.8f;
    /** The scripted kick's pull (metres) and its tap's contact point on the ball (in ball radii). */
    static constexpr float SCRIPT_PULL = 6.4f;
    static constexpr eng::Vec2 SCRIPT_CONTACT{0.5f, -0.1f};

    void SetUp() override {
        KickFixture::SetUp();
        resetReplayStatics();
    }
    void TearDown() override {
        if (eng::Object* o = simObj_.get()) eng::Object::destroy(o);
        resetReplayStatics();
        KickFixture::TearDown();
    }

    /** The career the scripted chance belongs to: slot 1, its id, and a match of teams 5 and 7. The
     *  match is held where it stands, as the live match holds while its chance is played: its clock
     *  would otherwise run on under the kick scene, playing minutes whose chances draw from the
     *  engine's generator between the attempt's own draws and handing the kick scene a chance of
     *  its own. A running match also keeps the career scene's router from opening anything. */
    void setUpCareerMatch() {
        auto career = std::make_shared<LeagueStatusVO>();
        career->saveSlotID = 1;
        career->careerID = "golden-career";
        CookieForLeague::setCurrentLeagueData(career);
        if (simObj_) return;
        eng::Object* o = eng::Object::create("MatchSimulator");
        o->dontDestroyOnLoad();
        auto* sim = o->addComponent<MatchSimulator>();
        EncounterVO evo;
        evo.team1 = 5;
        evo.team2 = 7;
        sim->startMatch(World::loaded(), career, 5, 7, 5, evo);
        sim->paused = true;
        simObj_ = o;
    }

    AttemptDriver d{h};

    /** The scripted situation: a free kick 22 m out, slightly right, keeper, wall of three, a team-mate. */
    static std::shared_ptr<LevelData> freeKick() {
        auto s = situation(KickType::FREEKICK, CamType::FORWARD, {0.15f, 0, 0.55f});
        s->playerWallNum = 3;
        s->friends = {{-0.55f, 0, 0.35f}};
        s->groundID = 2;
        return s;
    }
    /** Plays the scripted attempt through the real input (a curled shot round the wall that goes in
     *  left of the middle) and waits until the recorder stops. True when the attempt was won. */
    bool playScript(float aimX = SCRIPT_AIM_X, float pullMetres = SCRIPT_PULL, eng::Vec2 contact = SCRIPT_CONTACT) {
        return playScriptTo(true, false, aimX, pullMetres, contact);
    }
    /** The script, waiting for the recorder to stop (tail) or only for the result, with the continue
     *  step (the instant-replay prompt of a won career chance) on or off. */
    bool playScriptTo(bool tail, bool withPrompt, float aimX = SCRIPT_AIM_X, float pullMetres = SCRIPT_PULL,
                      eng::Vec2 contact = SCRIPT_CONTACT) {
        withPeople = true;
        withOutcome = true;
        withContinue = withPrompt;
        setUpCareerMatch();
        AttemptSession::current().mode = GameMode::LEAGUE;
        AttemptSession::current().league.current = freeKick();
        // What a process sets up on its first kick scene (the stored random values among it) is done
        // before the seed, so every run of the script starts from the same generator state.
        h.loadScene("KickScene");
        h.step(3);
        Randomor::randomValues();
        eng::Random::seed(SCRIPT_SEED);
        h.loadScene("KickScene");
        trimScene(true, true, withPrompt);
        h.step(2);
        if (!d.waitAim()) return false;
        const eng::Vec3 target(GameConfig::doorPos.x + aimX, 0, GameConfig::doorPos.z);
        if (!d.kick(AttemptDriver::aimAt(target), pullMetres, contact)) return false;
        eng::Weak<GameSession> s(AttemptDriver::session());
        if (!h.runUntil([s] { return !s || s->isWin() || s->isLose(); }, 6) || !s) return false;
        const bool won = s->isWin();
        // The recorder samples on for 2.5 s after the result; the attempt's session must still be the
        // one it records.
        if (tail) h.runFor(ReplayManager::RESULT_TAIL_SECONDS + 0.3f);
        return won && (!tail || s);
    }
    /** A made-up record of n frames: the ball rolling up the pitch from z 20 to 48, the bodies
     *  standing (each showing a clip of its own), intervals of 16 ms. */
    static std::shared_ptr<ReplayData> synthetic(int n, int mates = 1, int opponents = 1, bool keeper = true) {
        auto r = std::make_shared<ReplayData>();
        r->haveKeepr = keeper;
        r->kit1 = 105;
        r->kit2 = 112;
        r->groundID = 3;
        for (int i = 0; i < n; ++i) {
            FrameData f;
            const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
            f.ball = ReplayObjectVO{{0, 0, 0, 1}, {2 - 4 * t, 0.11f, 20 + 28 * t}, 0, 0, 1};
            if (keeper) f.keeper = ReplayObjectVO{{0, 1, 0, 0}, {0, 0, 49.5f}, 1, i % 3, 1};
            for (int k = 0; k < mates; ++k)
                f.friends.push_back(
                    {{0, 0, 0, 1}, {-6 + 3.0f * static_cast<float>(k), 0, 30}, 2, i % 2, k % 2 ? -1.0f : 1.0f});
            for (int k = 0; k < opponents; ++k)
                f.enemeys.push_back({{0, 1, 0, 0}, {4 + 2.0f * static_cast<float>(k), 0, 40}, 3, 0, 1});
            f.interval = 16;
            r->frames.push_back(std::move(f));
        }
        return r;
    }
    /** Loads the kick scene in replay state on a record: as a local file's (file pacing) or as an
     *  instant replay's. Runs the first frame, which rebuilds the scene. */
    ReplayManager* playRecord(std::shared_ptr<ReplayData> r, bool local, GameMode mode = GameMode::REPLAY) {
        if (local)
            ReplayManager::setLocalReplay(r, encode(*r), "R_1_5_0_1_2_0.rp0");
        else
            ReplayManager::setReplay(r);
        AttemptSession::current().mode = mode;
        AttemptSession::current().isReplay = true;
        h.loadScene("KickScene");
        h.step();
        return ReplayManager::instance.get();
    }
    /** The record's file bytes. */
    static std::vector<uint8_t> encode(const ReplayData& r, const std::string& name = "R_1_0_0_0_0_0.rp0") {
        CompleteReplayData c;
        c.name = name;
        c.data = r;
        return ReplayFormat::encode(c);
    }
    /** Writes a replay file into the replay folder. */
    static void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        eng::Paths::makeDirs(CookieForReplay::folderPath());
        ASSERT_TRUE(eng::Files::writeAtomic(CookieForReplay::folderPath() + name, bytes.data(), bytes.size()));
    }
    /** Loads a file of the replay folder through the replay loader, as the play list does; the record
     *  (null when refused) and, when asked, the file's bytes. */
    std::shared_ptr<ReplayData> loadThroughLoader(const std::string& name,
                                                  std::optional<std::vector<uint8_t>>* raw = nullptr);
    /** The library shows again in the career scene, alone: while replays are watched the scene's
     *  router opens nothing under it (its close opens the hub). */
    static void expectBackInTheCareerScene(ReplayView& v) {
        EXPECT_FALSE(LeagueMainView::instance);
        EXPECT_TRUE(v.getComponent<eng::ui::Canvas>()->enabled());
    }
    /** The source tree's replay test data folder. */
    static std::string dataPath(const std::string& file) {
        return std::string(TOUCHLINE_SOURCE_DIR) + "/tests/replay/data/" + file;
    }

private:
    eng::Weak<eng::Object> simObj_;
};
