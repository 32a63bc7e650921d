/*
 * Picks the renderer, keeps a global pointer to it and runs the part of a frame that needs no GPU.
 * Overlays gather through submitOverlay during the frame, overlaysFor sorts them per camera, and
 * render calls the virtual drawFrame before dropping them.
 */
#include "engine/render/RenderSystem.h"

#include "engine/platform/App.h"

#include <algorithm>

namespace eng {

namespace {
RenderSystem* g_renderer = nullptr;
}  // namespace

std::unique_ptr<RenderSystem> makeGlRenderer(const AppContext& ctx);  // GLRenderer.cpp

RenderSystem* RenderSystem::get() {
    return g_renderer;
}

std::unique_ptr<RenderSystem> RenderSystem::create(const AppContext& ctx) {
    if (ctx.hasGL)
        if (auto r = makeGlRenderer(ctx)) return r;
    // Also reached when the GL renderer could not be made, so the caller gets a renderer either
    // way.
    return std::make_unique<RenderSystem>();
}

RenderSystem::RenderSystem() {
    g_renderer = this;
}

RenderSystem::~RenderSystem() {
    // A renderer created later may have taken the pointer over; its entry must survive this one's
    // end.
    if (g_renderer == this) g_renderer = nullptr;
}

DrawState DrawState::flat(FilterMode filter, WrapMode wrap, bool mipmaps, bool potWidth, bool potHeight) {
    DrawState s;
    s.program = Program::Flat;
    s.blend = BlendMode::Alpha;
    s.depthTest = s.depthWrite = false;
    s.cull = CullMode::Off;
    s.filter = filter;
    s.wrap = wrap;
    s.mipmaps = mipmaps;
    s.potWidth = potWidth;
    s.potHeight = potHeight;
    return s;
}

void RenderSystem::warmUp(std::vector<DrawState> states) {
    if (!hasGpu()) return;
    warmQueue_ = std::move(states);
}

void RenderSystem::submitOverlay(const Camera* camera, int order, const DrawList2D* list) {
    if (list) overlays_.push_back({camera, order, overlays_.size(), list});
}

std::vector<const DrawList2D*> RenderSystem::overlaysFor(const Camera* cam) const {
    std::vector<const Overlay*> mine;
    for (const Overlay& o : overlays_)
        if (o.camera == cam) mine.push_back(&o);
    // Stable, so equal orders draw as submitted: 5, 1, 5 becomes 1, first 5, second 5.
    std::stable_sort(mine.begin(), mine.end(), [](const Overlay* a, const Overlay* b) { return a->order < b->order; });
    std::vector<const DrawList2D*> out;
    out.reserve(mine.size());
    for (const Overlay* o : mine) out.push_back(o->list);
    return out;
}

void RenderSystem::render() {
    stats_ = RenderStats{};
    stats_.overlayLists = static_cast<int>(overlays_.size());
    if (drawing_) drawFrame();
    // Cleared even when drawing is off, because the list pointers are only good for this frame.
    overlays_.clear();
}

}  // namespace eng
