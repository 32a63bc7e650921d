/*
 * The shared list holds raw pointers in enabling order, so both disabling and destruction remove a
 * drawable; readers still check that it is active.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace eng {

namespace {
std::vector<Drawable*>& list() {
    static std::vector<Drawable*> v;
    return v;
}
}  // namespace

const std::vector<Drawable*>& Drawable::all() {
    return list();
}

void Drawable::onEnable() {
    auto& v = list();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Drawable::onDisable() {
    std::erase(list(), this);
}

Drawable::~Drawable() {
    std::erase(list(), this);
}

}  // namespace eng
