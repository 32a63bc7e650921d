/*
 * Sorts the canvases, lays them out, then fills their draw lists and submits them to the renderer.
 * All root canvases are laid out before any is built, since drawing reads the resolved rectangles.
 * One tree walk records both the drawing and the hit records, so reading hits_ backwards finds the
 * topmost element first. Pointer handling runs on the records of the latest refresh, and those
 * keep their own copy of the transform and clip.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {
UISystem* g_ui = nullptr;

// A rotated element gets the upright box around its four corners, so a mask on it clips to that
// box and not to the turned shape.
Rect worldBounds(const RectTransform& rt) {
    Vec2 c[4];
    rt.worldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Sizes are clamped at zero when the two are apart: x spans 0 to 10 and 15 to 20 give width 0, not
// -5.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UISystem::UISystem() {
    g_ui = this;
}
UISystem::~UISystem() {
    // Destroying an older system must not unregister a newer one.
    if (g_ui == this) g_ui = nullptr;
}
UISystem* UISystem::get() {
    return g_ui;
}

int UISystem::uiLayer() {
    return Layers::UI;
}

// The walk starts at the object itself. A group that is not interactable refuses before its
// ignoreParentGroups is looked at, so that flag only shields from groups further up.
bool UISystem::groupsAllowInteraction(const Object& o) {
    for (const Object* p = &o; p; p = p->parent()) {
        if (CanvasGroup* g = p->getComponent<CanvasGroup>()) {
            if (g->enabled() && !g->interactable) return false;
            if (g->enabled() && g->ignoreParentGroups) return true;
        }
    }
    return true;
}

// A finger still down gets an empty entry on its next event, so it presses and drags nothing until
// it touches again.
void UISystem::sceneUnloaded() {
    hits_.clear();
    pointers_.clear();
}

std::vector<Canvas*> UISystem::canvasesInDrawOrder() {
    struct Entry {
        Canvas* c;
        int overlay;
        float depth;
        int order;
        uint64_t made;
    };
    std::vector<Entry> e;
    for (Canvas* c : Canvas::all()) {
        Canvas* root = c->rootCanvas();
        // A nested canvas without its own sorting is drawn during its parent's walk; listing it
        // would draw it twice.
        if (c != root && !c->overrideSorting) continue;
        if (!root->isShown() || !c->isActiveAndEnabled()) continue;
        Camera* cam = root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera() : nullptr;
        // Overlays sort after camera canvases whatever their order: an overlay at 0 lies above a
        // camera canvas at 50. Camera mode without a camera counts as overlay.
        e.push_back({c, cam ? 0 : 1, cam ? cam->depth : 0.0f, c->sortingOrder, c->creationOrder()});
    }
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.made < b.made;
    });
    std::vector<Canvas*> out;
    out.reserve(e.size());
    for (auto& x : e) out.push_back(x.c);
    return out;
}

void UISystem::lateUpdate() {
    refresh();
}

void UISystem::refresh() {
    stats_ = Stats{};
    hits_.clear();
    std::vector<Canvas*> order = canvasesInDrawOrder();
    // A nested canvas gets its rectangle from its root's tree; layoutCanvas would replace that
    // with the full target.
    for (Canvas* c : order)
        if (c->isRoot()) layoutCanvas(*c);
    RenderSystem* r = RenderSystem::get();
    for (Canvas* c : order) {
        buildCanvas(*c);
        Canvas* root = c->rootCanvas();
        const Camera* cam = root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera() : nullptr;
        if (r) r->submitOverlay(cam, c->sortingOrder, &c->drawList);
        ++stats_.canvases;
        stats_.vertices += static_cast<int>(c->drawList.vertices.size());
        stats_.commands += static_cast<int>(c->drawList.commands.size());
    }
}

void UISystem::layoutCanvas(Canvas& c) {
    RectTransform* rt = c.object().getOrAddComponent<RectTransform>();
    Rect px;
    Camera* cam = c.renderMode == RenderMode::ScreenSpaceCamera ? c.worldCamera() : nullptr;
    if (cam)
        px = cam->pixelRect();
    else
        px = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vec2 ref = c.referenceResolution;
    // The smaller ratio makes the whole reference area fit. With a 720 x 1280 reference, a 1080 x
    // 1280 target gives min(1.5, 1) = 1, and the root becomes 1080 units wide.
    float scale = std::min(px.width / std::max(1.0f, ref.x), px.height / std::max(1.0f, ref.y));
    // Written as a negation so NaN is caught too. A target of zero size would otherwise cause a
    // division by zero below.
    if (!(scale > 0)) scale = 1;
    c.setLayout(scale, px);
    Transform& t = c.transform();
    // The centre pivot matches the position below, the middle of the pixel rectangle.
    rt->pivot = {0.5f, 0.5f};
    rt->setRootRect({px.width / scale, px.height / scale});
    const Vec3 pos{px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0};
    if (t.localPosition() != pos) t.setLocalPosition(pos);
    if (t.localScale() != Vec3(scale, scale, 1)) t.setLocalScale({scale, scale, 1});
    for (RectTransform* crt : rt->childRects())
        if (crt && crt->object().activeSelf()) layoutNode(*crt, rt->rect());
}

void UISystem::layoutNode(RectTransform& rt, const Rect& parentRect) {
    ++stats_.elements;
    rt.resolve(parentRect);
    const UIParts& parts = rt.parts();
    if (ContentSizeFitter* f = usable(parts.fitter)) {
        // Width is fitted before height because the height of wrapped text depends on its width.
        for (int axis = 0; axis < 2; ++axis) {
            auto fit = axis == 0 ? f->horizontalFit : f->verticalFit;
            if (fit == ContentSizeFitter::Fit::Unconstrained) continue;
            float v = fit == ContentSizeFitter::Fit::PreferredSize ? LayoutUtil::preferredSize(rt, axis)
                                                                   : LayoutUtil::minSize(rt, axis);
            rt.setSizeWithCurrentAnchors(axis, v);
        }
    }
    // Needs the fitted size, and must run before the children are resolved against this rectangle.
    if (LayoutGroup* g = usable(parts.layout)) g->arrange(rt);
    const Rect& mine = rt.rect();
    for (RectTransform* crt : rt.childRects())
        if (crt && crt->object().activeSelf()) layoutNode(*crt, mine);
}

void UISystem::buildCanvas(Canvas& c) {
    c.drawList.clear();
    DrawState st;
    // Groups and masks above a nested canvas still apply to it.
    for (Object* p = c.object().parent(); p; p = p->parent()) {
        if (CanvasGroup* g = p->getComponent<CanvasGroup>())
            if (g->enabled()) {
                st.alpha *= g->alpha;
                st.blocks = st.blocks && g->blocksRaycasts;
            }
    }
    // Switching input off on the root also silences nested canvases, though they are still drawn.
    st.input = c.inputEnabled && c.rootCanvas()->inputEnabled;
    if (RectTransform* rt = c.getComponent<RectTransform>()) drawNode(*rt, st, c);
}

// The state is passed by value, so group and mask changes reach this node's children but not its
// siblings. Children come after the node's own graphics and so lie on top.
void UISystem::drawNode(RectTransform& rt, DrawState st, Canvas& canvas) {
    Object& o = rt.object();
    if (!o.activeSelf() || !o.alive()) return;
    const UIParts& parts = rt.parts();
    // The canvas being built is exempt, or one that overrides sorting would skip itself.
    if (&o != &canvas.object())
        if (Canvas* nested = usable(parts.canvas); nested && nested->overrideSorting) return;  // drawn in its own place
    if (CanvasGroup* g = usable(parts.group)) {
        // An inherited alpha of 0.5 and a group at 0.8 give 0.4, or 0.8 when parents are ignored.
        st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
        st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (st.blocks && g->blocksRaycasts);
    }
    const Mat4& m = o.transform().localToWorldMatrix();
    Rect bounds;
    bool haveBounds = false;
    for (Graphic* gr : parts.graphics) {
        if (!usable(gr)) continue;
        if (!haveBounds) {
            bounds = worldBounds(rt);
            haveBounds = true;
        }
        const bool visible = !st.clip || intersect(bounds, st.clipRect).width > 0;
        // Nearly transparent elements are not drawn but can still be hit, as the test below
        // ignores alpha.
        if (visible && st.alpha > 0.001f) {
            UIDrawContext ctx;
            ctx.list = &canvas.drawList;
            ctx.world = m;
            ctx.alpha = st.alpha;
            ctx.clip = st.clip;
            ctx.clipRect = st.clipRect;
            // The length of the transformed x axis, which rotation leaves unchanged: a quarter
            // turn at 0.75 has m[0] = 0 and m[1] = 0.75, giving 0.75.
            ctx.rasterScale = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
            gr->populate(ctx);
            ++stats_.graphicsDrawn;
        }
        if (gr->raycastTarget && st.blocks && st.input && (!st.clip || visible))
            hits_.push_back(
                {Weak<Graphic>(gr), m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13], rt.rect(), st.clip, st.clipRect});
    }
    // Applied after the node's own graphics, so a mask clips its descendants and not itself.
    // Nested masks narrow the clip further.
    if (usable(parts.mask)) {
        Rect b = haveBounds ? bounds : worldBounds(rt);
        st.clipRect = st.clip ? intersect(st.clipRect, b) : b;
        st.clip = true;
    }
    for (RectTransform* crt : rt.childRects())
        if (crt) drawNode(*crt, st, canvas);
}

std::vector<Object*> UISystem::raycastAll(Vec2 p) const {
    std::vector<Object*> out;
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        // Graphics destroyed or disabled since the last refresh still have a record.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (it->clip && !it->clipRect.contains(p)) continue;
        // Inverts the stored transform to bring the point into the element's units: with a = d =
        // 2, b = c = 0 and tx = 100, p.x = 110 gives 2 * 10 / 4 = 5. An element scaled flat has no
        // inverse and is skipped.
        const float det = it->a * it->d - it->b * it->c;
        if (std::fabs(det) < 1e-12f) continue;
        const float x = p.x - it->tx, y = p.y - it->ty;
        const Vec2 l{(it->d * x - it->c * y) / det, (-it->b * x + it->a * y) / det};
        const Rect& r = it->local;
        if (l.x < r.x || l.x > r.xMax() || l.y < r.y || l.y > r.yMax()) continue;
        if (!g->hitTest(p)) continue;
        out.push_back(&g->object());
    }
    return out;
}

Object* UISystem::raycast(Vec2 p) const {
    auto all = raycastAll(p);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng::ui
