#pragma once
// The kits' looks on the bodies. Every kit that has a design (club kits
// 1..32, national kits 101..120, the keeper's kit 0) gets a tile of one
// shared texture atlas: the shirt with its pattern, and a cell per part
// material ("upArm" sleeves, "upLeg" shorts, "downLeg" socks, the skin of
// "head" and the forearms, hair, boots). A body's pose is one mesh whose
// parts point into the tiles of the kits they wear, drawn with one material;
// a kit id without a design wears the default skin on every part.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class Material;
class Mesh;
class Texture;
}  // namespace eng
struct Pose;

/** The colours of one kit. */
struct KitColors {
    eng::Color shirt, sleeve, shorts, socks;
};

/** Kit looks by id and part material name. */
class KitLibrary {
public:
    /** Kit id of the training mannequins (plain orange, drawn by vertex colour). */
    static constexpr int MODEL_KIT = 2000;
    /** The part kit that stands for the default skin material (a kit id without a design). */
    static constexpr int DEFAULT_SKIN = -1;
    /** Atlas size and tile size, pixels. */
    static constexpr int ATLAS_SIZE = 1024, TILE = 128;
    /** Pixel rows of a tile given to the part cells; the rest is the shirt. */
    static constexpr int CELL_ROWS = 32;

    /** The main colours of a kit id (ids without a design get a stable made-up set). */
    static KitColors colors(int kitId);
    /** Skin of heads and forearms of a kit's bodies. */
    static eng::Color skin(int kitId);
    /** The kit has a design, so each of its part materials exists. */
    static bool hasMaterial(int kitId, const std::string& matName);
    /** The material every dressed pose draws with (lit, the atlas as its texture). */
    static const std::shared_ptr<eng::Material>& bodyMaterial();
    /** The shared atlas (a kit's tile is painted, off the main thread, when the kit is first used; its
     *  pixels go in when the atlas is next read or drawn). */
    static const std::shared_ptr<eng::Texture>& atlas();
    /** Where a part material of a kit sits in the atlas, for a point of the part's own texture
     *  coordinates (only the shirt uses them; the other parts are one colour). */
    static eng::Vec2 uvFor(int kitId, const std::string& matName, eng::Vec2 partUv);
    /** The mesh of a pose, each of the ten parts (ClothManager::parts order) in its kit; the feet
     *  wear boots and the hair goes with the head. Shared per pose and kit list. */
    static std::shared_ptr<eng::Mesh> poseMesh(const Pose& pose, const std::array<int, 10>& partKits);
};
