/*
 * Builds a message card on MenuKit's pop-up, wires its ways of closing to one action and takes it
 * down again. The Message returned by the builder carries the buttons and root that onCloseAll()
 * needs, while close() works from the root alone.
 */
#include "core/ui/PopupKit.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/ui/BackWhenClickESC.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"

using namespace eng;
using namespace eng::ui;

PopupKit::Message PopupKit::message(Object* parent, const std::string& name, const std::string& titleKey,
                                    const std::string& okKey, Vec2 size) {
    MenuKit::Popup p = MenuKit::popup(parent, name, titleKey, size);
    Message m;
    m.root = p.root;
    m.panel = p.panel;
    m.closeBtn = p.closeBtn;
    m.body = Style::text(p.panel, "desc", "", TypeSize::body, Palette::textMuted, TextAnchor::MiddleCenter);
    // The text box shrinks with the card: 640 x 600 leaves 560 x 270. A card must be more than 330
    // high to leave the text any room.
    m.body->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 10}, {size.x - 80, size.y - 330});
    m.body->bestFit = true;
    m.okBtn = MenuKit::keyedButton(p.panel, "okBtn", okKey, ButtonKind::Primary, {320, Metrics::buttonHeight});
    m.okBtn->getComponent<RectTransform>()->place({0.5f, 0}, {0, 50}, {320, Metrics::buttonHeight}, {0.5f, 0});
    return m;
}

void PopupKit::onClick(Button* b, Component* owner, std::function<void()> fn) {
    if (b) b->onClick.add(std::move(fn), LifeRef(owner));
}

void PopupKit::onCloseAll(const Message& m, Component* owner, std::function<void()> fn) {
    // The two buttons get copies and only the last use moves fn; moving it earlier would hand the
    // later ones an emptied function.
    onClick(m.okBtn, owner, fn);
    onClick(m.closeBtn, owner, fn);
    m.root->addComponent<BackWhenClickESC>()->callBack = std::move(fn);
}

void PopupKit::close(Object& root) {
    if (UIZoomEffect* z = root.getComponentInChildren<UIZoomEffect>(true))
        z->hide(true);
    else
        Object::destroy(&root);
}
