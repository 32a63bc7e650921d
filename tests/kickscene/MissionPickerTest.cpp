// The mission picker's level rows, page locking, and the picture tutorial
// that challenge level 21 opens once.
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include "KickFixture.h"
#include "core/Cookie.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/TutoImageView.h"

using eng::Object;

// Works through stored state: page stars in Cookie, the picture's key in Prefs, and the current
// AttemptSession that a scene load starts from. The page test zeroes its stars before and after,
// the row test reads the text of freshly instantiated rows, and the tutorial test loads the kick
// scene repeatedly. TearDown restores the clock and removes the key, so neither reaches the next
// test.
class MissionPicker : public KickFixture {
protected:
    void TearDown() override {
        // A failed ASSERT can leave a test before close() runs, so the time scale is put back
        // here, ahead of the base teardown.
        eng::Time::setTimeScale(1);
        eng::Prefs::deleteKey("imageTuto0");
        KickFixture::TearDown();
    }
    /** Opens the kick scene on a level of a mode, without the scene's own start level. */
    void open(GameMode mode, int level) {
        AttemptSession::current().mode = mode;
        AttemptSession::current().canUseForceLevel = false;
        AttemptSession::current().level = level;
        h.loadScene("KickScene");
        h.step(2);
    }
    static bool pictureOpen() { return Object::findObjectOfType<TutoImageView>() != nullptr; }
};

TEST_F(MissionPicker, PagesOpenOneAfterAnotherByStars) {
    for (int p = 1; p <= 4; ++p) Cookie::setPageStar(p, 0);
    EXPECT_TRUE(Cookie::unlocked(1));
    EXPECT_FALSE(Cookie::unlocked(2));
    Cookie::setPageStar(1, 1);
    EXPECT_TRUE(Cookie::unlocked(2));
    EXPECT_FALSE(Cookie::unlocked(3));  // a star on page 1 opens page 2 only
    Cookie::setPageStar(2, 3);
    EXPECT_TRUE(Cookie::unlocked(3));
    for (int p = 1; p <= 4; ++p) Cookie::setPageStar(p, 0);
}

TEST_F(MissionPicker, LevelRowsShowTheNumberGreyWhenTheLevelIsMissing) {
    h.loadScene("StartScene");
    h.step(1);
    auto row = [&](int level) {
        Object* o = eng::Templates::instantiate("ui/MissionRender");
        auto* r = o->getComponent<MissionRender>();
        r->setData(MissionVO(level));
        h.step(2);
        return o->find("lvTxt")->getComponent<eng::ui::Text>();
    };
    // Guards the premise: the black colour below means something only if level 1 has data.
    ASSERT_NE(LevelManager::instance().getDataByLevel(1), nullptr);
    eng::ui::Text* there = row(1);
    EXPECT_EQ(there->text(), "1");
    EXPECT_EQ(there->color, eng::Color::black());
    eng::ui::Text* missing = row(9999);
    EXPECT_EQ(missing->text(), "9999");
    EXPECT_NE(missing->color, eng::Color::black());
}

TEST_F(MissionPicker, LevelTwentyOneShowsThePictureOnceAndOnlyInChallenges) {
    eng::Prefs::deleteKey("imageTuto0");
    open(GameMode::LEAGUE, 21);
    EXPECT_FALSE(pictureOpen());
    open(GameMode::ACADEMY, 21);
    EXPECT_FALSE(pictureOpen());
    open(GameMode::CHALLANGE, 20);
    EXPECT_FALSE(pictureOpen());
    // The three refused openings each miss one condition, mode or level, and must not use up the
    // single showing.
    EXPECT_FALSE(eng::Prefs::hasKey("imageTuto0"));
    open(GameMode::CHALLANGE, 21);
    ASSERT_TRUE(pictureOpen());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // the scene waits while the picture is open
    EXPECT_TRUE(eng::Prefs::hasKey("imageTuto0"));
    Object::findObjectOfType<TutoImageView>()->close();
    h.step(1);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    // Same mode and level as before; only the stored key now keeps the picture shut.
    open(GameMode::CHALLANGE, 21);
    EXPECT_FALSE(pictureOpen());
}
