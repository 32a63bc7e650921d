#pragma once
// Meshes: triangle lists kept on the CPU, uploaded by the renderer when their
// version changes. Procedural primitives match the usual engine sizes (a unit
// box, a sphere of radius 0.5, a capsule and cylinder 2 tall, a 10 x 10
// ground plane, a unit quad facing -z).
//
// Winding: seen from the side a triangle faces, its corners run clockwise on
// screen; equivalently cross(b - a, c - a) points out of the front face.

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Mat4.h"
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/** A triangle mesh with optional normals, texture coordinates and vertex colours. */
class Mesh {
public:
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;      ///< one per vertex, or empty
    std::vector<Vec2> uv;           ///< one per vertex, or empty
    std::vector<Color> colors;      ///< one per vertex, or empty (white)
    std::vector<uint32_t> indices;  ///< three per triangle

    /** Call after changing the arrays: recomputes the bounds and bumps the version. */
    void apply();
    /** Smooth normals from the triangles (area weighted). */
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    /** True when every array has one entry per vertex and every index is in range. */
    bool valid() const;

    /** Appends another mesh moved by a transform (vertex colours filled with white when one side has them). */
    void append(const Mesh& other, const Mat4& transform = Mat4::identity());
    /** Flips triangles whose winding disagrees with their vertices' normals. */
    void fixWinding();

    // Primitives, centred on the origin unless said otherwise.
    static std::shared_ptr<Mesh> box(const Vec3& size = Vec3::one());
    static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    /** Along y, total height (at least 2 x radius). */
    static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 20, int rings = 8);
    /** Along y, with caps. */
    static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    /** In the xz plane facing +y, cells per side; uv 0..1 over the plane (times uvRepeat). */
    static std::shared_ptr<Mesh> plane(float width = 10.0f, float depth = 10.0f, int cells = 1, float uvRepeat = 1.0f);
    /** In the xy plane facing -z (towards a camera looking along +z). */
    static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
    /** A flat disc in the xz plane facing +y (blob shadows, markers). */
    static std::shared_ptr<Mesh> disc(float radius = 0.5f, int segments = 32);

    mutable GpuSlot gpu;  ///< renderer-owned

private:
    Bounds bounds_;
    uint64_t version_ = 1;
};

/** Builds meshes in code one face at a time. */
class MeshBuilder {
public:
    /** Adds a vertex and returns its index. */
    uint32_t vertex(const Vec3& p, const Vec3& n = {}, Vec2 uv = {}, Color c = Color::white());
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    /** A quad of four corners given in order around its edge; it faces its normal n. */
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n, Color col = Color::white());
    /** The mesh so far (normals recomputed where none were given). */
    std::shared_ptr<Mesh> build(const std::string& name = "mesh");
    Mesh& mesh() { return m_; }

private:
    Mesh m_;
    bool anyNormal_ = false;
};

}  // namespace eng
