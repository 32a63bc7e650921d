/*
 * Factory functions build materials from a few presets, each starting from the defaults and
 * changing only what its look needs. Blended presets also turn off depth writes and move to a
 * later queue, since blending needs what lies behind to be drawn already.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace eng {

Vec2 Material::currentOffset(float time) const {
    // Only the fraction is kept, so the offset stays small however long the game runs: 0.25 with a
    // scroll of 0.5 after 3 seconds is 1.75, which becomes 0.75. A negative -0.25 also becomes
    // 0.75.
    Vec2 o = textureOffset + textureScroll * time;
    o.x -= std::floor(o.x);
    o.y -= std::floor(o.y);
    return o;
}

std::shared_ptr<Material> Material::unlit(Color c) {
    auto m = std::make_shared<Material>();
    m->color = c;
    return m;
}

std::shared_ptr<Material> Material::lit(Color c) {
    auto m = unlit(c);
    m->shading = Shading::Lit;
    return m;
}

std::shared_ptr<Material> Material::textured(std::shared_ptr<Texture> t, bool lit) {
    auto m = std::make_shared<Material>();
    m->texture = std::move(t);
    m->shading = lit ? Shading::Lit : Shading::Unlit;
    return m;
}

std::shared_ptr<Material> Material::transparentColor(Color c) {
    auto m = unlit(c);
    m->blend = BlendMode::Alpha;
    m->depthWrite = false;
    m->renderQueue = 3000;
    return m;
}

std::shared_ptr<Material> Material::additive(std::shared_ptr<Texture> t, Color c) {
    auto m = unlit(c);
    m->texture = std::move(t);
    m->blend = BlendMode::Additive;
    m->depthWrite = false;
    m->cull = CullMode::Off;
    // Draws after the alpha-blended preset at 3000.
    m->renderQueue = 3100;
    return m;
}

// Shared by its users; clone it before changing anything for one object.
const std::shared_ptr<Material>& Material::defaultLit() {
    static std::shared_ptr<Material> m = [] {
        auto d = lit(Color(0.85f, 0.85f, 0.85f));
        d->name = "default";
        return d;
    }();
    return m;
}

}  // namespace eng
