#include "core/ui/BackKey.h"

#include "engine/core/EngineRun.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"

#include <algorithm>
#include <cstdint>

using namespace eng;
using namespace eng::ui;

namespace {

/** This frame's decision (a frame of this engine: each engine counts its frames from 0). */
struct Press {
    uint64_t engineRun = 0;
    uint64_t frame = UINT64_MAX;
    bool taken = false;
    Weak<BackWhenClickESC> actor;
};
Press g_press;

/** The canvas that gives a UI object its place in the draw order: the nearest root or separately sorted one. */
Canvas* sortingCanvas(Object& o) {
    for (Object* p = &o; p; p = p->parent())
        if (Canvas* c = p->getComponent<Canvas>(); c && (c->overrideSorting || c->isRoot())) return c;
    return nullptr;
}

/** Whether the handler's canvas takes input now (not while a pop-up or a view effect moves it). */
bool takesInput(BackWhenClickESC& h) {
    Canvas* c = h.object().getComponentInParent<Canvas>();
    if (!c) return true;
    return c->isActiveAndEnabled() && c->inputEnabled && c->rootCanvas()->inputEnabled;
}

void resolve() {
    const uint64_t run = engineRunNumber(), now = Time::frameCount();
    if (g_press.engineRun == run && g_press.frame == now) return;
    g_press = Press{run, now, false, {}};
    if (!Input::getKeyDown(Key::Escape)) return;
    if (Alert::instance) {
        g_press.taken = true;
        return;
    }
    const std::vector<Canvas*> order = UISystem::canvasesInDrawOrder();
    BackWhenClickESC* top = nullptr;
    long topRank = -2;
    for (BackWhenClickESC* h : Object::findObjectsOfType<BackWhenClickESC>()) {
        if (!h->isActiveAndEnabled()) continue;
        // Handlers on canvases not drawn (a camera that is off) or on no canvas rank under every drawn one.
        long rank = -1;
        if (Canvas* c = sortingCanvas(h->object())) {
            if (!c->isActiveAndEnabled()) continue;  // a switched-off canvas shows nothing and takes nothing
            if (auto it = std::find(order.begin(), order.end(), c); it != order.end()) rank = it - order.begin();
        }
        // Among equals the later one is drawn (or made) later: it is on top.
        if (rank >= topRank) {
            top = h;
            topRank = rank;
        }
    }
    if (!top) return;
    g_press.taken = true;
    if (takesInput(*top)) g_press.actor = top;
}

}  // namespace

bool BackKey::takenThisFrame() {
    resolve();
    return g_press.taken;
}

BackWhenClickESC* BackKey::actingHandler() {
    resolve();
    return g_press.actor.get();
}

void BackKey::markTaken() {
    resolve();
    g_press.taken = true;
    g_press.actor.reset();
}
