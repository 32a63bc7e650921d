#pragma once
// What the shoe and boost cards share: the card's frame with its buttons, and
// the owned look (no buy button, "bought" on the close button).

#include "engine/math/Vector.h"

#include <string>

namespace eng {
class Object;
}

/** Helpers of the item cards (static). */
struct DetailCard {
    /** A card: "Panel" with "btns/buyBtn" (price faces) and "btns/closeBtn" (child "bg", label "Text"). */
    static eng::Object* build(eng::Object* parent, const std::string& name, eng::Vec2 size);
    /** Owned: the buy button hides and the close button reads "bought" on its coloured "bg". */
    static void refreshBtns(eng::Object& root, bool owned);
};
