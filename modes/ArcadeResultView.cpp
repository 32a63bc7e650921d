/*
 * Builds the run's result panel once as a template, then shows instances of it on request. The
 * panel is laid out with an empty goals line, which start() fills on the instance from
 * GameSession's goal count. The button leads to onContinue(), which resets the lives, asks for the
 * career scene and removes the view.
 */
#include "modes/ArcadeResultView.h"

#include "core/LM.h"
#include "core/sound/BtnSound.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "kickscene/GameSession.h"

#include <string>

using namespace eng::ui;

// Null when the template cannot be instantiated, so callers must check the result.
ArcadeResultView* ArcadeResultView::create() {
    eng::Object* o = eng::Templates::instantiate("ui/ArcadeResultView");
    return o ? o->getComponent<ArcadeResultView>() : nullptr;
}

// Finds the text by the path "Panel/goalsTxt", so the names given in build() must stay in step
// with it; if either lookup fails, the line stays empty.
void ArcadeResultView::start() {
    if (eng::Object* t = object().find("Panel/goalsTxt"))
        if (auto* txt = t->getComponent<Text>()) txt->setText(LM::getText("trainGoals", std::to_string(GameSession::goalNum)));
}

void ArcadeResultView::onContinue() {
    GameSession::resetLife();
    eng::Engine::get().scenes().loadScene("LeagueScene");
    eng::Object::destroy(&object());
}

eng::Object* ArcadeResultView::build(eng::Object* parent) {
    Canvas* c = Style::canvas("ArcadeResultView", 300);
    eng::Object* root = &c->object();
    if (parent) root->transform().setParent(&parent->transform(), false);
    root->addComponent<BaseCanvas>();
    Style::dimmer(root);
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 40}, {600, 460});
    panel->object().addComponent<UIZoomEffect>();
    Text* title = Style::text(&panel->object(), "titleTxt", LM::getText("trainOver"), TypeSize::title, Palette::accent,
                              eng::TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -50}, {540, 70}, {0.5f, 1});
    Text* goals = Style::text(&panel->object(), "goalsTxt", "", TypeSize::heading);
    goals->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 20}, {540, 80});
    Button* ok = Style::button(&panel->object(), "okBtn", LM::getText("continue"), ButtonKind::Primary, {300, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 48}, {300, Metrics::buttonHeight}, {0.5f, 0});
    ok->object().addComponent<BtnSound>();
    auto* view = root->addComponent<ArcadeResultView>();
    // The button keeps this handler, so it captures a weak handle and not the raw pointer: a click
    // after the view is gone does nothing.
    eng::Weak<ArcadeResultView> w(view);
    ok->onClick.add([w] {
        if (ArcadeResultView* v = w.get()) v->onContinue();
    });
    return root;
}
