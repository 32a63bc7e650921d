// The wind: its push on the ball by height, the display and the one-time
// tutorial of the first windy training level.
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include "KickFixture.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/KickSceneBuilder.h"
#include "kickscene/scene/wind/WindAffectBall.h"
#include "kickscene/scene/wind/WindPanel.h"
#include "kickscene/scene/wind/WindTuto.h"
#include "modes/AcademyLevelManager.h"

using eng::Vec3;

TEST(WindForce, ShareOfThePushByHeightAboveTheGround) {
    const float r = KickSceneBuilder::BALL_RADIUS;
    const std::pair<float, float> rows[] = {{0.0f, 0.0f},   {0.3f, 0.0f}, {0.55f, 0.0f}, {0.54f, 0.0f},
                                            {0.56f, 0.06f}, {1.0f, 0.5f}, {1.5f, 1.0f},  {6.0f, 1.0f}};
    for (auto [above, share] : rows) EXPECT_NEAR(WindAffectBall::heightShare(above + r, r), share, 1e-4) << above;
}

class WindScene : public KickFixture {
protected:
    std::shared_ptr<LevelData> windy(const Vec3& wind) {
        auto d = situation(KickType::NORMAL, CamType::FORWARD);
        d->wind = wind.magnitude();
        d->windVel = wind;
        return d;
    }
    /** x speed gained over one physics step by a ball at a height above the ground. */
    float pushAt(float above, bool affect = true) {
        const float r = KickSceneBuilder::BALL_RADIUS;
        kick({0, above + r, 20}, {0, 0, 0});
        ball().affectByWind = affect;
        h.step(1, eng::Time::fixedDeltaTime());
        return ballRig().velocity().x;
    }
    eng::Object* find(const std::string& name) { return eng::Object::findByName(name); }
};

TEST_F(WindScene, PushGrowsWithHeightAndStopsForALowOrUnaffectedBall) {
    loadWith(windy({1, 0, 0}));
    ASSERT_NE(eng::Object::findObjectOfType<WindAffectBall>(), nullptr);
    // Full push: windVel × 0.025 N on an 11 g ball for one 0.02 s step.
    const float full = 0.025f / KickSceneBuilder::BALL_MASS * eng::Time::fixedDeltaTime();
    EXPECT_NEAR(pushAt(3.0f), full, full * 0.1f);
    EXPECT_NEAR(pushAt(1.0f), full * 0.5f, full * 0.1f);
    EXPECT_NEAR(pushAt(0.4f), 0.0f, 1e-5);
    EXPECT_NEAR(pushAt(3.0f, false), 0.0f, 1e-5);  // a dribbled ball or a pass that reached its man
}

TEST_F(WindScene, NoWindSwitchesTheWindAndItsDisplayOff) {
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    EXPECT_EQ(eng::Object::findObjectOfType<WindAffectBall>(), nullptr);
    eng::Object* panel = find("WindPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->find("Panel")->activeSelf());
}

TEST_F(WindScene, ArrowTurnsToTheWindAndTheFanSpins) {
    loadWith(windy({0, 0, 0.8f}));
    eng::Object* panel = find("WindPanel")->find("Panel");
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_NEAR(WindPanel::arrowAngle({0, 0, 1}), 90.0f, 1e-4);
    EXPECT_NEAR(WindPanel::arrowAngle({-1, 0, 0}), 180.0f, 1e-4);
    Vec3 along = panel->find("arrow")->transform().localRotation() * Vec3(1, 0, 0);
    EXPECT_NEAR(along.y, 1.0f, 1e-4);  // the arrow's tip turned to the top of the screen
    eng::Quat before = panel->find("fan")->transform().localRotation();
    h.step(10);
    EXPECT_FALSE(panel->find("fan")->transform().localRotation() == before);
}

TEST_F(WindScene, TutorialOnlyOnTheFirstWindyTrainingLevel) {
    eng::Prefs::deleteKey("wind_tuto1");
    // League wind: no tutorial.
    loadWith(windy({0.5f, 0, 0.5f}));
    EXPECT_EQ(find("WindTuto"), nullptr);
    EXPECT_FALSE(eng::Prefs::hasKey("wind_tuto1"));
    // A calm training level, then a windy one.
    AttemptSession::current().mode = GameMode::ACADEMY;
    h.loadScene("KickScene");
    h.step(2);
    LevelData* lv =
        AcademyLevelManager::getLevelData(AttemptSession::current().trainingLevels, AttemptSession::current().level);
    lv->kickType = KickType::NORMAL;
    lv->wind = 0;
    lv->windVel = {};
    h.loadScene("KickScene");
    h.step(2);
    EXPECT_EQ(find("WindTuto"), nullptr);
    lv->wind = 0.6f;
    lv->windVel = {0.6f, 0, 0};
    h.loadScene("KickScene");
    h.step(2);
    ASSERT_NE(find("WindTuto"), nullptr);
    EXPECT_TRUE(eng::Prefs::hasKey("wind_tuto1"));  // stored at once
    // A tap does not close it; a drag of more than 30 px does.
    h.tap({270, 300});
    h.step(2);
    EXPECT_NE(find("WindTuto"), nullptr);
    h.pointerDown({270, 300});
    h.step(1);
    h.pointerMove({270, 320});
    h.step(1);
    EXPECT_NE(find("WindTuto"), nullptr);
    h.pointerMove({270, 340});
    h.step(2);
    h.pointerUp({270, 340});
    EXPECT_EQ(find("WindTuto"), nullptr);
    // Seen once: never again.
    h.loadScene("KickScene");
    h.step(2);
    EXPECT_EQ(find("WindTuto"), nullptr);
}
