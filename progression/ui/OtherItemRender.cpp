/*
 * Draws one row of the shop for an item that is no shoe, boost or coin pack, and lets the player
 * buy it or, for some, put it on. refreshView fills in the row, and refreshStatus picks its state
 * from the item's kind flags and the current career. goods, mayBuy and pay supply what a purchase
 * needs, and each change ends in sendStatusChange, which redraws through the open shop. The row
 * keeps no ownership state of its own: it reads Cookie or the career afresh each time.
 */
#include "progression/ui/OtherItemRender.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/Cookie.h"
#include "core/LM.h"
#include "core/TimeGate.h"
#include "core/TimeUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopKit.h"
#include "services/GMTTimer.h"
#include "services/ui/ConnectInternetView.h"
#include "services/ui/ViewKit.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

const Color OTHER_UNEQUIP_BG(1, 0.40392157f, 0.45777777f, 1);
const Color OTHER_EQUIP_BG(0.17777778f, 0.6901961f, 0, 1);
// 24 hours, counted from the career's noLimitEnergyStartTime.
constexpr double UNLIMITED_SECONDS = 86400;

}  // namespace

// Null when the row has no data or data of another type, so callers check it before use.
OtherItemVOPtr OtherItemRender::item() const {
    const OtherItemVOPtr* p = dataAs<OtherItemVOPtr>();
    return p ? *p : nullptr;
}

// Both events can change what is owned or still running, so each redraws the whole row. The
// callbacks hold the row weakly.
void OtherItemRender::start() {
    LeagueSession& s = LeagueSession::instance();
    Weak<OtherItemRender> self(this);
    auto redraw = [self] {
        if (OtherItemRender* r = self.get()) r->refreshView();
    };
    subs_[0] = s.onBuyPack.add(redraw, this);
    subs_[1] = s.onItemExpire.add(redraw, this);
}

void OtherItemRender::onDestroy() {
    // The session may already be gone at shutdown, and then there is nothing to unsubscribe from.
    // Negative ids are skipped as not subscribed.
    if (!LeagueSession::hasInstance()) return;
    LeagueSession& s = LeagueSession::instance();
    if (subs_[0] >= 0) s.onBuyPack.remove(subs_[0]);
    if (subs_[1] >= 0) s.onItemExpire.remove(subs_[1]);
}

void OtherItemRender::refreshView() {
    ARender::refreshView();
    OtherItemVOPtr it = item();
    if (!it) return;
    ShopKit::setIcon(object(), "Panel/icon", it->icon());
    viewparts::setText(object(), "Panel/nameTxt", it->name());
    // Only the cele1 branch of refreshStatus turns this button on, so it is hidden first; a row
    // redrawn for another item would otherwise keep it.
    if (Button* b = equipBtn.get()) b->object().setActive(false);
    refreshStatus();
    refreshPrice();
}

// Mask, bought label and buy button change together, so the label and the buy button, which share
// one place, are never both shown.
void OtherItemRender::setBought(bool value) {
    viewparts::show(object(), "Panel/mask", value);
    if (Object* o = boughtBtn.get()) o->setActive(value);
    if (Button* b = buyBtn.get()) b->object().setActive(!value);
}

// The first flag that is set decides. No-ads is read from Cookie and so needs no career; for the
// other kinds a missing career counts as not owned.
void OtherItemRender::refreshStatus() {
    OtherItemVOPtr it = item();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!it) return;
    if (it->noAds) {
        setBought(Cookie::noAds());
    } else if (it->noEnergyLimit) {
        setBought(c && c->haveNoLimitEnergyItem);
        // A redraw can come while a countdown is running. The old one is stopped first, or each
        // redraw would add another that writes to the same label.
        stopAllRoutines();
        startRoutine(countdown());
    } else if (it->energyRecoverFast) {
        setBought(c && c->energyRecoverFast);
    } else if (it->cele1) {
        // An item of this kind can be owned without being in use, so it swaps buy for equip and
        // never shows the bought label. The mask marks the worn one instead. Testing owned first
        // also keeps a null career from being read for celeAni.
        const bool owned = c && std::count(c->boughtCeleAnis.begin(), c->boughtCeleAnis.end(), it->id) > 0;
        if (Object* o = boughtBtn.get()) o->setActive(false);
        viewparts::show(object(), "Panel/mask", false);
        if (Button* b = buyBtn.get()) b->object().setActive(!owned);
        if (Button* b = equipBtn.get()) {
            b->object().setActive(owned);
            const bool worn = owned && c->celeAni == it->id;
            if (worn)
                ShopKit::paint(b->object(), "unequip", Color::black(), OTHER_UNEQUIP_BG);
            else
                ShopKit::paint(b->object(), "equip", Color::white(), OTHER_EQUIP_BG);
            viewparts::show(object(), "Panel/mask", worn);
        }
    }
}

// Updates the label once a second and only displays: it does not end the unlimited energy itself.
// The career is fetched anew on each pass, so a change of career or a cleared flag is noticed
// within a second and ends the routine.
Routine OtherItemRender::countdown() {
    for (;;) {
        const auto& c = CookieForLeague::currentLeagueData();
        if (!c || !GMTTimer::instance) co_return;
        Object* bought = boughtBtn.get();
        if (!c->haveNoLimitEnergyItem) {
            if (bought) viewparts::setText(*bought, "Text", LM::getText("bought"));
            co_return;
        }
        // After 3,600 s this gives 82,800 s left. Once the day is over the value turns negative
        // and is shown as zero until the flag is cleared.
        const double left =
            UNLIMITED_SECONDS - TimeGate::elapsed(c->noLimitEnergyStartTime, GMTTimer::nowLocalSeconds());
        if (bought)
            viewparts::setText(*bought, "Text", TimeUtil::GetTimeString(static_cast<int64_t>(std::max(0.0, left))));
        co_await WaitSeconds{1.0f};
    }
}

void OtherItemRender::refreshPrice() {
    OtherItemVOPtr it = item();
    if (Button* b = buyBtn.get(); b && it) ShopKit::showPrice(b->object(), it->coins, it->gems);
}

std::optional<ShopRow::Goods> OtherItemRender::goods() const {
    OtherItemVOPtr it = item();
    if (!it) return std::nullopt;
    return Goods{it->id, it->name(), it->coins, it->gems, it->productID};
}

ShopPurchase::Result OtherItemRender::pay(LeagueStatusVO& career, bool gems) const {
    OtherItemVOPtr it = item();
    return it ? ShopPurchase::buyOther(career, *it, gems) : ShopPurchase::Result{};
}

// Unlimited energy runs against the clock from GMTTimer, so it can't be sold before that clock is
// ready; the player is asked to connect instead. The other kinds don't depend on it.
bool OtherItemRender::mayBuy() {
    OtherItemVOPtr it = item();
    if (it && it->noEnergyLimit && !GMTTimer::isReady()) {
        ConnectInternetView::create({});
        return false;
    }
    return true;
}

void OtherItemRender::statusChanged() {
    sendStatusChange();
}

void OtherItemRender::onToggleUsing() {
    OtherItemVOPtr it = item();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!it || !c) return;
    // Checked against the career rather than the button's state, so an item that was not bought is
    // never put on.
    if (std::count(c->boughtCeleAnis.begin(), c->boughtCeleAnis.end(), it->id) == 0) {
        Log::warn("no such item bought! " + std::to_string(it->id));
        return;
    }
    if (it->cele1) {
        // There is one slot, and 0 means nothing worn. With item 7 worn a tap sets 0, and the next
        // sets 7 again; putting on another item replaces it.
        const bool off = c->celeAni == it->id;
        c->celeAni = off ? 0 : it->id;
        SoundManager::playSound(&SoundManager::equip, 0, off ? 0.5f : 1.0f);
        // Saved once when the shop goes, like the shoes and boosts worn there.
        if (LeagueSession::hasInstance()) LeagueSession::instance().setNeedSave(true);
    }
    sendStatusChange();
}

void OtherItemRender::onClickRender() {
    ARender::onClickRender();
    SoundManager::playSound(&SoundManager::btnClickSound);
    if (OtherItemVOPtr it = item()) Alert::create(it->desc(), {}, {}, false);
}

// Goes through the shop when it is open, because putting on one item also changes the row of the
// one it replaced. Without a shop only this row is redrawn.
void OtherItemRender::sendStatusChange() {
    if (ItemView* v = ItemView::instance.get())
        v->onStatusChange();
    else
        refreshStatus();
}

void OtherItemRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* r = ShopKit::row(parent, "OtherItemRender");
        Object* p = r->find("Panel");
        // Buy button, bought label and equip button lie on the same spot with the same size;
        // refreshStatus decides which one is seen.
        Button* buy = ShopKit::buyButton(p, "buyBtn", {190, 80});
        svc::place(&buy->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        Image* bought = Style::image(p, "boughtBtn", Palette::surfaceAlt, Style::pill());
        svc::place(&bought->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        Text* bt = Style::text(&bought->object(), "Text", "", TypeSize::caption, Palette::accent,
                               TextAnchor::MiddleCenter, true);
        bt->getComponent<RectTransform>()->stretch(8, 0, 8, 0);
        bought->object().setActive(false);
        Button* equip = ShopKit::stateButton(p, "equipBtn", {190, 80});
        svc::place(&equip->object(), {1, 0.5f}, {-20, 0}, {190, 80});
        auto* v = r->addComponent<OtherItemRender>();
        v->buyBtn = buy;
        v->boughtBtn = &bought->object();
        v->equipBtn = equip;
        core::wire(buy, v, &OtherItemRender::onClickBuy);
        core::wire(equip, v, &OtherItemRender::onToggleUsing);
        return r;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/icon", "Panel/nameTxt", "Panel/mask", "Panel/buyBtn", "Panel/boughtBtn",
                                  "Panel/boughtBtn/Text", "Panel/equipBtn"});
}
