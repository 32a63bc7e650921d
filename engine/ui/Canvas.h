#pragma once
// Canvases: the root of a screen-space UI tree. A canvas covers its camera's
// viewport (or the whole window when it has none and draws over everything)
// and scales the 720 x 1280 reference screen to fit it, so layouts are
// written once in reference units. Canvases draw in order of their camera's
// depth, then their sorting order, then the order they were made in.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/render/DrawList2D.h"

#include <cstdint>
#include <vector>

namespace eng {
class Camera;
}

namespace eng::ui {

class Graphic;
class RectTransform;

/** What the UI system built a canvas's draw list from, in the order it walked the tree: every element
 *  drawn (its place on screen, size, fade and clip) and every graphic on it (with its look's change
 *  stamp), each with where its output began. The next build walks the tree again and keeps the output
 *  as long as everything matches; from the first difference on it builds afresh. */
struct CanvasBatch {
    /** An element that takes input, as drawn. */
    struct Hit {
        Weak<Graphic> graphic;
        float a, b, c, d, tx, ty;  ///< element-to-target 2D affine
        Rect local;
        bool clip;
        Rect clipRect;
    };
    /** How much output there was when an entry began. */
    struct Mark {
        uint32_t vertices = 0, indices = 0, commands = 0, lastCommandIndices = 0, hits = 0, drawn = 0;
    };
    struct Entry {
        const void* who;  ///< the element's object, or the graphic
        uint64_t stamp;   ///< a graphic's look stamp (0 for an element)
        /** An element's place: its matrix to target pixels (the 2D part: 0, 1, 4, 5, 12, 13), its
         *  rectangle, its clip rectangle and its fade. */
        float place[15];
        uint32_t flags;  ///< an element's blocks, clip and input states
        Mark mark;
        /** The same element or graphic, in the same place (bit for bit) or with the same stamp. */
        bool sameAs(const Entry& o) const;
    };
    std::vector<Entry> entries;
    std::vector<Hit> hits;
    uint32_t drawn = 0;  ///< graphics that emitted geometry
    /** Builds in a row that found a change (at most 3), and builds left before the next one is
     *  recorded: a canvas that changes every frame (a scrolled list) is built without a record most
     *  frames, as recording costs more than it saves there. */
    uint32_t changedBuilds = 0, unrecordedLeft = 0;
};

/** Where a canvas draws. */
enum class RenderMode {
    ScreenSpaceOverlay,  ///< over every camera, on the whole window
    ScreenSpaceCamera,   ///< after its camera's scene, inside that camera's viewport
};

/** The root of a UI tree (or, nested, a part of one with its own sorting). */
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /** A nested canvas draws in its own place in the order (its sortingOrder) instead of inline. */
    bool overrideSorting = false;
    Vec2 referenceResolution{720, 1280};  ///< canvas units of the reference screen
    /** Input (pointer events) reaches this canvas's elements. Pop-up effects switch it off while moving. */
    bool inputEnabled = true;

    /** Binds the canvas to a camera (null: overlay). */
    void setCamera(Camera* cam);
    Camera* worldCamera() const { return camera_.get(); }
    /** Canvas units to target pixels: the largest scale at which the reference screen fits the viewport. */
    float scaleFactor() const { return scale_; }
    /** The viewport it covers, in target pixels, as of the last layout. */
    const Rect& pixelRect() const { return pixelRect_; }
    /** The outermost canvas above (or this). */
    Canvas* rootCanvas() const;
    bool isRoot() const;
    /** Draw-order key of a root canvas: later keys draw on top. */
    uint64_t creationOrder() const { return order_; }
    /** Whether it is drawn: enabled, active, and (for a camera canvas) its camera enabled. */
    bool isShown() const;
    /** The RectTransform on the canvas's object, or null (kept until the scene's components change). */
    RectTransform* rectTransform() const;

    /** Every enabled canvas (in enabling order). */
    static const std::vector<Canvas*>& all();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~Canvas() override;

    // Filled by the UI system.
    DrawList2D drawList;
    CanvasBatch batch;
    void setLayout(float scale, const Rect& px) {
        scale_ = scale;
        pixelRect_ = px;
    }

private:
    Weak<Camera> camera_;
    float scale_ = 1;
    Rect pixelRect_;
    uint64_t order_ = 0;
    mutable Canvas* root_ = nullptr;
    mutable uint64_t rootEpoch_ = 0;  ///< SceneEpochs::structure when root_ was found
    mutable RectTransform* rect_ = nullptr;
    mutable uint64_t rectEpoch_ = 0;  ///< SceneEpochs::components when rect_ was found
};

/** Fades a UI subtree and controls whether it takes input. */
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          ///< multiplies the colour alpha of everything below
    bool interactable = true;    ///< buttons and fields below react
    bool blocksRaycasts = true;  ///< elements below can be hit at all
    bool ignoreParentGroups = false;
};

}  // namespace eng::ui
