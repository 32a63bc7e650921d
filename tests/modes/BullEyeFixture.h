#pragma once
// The bull's-eye tests' fixture: an engine with the game, a career wearing the bull's-eye shoes, kick
// scenes of a training level or a career chance with nobody placed, a match behind the chance, and
// helpers to show a slot and to fly the ball.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/PutPlayer.h"
#include "kickscene/scene/TouchToContinue.h"
#include "modes/AcademyLevelManager.h"
#include "modes/Bezier.h"
#include "modes/BullEyeProgress.h"
#include "modes/ui/BezierLine.h"
#include "modes/ui/BullEye.h"
#include "modes/ui/BullEyeBuilder.h"
#include "modes/ui/BullEyePlace.h"
#include "modes/ui/BullEyeShadow.h"
#include "modes/ui/BullEyes.h"
#include "modes/ui/RateEffect.h"
#include "replay/ui/ReplayManager.h"
#include "services/GMTTimer.h"
#include "simulation/MatchSimulator.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using eng::Object;
using eng::Vec3;

// The suite is named after the targets; inside this namespace "BullEye" is the fixture and the
// target component is ::BullEye.
namespace bulleye_test {

/** Records where the ball is at every physics step (after the step before). */
class BallTrack : public eng::Component {
public:
    std::vector<Vec3> positions;
    void fixedUpdate() override {
        if (Object* b = KickSceneObjects::ball()) positions.push_back(b->transform().position());
    }
};

struct BullEye : ::testing::Test {
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career;
    Object* match = nullptr;

    void SetUp() override {
        game::registerGame();
        AttemptSession::launch(AttemptSession{});
        career = std::make_shared<LeagueStatusVO>();
        career->addItem(16, GMTTimer::nowLocalSeconds());  // the bull's-eye shoes
        career->addUsingItem(World::loaded(), 16, GMTTimer::nowLocalSeconds());
        CookieForLeague::setCurrentLeagueData(career);
    }
    void TearDown() override {
        if (match) Object::destroy(match);
        h.step();
        CookieForLeague::clearCurrentLeagueData();
        AttemptSession::launch(AttemptSession{});
        ReplayManager::data.reset();
    }
    /** Switches off the people and (unless asked) the outcome before the scene's first frame. */
    void trim(bool outcome) {
        if (auto* p = Object::findObjectOfType<PutPlayer>()) p->setEnabled(false);
        if (auto* c = Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
        if (!outcome) {
            if (auto* c = Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
            if (auto* c = Object::findObjectOfType<KickResultSound>()) c->setEnabled(false);
        }
    }
    void training(int level, const std::function<void(LevelData&)>& change = {}, bool outcome = false) {
        AttemptSession::current().mode = GameMode::ACADEMY;
        AttemptSession::current().canUseForceLevel = false;
        AttemptSession::current().level = level;
        AttemptSession::current().resetLife();
        AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
        LevelData* d = AcademyLevelManager::getLevelData(AttemptSession::current().trainingLevels, level);
        d->windVel = {};
        d->wind = 0;
        if (change) change(*d);
        h.loadScene("KickScene");
        trim(outcome);
        h.step(3);
    }
    void league(const std::function<void(LevelData&)>& change = {}) {
        auto d = std::make_shared<LevelData>();
        d->kickType = KickType::NORMAL;
        d->camType = CamType::FORWARD;
        d->ballPos = {0.1f, 0, 0.5f};
        d->haveKeeper = true;
        d->bullEye = true;
        if (change) change(*d);
        AttemptSession::current().mode = GameMode::LEAGUE;
        AttemptSession::current().league.current = d;
        h.loadScene("KickScene");
        trim(false);
        h.step(3);
    }
    /** A simulated match of a fixture kind running behind the chance. */
    MatchSimulator* simulator(const std::string& leagueIndex, int cupID, bool event) {
        if (match) Object::destroy(match);
        match = Object::create("MatchSimulateView");
        match->dontDestroyOnLoad();
        auto* sim = match->addComponent<MatchSimulator>();
        EncounterVO evo;
        evo.team1 = 1;
        evo.team2 = 2;
        evo.leagueIndex = leagueIndex;
        evo.cupID = cupID;
        if (event) evo.eventVO = std::make_shared<EventVO>();
        sim->startMatch(World::loaded(), CookieForLeague::currentLeagueData(), evo.team1, evo.team2, evo.team1,
                        evo);  // a fresh result, the clock not started
        return sim;
    }
    static BullEyes& eyes() { return *BullEyes::instance.get(); }
    static int shownSlot() {
        Object* s = BullEyes::instance ? eyes().visibleBullEye.get() : nullptr;
        return s && s->activeInHierarchy() ? std::stoi(s->name) : 0;
    }
    static bool holderShown() { return BullEyes::instance && eyes().object().activeInHierarchy(); }
    static ::BullEye* target() {
        Object* s = eyes().visibleBullEye.get();
        return s ? s->getComponentInChildren<::BullEye>() : nullptr;
    }
    /** Shows one slot (as the holder would have chosen it). */
    static ::BullEye* showSlot(int i) {
        for (int k = 1; k <= BullEyes::SLOTS; ++k) eyes().slot(k)->setActive(k == i);
        eyes().visibleBullEye = eyes().slot(i);
        eyes().slot(i)->transform().setLocalScale(Vec3::one() * eyes()._scaleForLeague);
        return target();
    }
    GameSession& session() { return *GameSession::instance.get(); }
    eng::Rigidbody& ballRig() { return *KickSceneObjects::ball()->getComponent<eng::Rigidbody>(); }
    /** The ball at p with velocity v, kicked or not. */
    void fly(const Vec3& p, const Vec3& v, bool kicked = true) {
        ballRig().setPosition(p);
        ballRig().setVelocity(v);
        ballRig().setAngularVelocity({});
        KickSceneObjects::ball()->getComponent<Ball>()->reset();
        session().shooted = kicked;
        session().playerControlTime = 1;
    }
    /** The launch velocity of a kicked ball from p that meets the point c at speed (the ball's own
     *  fall of 0.22 m/s a step included). */
    static Vec3 aimAt(const Vec3& p, const Vec3& c, float speed) {
        const Vec3 flat(c.x - p.x, 0, c.z - p.z);
        const Vec3 dir = flat.normalized();
        const float dt = 0.02f;
        const int n = std::max(1, static_cast<int>(std::round(flat.magnitude() / (speed * dt))));
        const float vy = ((c.y - p.y) / dt + Ball::FALL_PER_STEP * n * (n + 1) / 2.0f) / n;
        return dir * (flat.magnitude() / (n * dt)) + Vec3(0, vy, 0);
    }
};

}  // namespace bulleye_test
