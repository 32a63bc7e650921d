#pragma once
// A headless kick scene for tests: the game registered, a fresh session of
// attempts, and a situation of the test's choosing.
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/PutPlayer.h"
#include "kickscene/scene/TouchToContinue.h"

#include <gtest/gtest.h>
#include <memory>

/** A fresh start's session of attempts (nothing launched yet) and no career. */
inline void resetSession() {
    AttemptSession::launch(AttemptSession{});
    CookieForLeague::clearCurrentLeagueData();
}

class KickFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        game::registerGame();
    }
    void TearDown() override { resetSession(); }

    /** Loads "KickScene" with a league situation d (so any camera and kind can be set) and runs
     *  the set-up frames. Unless the test asks for them (withPeople, withOutcome) the scene has the
     *  ball, the cameras and the keeper only: nobody is placed and no outcome is decided. */
    void loadWith(std::shared_ptr<LevelData> d) {
        AttemptSession::current().mode = GameMode::LEAGUE;
        AttemptSession::current().league.current = std::move(d);
        h.loadScene("KickScene");
        trimScene(withPeople, withOutcome, withContinue);
        h.step(2);
    }
    /** Switches off the placing of the people, the attempt's outcome and/or the continue step of
     *  the scene just loaded (before its first frame). */
    static void trimScene(bool people, bool outcome, bool cont = false) {
        if (!people)
            if (auto* p = eng::Object::findObjectOfType<PutPlayer>()) p->setEnabled(false);
        if (!outcome) {
            if (auto* c = eng::Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
            if (auto* c = eng::Object::findObjectOfType<KickResultSound>()) c->setEnabled(false);
        }
        if (!cont)
            if (auto* c = eng::Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
    }
    bool withPeople = false;
    bool withOutcome = false;
    bool withContinue = false;
    static std::shared_ptr<LevelData> situation(KickType k, CamType c, eng::Vec3 ball = {0, 0, 0.5f}) {
        auto d = std::make_shared<LevelData>();
        d->kickType = k;
        d->camType = c;
        d->ballPos = ball;
        d->haveKeeper = true;
        return d;
    }
    GameSession& session() { return *GameSession::instance.get(); }
    eng::Object& ballObj() { return *KickSceneObjects::ball(); }
    Ball& ball() { return *ballObj().getComponent<Ball>(); }
    eng::Rigidbody& ballRig() { return *ballObj().getComponent<eng::Rigidbody>(); }
    /** Starts a kick: the ball at p with velocity v, the shot under way. */
    void kick(const eng::Vec3& p, const eng::Vec3& v, const eng::Vec3& spin = {}) {
        ballRig().setPosition(p);
        ballRig().setVelocity(v);
        ballRig().setAngularVelocity(spin);
        ball().reset();
        session().shooted = true;
        session().playerControlTime = 1;
    }

    eng::test::Harness h;
};
