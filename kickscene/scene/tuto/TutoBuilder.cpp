#include "kickscene/scene/tuto/TutoBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/ui/BaseCanvas.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "kickscene/scene/tuto/ClickBallTuto.h"
#include "kickscene/scene/tuto/DragBallTuto.h"
#include "kickscene/scene/tuto/DragTutoUI.h"
#include "kickscene/scene/tuto/TouchBallTutoUI.h"
#include "kickscene/scene/tuto/TutoArt.h"
#include "kickscene/scene/tuto/TutoListener.h"
#include "kickscene/tuto/TutoFinger.h"

#include <string>

using namespace eng::ui;
using eng::Color;
using eng::Object;

namespace {

eng::SpriteRenderer* handSprite(Object* parent, const std::string& name, int frame, float height) {
    Object* o = Object::create(name, parent);
    auto* s = o->addComponent<eng::SpriteRenderer>();
    s->texture = TutoArt::hand(frame);
    s->size = {height * static_cast<float>(TutoArt::HAND_W) / TutoArt::HAND_H, height};
    s->pivot = {TutoArt::TIP_X, TutoArt::TIP_Y};
    return s;
}

/** A lesson text child, off until its lesson shows it. */
void lessonText(Object* parent, const std::string& name, const std::string& key) {
    Text* t =
        Style::text(parent, name, LM::getText(key), TypeSize::body, Palette::text, eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(24, 12, 24, 12);
    t->raycastTarget = false;
    t->object().setActive(false);
}

void setTutoLayer(Object* o, int layer) {
    o->layer = layer;
    for (int i = 0; i < o->childCount(); ++i) setTutoLayer(o->child(i), layer);
}

/** The close-up ball panel with the lesson's tap pointer and instruction. */
Object* dressedTouchBallPanel(Object* parent) {
    Object* root = TouchBallPanel::build(parent);
    if (!root) return root;
    Object* click = Object::create("ClickBallTuto", root);
    auto* sprite = handSprite(click, "sprite", 1, TutoBuilder::POINTER_HEIGHT);
    sprite->billboard = eng::BillboardMode::None;
    auto* c = click->addComponent<ClickBallTuto>();
    if (Object* ball = root->find("ball")) {
        c->ball = ball;
        if (Object* bs = ball->find("sprite"))
            if (auto* r = bs->getComponent<eng::SpriteRenderer>()) c->ballRadius = r->size.x * 0.5f;
    }
    const int layer = eng::Physics::nameToLayer("touchBallPanel");
    if (layer >= 0) setTutoLayer(click, layer);
    TouchBallPanel* tbp = root->getComponent<TouchBallPanel>();
    if (Object* ui = tbp ? tbp->_ui.get() : nullptr) {
        Object* tuto = Style::element("TouchBallTutoUI", ui);
        tuto->getComponent<RectTransform>()->stretch();
        Image* panel = Style::panel(tuto, "Panel", Color(0.075f, 0.165f, 0.25f, 0.92f));
        // Inside the top of the close-up view, over its empty stands: clear of the close-up ball below
        // and of the real ball in the view above.
        panel->getComponent<RectTransform>()->place(
            {0.5f, 0}, {0, TouchBallPanel::UI_HEIGHT - TutoBuilder::TAP_HINT_TOP_GAP - TutoBuilder::TAP_HINT_HEIGHT},
            {640, TutoBuilder::TAP_HINT_HEIGHT}, {0.5f, 0});
        panel->raycastTarget = false;
        lessonText(&panel->object(), "Text1", "touchTuto1");
        lessonText(&panel->object(), "Text2", "touchTuto2");
        lessonText(&panel->object(), "Text3", "touchTuto3");
        tuto->addComponent<TouchBallTutoUI>();
    }
    return root;
}

}  // namespace

void TutoBuilder::registerTemplates() {
    eng::Templates::add("prefabs/TouchBallPanel", dressedTouchBallPanel);
}

void TutoBuilder::build() {
    // The demonstrating finger over the pitch.
    Object* demo = Object::create("DragBallTuto");
    Object* finger = Object::create("TutoFinger", demo);
    for (int i = 0; i < 3; ++i) {
        // Flat on the grass, fingertip towards the goal, stretched so the looking-down camera shows
        // it at its height.
        auto* s = handSprite(finger, "sprite" + std::to_string(i), i, HAND_HEIGHT / GROUND_FORESHORTEN);
        s->billboard = eng::BillboardMode::None;
        s->object().transform().setLocalPosition({0, HAND_LIFT, 0});
        s->object().transform().setLocalRotation(eng::Quat::euler(90, 0, 0));
    }
    finger->addComponent<TutoFinger>();
    demo->addComponent<DragBallTuto>();

    // The drag instruction.
    Canvas* c = Style::canvas("DragTutoUI", DRAG_TUTO_ORDER);
    Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::panel(root, "Panel", Color(0.075f, 0.165f, 0.25f, 0.92f));
    // Along the bottom of the screen, under the ball and the finger's pull: the goal mouth, the keeper
    // and the wall stay in sight. The first touch takes it away.
    panel->getComponent<RectTransform>()->place({0.5f, 0}, {0, DRAG_HINT_BOTTOM}, {640, DRAG_HINT_HEIGHT}, {0.5f, 0});
    panel->raycastTarget = false;
    lessonText(&panel->object(), "Text1", "dragTuto1");
    lessonText(&panel->object(), "Text3", "dragTuto3");
    lessonText(&panel->object(), "Text4", "dragTuto4");
    panel->object().addComponent<DragTutoUI>();

    Object::create("TutoListener")->addComponent<TutoListener>();
}
