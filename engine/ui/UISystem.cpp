/*
 * Turns the canvases into laid-out rectangles, draw lists and a list of input targets, and answers
 * hit tests from that list. A refresh sorts the canvases, lays out the roots from the top down,
 * then builds in draw order, so the build reads settled matrices and rectangles. Building walks
 * elements parents first and compares them with the canvas's last record: while they match, the
 * earlier output stays, and from the first difference on it is made afresh. Hits are gathered in
 * drawing order, so raycasts read them backwards to get the topmost first.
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
#include <cstring>
#include <iterator>

namespace eng::ui {

namespace {
UISystem* g_ui = nullptr;

// The upright box around the four corners. A turned element gets a box larger than itself: a 100
// by 100 square at 45 degrees gives about 141 by 141.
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

/** Bit for bit (float-only types). */
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Without overlap the size is clamped to 0 instead of going negative: spans 0..10 and 20..30 give
// x 20 and width 0.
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
    // A system made later may have taken over the pointer; destroying the older one must leave it
    // alone.
    if (g_ui == this) g_ui = nullptr;
}
UISystem* UISystem::get() {
    return g_ui;
}

int UISystem::uiLayer() {
    return Layers::UI;
}

// The walk starts at the object itself. A group's own interactable flag is tested before
// ignoreParentGroups, so a group that ignores its parents can still refuse.
bool UISystem::groupsAllowInteraction(const Object& o) {
    for (const Object* p = &o; p; p = p->parent()) {
        if (CanvasGroup* g = p->getComponent<CanvasGroup>()) {
            if (g->enabled() && !g->interactable) return false;
            if (g->enabled() && g->ignoreParentGroups) return true;
        }
    }
    return true;
}

// Raycasts find nothing from here until the next refresh fills the hits again.
void UISystem::sceneUnloaded() {
    hits_.clear();
    pointers_.clear();
}

void UISystem::fillDrawOrder(std::vector<OrderEntry>& e, std::vector<Canvas*>& out) {
    e.clear();
    for (Canvas* c : Canvas::all()) {
        Canvas* root = c->rootCanvas();
        // A nested canvas without its own sorting gets no entry, because drawNode draws it as part
        // of the canvas around it.
        if (c != root && !c->overrideSorting) continue;
        if (!root->isShown() || !c->isActiveAndEnabled()) continue;
        Camera* cam = root->renderMode == RenderMode::ScreenSpaceCamera ? root->worldCamera() : nullptr;
        // Canvases with a camera get 0 and so come before, that is below, those without. A
        // camera-mode canvas whose worldCamera is null counts as an overlay.
        e.push_back({c, cam ? 0 : 1, cam ? cam->depth : 0.0f, c->sortingOrder, c->creationOrder()});
    }
    auto before = [](const OrderEntry& a, const OrderEntry& b) {
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.order != b.order) return a.order < b.order;
        return a.made < b.made;
    };
    // A stable insertion sort: the canvases come nearly in draw order (that they were enabled in), a
    // few dozen at most, and it needs no buffer each frame as a merge sort does.
    for (size_t i = 1; i < e.size(); ++i) {
        const OrderEntry x = e[i];
        size_t j = i;
        // The comparison is strict, so entries that tie on every key keep their order.
        for (; j > 0 && before(x, e[j - 1]); --j) e[j] = e[j - 1];
        e[j] = x;
    }
    out.clear();
    for (const OrderEntry& x : e) out.push_back(x.c);
}

std::vector<Canvas*> UISystem::canvasesInDrawOrder() {
    std::vector<OrderEntry> e;
    std::vector<Canvas*> out;
    fillDrawOrder(e, out);
    return out;
}

void UISystem::lateUpdate() {
    refresh();
}

void UISystem::refresh() {
    stats_ = Stats{};
    hits_.clear();
    // The order's memory is kept from frame to frame (taken out meanwhile, should a callback refresh).
    std::vector<Canvas*> order;
    order.swap(order_);
    fillDrawOrder(orderEntries_, order);
    // All roots are laid out before any canvas is built: a nested canvas that sorts itself may be
    // drawn before its root, yet it takes its place from that root's layout.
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
    order_.swap(order);
}

void UISystem::layoutCanvas(Canvas& c) {
    RectTransform* rt = c.rectTransform();
    if (!rt) rt = c.object().addComponent<RectTransform>();
    Rect px;
    Camera* cam = c.renderMode == RenderMode::ScreenSpaceCamera ? c.worldCamera() : nullptr;
    if (cam)
        px = cam->pixelRect();
    else
        px = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vec2 ref = c.referenceResolution;
    // The smaller ratio wins, so the whole reference area fits. With a reference of 1920x1080 and
    // 1280x1024 pixels the ratios are 0.667 and 0.948; the scale is 0.667 and the root rectangle
    // becomes 1920x1536 units.
    float scale = std::min(px.width / std::max(1.0f, ref.x), px.height / std::max(1.0f, ref.y));
    // An empty target gives 0, which would be divided by below. The negated test also catches NaN.
    if (!(scale > 0)) scale = 1;
    c.setLayout(scale, px);
    Transform& t = c.transform();
    rt->pivot = {0.5f, 0.5f};
    rt->setRootRect({px.width / scale, px.height / scale});
    // The pivot is the centre, so the canvas sits at the middle of its pixels: (640, 512) for
    // 1280x1024 at the origin.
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
    // The width is fitted before the height, because a wrapped text's preferred height depends on
    // its current width.
    if (ContentSizeFitter* f = usable(parts.fitter)) {
        for (int axis = 0; axis < 2; ++axis) {
            auto fit = axis == 0 ? f->horizontalFit : f->verticalFit;
            if (fit == ContentSizeFitter::Fit::Unconstrained) continue;
            float v = fit == ContentSizeFitter::Fit::PreferredSize ? LayoutUtil::preferredSize(rt, axis)
                                                                   : LayoutUtil::minSize(rt, axis);
            rt.setSizeWithCurrentAnchors(axis, v);
        }
    }
    // Runs after the fitter, so children are arranged in the final size, and before the recursion,
    // which resolves them against it.
    if (LayoutGroup* g = usable(parts.layout)) g->arrange(rt);
    const Rect& mine = rt.rect();
    for (RectTransform* crt : rt.childRects())
        if (crt && crt->object().activeSelf()) layoutNode(*crt, mine);
}

// Places are compared bit for bit, so the smallest move counts as a change. The mark is left out:
// it says where output began, not what it looks like.
bool CanvasBatch::Entry::sameAs(const Entry& o) const {
    return who == o.who && stamp == o.stamp && flags == o.flags && std::memcmp(place, o.place, sizeof(place)) == 0;
}

struct UISystem::Build {
    Canvas& canvas;
    CanvasBatch& batch;
    DrawList2D& list;
    /** The last build's record is checked and this one's kept (otherwise the canvas is built plainly). */
    bool recording = true;
    /** Everything so far was as in the last build: the output so far is its output. */
    bool checking = true;
    /** The next entry of the last build's record to check. */
    size_t at = 0;

    // The last command's index count is kept too, since later output may extend that command
    // instead of adding one. If it had 6 indices at the mark and grew to 12, cutting the list
    // lengths alone would leave it at 12.
    CanvasBatch::Mark mark() const {
        return {
            static_cast<uint32_t>(list.vertices.size()), static_cast<uint32_t>(list.indices.size()),
            static_cast<uint32_t>(list.commands.size()), list.commands.empty() ? 0 : list.commands.back().indexCount,
            static_cast<uint32_t>(batch.hits.size()),    batch.drawn};
    }
    /** Drops the output made after a mark. */
    void cut(const CanvasBatch::Mark& m) {
        list.vertices.resize(m.vertices);
        list.indices.resize(m.indices);
        list.commands.resize(m.commands);
        if (!list.commands.empty()) list.commands.back().indexCount = m.lastCommandIndices;
        batch.hits.erase(batch.hits.begin() + m.hits, batch.hits.end());
        batch.drawn = m.drawn;
    }
    /** Whether this entry is the last build's next one, whose output is kept. Otherwise the output and
     *  record from here on are made afresh, starting with it. */
    bool kept(CanvasBatch::Entry& e) {
        // Example: the record holds A, B, C, D and the walk brings A, B, X, D. A and B match, X
        // does not, so the output is cut back to C's mark and X and D are recorded anew, D too
        // although it did not change.
        if (!recording) return false;
        if (checking) {
            if (at < batch.entries.size() && batch.entries[at].sameAs(e)) {
                ++at;
                return true;
            }
            stopChecking();
        }
        // Taken before the caller adds the entry's output, so cutting to it removes that output as
        // well.
        e.mark = mark();
        batch.entries.push_back(e);
        return false;
    }
    /** The rest of the last build's record (and its output) no longer stands. */
    void stopChecking() {
        if (!checking) return;
        // If the walk has already passed the record's end, there is nothing to cut and new entries
        // just follow.
        if (at < batch.entries.size()) {
            cut(batch.entries[at].mark);
            batch.entries.resize(at);
        }
        checking = false;
    }
};

void UISystem::buildCanvas(Canvas& c) {
    DrawState st;
    // Groups and masks above a nested canvas still apply to it.
    for (Object* p = c.object().parent(); p; p = p->parent()) {
        if (CanvasGroup* g = p->getComponent<CanvasGroup>())
            if (g->enabled()) {
                st.alpha *= g->alpha;
                st.blocks = st.blocks && g->blocksRaycasts;
            }
    }
    st.input = c.inputEnabled && c.rootCanvas()->inputEnabled;
    CanvasBatch& batch = c.batch;
    Build b{c, batch, c.drawList};
    // A canvas that keeps changing is built without a record for a while, saving the cost of
    // comparing and keeping one.
    if (batch.unrecordedLeft > 0) {
        --batch.unrecordedLeft;
        b.recording = b.checking = false;
        batch.entries.clear();
    }
    if (batch.entries.empty()) {
        c.drawList.clear();
        batch.hits.clear();
        batch.drawn = 0;
        b.checking = false;
    }
    // Read before drawing, because the first mismatch clears checking.
    const bool hadRecord = b.checking;
    if (RectTransform* rt = c.rectTransform()) {
        if (b.recording)
            drawNode<true>(*rt, st, b);
        else
            drawNode<false>(*rt, st, b);
    }
    // Must be worked out before stopChecking, which clears the flag and drops the leftover
    // entries. Leftovers mean that elements at the end of the walk have gone.
    const bool changed = !b.checking || b.at < batch.entries.size();
    b.stopChecking();
    // The first recorded build after plain ones has nothing to compare with and leaves the
    // counters alone; the one after it decides. A match resets the count to 0.
    if (hadRecord) {
        // Changed again: 2, 14 and then 62 builds without a record before the next.
        batch.changedBuilds = changed ? std::min(batch.changedBuilds + 1, 3u) : 0;
        batch.unrecordedLeft = changed ? (1u << (2 * batch.changedBuilds)) - 2 : 0;
    }
    // Graphics whose output was kept count as drawn too, since batch.drawn is cut back only
    // together with the output.
    stats_.graphicsDrawn += static_cast<int>(batch.drawn);
    // A recorded canvas keeps its hits for the next build, so they are copied; a plain build's
    // hits are not needed again and are moved.
    if (b.recording) {
        hits_.insert(hits_.end(), batch.hits.begin(), batch.hits.end());
    } else {
        hits_.insert(hits_.end(), std::make_move_iterator(batch.hits.begin()),
                     std::make_move_iterator(batch.hits.end()));
        batch.hits.clear();
    }
}

// The state is passed by value, so a group or mask affects what is below it but not its siblings.
// Children come after their parent's graphics and so lie on top, in the drawing and in the hits.
template <bool Recording>
void UISystem::drawNode(RectTransform& rt, DrawState st, Build& b) {
    Object& o = rt.object();
    if (!o.activeSelf() || !o.alive()) return;
    const UIParts& parts = rt.parts();
    // The canvas being built is exempt, or one that overrides sorting would skip itself.
    if (&o != &b.canvas.object())
        if (Canvas* nested = usable(parts.canvas); nested && nested->overrideSorting) return;  // drawn in its own place
    if (CanvasGroup* g = usable(parts.group)) {
        // Under an alpha of 0.5, a group with 0.8 gives 0.4, or 0.8 if it ignores its parents.
        st.alpha = g->ignoreParentGroups ? g->alpha : st.alpha * g->alpha;
        st.blocks = g->ignoreParentGroups ? g->blocksRaycasts : (st.blocks && g->blocksRaycasts);
    }
    const Mat4& m = o.transform().localToWorldMatrix();
    if constexpr (Recording) {
        const Rect& r = rt.rect();
        // Holds what the element's graphics inherit: matrix terms, rectangle, clip, alpha and
        // flags. Blocking and input without a clip give flags 1 + 4 = 5.
        CanvasBatch::Entry node{&o,
                                0,
                                {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13], r.x, r.y, r.width, r.height,
                                 st.clipRect.x, st.clipRect.y, st.clipRect.width, st.clipRect.height, st.alpha},
                                static_cast<uint32_t>((st.blocks ? 1 : 0) | (st.clip ? 2 : 0) | (st.input ? 4 : 0)),
                                {}};
        // The result is not needed: a mismatch ends the checking, so the graphics below are
        // redrawn even if their own stamps are unchanged.
        b.kept(node);
    }
    Rect bounds;
    bool haveBounds = false;
    for (Graphic* gr : parts.graphics) {
        if (!usable(gr)) continue;
        if constexpr (Recording) {
            // The stamp is enough here, as the node entry before it covers the placement. When
            // kept, the earlier vertices and hit are still in the lists, and adding them again
            // would double them.
            CanvasBatch::Entry look{gr, gr->lookStamp(), {}, 0, {}};
            if (b.kept(look)) continue;
        }
        if (!haveBounds) {
            bounds = worldBounds(rt);
            haveBounds = true;
        }
        const bool visible = !st.clip || intersect(bounds, st.clipRect).width > 0;
        if (visible && st.alpha > 0.001f) {
            UIDrawContext ctx;
            ctx.list = &b.list;
            ctx.world = m;
            ctx.alpha = st.alpha;
            ctx.clip = st.clip;
            ctx.clipRect = st.clipRect;
            // The length of the matrix's x axis, so rotation does not alter it: terms 0 and 2 give
            // 2 pixels per unit.
            ctx.rasterScale = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
            gr->populate(ctx);
            ++b.batch.drawn;
        }
        // Alpha is not asked, so a graphic faded to nothing can still take input; blocksRaycasts
        // turns that off.
        if (gr->raycastTarget && st.blocks && st.input && (!st.clip || visible))
            b.batch.hits.push_back(
                {Weak<Graphic>(gr), m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13], rt.rect(), st.clip, st.clipRect});
    }
    // Set after the element's own graphics, so the mask clips its children but not itself. Nested
    // masks narrow the clip, and a turned mask clips to its upright box.
    if (usable(parts.mask)) {
        Rect bb = haveBounds ? bounds : worldBounds(rt);
        st.clipRect = st.clip ? intersect(st.clipRect, bb) : bb;
        st.clip = true;
    }
    for (RectTransform* crt : rt.childRects())
        if (crt) drawNode<Recording>(*crt, st, b);
}

std::vector<Object*> UISystem::raycastAll(Vec2 p) const {
    std::vector<Object*> out;
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        // The hits date from the last refresh; a graphic may have been destroyed or disabled
        // since.
        if (!g || !g->isActiveAndEnabled()) continue;
        if (it->clip && !it->clipRect.contains(p)) continue;
        const float det = it->a * it->d - it->b * it->c;
        // An element scaled to nothing has no inverse and cannot be hit.
        if (std::fabs(det) < 1e-12f) continue;
        const float x = p.x - it->tx, y = p.y - it->ty;
        // Takes the point back into the element's own units. With scale 2 and offset (100, 50),
        // the point (120, 70) leaves (20, 20), det is 4, and l is (10, 10).
        const Vec2 l{(it->d * x - it->c * y) / det, (-it->b * x + it->a * y) / det};
        const Rect& r = it->local;
        if (l.x < r.x || l.x > r.xMax() || l.y < r.y || l.y > r.yMax()) continue;
        if (!g->hitTest(p)) continue;
        // An object with several graphics under the point is listed once for each.
        out.push_back(&g->object());
    }
    return out;
}

Object* UISystem::raycast(Vec2 p) const {
    auto all = raycastAll(p);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng::ui
