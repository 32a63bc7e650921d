#pragma once
// Flat geometry in target pixels (origin bottom-left): what a canvas hands
// the renderer each frame. Consecutive quads with the same texture share one
// draw command.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

class Texture;

/** One corner: position in pixels, texture coordinate, colour as RGBA8. */
struct Vertex2D {
    float x, y, u, v;
    uint32_t rgba;
};

/** A run of triangles with one texture. */
struct DrawCmd2D {
    const Texture* texture = nullptr;  ///< null: white
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/** Vertices, indices and the commands that draw them, in order. */
class DrawList2D {
public:
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCmd2D> commands;

    void clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return indices.empty(); }
    static uint32_t pack(const Color& c);
    /** A quad of four corners (in order around the edge) with their texture coordinates. */
    void addQuad(const Texture* tex, const Vec2 p[4], const Vec2 uv[4], uint32_t rgba);
    /** The same with one colour per corner (gradients). */
    void addQuad(const Texture* tex, const Vec2 p[4], const Vec2 uv[4], const uint32_t rgba[4]);
    /** A triangle fan around p[0] (radial fills). */
    void addFan(const Texture* tex, const Vec2* p, const Vec2* uv, int n, uint32_t rgba);
    /** Appends another list (its commands stay separate where textures differ). */
    void append(const DrawList2D& o);

private:
    void useTexture(const Texture* tex, uint32_t addIndices);
};

}  // namespace eng
