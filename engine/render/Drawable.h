#pragma once
// Everything a camera draws is a Drawable component: it hands the renderer
// draw items (a mesh, a material, a model matrix and a tint) for one camera.
// Lines, sprites and particles build camera-facing meshes on the CPU, so the
// GPU side only ever draws meshes.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"

#include <memory>
#include <vector>

namespace eng {

class Camera;
class Mesh;
class Material;

/** One mesh to draw with one material. */
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model;
    Color tint = Color::white();
    int sortingOrder = 0;  ///< within a render queue, lower draws first
    float viewDepth = 0;   ///< distance along the camera's forward (filled by the renderer)
};

/** Base of the components a camera draws. Enabled ones on active objects are listed for the renderer. */
class Drawable : public Component {
public:
    int sortingOrder = 0;  ///< ties of transparent things break by this, then by distance

    /** Appends what to draw for this camera (the renderer already checked the layer). */
    virtual void collect(const Camera& cam, std::vector<DrawItem>& out) = 0;

    /** Every enabled drawable on an active object (in enabling order). */
    static const std::vector<Drawable*>& all();

    void onEnable() override;
    void onDisable() override;
    ~Drawable() override;

private:
    static constexpr size_t kUnlisted = static_cast<size_t>(-1);
    /** Takes the holes out of the list of enabled drawables. */
    static void compactList();
    void unlist();
    /** Its place in the list of enabled drawables, or kUnlisted. */
    size_t slot_ = kUnlisted;
};

}  // namespace eng
