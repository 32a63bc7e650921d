#include "kickscene/scene/KitLibrary.h"

#include "engine/core/Log.h"
#include "engine/math/Mat4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include "kickscene/Pose.h"
#include "kickscene/kits/KitDesign.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/Mannequin.h"
#include "kickscene/scene/PoseMeshCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <utility>
#include <vector>

using eng::Color;
using eng::Vec2;

namespace {

Color hsv(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    int i = static_cast<int>(h);
    float f = h - static_cast<float>(i);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

/** The part cells along the bottom of a tile, one per look. */
enum Cell { SLEEVE, SHORTS, SOCKS, SKIN, HAIR, BOOTS, COLLAR, CELL_COUNT };
constexpr int CELL_W = KitLibrary::TILE / 8;
/** Colour of the hair and of the boots. */
constexpr Color HAIR_COLOR = Color::hex(0x2a1d14), BOOT_COLOR = Color::hex(0x1a1a1a);
/** Band of the shirt texture (from the top) that is the collar. */
constexpr float COLLAR_V = 0.93f;

Color cellColor(const KitDesign* k, int kitId, Cell c) {
    if (!k) return c == HAIR ? HAIR_COLOR : c == BOOTS ? BOOT_COLOR : KitLibrary::skin(kitId);
    switch (c) {
        case SLEEVE:
            return k->sleeve;
        case SHORTS:
            return k->shorts;
        case SOCKS:
            return k->socks;
        case SKIN:
            return KitLibrary::skin(kitId);
        case HAIR:
            return HAIR_COLOR;
        case BOOTS:
            return BOOT_COLOR;
        case COLLAR:
            return k->collar;
        default:
            return k->shirt;
    }
}

/** A kit's tile painted on another thread: its place in the atlas and its pixels (rows bottom-up). */
struct PaintedTile {
    int x0 = 0, y0 = 0;
    std::future<std::vector<uint8_t>> pixels;
};

struct Atlas {
    std::shared_ptr<eng::Texture> tex;
    std::map<int, int> slots;  // kit id (DEFAULT_SKIN for the default skin) → tile
    /** The white the atlas starts as, made on another thread until the atlas first has pixels. */
    std::future<std::vector<uint8_t>> base;
    /** Tiles asked for whose pixels are not in the atlas yet, in the order they were asked for. */
    std::vector<PaintedTile> painting;
};

constexpr size_t ATLAS_BYTES = static_cast<size_t>(KitLibrary::ATLAS_SIZE) * KitLibrary::ATLAS_SIZE * 4;

/** The atlas's pending fill: the white it starts as (the first time), then the tiles painted since, each
 *  where its kit's slot is (a later tile over an earlier one in a reused slot, as they were asked for). */
void putPainted(eng::Texture& t);

Atlas& state() {
    static Atlas a = [] {
        Atlas s;
        s.base = std::async(std::launch::async, [] { return std::vector<uint8_t>(ATLAS_BYTES, 255); });
        s.tex = eng::Texture::later(KitLibrary::ATLAS_SIZE, KitLibrary::ATLAS_SIZE, putPainted);
        s.tex->name = "kits";
        s.tex->filter = eng::FilterMode::Bilinear;
        return s;
    }();
    return a;
}

void putPainted(eng::Texture& t) {
    Atlas& a = state();
    if (a.base.valid()) t.setPixels(KitLibrary::ATLAS_SIZE, KitLibrary::ATLAS_SIZE, a.base.get());
    if (a.painting.empty()) return;
    std::vector<uint8_t>& px = t.mutablePixels();
    const size_t row = static_cast<size_t>(KitLibrary::TILE) * 4;
    for (PaintedTile& tile : a.painting) {
        const std::vector<uint8_t> from = tile.pixels.get();
        for (int y = 0; y < KitLibrary::TILE; ++y)
            std::memcpy(
                px.data() +
                    (static_cast<size_t>(tile.y0 + y) * KitLibrary::ATLAS_SIZE + static_cast<size_t>(tile.x0)) * 4,
                from.data() + static_cast<size_t>(y) * row, row);
    }
    a.painting.clear();
}

/** A kit's tile (rows bottom-up): the part cells along the bottom, the shirt above. Reads only constant
 *  data (the design, the skin tones), so it runs on any thread. */
std::vector<uint8_t> paintTile(int kitId, const KitDesign* k) {
    const int T = KitLibrary::TILE, R = KitLibrary::CELL_ROWS;
    std::vector<uint8_t> px(static_cast<size_t>(T) * static_cast<size_t>(T) * 4);
    auto put = [&](int x, int y, Color c) {
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(T) + static_cast<size_t>(x)) * 4;
        px[i] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
        px[i + 1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
        px[i + 2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
        px[i + 3] = 255;
    };
    for (int y = 0; y < R; ++y)
        for (int x = 0; x < T; ++x)
            put(x, y, cellColor(k, kitId, static_cast<Cell>(std::min(x / CELL_W, CELL_COUNT - 1))));
    // The shirt: u across, v up; 2 × 2 samples a pixel keep the pattern's edges smooth.
    const float w = static_cast<float>(T), h = static_cast<float>(T - R);
    for (int y = 0; y < T - R; ++y)
        for (int x = 0; x < T; ++x) {
            float r = 0, g = 0, b = 0;
            for (float oy : {0.25f, 0.75f})
                for (float ox : {0.25f, 0.75f}) {
                    float u = (static_cast<float>(x) + ox) / w, v = (static_cast<float>(y) + oy) / h;
                    Color c = !k ? KitLibrary::skin(kitId) : v > COLLAR_V ? k->collar : k->shirtAt(u, v);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                }
            put(x, R + y, {r * 0.25f, g * 0.25f, b * 0.25f, 1});
        }
    return px;
}

/** Paints a kit's tile on another thread (x0, y0 its lower-left pixel; rows run bottom-up): the atlas
 *  takes its pixels the first time it is read or drawn after. */
void paintTileLater(int kitId, int x0, int y0) {
    const KitDesign* k = kitId == KitLibrary::DEFAULT_SKIN ? nullptr : KitDesign::find(kitId);
    Atlas& a = state();
    a.painting.push_back({x0, y0, std::async(std::launch::async, [kitId, k] { return paintTile(kitId, k); })});
    if (!a.tex->pending()) {
        // Already drawn: the tile goes in at the next read or upload, which the new version asks for.
        a.tex->setPending(putPainted);
        a.tex->apply();
    }
}

/** The tile of a kit (kits without a design share the default skin's), painted on first use. */
int tileOf(int kitId) {
    if (kitId != KitLibrary::DEFAULT_SKIN && !KitDesign::find(kitId)) kitId = KitLibrary::DEFAULT_SKIN;
    Atlas& a = state();
    auto it = a.slots.find(kitId);
    if (it != a.slots.end()) return it->second;
    const int perRow = KitLibrary::ATLAS_SIZE / KitLibrary::TILE;
    // 64 tiles hold every design and the default skin; more would reuse the first tiles.
    if (static_cast<int>(a.slots.size()) >= perRow * perRow) eng::Log::warn("kit atlas full: tiles are reused");
    const int slot = static_cast<int>(a.slots.size()) % (perRow * perRow);
    a.slots[kitId] = slot;
    paintTileLater(kitId, (slot % perRow) * KitLibrary::TILE, (slot / perRow) * KitLibrary::TILE);
    return slot;
}

Cell cellOf(const std::string& matName) {
    if (matName == "upArm") return SLEEVE;
    if (matName == "upLeg") return SHORTS;
    if (matName == "downLeg") return SOCKS;
    if (matName == "hair") return HAIR;
    if (matName == "foot") return BOOTS;
    return SKIN;  // head and forearms
}

}  // namespace

KitColors KitLibrary::colors(int id) {
    if (const KitDesign* k = KitDesign::find(id)) return {k->shirt, k->sleeve, k->shorts, k->socks};
    if (id == MODEL_KIT)
        return {Color::hex(0xf28a1e), Color::hex(0xf28a1e), Color::hex(0xe07a12), Color::hex(0xf28a1e)};
    float h = std::fmod(static_cast<float>(std::abs(id)) * 0.618034f, 1.0f);
    Color main = hsv(h, 0.75f, 0.85f);
    Color second = (id % 3 == 0) ? Color::hex(0xffffff) : hsv(h + 0.5f, 0.6f, 0.35f);
    return {main, (id % 2) ? main : second, second, main};
}

Color KitLibrary::skin(int id) {
    static const uint32_t tones[] = {0xe8b894, 0xc68e63, 0x8d5a3b, 0xf1cba8, 0xb07850};
    return Color::hex(tones[static_cast<unsigned>(id < 0 ? -id : id) % 5]);
}

bool KitLibrary::hasMaterial(int kitId, const std::string& matName) {
    if (!KitDesign::find(kitId)) return false;
    for (const std::string& part : ClothManager::parts())
        if (ClothManager::GetMatName(part) == matName) return true;
    return false;
}

const std::shared_ptr<eng::Texture>& KitLibrary::atlas() {
    return state().tex;
}

const std::shared_ptr<eng::Material>& KitLibrary::bodyMaterial() {
    static const std::shared_ptr<eng::Material> m = [] {
        auto mat = eng::Material::textured(atlas(), true);
        mat->name = "clothes";
        mat->cull = eng::CullMode::Off;
        return mat;
    }();
    return m;
}

Vec2 KitLibrary::uvFor(int kitId, const std::string& matName, Vec2 partUv) {
    const int slot = tileOf(kitId);
    const int perRow = ATLAS_SIZE / TILE;
    const float x0 = static_cast<float>((slot % perRow) * TILE), y0 = static_cast<float>((slot / perRow) * TILE);
    const float S = static_cast<float>(ATLAS_SIZE);
    if (matName == "body") {
        // Half a pixel in from the tile's edges so bilinear sampling never reads a neighbour.
        float u = std::clamp(partUv.x, 0.0f, 1.0f), v = std::clamp(partUv.y, 0.0f, 1.0f);
        float px = x0 + 0.5f + u * static_cast<float>(TILE - 1);
        float py = y0 + static_cast<float>(CELL_ROWS) + 0.5f + v * static_cast<float>(TILE - CELL_ROWS - 1);
        return {px / S, py / S};
    }
    const Cell c = cellOf(matName);
    return {(x0 + (static_cast<float>(c) + 0.5f) * CELL_W) / S, (y0 + CELL_ROWS * 0.5f) / S};
}

std::shared_ptr<eng::Mesh> KitLibrary::poseMesh(const Pose& pose, const std::array<int, 10>& partKits) {
    static PoseMeshCache cache;
    std::string key = PoseMeshCache::poseKey(pose);
    for (int k : partKits) key += "|" + std::to_string(k);
    if (auto shared = cache.find(key)) return shared;
    PoseRig::Places places = PoseRig::solve(pose);
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "pose";
    static const auto hair = eng::Mesh::sphere(PoseRig::HEAD_RADIUS * 1.04f, 12, 8);
    const auto& parts = ClothManager::parts();
    auto paint = [](eng::Mesh& m, int kit, const std::string& mat) {
        m.colors.clear();
        m.uv.resize(m.vertices.size());
        for (Vec2& uv : m.uv) uv = KitLibrary::uvFor(kit, mat, uv);
    };
    for (size_t i = 0; i < places.size(); ++i) {
        const Segment s = static_cast<Segment>(i);
        const std::string& name = PoseRig::name(s);
        auto p = std::find(parts.begin(), parts.end(), name);
        const bool isPart = p != parts.end();
        const int kit = isPart ? partKits[static_cast<size_t>(p - parts.begin())] : partKits[0];
        eng::Mesh part = *Mannequin::segmentMesh(s);
        paint(part, kit, isPart ? ClothManager::GetMatName(name) : std::string("foot"));
        const eng::Mat4 t = eng::Mat4::trs(places[i].pos, places[i].rot, eng::Vec3::one());
        mesh->append(part, t);
        if (s == Segment::Head) {
            eng::Mesh hm = *hair;
            paint(hm, kit, "hair");
            mesh->append(hm, t * eng::Mat4::trs({0, 0.025f, -0.02f}, eng::Quat::identity(), {1, 0.8f, 1}));
        }
    }
    cache.put(key, mesh);
    return mesh;
}
