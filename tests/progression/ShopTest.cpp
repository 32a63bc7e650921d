// The item shop: its shelves and their order, the three row states, buying with coins and gems,
// equipping, the detail cards, the other items, the coin and gem tab, the pack, and where the shop
// goes back to.

#include "engine/ui/Canvas.h"

#include "ShopFixture.h"
#include "career/ui/LeagueMainView.h"
#include "core/Cookie.h"
#include "core/TimeUtil.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "core/ui/SimpleVList.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "progression/EnergyControler.h"
#include "progression/OtherItemConProxy.h"
#include "progression/ui/BoostDetailView.h"
#include "progression/ui/CoinGemItemRender.h"
#include "progression/ui/ItemRender.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/OtherItemRender.h"
#include "progression/ui/PackView.h"
#include "progression/ui/ShoesDetailView.h"
#include "progression/ui/SkillView.h"
#include "replay/ui/ReplayView.h"
#include "services/CoinsItemProxy.h"
#include "services/GMTTimer.h"
#include "services/GemsItemProxy.h"
#include "services/HandlePackPurchaseCommand.h"
#include "services/PackItemConProxy.h"
#include "services/ui/HandlePurchaseSuccessCommand.h"
#include "services/ui/ShowBuyCoinViewCommand.h"
#include "simulation/MatchSimulator.h"

using namespace shoptest;

namespace {

// The tests open a shop with open(), find a row through rowFor() and call its tap handlers
// directly, then compare the labels, the career and the count of save requests. Goods can also be
// placed in the career with own(), which takes no coins or gems. Taps are ignored while a save
// runs, so a test that buys after something was saved calls settle() first.
class ShopView : public Shop {
protected:
    // The three frames let the view build its rows; a search straight after create() could come
    // too early.
    ItemView* open(int tab, bool gemFirst = false, bool agentFirst = true) {
        ItemView* v = ItemView::create(tab, gemFirst, agentFirst);
        h.step(3);
        return v;
    }
    // Returns the rows in shelf order, top first. Hidden children and children without a renderer
    // are left out, and a view without the list gives an empty result.
    std::vector<eng::Object*> rows(ItemView* v) {
        std::vector<eng::Object*> out;
        eng::Object* list = v->object().find("pack/mask/list");
        for (int i = 0; list && i < list->childCount(); ++i)
            if (list->child(i)->activeSelf() && list->child(i)->getComponent<ARender>()) out.push_back(list->child(i));
        return out;
    }
    // Finds the row by the item it shows, not by its position, so a change of order doesn't
    // disturb the caller. Rows drawn by another renderer type are passed over, and an item that is
    // not on the open tab gives nullptr.
    template <class R>
    R* rowFor(ItemView* v, int id) {
        for (eng::Object* o : rows(v))
            if (R* r = o->getComponent<R>())
                if (r->item() && r->item()->id == id) return r;
        return nullptr;
    }
    static std::vector<int> ids(const std::vector<ItemVOPtr>& items) {
        std::vector<int> out;
        for (const ItemVOPtr& i : items) out.push_back(i->id);
        return out;
    }
    // Writes straight to the career, so a shop that is already open needs onStatusChange() before
    // its rows show the change.
    void own(int id, bool wear) {
        career->addItem(id, GMTTimer::nowLocalSeconds());
        if (wear) career->addUsingItem(World::loaded(), id, GMTTimer::nowLocalSeconds());
    }
};

TEST_F(ShopView, ShoeFifteenBuysForThirtyGemsFromItsRowAndFromItsCard) {
    for (bool viaCard : {false, true}) {
        settle();  // buying waits for no save (the last round's, the hub's round skip) to run
        // Without this the second round would find shoe 15 already owned from the first, and the
        // row would show no price.
        career->boughtItems.clear();
        career->gems = 50;
        ItemView* v = open(ItemView::SHOES_TAB);
        settle();
        ItemRender* r = rowFor<ItemRender>(v, 15);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(shown(r->object(), "Panel/buyBtn/gems")) << "the row shows the gem price";
        EXPECT_EQ(text(r->object(), "Panel/buyBtn/gems/price/Text"), "30");
        if (viaCard) {
            r->onClickRender();
            h.step(2);
            ShoesDetailView* card = eng::Object::findObjectOfType<ShoesDetailView>();
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(text(card->object(), "Panel/btns/buyBtn/gems/price/Text"), "30");
            EXPECT_TRUE(shown(card->object(), "Panel/tuto")) << "the super-power shoe explains itself";
            settle();  // a save that began while the card opened would hold the purchase back
            card->onClickBuy();
        } else {
            r->onClickBuy();
        }
        // 50 gems less the price of 30. The same result is expected by either way in, and the shoe
        // is worn without a separate tap.
        EXPECT_EQ(career->gems, 20) << viaCard;
        EXPECT_TRUE(ItemView::isEquipped(15)) << viaCard;
        v->close();
        // Gives the closed shop time to go before the next round opens another.
        h.runFor(1.2f);
    }
}

// The order is worked out afresh on every call from the worn items and the flags on the view, so
// one open shop serves for all three cases. The small table makes each rule visible: 2 and 3 cost
// the same, 1 costs more but raises a skill, and 4 is disabled.
TEST_F(ShopView, ShoeOrder) {
    ShoesConfProxy::loadFromText(
        "<Items>"
        "<item><id>1</id><coin>300</coin><gems>0</gems><rounds>5</rounds><totalSeconds>0</totalSeconds><enabled>1</"
        "enabled><power>1</power></item>"
        "<item><id>2</id><coin>100</coin><gems>0</gems><rounds>5</rounds><totalSeconds>0</totalSeconds><enabled>1</"
        "enabled><canAim>1</canAim></item>"
        "<item><id>3</id><coin>100</coin><gems>0</gems><rounds>5</rounds><totalSeconds>0</totalSeconds><enabled>1</"
        "enabled><moveFaster>1</moveFaster></item>"
        "<item><id>4</id><coin>100</coin><gems>0</gems><rounds>0</rounds><totalSeconds>0</totalSeconds><enabled>0</"
        "enabled><spin>1</spin></item>"
        "</Items>");
    // The table has to be loaded before this, as the shoe is worn and the shelf is filled from it.
    own(3, true);
    ItemView* v = open(ItemView::SHOES_TAB);
    EXPECT_EQ(ids(v->shoeOrder()), (std::vector<int>{3, 2, 1})) << "worn first; then the cheaper; 4 is not sold";
    v->showUnBoughtItemFirst = true;
    // The other two keep their order by price, 100 before 300; only the worn shoe moves.
    EXPECT_EQ(ids(v->shoeOrder()), (std::vector<int>{2, 1, 3}))
        << "from the pre-match item slot the worn one goes last";
    v->showUnBoughtItemFirst = false;
    v->isBackToSkillView = true;
    // Shoe 1 has power, so it passes both the worn shoe and the cheaper one. Shoe 4 has spin, yet
    // being disabled it stays off the shelf here too.
    EXPECT_EQ(ids(v->shoeOrder()), (std::vector<int>{1, 3, 2})) << "from the skill screen the skill shoe leads";
    // The table is shared by the whole program, so the game's own one is put back for the tests
    // that follow.
    ShoesConfProxy::reset();
}

TEST_F(ShopView, BoostOrder) {
    // 100, 101 coin boosts; 200..202 experience boosts in the game's data.
    ItemView* v = open(ItemView::BOOSTS_TAB);
    struct Case {
        bool agentFirst, fromConfirm;
        std::vector<int> order;
    };
    // All four pairs of flags are tried. The coin boosts lead only when both are set; either flag
    // alone leaves the experience boosts in front.
    for (const Case& c : {Case{true, false, {200, 201, 202, 100, 101}}, Case{false, false, {200, 201, 202, 100, 101}},
                          Case{false, true, {200, 201, 202, 100, 101}}, Case{true, true, {100, 101, 200, 201, 202}}}) {
        v->agentFirst = c.agentFirst;
        v->isBackToConfirmStartMatchView = c.fromConfirm;
        EXPECT_EQ(ids(v->boostOrder()), c.order) << c.agentFirst << c.fromConfirm;
    }
    own(201, true);
    v->agentFirst = true;
    v->isBackToConfirmStartMatchView = false;
    // 201 passes 200 but the groups stay where they were, and the rest of its group keeps its
    // order.
    EXPECT_EQ(ids(v->boostOrder()), (std::vector<int>{201, 200, 202, 100, 101})) << "the worn one leads its group";
}

// A row shows one of two buttons: buy for an item that is not owned, toggle for an owned one. The
// mask marks the worn item.
TEST_F(ShopView, TheThreeRowStates) {
    own(1, true);   // worn, 10 rounds
    own(2, false);  // owned
    ItemView* v = open(ItemView::SHOES_TAB);
    ItemRender* worn = rowFor<ItemRender>(v, 1);
    ItemRender* owned = rowFor<ItemRender>(v, 2);
    ItemRender* sale = rowFor<ItemRender>(v, 3);
    ASSERT_TRUE(worn && owned && sale);
    EXPECT_EQ(text(worn->object(), "Panel/statusTxt"), LM::getText("leftRounds", 10));
    EXPECT_EQ(text(worn->object(), "Panel/toggleBtn/Text"), LM::getText("unequip"));
    EXPECT_TRUE(shown(worn->object(), "Panel/mask"));
    EXPECT_FALSE(shown(worn->object(), "Panel/buyBtn"));
    EXPECT_EQ(text(owned->object(), "Panel/toggleBtn/Text"), LM::getText("equip"));
    EXPECT_FALSE(shown(owned->object(), "Panel/mask"));
    EXPECT_TRUE(shown(sale->object(), "Panel/buyBtn"));
    EXPECT_FALSE(shown(sale->object(), "Panel/toggleBtn"));
    // The same ten rounds are worded differently here: a shoe on sale tells how long it will last,
    // a worn one how much is left.
    EXPECT_EQ(text(sale->object(), "Panel/statusTxt"), LM::getText("canUseRounds", 10));
    // A worn item without a round limit has no unequip button; run out, it is on sale again.
    own(15, true);
    // Uses up all ten rounds of shoe 2, which makes it run out without a match being played.
    career->findBoughtItem(2)->usedRounds = 10;
    // Redraws the rows in place. The pointer taken earlier for shoe 2 is used again below, so the
    // row must survive the redraw.
    v->onStatusChange();
    ItemRender* timed = rowFor<ItemRender>(v, 15);
    EXPECT_FALSE(shown(timed->object(), "Panel/toggleBtn"));
    // 259200 seconds are three days, the full time of a shoe that was put on a moment ago.
    EXPECT_EQ(text(timed->object(), "Panel/statusTxt"), LM::getText("leftTime", TimeUtil::GetTimeString(259200)));
    EXPECT_TRUE(shown(owned->object(), "Panel/buyBtn")) << "expired counts as not owned";
}

TEST_F(ShopView, BuyingWithCoinsOwnsAndWearsAndSavesOnce) {
    int added = 0;
    LeagueSession::instance().onItemAdd.add([&] { ++added; });
    ItemView* v = open(ItemView::SHOES_TAB);
    ItemRender* r = rowFor<ItemRender>(v, 6);  // 600 coins
    // Read after the shop is open, so that only requests made by the purchase are counted.
    const int saves = CookieForLeague::saveRequests;
    r->onClickBuy();
    // 1000 coins less 600.
    EXPECT_EQ(career->coin, 400);
    EXPECT_TRUE(ItemView::isEquipped(6));
    // Buying also puts the shoe on, yet both changes go into one request.
    EXPECT_EQ(CookieForLeague::saveRequests, saves + 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(text(r->object(), "Panel/toggleBtn/Text"), LM::getText("unequip"));
    // The price and the shoe are looked up in the saved career as well, as a save made between the
    // two steps would hold only one of them.
    auto s = saved();
    EXPECT_EQ(s->coin, 400);
    EXPECT_NE(s->findBoughtItem(6), nullptr);
}

// With 10 coins against a price of 600 nothing is taken or given. The shop asks first, and
// accepting moves the open shop to its coin tab instead of creating a second one.
TEST_F(ShopView, TooFewCoinsAsksAndLeadsToTheCoinTab) {
    career->coin = 10;
    ItemView* v = open(ItemView::SHOES_TAB);
    rowFor<ItemRender>(v, 6)->onClickBuy();
    // The question needs these frames to appear before alertOk() can answer it.
    h.step(2);
    EXPECT_EQ(career->coin, 10);
    EXPECT_EQ(career->findBoughtItem(6), nullptr);
    alertOk();
    EXPECT_EQ(ItemView::instance.get(), v) << "no second shop";
    EXPECT_EQ(v->tab, ItemView::COINS_TAB);
    EXPECT_FALSE(v->gemFirst) << "coins first";
}

TEST_F(ShopView, EquipAndUnequipSaveOnceWhenTheShopGoesAndSaveTimeTapsAreIgnored) {
    own(1, false);
    ItemView* v = open(ItemView::SHOES_TAB);
    ItemRender* r = rowFor<ItemRender>(v, 1);
    // Three toggles follow: on, off and on again. The shoe ends up worn, which is what the save on
    // closing must contain.
    const int saves = CookieForLeague::saveRequests;
    r->onToggleUsing();
    EXPECT_TRUE(ItemView::isEquipped(1));
    r->onToggleUsing();
    r->onToggleUsing();
    EXPECT_EQ(CookieForLeague::saveRequests, saves) << "nothing saved while the shop is open";
    // While a save runs, buying and equipping are ignored.
    CookieForLeague::saveCurrentLeague();
    // If the save had already ended, the taps below would be accepted and the checks would test
    // something else.
    ASSERT_TRUE(BackgroundSaver::busy());
    r->onToggleUsing();
    rowFor<ItemRender>(v, 6)->onClickBuy();
    // An accepted tap would have taken the shoe off, and an accepted purchase would have left 400
    // coins.
    EXPECT_TRUE(ItemView::isEquipped(1));
    EXPECT_EQ(career->coin, 1000);
    settle();
    // Counted anew, because the save started above raised the number by itself.
    const int before = CookieForLeague::saveRequests;
    // As if opened from the event list: closing opens no hub, whose round skip would save as well.
    v->isBackToEventView = true;
    v->close();
    h.runFor(1.2f);
    // However often the shoe was toggled, closing asks for a single save.
    EXPECT_EQ(CookieForLeague::saveRequests, before + 1);
    EXPECT_TRUE(saved()->findBoughtItem(1) && ItemView::isEquipped(1));
}

TEST_F(ShopView, DuringAMatchOnlyCoinsAndGems) {
    eng::Object* simObj = eng::Object::create("sim", nullptr);
    // The component alone tells the shop that a match is on; no match is played here.
    simObj->addComponent<MatchSimulator>();
    ShowBuyCoinViewCommand::excute(false, true);
    h.step(3);
    ItemView* v = ItemView::instance.get();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->canOnlyBuyCoinOrGem);
    v->onSwitchTab(ItemView::SHOES_TAB);
    // The switch to the shoes is refused and the shop stays on the tab it opened with.
    EXPECT_EQ(v->tab, ItemView::COINS_TAB);
    EXPECT_TRUE(shown(v->object(), "pack/Panel/mask"));
    v->showPack();
    h.step(2);
    EXPECT_EQ(eng::Object::findObjectOfType<PackView>(), nullptr) << "the gift does nothing";
    v->close();
    h.runFor(1.5f);
    // Outside a match, closing a shop that has no flag set would open the hub. Here that would put
    // it over the match.
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr) << "no screen opens";
    eng::Object::destroy(simObj);
    h.step();
}

// Each case opens the shop, sets at most one flag and closes it. Where the way back leads is
// settled on closing, so a flag set after opening still counts. Only the hub and the replay
// library are expected to be created; in the other cases neither of them may appear.
TEST_F(ShopView, TheShopGoesBackWhereItCameFrom) {
    struct Case {
        const char* name;
        std::function<void(ItemView*)> flag;
        // Whether the hub and the replay library must exist after closing. Both are false where
        // the shop should open neither.
        bool hub, replays;
    };
    const Case cases[] = {
        {"hub", [](ItemView*) {}, true, false},
        {"confirmation", [](ItemView* v) { v->isBackToConfirmStartMatchView = true; }, false, false},
        {"event list", [](ItemView* v) { v->isBackToEventView = true; }, false, false},
        {"skill screen", [](ItemView* v) { v->isBackToSkillView = true; }, false, false},
        {"replay library", [](ItemView* v) { v->isBackToReplayView = true; }, false, true},
    };
    for (const Case& c : cases) {
        ItemView* v = open(ItemView::SHOES_TAB);
        c.flag(v);
        v->close();
        h.runFor(1.5f);
        EXPECT_EQ(ItemView::instance.get(), nullptr) << c.name;
        EXPECT_EQ(LeagueMainView::instance.get() != nullptr, c.hub) << c.name;
        EXPECT_EQ(eng::Object::findObjectOfType<ReplayView>() != nullptr, c.replays) << c.name;
        // Screens opened by one case must be gone before the next, or its check would find them
        // and blame the wrong flag.
        for (auto* m : eng::Object::findObjectsOfType<LeagueMainView>()) eng::Object::destroy(&m->object());
        for (auto* m : eng::Object::findObjectsOfType<ReplayView>()) eng::Object::destroy(&m->object());
        h.step(2);
    }
    // The skill screen under the shop hides and sets its flag itself.
    SkillView* skills = SkillView::create(true);
    h.step(2);
    // Here the skill screen opens the shop and sets the flag by itself, unlike the table above,
    // where the test sets it.
    skills->addItem(1);
    h.step(2);
    ASSERT_NE(ItemView::instance.get(), nullptr);
    EXPECT_TRUE(ItemView::instance->isBackToSkillView);
    // The screen is only switched off, not destroyed, so the same pointer can be asked again after
    // the shop has closed.
    EXPECT_FALSE(skills->getComponent<eng::ui::Canvas>()->enabled());
    ItemView::instance->close();
    h.runFor(1.5f);
    EXPECT_TRUE(skills->getComponent<eng::ui::Canvas>()->enabled());
    EXPECT_EQ(LeagueMainView::instance.get(), nullptr);
}

// A boost with a single effect and no price, rounds or time, so each part of the card that depends
// on one of these can be checked for staying hidden or empty.
TEST_F(ShopView, BoostCard) {
    BoostConfProxy::loadFromText(
        "<Items><item><id>150</id><coin>0</coin><gems>0</gems><rounds>0</rounds><expBoost>0.25</expBoost>"
        "<freeEnergyRound>0</freeEnergyRound><addSalary>0</addSalary><addGoalAward>0</addGoalAward>"
        "<addAssistAward>0</addAssistAward><useType>1</useType></item></Items>");
    BoostVOPtr b = BoostConfProxy::instance().getItemVOByID(150);
    BoostDetailView* card = BoostDetailView::create(b, {}, {}, {});
    h.step(2);
    eng::Object* effects = card->object().find("Panel/effects");
    int shownRows = 0;
    // The card holds a row for every kind of effect and hides those the boost lacks, so the active
    // ones are counted, not the children.
    for (int i = 0; i < effects->childCount(); ++i) shownRows += effects->child(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownRows, 1);
    // 0.25 is shown as a whole percentage, 25. The experience effect keeps its place at index 3
    // although the rows before it are hidden.
    EXPECT_EQ(text(*effects->child(3), "Text"), LM::getText("expBoosterInfo", "25"));
    EXPECT_TRUE(shown(card->object(), "Panel/btns/buyBtn/cash")) << "priced 0 and 0: the store's face";
    EXPECT_EQ(text(card->object(), "Panel/statusTxt"), "") << "no rounds: the status stays as built";
    card->onClose();
    h.step(2);
    // Owned: "bought" and no buy button.
    ItemVOPtr item = b;
    // Owned but not worn, which is already enough to take the buy button away.
    career->addItem(150, GMTTimer::nowLocalSeconds());
    card = BoostDetailView::create(b, {}, {}, {});
    h.step(2);
    EXPECT_FALSE(shown(card->object(), "Panel/btns/buyBtn"));
    EXPECT_EQ(text(card->object(), "Panel/btns/closeBtn/Text"), LM::getText("bought"));
    // Puts the game's own boosts back for the tests that follow.
    BoostConfProxy::reset();
}

TEST_F(ShopView, OtherItems) {
    ItemView* v = open(ItemView::OTHERS_TAB);
    // Searches the rows again on every call, so a result is never left over from an earlier state
    // of the list.
    auto other = [&](int id) -> OtherItemRender* {
        for (eng::Object* o : rows(v))
            if (auto* r = o->getComponent<OtherItemRender>(); r && r->item()->id == id) return r;
        return nullptr;
    };
    // The celebration: bought for coins it is worn at once; the button takes it off and on.
    OtherItemRender* cele = other(4);
    ASSERT_NE(cele, nullptr);
    career->coin = 3000;
    cele->onClickBuy();
    // 3000 coins less 2500.
    EXPECT_EQ(career->coin, 500);
    // The career keeps the id of the worn celebration here, and 0 when none is worn.
    EXPECT_EQ(career->celeAni, 4);
    EXPECT_EQ(text(cele->object(), "Panel/equipBtn/Text"), LM::getText("unequip"));
    cele->onToggleUsing();
    EXPECT_EQ(career->celeAni, 0);
    EXPECT_EQ(text(cele->object(), "Panel/equipBtn/Text"), LM::getText("equip"));
    cele->onToggleUsing();
    EXPECT_EQ(career->celeAni, 4);
    // Fast recovery for gems: the recovery period halves.
    career->gems = 80;
    settle();  // taps during a save are ignored
    const int saves = CookieForLeague::saveRequests;
    other(3)->onClickBuy();
    // The price is exactly the 80 gems held, so a balance equal to the price is enough.
    EXPECT_EQ(career->gems, 0);
    EXPECT_EQ(CookieForLeague::saveRequests, saves + 1);
    EXPECT_EQ(EnergyControler::energyRecoverTime(*career), EnergyControler::FAST_RECOVER_SECONDS);
    EXPECT_TRUE(saved()->energyRecoverFast);
    // The unlimited row counts down while the item runs and is on sale again once it ended.
    GMTTimer::setNetworkTime(localNow);
    career->haveNoLimitEnergyItem = true;
    // The item lasts a day of 86400 seconds. Started an hour ago, it has 86400 - 3600 = 82800
    // left.
    career->noLimitEnergyStartTime = localNow - 3600;
    OtherItemRender* unlimited = other(2);
    // The career was changed directly, so the row has to be told to redraw before it starts
    // counting.
    unlimited->refreshView();
    h.runFor(1.1f);
    EXPECT_EQ(text(unlimited->object(), "Panel/boughtBtn/Text"), TimeUtil::GetTimeString(82800));
    // Time is moved by hand here, not by the frames that run. Ten seconds later the row must show
    // 82790 without another refreshView(), which proves that it updates itself.
    localNow += 10;
    h.runFor(1.0f);
    EXPECT_EQ(text(unlimited->object(), "Panel/boughtBtn/Text"), TimeUtil::GetTimeString(82790));
    career->haveNoLimitEnergyItem = false;
    // Clearing the flag doesn't reach the row; this notice is what makes it offer the item again.
    LeagueSession::instance().onItemExpire();
    h.step(2);
    EXPECT_TRUE(shown(unlimited->object(), "Panel/buyBtn"));
}

TEST_F(ShopView, CoinAndGemTab) {
    ItemView* v = open(ItemView::COINS_TAB, true);
    const size_t gems = GemsItemProxy::instance().itemList().size(),
                 coins = CoinsItemProxy::instance().itemList().size();
    std::vector<eng::Object*> list = rows(v);
    // Both catalogues share one list: the gem products fill indices 0 to gems - 1 and the coin
    // packs follow, so list[gems] below is the first coin pack.
    ASSERT_EQ(list.size(), gems + coins);
    EXPECT_TRUE(shown(*list.front(), "Panel/buyBtn/cash")) << "gem products first";
    EXPECT_TRUE(shown(*list.back(), "Panel/buyBtn/gems"));
    // A coin pack at exactly the gem balance leaves 0 gems; one more gem is refused.
    CoinItemVOPtr pack = CoinsItemProxy::instance().itemList().front();
    career->gems = pack->costGems;
    auto* r = list[gems]->getComponent<CoinGemItemRender>();
    const int saves = CookieForLeague::saveRequests;
    r->onClickBuy();
    EXPECT_EQ(career->gems, 0);
    EXPECT_EQ(career->coin, 1000 + pack->num);
    EXPECT_EQ(CookieForLeague::saveRequests, saves + 1);
    // Without this the second tap could be ignored because of the running save, and the check
    // would not show that the empty balance refused it.
    settle();
    r->onClickBuy();
    h.step();
    EXPECT_TRUE(hinted("notEnoughGem"));
    EXPECT_EQ(career->coin, 1000 + pack->num);
    // The command switches the open shop.
    v->onSwitchTab(ItemView::SHOES_TAB);
    ShowBuyCoinViewCommand::excute(false, true);
    EXPECT_EQ(ItemView::instance.get(), v);
    EXPECT_EQ(v->tab, ItemView::COINS_TAB);
    // The command reuses a shop that is open; a second one would lie over the first.
    EXPECT_EQ(eng::Object::findObjectsOfType<ItemView>().size(), 1u);
}

// Three deliveries run on one career: the pack, a product with every flag, and a product that
// arrives when there is no career. Each leaves its marks for the next, so they are cleared in
// between.
TEST_F(ShopView, TheHandOverOfGoods) {
    // The pack: its owned trainer gets 5 more rounds, everything is worn, the rows redraw 0.1 s later.
    career->addItem(202, GMTTimer::nowLocalSeconds());
    career->findBoughtItem(202)->usedRounds = 8;  // 2 left
    int packs = 0;
    LeagueSession::instance().onBuyPack.add([&] { ++packs; });
    HandlePurchaseSuccessCommand().excute(PackItemConProxy::WC_PACK);
    // Of ten rounds eight were used, leaving 2, and the pack's 5 make 7. Rounds are added to the
    // owned item, not started again.
    EXPECT_EQ(career->findBoughtItem(202)->leftRounds(World::loaded()), 7);
    EXPECT_EQ(career->gems, 50 + 250);
    EXPECT_EQ(career->coin, 1000 + 15000);
    for (int id : {202, 17, 12, 16}) EXPECT_TRUE(ItemView::isEquipped(id)) << id;
    EXPECT_EQ(career->findBoughtItem(17)->leftRounds(World::loaded()), 10) << "shoe 17 is granted for rounds";
    EXPECT_TRUE(Cookie::noAds() && career->energyRecoverFast);
    // The notice must not come within the call itself. It is still 0 here and is 1 after 0.15
    // seconds.
    EXPECT_EQ(packs, 0);
    h.runFor(0.15f);
    EXPECT_EQ(packs, 1);
    // An item with all three flags applies them all and saves once.
    OtherItemConProxy::loadFromText(
        "<Items><item><id>9</id><coin>0</coin><gems>0</gems><productID>all</productID><noAds>1</noAds>"
        "<noEnergyLimit>1</noEnergyLimit><energyRecoverFast>1</energyRecoverFast></item></Items>");
    // The pack has just set both marks. Left on, they would let the checks below pass even if the
    // product did nothing.
    Cookie::setNoAds(false);
    career->energyRecoverFast = false;
    career->energy = 1;
    const int saves = CookieForLeague::saveRequests;
    HandlePurchaseSuccessCommand().excute("all");
    EXPECT_TRUE(Cookie::noAds() && career->energyRecoverFast && career->haveNoLimitEnergyItem);
    // Energy goes from 1 straight to the full 6, as unlimited energy fills it up as well.
    EXPECT_EQ(career->energy, 6);
    EXPECT_EQ(CookieForLeague::saveRequests, saves + 1);
    OtherItemConProxy::reset();
    // No career: nothing, no crash.
    CookieForLeague::clearCurrentLeagueData();
    // A delivery can come in without a current career, and it has to return quietly.
    HandlePurchaseSuccessCommand().excute(GemsItemProxy::instance().itemList().front()->productID);
    CookieForLeague::setCurrentLeagueData(career);
}

}  // namespace
