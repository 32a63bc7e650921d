/*
 * Builds the card that the retry offers share, object by object. popup() lays out the panel,
 * title, bar and button row and returns them as Parts, so that each offer can add its own texts
 * and buttons. The countdown sits on the root but moves a slider inside the panel, so popup() also
 * connects the two.
 */
#include "services/ui/RetryOfferArt.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/sound/BtnSound.h"
#include "core/ui/UIZoomEffect.h"
#include "services/ui/RetryCountdown.h"
#include "services/ui/ServiceArt.h"
#include "services/ui/ViewKit.h"

using namespace eng;
using namespace eng::ui;

RetryOfferArt::Parts RetryOfferArt::popup(Object* parent, const std::string& name, const std::string& titleKey) {
    Parts p;
    p.root = svc::viewRoot(name, svc::KICK_POPUP_ORDER, parent);
    Image* panel = Style::panel(p.root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0}, {0, 300}, {640, 470}, {0.5f, 0});
    p.panel = &panel->object();
    Text* title =
        svc::keyedText(p.panel, "title", titleKey, TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -64}, {580, 70}, {0.5f, 0.5f});
    // A long translation shrinks to fit the 580 by 70 box, but not below size 24.
    title->bestFit = true;
    title->minFontSize = 24;
    Slider* s = Style::slider(p.panel, "slider", 0, 1);
    // The bar is the middle 20 units of the slider's 56.
    s->getComponent<RectTransform>()->place({0.5f, 0}, {0, 168}, {560, 56}, {0.5f, 0.5f});
    // The bar only shows progress: the player must not drag it, and the knob that would invite
    // this is hidden.
    s->interactable = false;
    if (Object* knob = s->object().find("Handle Slide Area")) knob->setActive(false);
    p.btns = Style::element("btns", p.panel);
    p.btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {560, Metrics::buttonHeight}, {0.5f, 0});
    // The row places its children itself: two buttons of 250 take 500 of its 560 units, which
    // leaves 60 for the spacing.
    auto* row = p.btns->addComponent<HorizontalLayoutGroup>();
    row->spacing = Metrics::gap * 2;
    row->childAlignment = TextAnchor::MiddleCenter;
    p.panel->addComponent<UIZoomEffect>();
    p.countdown = p.root->addComponent<RetryCountdown>();
    p.countdown->slider = s;
    return p;
}

void RetryOfferArt::gem(Object* parent, Vec2 pos, float size) {
    Image* g = Style::image(parent, "gem", Color::white(), ServiceArt::gem());
    g->getComponent<RectTransform>()->place({0.5f, 0.5f}, pos, {size, size});
    // The picture is decoration and must not catch taps meant for what lies beneath.
    g->raycastTarget = false;
}

Button* RetryOfferArt::moreGemsButton(Object* panel) {
    Button* b = Style::button(panel, "moreBtn", "+", ButtonKind::Accent, {64, 64});
    b->getComponent<RectTransform>()->place({0.5f, 1}, {250, -232}, {64, 64}, {0.5f, 0.5f});
    // Simple draws the circle sprite whole, and it stays round because the button is as wide as it
    // is high.
    if (auto* img = b->getComponent<Image>()) {
        img->sprite = Style::circle();
        img->type = ImageType::Simple;
    }
    b->object().addComponent<BtnSound>();
    return b;
}
