/*
 * Draws a dashed line between two points and keeps its dashes moving. build() puts together the
 * line renderer and its material before adding DashLine, because awake() looks both up and swaps
 * in a private material copy. From then on setPos() sets ends, colours and dash count, while
 * update() touches only the texture offset.
 */
#include "kickscene/scene/DashLine.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

std::shared_ptr<eng::Texture> DashLine::dashTexture() {
    static std::shared_ptr<eng::Texture> tex;
    if (tex) return tex;
    const int w = 32, h = 8;
    tex = std::make_shared<eng::Texture>(w, h, eng::Color::clear());
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // A rounded dash over 60 % of the cell.
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // Alpha is the distance to the nearest border of the dash, scaled to ramp up over 0.08
            // in u and 0.25 in v. Column 0 has u = 0.0156, so its alpha is at most 0.195; column
            // 19 has u = 0.609 and is clear.
            float edge = std::min({u / 0.08f, (0.6f - u) / 0.08f, v / 0.25f, (1 - v) / 0.25f});
            float a = u < 0.6f ? eng::Mathf::clamp01(edge) : 0;
            tex->setPixel(x, y, eng::Color(1, 1, 1, a));
        }
    tex->wrap = eng::WrapMode::Repeat;
    tex->name = "dash";
    tex->apply();
    return tex;
}

eng::Object* DashLine::build(eng::Object* parent) {
    eng::Object* o = eng::Object::create("DashLine", parent);
    auto* lr = o->addComponent<eng::LineRenderer>();
    lr->setWidth(0.35f, 0.35f);
    lr->alignment = eng::LineAlignment::Ground;
    auto mat = eng::Material::textured(dashTexture());
    mat->blend = eng::BlendMode::Alpha;
    mat->vertexColors = true;
    mat->depthWrite = false;
    mat->depthTest = false;
    mat->cull = eng::CullMode::Off;
    mat->renderQueue = 3100;
    lr->material = mat;
    o->addComponent<DashLine>();
    return o;
}

void DashLine::awake() {
    _lineRender = getComponent<eng::LineRenderer>();
    if (eng::LineRenderer* lr = _lineRender.get()) {
        // The line's own copy, so that its texture offset is its own.
        if (lr->material) lr->material = std::make_shared<eng::Material>(*lr->material);
        lineRenderMat = lr->material;
    }
}

float DashLine::repeats(const Vec3& p1, const Vec3& p2, float scaleSize) {
    Vec3 d = p2 - p1;
    float len = d.magnitude();
    // Taking the smaller angle to either z direction keeps it within 0..90, so the factor runs
    // from 1 to 2. With scaleSize 5, a 4 m line along z gets 10 repeats and one along x gets 20.
    float a = std::min(Vec3::angle(d, Vec3::forward()), Vec3::angle(d, Vec3::back()));
    return (a / 90 + 1) * len * scaleSize * 0.5f;
}

void DashLine::setPos(const Vec3& p1, const Vec3& p2) {
    eng::LineRenderer* lr = _lineRender.get();
    if (!lr) return;
    lr->setPositions({p1, p2});
    lr->setColors(startColor, transparentColor);
    if (lineRenderMat) lineRenderMat->textureScale = {repeats(p1, p2, scaleSize), 1};
}

void DashLine::update() {
    _curretnSpd = scrollSpeed;
    if (lineRenderMat) lineRenderMat->textureOffset = {-eng::Time::time() * _curretnSpd, 0};
}
