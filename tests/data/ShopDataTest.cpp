// The shop's shipped data: shoes the daily award and the pack grant by rounds, and the product
// catalogues with their readers' rules.

#include "core/data/ShoesConfProxy.h"
#include "services/CoinsItemProxy.h"
#include "services/GemsItemProxy.h"
#include "services/PackItemConProxy.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopData, EveryShoeOnSaleButFifteenIsRoundLimited) {
    // The daily award and the pack grant rounds: a shoe that only lasts a time would be spent at once.
    for (const ShoesVOPtr& s : ShoesConfProxy::instance().itemList()) {
        if (s->id != 15) {
            EXPECT_GT(s->totalRounds, 0) << "shoe " << s->id;
        }
    }
    ShoesVOPtr seventeen = ShoesConfProxy::instance().getItemVOByID(17);
    ASSERT_NE(seventeen, nullptr);
    EXPECT_GT(seventeen->gems, 0);
    EXPECT_FALSE(seventeen->productID.empty());
}

TEST(ShopData, ProductCataloguesAndTheirReaders) {
    EXPECT_FALSE(GemsItemProxy::instance().itemList().empty());
    EXPECT_EQ(GemsItemProxy::instance().productIDS().size(), GemsItemProxy::instance().itemList().size());
    for (const CoinItemVOPtr& c : CoinsItemProxy::instance().itemList()) EXPECT_GT(c->costGems, 0) << c->id;
    ASSERT_NE(PackItemConProxy::instance().getItemByProductID(PackItemConProxy::WC_PACK), nullptr);
    EXPECT_EQ(PackItemConProxy::instance().getItemByProductID(""), nullptr);

    CoinsItemProxy::loadFromText(
        "<Items><item><id>1</id><num>5</num><gems>1</gems><hot>2</hot></item>"
        "<item><id>2</id><num>6</num><gems>1</gems><hot>1</hot></item>"
        "<item><id>1</id><num>7</num><gems>2</gems><hot>0</hot></item></Items>");
    ASSERT_EQ(CoinsItemProxy::instance().itemList().size(), 2u);
    EXPECT_EQ(CoinsItemProxy::instance().itemList()[0]->num, 7) << "a repeated id replaces in place";
    EXPECT_FALSE(CoinsItemProxy::instance().getCoinVOByID(1)->hot);
    EXPECT_TRUE(CoinsItemProxy::instance().getCoinVOByID(2)->hot);
    CoinsItemProxy::reset();
    GemsItemProxy::loadFromText("<Items><item><id>a</id><num>10</num></item><item><num>5</num></item></Items>");
    EXPECT_EQ(GemsItemProxy::instance().itemList().size(), 1u) << "an entry without an id is skipped";
    EXPECT_EQ(GemsItemProxy::instance().getVOByProductID("a")->num, 10);
    GemsItemProxy::reset();
}

}  // namespace
