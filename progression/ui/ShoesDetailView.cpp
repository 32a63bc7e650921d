/*
 * Shows one pair of shoes on a card and turns a tap on its buy button into one of three callbacks.
 * create() hands the item and the callbacks to DetailCard::open, and start() fills the card from
 * the item. The price face and onClickBuy() both go by ShopPurchase::payment, so the action run
 * matches the price shown. Both buttons end in onClose(), which destroys the card, and onDestroy()
 * then drops the callbacks. The object paths built in registerTemplate() are the ones start()
 * looks up, so a renamed child has to change in both places.
 */
#include "progression/ui/ShoesDetailView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/TimeUtil.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/DetailCard.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopKit.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

ShoesDetailView* ShoesDetailView::create(ShoesVOPtr vo, std::function<void()> buyByCoin,
                                         std::function<void()> buyByGems, std::function<void()> buyByCash) {
    return DetailCard::open<ShoesDetailView>(std::move(vo), std::move(buyByCoin), std::move(buyByGems),
                                             std::move(buyByCash));
}

// Fills the card once from item. Without an item it returns at once and the card keeps the empty
// texts and hidden parts of its template.
void ShoesDetailView::start() {
    if (!item) return;
    Object& r = object();
    ShopKit::setIcon(r, "Panel/title/icon", item->icon());
    viewparts::setText(r, "Panel/title/nameTxt", item->name());
    viewparts::setText(r, "Panel/desc/Text", item->desc());
    std::string status;
    // Rounds win over seconds: with totalRounds 5 and totalSeconds 3600 the line speaks of 5
    // rounds and the time is not mentioned. When neither is above zero the shoes count as never
    // expiring.
    if (item->totalRounds > 0)
        status = LM::getText("canUseRounds", item->totalRounds);
    else if (item->totalSeconds > 0)
        status = LM::getText("canUseTime", TimeUtil::GetTimeString(static_cast<int64_t>(item->totalSeconds)));
    else
        status = LM::getText("neverExpire");
    viewparts::setText(r, "Panel/status/Text", status);
    // The green tint marks shoes that are both owned and worn; owning them is not enough.
    viewparts::show(r, "Panel/title/mask", ItemView::owns(item->id) && ItemView::isEquipped(item->id));
    viewparts::show(r, "Panel/tuto", item->superPower);
    DetailCard::refreshBtns(r, ItemView::owns(item->id));
    if (Object* b = r.find("Panel/btns/buyBtn")) ShopKit::showPrice(*b, item->coins, item->gems);
}

// Asks the payment rule again with the same coins and gems as the price face, picks the matching
// callback, runs it and closes the card. Any payment other than coins or gems falls to buyByCash.
// An empty callback is skipped, but the card still closes.
void ShoesDetailView::onClickBuy() {
    if (closing_ || !item) return;
    const ShopPurchase::Payment payment = ShopPurchase::payment(item->coins, item->gems);
    // A copy is called, not the member, because onDestroy() empties the members and the running
    // function must outlive that.
    std::function<void()> fn = payment == ShopPurchase::Payment::Coins  ? buyByCoins
                               : payment == ShopPurchase::Payment::Gems ? buyByGems
                                                                        : buyByCash;
    if (fn) fn();
    SoundManager::playSound(&SoundManager::btnClickSound);
    onClose();
}

// The flag lets the first call through and turns later ones away, so the object is destroyed once.
// onClickBuy() tests the same flag, so no purchase starts from a card that is already closing.
void ShoesDetailView::onClose() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

// Releases whatever the three callbacks captured, so the component does not hold on to it after
// its end.
void ShoesDetailView::onDestroy() {
    buyByCoins = buyByGems = buyByCash = nullptr;
}

void ShoesDetailView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = DetailCard::build(parent, "ShoesDetailView", {620, 700});
        Object* panel = root->find("Panel");
        Object* title = Style::element("title", panel);
        // The blocks hang from the panel's top edge, each a little below the last: the title
        // covers 40 to 190, desc 210 to 410, status 420 to 480 and tuto 490 to 560. Making one
        // taller means moving those below it.
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -40}, {560, 150}, {0.5f, 1});
        Image* icon = Style::image(title, "icon", Color::white());
        icon->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {140, 140}, {0, 0.5f});
        Text* name = Style::text(title, "nameTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleLeft, true);
        // The left inset of 160 clears the 140 wide icon and leaves a gap of 20.
        name->getComponent<RectTransform>()->stretch(160, 0, 0, 0);
        name->bestFit = true;
        name->minFontSize = 20;
        Image* mask = Style::image(title, "mask", Color(0.13f, 0.76f, 0.42f, 0.22f), Style::roundedSmall());
        // Negative insets let the tint reach 10 units past the title on each side. It takes no
        // raycasts, so it cannot catch taps, and it stays hidden until start() decides.
        mask->getComponent<RectTransform>()->stretch(-10, -10, -10, -10);
        mask->raycastTarget = false;
        mask->object().setActive(false);
        Object* desc = Style::element("desc", panel);
        desc->getComponent<RectTransform>()->place({0.5f, 1}, {0, -210}, {560, 200}, {0.5f, 1});
        Text* d = Style::text(desc, "Text", "", TypeSize::body, Palette::text, TextAnchor::UpperLeft);
        d->getComponent<RectTransform>()->stretch();
        Object* status = Style::element("status", panel);
        status->getComponent<RectTransform>()->place({0.5f, 1}, {0, -420}, {560, 60}, {0.5f, 1});
        Text* s = Style::text(status, "Text", "", TypeSize::body, Palette::accent, TextAnchor::MiddleLeft, true);
        s->getComponent<RectTransform>()->stretch();
        Text* tuto = svc::keyedText(panel, "tuto", "superPowerTuto", TypeSize::caption, Palette::textMuted,
                                    TextAnchor::UpperLeft);
        tuto->getComponent<RectTransform>()->place({0.5f, 1}, {0, -490}, {560, 70}, {0.5f, 1});
        // Hidden by default; start() shows this hint for shoes with superPower.
        tuto->object().setActive(false);
        auto* v = root->addComponent<ShoesDetailView>();
        // The two buttons are not made here: they come with the card from DetailCard::build, which
        // therefore has to run first and keep these paths.
        core::wire(viewparts::part<Button>(*root, "Panel/btns/buyBtn"), v, &ShoesDetailView::onClickBuy);
        core::wire(viewparts::part<Button>(*root, "Panel/btns/closeBtn"), v, &ShoesDetailView::onClose);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/title/icon", "Panel/title/nameTxt", "Panel/desc/Text", "Panel/status/Text",
                                  "Panel/title/mask", "Panel/tuto", "Panel/btns/buyBtn", "Panel/btns/closeBtn",
                                  "Panel/btns/closeBtn/bg"});
}
