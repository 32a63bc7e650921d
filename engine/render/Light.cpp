/*
 * Enabled lights register themselves in a shared list, and the earliest entry that is still active
 * wins. Disabling a light and enabling it again moves it to the end.
 */
#include "engine/render/Light.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
std::vector<Light*>& lights() {
    static std::vector<Light*> v;
    return v;
}
}  // namespace

Light* Light::active() {
    for (Light* l : lights())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

Vec3 Light::direction() const {
    return transform().forward();
}

void Light::onEnable() {
    auto& v = lights();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Light::onDisable() {
    std::erase(lights(), this);
}

Light::~Light() {
    // Keeps a dangling pointer out of the list if the light is destroyed while registered.
    std::erase(lights(), this);
}

}  // namespace eng
