/*
 * Draws one shoe or boost row of the shop and carries out what its buttons do. refreshView fills
 * in the picture, name, status and price; refreshStatus then shows at most one of the two buttons
 * and, for an item limited by time alone, starts a countdown that rewrites the status text every
 * second until the item runs out. Buying is left to ShopRow's flow, which this row serves through
 * goods, pay and statusChanged. Equipping changes the league data in memory, has ItemView redraw
 * its rows and marks the session as needing a save.
 */
#include "progression/ui/ItemRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostVO.h"
#include "core/data/ShoesVO.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/BoostDetailView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShoesDetailView.h"
#include "progression/ui/ShopKit.h"
#include "services/GMTTimer.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

const Color UNEQUIP_BG(1, 0.40392157f, 0.45777777f, 1);
const Color EQUIP_BG(0.15555556f, 0.6901961f, 0, 1);

/** The texts of how long an item lasts: on an owned entry (its limits from world's catalogues), or from
 *  the catalogue. */
std::string lastsText(const World& world, const ItemVO& item, const BoughtItemVO* owned) {
    // A round limit wins over a time limit: an item with both shows its rounds only, and
    // refreshStatus starts no countdown for it.
    if (item.totalRounds > 0)
        return owned ? LM::getText("leftRounds", owned->leftRounds(world))
                     : LM::getText("canUseRounds", item.totalRounds);
    // The time left is held at 0 or more, because the entry can run out between the caller's
    // expiry check and this second reading of the clock. The cast drops fractions, so 59.9 seconds
    // count as 59.
    if (item.totalSeconds > 0)
        return owned ? LM::getText("leftTime", TimeUtil::GetTimeString(static_cast<int64_t>(
                                                   std::max(0.0, owned->leftTime(world, GMTTimer::nowLocalSeconds())))))
                     : LM::getText("canUseTime", TimeUtil::GetTimeString(static_cast<int64_t>(item.totalSeconds)));
    return LM::getText("neverExpire");
}

}  // namespace

ItemVOPtr ItemRender::item() const {
    const ItemVOPtr* p = dataAs<ItemVOPtr>();
    return p ? *p : nullptr;
}

void ItemRender::start() {
    Weak<ItemRender> self(this);
    // The callback holds the row weakly, and the id is kept in sub_ so that onDestroy can remove
    // it; -1 there means start never subscribed.
    sub_ = LeagueSession::instance().onBuyPack.add(
        [self] {
            if (ItemRender* r = self.get()) r->refreshView();
        },
        this);
}

void ItemRender::onDestroy() {
    if (sub_ >= 0 && LeagueSession::hasInstance()) LeagueSession::instance().onBuyPack.remove(sub_);
}

void ItemRender::refreshView() {
    ARender::refreshView();
    ItemVOPtr it = item();
    if (!it) return;
    ShopKit::setIcon(object(), "Panel/icon", it->icon());
    viewparts::setText(object(), "Panel/nameTxt", it->name());
    refreshStatus();
    refreshPrice();
}

void ItemRender::refreshStatus() {
    ItemVOPtr it = item();
    if (!it) return;
    // Every redraw begins from the same state: both buttons hidden and the previous countdown
    // stopped. Without the stop, repeated redraws would leave several routines writing the same
    // text.
    if (Button* b = buyBtn.get()) b->object().setActive(false);
    if (Button* b = toggleBtn.get()) b->object().setActive(false);
    if (cor_) stopRoutine(cor_);
    cor_ = {};
    const World world = World::loaded();
    const auto& c = CookieForLeague::currentLeagueData();
    BoughtItemVO* owned = c ? c->findBoughtItem(it->id) : nullptr;
    // An entry whose item is no longer in the catalogue counts as not owned, just like an expired
    // one. This is the test of ItemView::owns, repeated here because the entry itself is needed
    // for the text.
    if (owned && (!owned->item(world.items()) || owned->expired(world, GMTTimer::nowLocalSeconds())))
        owned = nullptr;  // run out: on sale again
    // isEquipped does not look at expiry, so ownership is tested first: a run-out item that is
    // still among the using items gets no mask and shows the buy button.
    const bool equipped = owned && ItemView::isEquipped(it->id);
    viewparts::show(object(), "Panel/mask", equipped);
    if (!owned) {
        viewparts::setText(object(), "Panel/statusTxt", lastsText(world, *it, nullptr));
        if (Button* b = buyBtn.get()) b->object().setActive(true);
        return;
    }
    viewparts::setText(object(), "Panel/statusTxt", lastsText(world, *it, owned));
    if (it->totalRounds <= 0 && it->totalSeconds > 0) cor_ = startRoutine(countdown(it->id));
    if (Button* b = toggleBtn.get()) {
        if (equipped)
            ShopKit::paint(b->object(), "unequip", Color::black(), UNEQUIP_BG);
        else
            ShopKit::paint(b->object(), "equip", Color::white(), EQUIP_BG);
        // An equipped item without a round limit leaves only when another takes its place or it runs out.
        b->object().setActive(!equipped || it->totalRounds > 0);
    }
}

// Takes the item's id rather than its entry, since an entry found before a wait may be gone after
// it; the lookup is therefore repeated each second. The routine ends by itself once the entry or
// the row's item is missing.
Routine ItemRender::countdown(int itemID) {
    for (;;) {
        co_await WaitSeconds{1.0f};
        const World world = World::loaded();  // each tick reads the catalogues as they are then
        const auto& c = CookieForLeague::currentLeagueData();
        BoughtItemVO* owned = c ? c->findBoughtItem(itemID) : nullptr;
        ItemVOPtr it = item();
        if (!owned || !it) co_return;
        if (owned->expired(world, GMTTimer::nowLocalSeconds())) {
            cor_ = {};  // this routine ends here; the redraw must not stop it from inside
            refreshStatus();
            co_return;
        }
        viewparts::setText(object(), "Panel/statusTxt", lastsText(world, *it, owned));
    }
}

void ItemRender::refreshPrice() {
    ItemVOPtr it = item();
    if (Button* b = buyBtn.get(); b && it) ShopKit::showPrice(b->object(), it->coins, it->gems);
}

std::optional<ShopRow::Goods> ItemRender::goods() const {
    ItemVOPtr it = item();
    if (!it) return std::nullopt;
    return Goods{it->id, it->name(), it->coins, it->gems, it->productID};
}

// A row without an item returns a default Result and leaves the career untouched.
ShopPurchase::Result ItemRender::pay(LeagueStatusVO& career, bool gems) const {
    ItemVOPtr it = item();
    return it ? ShopPurchase::buyItem(World::loaded(), career, *it, gems, GMTTimer::nowLocalSeconds())
              : ShopPurchase::Result{};
}

void ItemRender::statusChanged() {
    if (ItemView* v = ItemView::instance.get()) v->onStatusChange();
}

// The data changes before the redraw because the rows ask isEquipped again in refreshStatus, while
// the local flag keeps the earlier state for the sound. Nothing is saved here: the session's flag
// makes ItemView::onDestroy save once, however many toggles came before.
void ItemRender::onToggleUsing() {
    if (BackgroundSaver::busy()) return;
    ItemVOPtr it = item();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!it || !c) return;
    const bool equipped = ItemView::isEquipped(it->id);
    if (equipped)
        c->removeUsingItem(it->id);
    else
        c->addUsingItem(World::loaded(), it->id, GMTTimer::nowLocalSeconds());
    if (ItemView* v = ItemView::instance.get()) v->onStatusChange();
    SoundManager::playSound(&SoundManager::equip, 0, equipped ? 0.5f : 1.0f);
    LeagueSession::instance().setNeedSave(true);
}

void ItemRender::onClickRender() {
    ItemVOPtr it = item();
    if (!it) return;
    Weak<ItemRender> self(this);
    // Wraps a buy method in a callback that does nothing once the row is gone. That can happen
    // while a card is open, as refilling the shop's list destroys its rows.
    auto call = [self](void (ItemRender::*fn)()) {
        return [self, fn] {
            if (ItemRender* r = self.get()) (r->*fn)();
        };
    };
    // The card is chosen by the item's run-time type. An item of neither type opens no card,
    // though the click still sounds.
    if (auto shoe = std::dynamic_pointer_cast<const ShoesVO>(it))
        ShoesDetailView::create(shoe, call(&ItemRender::buyByCoins), call(&ItemRender::buyByGems),
                                call(&ItemRender::buyByCash));
    else if (auto boost = std::dynamic_pointer_cast<const BoostVO>(it))
        BoostDetailView::create(boost, call(&ItemRender::buyByCoins), call(&ItemRender::buyByGems),
                                call(&ItemRender::buyByCash));
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void ItemRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* r = ShopKit::row(parent, "ItemRender");
        Object* p = r->find("Panel");
        // The buy and toggle buttons share one place and size, which works because refreshStatus
        // never shows both.
        Button* buy = ShopKit::buyButton(p, "buyBtn", {190, 80});
        svc::place(&buy->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        Button* toggle = ShopKit::stateButton(p, "toggleBtn", {190, 80});
        svc::place(&toggle->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        auto* v = r->addComponent<ItemRender>();
        v->buyBtn = buy;
        v->toggleBtn = toggle;
        core::wire(buy, v, &ItemRender::onClickBuy);
        core::wire(toggle, v, &ItemRender::onToggleUsing);
        return r;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/icon", "Panel/nameTxt", "Panel/statusTxt", "Panel/mask", "Panel/buyBtn",
                                  "Panel/buyBtn/coins/price/Text", "Panel/buyBtn/gems/price/Text",
                                  "Panel/buyBtn/cash/Text", "Panel/toggleBtn"});
    // The cards opened by onClickRender are registered along with the row, so registering the row
    // is enough for a caller such as ItemView.
    ShoesDetailView::registerTemplate();
    BoostDetailView::registerTemplate();
}
