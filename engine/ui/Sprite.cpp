/*
 * Builds sprites over whole textures and turns sprite pixels into texture coordinates.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace eng::ui {

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> t, Vec4 border, float ppu) {
    auto s = std::make_shared<Sprite>();
    if (t) {
        s->rect = Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height()));
        s->name = t->name;
    }
    // Moved only now, as the size and name above are read through t.
    s->texture = std::move(t);
    s->border = border;
    // size() divides by this, so zero or less becomes 1.
    s->pixelsPerUnit = ppu > 0 ? ppu : 1;
    return s;
}

Vec2 Sprite::uvAt(float px, float py) const {
    const float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture ? static_cast<float>(texture->height()) : 1.0f;
    return {(rect.x + px) / tw, (rect.y + py) / th};
}

}  // namespace eng::ui
