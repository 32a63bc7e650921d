#pragma once
// Named object layers. An object's `layer` (0..31) picks which cameras draw
// it (a camera's culling mask) and which physics queries see it. The first
// layers have fixed names; the game names the rest at start-up.

#include <cstdint>
#include <string>

namespace eng {

/** Layer numbers and masks. */
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;  ///< canvases and their elements
    static constexpr int Count = 32;

    /** The layer of a name, or -1 when no layer has that name. */
    static int nameToLayer(const std::string& name);
    /** The name of a layer, or "" for an unnamed one. */
    static std::string layerToName(int layer);
    /** Names a layer (8..31 are free for the game); false for a bad number. */
    static bool setName(int layer, const std::string& name);
    /** The mask of one layer (0 for a bad number). */
    static constexpr uint32_t mask(int layer) { return layer >= 0 && layer < Count ? (1u << layer) : 0u; }
    /** The mask of several layers by name; unknown names add nothing. */
    static uint32_t getMask(std::initializer_list<const char*> names);
    static constexpr uint32_t Everything = 0xffffffffu;
    static constexpr uint32_t Nothing = 0u;
};

}  // namespace eng
