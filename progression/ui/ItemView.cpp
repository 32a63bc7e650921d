/*
 * Runs the item shop, from building its view to handing control back when it closes. create opens
 * it or switches the open one, and start calls refreshView, which sorts or joins the goods of the
 * current tab and hands them to the list through fill. Status changes in a row come back through
 * onStatusChange, which redraws the rows in place without sorting again. close starts the slide
 * and picks the next screen, while the object lives on for CLOSE_SECONDS; onDestroy then announces
 * the end and saves pending changes. The static instance lets rows and other screens find the open
 * shop.
 */
#include "progression/ui/ItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/BoostConfProxy.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/OtherItemConProxy.h"
#include "progression/ui/CoinGemItemRender.h"
#include "progression/ui/ItemRender.h"
#include "progression/ui/OtherItemRender.h"
#include "progression/ui/PackView.h"
#include "progression/ui/ShopGate.h"
#include "progression/ui/TopMainView.h"
#include "replay/ui/ReplayView.h"
#include "services/CoinsItemProxy.h"
#include "services/GMTTimer.h"
#include "services/GemsItemProxy.h"
#include "services/ui/ViewKit.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

// Indexed by tab number, in the order of SHOES_TAB to OTHERS_TAB, as is TAB_KEYS. All four paths
// begin with the nine characters "pack/top/", which registerTemplate cuts off to get the button's
// name.
const char* const TAB_PATHS[4] = {"pack/top/shoesBtn", "pack/top/expBoostBtn", "pack/top/coinBtn", "pack/top/otherBtn"};
const char* const TAB_KEYS[4] = {"shopShoes", "shopBoosts", "shopCoinsAndGems", "shopOtherItems"};
const Color GREY(0.45f, 0.47f, 0.5f, 1);

SimpleVList* listOf(Object& root) {
    Object* l = root.find("pack/mask/list");
    return l ? l->getComponent<SimpleVList>() : nullptr;
}

/** Sorts by a comparison that need not be a strict order (equal keys compare equal): a stable insertion sort. */
template <class T, class Less>
void insertionSort(std::vector<T>& v, Less less) {
    // Both loops are bounded by indices, so the sort ends whatever less answers. std::sort would
    // have undefined behaviour with a comparison that contradicts itself, which shoeKey's
    // dependence on the pair makes possible. The time grows with the square of the number of
    // items.
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

}  // namespace

// For a shop that is already open only the tab is taken over; gemFirst and agentFirst keep their
// values. A tab out of range is ignored there by onSwitchTab, while a new shop clamps it: 7
// becomes 3. Returns null when the template gives no ItemView.
ItemView* ItemView::create(int tab, bool gemFirst, bool agentFirst) {
    if (ItemView* open = instance.get()) {
        open->onSwitchTab(tab);
        return open;
    }
    Object* o = Templates::instantiate(TEMPLATE);
    ItemView* v = o ? o->getComponent<ItemView>() : nullptr;
    if (!v) return nullptr;
    v->tab = std::clamp(tab, SHOES_TAB, OTHERS_TAB);
    v->gemFirst = gemFirst;
    v->agentFirst = agentFirst;
    return v;
}

void ItemView::awake() {
    instance = this;
    LeagueSession::instance().onItemViewShow();
}

// In the kick scene the shop gets its opaque background and its own sorting order. The first fill
// happens here and reads the tab and order flags that create sets.
void ItemView::start() {
    const bool kick = Engine::get().scenes().activeSceneName() == "KickScene";
    viewparts::show(object(), "bg", kick);
    if (kick)
        if (auto* c = getComponent<Canvas>()) c->sortingOrder = svc::KICK_POPUP_ORDER;
    refreshView();
}

void ItemView::onDestroy() {
    _destroyed = true;
    // Clears the pointer only if it refers to this shop or to nothing, so a newer shop that has
    // registered itself stays reachable.
    if (instance.get() == this || !instance) instance.reset();
    if (LeagueSession::hasInstance()) {
        LeagueSession& s = LeagueSession::instance();
        s.onItemViewHide();
        // Equipping and unequipping only raise this flag, so a whole visit to the shop costs one
        // save here. The flag is lowered first, and a visit without changes saves nothing.
        if (s.needSave()) {
            s.setNeedSave(false);
            CookieForLeague::saveCurrentLeague();
        }
    }
}

bool ItemView::owns(int itemID) {
    const auto& c = CookieForLeague::currentLeagueData();
    BoughtItemVO* b = c ? c->findBoughtItem(itemID) : nullptr;
    const World world = World::loaded();
    return b && b->item(world.items()) && !b->expired(world, GMTTimer::nowLocalSeconds());
}

// Looks only at the list of items in use, not at expiry; a caller that needs a valid item must
// check ownership as well.
bool ItemView::isEquipped(int itemID) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return false;
    for (BoughtItemVO* u : c->usingItems())
        if (u->itemID == itemID) return true;
    return false;
}

// Sort key of p when compared with q; the lower key comes first. Without the skill view, an
// equipped and owned shoe with id 3 gets 3 - 50000 - 10000 = -59997, an owned one with id 7 gets
// -9993 and one on sale with id 5 stays at 5. With showUnBoughtItemFirst the first becomes 40003
// and goes last.
int ItemView::shoeKey(const ItemVO& p, const ItemVO& q) const {
    int key = p.id;
    const auto* shoe = dynamic_cast<const ShoesVO*>(&p);
    if (isBackToSkillView && shoe && shoe->isBoostSkill()) key -= 500000;
    if (isEquipped(p.id)) key += showUnBoughtItemFirst ? 50000 : -50000;
    if (owns(p.id)) key -= 10000;
    if (p.totalSeconds > 0) key -= 2000;
    // The one part that depends on the other shoe, so a key is valid for a single comparison and
    // can't be stored per shoe. If id 5 costs 300 and id 2 costs 500, the keys are -995 and 2, and
    // the cheaper shoe leads. The 2000 for a time limit outweighs this.
    if (p.coins < q.coins) key -= 1000;
    return key;
}

int ItemView::boostKey(const ItemVO& b) const {
    int key = b.id;
    const auto* boost = dynamic_cast<const BoostVO*>(&b);
    if (boost && boost->isBoostCoin()) {
        key += agentFirst ? -1000 : 1000;
        // The condition is agentFirst and the pre-match flag together, and this step outweighs the
        // one before. A coin boost with id 4, not equipped, gets -100996 when both are set, 99004
        // with agentFirst alone and 101004 without agentFirst. So agentFirst by itself still
        // leaves coin boosts behind experience boosts with small ids.
        key += agentFirst && isBackToConfirmStartMatchView ? -100000 : 100000;
    }
    if (isEquipped(b.id)) key -= 50000;
    return key;
}

std::vector<ItemVOPtr> ItemView::shoeOrder() const {
    std::vector<ItemVOPtr> v;
    for (const ShoesVOPtr& s : ShoesConfProxy::instance().itemList())
        if (s->type() == ItemVO::SHOES) v.push_back(s);
    // The key is computed from both sides, each shoe against the other. Shoes with equal keys keep
    // their catalogue order.
    insertionSort(v, [this](const ItemVOPtr& p, const ItemVOPtr& q) { return shoeKey(*p, *q) < shoeKey(*q, *p); });
    return v;
}

std::vector<ItemVOPtr> ItemView::boostOrder() const {
    std::vector<ItemVOPtr> v;
    for (const BoostVOPtr& b : BoostConfProxy::instance().itemList())
        if (b->type() == ItemVO::BOOST) v.push_back(b);
    insertionSort(v, [this](const ItemVOPtr& p, const ItemVOPtr& q) {
        const int a = boostKey(*p), b = boostKey(*q);
        // Different weights can bring two boosts to the same key; the id then decides, so the
        // result does not depend on the catalogue's order.
        return a != b ? a < b : p->id < q->id;
    });
    return v;
}

void ItemView::fill(const std::string& rowTemplate, std::vector<std::any> items) {
    SimpleVList* list = listOf(object());
    if (!list) return;
    // The list's rebuild destroys every row of the old shelf (it reuses none).
    list->renderPrefab = rowTemplate;
    // The row template is set before the data because the rows built for the new data have to use
    // it.
    list->setDataProvider(std::make_shared<std::vector<std::any>>(std::move(items)));
}

void ItemView::refreshView() {
    for (int i = 0; i < 4; ++i)
        if (auto* b = viewparts::part<Button>(object(), TAB_PATHS[i])) {
            // The current tab's button can't be pressed and takes the primary colour, which marks
            // it as selected.
            b->interactable = i != tab;
            if (auto* img = b->getComponent<Image>()) img->color = i == tab ? Palette::primary : Palette::surfaceAlt;
            if (auto* t = viewparts::part<Text>(b->object(), "Text")) t->color = Palette::text;
        }
    std::vector<std::any> items;
    if (tab == COINS_TAB) {
        std::vector<std::any> gems, coins;
        // std::any remembers the exact type put in. Gems and coins are both converted to
        // MoneyItemVOPtr so that one row template can read either.
        for (const GemsItemVOPtr& g : GemsItemProxy::instance().itemList()) gems.emplace_back(MoneyItemVOPtr(g));
        for (const CoinItemVOPtr& c : CoinsItemProxy::instance().itemList()) coins.emplace_back(MoneyItemVOPtr(c));
        // The preferred kind goes in first and the other is appended: with gemFirst, 3 gem
        // products and 2 coin products give gems in rows 0 to 2 and coins in rows 3 and 4.
        items = gemFirst ? gems : coins;
        const auto& rest = gemFirst ? coins : gems;
        items.insert(items.end(), rest.begin(), rest.end());
        fill(coinGemsRender, std::move(items));
    } else if (tab == OTHERS_TAB) {
        for (const OtherItemVOPtr& o : OtherItemConProxy::instance().itemList()) items.emplace_back(o);
        fill(otherRender, std::move(items));
    } else {
        // The loop variable is an ItemVOPtr, so that is the type stored in the std::any, and
        // ItemRender::item asks for exactly this one. Storing a ShoesVOPtr or BoostVOPtr instead
        // would leave the row without an item.
        for (const ItemVOPtr& i : tab == BOOSTS_TAB ? boostOrder() : shoeOrder()) items.emplace_back(i);
        fill(tab == BOOSTS_TAB ? boostRender : shoesRender, std::move(items));
    }
    viewparts::show(object(), "pack/Panel/mask", canOnlyBuyCoinOrGem);
    if (canOnlyBuyCoinOrGem) {
        // Runs after the general colouring above and overrides it for the three closed tabs. They
        // are only greyed, not disabled; onSwitchTab is what refuses the tap.
        for (int i : {SHOES_TAB, BOOSTS_TAB, OTHERS_TAB})
            if (Object* b = object().find(TAB_PATHS[i])) {
                if (auto* img = b->getComponent<Image>()) img->color = GREY;
                if (auto* t = viewparts::part<Text>(*b, "Text")) t->color = Color(0.75f, 0.75f, 0.75f, 1);
            }
        giftTween_.kill();
    } else if (!giftTween_.active()) {
        if (Object* gift = object().find("pack/Panel/gift")) {
            gift->transform().setLocalScale(Vec3(1, 1, 1));
            giftTween_ = Tweens::scale(gift->transform(), Vec3(1.08f, 1.08f, 1), 0.6f)
                             .setEase(Ease::InOutSine)
                             .setLoops(-1, true);
        }
    }
}

void ItemView::onSwitchTab(int dex) {
    // In coin-only mode tab 2 is the only one let through. The check for the current tab also
    // spares a needless rebuild of the list.
    if (dex == tab || (canOnlyBuyCoinOrGem && dex != COINS_TAB) || dex < SHOES_TAB || dex > OTHERS_TAB) return;
    if (Object* m = object().find("pack/mask"))
        if (auto* s = m->getComponent<ScrollRect>()) s->setVerticalNormalizedPosition(1);
    tab = dex;
    refreshView();
    SoundManager::playSound(&SoundManager::tab);
}

// Redraws the rows instead of refilling the list, because a refill would destroy the very row
// whose click handler made this call. It also keeps the order steady under the player's finger: a
// newly equipped shoe moves only at the next refreshView. Coin and gem rows have neither component
// and are passed over.
void ItemView::onStatusChange() {
    SimpleVList* list = listOf(object());
    if (!list) return;
    for (int i = 0; i < list->object().childCount(); ++i) {
        Object* row = list->object().child(i);
        if (!row || !row->activeSelf()) continue;
        if (auto* r = row->getComponent<ItemRender>()) r->refreshStatus();
        if (auto* r = row->getComponent<OtherItemRender>()) r->refreshStatus();
    }
}

void ItemView::showPack() {
    if (canOnlyBuyCoinOrGem || closing_) return;
    PackView::create();
}

// Closing takes two stages: this method releases the player to the next screen at once, and the
// delayed call destroys the shop after the slide. closing_ makes a second call, say from the
// escape key after the button, do nothing.
void ItemView::close() {
    if (closing_) return;
    closing_ = true;
    if (LeagueSession::hasInstance()) LeagueSession::instance().onItemViewStartClose();
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    if (Object* m = object().find("pack/mask"))
        if (auto* s = m->getComponent<ScrollRect>()) s->setVerticalNormalizedPosition(1);
    // The shop stays on screen for another second, so its input is switched off to keep buttons
    // from being pressed during the slide.
    if (auto* c = getComponent<Canvas>()) c->inputEnabled = false;
    Weak<ItemView> self(this);
    DelayCall::call(
        [self] {
            if (ItemView* v = self.get(); v && !v->_destroyed) Object::destroy(&v->object());
        },
        CLOSE_SECONDS);
    // The order of these checks decides where the player lands: a running match comes before the
    // replay library, and that before the screens lying under the shop.
    if (ShopGate::inMatch()) {
        if (Engine::get().scenes().activeSceneName() == "KickScene")
            if (TopMainView* bar = TopMainView::instance.get()) bar->object().setActive(false);
        return;
    }
    if (isBackToReplayView) {
        ReplayView::create(true);
        return;
    }
    // These screens are still open beneath the shop and come back on onItemViewHide, sent by
    // onDestroy, so opening another one here would cover them.
    if (isBackToEventView || isBackToConfirmStartMatchView || isBackToSkillView) return;
    if (Engine::get().scenes().activeSceneName() != "KickScene") screenLinks().careerHub();
}

void ItemView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = svc::viewRoot("ItemView", svc::POPUP_ORDER, parent);
        Image* bg = Style::image(root, "bg", Palette::background);
        bg->getComponent<RectTransform>()->stretch();
        bg->object().setActive(false);
        // The top bar stays uncovered above the shop: its counters roll as the player buys.
        Style::dimmer(root)->getComponent<RectTransform>()->stretch(0, 0, 0, TopMainView::HEIGHT);
        Image* pack = Style::panel(root, "pack");
        pack->getComponent<RectTransform>()->stretch(16, 24, 16, 150);
        Object* p = &pack->object();
        p->addComponent<UISlideEffect>();
        Text* title = svc::keyedText(p, "title", "shop", TypeSize::title, Palette::text, TextAnchor::MiddleLeft, true);
        svc::place(&title->object(), {0, 1}, {32, -20}, {400, 70});
        Button* closeBtn = Style::button(p, "closeBtn", "", ButtonKind::Secondary, {76, 76});
        svc::place(&closeBtn->object(), {1, 1}, {-16, -16}, {76, 76});
        svc::setText(closeBtn->object(), "Text", "X");
        // The tabs.
        Object* top = Style::element("top", p);
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -104}, {656, 76}, {0.5f, 1});
        // Tabs are 166 apart and 158 wide, which leaves gaps of 8. The last starts at 498 and ends
        // at 656, exactly the width of the row.
        for (int i = 0; i < 4; ++i) {
            Button* b = svc::keyedButton(top, std::string(TAB_PATHS[i]).substr(9), TAB_KEYS[i], ButtonKind::Secondary,
                                         {158, 76});
            svc::place(&b->object(), {0, 0.5f}, {static_cast<float>(i) * 166, 0}, {158, 76});
            if (auto* t = viewparts::part<Text>(b->object(), "Text")) {
                // The whole width of the tab, on two lines when a long word needs them ("Potenciadores").
                t->getComponent<RectTransform>()->stretch(8, 4, 8, 4);
                t->fontSize = TypeSize::small;
                t->lineSpacing = 0.9f;
                t->bestFit = true;
                t->minFontSize = 19;
            }
        }
        // The pack offer's banner with its gift, greyed by its mask in coin-only mode.
        Object* banner = Style::element("Panel", p);
        // The vertical numbers build on each other: the tabs start at 104 and end at 180, the
        // banner runs from 196 to 292 and the list begins at 312. Changing one height means moving
        // everything below it.
        banner->getComponent<RectTransform>()->place({0.5f, 1}, {0, -196}, {656, 96}, {0.5f, 1});
        Image* strip = Style::image(banner, "strip", Palette::surfaceAlt, Style::roundedSmall());
        strip->getComponent<RectTransform>()->stretch();
        Text* offer = svc::keyedText(banner, "offerTxt", "wc_pack", TypeSize::body, Palette::accent,
                                     TextAnchor::MiddleLeft, true);
        offer->getComponent<RectTransform>()->stretch(120, 0, 20, 0);
        offer->raycastTarget = false;
        Button* gift = Style::button(banner, "gift", "", ButtonKind::Accent, {88, 80});
        svc::place(&gift->object(), {0, 0.5f}, {20, 0}, {88, 80});
        Image* giftIcon = Style::image(&gift->object(), "icon", Color::white(), MatchDayArt::gem());
        giftIcon->getComponent<RectTransform>()->stretch(16, 12, 16, 12);
        giftIcon->raycastTarget = false;
        // Created after the strip, the text and the gift so that it lies on top of them. It starts
        // hidden, and refreshView switches it on or off.
        Image* mask = Style::image(banner, "mask", Color(0.05f, 0.08f, 0.12f, 0.7f), Style::roundedSmall());
        mask->getComponent<RectTransform>()->stretch();
        mask->object().setActive(false);
        // The rows.
        ListKit::list(p, "ui/league/ItemRender", 24, 24, 24, 312);
        auto* v = root->addComponent<ItemView>();
        core::wire(closeBtn, v, &ItemView::close);
        core::wire(gift, v, &ItemView::showPack);
        // The index is captured by value and passed on as the tab number, which ties the order of
        // TAB_PATHS to the tab constants.
        for (int i = 0; i < 4; ++i)
            if (auto* b = viewparts::part<Button>(*root, TAB_PATHS[i])) {
                Weak<ItemView> w(v);
                b->onClick.add([w, i] {
                    if (ItemView* x = w.get()) x->onSwitchTab(i);
                });
            }
        root->addComponent<BackWhenClickESC>()->callBack = [w = Weak<ItemView>(v)] {
            if (ItemView* x = w.get()) x->close();
        };
        return root;
    });
    ViewPaths::declare(
        TEMPLATE, {"bg", "pack", "pack/top/shoesBtn", "pack/top/expBoostBtn", "pack/top/coinBtn", "pack/top/otherBtn",
                   "pack/Panel/mask", "pack/Panel/gift", "pack/closeBtn", "pack/mask/list"});
    // fill names the row templates by string only, so they are registered together with the shop
    // that uses them, as is the pack offer opened by showPack.
    ItemRender::registerTemplate();
    OtherItemRender::registerTemplate();
    CoinGemItemRender::registerTemplate();
    PackView::registerTemplate();
}
