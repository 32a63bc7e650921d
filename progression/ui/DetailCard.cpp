/*
 * Lays out a popup card with a buy button on the right and a close button on the left, then
 * switches the pair to the owned look. refreshBtns holds no pointers from build; it finds the
 * parts by path from the root, so renaming an element means changing both. The pill behind the
 * close label stays hidden until an owned refresh.
 */
#include "progression/ui/DetailCard.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/ShopKit.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

Object* DetailCard::build(Object* parent, const std::string& name, Vec2 size) {
    svc::Popup p = svc::popup(parent, name, "", size, svc::POPUP_ORDER + 20, false);
    Object* btns = Style::element("btns", p.panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {size.x - 80, 90}, {0.5f, 0});
    Button* buy = ShopKit::buyButton(btns, "buyBtn", {240, 88});
    svc::place(&buy->object(), {1, 0.5f}, {0, 0}, {240, 88});
    Button* close = svc::keyedButton(btns, "closeBtn", "close", ButtonKind::Secondary, {240, 88});
    svc::place(&close->object(), {0, 0.5f}, {0, 0}, {240, 88});
    Image* bg = Style::image(&close->object(), "bg", Color::white(), Style::pill());
    bg->getComponent<RectTransform>()->stretch();
    bg->raycastTarget = false;
    // First among the siblings, so the pill draws beneath the button's label instead of covering
    // it.
    bg->object().transform().setSiblingIndex(0);
    bg->object().setActive(false);
    return p.root;
}

void DetailCard::refreshBtns(Object& root, bool owned) {
    viewparts::show(root, "Panel/btns/buyBtn", !owned);
    viewparts::show(root, "Panel/btns/closeBtn/bg", owned);
    if (!owned) return;
    if (Text* t = viewparts::part<Text>(root, "Panel/btns/closeBtn/Text")) {
        t->setText(LM::getText("bought"));
        t->color = Color::white();
    }
    // The blue component, 1.133, exceeds 1, so the colour passes through ShopKit::clamped before
    // use.
    if (Image* bg = viewparts::part<Image>(root, "Panel/btns/closeBtn/bg"))
        bg->color = ShopKit::clamped(Color(0.6577778f, 0.14901961f, 1.1333333f, 1));
}
