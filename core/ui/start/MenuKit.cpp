/*
 * Builds menu widgets in code by layering shared Style pieces and adding behaviour components to
 * them. Labels are created empty and get a TText with their key, and the buttons also get a
 * BtnSound. The pop-up builder reuses the keyed label for its title and the icon button for its
 * close button, then returns the parts a view needs to fill the card and wire the closing.
 */
#include "core/ui/start/MenuKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/sound/BtnSound.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/TText.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/StartArt.h"

using namespace eng;
using namespace eng::ui;

namespace {
/** Sorting order of the menus' pop-ups (over the views, under the shared alerts and toasts). */
constexpr int POPUP_ORDER = 100;
/** Height of the pill picture's round ends, canvas units. */
constexpr float PILL_HEIGHT = Metrics::buttonHeight;
}  // namespace

Text* MenuKit::keyedText(Object* parent, const std::string& name, const std::string& key, int size, Color color,
                         TextAnchor align, bool bold) {
    Text* t = Style::text(parent, name, "", size, color, align, bold);
    t->object().addComponent<TText>(key);
    return t;
}

Button* MenuKit::iconButton(Object* parent, const std::string& name, MenuIcon icon, float size, Color fill) {
    Image* bg = Style::image(parent, name, fill, Style::circle());
    bg->getComponent<RectTransform>()->setSizeDelta({size, size});
    bg->shadowSprite = Style::softShadow();
    bg->shadowColor = Color(0, 0, 0, 0.45f);
    bg->shadowOutset = {10, 14, 10, 6};
    Image* ring = Style::image(&bg->object(), "ring", Palette::line, Style::pillOutline());
    ring->getComponent<RectTransform>()->stretch();
    // Scales the outline's round ends to the button's size, so the square closes into a circle:
    // half of PILL_HEIGHT gives a multiplier of 2.
    ring->pixelsPerUnitMultiplier = PILL_HEIGHT / size;
    // The ring and the icon let pointer hits through to the background image, which carries the
    // Button.
    ring->raycastTarget = false;
    Image* pic = Style::image(&bg->object(), "icon", Palette::text, StartArt::icon(icon));
    pic->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {size * 0.56f, size * 0.56f});
    pic->raycastTarget = false;
    Button* b = bg->object().addComponent<Button>();
    Style::styleButton(*b, ButtonKind::Secondary);
    b->pressScale = 0.9f;
    bg->object().addComponent<BtnSound>();
    return b;
}

Button* MenuKit::keyedButton(Object* parent, const std::string& name, const std::string& key, ButtonKind kind,
                             Vec2 size) {
    Button* b = Style::button(parent, name, "", kind, size);
    auto* img = b->getComponent<Image>();
    // Fits the round ends to the requested height; without it, a button of another height than
    // PILL_HEIGHT would have ends of the wrong radius.
    img->pixelsPerUnitMultiplier = PILL_HEIGHT / size.y;
    img->shadowSprite = Style::softShadow();
    img->shadowColor = Color(0, 0, 0, 0.5f);
    img->shadowOutset = {16, 22, 16, 8};
    // The label made by Style::button is found by its child name "Text"; if there is none, the
    // button stays without a keyed label.
    if (Object* label = b->object().find("Text")) {
        label->addComponent<TText>(key);
        if (Text* t = label->getComponent<Text>()) {
            t->fontSize = TypeSize::heading;
            t->shadow = kind != ButtonKind::Accent;
        }
    }
    b->object().addComponent<BtnSound>();
    return b;
}

MenuKit::Popup MenuKit::popup(Object* parent, const std::string& name, const std::string& titleKey, Vec2 size) {
    Popup p;
    Canvas* c = Style::canvas(name, POPUP_ORDER);
    // With a null parent the canvas isn't attached to anything here.
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    c->object().addComponent<BaseCanvas>();
    p.root = &c->object();
    Style::dimmer(p.root);
    Image* panel = Style::panel(p.root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, size);
    p.panel = &panel->object();
    Text* title = keyedText(p.panel, "title", titleKey, TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
    // The 200 units taken off the width leave 100 on each side of the centred title. The close
    // button reaches 20 + 76 = 96 units in from the right edge, so the title's box clears it by 4.
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -70}, {size.x - 200, 70}, {0.5f, 0.5f});
    title->bestFit = true;
    title->minFontSize = 24;
    title->horizontalOverflow = HorizontalWrap::Overflow;
    Image* bar = Style::image(p.panel, "titleBar", Palette::accent, Style::pill());
    bar->getComponent<RectTransform>()->place({0.5f, 1}, {0, -118}, {96, 6}, {0.5f, 0.5f});
    // The bar is 6 units high, so its ends are scaled down to that height.
    bar->pixelsPerUnitMultiplier = PILL_HEIGHT / 6;
    bar->raycastTarget = false;
    p.closeBtn = iconButton(p.panel, "closeBtn", MenuIcon::Close, 76, Palette::surface);
    // Anchor and pivot are both the top right corner, so the button's own corner sits 20 units in
    // from the card's.
    p.closeBtn->getComponent<RectTransform>()->place({1, 1}, {-20, -20}, {76, 76}, {1, 1});
    // On the card and not on the root, so the zoom leaves the dimmer alone.
    p.panel->addComponent<UIZoomEffect>();
    return p;
}
