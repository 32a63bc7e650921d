// The shipped football world: it loads through the readers without a single
// warning, and it keeps every rule the readers check and the season and cup
// simulation relies on.
#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>

namespace {

/** The shipped world, loaded afresh once with the log captured. */
struct World : ::testing::Test {
    // gtest builds a new fixture object for each test, so the warnings live in a static that
    // SetUpTestSuite fills once and LoadsWithoutAWarning reads later.
    static inline std::vector<std::string> loadWarnings;
    static void SetUpTestSuite() {
        // All four catalogues are dropped first, so one that an earlier test of the same process
        // had loaded is read again and its warnings fall inside the capture below.
        TeamsConfigProxy::reset();
        LeagueConfProxy::reset();
        NationConfProxy::reset();
        CupConfProxy::reset();
        // The capture must start before the first instance() call, because the loading happens
        // inside those calls.
        eng::Log::Capture cap;
        TeamsConfigProxy::instance();
        LeagueConfProxy::instance();
        NationConfProxy::instance();
        CupConfProxy::instance();
        loadWarnings = cap.warnings();
    }
    // The fixture is constructed after SetUpTestSuite has run, so these references are taken from
    // the reloaded catalogues.
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    const NationConfProxy& nations = NationConfProxy::instance();
    const CupConfProxy& cups = CupConfProxy::instance();
};

TEST_F(World, LoadsWithoutAWarning) {
    // gtest evaluates the streamed message only when the check fails, so front() is reached only
    // with at least one warning in the list.
    EXPECT_TRUE(loadWarnings.empty()) << loadWarnings.front();
    EXPECT_GT(teams.getTeamList().size(), 400u);
    // The league check must both return 0 and stay silent. A second capture keeps its output apart
    // from the load warnings.
    eng::Log::Capture cap;
    EXPECT_EQ(leagues.checkIsAnyError(), 0);
    EXPECT_TRUE(cap.warnings().empty());
}

TEST_F(World, LeaguesFormPyramidsOfTwoOrThreeDivisions) {
    std::set<int> footballNations;
    for (const LeagueVOPtr& l : leagues.getLeagueVOList()) {
        SCOPED_TRACE(l->index);
        footballNations.insert(l->nationID);
        EXPECT_FALSE(l->name.empty());
        // The count has to be even because a fixture round is teamNum / 2 matches with every slot
        // playing.
        EXPECT_TRUE(l->teamNum >= 10 && l->teamNum <= 20 && l->teamNum % 2 == 0);
        EXPECT_EQ(static_cast<int>(teams.getInitTeamsInLeague(l->index).size()), l->teamNum);
        ASSERT_TRUE(nations.getNationByID(l->nationID));
        // A link that points to the league itself marks an end of the pyramid: the top division is
        // its own upLeagueIndex, the bottom one its own downLeagueIndex.
        if (l->upLeagueIndex != l->index) {
            EXPECT_EQ(leagues.getLeagueVOByIndex(l->upLeagueIndex)->nationID, l->nationID);
        }
        // Starting only from bottom divisions walks a pyramid from its one fixed end instead of
        // once per division.
        if (l->downLeagueIndex == l->index) {
            // Walk up from the bottom: difficulty 1 there, rising by one to the top.
            std::vector<LeagueVOPtr> chain{l};
            // The limit of 5 ends the walk if the up links form a loop. The chain is then too long
            // and the size check below fails instead of the test hanging.
            while (chain.back()->upLeagueIndex != chain.back()->index && chain.size() < 5)
                chain.push_back(leagues.getLeagueVOByIndex(chain.back()->upLeagueIndex));
            ASSERT_TRUE(chain.size() == 2 || chain.size() == 3);
            // A chain of three must read 1, 2, 3 and a chain of two 1, 2, so the top of a
            // two-division pyramid has difficulty 2, not 3.
            for (size_t k = 0; k < chain.size(); ++k) EXPECT_EQ(chain[k]->difficulty, static_cast<int>(k) + 1);
            // Nobody goes up from the top division or down from the bottom one.
            EXPECT_EQ(chain.back()->upTeamNum, 0);
            EXPECT_EQ(chain.front()->downTeamNum, 0);
        }
    }
    EXPECT_GE(footballNations.size(), 8u);
    EXPECT_EQ(leagues.maxDifficulty(), 3);
}

TEST_F(World, StrongerDivisionsHaveClearlyStrongerClubs) {
    // Gives the mean and the highest ability of a division. It divides by the number of clubs, so
    // the division must not be empty.
    auto stats = [&](const std::string& index) {
        const auto& list = teams.getInitTeamsInLeague(index);
        float sum = 0, best = 0;
        for (const TeamVOPtr& t : list) {
            sum += t->ability;
            best = std::max(best, t->ability);
        }
        return std::pair<float, float>{sum / static_cast<float>(list.size()), best};
    };
    for (const LeagueVOPtr& l : leagues.getLeagueVOList()) {
        SCOPED_TRACE(l->index);
        // The strength ranks follow the abilities.
        auto list = teams.getInitTeamsInLeague(l->index);
        // The ranks are sorted before comparing, so their order in the data is free, but a
        // division of 10 must hold exactly 1 to 10 with no gap and no repeat.
        std::vector<int> orders;
        for (const TeamVOPtr& t : list) orders.push_back(t->abilityOrder);
        std::sort(orders.begin(), orders.end());
        std::vector<int> expected(list.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(orders, expected);
        std::sort(list.begin(), list.end(),
                  [](const TeamVOPtr& a, const TeamVOPtr& b) { return a->abilityOrder < b->abilityOrder; });
        // With the clubs in rank order, ability may stay level from one to the next but may not
        // rise.
        for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1]->ability, list[i]->ability);
        // A bottom division links down to itself and would be compared with itself, so it is left
        // out.
        if (l->downLeagueIndex != l->index) {
            auto [upperMean, upperBest] = stats(l->index);
            auto [lowerMean, lowerBest] = stats(l->downLeagueIndex);
            // Both margins count. An upper mean of 70 over a lower one of 62 just passes, while a
            // best club of 80 over one of 75 fails because that gap must exceed 5.
            EXPECT_GE(upperMean - lowerMean, 8.0f);
            EXPECT_GT(upperBest, lowerBest + 5.0f);
        }
        // The level a club demands runs from the strongest to the weakest of the division.
        if (l->difficulty >= 2) {
            // The list is still in rank order, so front() is the strongest club: 70 down to 35 at
            // difficulty 3, 34 down to 7 at difficulty 2. The leading :: is needed because plain
            // World names the fixture here.
            EXPECT_EQ(list.front()->needPlayerLevel(::World::loaded()), l->difficulty == 3 ? 70 : 34);
            EXPECT_EQ(list.back()->needPlayerLevel(::World::loaded()), l->difficulty == 3 ? 35 : 7);
        }
    }
}

TEST_F(World, EveryTeamIsComplete) {
    std::set<int> ids;
    for (const TeamVOPtr& t : teams.getTeamList()) {
        SCOPED_TRACE(t->id);
        EXPECT_TRUE(ids.insert(t->id).second);
        EXPECT_FALSE(t->nick.empty());
        EXPECT_FALSE(t->fullName.empty());
        // size() counts bytes, so an accented letter in UTF-8 uses up two of the 20.
        EXPECT_LE(t->nick.size(), 20u);
        EXPECT_TRUE(t->star >= 1 && t->star <= 10);
        EXPECT_TRUE(t->ability >= 20 && t->ability <= 99);
        EXPECT_EQ(t->forceNeedPlayerLevel, 0);
        for (const auto* players : {&t->attackPlayers, &t->middlePlayers}) {
            EXPECT_TRUE(players->size() >= 4 && players->size() <= 6);
            for (const std::string& p : *players) EXPECT_FALSE(p.empty());
        }
        // Both lists go into one set, so a name repeated within a list or shared between the two
        // makes the set smaller than the sum of the sizes.
        std::set<std::string> names(t->attackPlayers.begin(), t->attackPlayers.end());
        names.insert(t->middlePlayers.begin(), t->middlePlayers.end());
        EXPECT_EQ(names.size(), t->attackPlayers.size() + t->middlePlayers.size()) << "a name twice in one team";
        // This stops the test on an unknown nation, because the national team branch below
        // dereferences the same lookup.
        ASSERT_TRUE(nations.getNationByID(t->nationID));
        if (t->isNationalTeam()) {
            // National teams and clubs use separate kit ranges, 101 to 120 and 1 to 32, and a
            // national team belongs to no league.
            EXPECT_TRUE(t->kit >= 101 && t->kit <= 120);
            EXPECT_EQ(t->initLeagueIndex, "");
            EXPECT_EQ(t->id, t->nationID) << "a national team carries its nation's id";
            EXPECT_EQ(t->nick, nations.getNationByID(t->nationID)->name);
        } else {
            EXPECT_TRUE(t->kit >= 1 && t->kit <= 32);
            LeagueVOPtr l = leagues.getLeagueVOByIndex(t->initLeagueIndex);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->nationID, t->nationID);
        }
    }
    // Nicks are unique over clubs and national teams together, so no club may carry the name of a
    // nation that has a team.
    std::set<std::string> nicks;
    for (const TeamVOPtr& t : teams.getTeamList()) EXPECT_TRUE(nicks.insert(t->nick).second) << t->nick;
}

TEST_F(World, NationsAllHaveANationalTeam) {
    const auto& list = nations.getNationList();
    EXPECT_GE(list.size(), 48u);
    std::map<int, int> perZone;
    std::set<int> orders;
    for (const NationVOPtr& n : list) {
        SCOPED_TRACE(n->id);
        EXPECT_FALSE(n->name.empty());
        EXPECT_EQ(n->nick.size(), 3u);
        EXPECT_FALSE(n->flag.empty());
        EXPECT_TRUE(orders.insert(n->order).second);
        EXPECT_TRUE(n->zone >= 1 && n->zone <= 4);
        ++perZone[n->zone];
        int team = teams.getNationalTeam(n->id);
        // A result of 0 counts as no national team. Otherwise the id has to equal the nation's
        // own.
        ASSERT_NE(team, 0);
        EXPECT_EQ(team, n->id);
    }
    // Zones are limited to 1 to 4 above, so at least four distinct ones means that each zone has a
    // nation.
    EXPECT_GE(perZone.size(), 4u);
    // Every nation has found its own team by now, so equal sizes rule out a national team left
    // over without a nation.
    EXPECT_EQ(teams.nationalTeamList().size(), list.size());
}

TEST_F(World, TheTwentyEighteenDrawHasEightGroupsOfFour) {
    std::map<int, int> groups;
    for (const TeamVOPtr& t : teams.nationalTeamList())
        if (t->group2018) ++groups[t->group2018];
    ASSERT_EQ(groups.size(), 8u);
    for (auto [g, n] : groups) {
        // Eight distinct keys, all within 1 to 8, mean that no group is absent. With four teams in
        // each, the draw holds 32.
        EXPECT_TRUE(g >= 1 && g <= 8);
        EXPECT_EQ(n, 4) << "group " << g;
    }
    for (const TeamVOPtr& t : teams.getTeamList()) {
        if (!t->isNationalTeam()) {
            EXPECT_EQ(t->group2018, 0);
        }
    }
}

// Teams and nations that the debug harness and the test scenes start careers with.
TEST_F(World, TheIdsTheHarnessUsesExist) {
    for (int club : {1, 3, 6, 45, 908}) {
        TeamVOPtr t = teams.getTeamVOByID(club, nullptr);
        ASSERT_TRUE(t) << club;
        EXPECT_FALSE(t->isNationalTeam());
        EXPECT_TRUE(leagues.getLeagueVOByIndex(t->initLeagueIndex)) << club;
    }
    for (int nation : {10000, 10015, 10042}) {
        ASSERT_TRUE(nations.getNationByID(nation)) << nation;
        EXPECT_EQ(teams.getNationalTeam(nation), nation);
    }
    ASSERT_TRUE(teams.getTeamVOByID(10000, nullptr));
    EXPECT_TRUE(teams.getTeamVOByID(10000, nullptr)->isNationalTeam());
}

/** The fixture template for a team count, as rounds of (home, away) slots. */
std::vector<std::vector<std::pair<int, int>>> readTemplate(int teamNum) {
    eng::XmlDoc doc;
    std::vector<std::vector<std::pair<int, int>>> rounds;
    // A template that cannot be loaded gives no rounds, which the caller's check for n - 1 rounds
    // reports under that team count.
    if (!doc.loadResource("conf/league/encounters_" + std::to_string(teamNum))) return rounds;
    for (const eng::XmlNode& r : doc.query("Rounds>0>R")) {
        rounds.emplace_back();
        for (int k = 1; k <= teamNum / 2; ++k) {
            // A match is written as home#away, so "3#12" becomes the pair (3, 12). An entry
            // without '#' is skipped, which leaves the round short for the caller's n / 2 check to
            // catch.
            std::string text = r.queryText("t" + std::to_string(k) + ">0>_text");
            size_t hash = text.find('#');
            if (hash == std::string::npos) continue;
            rounds.back().push_back({std::stoi(text.substr(0, hash)), std::stoi(text.substr(hash + 1))});
        }
    }
    return rounds;
}

TEST_F(World, FixtureTemplatesPairEverySlotOnceARoundAndBalanceHomes) {
    // Leagues of equal size share a template, so the set checks each size once.
    std::set<int> counts;
    for (const LeagueVOPtr& l : leagues.getLeagueVOList()) counts.insert(l->teamNum);
    for (int n : counts) {
        SCOPED_TRACE(n);
        auto rounds = readTemplate(n);
        // Each pair meets once: 20 slots need 19 rounds of 10 matches, 190 in all, which is 20 *
        // 19 / 2.
        ASSERT_EQ(static_cast<int>(rounds.size()), n - 1);
        std::set<std::pair<int, int>> met;
        // Slots count from 1, so the vector has one extra element and index 0 stays unused.
        std::vector<int> homes(static_cast<size_t>(n) + 1, 0);
        for (const auto& round : rounds) {
            ASSERT_EQ(static_cast<int>(round.size()), n / 2);
            std::set<int> slots;
            for (auto [h, a] : round) {
                EXPECT_TRUE(h >= 1 && h <= n && a >= 1 && a <= n);
                EXPECT_NE(h, a);
                slots.insert(h);
                slots.insert(a);
                // The pair is stored smaller slot first, so 3 against 7 and 7 against 3 count as
                // the same meeting.
                EXPECT_TRUE(met.insert({std::min(h, a), std::max(h, a)}).second) << h << " and " << a << " meet twice";
                ++homes[static_cast<size_t>(h)];
            }
            // A round of n / 2 matches has n places, so n distinct slots means that each one plays
            // exactly once.
            EXPECT_EQ(static_cast<int>(slots.size()), n);
        }
        // n - 1 is odd, so home matches cannot split evenly. With 20 slots each has 9 or 10 of its
        // 19 matches at home.
        for (int s = 1; s <= n; ++s)
            EXPECT_TRUE(homes[static_cast<size_t>(s)] == (n - 1) / 2 || homes[static_cast<size_t>(s)] == n / 2);
    }
}

}  // namespace
