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

#include <vector>

namespace eng {
class Camera;
}

namespace eng::ui {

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
    Canvas* rootCanvas();
    bool isRoot() const;
    /** Draw-order key of a root canvas: later keys draw on top. */
    uint64_t creationOrder() const { return order_; }
    /** Whether it is drawn: enabled, active, and (for a camera canvas) its camera enabled. */
    bool isShown() const;

    /** Every enabled canvas (in enabling order). */
    static const std::vector<Canvas*>& all();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    ~Canvas() override;

    // Filled by the UI system.
    DrawList2D drawList;
    void setLayout(float scale, const Rect& px) {
        scale_ = scale;
        pixelRect_ = px;
    }

private:
    Weak<Camera> camera_;
    float scale_ = 1;
    Rect pixelRect_;
    uint64_t order_ = 0;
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
