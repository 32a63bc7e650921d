/*
 * Assembles the shared parts of the career's full screens and hands back pointers for the caller
 * to fill and wire. screen builds the canvas, backdrop, card, title and back button, and fits the
 * card under the top bar if that is showing. list, row and badge then supply the contents, mostly
 * by passing this look's fixed measures to ListKit.
 */
#include "career/ui/WizardKit.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/ui/BaseCanvas.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "progression/ui/TopMainView.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

WizardKit::Screen WizardKit::screen(Object* parent, const std::string& name, const std::string& titleKey,
                                    float cardHeight) {
    Screen s;
    Canvas* c = Style::canvas(name, SCREEN_ORDER);
    // With a null parent the canvas stays where Style::canvas put it.
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    c->object().addComponent<BaseCanvas>();
    s.root = &c->object();
    Image* bg = Style::image(s.root, "bg", Color::white(), StartArt::backdrop());
    bg->getComponent<RectTransform>()->stretch();
    Image* shade = Style::image(s.root, "shade", Color(0.02f, 0.05f, 0.09f, 0.45f));
    shade->getComponent<RectTransform>()->stretch();
    Image* card = Style::panel(s.root, "Panel");
    // With the top bar up (the hub's screens), the card's top starts below it: the card moves down as far
    // as the room under it allows (its contents keep their places), and only what is left is taken off
    // its top.
    const TopMainView* topBar = TopMainView::instance.get();
    // The layout assumes a height of 1280 with the card's centre 70 above the middle. A card of
    // 1100 has its top at 20 and its bottom at 1120, which leaves 140 of room above a margin of
    // 20. If the bar needs 160, the card moves down 140 and loses 20 in height.
    const float cardTop = 640.0f - 70.0f - cardHeight * 0.5f;  // units from the screen's top
    const float underBar = topBar && !topBar->hidden ? std::max(0.0f, TopMainView::HEIGHT + 4 - cardTop) : 0.0f;
    const float roomBelow = std::max(0.0f, 1280.0f - 20.0f - (cardTop + cardHeight));
    const float shift = std::min(underBar, roomBelow);
    const float shrink = underBar - shift;
    // The card is placed by its centre, so taking height off the top alone means lowering the
    // centre by half of it. In the example above the centre goes to 70 - 140 - 10 = -80 and the
    // height to 1080: the top lands at 180 and the bottom at 1260.
    card->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 70 - shift - shrink * 0.5f},
                                               {660, cardHeight - shrink});
    s.panel = &card->object();
    Object* top = Style::element("top", s.panel);
    top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {600, 90}, {0.5f, 1});
    // An empty key gives a plain text that the caller can fill through Screen::title; otherwise
    // the title is built from its key.
    s.title =
        titleKey.empty()
            ? Style::text(top, "Text", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true)
            : MenuKit::keyedText(top, "Text", titleKey, TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
    s.title->getComponent<RectTransform>()->stretch();
    s.title->bestFit = true;
    s.title->minFontSize = 24;
    Image* bar = Style::image(s.panel, "titleBar", Palette::accent, Style::pill());
    bar->getComponent<RectTransform>()->place({0.5f, 1}, {0, -118}, {96, 6}, {0.5f, 0.5f});
    bar->raycastTarget = false;
    auto* slide = s.panel->addComponent<UISlideEffect>();
    slide->showEffect = SlideDirection::rightToLeft;
    s.backBtn = MenuKit::keyedButton(s.root, "backBtn", "back", ButtonKind::Secondary, {280, 88});
    s.backBtn->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 70 - cardHeight * 0.5f - 80}, {280, 88});
    s.backBtn->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    return s;
}

// The insets are passed on with bottom before top, the reverse of this signature. Both are floats,
// so a mix-up compiles and only shows on screen.
SimpleVList* WizardKit::list(Object* card, const std::string& rowTemplate, float top, float bottom) {
    return ListKit::list(card, rowTemplate, 24, bottom, 24, top, 10);
}

Image* WizardKit::row(Object* parent, const std::string& name, float height) {
    return ListKit::card(parent, name, height, Palette::surface, 600, true);
}

// Sets only the size; placing the badge is up to the caller. Neither the circle nor its text is a
// raycast target, so a tap on the badge goes to what lies behind it.
Image* WizardKit::badge(Object* parent, const std::string& name, float size) {
    Image* b = Style::image(parent, name, Palette::surfaceAlt, Style::circle());
    b->getComponent<RectTransform>()->setSizeDelta({size, size});
    Text* t = Style::text(&b->object(), "Text", "", TypeSize::small, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(4, 4, 4, 4);
    t->bestFit = true;
    t->raycastTarget = false;
    b->raycastTarget = false;
    return b;
}
