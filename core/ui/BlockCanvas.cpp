/*
 * Blocks touches by switching on a nearly transparent full-screen image, viewBG, on a canvas with
 * a very high sorting order. The static calls go through the weak instance and do nothing when
 * there is none. The image's active flag is the whole blocked state, and one pending tween ends
 * the block.
 */
#include "core/ui/BlockCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include "core/ui/UICamera.h"

using namespace eng::ui;

/** Sorting order of the block canvas: above every view and pop-up. */
static constexpr int BLOCK_SORTING_ORDER = 30000;

BlockCanvas* BlockCanvas::addToScene() {
    Canvas* c = Style::canvas("BlockCanvas", BLOCK_SORTING_ORDER);
    Image* bg = Style::image(&c->object(), "viewBG", eng::Color(0, 0, 0, 0.001f));
    bg->getComponent<RectTransform>()->stretch();
    bg->object().setActive(false);
    return c->object().addComponent<BlockCanvas>();
}

void BlockCanvas::awake() {
    eng::claimPersistentInstance(this, instance);
}

void BlockCanvas::start() {
    eng::Engine::get().scenes().sceneLoaded.add(
        [this](const std::string&) {
            auto* canvas = getComponent<Canvas>();
            UICamera* ui = UICamera::Instance.get();
            // A canvas that still has a camera keeps it; only a missing one is replaced.
            if (canvas && !canvas->worldCamera() && ui && ui->camera()) canvas->setCamera(ui->camera());
        },
        this);
}

void BlockCanvas::show(float seconds) {
    if (BlockCanvas* b = instance.get()) b->showFor(seconds);
}

void BlockCanvas::hide() {
    if (BlockCanvas* b = instance.get()) b->hideNow();
}

bool BlockCanvas::blocking() {
    BlockCanvas* b = instance.get();
    if (!b) return false;
    eng::Object* bg = b->object().find("viewBG");
    return bg && bg->activeSelf();
}

void BlockCanvas::showFor(float seconds) {
    // The earlier timer has to go first, or it would end the new block early: show(1) followed by
    // show(3) half a second later blocks until 3.5 s, not 1 s.
    pending_.kill();
    if (seconds <= 0) seconds = DEFAULT_SECONDS;
    pending_ = eng::Tweens::delayedCall(this, seconds, [this] { hideNow(); });
    if (eng::Object* bg = object().find("viewBG")) bg->setActive(true);
}

void BlockCanvas::hideNow() {
    pending_.kill();
    if (eng::Object* bg = object().find("viewBG")) bg->setActive(false);
}
