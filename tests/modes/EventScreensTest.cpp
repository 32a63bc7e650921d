// The event screens as the player walks them: the list with its rows, the retry after a failed
// download, the connection prompt standing in without the network clock, a side chosen with too few
// gems (the shop's gem tab, and the list back when it closes), the pre-match pop-up and a real match
// through the kick scene to the paid result, a draw that pays nothing, and a row whose event ends
// while the list is open.
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "EventListFixture.h"
#include "career/ui/LeagueMainView.h"
#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/LeagueSession.h"
#include "core/ui/SimpleVList.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/TeamStarBar.h"
#include "modes/ui/EventMatchResultView.h"
#include "modes/ui/EventRender.h"
#include "modes/ui/EventView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/ItemView.h"
#include "services/ui/ConnectInternetView.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/LeagueRoundRunner.h"
#include "tests/matchday/MatchDayDriver.h"

namespace eventlist_test {

namespace {

// Fixed so that end dates can be worked out by hand: 2025.6.16 ends at 1750118400, which is 118400
// seconds later, and 2018.3.31 is long past.
constexpr double NOW = 1.75e9;  // 2025, on the network clock

std::string text(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<none>");
}

// Looks at the whole chain of parents, so a label inside a hidden panel counts as hidden. A path
// that does not exist gives false as well, so a false answer alone does not prove that the object
// is there.
bool shown(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    return o && o->activeInHierarchy();
}

// Leaves out rows that are inactive or hold no event, then sorts by render order, because the
// order in which the engine finds objects need not be the order on screen. Tests may therefore
// index the result from the top of the list.
std::vector<EventRender*> rows() {
    std::vector<EventRender*> out;
    for (EventRender* r : eng::Object::findObjectsOfType<EventRender>())
        if (r->object().activeInHierarchy() && r->event()) out.push_back(r);
    std::sort(out.begin(), out.end(), [](EventRender* a, EventRender* b) { return a->renderOrder < b->renderOrder; });
    return out;
}

// Searches the visible rows only, so null also means that a row was hidden and not just that its
// event is unknown. The test of an ending event waits for exactly that.
EventRender* rowOf(const std::string& id) {
    for (EventRender* r : rows())
        if (r->event()->id == id) return r;
    return nullptr;
}

/** A count-down label for seconds left when the clock was set: it may have moved on a little since. */
bool countsDown(const std::string& label, int64_t seconds) {
    // Accepts the given second and the two before it: for 30 the labels for 30, 29 and 28 all
    // pass. A label that shows more time than was left is still refused.
    for (int64_t s = seconds; s >= seconds - 2; --s)
        if (label == LM::getText("eventEndTime_", {TimeUtil::GetTimeString(s)})) return true;
    return false;
}

// Counts what the list's data holds and not the rows on screen. The two differ for a moment after
// an event ends, when its row is already hidden but the list has not been rebuilt. Without a view
// or data it is 0.
size_t listed() {
    EventView* v = EventView::instance.get();
    SimpleVList* l = v ? v->list.get() : nullptr;
    return l && l->dataProvider() ? l->dataProvider()->size() : 0;
}

/** The career scene with a career in the shipped world, the hub put away, the clock at NOW. */
struct Career {
    eng::test::Harness& h;
    matchday::MatchDay day;
    // The clock is set before the scene loads, so nothing in the scene starts without a network
    // time. The hub is closed only if it came up; the tests then assert day.ok before they touch
    // the career.
    explicit Career(eng::test::Harness& harness) : h(harness), day(harness) {
        GMTTimer::setNetworkTime(NOW);
        h.loadScene("LeagueScene");
        if (day.waitHub()) LeagueMainView::instance->onClose();
        // Gives the closing hub time to go, so that a hub found later in a test was opened by what
        // the test did.
        h.runFor(1.0f);
    }
    LeagueStatusVO& vo() { return day.vo(); }
    /** Opens the list and waits until its rows are in and it takes input. */
    EventView* openList(double now = NOW) {
        // Sets the clock again, since the steps run so far may have moved it on and the time-left
        // labels are compared with exact seconds. The view can be null, which callers have to
        // assert.
        GMTTimer::setNetworkTime(now);
        EventView* v = EventView::create();
        h.runFor(1.0f);
        return v;
    }
    bool tap(eng::Object& root, const std::string& path) {
        // Lets changes made just before, such as a new number of gems, reach the screen before the
        // tap.
        h.runFor(0.1f);
        return day.tap(root, path);
    }
    /** The slot file's record once every save has landed. */
    std::shared_ptr<LeagueStatusVO> saved() {
        // Saving runs in the background, so a read before the saver is idle could still give the
        // record from before the last save.
        day.stepUntil([] { return !BackgroundSaver::busy(); });
        return CookieForLeague::getLeagueData(CookieForLeague::current_league_name);
    }
};

}  // namespace

// Publishes one event for each kind of row: an open one between clubs, an open one between
// national teams, one already won and one long ended. The expected names, stars and texts come
// from the same team and language lookups the game uses, so the test does not depend on their
// wording.
TEST_F(EventList, ScreenRowsShowTheSidesTheRewardThePriceAndTheTimeLeft) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    Ev plain, national, won, ended;
    plain.id = "plain";
    plain.name = "Harbour Friendly";
    plain.cost = "3";
    // The last day is the 16th, so the end is the midnight that begins the 17th.
    plain.endDate = "2025.6.16";  // ends at 1750118400
    national.id = "national";
    national.team1 = "10001";
    national.team2 = "10000";
    won.id = "won";
    ended.id = "ended";
    ended.endDate = "2018.3.31";
    publish({plain, national, won, ended});
    c.vo().finishedEvents = {{"won", 3, 1, 1}};
    EventView* v = c.openList();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text(v->object(), "top/timeTxt"), LM::getText("events"));
    EXPECT_FALSE(shown(v->object(), "noEventObj"));
    EXPECT_FALSE(shown(v->object(), "retryObj"));
    // The ended event has no row; the won one stays, as done.
    ASSERT_EQ(rows().size(), 3u);
    // The rows keep the published order, so with the ended event left out the won one moves no
    // further than index 2.
    EXPECT_EQ(rows()[0]->event()->id, "plain");
    EXPECT_EQ(rows()[2]->event()->id, "won");

    eng::Object& row = rowOf("plain")->object();
    TeamVOPtr t1 = TeamsConfigProxy::instance().getTeamVOByID(1, &c.vo()),
              t2 = TeamsConfigProxy::instance().getTeamVOByID(2, &c.vo());
    EXPECT_EQ(text(row, "Panel/titleTxt"), "Harbour Friendly");
    EXPECT_EQ(text(row, "Panel/team1/team1Txt"), t1->name);
    EXPECT_EQ(text(row, "Panel/team2/team2Txt"), t2->name);
    EXPECT_FALSE(shown(row, "Panel/team1/team1Icon")) << "a club shows no flag";
    EXPECT_EQ(row.find("Panel/team1/team1Star")->getComponent<TeamStarBar>()->star(), t1->star);
    EXPECT_EQ(text(row, "Panel/award/Text"), "300");
    EXPECT_EQ(text(row, "Panel/exp/Text"), "50");
    // The price is shown as what it takes away, hence the minus before the 3.
    EXPECT_EQ(text(row, "Panel/btnsObj/btn1/cost/Text"), "-3");
    EXPECT_EQ(text(row, "Panel/btnsObj/btn1/Text"), LM::getText("playFor_", {t1->name}));
    EXPECT_EQ(text(row, "Panel/btnsObj/btn2/Text"), LM::getText("playFor_", {t2->name}));
    // The score's place holds a dash until the event is won; the won row below shows 3 and 1
    // there.
    EXPECT_EQ(text(row, "Panel/pointTxt"), "-");
    // That is 118400 seconds, a little under 33 hours, from the moment the list was opened.
    EXPECT_TRUE(countsDown(text(row, "Panel/timeTxt"), 1750118400 - 1750000000)) << text(row, "Panel/timeTxt");
    EXPECT_TRUE(shown(row, "Panel/btnsObj"));
    EXPECT_FALSE(shown(row, "Panel/doneObj"));

    eng::Object& nat = rowOf("national")->object();
    EXPECT_TRUE(shown(nat, "Panel/team1/team1Icon")) << "a national team shows its flag";
    EXPECT_EQ(text(nat, "Panel/btnsObj/btn1/cost/Text"), "-2") << "no price in the list: 2 gems";

    eng::Object& done = rowOf("won")->object();
    EXPECT_EQ(text(done, "Panel/pointTxt"), "3  :  1");
    EXPECT_EQ(text(done, "Panel/timeTxt"), LM::getText("eventDone"));
    EXPECT_TRUE(shown(done, "Panel/doneObj"));
    EXPECT_FALSE(shown(done, "Panel/btnsObj"));
    // A done event's buttons are out of reach, and its match cannot start anyway.
    rowOf("won")->startMatch(true);
    // Longer than the second that passes between a started event and its pre-match pop-up, so
    // finding none means the start was refused and not just late.
    h.runFor(1.2f);
    EXPECT_EQ(eng::Object::findObjectOfType<ConfirmNextMatchView>(), nullptr);
    EXPECT_NE(EventView::instance.get(), nullptr);
}

// Walks the states of the screen when there is no list: the retry area, a retry that fails, and a
// retry that brings a list with nothing open. Whether the button can be pressed marks the end of
// each download, so the waits below watch that instead of a fixed time.
TEST_F(EventList, ScreenWithoutAListOffersARetryThatWaitsForTheAnswer) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    EventLoader* loader = EventLoader::instance.get();
    ASSERT_NE(loader, nullptr);
    // Shortened so that an unanswered download gives up well inside the five-second waits below.
    loader->timeoutSeconds = 1.0f;
    // The download made at the start has to be over first. Otherwise it could still be running
    // when the button is tapped, and the requests counted at the end would not add up.
    runUntilReal(
        h, [loader] { return !loader->loading(); }, 5);  // the start's download: 404
    ASSERT_FALSE(proxy().inited());
    EventView* v = c.openList();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shown(v->object(), "retryObj"));
    EXPECT_FALSE(shown(v->object(), "noEventObj"));
    EXPECT_EQ(text(v->object(), "retryObj/loadingTxt"), LM::getText("noEvent2"));
    auto* retry = v->object().find("retryObj/retryBtn")->getComponent<eng::ui::Button>();

    // A failed retry: the button waits for the answer, then the retry area stays.
    ASSERT_TRUE(c.tap(v->object(), "retryObj/retryBtn"));
    EXPECT_EQ(text(v->object(), "retryObj/loadingTxt"), LM::getText("loading"));
    // While an answer is pending the button is dead, so repeated taps cannot pile up downloads.
    EXPECT_FALSE(retry->interactable);
    ASSERT_TRUE(runUntilReal(
        h, [retry] { return retry->interactable; }, 5));
    EXPECT_TRUE(shown(v->object(), "retryObj"));
    EXPECT_EQ(text(v->object(), "retryObj/loadingTxt"), LM::getText("noEvent2"));

    // A list with nothing open: the note instead of the retry.
    Ev ended;
    ended.endDate = "2018.3.31";
    // The body is moved into the handler, which may answer after this statement is done. Its only
    // event is long over, so the reading succeeds and yet there is nothing to show.
    serve([body = list({ended})](const nettest::Request&) { return Reply{200, body}; });
    ASSERT_TRUE(c.tap(v->object(), "retryObj/retryBtn"));
    ASSERT_TRUE(runUntilReal(
        h, [retry] { return retry->interactable; }, 5));
    EXPECT_FALSE(shown(v->object(), "retryObj"));
    EXPECT_TRUE(shown(v->object(), "noEventObj"));
    // One from the start, one from the failed retry and one from the retry that was answered.
    EXPECT_EQ(loader->requestsMade(), 3) << "one download per tap, none by itself";

    // Closing: input off at once, the screen gone once it has slid out.
    v->onClose();
    // Input stops before the slide does, so a tap on the leaving screen cannot start a match or a
    // second close.
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->inputEnabled);
    h.runFor(EventView::HIDE_DURATION + 0.1f);
    EXPECT_EQ(EventView::instance.get(), nullptr);
}

// Asks for the list without a network time, both with the clock arriving while the prompt is up
// and without it. In each case exactly one screen must follow once the prompt goes: the list if
// there is a time, the hub if not.
TEST_F(EventList, ScreenWaitsForTheNetworkClock) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    for (bool clockComes : {true, false}) {
        SCOPED_TRACE(clockComes ? "the clock comes while the prompt is up" : "no clock");
        GMTTimer::resetNetworkTime();
        // Null here is the normal answer without a clock, and callers of create have to expect it.
        EXPECT_EQ(EventView::create(), nullptr);
        h.step(2);
        auto* prompt = eng::Object::findObjectOfType<ConnectInternetView>();
        ASSERT_NE(prompt, nullptr) << "the connection prompt stands in";
        // Set before the prompt is hidden, because the choice between the list and the hub is made
        // after it closes.
        if (clockComes) GMTTimer::setNetworkTime(NOW);
        prompt->hide();
        h.runFor(1.5f);
        EXPECT_EQ(EventView::instance.get() != nullptr, clockComes);
        EXPECT_EQ(LeagueMainView::instance.get() != nullptr, !clockComes) << "the hub is the fallback";
        // Whichever screen came up is removed, so that the second round does not find the first
        // round's list or hub and pass or fail by it.
        if (EventView* v = EventView::instance.get()) eng::Object::destroy(&v->object());
        if (LeagueMainView* hub = LeagueMainView::instance.get()) eng::Object::destroy(&hub->object());
        // Lets the removal take effect before the next round looks for instances.
        h.step(2);
    }
}

// Follows one side the player cannot afford and one that is free. Being short of gems must not
// lose the list: it is switched off under the shop and the very same view comes back, while a
// start that goes through destroys it.
TEST_F(EventList, ScreenSendsASideShortOfGemsToTheShopAndTakesItBack) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    Ev paid, free;
    paid.id = "paid";
    free.id = "free";
    free.cost = "0";
    publish({paid, free});
    // One less than the default price of 2 gems, which the paid event asks because it names no
    // cost.
    c.vo().gems = 1;
    EventView* v = c.openList();
    ASSERT_NE(v, nullptr);

    // Two gems asked, one owned: the shop's gem tab over the list, which switches off.
    ASSERT_TRUE(c.tap(rowOf("paid")->object(), "Panel/btnsObj/btn2"));
    h.step(2);
    ItemView* shop = ItemView::instance.get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab, ItemView::COINS_TAB);
    EXPECT_TRUE(shop->gemFirst);
    EXPECT_TRUE(shop->isBackToEventView);
    // Only the canvas is off; the view lives on, and the pointer v stays good until the free event
    // is started.
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled());
    // The choice is stored in the session even though the match did not start.
    EXPECT_EQ(LeagueSession::instance().evo()->myEventTeam, 2) << "the side chosen";
    EXPECT_EQ(c.vo().gems, 1);

    // The shop closes: the list fades back in, and the hub does not open.
    shop->onClose();
    eng::ui::Canvas* canvas = v->getComponent<eng::ui::Canvas>();
    // Stops at the first step in which the canvas is on again, so the next line can catch the fade
    // near its beginning. Running for a fixed time here would miss it.
    ASSERT_TRUE(h.runUntil([canvas] { return canvas->enabled(); }, 2.0f));
    EXPECT_LT(v->getComponent<eng::ui::CanvasGroup>()->alpha, 0.2f);
    h.runFor(EventView::SHOW_AGAIN_FADE + 0.1f);
    EXPECT_FLOAT_EQ(v->getComponent<eng::ui::CanvasGroup>()->alpha, 1.0f);
    // A further second, in case the hub were to open late after the shop has closed.
    h.runFor(1.0f);
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr);
    EXPECT_EQ(EventView::instance.get(), v);

    // A free event starts with no gems to spare: the pre-match pop-up, a second after the list goes.
    c.vo().gems = 0;
    ASSERT_TRUE(c.tap(rowOf("free")->object(), "Panel/btnsObj/btn1"));
    EXPECT_EQ(ItemView::instance.get(), nullptr);
    // Brackets the delay: no pop-up a tenth of a second before it is due, and the pop-up there a
    // tenth after.
    h.runFor(EventView::CONFIRM_DELAY - 0.1f);
    EXPECT_EQ(eng::Object::findObjectOfType<ConfirmNextMatchView>(), nullptr);
    h.runFor(0.2f);
    auto* pre = eng::Object::findObjectOfType<ConfirmNextMatchView>();
    ASSERT_NE(pre, nullptr);
    EXPECT_EQ(pre->costGems, 0);
    EXPECT_EQ(EventView::instance.get(), nullptr);
    EXPECT_EQ(LeagueSession::instance().evo()->eventVO->id, "free");
    // The first button was tapped this time, so the side stored for the earlier attempt has been
    // replaced.
    EXPECT_EQ(LeagueSession::instance().evo()->myEventTeam, 1);
}

// An ending event leaves in two steps: its row hides first, and the list's data is rebuilt a
// moment later. The test takes the time between them, with the visible rows for the first step and
// the list's data for the second.
TEST_F(EventList, ScreenRowWhoseEventEndsGoesAndTheListRefreshesHalfASecondLater) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    Ev ending, staying;
    ending.id = "ending";
    ending.endDate = "2025.6.14";  // ends at 1749945600
    staying.id = "staying";
    publish({ending, staying});
    // Opens half a minute before the first event ends, while both are still open.
    EventView* v = c.openList(1749945600.0 - 30);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_TRUE(countsDown(text(rowOf("ending")->object(), "Panel/timeTxt"), 30));

    // Jumps to the exact end, which already counts as out of date, instead of waiting out the
    // thirty seconds.
    GMTTimer::setNetworkTime(1749945600.0);
    ASSERT_TRUE(h.runUntil([] { return rowOf("ending") == nullptr; }, 1.5f)) << "the row goes within a second";
    const double gone = eng::Time::timeD();
    EXPECT_EQ(listed(), 2u) << "the list has not refreshed yet";
    h.runUntil([] { return listed() == 1u; }, 1.0f);
    // The two moments are seen only at whole steps, so the measured delay may be off by a little.
    EXPECT_NEAR(eng::Time::timeD() - gone, EventView::OUT_OF_DATE_REFRESH, 0.05);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->event()->id, "staying");
}

// The goals are given by side and not by player, so 3:1 is a win for side 1 and a defeat for side
// 2. Each case also gives the player's side five penalty goals, which would turn the draws and
// defeats into wins if they were counted.
TEST_F(EventList, ResultOnlyAWinForThePlayersSideCounts) {
    struct Case {
        const char* what;
        int mySide, goals1, goals2;
        bool win;
    };
    const Case cases[] = {
        {"first side ahead", 1, 3, 1, true},  {"first side behind", 1, 1, 3, false},
        {"second side ahead", 2, 1, 3, true}, {"second side behind", 2, 3, 1, false},
        {"a 2:2 draw", 1, 2, 2, false},       {"a 0:0 draw, second side", 2, 0, 0, false},
    };
    auto ev = std::make_shared<EventVO>();
    ev->team1 = 1;
    ev->team2 = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto evo = std::make_shared<EncounterVO>();
        evo->team1 = 1;
        evo->team2 = 2;
        evo->eventVO = ev;
        evo->myEventTeam = k.mySide;
        // The result holds teams and goals only; which side is the player's comes from the
        // encounter in the session, so it is set before the question is asked.
        LeagueSession::instance().setEvo(evo);
        MatchResult r;
        r.team1 = 1;
        r.team2 = 2;
        r.team1Goals = k.goals1;
        r.team2Goals = k.goals2;
        (k.mySide == 1 ? r.team1PenGoals : r.team2PenGoals) = 5;  // a shoot-out never makes an event's win
        // Added to a bare object, without create and its window, since only the verdict is tested
        // here.
        auto* v = eng::Object::create("result")->addComponent<EventMatchResultView>();
        v->result = r;
        EXPECT_EQ(v->isWin(), k.win);
        eng::Object::destroy(&v->object());
    }
}

// Starts the match straight from an encounter, past the list and the pop-up, then sets the score
// by hand. Afterwards the career must be as it was: no coins, no experience, no recorded win, and
// no round or week gone by.
TEST_F(EventList, ResultOfADrawShowsUncompleteAndPaysNothingWithNoRoundPlayed) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    Ev derby;
    derby.id = "derby";
    publish({derby});
    // Taken before the match, so the end of the test can show that none of the four moved.
    const int coins = c.vo().coin, exp = c.vo().exp, round = c.vo().round, weeks = c.vo().totalWeeks;
    auto evo = std::make_shared<EncounterVO>();
    evo->team1 = 1;
    evo->team2 = 2;
    evo->eventVO = proxy().getEventVO("derby");
    evo->myEventTeam = 2;
    LeagueSession::instance().setEvo(evo);
    MatchSimulateView* view = MatchSimulateView::create(*evo);
    ASSERT_NE(view, nullptr);
    // The simulator exists and runs only some time after the view is made; its result cannot be
    // set before that.
    ASSERT_TRUE(c.day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }));
    MatchSimulator& sim = *MatchSimulator::instance;
    EXPECT_EQ(sim.myTeam(), 2) << "the player on the side he chose";
    sim.result->team1Goals = 2;
    sim.result->team2Goals = 2;
    sim.stopAllRoutines();  // the clock stops here: the match is over
    view->close();
    EXPECT_EQ(LeagueRoundRunner::instance.get(), nullptr) << "no other fixture is simulated";
    EXPECT_EQ(CupRoundRunner::instance.get(), nullptr);
    // The result is due when the match view has finished hiding, so it is checked shortly before
    // and shortly after that moment.
    h.runFor(MatchSimulateView::HIDE_DURATION - 0.1f);
    EXPECT_EQ(EventMatchResultView::instance.get(), nullptr);
    h.runFor(0.2f);
    EventMatchResultView* res = EventMatchResultView::instance.get();
    ASSERT_NE(res, nullptr);
    h.runFor(1.0f);
    EXPECT_EQ(text(res->object(), "Panel/res/resTxt"), LM::getText("uncomplete"));
    EXPECT_FALSE(shown(res->object(), "Panel/awardObj"));
    EXPECT_TRUE(shown(res->object(), "Panel/loseHint"));
    EXPECT_EQ(text(res->object(), "Panel/rewards/coin/Text"), "300") << "what a win would have paid";
    EXPECT_EQ(text(res->object(), "Panel/rewards/exp/Text"), "50");
    EXPECT_EQ(res->object().find("Panel/res")->getComponent<eng::ui::Image>()->color, res->loseColor);

    ASSERT_TRUE(c.tap(res->object(), "Panel/okBtn"));
    // The list returns a set delay after OK, and the extra half second covers its creation.
    h.runFor(EventMatchResultView::NEXT_DELAY + 0.5f);
    EXPECT_EQ(c.vo().coin, coins);
    EXPECT_EQ(c.vo().exp, exp);
    EXPECT_TRUE(c.vo().finishedEvents.empty()) << "a lost event can be played again";
    EXPECT_EQ(c.vo().round, round);
    EXPECT_EQ(c.vo().totalWeeks, weeks);
    ASSERT_NE(EventView::instance.get(), nullptr) << "back to the list";
    h.runFor(0.5f);
    ASSERT_NE(rowOf("derby"), nullptr);
    // Nothing was recorded, so the row still offers both sides.
    EXPECT_TRUE(shown(rowOf("derby")->object(), "Panel/btnsObj"));
}

// Plays the whole path with taps: too few gems, the shop, the pre-match pop-up, the match with its
// kicks, the result, the payment and the list again. The record in memory and the one in the slot
// file are compared, since a payment that reached only one of them would be lost or doubled after
// a restart.
TEST_F(EventList, EndToEndAWonEventPaysCoinsAndExperienceInOneSaveAndShowsDone) {
    Career c(h);
    ASSERT_TRUE(c.day.ok);
    Ev derby, other;
    derby.id = "derby";
    derby.name = "Harbour Derby";
    derby.haveET = "1";  // a level score goes on: the match ends decided
    derby.award = "700";
    derby.exp = "90";
    other.id = "other";
    publish({derby, other});
    // Wins already on record: one of an event still published, one of an event gone since.
    c.vo().finishedEvents = {{"other", 1, 0, 1}, {"withdrawn", 2, 0, 2}};
    c.vo().gems = 0;
    c.vo().exp = ExpUtil::getExp(10);  // events open from level 10
    // Writes the prepared career out, so the file and the memory begin equal and a later
    // difference in the file comes from the payment.
    CookieForLeague::saveCurrentLeague();
    const int coins = c.vo().coin, exp = c.vo().exp;
    // Two events are published and one of them, "other", is already won, so one is left to play.
    EXPECT_EQ(EventUtil::eventNum(c.vo()), 1) << "the derby";
    ASSERT_EQ(c.saved()->coin, coins);

    // The list, a side, too few gems: the shop's gem tab; it closes and the list is back.
    EventView* v = c.openList();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(c.tap(rowOf("derby")->object(), "Panel/btnsObj/btn1"));
    h.step(2);
    ASSERT_NE(ItemView::instance.get(), nullptr);
    EXPECT_EQ(ItemView::instance->tab, ItemView::COINS_TAB);
    h.runFor(1.0f);  // it zooms in
    EXPECT_TRUE(ItemView::instance->gemFirst);
    // Closes the shop with its own button, where the shop test calls the handler directly.
    ASSERT_TRUE(c.tap(ItemView::instance->object(), "pack/closeBtn"));
    eng::ui::Canvas* canvas = v->getComponent<eng::ui::Canvas>();
    ASSERT_TRUE(h.runUntil([canvas] { return canvas->enabled(); }, 3.0f));
    h.runFor(1.0f);
    ASSERT_EQ(EventView::instance.get(), v);
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr);

    // With gems: the pre-match pop-up with the event's name; its start takes the price.
    c.vo().gems = 5;
    ASSERT_TRUE(c.tap(rowOf("derby")->object(), "Panel/btnsObj/btn1"));
    ConfirmNextMatchView* pre = nullptr;
    ASSERT_TRUE(c.day.stepUntil([&] { return (pre = eng::Object::findObjectOfType<ConfirmNextMatchView>()); }));
    h.runFor(1.0f);
    EXPECT_EQ(text(pre->object(), "Panel/titleTxt"), "Harbour Derby");
    ASSERT_TRUE(c.tap(pre->object(), "Panel/startBtn"));
    // The event names no cost, so 5 - 2 leaves 3. The price is taken at this button and not when
    // the side is chosen, which lets the player still leave the pop-up without paying.
    EXPECT_EQ(c.vo().gems, 3);

    // The match: only the player's own chances, each aimed to score, through the real kick scene.
    ASSERT_TRUE(c.day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }));
    MatchSimulator& sim = *MatchSimulator::instance;
    EXPECT_EQ(sim.myTeam(), 1);
    // Keeps every event that is not a chance, and of the chances only those of the player's team.
    // The opponent then gets none to score from, so the win does not hang on luck.
    std::vector<MatchEventPtr> mine;
    for (const MatchEventPtr& e : sim.eventManager()->eventList())
        if (!e->isChance() || e->attackTeam == sim.myTeam()) mine.push_back(e);
    sim.replaceEvents(mine);
    sim.timeScale = 0.1f;
    // Looks the view and its button up afresh at each call, because the match moves to the kick
    // scene and back and an earlier pointer might not outlive that. A hidden button counts as
    // none.
    auto continueBtn = []() -> eng::Object* {
        MatchSimulateView* mv = matchday::MatchDay::view();
        eng::Object* b = mv ? mv->object().find("Panel/bottom/continue/continueBtn") : nullptr;
        return b && b->activeInHierarchy() ? b : nullptr;
    };
    // Each turn plays up to the next stop and taps on from there. Extra time can add a stop, so
    // the loop allows three, and it ends early once the result is up.
    for (int period = 0; period < 3 && !EventMatchResultView::instance; ++period) {
        ASSERT_TRUE(c.day.stepUntil(
            [&] {
                // The wait does work as well: whenever the simulator stands still for the player,
                // his chance is played and aimed to score. Without this the match would wait for a
                // kick until the limit is reached.
                if (MatchSimulator* s = MatchSimulator::instance.get(); s && s->isWaitingPlayerOperate())
                    c.day.playChance(true);
                // Read again after the chance, which went through another scene and may have left
                // a different simulator behind.
                MatchSimulator* s = MatchSimulator::instance.get();
                // All four conditions are needed. The simulator also stands still during a chance,
                // and the button can be tapped only once the league scene is the active one again.
                return continueBtn() && s && !s->isRunning() &&
                       eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
            },
            60000));
        h.runFor(0.3f);
        h.tap(matchday::MatchDay::centre(continueBtn()));
        // Waits until the tap has had its effect, either the next period or the result. Going
        // round at once could meet the same stop and tap the button twice. A timeout is not fatal
        // here, as the assertion after the loop catches it.
        c.day.stepUntil(
            [] {
                MatchSimulator* s = MatchSimulator::instance.get();
                return EventMatchResultView::instance || (s && s->isRunning());
            },
            200);
    }
    ASSERT_TRUE(c.day.stepUntil([] { return EventMatchResultView::instance.get() != nullptr; }));
    EventMatchResultView* res = EventMatchResultView::instance.get();
    h.runFor(1.0f);
    // The score is printed on failure, since it depends on how the kicks went and is not fixed by
    // the test.
    ASSERT_TRUE(res->isWin()) << res->result.team1Goals << ":" << res->result.team2Goals;
    EXPECT_EQ(text(res->object(), "Panel/res/resTxt"), LM::getText("win"));
    EXPECT_TRUE(shown(res->object(), "Panel/awardObj"));
    EXPECT_FALSE(shown(res->object(), "Panel/loseHint"));
    EXPECT_EQ(text(res->object(), "Panel/rewards/coin/Text"), "700");
    EXPECT_EQ(text(res->object(), "Panel/rewards/exp/Text"), "90");
    EXPECT_EQ(c.vo().coin, coins) << "paid when the player leaves";
    // Copied now, because OK closes the result view and the score is needed for the record and for
    // the row at the end.
    const int g1 = res->result.team1Goals, g2 = res->result.team2Goals;

    // OK pays both and records the win, in the one save that follows.
    ASSERT_TRUE(c.tap(res->object(), "Panel/okBtn"));
    EXPECT_EQ(c.vo().coin, coins + 700);
    EXPECT_EQ(c.vo().exp, exp + 90);
    // The order matters to the comparison: the older win of a listed event stays in front and the
    // new one is added behind it.
    const std::vector<EventMatchResultVO> record = {{"other", 1, 0, 1}, {"derby", g1, g2, 1}};
    EXPECT_EQ(c.vo().finishedEvents, record) << "the withdrawn event's record is dropped";
    std::shared_ptr<LeagueStatusVO> saved = c.saved();
    ASSERT_NE(saved, nullptr);
    // The coins, the experience and the win are all read from one saved record, so none of them
    // may wait for a later save.
    EXPECT_EQ(saved->coin, coins + 700);
    EXPECT_EQ(saved->exp, exp + 90);
    EXPECT_EQ(saved->finishedEvents, record);
    EXPECT_EQ(EventUtil::eventNum(c.vo()), 0) << "a won event is no longer open";

    // Then the skill screen when points wait (it returns to the list), else the list: the row is done.
    ASSERT_TRUE(c.day.stepUntil([] { return AssignSkillView::instance || EventView::instance; }, 600));
    // Whether points are waiting depends on the level reached with the 90 experience, so the test
    // takes both ways. The flag checked here is what makes the skill screen hand back to the list
    // and not to the hub.
    if (AssignSkillView* skills = AssignSkillView::instance.get()) {
        EXPECT_TRUE(skills->backToEventView);
        h.runFor(1.0f);
        skills->close();
        ASSERT_TRUE(c.day.stepUntil([] { return EventView::instance.get() != nullptr; }, 600));
    }
    h.runFor(1.0f);
    EventRender* row = rowOf("derby");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isDone());
    EXPECT_TRUE(shown(row->object(), "Panel/doneObj"));
    EXPECT_FALSE(shown(row->object(), "Panel/btnsObj"));
    // The row shows the goals by side, in the order they were recorded, with two blanks on either
    // side of the colon.
    EXPECT_EQ(text(row->object(), "Panel/pointTxt"), std::to_string(g1) + "  :  " + std::to_string(g2));
    EXPECT_EQ(text(row->object(), "Panel/timeTxt"), LM::getText("eventDone"));
}

}  // namespace eventlist_test
