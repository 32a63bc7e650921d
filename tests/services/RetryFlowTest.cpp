// A lost career chance through the real inputs, headless: the kick goes
// wide, the retry offer comes up free in the first rounds, a tap takes it,
// and the same chance is played again with the retry counted.
#include "ServicesTestKit.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/AttemptSession.h"
#include "services/ui/RewindView.h"
#include "tests/kickscene/KickInputFixture.h"

namespace {

class RetryFlow : public KickInputFixture {};

TEST_F(RetryFlow, ALostChanceIsOfferedTakenAndPlayedAgain) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = 1;
    career->round = 2;
    CookieForLeague::setCurrentLeagueData(career);
    withOutcome = true;
    withContinue = true;
    auto chance = situation(KickType::PENALTY, CamType::FORWARD, {0, 0, 0.5f});
    loadWith(chance);
    h.step(14);
    AttemptSession::current().retryTime = 0;
    // A soft kick far wide of the post.
    const eng::Vec3 b = ballObj().transform().position();
    const eng::Vec3 wide = eng::Vec3(GameConfig::doorPos.x + 12 - b.x, 0, GameConfig::doorPos.z - b.z).normalized();
    pullFor(wide, 3.0f);
    ASSERT_NE(panel(), nullptr);
    h.step(6);
    tapBall({0, 0});
    ASSERT_TRUE(h.runUntil([&] { return session().isLose(); }, 6)) << "the wide kick loses";
    ASSERT_TRUE(h.runUntil([] { return eng::Object::findObjectOfType<RewindView>() != nullptr; }, 3));
    RewindView* offer = eng::Object::findObjectOfType<RewindView>();
    EXPECT_TRUE(offer->object().find("Panel/price/free")->activeSelf()) << "free in round 2";
    eng::Weak<GameSession> before = GameSession::instance;
    h.runFor(1.0f);  // zoomed in, taking touches (the countdown runs 1.6 s)
    svctest::tapUI(h, offer->object().find("Panel/btns/rewindBtn"));
    ASSERT_TRUE(h.runUntil([&] { return !before && GameSession::instance.get(); }, 1)) << "the kick scene again";
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_EQ(AttemptSession::current().retryTime, 1);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::LEAGUE);
    h.step(2);
    EXPECT_EQ(InitScene::instance->levelData(), chance.get()) << "the same chance";
    EXPECT_EQ(career->gems, 0);
    EXPECT_EQ(career->usedGems, 0) << "nothing paid for a free retry";
}

}  // namespace
