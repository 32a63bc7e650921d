// The career record: new-record values, derived values and the item operations with their messages;
// the shoe buffs and the final skills built on them.

#include "TestWorld.h"
#include "core/career/SKillDataUtil.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "services/GMTTimer.h"
#include "tests/core/career/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace {

using careertest::CareerItems;

TEST(CareerRecord, NewRecordHoldsItsDefaults) {
    LeagueStatusVO v;
    EXPECT_EQ(v.round, 1);
    EXPECT_EQ(v.season, 1);
    // Age and year follow from the season: season 1 gives 17 and 2017, so season 4 gives 17 + 3 =
    // 20 and 2017 + 3 = 2020.
    EXPECT_EQ(v.age(), 17);
    EXPECT_EQ(v.year(), 2017);
    EXPECT_EQ(v.energy, 5);
    EXPECT_EQ(v.maxReplays, 5);
    EXPECT_EQ(v.myPlayerNumber, 9);
    EXPECT_EQ(v.lastAddSKillDex, -1);
    EXPECT_EQ(v.lastLevelShowed, 1);
    EXPECT_EQ(v.lastWatchADWeek, -12);
    EXPECT_EQ(v.difficulty, 1);
    EXPECT_TRUE(v.teamsStatus.empty() && v.cupStatus.empty() && v.mails.empty() && v.records.empty() &&
                v.boughtItems.empty() && v._usingItemIDs.empty());
    EXPECT_FALSE(v.myContract || v.nextContract);
    EXPECT_EQ(v.customTeamVO.teamID, 0);
    v.season = 4;
    EXPECT_EQ(v.age(), 20);
    EXPECT_EQ(v.year(), 2020);
}

TEST(CareerRecord, SumsAndTheUsersTeamRecord) {
    LeagueStatusVO v;
    // Goals add up to 2 + 3 + 0 = 5 and assists to 1 + 0 + 4 = 5.
    v.records = {{.playerGoals = 2, .assist = 1}, {.playerGoals = 3, .assist = 0}, {.playerGoals = 0, .assist = 4}};
    EXPECT_EQ(v.playerGoals(), 5);
    EXPECT_EQ(v.playerAssists(), 5);
    v.myTeam = 8;
    v.myLeagueIndex = "2_1";
    // Team 8 has three wins and nothing else set, which makes 3 * 3 = 9 points.
    v.teamsStatus["2_1"] = {TeamStatusVO{.id = 7}, TeamStatusVO{.id = 8, .win = 3}};
    ASSERT_NE(v.myTeamStatus(), nullptr);
    EXPECT_EQ(v.myTeamStatus()->points(), 9);
    // The team is looked up only under the user's current league index. No table is stored under
    // 2_2, so the result is null even though team 8 still stands in 2_1, and callers have to check
    // for it.
    v.myLeagueIndex = "2_2";
    EXPECT_EQ(v.myTeamStatus(), nullptr);
}

TEST(CareerRecord, SeasonEndsOnlyPastTheLongestLeague) {
    // This replaces the loaded league catalogue with a single league of 30 rounds, so the longest
    // league is known. The catalogue is shared, hence the reset at the end.
    LeagueConfProxy::loadFromText(
        "<Leagues><league><name>A</name><index>1_1</index><upLeagueIndex>1_1</upLeagueIndex><downLeagueIndex>1_1"
        "</downLeagueIndex><teamNum>16</teamNum><upTeamNum>0</upTeamNum><downTeamNum>0</downTeamNum><totalRounds>30"
        "</totalRounds><difficulty>3</difficulty><counterNum>2</counterNum></league></Leagues>");
    LeagueStatusVO v;
    // Round 30 is the last one and still belongs to the season; only 31, past the total, ends it.
    v.round = 30;
    EXPECT_FALSE(v.isAllSeasonEnd(World::loaded()));
    v.round = 31;
    EXPECT_TRUE(v.isAllSeasonEnd(World::loaded()));
    LeagueConfProxy::reset();
}

TEST_F(CareerItems, AddItemBuysOrRenews) {
    // Taken before the purchase as a lower bound, since the exact start time can't be known.
    double before = GMTTimer::nowLocalSeconds();
    record->addItem(1, GMTTimer::nowLocalSeconds());
    ASSERT_EQ(record->boughtItems.size(), 1u);
    EXPECT_GE(record->boughtItems[0].startTime, before);
    // An old, partly used copy: last used at 5.0, with rounds counted and a start time of 1.0.
    // Buying it again must not add a second entry. It zeroes both round counts and renews the
    // start time, but leaves the last use alone.
    record->boughtItems[0] = {1, 5.0, 4, 9, 1.0};
    record->addItem(1, GMTTimer::nowLocalSeconds());
    ASSERT_EQ(record->boughtItems.size(), 1u);
    EXPECT_EQ(record->boughtItems[0].usedRounds, 0);
    EXPECT_EQ(record->boughtItems[0].totalUsedRounds, 0);
    EXPECT_GE(record->boughtItems[0].startTime, before);
    EXPECT_EQ(record->boughtItems[0].lastUseSeconds, 5.0);
}

TEST_F(CareerItems, FreeItemsGrantRounds) {
    record->addFreeItem(World::loaded(), 1, 3);  // the item lasts 10 rounds
    ASSERT_EQ(record->boughtItems.size(), 1u);
    // A grant is stored as rounds already used: 10 - 3 = 7, which leaves the 3 rounds given.
    EXPECT_EQ(record->boughtItems[0].usedRounds, 7);
    EXPECT_EQ(record->boughtItems[0].startTime, 0);
    EXPECT_EQ(record->boughtItems[0].leftRounds(World::loaded()), 3);
    // Granting an item already owned lowers its used count instead of adding an entry: 5 - 3 = 2,
    // then 2 - 6 = -4. A negative count is valid and here means 10 + 4 = 14 rounds left.
    record->boughtItems[0].usedRounds = 5;
    record->addFreeItem(World::loaded(), 1, 3);
    EXPECT_EQ(record->boughtItems[0].usedRounds, 2);
    record->addFreeItem(World::loaded(), 1, 6);
    EXPECT_EQ(record->boughtItems[0].usedRounds, -4);  // more rounds than the item's total
}

TEST_F(CareerItems, ExpiryByRoundsDecidesAloneElseByTime) {
    // Item 1 lasts 10 rounds, so it expires when the used count reaches 10, not one round later.
    BoughtItemVO rounds{.itemID = 1, .usedRounds = 10};
    EXPECT_TRUE(rounds.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
    rounds.usedRounds = 9;
    EXPECT_FALSE(rounds.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
    double now = GMTTimer::nowLocalSeconds();
    // The limit of item 2 lies between these two ages. The second of slack on each side matters
    // because the clock is read again for the check itself.
    BoughtItemVO timed{.itemID = 2, .startTime = now - 3599};
    EXPECT_FALSE(timed.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
    timed.startTime = now - 3601;
    EXPECT_TRUE(timed.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
    EXPECT_FALSE((BoughtItemVO{.itemID = 4, .usedRounds = 99, .startTime = 0})
                     .expired(World::loaded(), GMTTimer::nowLocalSeconds()));  // no limit
}

// What an owned item is comes from the world handed in, not from the loaded catalogues: here item 1 is
// boots of 4 rounds with the spin buff, where the loaded catalogue has 10 rounds and power.
TEST_F(CareerItems, AnOwnedItemIsWhatTheWorldHandedInSays) {
    TestWorld own;
    own.shoes = ShoesConfProxy::fromText("<Items>" + careertest::shoes(1, 4, 0, {"spin"}) + "</Items>");
    const World world = own.world();
    equip({1});
    BoughtItemVO& b = record->boughtItems[0];
    // Four used rounds are all of them in this world but only 4 of 10 in the loaded catalogue, so
    // the same entry is expired in one and still good in the other.
    b.usedRounds = 4;
    EXPECT_EQ(b.leftRounds(world), 0);
    EXPECT_TRUE(b.expired(world, GMTTimer::nowLocalSeconds()));
    EXPECT_FALSE(b.expired(World::loaded(), GMTTimer::nowLocalSeconds()));
    EXPECT_TRUE(ShoesBuff::spin(world.items(), record.get()));
    EXPECT_FALSE(ShoesBuff::power(world.items(), record.get()));
    // With no skill points passed in, the whole result is what the spin shoes add.
    EXPECT_EQ(SKillDataUtil::getFinalSkill(world.items(), record.get(), {}).spin, SKillDataUtil::SHOES_SKILL_BASE);
    EXPECT_TRUE(record->getUsingItems(own.world(), ItemVO::BOOST).empty());
    TestWorld empty;  // no catalogue knows the item: no kind, no limit, no buff
    EXPECT_EQ(b.item(empty.world().items()), nullptr);
    EXPECT_FALSE(b.expired(empty.world(), GMTTimer::nowLocalSeconds()));
    EXPECT_TRUE(record->getUsingItems(empty.world(), ItemVO::SHOES).empty());
    EXPECT_TRUE(ShoesBuff::usingShoes(empty.world().items(), record.get()).empty());
    // The removal goes through because expiry is judged by the world passed in; by the loaded
    // catalogue the item would have 6 rounds left and be refused. It is also taken out of the
    // equipped ids.
    record->removeItem(world, 1, GMTTimer::nowLocalSeconds());  // used up in this world: dropped
    EXPECT_TRUE(record->boughtItems.empty() && record->_usingItemIDs.empty());
}

TEST_F(CareerItems, EquippingFollowsItsRules) {
    eng::Log::Capture log;
    // Equipping is refused with a warning, leaving the equipped list as it was, when the item
    // isn't owned, has expired or is already in use.
    record->addUsingItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("1 can't be find in boughtItems"));
    EXPECT_TRUE(record->_usingItemIDs.empty());

    record->addItem(1, GMTTimer::nowLocalSeconds());
    record->boughtItems[0].usedRounds = 10;
    record->addUsingItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("1 expired"));
    EXPECT_TRUE(record->_usingItemIDs.empty());
    record->boughtItems[0].usedRounds = 0;

    record->addUsingItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.contains("add using item 1"));
    // Without clearing, the log would still hold the messages of the earlier steps.
    log.clear();
    record->addUsingItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("1 is in using "));
    EXPECT_EQ(record->_usingItemIDs, std::vector<int>{1});

    // Boosts are exclusive within their use type: the second replaces the first; shoes stack.
    equip({100, 4, 102, 101});
    // Item 1 was equipped before. 101 shares its use type with 100, so 100 is dropped and 101 goes
    // to the end of the list, while 102 is of another type and stays.
    EXPECT_EQ(record->_usingItemIDs, (std::vector<int>{1, 4, 102, 101}));
    EXPECT_TRUE(log.contains("remove using item 100"));
    EXPECT_EQ(record->getUsingItems(World::loaded(), ItemVO::BOOST).size(), 2u);
    EXPECT_EQ(record->getUsingItems(World::loaded(), ItemVO::SHOES).size(), 2u);

    record->removeUsingItem(4);
    EXPECT_EQ(record->_usingItemIDs, (std::vector<int>{1, 102, 101}));
    log.clear();
    record->removeUsingItem(4);
    EXPECT_TRUE(log.hasWarning("4 can't be removed from usingItems because it's not in usingItems"));
}

TEST_F(CareerItems, RemovingAnItemNeedsItOwnedAndExpired) {
    // Items 1 and 3 are owned and equipped, item 2 is only owned; the two removals that succeed
    // below differ in just that.
    equip({1, 3});
    record->addItem(2, GMTTimer::nowLocalSeconds());
    eng::Log::Capture log;
    record->removeItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("1 can't be remove because it's not expired"));
    record->removeItem(World::loaded(), 9, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("9 can't be remove because it's not in boughtList"));
    // Both refused removals, one of an item not expired and one of an item not owned, leave the
    // three entries in place.
    EXPECT_EQ(record->boughtItems.size(), 3u);

    record->findBoughtItem(1)->usedRounds = 10;  // expired and equipped: unequipped, then dropped
    record->removeItem(World::loaded(), 1, GMTTimer::nowLocalSeconds());
    EXPECT_EQ(record->_usingItemIDs, std::vector<int>{3});
    EXPECT_EQ(record->findBoughtItem(1), nullptr);

    record->findBoughtItem(2)->startTime = 1;  // expired, not equipped: a warning, still dropped
    record->removeItem(World::loaded(), 2, GMTTimer::nowLocalSeconds());
    EXPECT_TRUE(log.hasWarning("2  removing a item that not in usingItems ? 2"));
    EXPECT_EQ(record->findBoughtItem(2), nullptr);
}

TEST_F(CareerItems, UsingItemsSkipsIdsNoLongerOwned) {
    equip({4, 1, 5});
    // Only the owned entry is erased; id 1 stays among the equipped ids. The list of items in use
    // is resolved through the owned entries, so the stale id is skipped and the order of the
    // others is kept.
    record->boughtItems.erase(record->boughtItems.begin() + 1);  // item 1 is gone
    std::vector<int> ids;
    for (BoughtItemVO* b : record->usingItems()) ids.push_back(b->itemID);
    EXPECT_EQ(ids, (std::vector<int>{4, 5}));
}

TEST_F(CareerItems, BuffsComeFromEquippedShoesOnly) {
    equip({3, 2, 6, 100});
    // The list has one name for each equipped pair, repeats included, and nothing for boost 100.
    // Power is missing from it although the check below finds that buff, so the names alone don't
    // tell every buff that is on.
    EXPECT_EQ(ShoesBuff::getBuffs(World::loadedItems(), record.get()),
              (std::vector<std::string>{"canAim", "canAim", "keeperLoseBall"}));
    EXPECT_TRUE(ShoesBuff::canAim(World::loadedItems(), record.get()));
    EXPECT_TRUE(ShoesBuff::power(World::loadedItems(), record.get()));
    EXPECT_TRUE(ShoesBuff::keeperLoseBall(World::loadedItems(), record.get()));
    EXPECT_FALSE(ShoesBuff::spin(World::loadedItems(), record.get()) ||
                 ShoesBuff::superPower(World::loadedItems(), record.get()) ||
                 ShoesBuff::manuSpin(World::loadedItems(), record.get()));
    // Taking off item 3 ends power, which only that pair gave.
    record->removeUsingItem(3);  // the other pair keeps the buff on
    EXPECT_TRUE(ShoesBuff::canAim(World::loadedItems(), record.get()));
    EXPECT_FALSE(ShoesBuff::power(World::loadedItems(), record.get()));
    record->addItem(7, GMTTimer::nowLocalSeconds());
    record->addUsingItem(World::loaded(), 7, GMTTimer::nowLocalSeconds());
    // The pair equipped last comes last, and it still takes a place in the list with its empty
    // name.
    EXPECT_EQ(ShoesBuff::getBuffs(World::loadedItems(), record.get()).back(),
              "");  // a pair without a flag has no buff name
}

TEST_F(CareerItems, FinalSkillsRoundHalvesToEvenAndStopAt100) {
    struct Case {
        int points;
        bool shoes;
        int want;
    };
    // The wanted values fit 0.67 for each point, rounded, plus 33 for shoes, capped at 100. The
    // points are rounded before the shoes are added: 50 gives 33.5, so 34, and 34 + 33 = 67,
    // whereas rounding the sum 66.5 to even would give 66. For 120 with shoes, 80 + 33 = 113 is
    // cut to 100.
    const Case cases[] = {{0, false, 0},   {0, true, 33},    {50, false, 34},  {50, true, 67},   {49, false, 33},
                          {51, false, 34}, {100, false, 67}, {100, true, 100}, {120, true, 100}, {150, false, 100}};
    for (const Case& c : cases) {
        // The record is shared by all cases, so the shoes come off first; otherwise 50 points
        // without shoes would inherit the pair of the case before and give 67 instead of 34.
        record->_usingItemIDs.clear();
        if (c.shoes) equip({4});  // spin shoes
        PlayerSkillVO in{.spin = c.points, .drop = c.points};
        PlayerSkillVO out = SKillDataUtil::getFinalSkill(World::loadedItems(), record.get(), in);
        EXPECT_EQ(out.spin, c.want) << c.points << (c.shoes ? " with shoes" : "");
        // The same record with only the drop points must give the same drop, so spin points and
        // spin shoes have no influence on it.
        EXPECT_EQ(out.drop, SKillDataUtil::getFinalSkill(World::loadedItems(), record.get(), {.drop = c.points})
                                .drop);  // no drop shoes
    }
    record->_usingItemIDs.clear();
    record->skill = {.power = 100, .spin = 50, .drop = 0, .volly = 100, .dribble = 50};
    equip({5});  // drop, volly and dribble
    PlayerSkillVO f = SKillDataUtil::finalSkill(World::loadedItems(), record.get());
    // In order: power 67 and spin 34 from points alone, drop 0 + 33, volly 67 + 33 = 100 and
    // dribble 34 + 33 = 67, together 301.
    EXPECT_EQ(f.total(), 67 + 34 + 33 + 100 + 67);
    // The ratio is built on the final skill, not the raw points: 67 of 100 scales the 0.13 that
    // lies above the floor of 0.87, giving about 0.957.
    EXPECT_FLOAT_EQ(SKillDataUtil::powerRatio(World::loadedItems(), record.get()), 0.67f * 0.13f + 0.87f);
    EXPECT_FLOAT_EQ(SKillDataUtil::vollyRatio(World::loadedItems(), record.get()), 1.0f);
}

// A null record is accepted throughout and counts as no shoes and no skill. Each ratio then falls
// to its floor, which is above zero for power, spin and drop but zero for volly and dribble.
TEST(SKillDataUtil, WithoutACareerEverySkillIsZero) {
    EXPECT_TRUE(ShoesBuff::usingShoes(World::loadedItems(), nullptr).empty());
    EXPECT_FALSE(ShoesBuff::canAim(World::loadedItems(), nullptr));
    EXPECT_EQ(SKillDataUtil::finalSkill(World::loadedItems(), nullptr), SKillDataUtil::emptySKill());
    EXPECT_FLOAT_EQ(SKillDataUtil::powerRatio(World::loadedItems(), nullptr), 0.87f);
    EXPECT_FLOAT_EQ(SKillDataUtil::spinRatio(World::loadedItems(), nullptr), 0.65f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dropRatio(World::loadedItems(), nullptr), 0.3f);
    EXPECT_FLOAT_EQ(SKillDataUtil::vollyRatio(World::loadedItems(), nullptr), 0.0f);
    EXPECT_FLOAT_EQ(SKillDataUtil::dribbleRatio(World::loadedItems(), nullptr), 0.0f);
}

}  // namespace
