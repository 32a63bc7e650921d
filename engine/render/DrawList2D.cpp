/*
 * Collects quads and fans into shared vertex and index arrays, with one draw command per run of
 * equal textures. useTexture has to run before the indices are pushed, because a new command
 * starts at the current index count.
 */
#include "engine/render/DrawList2D.h"

#include <cmath>

namespace eng {

uint32_t DrawList2D::pack(const Color& c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128. Red sits in the lowest byte, so
    // opaque red is 0xFF0000FF.
    auto b = [](float v) { return static_cast<uint32_t>(Mathf::clamp01(v) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void DrawList2D::useTexture(const Texture* tex, uint32_t addIndices) {
    if (commands.empty() || commands.back().texture != tex)
        commands.push_back({tex, static_cast<uint32_t>(indices.size()), 0});
    commands.back().indexCount += addIndices;
}

void DrawList2D::addQuad(const Texture* tex, const Vec2 p[4], const Vec2 uv[4], uint32_t rgba) {
    const uint32_t c[4] = {rgba, rgba, rgba, rgba};
    addQuad(tex, p, uv, c);
}

void DrawList2D::addQuad(const Texture* tex, const Vec2 p[4], const Vec2 uv[4], const uint32_t rgba[4]) {
    useTexture(tex, 6);
    const uint32_t b = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, rgba[i]});
    // The index order matters beyond drawing: GLRenderer's coversFrame recognises a quad by this
    // pattern.
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void DrawList2D::addFan(const Texture* tex, const Vec2* p, const Vec2* uv, int n, uint32_t rgba) {
    if (n < 3) return;
    // n corners make n - 2 triangles: 5 corners give 9 indices.
    useTexture(tex, static_cast<uint32_t>((n - 2) * 3));
    const uint32_t b = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < n; ++i) vertices.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, rgba});
    for (int i = 1; i + 1 < n; ++i)
        indices.insert(indices.end(), {b, b + static_cast<uint32_t>(i), b + static_cast<uint32_t>(i + 1)});
}

void DrawList2D::append(const DrawList2D& o) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), o.vertices.begin(), o.vertices.end());
    for (const DrawCmd2D& c : o.commands) {
        // Only the count is passed on: the indices land at this list's end, so firstIndex is
        // worked out anew and a command may join the last one here.
        useTexture(c.texture, c.indexCount);
        for (uint32_t i = 0; i < c.indexCount; ++i) indices.push_back(base + o.indices[c.firstIndex + i]);
    }
}

}  // namespace eng
