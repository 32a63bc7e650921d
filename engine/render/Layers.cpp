/*
 * Keeps one table of 32 names, built on first use, which lookups and renames share. Masks are made
 * by turning names into numbers and numbers into bits.
 */
#include "engine/render/Layers.h"

#include <array>

namespace eng {

namespace {
std::array<std::string, Layers::Count>& names() {
    static std::array<std::string, Layers::Count> n = [] {
        std::array<std::string, Layers::Count> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

int Layers::nameToLayer(const std::string& name) {
    // Unnamed slots such as 3 hold an empty string, so an empty name would otherwise match the
    // first of them.
    if (name.empty()) return -1;
    auto& n = names();
    for (int i = 0; i < Count; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::layerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return names()[static_cast<size_t>(layer)];
}

bool Layers::setName(int layer, const std::string& name) {
    if (layer < 0 || layer >= Count) return false;
    names()[static_cast<size_t>(layer)] = name;
    return true;
}

uint32_t Layers::getMask(std::initializer_list<const char*> list) {
    uint32_t m = 0;
    // An unknown name gives -1, whose mask is 0; "Default" and "UI" give 1 | 32 = 33.
    for (const char* s : list) m |= mask(nameToLayer(s));
    return m;
}

}  // namespace eng
