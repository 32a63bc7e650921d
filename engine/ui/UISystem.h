#pragma once
// The UI as an engine system. Each frame, in its early update, it turns the
// pointers of eng::Input into UI events; in its late update it lays out every
// canvas (anchors, layout groups, content size fitters), builds the canvases'
// draw lists, notes what input can hit, and hands the lists to the renderer.
// It runs the same way headless, so tests tap buttons the player would see.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Events.h"

#include <map>
#include <vector>

namespace eng {
struct Touch;
}

namespace eng::ui {

class Graphic;
class RectTransform;

/** Layout, drawing submission, hit testing and pointer events of every canvas. */
class UISystem : public System {
public:
    UISystem();
    ~UISystem() override;
    /** The installed UI system, or null. */
    static UISystem* get();

    /** Pointer movement (target pixels) after which a press becomes a drag. */
    float dragThreshold = 10.0f;

    /** Every element under a point that takes input, topmost first. */
    std::vector<Object*> raycastAll(Vec2 screen) const;
    /** The topmost element under a point that takes input, or null. */
    Object* raycast(Vec2 screen) const;
    /** Every canvas drawn in its own place (shown roots and nested ones that override sorting), first drawn
     *  first: the last one is on top. */
    static std::vector<Canvas*> canvasesInDrawOrder();
    /** Lays out and rebuilds everything now (tests, and before the first frame). */
    void refresh();

    /** The object that has focus (an input field), or null. */
    Object* selected() const { return selected_.get(); }
    void setSelected(Object* o);

    /** Whether the canvas groups above an object let it react (interactable all the way up). */
    static bool groupsAllowInteraction(const Object& o);
    /** The UI layer's number (named "UI"). */
    static int uiLayer();

    /** The nearest component on the object or above it that is a T, with its component. */
    template <class T>
    static T* findHandler(Object* o, Object** owner = nullptr);

    /** Calls fn for every T on the nearest object (the given one or above) that has one; returns that object. */
    template <class T, class F>
    static Object* sendToHandlers(Object* o, F&& fn);

    void earlyUpdate() override;
    void lateUpdate() override;
    void sceneUnloaded() override;

    /** Last frame's figures (benchmarks). */
    struct Stats {
        int canvases = 0, elements = 0, graphicsDrawn = 0, vertices = 0, commands = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    struct DrawState {
        float alpha = 1;
        bool blocks = true;
        bool clip = false;
        Rect clipRect;
        bool input = true;
    };
    struct PointerState {
        PointerEventData data;
        Weak<Object> press, rawPress, drag;
    };
    void layoutCanvas(Canvas& c);
    void layoutNode(RectTransform& rt, const Rect& parentRect);
    /** A canvas's build: its output, and its last build's record, checked entry by entry. */
    struct Build;
    void buildCanvas(Canvas& c);
    /** Draws an element and what is below it; a recording build checks and keeps its record. */
    template <bool Recording>
    void drawNode(RectTransform& rt, DrawState st, Build& b);
    void processPointer(const Touch& t);
    /** A canvas drawn in its own place, with its place in the draw order. */
    struct OrderEntry {
        Canvas* c;
        int overlay;
        float depth;
        int order;
        uint64_t made;
    };
    /** Every canvas drawn in its own place, first drawn first, into out (e is scratch space). */
    static void fillDrawOrder(std::vector<OrderEntry>& e, std::vector<Canvas*>& out);

    std::vector<CanvasBatch::Hit> hits_;
    std::vector<OrderEntry> orderEntries_;
    std::vector<Canvas*> order_;
    std::map<int, PointerState> pointers_;
    Weak<Object> selected_;
    Stats stats_;
};

template <class T>
T* UISystem::findHandler(Object* o, Object** owner) {
    for (; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components())
            if (c->alive() && c->enabled())
                if (T* t = dynamic_cast<T*>(c.get())) {
                    if (owner) *owner = o;
                    return t;
                }
    }
    return nullptr;
}

template <class T, class F>
Object* UISystem::sendToHandlers(Object* o, F&& fn) {
    Object* owner = nullptr;
    if (!findHandler<T>(o, &owner)) return nullptr;
    Weak<Object> keep(owner);
    std::vector<Weak<Component>> targets;
    for (auto& c : owner->components())
        if (c->alive() && c->enabled() && dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
    for (auto& w : targets)
        if (Component* c = w.get()) fn(*dynamic_cast<T*>(c));
    return keep.get();
}

}  // namespace eng::ui
