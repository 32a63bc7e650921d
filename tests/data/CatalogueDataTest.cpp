// The shipped shop catalogues, and the world generator reproducing every
// committed world file byte for byte.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include "core/data/BoostConfProxy.h"
#include "core/data/ItemConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "progression/OtherItemConProxy.h"
#include "tools/worldgen/WorldGen.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Holds the shop catalogues to rules that cut across their items, then compares freshly generated
// world files with the stored ones. The first test drops the three catalogue singletons before
// opening the log capture, so that reading them again happens while warnings are being collected.
// The later tests read the catalogues through the same shared instances. Uniqueness is checked
// throughout by inserting into a set, where a failed insert means a duplicate.
TEST(Catalogue, LoadsWithoutAWarningAndSetsEveryShoeFlag) {
    ShoesConfProxy::reset();
    BoostConfProxy::reset();
    OtherItemConProxy::reset();
    eng::Log::Capture cap;
    const ShoesConfProxy& shoes = ShoesConfProxy::instance();
    BoostConfProxy::instance();
    OtherItemConProxy::instance();
    EXPECT_TRUE(cap.warnings().empty());

    // Member pointers let one loop test each flag. The list is kept by hand: a flag missing here
    // goes unchecked, and manuSpin is left out because no pair may set it.
    bool ShoesVO::*const flags[] = {&ShoesVO::power,          &ShoesVO::dribble,
                                    &ShoesVO::spin,           &ShoesVO::drop,
                                    &ShoesVO::volly,          &ShoesVO::canAim,
                                    &ShoesVO::keeperLoseBall, &ShoesVO::addCoinWhenWin,
                                    &ShoesVO::extraTeammate,  &ShoesVO::moveFaster,
                                    &ShoesVO::avoidBall,      &ShoesVO::defenceBoost,
                                    &ShoesVO::noEnergyLimit,  &ShoesVO::defenderRescueMiss,
                                    &ShoesVO::attackBoost,    &ShoesVO::kickBullEye,
                                    &ShoesVO::dragTeammate,   &ShoesVO::superPower,
                                    &ShoesVO::freeRewind};
    for (auto flag : flags) {
        bool someone = false;
        for (const ShoesVOPtr& s : shoes.allItems()) someone = someone || (*s).*flag;
        EXPECT_TRUE(someone);
    }
    std::set<std::string> buffs;
    for (const ShoesVOPtr& s : shoes.allItems()) {
        SCOPED_TRACE(s->id);
        // Shoe ids end below FIRST_BOOST_ID and boost ids start at it, so the two ranges cannot
        // overlap.
        EXPECT_TRUE(s->id >= 1 && s->id < ItemVO::FIRST_BOOST_ID);
        EXPECT_FALSE(s->manuSpin);
        EXPECT_TRUE(buffs.insert(s->buffName()).second) << "two pairs with one buff";
        EXPECT_TRUE(s->coins > 0 || s->gems > 0 || !s->enabled) << "a pair in the shop has a price";
        EXPECT_TRUE(s->totalRounds > 0 || s->totalSeconds > 0) << "every pair wears out";
    }
}

// Items that the mails, the daily award, the pack and the buff hints name by id.
TEST(Catalogue, TheItemsOtherScreensNameExist) {
    const ItemConfProxy items = World::loaded().items();
    // A missing id ends the test here, before the lines below dereference the same ids.
    for (int id : {6, 12, 15, 16, 17, 200, 202}) {
        ASSERT_TRUE(items.getItemVOByID(id)) << id;
    }
    for (int id : {6, 12, 15, 16, 17}) EXPECT_TRUE(ShoesConfProxy::instance().getItemVOByID(id)->enabled) << id;
    EXPECT_TRUE(ShoesConfProxy::instance().getItemVOByID(7)->keeperLoseBall);
    EXPECT_TRUE(ShoesConfProxy::instance().getItemVOByID(13)->defenderRescueMiss);
    BoostVOPtr trainer = BoostConfProxy::instance().getItemVOByID(202);
    EXPECT_FALSE(trainer->isBoostCoin());
    EXPECT_GT(trainer->expBoost, 0);
    bool coinBoost = false;
    for (const BoostVOPtr& b : BoostConfProxy::instance().itemList()) {
        EXPECT_GE(b->id, ItemVO::FIRST_BOOST_ID);
        EXPECT_GT(b->totalRounds, 0);
        EXPECT_TRUE(b->useType == 1 || b->useType == 2);
        coinBoost = coinBoost || b->isBoostCoin();
    }
    EXPECT_TRUE(coinBoost);
    // Every product id leads to one item.
    std::set<std::string> products;
    // Items without a product id are skipped, since two blanks would count as a duplicate.
    for (const ShoesVOPtr& s : ShoesConfProxy::instance().itemList())
        if (!s->productID.empty()) {
            EXPECT_TRUE(products.insert(s->productID).second);
            EXPECT_EQ(items.getItemByProductID(s->productID)->id, s->id);
        }
    // Each flag adds 0 or 1. One flag per item and a final count of 1 per kind together mean the
    // list holds exactly four items.
    int kinds[4] = {0, 0, 0, 0};
    for (const OtherItemVOPtr& o : OtherItemConProxy::instance().itemList()) {
        kinds[0] += o->noAds;
        kinds[1] += o->noEnergyLimit;
        kinds[2] += o->energyRecoverFast;
        kinds[3] += o->cele1;
        EXPECT_EQ(o->noAds + o->noEnergyLimit + o->energyRecoverFast + o->cele1, 1);
        if (!o->productID.empty()) {
            // The set already holds the shoes' product ids, so a clash between a pair and another
            // item fails too.
            EXPECT_TRUE(products.insert(o->productID).second);
        }
        EXPECT_TRUE(!o->productID.empty() || o->coins > 0 || o->gems > 0);
    }
    for (int k : kinds) EXPECT_EQ(k, 1);
}

TEST(WorldGenerator, ReproducesTheCommittedFiles) {
    auto files = worldgen::generateWorld();
    // A floor, so that an empty or shortened list cannot pass the loop below by comparing too
    // little.
    EXPECT_GE(files.size(), 13u);
    for (const worldgen::OutFile& f : files) {
        auto committed = eng::Resources::loadText(f.resourcePath, ".xml");
        ASSERT_TRUE(committed) << f.resourcePath;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole files, as
        // EXPECT_EQ would.
        EXPECT_TRUE(*committed == f.text) << f.resourcePath << " differs from what the generator writes; run worldgen";
    }
    // Another seed makes another world.
    auto teamsText = [](const std::vector<worldgen::OutFile>& world) {
        for (const worldgen::OutFile& f : world)
            if (f.resourcePath == "conf/league/teams") return f.text;
        // If the teams file were no longer generated, both seeds would give this same empty text
        // and the check below would fail.
        return std::string();
    };
    EXPECT_FALSE(teamsText(worldgen::generateWorld(7)) == teamsText(files));
}

}  // namespace
