#pragma once
// Builders and helpers the shop's screens share: a list row with its icon,
// name, status and mask, a buy button with its three price faces (coins,
// gems, the store), coloured state buttons, and the rule that picks the face.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace eng

/** The shop's builders (static). */
struct ShopKit {
    /** Height of a shop row in canvas units. */
    static constexpr float ROW_HEIGHT = 150;
    /** Text key of the store face's label (no price is known without a store). */
    static inline const std::string CASH_LABEL = "storeBuy";

    /** A row: the root (with its layout height) and "Panel" holding "icon", "nameTxt", "statusTxt"
     *  and "mask"; returns the root. */
    static eng::Object* row(eng::Object* parent, const std::string& name);
    /** A buy button at a path under parent with the faces "coins" ("coins/price/Text"), "gems"
     *  ("gems/price/Text") and "cash" ("cash/Text"); withCoins false leaves out the coin face. */
    static eng::ui::Button* buyButton(eng::Object* parent, const std::string& name, eng::Vec2 size,
                                      bool withCoins = true);
    /** A plain button with a label "Text". */
    static eng::ui::Button* stateButton(eng::Object* parent, const std::string& name, eng::Vec2 size);
    /** Shows the face of a price on a buy button, the way it is paid (ShopPurchase::payment): coins,
     *  gems, or the store's label. */
    static void showPrice(eng::Object& buyBtn, int coins, int gems);
    /** Gives a button a label key, a label colour and a picture colour (components clamped to 0..1). */
    static void paint(eng::Object& btn, const std::string& key, eng::Color text, eng::Color bg);
    /** The colour with each component clamped to 0..1. */
    static eng::Color clamped(eng::Color c);
    /** The box "noGemAlert" (or "noCoinAlert") when the balance did not cover a price; its OK opens the
     *  coin and gem tab. */
    static void tooFew(bool gems);
    /** After a buy with gems (or coins) was saved: the balance's notification, the analytics line,
     *  the achievement and the purchase sound. */
    static void bought(bool gems, int id, const std::string& name);
    /** Shows the picture of an icon path on an image. */
    static void setIcon(eng::Object& root, const std::string& path, const std::string& iconPath);
};
