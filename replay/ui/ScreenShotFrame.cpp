/*
 * Builds the screenshot flash in code and plays it once. registerTemplate has to run before
 * create, which finds the template by its name and returns null when nothing could be made. start
 * then waits a frame, raises the panel's group from 0 and fades it back.
 */
#include "replay/ui/ScreenShotFrame.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/UITween.h"

#include "core/ui/BaseCanvas.h"

using namespace eng;
using namespace eng::ui;

ScreenShotFrame* ScreenShotFrame::create() {
    Object* o = Templates::instantiate("ui/replay/ScreenShotFrame");
    return o ? o->getComponent<ScreenShotFrame>() : nullptr;
}

void ScreenShotFrame::start() {
    // Clear for the frame the picture is read at the end of, then the flash.
    startRoutine([](ScreenShotFrame* self) -> eng::Routine {
        // self comes in as a parameter, not as a capture: a coroutine copies its parameters into
        // its own frame, while a capture would die with the temporary lambda.
        co_await eng::NextFrame{};
        if (auto* g = self->getComponentInChildren<CanvasGroup>()) {
            g->alpha = FLASH_ALPHA;
            UITween::fade(*g, 0, FADE_SECONDS).setRealTime();
        }
    }(this));
}

void ScreenShotFrame::registerTemplate() {
    Templates::add("ui/replay/ScreenShotFrame", [](Object* parent) {
        Canvas* c = Style::canvas("ScreenShotFrame", 150);
        if (parent) c->object().transform().setParent(&parent->transform(), false);
        Object* root = &c->object();
        root->addComponent<BaseCanvas>()->playSound = false;
        Object* panel = Style::element("Panel", root);
        RectTransform::of(panel)->stretch();
        auto* group = panel->addComponent<CanvasGroup>();
        // Starts invisible, so the frame being read shows no flash; start looks for this group
        // below the root and raises it.
        group->alpha = 0;
        group->blocksRaycasts = false;
        // Its own 0.55 under the group's 0.85 gives a peak opacity of about 0.47.
        Image* white = Style::image(panel, "flash", Color(1, 1, 1, 0.55f));
        RectTransform::of(&white->object())->stretch();
        white->raycastTarget = false;
        Image* frame = Style::image(panel, "frame", Color::white(), Style::pillOutline());
        RectTransform::of(&frame->object())->stretch(14, 14, 14, 14);
        frame->pixelsPerUnitMultiplier = 0.25f;
        frame->raycastTarget = false;
        root->addComponent<ScreenShotFrame>();
        return root;
    });
}
