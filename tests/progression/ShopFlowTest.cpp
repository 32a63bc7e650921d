// Through the real screens and pointer input: from the career hub the top bar opens the shop, a
// pair of shoes is bought and worn, the pre-match confirmation shows it and the top bar rolls; the
// activity hub's daily award with the network clock set leaves its coins, gems and shoe in the slot.

#include "engine/ui/Text.h"

#include "core/career/BackgroundSaver.h"
#include "core/ui/ARender.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/ItemRender.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/TopMainView.h"
#include "services/GMTTimer.h"
#include "tests/matchday/MatchDayDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopFlow, HubShopShoesConfirmationAndTheDailyAward) {
    eng::test::Harness h;
    matchday::MatchDay season(h);
    ASSERT_TRUE(season.ok);
    season.vo().coin = 3000;
    season.vo().gems = 40;
    GMTTimer::setNetworkTime(1600000000.0);
    h.loadScene("LeagueScene");
    ASSERT_TRUE(season.waitHub());
    h.runFor(1.2f);
    TopMainView* bar = TopMainView::instance.get();
    ASSERT_NE(bar, nullptr) << "the hub brings the top bar";
    EXPECT_EQ(bar->coinTxt->text(), "3000");

    // The top bar's coin button opens the shop on coins and gems; its shoe tab lists the shoes.
    ASSERT_TRUE(season.tap(bar->object(), "Panel/coinBtn"));
    ASSERT_TRUE(season.stepUntil([] { return ItemView::instance.get() != nullptr; }, 120));
    ItemView* shop = ItemView::instance.get();
    h.runFor(1.0f);
    EXPECT_EQ(shop->tab, ItemView::COINS_TAB);
    ASSERT_TRUE(season.tap(shop->object(), "pack/top/shoesBtn"));
    h.step(3);
    ASSERT_EQ(shop->tab, ItemView::SHOES_TAB);
    ItemRender* row = nullptr;
    eng::Object* list = shop->object().find("pack/mask/list");
    for (int i = 0; i < list->childCount() && !row; ++i)
        if (auto* r = list->child(i)->getComponent<ItemRender>();
            r && r->item() && r->item()->coins > 0 && r->object().find("Panel/buyBtn")->activeInHierarchy())
            row = r;
    ASSERT_NE(row, nullptr);
    const int id = row->item()->id, price = row->item()->coins;
    ASSERT_TRUE(season.tap(row->object(), "Panel/buyBtn"));
    h.step(2);
    EXPECT_EQ(season.vo().coin, 3000 - price);
    EXPECT_TRUE(ItemView::isEquipped(id));
    // The counter rolls down to the new balance.
    h.step(4);
    const int shown = std::stoi(bar->coinTxt->text());
    EXPECT_LT(shown, 3000);
    EXPECT_GT(shown, 3000 - price) << "on its way";
    h.runFor(1.0f);
    EXPECT_EQ(bar->coinTxt->text(), std::to_string(3000 - price));

    // Closing the shop brings the hub back; the pre-match confirmation wears the new shoes.
    ASSERT_TRUE(season.tap(shop->object(), "pack/closeBtn"));
    ConfirmNextMatchView* pre = season.openPreMatch();
    ASSERT_NE(pre, nullptr);
    bool worn = false;
    eng::Object* slots = pre->object().find("Panel/shoes/listTrans");
    for (int i = 0; slots && i < slots->childCount(); ++i)
        if (auto* r = slots->child(i)->getComponent<ARender>())
            if (const BoughtItemVO* b = r->dataAs<BoughtItemVO>()) worn = worn || b->itemID == id;
    EXPECT_TRUE(worn) << "the confirmation shows shoe " << id;
    pre->onCancel();
    h.runFor(1.5f);

    // The daily award from the activity hub.
    ASSERT_NE(ActivityView::create(), nullptr);
    h.runFor(1.0f);
    ActivityView* hub = ActivityView::instance.get();
    ASSERT_TRUE(season.tap(hub->object(), "Panel/list/dailyAward/Panel"));
    ASSERT_TRUE(season.stepUntil([] { return DailyAwardView::instance.get() != nullptr; }, 120));
    DailyAwardView* award = DailyAwardView::instance.get();
    const int coins = season.vo().coin, gems = season.vo().gems;
    h.runFor(7.0f);
    ASSERT_TRUE(award->granted());
    const int shoe = award->award.itemID;
    ASSERT_TRUE(season.tap(award->object(), "Panel/btns/closeBtn"));
    ASSERT_TRUE(season.stepUntil([] { return ActivityView::instance.get() != nullptr; }, 180)) << "back to the hub";
    season.stepUntil([] { return !BackgroundSaver::busy(); });
    auto slot = CookieForLeague::getLeagueData(CookieForLeague::current_league_name);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->coin, coins + 80);
    EXPECT_EQ(slot->gems, gems + 1);
    EXPECT_NE(slot->findBoughtItem(shoe), nullptr);
    EXPECT_NE(slot->findBoughtItem(id), nullptr) << "the bought shoes are saved too";
    EXPECT_EQ(slot->getDailyAwardNum, 1);
    GMTTimer::resetNetworkTime();
}

}  // namespace
