#pragma once
// The look of the two retry offers: a card low on the kick scene with a
// title, the countdown bar and a row of buttons, and the gem pieces.

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>

namespace eng {
class Object;
namespace ui {
class Button;
}
}  // namespace eng
class RetryCountdown;

/** Builders of the retry offers' templates. */
class RetryOfferArt {
public:
    /** What a card is made of. */
    struct Parts {
        eng::Object* root = nullptr;   ///< the offer's canvas (carries the countdown)
        eng::Object* panel = nullptr;  ///< "Panel", the card
        eng::Object* btns = nullptr;   ///< "Panel/btns", a row
        RetryCountdown* countdown = nullptr;
    };
    /** The card with its keyed title and the countdown bar "Panel/slider". */
    static Parts popup(eng::Object* parent, const std::string& name, const std::string& titleKey);
    /** A gem picture centred at pos (card units) of a size. */
    static void gem(eng::Object* parent, eng::Vec2 pos, float size);
    /** The round "+" button beside the gems left ("Panel/moreBtn"). */
    static eng::ui::Button* moreGemsButton(eng::Object* panel);
};
