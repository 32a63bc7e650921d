// The small components templates carry: badges and hints with their rules,
// the delayed reveal, the removals, and the motions.
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Style.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BlockCanvas.h"
#include "core/ui/behaviours/Badges.h"
#include "core/ui/behaviours/Motions.h"
#include "core/ui/behaviours/Shaker.h"
#include "modes/EventConfProxy.h"
#include "modes/EventUtil.h"
#include "services/GMTTimer.h"
#include "simulation/StatisticsUtil.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace eng::ui;

namespace {

// Seconds in a day, the unit of the server clock and of the times stored in a career.
constexpr double DAY = 86400;

// The harness moves the frames on, while the career, network clock, event list and debug switch
// are shared state that outlives a test, so TearDown puts them back.
struct Behaviours : ::testing::Test {
    test::Harness h;
    // The record returned is the same one installed as current, so a test can change it afterwards
    // and the running components see the change.
    std::shared_ptr<LeagueStatusVO> career(int season, int round) {
        auto r = std::make_shared<LeagueStatusVO>();
        r->season = season;
        r->round = round;
        CookieForLeague::setCurrentLeagueData(r);
        return r;
    }
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        GMTTimer::resetNetworkTime();
        EventConfProxy::reset();
        GameConfig::IS_DEBUG = false;
    }
    Object* element(const std::string& name = "E") { return Style::element(name, &Style::canvas("C")->object()); }
};

// These badges hide by turning their group transparent rather than by deactivating the object, so
// they go on checking and can reappear. The object must already have its CanvasGroup.
float badgeAlpha(Object* o) {
    return o->getComponent<CanvasGroup>()->alpha;
}

}  // namespace

TEST_F(Behaviours, TheActivityBadgeWaitsForTheFourthRoundAndTheNetworkClock) {
    GMTTimer::setNetworkTime(1.6e9);
    auto r = career(1, 3);
    r->lastTrainTime = 1.6e9 - 2 * DAY;          // the training run is due
    r->lastGotDailyAwardTime = 1.6e9 - 2 * DAY;  // and so is the award
    Object* badge = element();
    badge->addComponent<ShowWhenHaveActivity>();
    h.step();
    EXPECT_EQ(badgeAlpha(badge), 0.0f);
    h.runFor(0.3f);
    EXPECT_EQ(badgeAlpha(badge), 0.0f) << "season 1, round 3: still quiet";
    r->round = 4;
    // The badge looks again only at intervals, so the wait is slightly longer than the 2 s within
    // which it must react.
    h.runFor(2.05f);
    EXPECT_EQ(badgeAlpha(badge), 1.0f) << "from round 4 it shows within 2 s";
    // Only the daily award due (the run was today): still shown; neither due: hidden.
    r->lastTrainTime = GMTTimer::nowServerSeconds() - 60;
    EXPECT_TRUE(ShowWhenHaveActivity::haveActivity());
    r->lastGotDailyAwardTime = GMTTimer::nowServerSeconds() - 60;
    EXPECT_FALSE(ShowWhenHaveActivity::haveActivity());
    // This makes the training run due again, so that the false results below can come only from
    // the missing clock.
    r->lastTrainTime = 0;
    // Without the network clock only an event match could show it, and events need the clock too.
    GMTTimer::resetNetworkTime();
    EXPECT_FALSE(ShowWhenHaveActivity::trainingReady());
    EXPECT_FALSE(ShowWhenHaveActivity::haveActivity());
    h.runFor(2.05f);
    EXPECT_EQ(badgeAlpha(badge), 0.0f);
}

TEST_F(Behaviours, EventsCountWhenListedOpenUnfinishedAndThePlayerIsLevelTen) {
    GMTTimer::setNetworkTime(1.7e9);
    auto r = career(2, 1);
    // Exactly the experience at which level 10 begins; one point less is level 9, as the first
    // case below uses.
    r->exp = ExpUtil::getExp(10);
    EventVO e;
    e.id = "derby";
    // Changes the end time of the one event and replaces the whole published list with it.
    auto publish = [&](double endSeconds) {
        e.endSeconds = endSeconds;
        EventConfProxy::instance().setEvents({e});
    };
    publish(1.7e9 + DAY);
    EXPECT_TRUE(ShowWhenHaveEvent::eventOpen());
    // Each entry breaks a single condition, so a failure points at the rule that was not applied.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"level 9", [&] { r->exp = ExpUtil::getExp(10) - 1; }},
        {"ended", [&] { publish(1.7e9 - 1); }},
        {"already played",
         [&] {
             // The finished entry carries the id of the published event, which closes it although
             // its time has not run out.
             r->finishedEvents.push_back({"derby", 2, 1, 5});
         }},
        {"list not loaded", [&] { EventConfProxy::reset(); }},
        {"no clock", [&] { GMTTimer::resetNetworkTime(); }},
        {"no career", [&] { CookieForLeague::clearCurrentLeagueData(); }},
    };
    for (const Case& c : cases) {
        // Back to an open event, then one change closes it.
        r->exp = ExpUtil::getExp(10);
        GMTTimer::setNetworkTime(1.7e9);
        publish(GMTTimer::nowServerSeconds() + DAY);
        r->finishedEvents.clear();
        CookieForLeague::setCurrentLeagueData(r);
        ASSERT_TRUE(ShowWhenHaveEvent::eventOpen()) << c.what;
        c.change();
        EXPECT_FALSE(ShowWhenHaveEvent::eventOpen()) << c.what;
    }
    // The event badge follows.
    CookieForLeague::setCurrentLeagueData(r);
    GMTTimer::setNetworkTime(1.7e9);
    r->finishedEvents.clear();
    r->exp = ExpUtil::getExp(12);
    publish(GMTTimer::nowServerSeconds() + DAY);
    Object* badge = element();
    badge->addComponent<ShowWhenHaveEvent>();
    h.step(2);
    EXPECT_EQ(badgeAlpha(badge), 1.0f);
    EventConfProxy::instance().setEvents({});
    h.runFor(2.05f);
    EXPECT_EQ(badgeAlpha(badge), 0.0f);
}

TEST_F(Behaviours, LevelsAndFreeSkillPoints) {
    // Each pair of neighbouring values straddles a threshold: 99 is still level 1 and 100 is level
    // 2. Negative experience gives level 0, and the level stops at 150 from 277748 on.
    struct Case {
        int exp, level;
    } levels[] = {{-1, 0},    {0, 1},      {99, 1},       {100, 2},      {211, 2},     {212, 3},
                  {1668, 10}, {32548, 50}, {277747, 149}, {277748, 150}, {999999, 150}};
    for (const Case& c : levels) EXPECT_EQ(ExpUtil::getLevel(c.exp), c.level) << c.exp;
    auto r = career(1, 1);
    r->exp = ExpUtil::getExp(7);  // level 7: six points earned
    r->skill.power = 14;          // 29 skill values spent make five points (integer division)
    r->skill.spin = 15;
    // Six points earned less 29 / 5 = 5 spent leaves 1.
    EXPECT_EQ(StatisticsUtil::enableSkills(*CookieForLeague::currentLeagueData()), 1);
    Object* dot = element();
    dot->addComponent<ShowWhenHaveSkillPoints>();
    h.step(2);
    EXPECT_TRUE(dot->activeSelf());
    r->skill.spin = 16;  // 30 values: six points spent, none free
    // A second object shows what a newly added component decides. Here the whole object is
    // switched off, not just faded as the badges are.
    Object* dot2 = element();
    dot2->addComponent<ShowWhenHaveSkillPoints>();
    h.step(2);
    EXPECT_FALSE(dot2->activeSelf());
}

TEST_F(Behaviours, ThePolishObjectAndTheOneOffHints) {
    struct Case {
        const char* locale;
        bool flag, debug, visible;
    } cases[] = {{"pl_PL.UTF-8", true, false, true}, {"en_GB", true, false, false}, {"en_GB", true, true, true},
                 {"pl", false, false, false},        {"de_DE", false, false, true}, {"plt", false, false, true}};
    // With the flag set the object shows for Polish or in debug mode, and without it for other
    // languages. The language code has to be exactly "pl", whatever region follows, so "plt"
    // counts as another language.
    for (const Case& c : cases) {
        Device::overrideSystemLanguage(c.locale);
        GameConfig::IS_DEBUG = c.debug;
        Object* o = element();
        // The flag is assigned after the component is added, so the decision has to wait for the
        // frames that follow.
        o->addComponent<ShowWhenPolish>()->needShowWHenPolish = c.flag;
        h.step(2);
        EXPECT_EQ(o->activeSelf(), c.visible) << c.locale << " flag " << c.flag << " debug " << c.debug;
    }
    Object* shop = element();
    shop->addComponent<ShopHint>();
    h.step(2);
    EXPECT_TRUE(shop->activeSelf());
    // Once the pack is marked as seen, a hint added later hides itself.
    Cookie::setSeeWCPack(true);
    Object* shop2 = element();
    shop2->addComponent<ShopHint>();
    h.step(2);
    EXPECT_FALSE(shop2->activeSelf());

    // The team-info hint: from round 8 of a career, until dismissed.
    auto hint = [&] {
        Object* o = element();
        auto* c = o->addComponent<CanSeeTeamInfoHint>();
        h.step(2);
        return c;
    };
    EXPECT_FALSE(hint()->object().activeSelf()) << "no career";
    career(1, 7);
    EXPECT_FALSE(hint()->object().activeSelf()) << "round 7";
    career(1, 8);
    CanSeeTeamInfoHint* shown = hint();
    EXPECT_TRUE(shown->object().activeSelf());
    shown->onClick();
    EXPECT_FALSE(shown->object().activeSelf());
    EXPECT_TRUE(Cookie::teamInfoHint());
    // The career is still at round 8, so it is the stored dismissal that keeps the new hint
    // hidden.
    EXPECT_FALSE(hint()->object().activeSelf()) << "dismissed for good";
}

TEST_F(Behaviours, RotateBtnTurnsOnceForTwoQuickClicks) {
    Button* b = Style::button(&Style::canvas("C")->object(), "flip", "");
    b->object().addComponent<RotateBtn>();
    h.step(2);
    b->press();
    EXPECT_FALSE(b->interactable);
    h.runFor(0.2f);
    // Had this click counted, the button would still be turning or have gone past 180 degrees at
    // the 0.5 s mark checked below.
    b->press();  // ignored: the button is off while it turns
    h.runFor(0.3f);
    EXPECT_TRUE(b->interactable);
    EXPECT_NEAR(std::fabs(b->transform().localEulerAngles().z - 180.0f), 0.0f, 0.5f);
}

TEST_F(Behaviours, TheShakerRattlesHarderThenOpensAndGoes) {
    SoundManager::addToScene();
    Image* box = Style::image(&Style::canvas("C")->object(), "box", Color::white());
    auto* s = box->object().addComponent<Shaker>();
    // The shaker destroys its own object at the end, so a weak handle is needed to ask whether it
    // still exists.
    Weak<Object> wb(&box->object());
    h.runFor(0.1f);
    EXPECT_TRUE(s->_started);
    h.runFor(1.0f);
    EXPECT_LT(box->color.a, 1.0f) << "fading out";
    EXPECT_LE(s->radius, Shaker::MAX_RADIUS);
    h.runFor(2.3f);
    // By now 3.4 s have passed. The component may be read only while its object lives, hence the
    // stop here before the volume is checked; by 3.7 s the object must be gone.
    ASSERT_TRUE(wb);
    EXPECT_LE(s->_vol, Shaker::MAX_VOL) << "the rattle's volume factor is capped";
    h.runFor(0.3f);
    EXPECT_FALSE(wb);
}

TEST_F(Behaviours, TheShakerRattlesOnEverySecondFrame) {
    Image* box = Style::image(&Style::canvas("C")->object(), "box", Color::white());
    auto* s = box->object().addComponent<Shaker>();
    h.runFor(0.1f);
    ASSERT_TRUE(s->_started);
    // Values are taken only once the shaking has begun, so the growth is measured from there and
    // not from the moment the component was added.
    const int frame0 = s->frame;
    const float vol0 = s->_vol, pitch0 = s->_pitch;
    // An even number of frames holds exactly 70 rattles whichever frame the count starts on, so
    // volume and pitch each grow by 70 steps.
    h.step(140);
    EXPECT_EQ(s->frame, frame0 + 140);
    EXPECT_NEAR(s->_vol, vol0 + 70 * Shaker::VOL_GROWTH, 1e-4f);
    EXPECT_NEAR(s->_pitch, pitch0 + 70 * Shaker::PITCH_GROWTH, 1e-4f);
    EXPECT_NEAR(s->radius, Shaker::MAX_RADIUS, 1e-4f);
    // Never farther from home than the reach allows.
    EXPECT_LE((box->transform().localPosition() - s->_orgPos).magnitude(), Shaker::MAX_RADIUS + 1e-3f);
}

TEST_F(Behaviours, TheScrollingListTheLoadingBallTheTurningPictureAndTheBar) {
    ScrollRect* sr = Style::scrollView(&Style::canvas("C")->object(), "List");
    // Twenty rows of 80 make 1600 units of content in a view 300 high, which leaves plenty to
    // scroll.
    sr->getComponent<RectTransform>()->setSizeDelta({400, 300});
    for (int i = 0; i < 20; ++i) {
        Image* row = Style::image(&sr->content()->object(), "row", Color::white());
        row->object().addComponent<LayoutElement>()->preferredHeight = 80;
    }
    auto* toBottom = sr->object().addComponent<ScrollListToBottom>();
    // The layout needs to run before a scroll position means anything, as it depends on the
    // content's height.
    h.step(2);
    sr->setVerticalNormalizedPosition(1);
    toBottom->scroll();
    h.runFor(0.05f);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.0f, 1e-3f) << "waits 0.1 s";
    // At 0.3 s in total the list must be on its way, neither at the top (1) nor at the bottom (0),
    // which tells a glide from a jump.
    h.runFor(0.25f);
    const float mid = sr->verticalNormalizedPosition();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    h.runFor(0.3f);
    EXPECT_EQ(sr->verticalNormalizedPosition(), 0.0f);

    // A list that still fits its view stays where it is, at its top.
    ScrollRect* fits = Style::scrollView(&Style::canvas("C3")->object(), "Short");
    fits->getComponent<RectTransform>()->setSizeDelta({400, 300});
    // Three rows take 240 of the 300 units, so there is nothing to scroll.
    for (int i = 0; i < 3; ++i) {
        Image* row = Style::image(&fits->content()->object(), "row", Color::white());
        row->object().addComponent<LayoutElement>()->preferredHeight = 80;
    }
    auto* shortToBottom = fits->object().addComponent<ScrollListToBottom>();
    h.step(2);
    const float top = fits->content()->anchoredPosition().y;
    shortToBottom->scroll();
    // Every frame is checked, since a list that moved and then returned would pass a check made
    // only at the end.
    for (int i = 0; i < 40; ++i) {
        h.step();
        ASSERT_NEAR(fits->content()->anchoredPosition().y, top, 0.5f) << "frame " << i;
    }

    Image* ball = Style::image(&Style::canvas("C2")->object(), "ball", Color::white());
    ball->object().addComponent<LoadingBallRotate>();
    // The bounds start at opposite ends so that the first frame replaces them. Over 80 frames the
    // ball has to fade down to about 0.3 and come back nearly opaque.
    float lo = 1, hi = 0;
    for (int i = 0; i < 80; ++i) {
        h.step();
        lo = std::min(lo, ball->color.a);
        hi = std::max(hi, ball->color.a);
    }
    EXPECT_GE(lo, 0.3f - 1e-4f);
    EXPECT_LT(lo, 0.35f);
    EXPECT_GT(hi, 0.95f);

    Image* rays = Style::image(&Style::canvas("C3")->object(), "rays", Color::white());
    rays->object().addComponent<UIRotateZ>();
    // The picture is transparent as soon as the component is added, before any frame runs, so it
    // cannot flash up before fading in.
    EXPECT_EQ(rays->color.a, 0.0f);
    h.runFor(1.2f);
    EXPECT_NEAR(rays->color.a, 1.0f, 1e-3f);
    EXPECT_LT(rays->transform().localEulerAngles().z, 360.0f);
    // Angles read back between 0 and 360, so a turn of -8 degrees appears as 352.
    EXPECT_GT(rays->transform().localEulerAngles().z, 350.0f) << "turning the negative way";

    Object* bar = element("bar");
    for (int i = 0; i < 5; ++i) Style::image(bar, "cell", Color::white());
    auto* d = bar->addComponent<DifficultyBar>();
    // Two separate sprites, compared by pointer below, tell the cells apart: difficulty 3 gives
    // the good one to cells 0 to 2 and the bad one to cells 3 and 4.
    d->good = std::make_shared<Sprite>();
    d->bad = std::make_shared<Sprite>();
    d->setDifficulty(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(bar->child(i)->getComponent<Image>()->sprite, i < 3 ? d->good : d->bad) << i;
}
