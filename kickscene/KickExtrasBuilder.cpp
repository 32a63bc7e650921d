/*
 * Builds the wind part of the kick scene in code: an object that acts on the ball, a small display
 * with a fan and an arrow, and a tutorial note on a canvas of its own, one sorting step above the
 * display. build needs the ball, which it hands to the wind component, while registerTemplates
 * just passes on to the kit picker. Every image and text made here has raycastTarget off, so none
 * of them takes a touch meant for something beneath.
 */
#include "kickscene/KickExtrasBuilder.h"

#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "kickscene/kits/ChooseKitView.h"
#include "kickscene/wind/WindAffectBall.h"
#include "kickscene/wind/WindArt.h"
#include "kickscene/wind/WindPanel.h"
#include "kickscene/wind/WindTuto.h"

using namespace eng::ui;
using eng::Color;
using eng::Vec2;

namespace {

/** Where the wind display sits: the top-left corner, canvas units. */
constexpr Vec2 WIND_PANEL_POS{28, -28}, WIND_PANEL_SIZE{210, 104};

void buildWind(eng::Object* ball) {
    eng::Object* w = eng::Object::create("Wind");
    w->addComponent<WindAffectBall>()->ball = ball;

    Canvas* c = Style::canvas("WindPanel", KickExtrasBuilder::WIND_ORDER);
    eng::Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::image(root, "Panel", Color(0.043f, 0.094f, 0.149f, 0.72f), Style::pill());
    panel->getComponent<RectTransform>()->place({0, 1}, WIND_PANEL_POS, WIND_PANEL_SIZE, {0, 1});
    panel->raycastTarget = false;
    Image* fan = Style::image(&panel->object(), "fan", Color::white(), WindArt::fan());
    fan->getComponent<RectTransform>()->place({0, 0.5f}, {56, 0}, {76, 76}, {0.5f, 0.5f});
    fan->raycastTarget = false;
    Image* arrow = Style::image(&panel->object(), "arrow", Color::white(), WindArt::arrow());
    arrow->getComponent<RectTransform>()->place({1, 0.5f}, {-58, 0}, {92, 92}, {0.5f, 0.5f});
    arrow->raycastTarget = false;
    auto* wp = panel->object().addComponent<WindPanel>();
    // The display component is given the two objects it works with directly, so they need no
    // look-up by name.
    wp->arrow = &arrow->object();
    wp->fan = &fan->object();

    // The tutorial: a note under the display, pointing up at it.
    Canvas* tc = Style::canvas("WindTuto", KickExtrasBuilder::WIND_ORDER + 1);
    eng::Object* troot = &tc->object();
    troot->addComponent<BaseCanvas>()->playSound = false;
    Image* note = Style::panel(troot, "Panel", Palette::panel);
    // The display starts 28 below the top edge and is 104 high, so it ends at 132; the note starts
    // at 152, which leaves a gap of 20. Moving or resizing the display means changing this number
    // too.
    note->getComponent<RectTransform>()->place({0, 1}, {28, -152}, {460, 170}, {0, 1});
    note->raycastTarget = false;
    Image* tip = Style::image(&note->object(), "tip", Palette::panel, WindArt::arrow());
    // Centred 6 above the note's top edge and 44 high, the tip reaches 28 above the edge and 16
    // below it, so it looks joined to the note.
    tip->getComponent<RectTransform>()->place({0, 1}, {104, 6}, {44, 44}, {0.5f, 0.5f});
    tip->object().transform().setLocalRotation(eng::Quat::euler(0, 0, 90));
    tip->raycastTarget = false;
    Text* t = Style::text(&note->object(), "Text", LM::getText("windTuto"), TypeSize::caption, Palette::text,
                          eng::TextAnchor::MiddleLeft, true);
    t->getComponent<RectTransform>()->stretch(26, 14, 22, 14);
    t->raycastTarget = false;
    troot->addComponent<WindTuto>();
}

} // namespace

void KickExtrasBuilder::registerTemplates() { ChooseKitView::registerTemplates(); }

void KickExtrasBuilder::build(eng::Object* ball) { buildWind(ball); }
