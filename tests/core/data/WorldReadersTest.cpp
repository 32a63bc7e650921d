// The world data readers on small hand-made files: what each reads, the
// look-ups, the load-time messages, and entries that are skipped.
#include "engine/core/Log.h"

#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"

#include <gtest/gtest.h>

namespace {

// The id, ability and order are strings so that a test can put text such as "strong" where a
// number belongs. extra goes in just before the closing tag and carries optional elements such as
// <group2018>.
std::string team(const std::string& id, const std::string& league, const std::string& extra = "",
                 const std::string& ability = "70", const std::string& order = "1") {
    return "<Team><id>" + id + "</id><nick>T" + id + "</nick><name>Team " + id + " FC</name><ability>" + ability +
           "</ability><abilityOrder>" + order + "</abilityOrder><kit>3</kit><leagueIndex>" + league +
           "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star>"
           "<playersAttack>Ava|Brio</playersAttack><playersMiddle>Cato|Dax|Eno</playersMiddle>" +
           extra + "</Team>";
}

std::string league(const std::string& index, int teams, int difficulty, const std::string& up, const std::string& down,
                   int upNum, int downNum, int rounds = -1, int counter = 2) {
    // A negative count asks for the usual length, counter * (teams - 1): 20 clubs meeting twice
    // play 38 rounds. That suits an even number of clubs; with an odd number one club rests each
    // round, so those tests pass the count themselves.
    if (rounds < 0) rounds = counter * (teams - 1);
    return eng::cat("<league><name>L ", index, "</name><index>", index, "</index><upLeagueIndex>", up,
                    "</upLeagueIndex><downLeagueIndex>", down, "</downLeagueIndex><teamNum>", teams,
                    "</teamNum><upTeamNum>", upNum, "</upTeamNum><downTeamNum>", downNum, "</downTeamNum><totalRounds>",
                    rounds, "</totalRounds><difficulty>", difficulty, "</difficulty><counterNum>", counter,
                    "</counterNum></league>");
}

struct ReadersTest : ::testing::Test {
    // The tests load into shared instances, so all four are reset, whichever of them a test used.
    // Without this a later test could find the leagues or teams of an earlier one.
    void TearDown() override {
        TeamsConfigProxy::reset();
        LeagueConfProxy::reset();
        NationConfProxy::reset();
        CupConfProxy::reset();
    }
};

TEST_F(ReadersTest, TeamsSplitClubsAndNationalTeams) {
    // Two clubs and two national teams, mixed in file order. Team 8 has an empty <group2018>,
    // which reads as 0 and, unlike a text value such as "B", does not cost the entry.
    auto& p =
        TeamsConfigProxy::loadFromText("<Teams>" + team("7", "12_1") + team("10086", "86", "<group2018>3</group2018>") +
                                       team("8", "12_1", "<group2018></group2018>") + team("10012", "12") + "</Teams>");
    ASSERT_EQ(p.getTeamList().size(), 4u);
    TeamVOPtr club = p.getTeamVOByID(7, nullptr);
    ASSERT_TRUE(club);
    EXPECT_FALSE(club->isNationalTeam());
    // The nation is the number before the "_" of the league index: "12_1" gives 12.
    EXPECT_EQ(club->nationID, 12);
    EXPECT_EQ(club->initLeagueIndex, "12_1");
    // name is filled from <nick>, not from <name>; the text of <name> ends up in fullName.
    EXPECT_EQ(club->name, "T7");
    EXPECT_EQ(club->nick, "T7");
    EXPECT_EQ(club->fullName, "Team 7 FC");
    EXPECT_EQ(club->attackPlayers, (std::vector<std::string>{"Ava", "Brio"}));
    EXPECT_EQ(club->middlePlayers.size(), 3u);
    EXPECT_EQ(p.getTeamVOByID(8, nullptr)->group2018, 0);

    // A league index without "_" is a national team of that nation, under the empty index.
    TeamVOPtr nat = p.getTeamVOByID(10086, nullptr);
    ASSERT_TRUE(nat);
    EXPECT_TRUE(nat->isNationalTeam());
    EXPECT_EQ(nat->nationID, 86);
    EXPECT_EQ(nat->initLeagueIndex, "");
    EXPECT_EQ(nat->group2018, 3);
    ASSERT_EQ(p.nationalTeamList().size(), 2u);
    EXPECT_EQ(p.nationalTeamList()[0]->id, 10086);
    EXPECT_EQ(p.getInitTeamsInLeague("").size(), 2u);
    EXPECT_EQ(p.getInitTeamsInLeague("12_1").size(), 2u);
    EXPECT_EQ(p.getNationalTeam(12), 10012);
    // A nation without a team gives 0, not an error, so 0 cannot serve as a real team id for
    // callers of this look-up.
    EXPECT_EQ(p.getNationalTeam(99), 0);
}

TEST_F(ReadersTest, UnknownKeysGiveNothing) {
    auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("7", "12_1") + "</Teams>");
    EXPECT_EQ(p.getTeamVOByID(999, nullptr), nullptr);
    EXPECT_TRUE(p.getInitTeamsInLeague("99_9").empty());
    // An empty root element is a valid file: the reader exists, its look-ups give null and its
    // maxima are 0.
    auto& c = CupConfProxy::loadFromText("<Cups/>");
    EXPECT_EQ(c.getCupVO(5), nullptr);
    EXPECT_EQ(c.getCupByLeague("12_1"), nullptr);
    auto& l = LeagueConfProxy::loadFromText("<Leagues/>");
    EXPECT_EQ(l.getLeagueVOByIndex("12_1"), nullptr);
    EXPECT_EQ(l.maxDifficulty(), 0);
    EXPECT_EQ(l.maxRounds(), 0);
    EXPECT_EQ(NationConfProxy::loadFromText("<Nations/>").getNationByID(1), nullptr);
}

// One bad entry costs that entry only, with a warning that names the file and the entry.
TEST_F(ReadersTest, AMalformedEntryIsSkippedWithAWarning) {
    struct Case {
        std::string bad;
        std::string fragment;
    };
    // Each bad entry is otherwise complete, except the fourth, which has only an id. Several of
    // its fields are missing, and the expected warning names <ability>.
    const Case cases[] = {
        {team("9", "12_1", "", "strong"), "<ability> is not a number"},
        {team("9", "12_1", "", "70", "first"), "<abilityOrder> is not an integer"},
        {team("9", "x_1"), "<leagueIndex> does not start with a nation id"},
        {"<Team><id>9</id></Team>", "<ability> is missing"},
        {team("9", "12_1", "<group2018>B</group2018>"), "<group2018> is not an integer"},
    };
    for (const Case& c : cases) {
        eng::Log::Capture cap;
        // The bad entry stands between two good ones, so the test also shows that reading goes on
        // after it. The warning counts elements from 1, hence "Team 2".
        auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("7", "12_1") + c.bad + team("8", "12_1") + "</Teams>",
                                                 "conf/league/teams");
        EXPECT_EQ(p.getTeamList().size(), 2u) << c.fragment;
        EXPECT_EQ(p.getTeamVOByID(9, nullptr), nullptr) << c.fragment;
        EXPECT_TRUE(cap.hasWarning("conf/league/teams: skipped Team 2 (id 9): " + c.fragment)) << c.fragment;
    }
    eng::Log::Capture cap;
    TeamsConfigProxy::loadFromText("<Teams><Team><id>x</id></Team></Teams>", "teams");
    // The id itself cannot be read here, so the warning gives only the position and leaves out the
    // "(id ...)" part.
    EXPECT_TRUE(cap.hasWarning("teams: skipped Team 1: <id> is not an integer"));
}

TEST_F(ReadersTest, ARepeatedIdKeepsItsFirstPlaceAndTakesTheLaterRecord) {
    eng::Log::Capture cap;
    auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("7", "12_1", "", "60") + team("8", "12_1") +
                                             team("7", "12_1", "", "80") + "</Teams>");
    // Team 7 comes first with ability 60 and again last with 80. The list keeps two entries, with
    // 7 still in front but now at 80.
    ASSERT_EQ(p.getTeamList().size(), 2u);
    EXPECT_EQ(p.getTeamList()[0]->id, 7);
    EXPECT_FLOAT_EQ(p.getTeamList()[0]->ability, 80);
    EXPECT_FLOAT_EQ(p.getTeamVOByID(7, nullptr)->ability, 80);
    // Code that counts clubs through the league list must expect a repeated id to count twice: 7,
    // 8 and 7 again make three.
    EXPECT_EQ(p.getInitTeamsInLeague("12_1").size(), 3u);  // the league list follows the file element by element
    EXPECT_TRUE(cap.hasWarning("repeats an id"));
}

TEST_F(ReadersTest, CloneCopiesTheTeamButItsNames) {
    auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("10086", "86", "<group2018>3</group2018>") + "</Teams>");
    TeamVOPtr orig = p.getTeamVOByID(10086, nullptr);
    // A clone keeps the nick but leaves name, fullName and group2018 at their defaults, so a
    // caller that shows the name has to fill it in.
    auto c = orig->clone();
    EXPECT_EQ(c->id, 10086);
    EXPECT_EQ(c->nick, "T10086");
    EXPECT_EQ(c->name, "");
    EXPECT_EQ(c->fullName, "");
    EXPECT_EQ(c->group2018, 0);
    EXPECT_EQ(c->nationID, 86);
    EXPECT_EQ(c->kit, 3);
    EXPECT_EQ(c->star, 4);
    // Writing to the clone's list must not reach the original, because the catalogue hands out the
    // same team record to its other users.
    c->attackPlayers[0] = "Zed";
    EXPECT_EQ(orig->attackPlayers[0], "Ava");  // the lists are copies
}

TEST_F(ReadersTest, AbilityIsClampedForPlay) {
    auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("1", "12_1", "", "12.5") + team("2", "12_1", "", "120") +
                                             team("3", "12_1", "", "64.25") + "</Teams>");
    // The range is 20 to 99: 12.5 is raised to 20, 120 is cut to 99, and 64.25 passes through with
    // its fraction. The ability field itself is not what is clamped here, only the value returned.
    EXPECT_FLOAT_EQ(p.getTeamVOByID(1, nullptr)->clampledAblity(), 20);
    EXPECT_FLOAT_EQ(p.getTeamVOByID(2, nullptr)->clampledAblity(), 99);
    EXPECT_FLOAT_EQ(p.getTeamVOByID(3, nullptr)->clampledAblity(), 64.25f);
    EXPECT_EQ(p.getTeamVOByID(3, nullptr)->kitIcon(), "kits/3");
}

// The level a club demands, by its league's difficulty and its rank there.
TEST_F(ReadersTest, NeedPlayerLevelByDifficultyAndOrder) {
    struct Case {
        int difficulty, order, teams, level;
    };
    // The expected levels lie on a straight line from the first place to the last. At difficulty 3
    // it runs from 70 to 35, so place 10 of 20 gives 70 - 35 * 9 / 19 = 53.4, or 53. At difficulty
    // 2 it runs from 34 to 7, and below that the level is 1. Places outside the table count as its
    // nearest end: 25 of 20 gives 35, and 0 gives 70.
    const Case cases[] = {
        {3, 1, 20, 70}, {3, 10, 20, 53}, {3, 20, 20, 35}, {3, 25, 20, 35},
        {3, 0, 20, 70}, {3, 2, 3, 52},                                    // 52.5: halves go to the even number
        {2, 1, 18, 34}, {2, 18, 18, 7},  {2, 2, 3, 20},                   // 20.5 -> 20
        {1, 1, 16, 1},  {1, 16, 16, 1},  {0, 1, 16, 1},   {3, 1, 1, 70},  // a one-team league does not divide by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(TeamVO::levelForRank(c.difficulty, c.order, c.teams), c.level)
            << "difficulty " << c.difficulty << " order " << c.order << " of " << c.teams;

    LeagueConfProxy::loadFromText("<Leagues>" + league("12_1", 20, 3, "12_1", "12_2", 0, 3) +
                                  league("12_2", 16, 1, "12_1", "12_2", 3, 0) + "</Leagues>");
    auto& p = TeamsConfigProxy::loadFromText("<Teams>" + team("1", "12_1", "", "80", "10") +
                                             team("2", "12_2", "", "60", "1") + team("3", "99_1", "", "60", "1") +
                                             team("10012", "12") + "</Teams>");
    // Order 10 in a league declared with 20 clubs gives 53, as in the table above. The size comes
    // from the league's teamNum, since only one club of that league is loaded here.
    EXPECT_EQ(p.getTeamVOByID(1, nullptr)->needPlayerLevel(World::loaded()), 53);
    EXPECT_EQ(p.getTeamVOByID(2, nullptr)->needPlayerLevel(World::loaded()), 1);
    EXPECT_EQ(p.getTeamVOByID(3, nullptr)->needPlayerLevel(World::loaded()), 1);      // unknown league
    EXPECT_EQ(p.getTeamVOByID(10012, nullptr)->needPlayerLevel(World::loaded()), 1);  // a national team has no league
    std::string forcedTeam = team("1", "12_2");
    // The 18 characters replaced are exactly "<needPlayerLevel>0", so the helper's text must keep
    // that form for this to work.
    forcedTeam.replace(forcedTeam.find("<needPlayerLevel>0"), 18, "<needPlayerLevel>9");
    auto& forced = TeamsConfigProxy::loadFromText("<Teams>" + forcedTeam + "</Teams>");
    // A level other than 0 in the file takes precedence over the computed one. By rank this club
    // would get 1, because its league, still loaded from above, has difficulty 1.
    EXPECT_EQ(forced.getTeamVOByID(1, nullptr)->needPlayerLevel(World::loaded()), 9);
}

TEST_F(ReadersTest, LeaguesReadTheirFieldsAndFlagSmallOnes) {
    eng::Log::Capture cap;
    // League 5_2 has seven clubs, so its 14 rounds are passed by hand; the helper would write 2 *
    // 6 = 12.
    auto& p = LeagueConfProxy::loadFromText("<Leagues>" + league("5_1", 8, 3, "5_1", "5_2", 0, 2) +
                                            league("5_2", 7, 1, "5_1", "5_2", 2, 0, 14) + "</Leagues>");
    // Exactly one message for the two leagues: seven clubs are too few, eight are enough.
    EXPECT_EQ(cap.entries().size(), 1u);
    EXPECT_TRUE(cap.hasWarning("league too little teams"));
    ASSERT_EQ(p.getLeagueIndexList(), (std::vector<std::string>{"5_1", "5_2"}));
    LeagueVOPtr small = p.getLeagueVOByIndex("5_2");
    ASSERT_TRUE(small);  // still used
    EXPECT_EQ(small->nationID, 5);
    EXPECT_EQ(small->teamNum, 7);
    EXPECT_EQ(small->upTeamNum, 2);
    EXPECT_EQ(small->upLeagueIndex, "5_1");
    EXPECT_EQ(p.maxDifficulty(), 3);
    EXPECT_EQ(p.maxRounds(), 14);
    // The small size is reported at load time only. The consistency check does not count it, and
    // it accepts 14 rounds for seven clubs that meet twice.
    EXPECT_EQ(p.checkIsAnyError(), 0);
}

TEST_F(ReadersTest, LeagueConsistencyCheckFindsEachFault) {
    struct Case {
        std::string leagues;
        int faults;
        std::string fragment;
    };
    // A single wrong value can count as two faults, so the number is not the number of bad fields:
    // relegating 3 where the lower league promotes 2 gives 2. The nine-club league is faulted for
    // its relegation places alone, which means that 18 rounds, 2 * 9, is the right length for an
    // odd number of clubs.
    const Case cases[] = {
        {league("5_1", 10, 3, "5_1", "5_2", 0, 2, 17) + league("5_2", 10, 1, "5_1", "5_2", 2, 0), 1,
         "totalRounds 17 should be 18"},
        {league("5_1", 9, 3, "5_1", "5_1", 0, 0, 18), 1, "needs relegation places"},
        {league("5_1", 10, 4, "5_1", "5_1", 0, 0), 1, "outside 1..3"},
        {league("5_1", 10, 3, "5_0", "5_2", 0, 2) + league("5_2", 10, 1, "5_1", "5_2", 2, 0), 2,
         "must be its own upper"},
        {league("5_1", 10, 3, "5_1", "5_2", 0, 3) + league("5_2", 10, 1, "5_1", "5_2", 2, 0), 2,
         "relegates 3 but 5_2 promotes 2"},
        {league("5_1", 10, 1, "5_1", "5_3", 0, 0), 2, "must be its own lower"},
    };
    // Loading accepts these leagues; the faults come from checkIsAnyError, which both counts and
    // logs them. The capture must therefore still be alive when it is called.
    for (const Case& c : cases) {
        eng::Log::Capture cap;
        auto& p = LeagueConfProxy::loadFromText("<Leagues>" + c.leagues + "</Leagues>");
        EXPECT_EQ(p.checkIsAnyError(), c.faults) << c.fragment;
        EXPECT_TRUE(cap.hasWarning(c.fragment)) << c.fragment;
        EXPECT_TRUE(cap.hasWarning("error: league 5_")) << c.fragment;
    }
}

TEST_F(ReadersTest, NationsReadTheirFields) {
    auto& p = NationConfProxy::loadFromText(
        "<Nations><Nation><id>10003</id><zone>2</zone><name>Velmora</name><nick>VEL</nick><flag>velmora</flag>"
        "<order>4</order></Nation><Nation><id>10004</id><zone>1</zone><order>1</order></Nation>"
        "<Nation><id>10005</id><order>2</order></Nation></Nations>");
    // The second nation has no name, nick or flag and is still read, so those are optional, while
    // a missing <zone> drops the entry.
    ASSERT_EQ(p.getNationList().size(), 2u);  // the last lacks its zone
    NationVOPtr n = p.getNationByID(10003);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->name, "Velmora");
    EXPECT_EQ(n->nick, "VEL");
    EXPECT_EQ(n->zone, 2);
    EXPECT_EQ(n->order, 4);
    EXPECT_EQ(n->icon(), "flags/velmora");
}

// Entry rules have the form "league#first_last" joined by "|", so "1_1#1_8|2_1#1_4" takes places 1
// to 8 of one league and 1 to 4 of another. The rounds are numbers joined by "|".
std::string cup(int id, int maxTeams, bool homeAway, bool third, const std::string& teams, const std::string& rounds,
                bool national = false) {
    return eng::cat("<cup><name>Cup ", id, "</name><id>", id, "</id><homeAwayRound>", homeAway ? 1 : 0,
                    "</homeAwayRound><nationalMatch>", national ? 1 : 0, "</nationalMatch><startYear>2017</startYear>",
                    "<intervalYear>1</intervalYear><difficulty>2</difficulty><maxTeams>", maxTeams,
                    "</maxTeams><zone>0</zone><awardGems>5</awardGems><have3rdMatch>", third ? 1 : 0,
                    "</have3rdMatch><teams>", teams, "</teams><roundsArr>", rounds, "</roundsArr></cup>");
}

TEST_F(ReadersTest, CupsReadEntryRulesAndRounds) {
    eng::Log::Capture cap;
    // The rules of cup 3 give 8 + 4 + 4 = 16 places, just its maxTeams. Cup 4 is a national cup
    // without entry rules and is not faulted for that. Cup 5 offers 4 places for 32 teams.
    auto& p = CupConfProxy::loadFromText(
        "<Cups>" + cup(3, 16, false, false, "1_1#1_8|2_1#1_4|3_1#2_5", "2|4|6|8|10|12") +
        cup(4, 16, false, true, "", "1|2|3|4|5|6|7", true) + cup(5, 32, false, true, "2_1#1_4", "7") + "</Cups>");
    ASSERT_EQ(p.cupList().size(), 3u);
    CupVOPtr c = p.getCupVO(3);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->teams.size(), 3u);
    EXPECT_EQ(c->teams[2].leagueDex, "3_1");
    EXPECT_EQ(c->teams[2].minOrder, 2);
    EXPECT_EQ(c->teams[2].maxOrder, 5);
    EXPECT_EQ(c->roundsArr, (std::vector<int>{2, 4, 6, 8, 10, 12}));
    // 16 teams with single matches and no match for third place need 6 rounds, which is also the
    // length of the list above.
    EXPECT_EQ(c->totalRounds(), 6);
    EXPECT_EQ(c->awardGems, 5);
    EXPECT_TRUE(p.getCupVO(4)->isNationalMatch);
    EXPECT_TRUE(p.getCupVO(4)->teams.empty());
    // A single number is not a round list; too few places is a logged fault, and the cup stays.
    EXPECT_TRUE(p.getCupVO(5)->roundsArr.empty());
    EXPECT_TRUE(cap.hasWarning("cup error 5"));
    // Cup 5 has both too few places and no usable round list, yet just one warning is logged for
    // it.
    EXPECT_EQ(cap.warnings().size(), 1u);
    // Cups 3 and 5 both take clubs from 2_1; the one that comes first in the file is returned.
    EXPECT_EQ(p.getCupByLeague("2_1")->id, 3);
    EXPECT_EQ(p.getCupByLeague("9_1"), nullptr);
}

TEST_F(ReadersTest, CupFormatFaultsAreLoggedAndTheCupKept) {
    struct Case {
        std::string cup;
        std::string message;
    };
    // The first cup has a range that runs backwards, 5_2. Subtracting its ends would give 2 - 5 +
    // 1 = -2 places, and with the other 18 the sum would come to 16, so the total alone would not
    // show the fault. The second cup has a match for third place and so needs 7 rounds, not 6.
    const Case cases[] = {
        {cup(1, 16, false, true, "1_1#5_2|1_1#1_18", "1|2|3|4|5|6|7"), "cup error"},
        {cup(1, 16, false, true, "1_1#1_16", "1|2|3|4|5|6"), "wrrong rounds in cup"},
        {cup(1, 16, true, false, "1_1#1_16", "1|2|3|4|5|6"), "cup error"},
        {cup(1, 32, true, true, "1_1#1_32", "1|2|3|4|5|6|7|8|9|10|11|12|13"), "cup error"},
    };
    for (const Case& c : cases) {
        eng::Log::Capture cap;
        auto& p = CupConfProxy::loadFromText("<Cups>" + c.cup + "</Cups>");
        EXPECT_EQ(p.cupList().size(), 1u) << c.cup;
        ASSERT_EQ(cap.warnings().size(), 1u) << c.cup;
        // The message is compared whole, not as a fragment, so a change to the reader's wording
        // has to be made in the table above too.
        EXPECT_EQ(cap.warnings()[0], c.message) << c.cup;
    }
    // A cup built without a file has usable defaults, and they come to 8 rounds.
    EXPECT_EQ(CupVO{}.totalRounds(), 8);
}

TEST_F(ReadersTest, AMalformedCupIsSkipped) {
    eng::Log::Capture cap;
    // Text that cannot be parsed drops the cup, unlike the faults above, where the values are
    // readable but do not fit together. Cup 1 has a rule without its "#first_last" part, and cup 2
    // has a letter among its rounds.
    auto& p = CupConfProxy::loadFromText("<Cups>" + cup(1, 16, false, false, "1_1#1_8|2_1", "1|2|3|4|5|6") +
                                             cup(2, 16, false, false, "1_1#1_16", "1|2|x|4|5|6") +
                                             cup(3, 16, false, false, "1_1#1_16", "1|2|3|4|5|6") + "</Cups>",
                                         "cups");
    ASSERT_EQ(p.cupList().size(), 1u);
    EXPECT_EQ(p.cupList()[0]->id, 3);
    EXPECT_TRUE(cap.hasWarning("cups: skipped cup 1 (id 1): <teams> entry \"2_1\""));
    EXPECT_TRUE(cap.hasWarning("cups: skipped cup 2 (id 2): <roundsArr> holds \"x\""));
}

}  // namespace

TEST_F(ReadersTest, AReaderOfItsOwnLeavesTheInstanceAlone) {
    const TeamsConfigProxy& shared = TeamsConfigProxy::loadFromText("<Teams>" + team("7", "12_1") + "</Teams>");
    // fromText gives the caller a reader to own, while loadFromText fills the shared instance. The
    // two hold different teams, so a mix-up would show in the look-ups below, in either direction.
    std::unique_ptr<TeamsConfigProxy> own = TeamsConfigProxy::fromText("<Teams>" + team("8", "12_1") + "</Teams>");
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), &TeamsConfigProxy::instance());
    EXPECT_EQ(&TeamsConfigProxy::instance(), &shared);
    EXPECT_TRUE(own->getTeamVOByID(8, nullptr));
    EXPECT_EQ(own->getTeamVOByID(7, nullptr), nullptr);
    EXPECT_TRUE(TeamsConfigProxy::instance().getTeamVOByID(7, nullptr));
    EXPECT_EQ(TeamsConfigProxy::instance().getTeamVOByID(8, nullptr), nullptr);

    eng::Log::Capture cap;
    std::unique_ptr<LeagueConfProxy> broken = LeagueConfProxy::fromText("<Leagues><league>", "leagues");
    // Broken XML still gives a reader, one without entries, and not null. A caller can tell it
    // from an empty file only by the warning.
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->getLeagueVOList().empty());
    EXPECT_TRUE(cap.hasWarning("leagues: malformed XML"));
}
