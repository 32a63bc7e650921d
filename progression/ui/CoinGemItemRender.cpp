/*
 * Draws one shop row from its MoneyItemVO and carries out its purchase. The concrete type of the
 * data decides everything: a CoinItemVO is paid for with the career's gems right here, while a
 * GemsItemVO is handed to the store. The row redraws itself whenever the session raises onBuyPack,
 * so its subscription lives from start() to onDestroy(). The template builder supplies the button
 * and icons that the refresh methods rely on.
 */
#include "progression/ui/CoinGemItemRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/ItemArt.h"
#include "progression/ui/ShopKit.h"
#include "services/AM.h"
#include "services/CoinItemVO.h"
#include "services/GemsItemVO.h"
#include "services/ui/PurchaseStore.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Gives an empty pointer when the row holds no MoneyItemVOPtr, so callers test the result before
// using it.
std::shared_ptr<const MoneyItemVO> money(const ARender& r) {
    const MoneyItemVOPtr* p = r.dataAs<MoneyItemVOPtr>();
    return p ? *p : nullptr;
}

}  // namespace

void CoinGemItemRender::start() {
    Weak<CoinGemItemRender> self(this);
    sub_ = LeagueSession::instance().onBuyPack.add(
        [self] {
            if (CoinGemItemRender* r = self.get()) r->refreshView();
        },
        this);
}

void CoinGemItemRender::onDestroy() {
    // A sub_ of -1 means start() never subscribed. The hasInstance() test keeps teardown from
    // reaching for a session that is not there.
    if (sub_ >= 0 && LeagueSession::hasInstance()) LeagueSession::instance().onBuyPack.remove(sub_);
}

void CoinGemItemRender::refreshView() {
    ARender::refreshView();
    auto m = money(*this);
    if (!m) return;
    // A failed cast is the normal case for a gem product, and the null result then selects the gem
    // icon.
    const auto coins = std::dynamic_pointer_cast<const CoinItemVO>(m);
    if (Image* icon = viewparts::part<Image>(object(), "Panel/icon")) {
        icon->sprite = coins ? ItemArt::icon(coins->icon()) : gemIcon;
        icon->color = Color::white();
    }
    viewparts::setText(object(), "Panel/nameTxt", m->name());
    refreshPrice();
}

void CoinGemItemRender::refreshPrice() {
    Button* b = buyBtn.get();
    auto m = money(*this);
    if (!b || !m) return;
    // Both price faces are hidden first because a row may be redrawn with other data; otherwise
    // the face of the previous item could stay visible beside the new one.
    viewparts::show(b->object(), "gems", false);
    viewparts::show(b->object(), "cash", false);
    if (const auto coins = std::dynamic_pointer_cast<const CoinItemVO>(m)) {
        viewparts::show(b->object(), "gems", true);
        viewparts::setText(b->object(), "gems/price/Text", std::to_string(coins->costGems));
    } else {
        viewparts::show(b->object(), "cash", true);
        viewparts::setText(b->object(), "cash/Text", LM::getText(ShopKit::CASH_LABEL));
    }
}

void CoinGemItemRender::onClickBuy() {
    auto m = money(*this);
    if (const auto gems = std::dynamic_pointer_cast<const GemsItemVO>(m))
        PurchaseStore::buyProduct(gems->productID);
    else
        buyCoins();
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void CoinGemItemRender::buyCoins() {
    if (BackgroundSaver::busy()) return;
    const auto coins = std::dynamic_pointer_cast<const CoinItemVO>(money(*this));
    const auto& career = CookieForLeague::currentLeagueData();
    if (!coins || !career) return;
    // Gems and coins change inside this call. A refusal leaves before the save, the balance
    // notices and the log event.
    if (!ShopPurchase::buyCoins(*career, *coins).bought()) {
        GameHint::create(LM::getText("notEnoughGem"), Color::red());
        return;
    }
    CookieForLeague::saveCurrentLeague();
    // The career is already saved at this point, so a missing session only skips the redraw
    // notices.
    if (LeagueSession::hasInstance()) {
        LeagueSession::instance().onCoinChange();
        LeagueSession::instance().onGemChange();
    }
    AM::logEvent("buy_item_by_gems", coins->name());
    Alert::create(LM::getText("buySuccess", coins->name()), {}, {}, false);
}

void CoinGemItemRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* r = ShopKit::row(parent, "CoinGemItemRender");
        Object* p = r->find("Panel");
        viewparts::show(*p, "statusTxt", false);
        Button* buy = ShopKit::buyButton(p, "buyBtn", {190, 80}, false);
        // Anchored to the right edge, 20 units in.
        svc::place(&buy->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        auto* v = r->addComponent<CoinGemItemRender>();
        v->coinIcon = MatchDayArt::coin();
        v->gemIcon = ServiceArt::gem();
        v->buyBtn = buy;
        core::wire(buy, v, &CoinGemItemRender::onClickBuy);
        return r;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/icon", "Panel/nameTxt", "Panel/buyBtn", "Panel/buyBtn/gems/price/Text",
                                  "Panel/buyBtn/cash/Text"});
}
