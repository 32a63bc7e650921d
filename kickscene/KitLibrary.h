#pragma once
// The materials of the kits: one set of part materials per kit id (club kits
// 1..32, national kits 101..120, keeper kits), made in code from each kit's
// colours and shared by every body that wears the kit.

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace eng {
class Material;
}

/** The colours of one kit. */
struct KitColors {
    eng::Color shirt, sleeve, shorts, socks;
};

/** Kit materials by id and part material name. */
class KitLibrary {
public:
    /** Kit id of the training mannequins (plain orange). */
    static constexpr int MODEL_KIT = 2000;
    /** The colours of a kit id (any id gets a stable set). */
    static KitColors colors(int kitId);
    /** The material of a part ("head", "body", "upArm", "downArmLeft", "downArmRight", "upLeg",
     *  "downLeg", "foot"), shared per kit. */
    static std::shared_ptr<eng::Material> material(int kitId, const std::string& matName);
    /** Skin of heads and forearms. */
    static eng::Color skin(int kitId);
};
