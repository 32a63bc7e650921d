// The season-end offers: who may make one, how many draws the player's scoring earns, how each offer
// is priced and capped, the wished-for club, and signing with its achievements.

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

#include "career/AddTeamInvitationCommand.h"
#include "career/ContractGenerator.h"
#include "career/ContractUtil.h"
#include "career/ui/AcceptNewContractCommand.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "simulation/WorldFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/** Eight clubs of a league, ids first.., strongest first, each demanding that player level (or its own
 *  of levels); club 1 is rated 9 stars, the others 4. */
std::string clubs(int first, const std::string& league, int level = 1, std::vector<int> levels = {}) {
    // Shorter lists are filled up with `level` and longer ones cut to eight, so a call names only
    // the clubs that differ: level 50 with {50, 50, 1, 1} gives 50, 50, 1, 1, 50, 50, 50, 50.
    levels.resize(8, level);
    std::string out;
    // Ability falls from 80 to 73 while the order rises from 1 to 8. Both restart for each
    // division, so clubs 1, 11 and 21 are equally strong.
    for (int i = 0; i < 8; ++i)
        out += eng::cat("<Team><id>", first + i, "</id><nick>T</nick><name>Club ", first + i, "</name><ability>",
                        80 - i, "</ability><abilityOrder>", i + 1, "</abilityOrder><kit>3</kit><leagueIndex>", league,
                        "</leagueIndex><needPlayerLevel>", levels[static_cast<size_t>(i)], "</needPlayerLevel><star>",
                        first + i == 1 ? 9 : 4,
                        "</star><playersAttack>A|B</playersAttack><playersMiddle>C|D</playersMiddle></Team>");
    return out;
}

/** Three divisions of eight clubs: 1..8 on top (difficulty 3), 11..18 (2), 21..28 (1); ten rounds each,
 *  two up and two down; the user plays for club 13 in the middle division. */
struct Offers : ::testing::Test {
    // Members are built in the order they are declared and destroyed in reverse, so the harness is
    // there before the world is made and outlives it.
    eng::test::Harness h;
    // The divisions are linked by name, up and down. The top one has nothing above it and promotes
    // nobody, and the bottom one has nothing below it and relegates nobody.
    worldfixture::SmallWorld world{clubs(1, "1_1") + clubs(11, "1_2") + clubs(21, "1_3"),
                                   worldfixture::league("1_1", 8, 10, 2, "", "1_2", 0, 2, 3) +
                                       worldfixture::league("1_2", 8, 10, 2, "1_1", "1_3", 2, 2, 2) +
                                       worldfixture::league("1_3", 8, 10, 2, "1_2", "", 2, 0, 1),
                                   13};
    // Bound once, when the fixture is built. It must keep naming the record of the career in
    // memory, because the signing tests call a command that takes no record and then look for its
    // result here.
    LeagueStatusVO& vo = *world.record;

    // Round 11 lies past the ten rounds of the division, so the season counts as over. A test that
    // wants a season still running has to set the round back.
    void SetUp() override {
        vo.round = 11;
        vo.myContract = ContractVO{};
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
    }
    // Writes only the number of wins, in whichever table holds the club, and leaves the rest of
    // its row alone. An id that stands in no table changes nothing and gives no sign of it.
    void setPoints(int team, int wins) {
        for (auto& [index, teams] : vo.teamsStatus)
            for (TeamStatusVO& t : teams)
                if (t.id == team) t.win = wins;
    }
    // Keeps the order in which the offers were stored, which several tests compare as well as the
    // ids.
    std::vector<int> offerTeams() const {
        std::vector<int> ids;
        for (const PendingContractVO& p : vo.pendingContracts) ids.push_back(p.team);
        return ids;
    }
    static std::vector<int> ids(const std::vector<TeamVOPtr>& teams) {
        std::vector<int> out;
        for (const TeamVOPtr& t : teams) out.push_back(t->id);
        return out;
    }
};

}  // namespace

// Traced from turn 0: club 1 should match his difficulty 2 but has 3, so it fails; club 2 on turn
// 1 should have 3 and passes. Club 11 comes on turn 8 and passes, 12 on turn 9 fails, 13 is passed
// over, so 14 gets turn 10 and passes.
TEST_F(Offers, ClubsOfHisLevelAndTheOneAboveTakeTurnsAndNeverHisOwnOrADemandingOne) {
    // Walking the top league, then his own: turns 0, 2, 4 want his difficulty, 1, 3, 5 the one above;
    // his own club 13 takes no turn; the bottom division is below him.
    EXPECT_EQ(ids(ContractUtil::getEnableTeams(World::loaded(), vo)), (std::vector<int>{2, 4, 6, 8, 11, 14, 16, 18}));
    // The last argument alone changes the answer here: a division of difficulty 1, below his 2, is
    // accepted with true and refused with false.
    EXPECT_TRUE(ContractUtil::isEnableLeague(World::loaded(), vo, "1_3", true));
    EXPECT_FALSE(ContractUtil::isEnableLeague(World::loaded(), vo, "1_3", false));

    // A club that already made an offer is left out after taking its turn.
    PendingContractVO p;
    // Had club 4 given up its turn, club 5 would have moved to turn 3 and the list would read 2,
    // 5, 7, 12, 15, 17.
    p.team = 4;
    vo.pendingContracts.push_back(p);
    EXPECT_EQ(ids(ContractUtil::getEnableTeams(World::loaded(), vo)), (std::vector<int>{2, 6, 8, 11, 14, 16, 18}));

    // In the top division every other top club may offer, alternation or not.
    vo.pendingContracts.clear();
    // The club and its division are changed together, so that the record stays consistent. No
    // division has a difficulty above 3, so alternating would leave some turns that no club could
    // fill.
    vo.myTeam = 3;
    vo.myLeagueIndex = "1_1";
    EXPECT_EQ(ids(ContractUtil::getEnableTeams(World::loaded(), vo)), (std::vector<int>{1, 2, 4, 5, 6, 7, 8}));
}

TEST_F(Offers, AClubDemandingAHigherLevelCannotOffer) {
    // The middle division gives the same four clubs as before: the top one has eight clubs, an
    // even number, so the alternation reaches club 11 in the same phase whether or not they use up
    // turns.
    TeamsConfigProxy::loadFromText("<Teams>" + clubs(1, "1_1", 30) + clubs(11, "1_2") + clubs(21, "1_3") + "</Teams>");
    EXPECT_EQ(ids(ContractUtil::getEnableTeams(World::loaded(), vo)), (std::vector<int>{11, 14, 16, 18}));
    // Club 13 demands only level 1, so the level cannot be the reason for this refusal.
    EXPECT_FALSE(ContractUtil::isTeamEnable(World::loaded(), vo, 13)) << "his own club";
    // Puts him exactly on the demanded level 30, which shows that reaching it is enough and that
    // he need not pass it.
    vo.exp = ExpUtil::getExp(30);
    EXPECT_TRUE(ContractUtil::isTeamEnable(World::loaded(), vo, 2));
}

TEST_F(Offers, TheDrawsFollowHisPlaceAmongTheScorers) {
    struct Case {
        int scorerOrder, draws;
    };
    // The count is ten less his place, but at least five: place 4 gives 6, while places 5 and 8
    // both give 5. The values -1 and 0 are no place in the list and get the five as well, where
    // the plain subtraction would give 0 ten draws.
    for (const Case& c : {Case{1, 9}, Case{2, 8}, Case{4, 6}, Case{5, 5}, Case{8, 5}, Case{-1, 5}, Case{0, 5}})
        EXPECT_EQ(AddTeamInvitationCommand::drawCount(c.scorerOrder), c.draws) << c.scorerOrder;

    // Every draw finds nobody when no club may offer: one warning per draw, and only his club's offer.
    TeamsConfigProxy::loadFromText("<Teams>" + clubs(1, "1_1", 50) + clubs(11, "1_2", 50) + clubs(21, "1_3") +
                                   "</Teams>");
    RoundRecords r;
    // His five goals stand against the six of a player at club 11, which puts him second and so
    // earns 10 - 2 = 8 draws, the number of warnings counted below.
    r.myTeam = 13;
    r.playerGoals = 5;
    vo.records = {r};
    for (TeamStatusVO& t : vo.teamsStatus["1_2"])
        if (t.id == 11) t.aiPlayerGoals = {6, 0};  // one scorer ahead of him: he is second
    eng::Log::Capture log;
    // Taken just before the call, so the later comparison sees only saves requested by the command
    // itself.
    const int saves = CookieForLeague::saveRequests;
    EXPECT_TRUE(AddTeamInvitationCommand().exucte(World::loaded(), vo)) << "the offers were made";
    const auto warnings = log.warnings();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), std::string("NO TEAM CAN INVITE YOU")), 8);
    EXPECT_EQ(offerTeams(), std::vector<int>{13});
    EXPECT_EQ(CookieForLeague::saveRequests, saves) << "the caller saves";
}

TEST_F(Offers, OffersComeOnceASeasonAfterItsLastRoundAndNeverAfterSigning) {
    // The tenth round is the last of the season and still counts as unplayed while the record
    // stands on it.
    vo.round = 10;
    {
        // Each refusal is captured in its own scope, so a message from one call cannot satisfy the
        // check for another.
        eng::Log::Capture log;
        EXPECT_FALSE(AddTeamInvitationCommand().exucte(World::loaded(), vo));
        EXPECT_TRUE(log.hasWarning("season is not end ,cant add team invitations"));
        EXPECT_TRUE(vo.pendingContracts.empty());
    }
    vo.round = 11;
    EXPECT_TRUE(AddTeamInvitationCommand().exucte(World::loaded(), vo));
    ASSERT_FALSE(vo.pendingContracts.empty());
    EXPECT_EQ(vo.pendingContracts.front().team, 13) << "his own club offers first";
    // Six is his own club plus the five draws of the lowest count. It is a limit and not an exact
    // number, because a draw that repeats a club or picks one going down adds nothing.
    EXPECT_LE(vo.pendingContracts.size(), 6u);
    const std::vector<int> teams = offerTeams();
    for (const PendingContractVO& p : vo.pendingContracts) {
        EXPECT_EQ(std::count(teams.begin(), teams.end(), p.team), 1) << "one offer per club";
        EXPECT_TRUE(p.canNegotiate);
        EXPECT_FALSE(p.closed || p.teamAccepted || p.isCurrentSeaonContract);
    }
    // A copy is needed because the list is cleared below, and one of these offers then serves as
    // the signed contract.
    const auto made = vo.pendingContracts;
    {
        eng::Log::Capture log;
        EXPECT_FALSE(AddTeamInvitationCommand().exucte(World::loaded(), vo));
        EXPECT_TRUE(log.hasWarning("the teams have been inited"));
    }
    // With the list emptied, the signed contract is the only reason left to refuse. Unlike the two
    // refusals above, this one is silent.
    vo.pendingContracts.clear();
    vo.nextContract = made.front();
    eng::Log::Capture log;
    EXPECT_FALSE(AddTeamInvitationCommand().exucte(World::loaded(), vo));
    EXPECT_TRUE(vo.pendingContracts.empty());
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(Offers, AClubDrawnInTheRelegationPlacesMakesNoOfferButHisOwnAlwaysDoesPricedForItsNextLeague) {
    // Only club 14 may offer: the top division and clubs 11, 12, 15, 16, 17 and 18 demand a higher
    // level.
    TeamsConfigProxy::loadFromText("<Teams>" + clubs(1, "1_1", 50) + clubs(11, "1_2", 50, {50, 50, 1, 1}) +
                                   clubs(21, "1_3") + "</Teams>");
    // The rest of the test relies on there being one candidate: the draws are random, but with
    // only club 14 to pick the outcome is certain.
    ASSERT_EQ(ids(ContractUtil::getEnableTeams(World::loaded(), vo)), std::vector<int>{14});
    // The middle division: 11 and 12 in the promotion places, 14 and 16 in the relegation places.
    for (int id : {11, 12}) setPoints(id, 9);
    // Clubs 14 and 16 are given no wins, and with everyone else on five or more they fill the last
    // two places.
    for (int id : {13, 17, 18}) setPoints(id, 5);
    setPoints(15, 6);
    AddTeamInvitationCommand().exucte(World::loaded(), vo);
    EXPECT_EQ(offerTeams(), std::vector<int>{13}) << "every draw picked 14, which is going down";

    // Without this the command would refuse, since offers already stand in the list.
    vo.pendingContracts.clear();
    // Seven wins lift club 14 to third place, behind the nine wins of 11 and 12 and ahead of the
    // six of 15.
    setPoints(14, 7);
    AddTeamInvitationCommand().exucte(World::loaded(), vo);
    EXPECT_EQ(offerTeams(), (std::vector<int>{13, 14})) << "14 safe: the draws bring its one offer";

    // Each offer is priced for the division the club plays in next season.
    struct Case {
        int team;
        const char* next;
    };
    // Puts club 14 back at the bottom, so the three cases cover the three fates: 16 goes down, 11
    // goes up and 15 stays.
    setPoints(14, 0);
    for (const Case& c : {Case{16, "1_3"}, Case{11, "1_1"}, Case{15, "1_2"}}) {
        vo.pendingContracts.clear();
        // Called directly, this step makes the offer even though these clubs demand level 50 and
        // 16 is going down. Those conditions are applied earlier, while the draws are made, and a
        // new caller has to apply them itself.
        AddTeamInvitationCommand::addContract(World::loaded(), vo,
                                              *TeamsConfigProxy::instance().getTeamVOByID(c.team, &vo));
        ASSERT_EQ(vo.pendingContracts.size(), 1u);
        // Comparing with the generator's bare contract also shows that at his starting level
        // nothing is added to the terms.
        EXPECT_EQ(vo.pendingContracts[0].contract, ContractGenerator(World::loaded(), &vo).generate(c.team, c.next))
            << c.team;
    }
    // His own club going down still offers, for the division below.
    setPoints(13, 0);
    // Club 14 changes places with his own, so that 13 and 16 are now the two without a win.
    setPoints(14, 7);
    vo.pendingContracts.clear();
    AddTeamInvitationCommand::addOwnTeamContract(World::loaded(), vo);
    ASSERT_EQ(vo.pendingContracts.size(), 1u);
    EXPECT_EQ(vo.pendingContracts[0].contract, ContractGenerator(World::loaded(), &vo).generate(13, "1_3"));
}

TEST_F(Offers, HisLevelRaisesEveryOfferAndTheHiddenMaximaLeaveRoom) {
    vo.exp = ExpUtil::getExp(25);
    ASSERT_EQ(ExpUtil::currentLevel(vo), 25);
    // The contract before his level is counted in; each offer below is measured against it.
    const ContractVO base = ContractGenerator(World::loaded(), &vo).generate(15, "1_2");
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding makes each pass repeatable, and forty seeds try the random maxima at many points
        // of their range.
        eng::Random::seed(seed);
        // An offer left from the previous seed would make the club's new one be skipped, and the
        // checks would read the old maxima again.
        vo.pendingContracts.clear();
        AddTeamInvitationCommand::addContract(World::loaded(), vo,
                                              *TeamsConfigProxy::instance().getTeamVOByID(15, &vo));
        const PendingContractVO& p = vo.pendingContracts.at(0);
        EXPECT_EQ(p.contract.salary, base.salary + 2);
        EXPECT_EQ(p.contract.transterFee, base.transterFee + 12);
        EXPECT_EQ(p.orgSalary, p.contract.salary);
        EXPECT_EQ(p.orgTransferFee, p.contract.transterFee);
        // The hidden maximum lies at least 2 above the offer and otherwise at most a quarter above
        // it, rounded up. A salary of 30 gives 32 to 38; a salary of 4 gives exactly 6, because a
        // quarter more is only 5.
        EXPECT_GE(p.maxSalary, p.orgSalary + 2);
        EXPECT_LE(p.maxSalary, std::max(p.orgSalary + 2, static_cast<int>(std::ceil(1.25 * p.orgSalary))));
        // The fee has no such minimum room: for 100 the maximum may be anything from 100 to 150,
        // so a club may have nothing more to give.
        EXPECT_GE(p.maxTransferFee, p.orgTransferFee);
        EXPECT_LE(p.maxTransferFee, static_cast<int>(std::ceil(1.5 * p.orgTransferFee)));
    }
    // The offer of the last seed is still in the list, so this is the second one from club 15.
    AddTeamInvitationCommand::addContract(World::loaded(), vo, *TeamsConfigProxy::instance().getTeamVOByID(15, &vo));
    EXPECT_EQ(vo.pendingContracts.size(), 1u) << "a second offer of a club is skipped";
}

TEST_F(Offers, TheWishedForClubOffersEvenWhenIneligibleAndIsListedFirst) {
    AddTeamInvitationCommand::addOwnTeamContract(World::loaded(), vo);
    AddTeamInvitationCommand::addContract(World::loaded(), vo, *TeamsConfigProxy::instance().getTeamVOByID(14, &vo));
    AddTeamInvitationCommand::addExpectTeam(World::loaded(), vo, 24);  // the bottom division: no offer by the rules
    EXPECT_EQ(offerTeams(), (std::vector<int>{13, 14, 24}));
    // Sorting works on the result only: the stored list keeps 24 last, while the sorted one moves
    // it to the front and leaves 13 and 14 in their order.
    std::vector<int> listed;
    for (const PendingContractVO& p : ContractUtil::getSortedPendingContracts(vo)) listed.push_back(p.team);
    EXPECT_EQ(listed, (std::vector<int>{24, 13, 14}));

    eng::Log::Capture log;
    // A wish for a club that has already offered is still recorded, but it adds no second offer.
    AddTeamInvitationCommand::addExpectTeam(World::loaded(), vo, 14);
    EXPECT_TRUE(log.hasWarning("expect team have been in pendingList"));
    EXPECT_EQ(vo.pendingContracts.size(), 3u);
    EXPECT_EQ(vo.expectTeams, (std::vector<int>{24, 14}));
}

TEST_F(Offers, APickersAnswerNamesAClubOnlyWhenItIsOne) {
    // The whole text has to be a number: a parser that stops at the first odd character or skips
    // blanks would read 14 from "14x" and " 14". The texts "99999" and "-3" are numbers but no
    // club has them.
    const std::string answers[] = {"", "abc", "14x", " 14", "99999", "-3", "14"};
    const std::optional<int> expected[] = {
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 14};
    EXPECT_EQ(ContractUtil::teamOfAnswer(World::loaded(), nullptr), std::nullopt) << "cancelled with no answer";
    for (size_t i = 0; i < std::size(answers); ++i)
        EXPECT_EQ(ContractUtil::teamOfAnswer(World::loaded(), &answers[i]), expected[i]) << "\"" << answers[i] << "\"";
}

TEST_F(Offers, SigningKeepsTheOfferForNextSeasonAndReportsTheLoyaltyOfTheNewestSeasons) {
    auto season = [](int team) {
        HistroyVO h;
        h.team = team;
        return h;
    };
    struct Case {
        const char* name;
        // The order matters, because the seasons are counted back from the end of the list.
        std::vector<int> history;  ///< clubs of the stored seasons, oldest first
        int team;
        bool topClub, loyalty, localHero;
    };
    // The count stops at the first other club: in {1, 1, 15, 1} the two old seasons at club 1 do
    // not help. Two seasons in a row earn loyalty and four earn local hero. Club 1 has 9 stars and
    // counts as a top club, club 15 with 4 does not.
    const Case cases[] = {
        {"four newest seasons at the club", {15, 1, 1, 1, 1}, 1, true, true, true},
        {"two newest", {1, 15, 1, 1}, 1, true, true, false},
        {"one newest", {1, 1, 15, 1}, 1, true, false, false},
        {"a new club", {1, 1}, 15, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A contract signed in the previous case would make the next signing fail.
        vo.nextContract.reset();
        std::vector<HistroyVO> history;
        for (int t : c.history) history.push_back(season(t));
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0, history);
        PendingContractVO offer;
        offer.team = c.team;
        offer.contract.salary = 30;
        // The achievements are observed through the log, where each one reported leaves a warning
        // containing its name.
        eng::Log::Capture log;
        ASSERT_TRUE(AcceptNewContractCommand().excute(offer));
        ASSERT_TRUE(vo.nextContract);
        // The offer is kept whole, with its club and its negotiation fields, and not just the
        // contract inside it.
        EXPECT_EQ(*vo.nextContract, offer);
        EXPECT_EQ(log.hasWarning("achievement_top_club"), c.topClub);
        EXPECT_EQ(log.hasWarning("achievement_loyalty"), c.loyalty);
        EXPECT_EQ(log.hasWarning("achievement_local_hero"), c.localHero);
        EXPECT_TRUE(log.hasWarning("achievement_20_seasons"));
    }
}

TEST_F(Offers, AClosedOfferOrASecondOneCannotBeSigned) {
    PendingContractVO closed;
    closed.team = 14;
    closed.closed = true;
    EXPECT_FALSE(AcceptNewContractCommand().excute(closed));
    // A refused signing must leave the record as it was.
    EXPECT_FALSE(vo.nextContract);
    PendingContractVO a, b;
    a.team = 14;
    b.team = 15;
    EXPECT_TRUE(AcceptNewContractCommand().excute(a));
    // Starts after the first signing, so it holds only what the second one logs.
    eng::Log::Capture log;
    EXPECT_FALSE(AcceptNewContractCommand().excute(b));
    // The first signature stands, and the refusal names the club already signed with.
    EXPECT_EQ(vo.nextContract->team, 14);
    EXPECT_TRUE(log.hasWarning("You have accepted a contract 14"));
}
