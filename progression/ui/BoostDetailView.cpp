/*
 * Shows the effects of one boost and passes its purchase to the opener's callbacks. create() hands
 * the boost and the callbacks to DetailCard, start() fills the widgets whose handles
 * registerTemplate() stored, and onClickBuy() runs the callback that fits the price and then
 * closes the card. Both button handlers check closing_, so a card that is closing takes no second
 * purchase.
 */
#include "progression/ui/BoostDetailView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/DetailCard.h"
#include "progression/ui/ItemArt.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopKit.h"

#include <sstream>

using namespace eng;
using namespace eng::ui;

namespace {

/** A decimal number as a player reads it: 25, 12.5. */
std::string decimal(double v) {
    // Default stream formatting drops trailing zeros, where std::to_string would give 25.000000.
    // Its six significant digits also hide the small error of a float widened to double.
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

BoostDetailView* BoostDetailView::create(BoostVOPtr vo, std::function<void()> buyByCoin,
                                         std::function<void()> buyByGems, std::function<void()> buyByCash) {
    return DetailCard::open<BoostDetailView>(std::move(vo), std::move(buyByCoin), std::move(buyByGems),
                                             std::move(buyByCash));
}

void BoostDetailView::start() {
    if (!item) return;
    // A boost without a number of rounds leaves the status text empty, as the template built it.
    if (item->totalRounds > 0)
        if (Text* t = statusTxt.get()) t->setText(LM::getText("canUseRounds", item->totalRounds));
    if (Text* t = nameTxt.get()) t->setText(item->name());
    if (Image* i = iconImg.get()) i->sprite = ItemArt::icon(item->icon());
    Object* effects = object().find("Panel/effects");
    // Matched to the children of "Panel/effects" by index, so the order here must stay that of the
    // names in registerTemplate(). An effect of zero or less switches its row off. expBoost is a
    // fraction shown as a percentage: 0.25 becomes "25".
    const struct {
        bool on;
        const char* key;
        std::string value;
    } rows[5] = {{item->addSalary > 0, "boost_salary", std::to_string(item->addSalary)},
                 {item->addGoalAward > 0, "boost_goal", std::to_string(item->addGoalAward)},
                 {item->addAssistAward > 0, "boost_assist", std::to_string(item->addAssistAward)},
                 {item->expBoost > 0, "expBoosterInfo", decimal(static_cast<double>(item->expBoost) * 100)},
                 {item->freeEnergyRound > 0, "boost_energy", std::to_string(item->freeEnergyRound)}};
    // Stops at the shorter of the table and the child list, and does nothing if the list is
    // absent.
    for (int i = 0; i < 5 && effects && i < effects->childCount(); ++i) {
        Object* row = effects->child(i);
        row->setActive(rows[i].on);
        if (rows[i].on) viewparts::setText(*row, "Text", LM::getText(rows[i].key, rows[i].value));
    }
    const bool owned = ItemView::owns(item->id);
    DetailCard::refreshBtns(object(), owned);
    // An owned boost gets no price; refreshBtns() has already been told about the ownership.
    if (Button* b = buyBtn.get(); b && !owned) ShopKit::showPrice(b->object(), item->coins, item->gems);
}

// The payment kind comes from the same coins and gems that start() shows as the price. Whatever is
// neither coins nor gems goes to the cash callback.
void BoostDetailView::onClickBuy() {
    if (closing_ || !item) return;
    const ShopPurchase::Payment payment = ShopPurchase::payment(item->coins, item->gems);
    std::function<void()> fn = payment == ShopPurchase::Payment::Coins  ? buyByCoins
                               : payment == ShopPurchase::Payment::Gems ? buyByGems
                                                                        : buyByCash;
    // A callback the opener left empty is skipped, and the card still closes.
    if (fn) fn();
    SoundManager::playSound(&SoundManager::btnClickSound);
    onClose();
}

// Also the last step of a purchase. The flag is set before the destruction is requested, so a
// further tap on either button returns early.
void BoostDetailView::onClose() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

// Lets go of whatever the opener's callbacks captured, even if something still refers to the card.
void BoostDetailView::onDestroy() {
    callBack = buyByCoins = buyByGems = buyByCash = nullptr;
}

void BoostDetailView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = DetailCard::build(parent, "BoostDetailView", {620, 760});
        Object* panel = root->find("Panel");
        Image* icon = Style::image(panel, "icon", Color::white());
        icon->getComponent<RectTransform>()->place({0, 1}, {40, -40}, {140, 140}, {0, 1});
        Text* name = Style::text(panel, "nameTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleLeft, true);
        name->getComponent<RectTransform>()->place({0, 1}, {200, -50}, {380, 60}, {0, 1});
        Text* status = Style::text(panel, "statusTxt", "", TypeSize::body, Palette::accent, TextAnchor::MiddleLeft);
        status->getComponent<RectTransform>()->place({0, 1}, {200, -120}, {380, 50}, {0, 1});
        Object* effects = Style::element("effects", panel);
        effects->getComponent<RectTransform>()->place({0.5f, 1}, {0, -210}, {560, 380}, {0.5f, 1});
        auto* col = effects->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 10;
        // This order fixes the child indexes that start() pairs with its effect table; a new
        // effect needs an entry in both places at the same position.
        for (const char* n : {"salary", "goal", "assist", "exp", "energy"}) {
            Image* row = Style::image(effects, n, Palette::surface, Style::roundedSmall());
            row->object().addComponent<LayoutElement>()->preferredHeight = 64;
            Text* t = Style::text(&row->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft);
            t->getComponent<RectTransform>()->stretch(24, 0, 16, 0);
        }
        auto* v = root->addComponent<BoostDetailView>();
        v->iconImg = icon;
        v->nameTxt = name;
        v->statusTxt = status;
        // The two buttons are looked up by path because DetailCard::build() makes them, unlike the
        // icon and texts above.
        v->buyBtn = viewparts::part<Button>(*root, "Panel/btns/buyBtn");
        v->closeBtn = viewparts::part<Button>(*root, "Panel/btns/closeBtn");
        core::wire(v->buyBtn.get(), v, &BoostDetailView::onClickBuy);
        core::wire(v->closeBtn.get(), v, &BoostDetailView::onClose);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/icon", "Panel/nameTxt", "Panel/statusTxt", "Panel/effects",
                                  "Panel/btns/buyBtn", "Panel/btns/closeBtn", "Panel/btns/closeBtn/bg"});
}
