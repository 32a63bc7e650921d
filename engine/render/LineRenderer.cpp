/*
 * Turns a list of points into a ribbon of triangles, two vertices per point, turned towards a
 * viewer or laid flat. Collecting for a camera rebuilds the one strip mesh and queues a draw item
 * that points at it, so the item shows that camera's shape only until the next rebuild.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace eng {

// One instance serves every line without a material, so changing it changes them all.
const std::shared_ptr<Material>& LineRenderer::defaultMaterial() {
    static std::shared_ptr<Material> m = [] {
        auto d = Material::transparentColor(Color::white());
        d->vertexColors = true;
        d->cull = CullMode::Off;
        d->name = "line";
        return d;
    }();
    return m;
}

// Measures the points as stored: with useWorldSpace off, the object's scale is not included.
float LineRenderer::length() const {
    float l = 0;
    for (size_t i = 1; i < positions.size(); ++i) l += Vec3::distance(positions[i - 1], positions[i]);
    return l;
}

void LineRenderer::buildStrip(const Vec3& eye, const Vec3& forward, bool ortho) {
    strip_.vertices.clear();
    strip_.uv.clear();
    strip_.colors.clear();
    strip_.normals.clear();
    strip_.indices.clear();
    const size_t n = positions.size();
    // One point has no direction, so the strip is applied empty and the previous shape goes away.
    if (n < 2) {
        strip_.apply();
        return;
    }
    std::vector<Vec3> pts(n);
    const Mat4& m = transform().localToWorldMatrix();
    for (size_t i = 0; i < n; ++i) pts[i] = useWorldSpace ? positions[i] : m.multiplyPoint3x4(positions[i]);
    std::vector<float> dist(n, 0);
    for (size_t i = 1; i < n; ++i) dist[i] = dist[i - 1] + Vec3::distance(pts[i - 1], pts[i]);
    // If the points all coincide the length is 0; dividing by 1 instead keeps t at 0.
    const float total = dist[n - 1] > 0 ? dist[n - 1] : 1.0f;
    Vec3 lastSide{1, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        // Inner points use the direction from the previous to the next neighbour, which smooths
        // the corners; the end points use their single segment.
        Vec3 tangent = (pts[std::min(i + 1, n - 1)] - pts[i > 0 ? i - 1 : 0]).normalized();
        Vec3 normal =
            alignment == LineAlignment::Ground ? Vec3::up() : (ortho ? -forward : (eye - pts[i]).normalized());
        Vec3 side = Vec3::cross(normal, tangent).normalized();
        // A normalized cross product has length 1, or about 0 when normal and tangent are
        // parallel, so 0.5 separates the two cases.
        if (side.sqrMagnitude() < 0.5f) side = lastSide;  // the line runs straight at the viewer here
        lastSide = side;
        const float t = dist[i] / total;
        // Half the width goes to each side: a width of 0.2 moves the vertices 0.1 from the point.
        const float w = Mathf::lerpUnclamped(startWidth, endWidth, t) * 0.5f;
        const Color c = colorGradient.evaluate(t);
        const float u = textureMode == LineTextureMode::Tile ? dist[i] / std::max(1e-4f, tileLength) : t;
        strip_.vertices.push_back(pts[i] - side * w);
        strip_.vertices.push_back(pts[i] + side * w);
        strip_.uv.push_back({u, 0});
        strip_.uv.push_back({u, 1});
        strip_.colors.push_back(c);
        strip_.colors.push_back(c);
        strip_.normals.push_back(normal);
        strip_.normals.push_back(normal);
        if (i > 0) {
            uint32_t b = static_cast<uint32_t>(i * 2);
            // Joins this pair to the previous one: for i = 1, b is 2 and the triangles are 0, 1, 2
            // and 1, 3, 2.
            strip_.indices.insert(strip_.indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    strip_.apply();
}

void LineRenderer::collect(const Camera& cam, std::vector<DrawItem>& out) {
    if (positions.size() < 2) return;
    buildStrip(cam.transform().position(), cam.transform().forward(), cam.orthographic);
    DrawItem d;
    d.mesh = &strip_;
    d.material = material ? material.get() : defaultMaterial().get();
    d.sortingOrder = sortingOrder;
    out.push_back(d);
}

}  // namespace eng
