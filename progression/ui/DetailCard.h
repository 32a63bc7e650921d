#pragma once
// What the shoe and boost cards share: the card's frame with its buttons, and
// the owned look (no buy button, "bought" on the close button).

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>

namespace eng {
class Object;
}

/** Helpers of the item cards (static). */
struct DetailCard {
    /** A card: "Panel" with "btns/buyBtn" (price faces) and "btns/closeBtn" (child "bg", label "Text"). */
    static eng::Object* build(eng::Object* parent, const std::string& name, eng::Vec2 size);
    /** Makes a card of type V from its template with its item and the row's three buy actions. */
    template <class V, class P>
    static V* open(P vo, std::function<void()> byCoins, std::function<void()> byGems, std::function<void()> byCash) {
        eng::Object* o = eng::Templates::instantiate(V::TEMPLATE);
        V* v = o ? o->template getComponent<V>() : nullptr;
        if (!v) return nullptr;
        v->item = std::move(vo);
        v->buyByCoins = std::move(byCoins);
        v->buyByGems = std::move(byGems);
        v->buyByCash = std::move(byCash);
        return v;
    }
    /** Owned: the buy button hides and the close button reads "bought" on its coloured "bg". */
    static void refreshBtns(eng::Object& root, bool owned);
};
