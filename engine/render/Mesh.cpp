/*
 * Holds triangle meshes as parallel vertex arrays plus an index list, and generates the basic
 * shapes. A shape feeds vertices and triangles to a MeshBuilder, whose build step settles normals
 * and winding, drops needless colours and applies the result. Shapes can therefore list triangles
 * in either direction as long as their normals are right. Direct edits to the arrays need an apply
 * call afterwards, to refresh the bounds and the version.
 */
#include "engine/render/Mesh.h"

#include "engine/math/Mat4.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The version is the number a GpuSlot records at upload, so raising it marks the mesh as changed.
void Mesh::apply() {
    recalculateBounds();
    ++version_;
}

void Mesh::recalculateBounds() {
    // Without vertices there is no first point to start from, so the bounds go back to their
    // default.
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = Vec3::min(lo, v);
        hi = Vec3::max(hi, v);
    }
    // Extents are half sizes: x from -1 to 3 gives centre 1 and extent 2.
    bounds_.center = (lo + hi) * 0.5f;
    bounds_.extents = (hi - lo) * 0.5f;
}

// Gives each vertex the sum of its triangles' normals, then normalizes it. Vertices shared between
// triangles come out smooth; separate vertices keep a hard edge. The direction follows the
// winding, so that must be right beforehand.
void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalized on purpose of weighting: its length is twice the triangle's area, so
        // large triangles count for more.
        Vec3 n = Vec3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = n.normalized();
    ++version_;
}

// Normals, uv and colours may each be missing, but if present need one entry per vertex. Indices
// must form whole triangles and stay in range.
bool Mesh::valid() const {
    const size_t n = vertices.size();
    if ((!normals.empty() && normals.size() != n) || (!uv.empty() && uv.size() != n) ||
        (!colors.empty() && colors.size() != n) || indices.size() % 3 != 0)
        return false;
    return std::all_of(indices.begin(), indices.end(), [n](uint32_t i) { return i < n; });
}

// Adds a transformed copy of another mesh behind the existing data. Normals and uv survive only if
// both sides have them, or if this mesh was empty; colours survive if either side has them, with
// white filling the gaps.
void Mesh::append(const Mesh& o, const Mat4& t) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    const size_t before = vertices.size();
    const bool wantNormals = !normals.empty() || before == 0;
    const bool wantUv = !uv.empty() || before == 0;
    const bool wantColors = !colors.empty() || !o.colors.empty();
    // The vertices already here get white first, so the appended colours line up with their own
    // vertices.
    if (wantColors && colors.size() < before) colors.resize(before, Color::white());
    for (size_t i = 0; i < o.vertices.size(); ++i) {
        vertices.push_back(t.multiplyPoint3x4(o.vertices[i]));
        if (wantNormals && !o.normals.empty()) normals.push_back(t.multiplyVector(o.normals[i]).normalized());
        if (wantUv && !o.uv.empty()) uv.push_back(o.uv[i]);
        if (wantColors) colors.push_back(o.colors.empty() ? Color::white() : o.colors[i]);
    }
    // A length mismatch means one side lacked the data, and a half-filled array would make the
    // mesh invalid.
    if (normals.size() != vertices.size()) normals.clear();
    if (uv.size() != vertices.size()) uv.clear();
    // Indices shift past the old vertices: with 4 already here, the other mesh's index 2 becomes
    // 6.
    for (uint32_t i : o.indices) indices.push_back(base + i);
    // A mirroring transform (negative determinant) turns the winding inside out.
    const float det =
        Vec3::dot(Vec3::cross(t.multiplyVector({1, 0, 0}), t.multiplyVector({0, 1, 0})), t.multiplyVector({0, 0, 1}));
    // Swapping two corners of each newly added triangle turns it back; a scale of (-1, 1, 1) has
    // determinant -1 and lands here. Older triangles are left alone.
    if (det < 0)
        for (size_t i = indices.size() - o.indices.size(); i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
    apply();
}

// Flips triangles whose winding disagrees with their vertex normals. Needs one normal per vertex
// and indices in range, and leaves the version alone, so the caller must apply.
void Mesh::fixWinding() {
    if (normals.size() != vertices.size()) return;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        Vec3 g = Vec3::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        Vec3 n = normals[a] + normals[b] + normals[c];
        // A negative dot product means the winding's normal points away from the summed vertex
        // normals.
        if (Vec3::dot(g, n) < 0) std::swap(indices[i + 1], indices[i + 2]);
    }
}

// ---- MeshBuilder

uint32_t MeshBuilder::vertex(const Vec3& p, const Vec3& n, Vec2 uv, Color c) {
    m_.vertices.push_back(p);
    m_.normals.push_back(n);
    m_.uv.push_back(uv);
    m_.colors.push_back(c);
    // One non-zero normal is enough for build to keep the given normals, so supply them for every
    // vertex or for none.
    if (n.sqrMagnitude() > 0) anyNormal_ = true;
    return static_cast<uint32_t>(m_.vertices.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
    m_.indices.push_back(a);
    m_.indices.push_back(b);
    m_.indices.push_back(c);
}

// Corners go round the edge in order and are split along the a-c diagonal. The four vertices are
// new, so neighbouring quads keep their own normals and uv.
void MeshBuilder::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n, Color col) {
    uint32_t i0 = vertex(a, n, {0, 0}, col), i1 = vertex(b, n, {1, 0}, col), i2 = vertex(c, n, {1, 1}, col),
             i3 = vertex(d, n, {0, 1}, col);
    triangle(i0, i1, i2);
    triangle(i0, i2, i3);
}

std::shared_ptr<Mesh> MeshBuilder::build(const std::string& name) {
    // Works on a copy, so the builder keeps its contents.
    auto m = std::make_shared<Mesh>(m_);
    m->name = name;
    // Without normals the winding decides them; with normals they decide the winding.
    if (!anyNormal_)
        m->recalculateNormals();
    else
        m->fixWinding();
    bool allWhite = std::all_of(m->colors.begin(), m->colors.end(), [](const Color& c) { return c == Color::white(); });
    // Missing colours count as white when meshes are appended, so an all-white array adds nothing.
    if (allWhite) m->colors.clear();
    m->apply();
    return m;
}

// ---- Primitives

namespace {
std::shared_ptr<Mesh> finish(MeshBuilder& b, const char* name) {
    auto m = b.build(name);
    m->colors.clear();
    m->apply();
    return m;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::box(const Vec3& size) {
    MeshBuilder b;
    const Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, u, v;
    };
    // Each face has its outward normal and two axes lying in the face.
    const Face faces[6] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                           {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        // For size (2, 4, 6) the +x face has centre (1, 0, 0), u = (0, 0, 3) and v = (0, 2, 0).
        Vec3 c = Vec3::scale(f.n, h), u = Vec3::scale(f.u, h), v = Vec3::scale(f.v, h);
        b.quad(c - u - v, c + u - v, c + u + v, c - u + v, f.n);
    }
    return finish(b, "box");
}

// Lays a grid of rings + 1 rows from pole to pole, at least 3 segments by 2 rings. The first
// column is repeated at the end so that u can reach 1 at the seam: 8 segments and 4 rings give 9 *
// 5 = 45 vertices.
std::shared_ptr<Mesh> Mesh::sphere(float r, int seg, int rings) {
    seg = std::max(3, seg);
    rings = std::max(2, rings);
    MeshBuilder b;
    for (int j = 0; j <= rings; ++j) {
        float phi = Mathf::PI * static_cast<float>(j) / static_cast<float>(rings);  // 0 at the top
        for (int i = 0; i <= seg; ++i) {
            float th = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(seg);
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            b.vertex(n * r, n,
                     {static_cast<float>(i) / static_cast<float>(seg),
                      1.0f - static_cast<float>(j) / static_cast<float>(rings)});
        }
    }
    const uint32_t row = static_cast<uint32_t>(seg + 1);
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < seg; ++i) {
            uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i), c = a + row;
            // A row at a pole is a single point, so the triangle with two corners there has no
            // area and is skipped. With 8 segments and 4 rings that leaves 48 triangles.
            if (j > 0) b.triangle(a, a + 1, c);
            if (j < rings - 1) b.triangle(a + 1, c + 1, c);
        }
    return finish(b, "sphere");
}

std::shared_ptr<Mesh> Mesh::capsule(float r, float height, int seg, int rings) {
    seg = std::max(3, seg);
    rings = std::max(2, rings);
    // Half the straight wall's length: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, and the shape becomes a sphere.
    const float half = std::max(0.0f, height * 0.5f - r);
    MeshBuilder b;
    // Rings from the top pole to the bottom pole: a hemisphere shifted up, a
    // hemisphere shifted down, joined by the straight wall between them.
    std::vector<std::pair<float, float>> profile;  // (phi, y offset)
    // The equator appears twice, at +half here and at -half in the next loop; the quads between
    // those two rows form the wall.
    for (int j = 0; j <= rings; ++j)
        profile.push_back({0.5f * Mathf::PI * static_cast<float>(j) / static_cast<float>(rings), half});
    for (int j = 0; j <= rings; ++j)
        profile.push_back({0.5f * Mathf::PI * (1.0f + static_cast<float>(j) / static_cast<float>(rings)), -half});
    // Full height including the caps, so v runs from 0 at the bottom pole to 1 at the top.
    const float total = height > 0 ? std::max(height, 2 * r) : 2 * r;
    for (auto [phi, off] : profile)
        for (int i = 0; i <= seg; ++i) {
            float th = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(seg);
            Vec3 n{std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th)};
            Vec3 p = n * r + Vec3{0, off, 0};
            b.vertex(p, n, {static_cast<float>(i) / static_cast<float>(seg), p.y / total + 0.5f});
        }
    const uint32_t row = static_cast<uint32_t>(seg + 1);
    const int rows = static_cast<int>(profile.size());
    for (int j = 0; j < rows - 1; ++j)
        for (int i = 0; i < seg; ++i) {
            uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i), c = a + row;
            // Skips the triangles that would collapse at the poles, as in the sphere.
            if (j > 0) b.triangle(a, a + 1, c);
            if (j < rows - 2) b.triangle(a + 1, c + 1, c);
        }
    return finish(b, "capsule");
}

std::shared_ptr<Mesh> Mesh::cylinder(float r, float height, int seg) {
    seg = std::max(3, seg);
    MeshBuilder b;
    const float h = height * 0.5f;
    for (int i = 0; i <= seg; ++i) {
        float th = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(seg);
        Vec3 n{std::cos(th), 0, std::sin(th)};
        float u = static_cast<float>(i) / static_cast<float>(seg);
        // Vertices alternate top and bottom, so column i starts at index 2 * i, and its
        // neighbour's pair follows directly.
        b.vertex(n * r + Vec3{0, h, 0}, n, {u, 1});
        b.vertex(n * r + Vec3{0, -h, 0}, n, {u, 0});
    }
    for (int i = 0; i < seg; ++i) {
        uint32_t a = static_cast<uint32_t>(i) * 2;
        b.triangle(a, a + 2, a + 1);
        b.triangle(a + 2, a + 3, a + 1);
    }
    // The caps get vertices of their own, because their normals point up or down while the wall's
    // point outwards. Both are listed in the same direction, and fixWinding turns whichever faces
    // the wrong way.
    for (float side : {1.0f, -1.0f}) {
        Vec3 n{0, side, 0};
        uint32_t centre = b.vertex({0, h * side, 0}, n, {0.5f, 0.5f});
        uint32_t first = 0;
        for (int i = 0; i <= seg; ++i) {
            float th = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(seg);
            uint32_t v = b.vertex({std::cos(th) * r, h * side, std::sin(th) * r}, n,
                                  {0.5f + 0.5f * std::cos(th), 0.5f + 0.5f * std::sin(th)});
            // The first rim vertex has no predecessor on the rim: v - 1 would be the centre.
            if (i == 0)
                first = v;
            else
                b.triangle(centre, v - 1, v);
        }
        (void)first;
    }
    return finish(b, "cylinder");
}

// Builds a flat grid centred on the origin and facing +y; 2 cells per side give 9 vertices and 8
// triangles. The texture repeats uvRepeat times over the whole plane, not per cell.
std::shared_ptr<Mesh> Mesh::plane(float width, float depth, int cells, float uvRepeat) {
    cells = std::max(1, cells);
    MeshBuilder b;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float u = static_cast<float>(i) / static_cast<float>(cells),
                  v = static_cast<float>(j) / static_cast<float>(cells);
            b.vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u * uvRepeat, v * uvRepeat});
        }
    const uint32_t row = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            uint32_t a = static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            b.triangle(a, a + row, a + 1);
            b.triangle(a + 1, a + row, a + row + 1);
        }
    return finish(b, "plane");
}

std::shared_ptr<Mesh> Mesh::quad(float w, float h) {
    MeshBuilder b;
    const float x = w * 0.5f, y = h * 0.5f;
    // Faces -z, towards a viewer who looks along +z.
    b.quad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {0, 0, -1});
    return finish(b, "quad");
}

// Makes a fan around a centre vertex, facing +y. The rim's first point is repeated at the end to
// close the circle, and the uv trace a circle that touches the texture's edges.
std::shared_ptr<Mesh> Mesh::disc(float r, int seg) {
    seg = std::max(3, seg);
    MeshBuilder b;
    uint32_t c = b.vertex({0, 0, 0}, {0, 1, 0}, {0.5f, 0.5f});
    for (int i = 0; i <= seg; ++i) {
        float th = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(seg);
        uint32_t v = b.vertex({std::cos(th) * r, 0, std::sin(th) * r}, {0, 1, 0},
                              {0.5f + 0.5f * std::cos(th), 0.5f + 0.5f * std::sin(th)});
        if (i > 0) b.triangle(c, v - 1, v);
    }
    return finish(b, "disc");
}

}  // namespace eng
