/*
 * Hands the renderer one draw item for a mesh that has indices, and nothing otherwise.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

void MeshRenderer::collect(const Camera& cam, std::vector<DrawItem>& out) {
    (void)cam;
    if (!mesh || mesh->indices.empty()) return;
    DrawItem d;
    // The item holds a bare pointer, so the mesh must outlive its use.
    d.mesh = mesh.get();
    d.material = material ? material.get() : Material::defaultLit().get();
    d.model = transform().localToWorldMatrix();
    d.tint = tint;
    d.sortingOrder = sortingOrder;
    out.push_back(d);
}

}  // namespace eng
