/*
 * Turns sprites and ground shadows into draw items for a camera. A sprite rebuilds its quad on
 * each collect with corners already in world space, so its item sets no model matrix, and its
 * colour travels in the vertices. Shadows instead share one mesh and one material and differ by
 * the matrix and tint in their items. Items hold raw pointers to these meshes and materials, so a
 * sprite must outlive the items it hands out.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {

void SpriteRenderer::collect(const Camera& cam, std::vector<DrawItem>& out) {
    // The mat_ test covers a sprite without a texture, since null already equals the initial
    // matTexture_. A new colour needs no new material.
    if (!mat_ || matTexture_ != texture.get() || matAdditive_ != additive) {
        mat_ = additive ? Material::additive(texture) : Material::transparentColor(Color::white());
        mat_->texture = texture;
        mat_->cull = CullMode::Off;
        mat_->vertexColors = true;
        mat_->name = "sprite";
        matTexture_ = texture.get();
        matAdditive_ = additive;
    }
    Vec3 pos = transform().position();
    Vec3 scale = transform().lossyScale();
    Vec3 right, up;
    if (billboard == BillboardMode::None) {
        right = transform().right();
        up = transform().up();
    } else {
        Vec3 fwd = cam.orthographic ? cam.transform().forward() : (pos - cam.transform().position()).normalized();
        if (billboard == BillboardMode::Vertical) {
            fwd.y = 0;
            fwd = fwd.normalized();
            // With the camera straight above or below, dropping y leaves no direction, so a fixed
            // one stands in.
            if (fwd.sqrMagnitude() < 0.5f) fwd = Vec3::forward();
            up = Vec3::up();
        } else {
            up = cam.transform().up();
        }
        right = Vec3::cross(up, fwd).normalized();
        up = Vec3::cross(fwd, right).normalized();
    }
    const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
    // pos lies at the pivot: with w = 2 and pivot.x = 0.5 the quad starts 1 to the left of it.
    const Vec3 origin = pos - right * (pivot.x * w) - up * (pivot.y * h);
    float u0 = uvRect.x, u1 = uvRect.xMax();
    if (flipX) std::swap(u0, u1);
    quad_.vertices = {origin, origin + right * w, origin + right * w + up * h, origin + up * h};
    quad_.uv = {{u0, uvRect.y}, {u1, uvRect.y}, {u1, uvRect.yMax()}, {u0, uvRect.yMax()}};
    quad_.colors.assign(4, color);
    quad_.normals.clear();
    quad_.indices = {0, 2, 1, 0, 3, 2};
    quad_.apply();
    DrawItem d;
    d.mesh = &quad_;
    d.material = mat_.get();
    d.sortingOrder = sortingOrder;
    out.push_back(d);
}

Vec2 BlobShadow::alphaAndScaleAt(float height, float fadeHeight, float maxAlpha, float minScale) {
    // With the default settings, height 2 gives k = 0.5, so alpha 0.225 and size factor 0.725. A
    // fadeHeight of 0 or less hides the shadow as soon as the object leaves the ground.
    float k = fadeHeight > 0 ? Mathf::clamp01(height / fadeHeight) : (height > 0 ? 1.0f : 0.0f);
    float a = Mathf::clamp01(maxAlpha) * (1.0f - k);
    float s = Mathf::lerp(1.0f, Mathf::clamp01(minScale), k);
    return {Mathf::clamp01(a), Mathf::clamp01(s)};
}

void BlobShadow::collect(const Camera& cam, std::vector<DrawItem>& out) {
    (void)cam;
    static const std::shared_ptr<Mesh> quad = [] {
        auto q = Mesh::plane(1, 1, 1);
        q->name = "blob";
        return q;
    }();
    static const std::shared_ptr<Material> mat = [] {
        auto m = Material::transparentColor(Color::black());
        m->texture = Texture::radialBlob(64, 0.15f);
        m->renderQueue = 2500;  // over the ground, under transparent effects
        m->name = "blobShadow";
        return m;
    }();
    Vec3 p = transform().position();
    Vec2 as = alphaAndScaleAt(p.y - groundY, fadeHeight, maxAlpha, minScale);
    if (as.x <= 0.0f) return;
    const float d = size * as.y;
    // The small lift keeps the dot from fighting the ground for depth.
    model_ = Mat4::trs({p.x, groundY + 0.02f, p.z}, Quat::identity(), {d, 1, d});
    DrawItem item;
    item.mesh = quad.get();
    item.material = mat.get();
    item.model = model_;
    item.tint = Color(1, 1, 1, as.x);
    item.sortingOrder = sortingOrder;
    out.push_back(item);
}

}  // namespace eng
