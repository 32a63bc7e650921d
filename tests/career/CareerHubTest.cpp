// The career scene's router and the hub: which screen each state of the career opens, the hub's card
// and buttons at the season's end, the mail reminder and the next-season question, leaving the
// career, and two quick taps.

#include "engine/ui/Text.h"

#include "../matchday/StandingsFixture.h"
#include "career/ui/ChooseNationView.h"
#include "career/ui/MailHintView.h"
#include "career/ui/MailView.h"
#include "career/ui/MoreView.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/ui/Alert.h"
#include "core/ui/QuitLeagueCommand.h"
#include "kickscene/AttemptSession.h"
#include "modes/ui/CoinKickView.h"
#include "replay/ui/ReplayView.h"
#include "simulation/CupSimulator.h"

#include <gtest/gtest.h>

namespace {

// A missing object, an object without a Text and an empty label all come back as the empty string,
// so callers can compare without a null check.
std::string hubLabel(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

// Reads the state in the hierarchy, so a part that is active itself but sits under a hidden parent
// counts as not shown. A path that leads nowhere counts as not shown too.
bool hubShown(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    return o && o->activeInHierarchy();
}

// The cast to int lets the result be compared with plain literals without mixing signed and
// unsigned.
template <class T>
int count() {
    return static_cast<int>(eng::Object::findObjectsOfType<T>().size());
}

MailVO unreadMail(int id) {
    MailVO m;
    m.id = id;
    m.type = "FREE_GEMS";
    m.readed = false;
    return m;
}

}  // namespace

// The harness must be declared before the season: members are built in order of declaration and
// season takes h in its initializer. They are destroyed in reverse, so the harness outlives the
// season.
struct CareerHub : testing::Test {
    eng::test::Harness h;
    standings::Season season{h};

    // The mode belongs to the current attempt session, not to this fixture, and the router cases
    // set it to REPLAY and ACADEMY. It is put back here so that the setting does not reach the
    // next test.
    void TearDown() override { AttemptSession::current().mode = GameMode::LEAGUE; }
    /** Loads the career scene and lets the router act. */
    void route(float seconds = 1.0f) {
        h.loadScene("LeagueScene");
        h.runFor(seconds);
    }
    // May return null, so callers assert on the result before using it. The pointer is good only
    // while that hub lives: after the hub has given way to another screen, call this again.
    LeagueMainView* hub() {
        season.waitHub();
        h.runFor(1.0f);  // its parts slide in
        return LeagueMainView::instance.get();
    }
    /** Plays every league round and cup of the season. */
    bool playSeason() {
        // The league and the cups finish separately, so both must report their end. The predicate
        // fetches the world and the career data afresh on each call.
        return season.playUntil(
            [this] {
                return season.vo().isAllSeasonEnd(World::loaded()) &&
                       CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData());
            },
            120);
    }
};

TEST_F(CareerHub, EachStateOfTheCareerOpensItsScreen) {
    ASSERT_TRUE(season.ok);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> opened;
    };
    // The changes are stored as functions, not made here, because each has to run after the loop
    // has reset the shared state for its own case.
    const Case cases[] = {
        {"no career: the nation list", [] { CookieForLeague::clearCurrentLeagueData(); },
         [] { return count<ChooseNationView>() == 1 && !LeagueMainView::instance; }},
        {"replays being watched: nothing", [] { AttemptSession::current().mode = GameMode::REPLAY; },
         [] { return !LeagueMainView::instance && count<ChooseNationView>() == 0; }},
        {"back from a training run: its entry screen", [] { AttemptSession::current().mode = GameMode::ACADEMY; },
         [] { return count<CoinKickView>() == 1 && !LeagueMainView::instance; }},
        {"free skill points: the skill screen", [this] { season.vo().exp = ExpUtil::getExp(5); },
         [] { return AssignSkillView::instance && !LeagueMainView::instance; }},
        {"otherwise: the hub", [] {}, [] { return LeagueMainView::instance && count<AssignSkillView>() == 0; }},
    };
    // Held outside the loop because the first case clears the current career; the later cases get
    // it back from this pointer.
    const auto record = CookieForLeague::currentLeagueData();
    for (const Case& c : cases) {
        CookieForLeague::setCurrentLeagueData(record);
        // Without this reset the experience given in the skill point case would still be there for
        // the last case, which expects no skill screen.
        record->exp = 0;
        AttemptSession::current().mode = GameMode::LEAGUE;
        // Any value but 0 would do: the check for 0 after routing then proves that the kits were
        // cleared and had not simply been unset.
        LeagueSession::instance().kits.mine = 3;
        c.setUp();
        route(1.5f);
        EXPECT_TRUE(c.opened()) << c.name;
        if (!LeagueMainView::instance) {  // the hub chooses the next match's kits itself
            EXPECT_EQ(LeagueSession::currentKits().mine, 0) << c.name << ": the kits are cleared";
        }
    }
}

TEST_F(CareerHub, AFinishedSeasonShowsTransfersOrTheNextSeasonNeverBoth) {
    ASSERT_TRUE(season.ok);
    ASSERT_TRUE(playSeason());
    season.vo().finalAwardGot = true;
    // Mail gathered while the season was played is marked read, so the one pushed further down is
    // the only unread mail when the question is asked.
    for (MailVO& m : season.vo().mails) m.readed = true;
    route();
    LeagueMainView* v = hub();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(hubShown(v->object(), "Panel/nextMatch/info"));
    EXPECT_TRUE(hubShown(v->object(), "Panel/transferBtn"));
    EXPECT_FALSE(hubShown(v->object(), "Panel/startBtnBig"));

    // A signed contract: the big button starts the next season, after a question.
    PendingContractVO next;
    next.team = season.vo().myTeam;
    next.contract = *season.vo().myContract;
    season.vo().nextContract = next;
    // The contract was written straight into the career data while the hub was open, so the
    // buttons have to be refreshed before they are read.
    v->refreshView();
    EXPECT_FALSE(hubShown(v->object(), "Panel/transferBtn"));
    ASSERT_TRUE(hubShown(v->object(), "Panel/startBtnBig"));
    EXPECT_EQ(hubLabel(v->object(), "Panel/startBtnBig/Text"), LM::getText("nextSeason"));

    // With unread mail the question has only OK, and OK leads to the inbox, not to a new season.
    season.vo().mails.push_back(unreadMail(1));
    v->onNextMatch();
    h.step();
    ASSERT_TRUE(Alert::instance);
    EXPECT_FALSE(hubShown(Alert::instance->object(), "Panel/btns/cancelBtn"));
    EXPECT_FALSE(count<MailHintView>()) << "no fixture: no reminder";
    Alert::instance->onOk();
    h.runFor(0.5f);
    EXPECT_TRUE(v->isHide) << "off to the inbox";
    ASSERT_TRUE(season.stepUntil([] { return MailView::instance.get() != nullptr; }, 120));
    // Still the first season: this OK must not have turned it over.
    EXPECT_EQ(season.vo().season, 1);

    // Read: OK turns the season over and a new hub comes 1.5 s later.
    for (MailVO& m : season.vo().mails) m.readed = true;
    // The old hub has hidden itself for the inbox, so the inbox is removed and a new hub is
    // created by hand.
    eng::Object::destroy(&MailView::instance->object());
    h.step();
    LeagueMainView::create();
    ASSERT_TRUE(hub());
    LeagueMainView::instance->onNextSeason();
    h.step();
    ASSERT_TRUE(Alert::instance);
    Alert::instance->onOk();
    // Checked with no step in between: the season number changes within the OK call itself, and
    // only the new hub is delayed. The two waits bracket that delay, 1.4 s falling short of it and
    // 1.4 + 0.3 = 1.7 s going past it.
    EXPECT_EQ(season.vo().season, 2);
    h.runFor(1.4f);
    // A hub that still exists but is hidden is the old one on its way out, so it does not count as
    // the new hub.
    EXPECT_FALSE(LeagueMainView::instance && !LeagueMainView::instance->isHide) << "not before 1.5 s";
    h.runFor(0.3f);
    ASSERT_TRUE(LeagueMainView::instance);
    EXPECT_FALSE(LeagueMainView::instance->isHide);
    EXPECT_TRUE(season.stepUntil(matchday::MatchDay::idle, 600));
}

TEST_F(CareerHub, UnreadMailAsksFirstAndPlayingOnSetsTheFixture) {
    ASSERT_TRUE(season.ok);
    season.vo().mails.push_back(unreadMail(1));
    route();
    LeagueMainView* v = hub();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(hubLabel(v->object(), "Panel/btns/scheduleBtn/mailHint/Text"), "1");
    // The back key on the reminder only closes it: no match, no inbox, the hub as it was.
    ASSERT_TRUE(season.tap(v->object(), "Panel/startBtnBig"));
    h.runFor(1.0f);
    ASSERT_EQ(count<MailHintView>(), 1);
    h.key(eng::Key::Escape);
    h.runFor(1.5f);
    EXPECT_EQ(count<MailHintView>(), 0);
    EXPECT_FALSE(eng::Object::findObjectOfType<ConfirmNextMatchView>()) << "not played on";
    EXPECT_FALSE(eng::Object::findObjectOfType<MailView>()) << "not the inbox";
    ASSERT_TRUE(LeagueMainView::instance) << "the hub stays";
    EXPECT_FALSE(LeagueMainView::instance->isHide);

    ASSERT_TRUE(season.tap(v->object(), "Panel/startBtnBig"));
    h.runFor(1.0f);
    MailHintView* hint = eng::Object::findObjectOfType<MailHintView>();
    ASSERT_NE(hint, nullptr);
    // 0 lies outside the range of 1 to 99998 checked at the end, so passing that check shows that
    // a new value was drawn.
    LeagueSession::instance().randomValue = 0;
    // Cancel on the reminder means playing on without reading the mail, unlike the back key above,
    // which leads nowhere.
    ASSERT_TRUE(season.tap(hint->object(), "Panel/cancelBtn"));
    ConfirmNextMatchView* pre = nullptr;
    ASSERT_TRUE(
        season.stepUntil([&] { return (pre = eng::Object::findObjectOfType<ConfirmNextMatchView>()) != nullptr; }));
    const auto& evo = LeagueSession::instance().evo();
    ASSERT_NE(evo, nullptr);
    const auto fixture = LeagueMainView::nextFixture();
    ASSERT_NE(fixture, nullptr);
    // The fixture is compared by teams and cup, so the session may hold a different object for the
    // same match.
    EXPECT_EQ(evo->team1, fixture->team1);
    EXPECT_EQ(evo->team2, fixture->team2);
    EXPECT_EQ(evo->cupID, fixture->cupID);
    EXPECT_GE(LeagueSession::instance().randomValue, 1);
    EXPECT_LE(LeagueSession::instance().randomValue, 99998);
}

TEST_F(CareerHub, ACupSecondLegShowsTheFirstLegGoalsAndAGroupRoundItsPlaces) {
    ASSERT_TRUE(season.ok);
    bool sawGroup = false, sawSecondLeg = false, sawKnockout = false, sawLeague = false;
    // A single knockout match does not end the search: the loop goes on until a second leg turns
    // up or 60 days are played, and the final check then accepts either.
    for (int day = 0; day < 60 && !(sawGroup && sawSecondLeg && sawLeague); ++day) {
        std::shared_ptr<EncounterVO> e = season.myFixture();
        if (e) {
            route(0.3f);
            LeagueMainView* v = hub();
            ASSERT_NE(v, nullptr);
            const std::string home = hubLabel(v->object(), "Panel/nextMatch/info/t1/team1Txt");
            const std::string pos = hubLabel(v->object(), "Panel/nextMatch/info/t1/posTxt");
            if (e->isLeague()) {
                sawLeague = true;
                // Searching backwards from position 0 can match only at the very start, so this
                // tests that the label begins with the prefix.
                EXPECT_EQ(pos.rfind(LM::getText("order") + ":", 0), 0u);
                EXPECT_NE(hubLabel(v->object(), "Panel/timeTxt").find(LM::getText("round_", season.vo().round)),
                          std::string::npos);
            } else if (const CupStatusVO* cup = CupSimulator::getCupStatusVO(e->cupID, season.vo())) {
                // Asked before the group test, so the last branch is left with knockout rounds
                // that are not a second leg and have no earlier goals to show.
                if (CupSimulator::isSecondRoundInKnouts(World::loaded(), cup->round, cup)) {
                    sawSecondLeg = true;
                    EXPECT_EQ(home.back(), ')') << home;
                    EXPECT_TRUE(pos.empty());
                } else if (cup->round <= cup->info(World::loaded())->totalRoundsInGroupStage()) {
                    // Group rounds come first in the count: with 6 of them, round 6 is still a
                    // group round and round 7 is a knockout.
                    sawGroup = true;
                    EXPECT_EQ(pos.rfind(LM::getText("order") + ":", 0), 0u);
                } else {
                    sawKnockout = true;
                    EXPECT_TRUE(pos.empty()) << "no places in a knockout round";
                    EXPECT_NE(home.back(), ')');
                }
            }
        }
        // Played on days without a fixture of one's own as well, otherwise the loop would look at
        // the same day again.
        ASSERT_TRUE(season.playMatchDay());
    }
    EXPECT_TRUE(sawLeague);
    EXPECT_TRUE(sawGroup);
    EXPECT_TRUE(sawSecondLeg || sawKnockout);
}

TEST_F(CareerHub, QuitKeepsTheSlotAndTwoQuickTapsOpenOneScreen) {
    ASSERT_TRUE(season.ok);
    route();
    LeagueMainView* v = hub();
    ASSERT_NE(v, nullptr);
    // Two buttons in the same frame: the first one leads, the second finds the hub leaving.
    v->onMore();
    // No step is run between these calls, so the hub has had no frame in which to go away. It has
    // to refuse the later ones itself, or a replay screen or a quit question would show up below.
    v->onReplay();
    v->onQuit();
    h.runFor(1.2f);
    EXPECT_EQ(count<MoreView>(), 1);
    EXPECT_FALSE(ReplayView::instance);
    EXPECT_FALSE(Alert::instance);
    EXPECT_FALSE(LeagueMainView::instance);

    MoreView* more = eng::Object::findObjectOfType<MoreView>();
    more->onBack();
    v = hub();
    ASSERT_NE(v, nullptr);
    // Copied before quitting, because afterwards no career is current and the slot can be looked
    // up only by its name.
    const std::string slot = CookieForLeague::current_league_name;
    ASSERT_TRUE(season.tap(v->object(), "Panel/quitBtn"));
    h.runFor(0.8f);
    ASSERT_TRUE(Alert::instance);
    Alert::instance->onOk();
    h.runFor(1.5f);
    EXPECT_EQ(eng::Engine::get().scenes().activeSceneName(), "StartScene");
    EXPECT_FALSE(CookieForLeague::currentLeagueData());
    std::shared_ptr<LeagueStatusVO> kept = CookieForLeague::getLeagueData(slot);
    ASSERT_NE(kept, nullptr);
    // A stored name shows that the slot still holds the played career and not a blank record.
    EXPECT_EQ(kept->myPlayerName, "Ayo");
}
