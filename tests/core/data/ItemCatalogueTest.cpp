// The item catalogue: shoes and their buff names, boosts, other items, and
// the single entry point that finds any item by id or product id.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include "TestWorld.h"
#include "core/LM.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/ItemConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "progression/OtherItemConProxy.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// The flags are raw XML, so a test can pass values such as 2 or "yes" as well as 1. With an empty
// product the <productID> element is left out altogether, not written empty.
std::string shoe(int id, const std::string& flags, int enabled = 1, const std::string& product = "") {
    return eng::cat("<item><id>", id,
                    "</id><coin>500</coin><gems>0</gems><rounds>10</rounds><totalSeconds>0</totalSeconds>", "<enabled>",
                    enabled, "</enabled>", product.empty() ? "" : "<productID>" + product + "</productID>", flags,
                    "</item>");
}

// The experience boost is passed as text and goes into the XML unchanged, so no float formatting
// comes between the test and the reader. The use type is fixed at 1.
std::string boost(int id, int salary, const std::string& exp) {
    return eng::cat(
        "<item><id>", id, "</id><coin>900</coin><gems>0</gems><rounds>5</rounds><expBoost>", exp,
        "</expBoost><freeEnergyRound>0</freeEnergyRound><addSalary>", salary,
        "</addSalary><addGoalAward>0</addGoalAward><addAssistAward>0</addAssistAward><useType>1</useType></item>");
}

/** A text table with a few item texts, in place of the shipped one while a test runs. */
struct CatalogueTest : ::testing::Test {
    // savedResources holds the resource directory found at the start, which TearDown must put
    // back; dir is the temporary one that takes its place.
    std::string savedResources, dir;
    void SetUp() override {
        savedResources = eng::Paths::resourceDir();
        // The process id in the name keeps test processes that run at the same time from sharing,
        // and deleting, one directory.
        dir = std::filesystem::temp_directory_path() / ("touchline-items-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir + "/lang");
        // Every language column gets the same text, so the expected names do not depend on which
        // column a language number selects.
        auto entry = [](const std::string& key, const std::string& en) {
            return "<lang><id>" + key + "</id><zh>" + en + "</zh><en>" + en + "</en><cn>" + en + "</cn><es>" + en +
                   "</es><pt>" + en + "</pt><it>" + en + "</it></lang>";
        };
        eng::Files::writeAtomic(dir + "/lang/lang.xml",
                                "<Langs>" + entry("buff_canAim", "Eagle Eye|Shows the path of your shot|unused") +
                                    entry("buff_power", "Cannon|More power") + entry("buff_", "Plain|Nothing special") +
                                    entry("buff_noAds", "Quiet Game|No more ads") + entry("trainer101", "Coach Ivo") +
                                    entry("agent102", "Agent Mara") + entry("cele1", "Victory Dance") + "</Langs>");
        // The directory changes before the language is set, here and in TearDown, so that a text
        // table read from that point on comes from the right place.
        eng::Paths::setResourceDir(dir);
        LM::setCURRENT_LANG(1);
    }
    void TearDown() override {
        eng::Paths::setResourceDir(savedResources);
        LM::setCURRENT_LANG(1);
        // The temporary directory goes only after the resource path has been pointed back at the
        // saved one, so the path never names a deleted directory.
        std::filesystem::remove_all(dir);
        ShoesConfProxy::reset();
        BoostConfProxy::reset();
        OtherItemConProxy::reset();
    }
};

TEST_F(CatalogueTest, IdsBelowOneHundredAreShoesAndFromOneHundredBoosts) {
    // The catalogues of a world of the test's own: the item finder reads the world's, never the instances.
    TestWorld own;
    // Each catalogue also holds an entry on the wrong side of the border: a pair of shoes with id
    // 100 and, below, a boost with id 99. Both ids therefore exist in both catalogues, and only
    // the id range can decide which one is returned.
    own.shoes =
        ShoesConfProxy::fromText("<Items>" + shoe(99, "<power>1</power>") + shoe(100, "<spin>1</spin>") + "</Items>");
    own.boosts = BoostConfProxy::fromText("<Items>" + boost(100, 0, "0.25") + boost(99, 0, "0.1") + "</Items>");
    const ItemConfProxy items = own.world().items();
    ASSERT_TRUE(items.getItemVOByID(99));
    EXPECT_EQ(items.getItemVOByID(99)->type(), ItemVO::SHOES);
    ASSERT_TRUE(items.getItemVOByID(100));
    EXPECT_EQ(items.getItemVOByID(100)->type(), ItemVO::BOOST);
    EXPECT_TRUE(items.getItemVOByID(100)->canUseOnlyOne());
    // 101 lies in the boost range but has no entry there, and a negative id has none either. Both
    // give null, so callers have to check the result.
    EXPECT_EQ(items.getItemVOByID(101), nullptr);
    EXPECT_EQ(items.getItemVOByID(-3), nullptr);
}

TEST_F(CatalogueTest, DisabledShoesAreFoundByIdButNotListedNorSold) {
    // Shoe 3 is disabled but has a product id, 4 is enabled with one, and 5 is enabled without
    // one. The list therefore holds 4 and 5, while only 4 can be found by product.
    auto& shoes =
        ShoesConfProxy::loadFromText("<Items>" + shoe(3, "<drop>1</drop>", 0, "shoes.drop") +
                                     shoe(4, "<volly>1</volly>", 1, "shoes.volly") + shoe(5, "") + "</Items>");
    ASSERT_TRUE(shoes.getItemVOByID(3));
    EXPECT_FALSE(shoes.getItemVOByID(3)->enabled);
    auto listed = shoes.itemList();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->id, 4);
    // loadFromText filled the shared instance, which is what World::loaded() reads; a catalogue
    // made with fromText would not be seen here.
    const ItemConfProxy items = World::loaded().items();
    EXPECT_EQ(items.getItemByProductID("shoes.drop"), nullptr);
    ASSERT_TRUE(items.getItemByProductID("shoes.volly"));
    EXPECT_EQ(items.getItemByProductID("shoes.volly")->id, 4);
    EXPECT_EQ(items.getItemByProductID(""), nullptr);  // shoe 5 has an empty product id
    EXPECT_EQ(items.getItemByProductID("shoes.none"), nullptr);
}

// The first flag set, in the buff order, names a pair; the skill flags come last.
TEST_F(CatalogueTest, BuffNameFollowsTheFlagOrder) {
    struct Case {
        std::string flags, buff;
    };
    // Four of the two-flag cases put the winning flag second in the text and two put it first, so
    // neither the first nor the last element wins by its position. In the keeperLoseBall case the
    // value 2 leaves that flag unset, and dragTeammate names the pair.
    const Case cases[] = {
        {"<power>1</power><canAim>1</canAim>", "canAim"},
        {"<spin>1</spin><volly>1</volly>", "volly"},
        {"<drop>1</drop><dribble>1</dribble>", "dribble"},
        {"<freeRewind>1</freeRewind><superPower>1</superPower>", "superPower"},
        {"<noEnergyLimit>1</noEnergyLimit><defenderRescueMiss>1</defenderRescueMiss>", "noEnergyLimit"},
        {"<attackBoost>1</attackBoost><kickBullEye>1</kickBullEye>", "attackBoost"},
        {"<keeperLoseBall>2</keeperLoseBall><dragTeammate>1</dragTeammate>", "dragTeammate"},  // only 1 sets a flag
        {"", ""},
    };
    std::string items;
    // Ids start at 1, so the case at index i is shoe i + 1; the look-ups below rely on the same
    // shift.
    for (size_t i = 0; i < std::size(cases); ++i) items += shoe(static_cast<int>(i + 1), cases[i].flags);
    auto& shoes = ShoesConfProxy::loadFromText("<Items>" + items + "</Items>");
    for (size_t i = 0; i < std::size(cases); ++i) {
        ShoesVOPtr s = shoes.getItemVOByID(static_cast<int>(i + 1));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->buffName(), cases[i].buff) << cases[i].flags;
        // The icon is the buff name behind a fixed folder, so a pair without flags has the bare
        // "buffs/" as its icon.
        EXPECT_EQ(s->icon(), "buffs/" + cases[i].buff);
    }
    // Shoe 1 has canAim and power and counts as a skill boost; shoe 4, with superPower and
    // freeRewind, does not.
    EXPECT_TRUE(shoes.getItemVOByID(1)->isBoostSkill());
    EXPECT_FALSE(shoes.getItemVOByID(4)->isBoostSkill());
}

TEST_F(CatalogueTest, ShoeTextsSplitAtTheBar) {
    auto& shoes = ShoesConfProxy::loadFromText("<Items>" + shoe(1, "<power>1</power><canAim>1</canAim>") +
                                               shoe(2, "<power>1</power>") + shoe(3, "") + shoe(4, "<spin>1</spin>") +
                                               "</Items>");
    // The table holds "Eagle Eye|Shows the path of your shot|unused": the first part is the name,
    // the second the description, and the third shows up in neither.
    EXPECT_EQ(shoes.getItemVOByID(1)->name(), "Eagle Eye");
    EXPECT_EQ(shoes.getItemVOByID(1)->desc(), "Shows the path of your shot");
    EXPECT_EQ(shoes.getItemVOByID(2)->name(), "Cannon");
    EXPECT_EQ(shoes.getItemVOByID(2)->desc(), "More power");
    EXPECT_EQ(shoes.getItemVOByID(3)->name(), "Plain");  // no flag: the key "buff_"
    // The table has no entry for buff_spin. The name then is the key behind "UD-", and as that
    // text has no bar the description is empty.
    EXPECT_EQ(shoes.getItemVOByID(4)->name(), "UD-buff_spin");
    EXPECT_EQ(shoes.getItemVOByID(4)->desc(), "");
}

TEST_F(CatalogueTest, ShoesReadTheirFieldsAndSkipBadEntries) {
    // The capture has to exist before the load, because the warnings are logged while the text is
    // being read.
    eng::Log::Capture cap;
    auto& shoes = ShoesConfProxy::loadFromText(
        "<Items>" + shoe(1, "<canAim>yes</canAim>") +
            "<item><id>2</id><coin>1200</coin><gems>15</gems><rounds>0</rounds><totalSeconds>86400.5</totalSeconds>"
            "<enabled>1</enabled><productID>shoes.two</productID><moveFaster>1</moveFaster></item>" +
            "<item><id>3</id><coin>10</coin><gems>0</gems><rounds>3</rounds><enabled>1</enabled></item></Items>",
        "conf/league/shoes");
    // A flag that is present must be an integer, so "yes" costs the whole entry. A flag that is
    // absent is no fault: shoe 2 has no <manuSpin> and simply reads it as false. <totalSeconds>,
    // on the other hand, is required.
    EXPECT_TRUE(cap.hasWarning("conf/league/shoes: skipped item 1 (id 1): <canAim> is not an integer"));
    EXPECT_TRUE(cap.hasWarning("conf/league/shoes: skipped item 3 (id 3): <totalSeconds> is missing"));
    ASSERT_EQ(shoes.allItems().size(), 1u);
    ShoesVOPtr s = shoes.getItemVOByID(2);
    EXPECT_EQ(s->coins, 1200);
    EXPECT_EQ(s->gems, 15);
    EXPECT_EQ(s->totalRounds, 0);
    // The seconds keep their fraction; an integer read would turn 86400.5 into 86400.
    EXPECT_DOUBLE_EQ(s->totalSeconds, 86400.5);
    EXPECT_EQ(s->productID, "shoes.two");
    EXPECT_TRUE(s->moveFaster);
    EXPECT_FALSE(s->manuSpin);
    EXPECT_EQ(s->useType, 0);
}

TEST_F(CatalogueTest, BoostsAreNamedByKind) {
    // The two boosts differ in salary alone, 0 against 40, and that decides the kind. The kind
    // then picks the text key, trainer101 or agent102, and the icon prefix, each ending in the id.
    auto& boosts = BoostConfProxy::loadFromText("<Items>" + boost(101, 0, "0") + boost(102, 40, "0") + "</Items>");
    BoostVOPtr trainer = boosts.getItemVOByID(101), agent = boosts.getItemVOByID(102);
    ASSERT_TRUE(trainer && agent);
    EXPECT_FALSE(trainer->isBoostCoin());
    EXPECT_EQ(trainer->name(), "Coach Ivo");  // no salary and no experience is still an experience boost
    EXPECT_EQ(trainer->icon(), "items/expBoost101");
    EXPECT_TRUE(agent->isBoostCoin());
    EXPECT_EQ(agent->name(), "Agent Mara");
    EXPECT_EQ(agent->icon(), "items/coinBoost102");
    EXPECT_EQ(agent->totalRounds, 5);
    EXPECT_DOUBLE_EQ(agent->totalSeconds, 0);
    EXPECT_EQ(boosts.itemList().size(), 2u);
    EXPECT_EQ(boosts.getItemVOByID(7), nullptr);
}

TEST_F(CatalogueTest, OtherItemsTakeOnlyOneAsAFlag) {
    // Item 1 has noAds set to 2, item 2 has an empty product id, and item 3 has no product
    // element. All three still load.
    auto& others = OtherItemConProxy::loadFromText(
        "<Items><item><id>1</id><coin>0</coin><gems>0</gems><productID>noads</productID><noAds>2</noAds></item>"
        "<item><id>2</id><coin>0</coin><gems>0</gems><productID></productID><noAds>1</noAds></item>"
        "<item><id>3</id><coin>3000</coin><gems>0</gems><cele1>1</cele1><canUnEquip>1</canUnEquip></item></Items>");
    EXPECT_FALSE(others.getItemVOByID(1)->noAds);
    // With noAds at 2 no flag is set, so the item has no text key and its name is empty. Its
    // product id works all the same, as the look-up below shows.
    EXPECT_EQ(others.getItemVOByID(1)->name(), "");
    EXPECT_EQ(others.getItemVOByID(2)->name(), "Quiet Game");
    EXPECT_EQ(others.getItemVOByID(2)->desc(), "No more ads");
    EXPECT_EQ(others.getItemVOByID(2)->icon(), "buffs/noAds");
    EXPECT_TRUE(others.getItemVOByID(3)->cele1);
    EXPECT_EQ(others.getItemVOByID(3)->name(), "Victory Dance");
    // An empty product id matches nothing, although item 2 holds one; otherwise an item that is
    // not sold as a product could be taken for a purchased one.
    EXPECT_EQ(others.getItemByProductID(""), nullptr);
    ASSERT_TRUE(others.getItemByProductID("noads"));
    EXPECT_EQ(others.getItemByProductID("noads")->id, 1);
    EXPECT_EQ(others.getItemVOByID(9), nullptr);
}

}  // namespace
