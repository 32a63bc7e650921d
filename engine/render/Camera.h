#pragma once
// Cameras. A camera looks along its object's +z (forward) with +y up, so
// +x is to the right on screen, as everywhere in the game. Screen points are
// pixels from the bottom-left of the window (like eng::Input); viewport points
// run 0..1 across the camera's own rectangle, with z the distance in world
// units in front of the camera.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/render/Layers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class RenderTexture;

/** What a camera clears before it draws. */
enum class ClearFlags {
    SolidColor,  ///< colour and depth (the background colour)
    Depth,       ///< depth only: draws over the cameras before it
    Nothing,
};

/** A camera component. */
class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      ///< vertical, degrees (perspective)
    float orthographicSize = 5.0f;  ///< half the view height, world units (orthographic)
    float nearClipPlane = 0.3f;     ///< metres
    float farClipPlane = 1000.0f;   ///< metres
    Rect rect{0, 0, 1, 1};          ///< viewport rectangle, normalised to the target
    float depth = 0;                ///< draw order: lower depths draw first
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Color::hex(0x1c2a3a);
    uint32_t cullingMask = 0xFFFFFFFFu;            ///< layers this camera draws (bit n: layer n; names in eng::Layers)
    std::shared_ptr<RenderTexture> targetTexture;  ///< null: the screen

    /** The enabled camera tagged "MainCamera" (first by depth), or null. */
    static Camera* main();
    /** Every enabled camera on an active object, ordered by depth (then by when it was enabled). */
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Size of what it draws into.
    /** The target's size in pixels (the screen or the render texture). */
    Vec2 targetSize() const;
    /** The viewport in target pixels (origin bottom-left). */
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /** Width over height of the viewport, or the value given to setAspect. */
    float aspect() const;
    void setAspect(float a) { aspectOverride_ = a; }
    void resetAspect() { aspectOverride_ = 0; }

    // Matrices.
    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;
    Mat4 projectionMatrix() const;
    /** projection x worldToCamera. */
    Mat4 viewProjectionMatrix() const;

    // Conversions.
    Vec3 worldToViewportPoint(const Vec3& p) const;
    Vec3 viewportToWorldPoint(const Vec3& v) const;
    Vec3 worldToScreenPoint(const Vec3& p) const;
    Vec3 screenToWorldPoint(const Vec3& s) const;
    Vec3 screenToViewportPoint(const Vec3& s) const;
    Vec3 viewportToScreenPoint(const Vec3& v) const;
    /** The ray from the near plane through a viewport point (x, y; z ignored). */
    Ray viewportPointToRay(const Vec3& v) const;
    Ray screenPointToRay(const Vec3& s) const;
    /** Whether a world point lies inside the view volume. */
    bool inView(const Vec3& p) const;

    /** A layer is drawn by this camera. */
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }

    void onEnable() override;
    void onDisable() override;
    ~Camera() override;

private:
    /** Half width and half height of the view at a distance (perspective) or of the box (orthographic). */
    Vec2 halfExtentsAt(float distance) const;
    float aspectOverride_ = 0;
    uint64_t enableOrder_ = 0;
};

}  // namespace eng
