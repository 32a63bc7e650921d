/*
 * Assembles pop-ups and their parts from the shared style builders and hands back pointers to the
 * pieces a view goes on to fill or wire. A card's life runs from popup, which names it "Panel" and
 * gives it the zoom effect, to zoomOut, which finds it again by that name; renaming the card
 * breaks the closing animation.
 */
#include "services/ui/ViewKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/sound/BtnSound.h"
#include "core/ui/TExtensionMethods.h"
#include "core/ui/TText.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"

using namespace eng;
using namespace eng::ui;

namespace svc {

Popup popup(Object* parent, const std::string& name, const std::string& titleKey, Vec2 size, int order, bool withClose,
            bool realTime) {
    Popup p;
    p.root = viewRoot(name, order, parent);
    Style::dimmer(p.root);
    Image* panel = Style::panel(p.root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, size);
    p.panel = &panel->object();
    if (!titleKey.empty()) {
        Text* title =
            keyedText(p.panel, "title", titleKey, TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
        // The title is 200 narrower than the card, which leaves 100 free on each side; the close
        // button reaches 96 in from the right edge (20 + 76), so the two don't overlap.
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -64}, {size.x - 200, 70}, {0.5f, 0.5f});
        title->bestFit = true;
        title->minFontSize = 22;
        title->horizontalOverflow = HorizontalWrap::Overflow;
        Image* bar = Style::image(p.panel, "titleBar", Palette::accent, Style::pill());
        bar->getComponent<RectTransform>()->place({0.5f, 1}, {0, -108}, {96, 6}, {0.5f, 0.5f});
        bar->raycastTarget = false;
    }
    if (withClose) {
        p.closeBtn = MenuKit::iconButton(p.panel, "closeBtn", MenuIcon::Close, 76, Palette::surface);
        p.closeBtn->getComponent<RectTransform>()->place({1, 1}, {-20, -20}, {76, 76}, {1, 1});
    }
    // The effect sits on the card and not on the root, where zoomOut looks for it.
    p.panel->addComponent<UIZoomEffect>()->realTime = realTime;
    return p;
}

Text* keyedText(Object* parent, const std::string& name, const std::string& key, int size, Color color,
                TextAnchor align, bool bold) {
    return MenuKit::keyedText(parent, name, key, size, color, align, bold);
}

Button* keyedButton(Object* parent, const std::string& name, const std::string& key, ButtonKind kind, Vec2 size) {
    // The button is made with an empty label because the TText added to its "Text" child supplies
    // the words from the key.
    Button* b = Style::button(parent, name, "", kind, size);
    if (Object* label = b->object().find("Text")) label->addComponent<TText>(key);
    b->object().addComponent<BtnSound>();
    return b;
}

void place(Object* o, Vec2 anchor, Vec2 pos, Vec2 size) {
    if (auto* rt = o->getComponent<RectTransform>()) rt->place(anchor, pos, size, anchor);
}

void zoomOut(Object& root) {
    Object* panel = root.find("Panel");
    // Without a card or its zoom effect there is no animation to end the view, so the root is
    // destroyed directly.
    if (UIZoomEffect* z = panel ? panel->getComponent<UIZoomEffect>() : nullptr)
        z->hide(true);
    else
        Object::destroy(&root);
}

bool setText(Object& root, const std::string& path, const std::string& text) {
    Text* t = TExtensionMethods::GetTText(root, path);
    if (!t) return false;
    t->setText(text);
    return true;
}

}  // namespace svc
