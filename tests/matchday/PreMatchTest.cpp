// The pop-ups around a match: the pre-match confirmation (energy, shoes, the equip hint, an event's
// gems, the way back) and the goal-attempt offer (price, countdown, ticks, gems, the shop), and the
// five-star rating.

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

#include "MatchViewFixture.h"
#include "career/ui/LeagueMainView.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/data/World.h"
#include "core/ui/MatchDayArt.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/TeamStarBar.h"
#include "matchday/ui/UseGTCDView.h"
#include "modes/ui/EventView.h"
#include "progression/ui/AddEnergyView.h"
#include "progression/ui/ItemView.h"
#include "services/GMTTimer.h"

using namespace matchview;

namespace {

// One entry of the shoe table. Entries differ in nothing but the id, so the slot tests depend just
// on which shoes are owned and worn.
std::string shoe(int id) {
    return eng::cat("<item><id>", id,
                    "</id><coin>1</coin><gems>0</gems><rounds>9</rounds><totalSeconds>0</totalSeconds>",
                    "<enabled>1</enabled><power>1</power></item>");
}

}  // namespace

// Adds the pre-match pop-up to the match fixture. The pointer is a plain one to the pop-up made
// last, and it must not be used once that pop-up has closed and been destroyed; a test that looks
// at it later needs a weak reference.
class PreMatch : public MatchView {
protected:
    ConfirmNextMatchView* pre = nullptr;
    void confirm(const EncounterVO& evo, int cost = 0) {
        // The encounter goes into the session before the pop-up is created, because create is
        // given nothing but the price.
        LeagueSession::instance().setEvo(std::make_shared<EncounterVO>(evo));
        pre = ConfirmNextMatchView::create(cost);
        ASSERT_NE(pre, nullptr);
        h.step(2);
    }
    // Reads the element's own active flag, whatever its parents' state. A path that finds nothing
    // counts as not shown.
    bool shown(const std::string& path) const {
        eng::Object* o = pre->object().find(path);
        return o && o->activeSelf();
    }
    // Looked up afresh on each call, since the match view appears some time after Start; null
    // until then.
    static MatchSimulateView* matchView() { return eng::Object::findObjectOfType<MatchSimulateView>(); }
};

// The value counts half stars: 7 is three full and one half, which leaves one empty. Values
// outside 0 to 10 are clamped, so 11 draws like 10 and -2 like 0.
TEST(TeamStars, HalfStarsAndClamping) {
    eng::test::Harness h;
    TeamStarBar* bar = TeamStarBar::build(nullptr, "stars", 30);
    struct Case {
        int value;
        int full, half;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {7, 3, 1}, {9, 4, 1}, {10, 5, 0}, {11, 5, 0}, {-2, 0, 0}};
    for (const Case& c : cases) {
        bar->setStar(c.value);
        int full = 0, half = 0, empty = 0;
        for (int i = 0; i < TeamStarBar::STARS; ++i) {
            // Each comparison adds 0 or 1. Since the three expected counts add up to STARS, a star
            // with some other sprite fails the check.
            auto& s = bar->object().child(i)->getComponent<eng::ui::Image>()->sprite;
            full += s == bar->fullStar;
            half += s == bar->halfStar;
            empty += s == bar->emptyStar;
        }
        EXPECT_EQ(full, c.full) << c.value;
        EXPECT_EQ(half, c.half) << c.value;
        EXPECT_EQ(empty, TeamStarBar::STARS - c.full - c.half) << c.value;
    }
}

TEST_F(PreMatch, NoEnergyOpensTheEnergyNoteAndSpendsNothing) {
    career->energy = 0;
    confirm(league(1, 2));
    EXPECT_TRUE(shown("Panel/energy"));
    pre->confirmStartNextMatch();
    // Longer than the 0.85 s a started match needs to open, so a missing match view means a
    // refusal and not a late start.
    h.runFor(1.2f);
    EXPECT_NE(AddEnergyView::instance.get(), nullptr);
    EXPECT_EQ(matchView(), nullptr) << "no match";
    EXPECT_EQ(career->energy, 0);
    EXPECT_FALSE(pre->hiding()) << "the pop-up stays";
    AddEnergyView::instance->onClose();
    // The unlimited-energy item: the marker goes and the match starts with the energy left as it is.
    career->haveNoLimitEnergyItem = true;
    // The flag was set straight on the career, so the pop-up must be told to redraw its marker.
    pre->refreshView();
    EXPECT_FALSE(shown("Panel/energy"));
    pre->confirmStartNextMatch();
    h.runFor(0.8f);
    EXPECT_EQ(matchView(), nullptr) << "the match opens 0.85 s after Start";
    h.runFor(0.1f);
    EXPECT_NE(matchView(), nullptr);
    EXPECT_EQ(career->energy, 0);
}

// The point is taken at the press, before the match opens: 4 becomes 3 at once, and a second press
// that counted would leave 2. The match must then carry the encounter that confirm put into the
// session.
TEST_F(PreMatch, StartSpendsOneEnergyPoint) {
    career->energy = 4;
    confirm(league(1, 2));
    pre->confirmStartNextMatch();
    pre->confirmStartNextMatch();  // a second press while it closes is ignored
    EXPECT_EQ(career->energy, 3);
    h.runFor(1.0f);
    EXPECT_NE(matchView(), nullptr);
    EXPECT_EQ(matchView()->evo.team1, 1);
}

TEST_F(PreMatch, ShoesWornAndTheEmptySlot) {
    // The table must be loaded first, so that ids 1 to 4 are known shoes when the career is given
    // them.
    ShoesConfProxy::loadFromText("<Items>" + shoe(1) + shoe(2) + shoe(3) + shoe(4) + "</Items>");
    for (int id : {1, 2, 3}) {
        // A shoe is added to the career's items before it is put on.
        career->addItem(id, GMTTimer::nowLocalSeconds());
        career->addUsingItem(World::loaded(), id, GMTTimer::nowLocalSeconds());
    }
    std::vector<std::any> slots = ConfirmNextMatchView::shoeSlots();
    // Stops the test before the indexing below if the list is shorter. An entry without a value
    // stands for an empty slot, and worn shoes come before it.
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_TRUE(slots[0].has_value() && slots[2].has_value());
    EXPECT_FALSE(slots[3].has_value()) << "one empty slot after the three";
    career->addItem(4, GMTTimer::nowLocalSeconds());
    career->addUsingItem(World::loaded(), 4, GMTTimer::nowLocalSeconds());
    EXPECT_EQ(ConfirmNextMatchView::shoeSlots().size(), 4u) << "all four worn: no empty slot";
    // The empty slot's tap reaches the pop-up, which opens the shoe shelf on top of it.
    career->removeUsingItem(4);
    confirm(league(1, 2));
    h.step(2);
    eng::Object* list = pre->object().find("Panel/shoes/listTrans");
    ASSERT_EQ(list->childCount(), 4);
    list->child(3)->getComponent<ARender>()->onClickRender();
    ItemView* shop = ItemView::instance.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab, ItemView::SHOES_TAB);
    EXPECT_TRUE(shop->showUnBoughtItemFirst && shop->isBackToConfirmStartMatchView);
    EXPECT_FALSE(pre->getComponent<eng::ui::Canvas>()->enabled()) << "hidden under the shop";
    h.runFor(1.0f);
    shop->onClose();
    // Waits for the static instance and for the object itself, as the pop-up is to be looked at
    // once the shop has really gone.
    ASSERT_TRUE(h.runUntil([] { return !ItemView::instance && !eng::Object::findObjectOfType<ItemView>(); }, 3));
    h.step();
    EXPECT_TRUE(pre->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr) << "closing the shop goes back to the pop-up";
}

// Pins the edge of the hint against this opponent of ability 75: shown at level 25, gone at 26.
// The opponent's row is written out in full to fix the numbers the hint may depend on.
TEST_F(PreMatch, TheEquipHintBeforeAHardMatch) {
    TeamsConfigProxy::loadFromText(
        "<Teams>" + team(1, 3) +
        eng::cat("<Team><id>2</id><nick>T2</nick><name>T2</name>",
                 "<ability>75</ability><abilityOrder>1</abilityOrder><kit>5</kit><leagueIndex>1_1",
                 "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>9</star><playersAttack>A",
                 "</playersAttack><playersMiddle>B</playersMiddle></Team></Teams>"));
    for (int level : {25, 26}) {
        career->exp = ExpUtil::getExp(level);
        // The level is set through experience points, so this makes sure that getExp and
        // currentLevel agree before the hint is judged.
        ASSERT_EQ(ExpUtil::currentLevel(*CookieForLeague::currentLeagueData()), level);
        confirm(league(1, 2));
        EXPECT_EQ(shown("Panel/equipHint"), level == 25) << "level " << level;
        eng::Object::destroy(&pre->object());
        h.step();
    }
}

// The three cases are too few gems (1 against 2, nothing taken), exactly enough (2 - 2 = 0) and a
// free match (5 stay 5). Gems are taken at the press, before the match view exists.
TEST_F(PreMatch, AnEventMatchCostsItsGems) {
    struct Case {
        int gems, cost;
        bool starts;
        int left;
    };
    const Case cases[] = {{1, 2, false, 1}, {2, 2, true, 0}, {5, 0, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gems << " gems, price " << c.cost);
        career->gems = c.gems;
        confirm(eventMatch(1, 2, 1, false), c.cost);
        EXPECT_TRUE(shown("Panel/hint"));
        // After a start the pop-up closes during the run below, and pre would then dangle. The
        // weak reference tells whether there is still something to destroy, which is so when the
        // start was refused.
        eng::Weak<ConfirmNextMatchView> popup(pre);
        pre->confirmStartNextMatch();
        EXPECT_EQ(career->gems, c.left);
        EXPECT_EQ(pre->hiding(), c.starts);
        h.runFor(1.0f);
        EXPECT_EQ(matchView() != nullptr, c.starts);
        // Each case must begin without a match view, or the next refusal would find the one left
        // here.
        if (MatchSimulateView* v = matchView()) eng::Object::destroy(&v->object());
        if (ConfirmNextMatchView* p = popup.get()) eng::Object::destroy(&p->object());
        h.step(2);
    }
}

TEST_F(PreMatch, BackReturnsToTheHubOrTheEventList) {
    confirm(league(1, 2));
    pre->onCancel();
    // The hub must still be missing 0.9 s after the way back is taken and be there by 1.1 s.
    h.runFor(0.9f);
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr);
    h.runFor(0.2f);
    EXPECT_NE(LeagueMainView::instance.get(), nullptr);
    eng::Object::destroy(&LeagueMainView::instance->object());
    // The event list stands on the network clock.
    GMTTimer::setNetworkTime(1.9e9);
    confirm(eventMatch(1, 2, 1, false), 2);
    pre->onCancel();
    h.runFor(1.1f);
    EXPECT_NE(eng::Object::findObjectOfType<EventView>(), nullptr);
    GMTTimer::resetNetworkTime();
}

// Opens a match and puts the goal-attempt offer over it. The offer is held weakly because it goes
// away by itself when it is declined or bought, and the tests read that from the reference turning
// empty.
class Offer : public MatchView {
protected:
    eng::Weak<UseGTCDView> offer;
    void show(const EncounterVO& evo) {
        open(evo);
        // Puts the match into its waiting state by hand, so a test can see the answer, or the loss
        // of the offer, clear it.
        sim->needWaitGT = true;
        offer = UseGTCDView::create(evo);
        ASSERT_TRUE(offer);
        h.step(2);
    }
    std::string price() const {
        return offer->object().find("Panel/price/gtTxt")->getComponent<eng::ui::Text>()->text();
    }
    // The countdown's slider value, which is 0 while no countdown runs.
    float bar() const { return offer->object().find("Panel/countdown")->getComponent<eng::ui::Slider>()->value(); }
};

// A chance costs 3 gems in a league match and 5 in this cup match of national teams; the label
// shows the price with a minus sign.
TEST_F(Offer, PriceByKindOfMatch) {
    show(league(1, 2));
    EXPECT_EQ(price(), "-3");
    EXPECT_FALSE(offer->object().find("Panel/flag1")->activeSelf()) << "clubs show no flags";
    EXPECT_FALSE(offer->object().find("Panel/aggPanel")->activeSelf());
    // show opens a new match and a new offer, so the first pair is removed beforehand.
    eng::Object::destroy(&offer->object());
    eng::Object::destroy(&view->object());
    h.step(2);
    EncounterVO c;
    c.team1 = 10001;
    c.team2 = 10002;
    c.cupID = 4;
    // Makes one of the two sides the user's own for the cup match.
    career->myNationalTeam = 10001;
    show(c);
    EXPECT_EQ(offer->gemsForGT(), 5);
    EXPECT_EQ(price(), "-5");
    EXPECT_TRUE(offer->object().find("Panel/flag1")->activeSelf() && offer->object().find("Panel/flag2")->activeSelf());
}

TEST_F(Offer, WithoutAnAnswerItIsDeclinedAfterItsCountdown) {
    show(league(1, 2));
    // Drops sounds played before this point, so the ticks gathered below belong to this countdown.
    eng::AudioSystem::current()->clearPlays();
    eng::Log::Capture cap;
    // Read after the two frames stepped in show, so the measured wait may be short by those
    // frames; the tolerance of 0.06 s leaves room for that.
    const double from = eng::Time::timeD();
    h.runFor(0.7f);
    EXPECT_EQ(bar(), 0) << "the countdown waits 0.8 s";
    ASSERT_TRUE(h.runUntil([this] { return !offer; }, 3));
    EXPECT_NEAR(eng::Time::timeD() - from, UseGTCDView::START_DELAY + UseGTCDView::DURATION, 0.06);
    EXPECT_FALSE(sim->needWaitGT) << "the match goes on";
    EXPECT_TRUE(cap.contains("GTViewCancel"));
    // The ticks, at least 0.25 s apart.
    std::vector<double> ticks;
    for (const auto& p : eng::AudioSystem::current()->plays())
        if (p.clip.find("dida") != std::string::npos) ticks.push_back(p.gameTime);
    // Guards the loop below, which would check nothing with fewer than two ticks. The small
    // allowance there is for floating-point rounding.
    ASSERT_GE(ticks.size(), 5u);
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 0.25 - 1e-6);
}

TEST_F(Offer, GemsBuyTheChanceAndTooFewOpenTheShop) {
    career->gems = 2;
    show(league(1, 2));
    // Runs past the 0.8 s start delay, so the countdown is under way when the shop opens and the
    // bar has to fall back to 0.
    h.runFor(1.0f);
    offer->onUse();
    ItemView* shop = ItemView::instance.get();
    ASSERT_NE(shop, nullptr) << "one gem short: the shop";
    EXPECT_EQ(shop->tab, ItemView::COINS_TAB);
    EXPECT_EQ(career->gems, 2);
    EXPECT_EQ(bar(), 0) << "the countdown stops under the shop";
    // Time under the shop must not decline the offer.
    h.runFor(3.0f);
    EXPECT_TRUE(offer);
    career->gems = 3;  // bought meanwhile
    shop->onClose();
    // The new countdown is timed from when the shop's object is gone, not from onClose. At 0.9 s
    // the bar must still be empty, and at 1.4 s it must have moved.
    ASSERT_TRUE(h.runUntil([] { return !eng::Object::findObjectOfType<ItemView>(); }, 3));
    h.runFor(0.9f);
    EXPECT_EQ(bar(), 0) << "a new countdown starts 1 s after the shop";
    h.runFor(0.5f);
    EXPECT_GT(bar(), 0);
    // With 3 gems for a price of 3 the purchase goes through at once: the gems, the wait and the
    // offer are checked without a frame in between.
    offer->onUse();
    EXPECT_EQ(career->gems, 0);
    EXPECT_FALSE(sim->needWaitGT);
    EXPECT_FALSE(offer);
    // The bought chance is looked for at the current minute, but no earlier than minute 2.
    MatchEventPtr gt = sim->eventManager()->getMatchEventByTime(std::max(2, sim->currentTime()), true, false);
    ASSERT_NE(gt, nullptr);
    EXPECT_TRUE(gt->isGoalAttempt);
}

TEST_F(Offer, GoneUnansweredTheMatchGoesOn) {
    show(league(1, 2));
    // Neither bought nor declined: the match has to be released by the loss of the object alone.
    eng::Object::destroy(&offer->object());  // as a scene load takes it
    h.step(2);
    EXPECT_FALSE(sim->needWaitGT) << "the match does not wait for an offer that is gone";
}
