#pragma once
// A mesh drawn with a material at its object's transform, tinted per object
// (a kit colour, a flash) without copying the material.

#include "engine/render/Drawable.h"

namespace eng {

/** Draws one mesh. */
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material(std::move(mat)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;  ///< null: the default lit material
    Color tint = Color::white();         ///< multiplies the material colour for this object only

    void collect(const Camera& cam, std::vector<DrawItem>& out) override;
};

}  // namespace eng
