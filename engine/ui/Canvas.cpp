/*
 * Keeps a process-wide list of enabled canvases and works out how each one relates to its tree and
 * camera. Enabling adds a canvas to the list; disabling or destroying takes it out, so no dead
 * pointer stays behind. Tree and component lookups are cached against scene epochs and searched
 * again only once the epoch has moved.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace eng::ui {

namespace {
uint64_t g_canvasCounter = 0;
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> v;
    return v;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return registry();
}
void Canvas::onEnable() {
    if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
}
void Canvas::onDisable() {
    std::erase(registry(), this);
}
Canvas::~Canvas() {
    std::erase(registry(), this);
}

void Canvas::awake() {
    // Pre-increment makes the first canvas 1, so 0 means awake has not run.
    order_ = ++g_canvasCounter;
}

void Canvas::setCamera(Camera* cam) {
    camera_ = cam;
    renderMode = cam ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay;
}

Canvas* Canvas::rootCanvas() const {
    // The canvases above only change with the tree or with the components on it.
    if (rootEpoch_ != SceneEpochs::structure) {
        const Canvas* top = this;
        // Climbs to the very top instead of stopping at the first canvas found, so the outermost
        // one wins.
        for (Object* o = object().parent(); o; o = o->parent())
            if (Canvas* c = o->getComponent<Canvas>()) top = c;
        root_ = const_cast<Canvas*>(top);
        rootEpoch_ = SceneEpochs::structure;
    }
    return root_;
}

RectTransform* Canvas::rectTransform() const {
    // Asked by every layout and build (each a search of the object's components otherwise).
    if (rectEpoch_ != SceneEpochs::components) {
        rect_ = getComponent<RectTransform>();
        rectEpoch_ = SceneEpochs::components;
    }
    return rect_;
}

bool Canvas::isRoot() const {
    return rootCanvas() == this;
}

bool Canvas::isShown() const {
    if (!isActiveAndEnabled()) return false;
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        // A camera that is gone hides the canvas; it does not fall back to overlay.
        Camera* c = camera_.get();
        return c && c->isActiveAndEnabled();
    }
    return true;
}

}  // namespace eng::ui
