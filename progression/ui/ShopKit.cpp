/*
 * Builds the shop's widgets and runs the small follow-ups its screens share. Builders create named
 * children, and the helpers find these again by path, so a renamed child must be renamed in both
 * places. A buy button holds its price faces stacked on one another, and showPrice picks one by
 * the payment rule. The helpers after a purchase attempt either send the player to the coin and
 * gem tab or announce the new balance.
 */
#include "progression/ui/ShopKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/sound/BtnSound.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/ListKit.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/ViewParts.h"
#include "progression/ShopPurchase.h"
#include "progression/ui/ItemArt.h"
#include "services/AM.h"
#include "services/ui/AchievementTriggers.h"
#include "services/ui/ShowBuyCoinViewCommand.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

// Lays one price face over the whole button. The icon spans 18 to 58 from the left edge and the
// price starts at 62, so long numbers stay off the picture.
Object* face(Object* btn, const std::string& name, const std::shared_ptr<Sprite>& icon, Color tint) {
    Object* f = Style::element(name, btn);
    f->getComponent<RectTransform>()->stretch();
    Image* img = Style::image(f, "icon", tint, icon);
    img->getComponent<RectTransform>()->place({0, 0.5f}, {18, 0}, {40, 40}, {0, 0.5f});
    // Picture and text ignore raycasts, so a tap on them still reaches the button underneath.
    img->raycastTarget = false;
    Object* price = Style::element("price", f);
    price->getComponent<RectTransform>()->stretch(62, 0, 12, 0);
    Text* t = Style::text(price, "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch();
    t->raycastTarget = false;
    return f;
}

}  // namespace

Object* ShopKit::row(Object* parent, const std::string& name) {
    Image* card = ListKit::card(parent, name, ROW_HEIGHT, Palette::surface);
    // The card sits inside a root made by ListKit. Callers get that root, while the children below
    // hang on the card itself.
    Object* r = &card->object().transform().parent()->object();
    Object* p = &card->object();
    Image* icon = Style::image(p, "icon", Color::white());
    icon->getComponent<RectTransform>()->place({0, 0.5f}, {20, 0}, {112, 112}, {0, 0.5f});
    icon->raycastTarget = false;
    Text* name_ = Style::text(p, "nameTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    // Starts at 150, just past the icon, which ends at 20 + 112 = 132. The same left edge serves
    // the status line, and bestFit shrinks long names down to size 18.
    name_->getComponent<RectTransform>()->place({0, 1}, {150, -22}, {260, 50}, {0, 1});
    name_->bestFit = true;
    name_->minFontSize = 18;
    Text* status = Style::text(p, "statusTxt", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleLeft);
    status->getComponent<RectTransform>()->place({0, 0}, {150, 22}, {270, 60}, {0, 0});
    status->bestFit = true;
    status->minFontSize = 16;
    Image* mask = Style::image(p, "mask", Color(0.13f, 0.76f, 0.42f, 0.16f), Style::roundedSmall());
    // Covers the whole card as a tint, hidden until a screen turns it on, and lets taps through to
    // what lies below.
    mask->getComponent<RectTransform>()->stretch();
    mask->raycastTarget = false;
    mask->object().setActive(false);
    return r;
}

// Stacks the faces on the same area and hides none of them, so showPrice has to run before the
// button is shown.
Button* ShopKit::buyButton(Object* parent, const std::string& name, Vec2 size, bool withCoins) {
    Button* b = Style::button(parent, name, "", ButtonKind::Primary, size);
    // The stock label would share the area with the faces, which bring their own texts.
    if (Object* label = b->object().find("Text")) Object::destroy(label);
    b->object().addComponent<BtnSound>();
    if (withCoins) face(&b->object(), "coins", MatchDayArt::coin(), Color::white());
    face(&b->object(), "gems", MatchDayArt::gem(), Color::white());
    Object* cash = Style::element("cash", &b->object());
    cash->getComponent<RectTransform>()->stretch();
    Text* t = Style::text(cash, "Text", "", TypeSize::caption, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(8, 0, 8, 0);
    t->raycastTarget = false;
    return b;
}

Button* ShopKit::stateButton(Object* parent, const std::string& name, Vec2 size) {
    Button* b = Style::button(parent, name, "", ButtonKind::Primary, size);
    b->object().addComponent<BtnSound>();
    return b;
}

void ShopKit::showPrice(Object& btn, int coins, int gems) {
    // All faces go dark first, because a reused button may have shown another kind of price
    // before; exactly one is lit afterwards.
    for (const char* f : {"coins", "gems", "cash"}) viewparts::show(btn, f, false);
    switch (ShopPurchase::payment(coins, gems)) {
        case ShopPurchase::Payment::Coins:
            viewparts::show(btn, "coins", true);
            viewparts::setText(btn, "coins/price/Text", std::to_string(coins));
            break;
        case ShopPurchase::Payment::Gems:
            viewparts::show(btn, "gems", true);
            viewparts::setText(btn, "gems/price/Text", std::to_string(gems));
            break;
        case ShopPurchase::Payment::Store:
            viewparts::show(btn, "cash", true);
            viewparts::setText(btn, "cash/Text", LM::getText(CASH_LABEL));
            break;
    }
}

// Needs a direct child "Text", as stateButton makes. A button from buyButton has lost that child,
// so only its picture colour would change.
void ShopKit::paint(Object& btn, const std::string& key, Color text, Color bg) {
    if (Text* t = viewparts::part<Text>(btn, "Text")) {
        t->setText(LM::getText(key));
        t->color = clamped(text);
    }
    if (Image* img = btn.getComponent<Image>()) img->color = clamped(bg);
}

void ShopKit::tooFew(bool gems) {
    // The flag is captured by value because the OK action runs after this call has returned. It
    // then decides which currency the shop lists first.
    Alert::create(
        LM::getText(gems ? "noGemAlert" : "noCoinAlert"), [gems] { ShowBuyCoinViewCommand::excute(false, gems); }, {},
        true);
}

// Call only once the purchase is saved, since the listeners are told of the balance here. Gem
// purchases are logged by item name, coin purchases by id.
void ShopKit::bought(bool gems, int id, const std::string& name) {
    LeagueSession& s = LeagueSession::instance();
    if (gems) {
        s.onGemChange();
        AM::logEvent("buy_item_by_gems", name);
    } else {
        s.onCoinChange();
        AM::logEvent("buy_item_by_coins", std::to_string(id));
    }
    AchievementTriggers::onItemBought();
    SoundManager::playSound(&SoundManager::pruchaseSuccess);
}

// Limits each channel on its own, so (1.2, 0.5, -0.1, 1) becomes (1, 0.5, 0, 1).
Color ShopKit::clamped(Color c) {
    return Color(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                 std::clamp(c.a, 0.0f, 1.0f));
}

void ShopKit::setIcon(Object& root, const std::string& path, const std::string& iconPath) {
    if (Image* img = viewparts::part<Image>(root, path)) {
        img->sprite = ItemArt::icon(iconPath);
        // White removes a tint left from an earlier state, so the picture shows in its own
        // colours.
        img->color = Color::white();
    }
}
