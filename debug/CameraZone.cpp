/*
 * Casts rays through points of a camera's viewport onto the plane y = 0 and draws the hits with
 * two line renderers. start() makes the renderers as children, update() recomputes the points and
 * hands them over, and onDisable() empties both lines. Without the development switch, start()
 * disables the component before any renderer exists, which is why the later methods check their
 * handles.
 */
#include "debug/CameraZone.h"

#include "engine/core/Object.h"
#include "engine/math/Geometry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include "core/GameConfig.h"

#include <cmath>

std::optional<eng::Vec3> CameraZone::viewPortToWorldPos(const eng::Camera& cam, float x, float y, float) {
    eng::Ray r = cam.viewportPointToRay({x, y, 0});
    // A ray nearly level with the ground is dropped here, before the division by direction.y.
    if (std::fabs(r.direction.y) < 1e-6f) return std::nullopt;
    // Solves origin.y + t * direction.y = 0: from height 10 with direction.y = -0.5, t is 20. A
    // negative t means the ground lies behind the ray.
    const float t = -r.origin.y / r.direction.y;
    if (t < 0) return std::nullopt;
    return r.getPoint(t);
}

std::vector<eng::Vec3> CameraZone::zonePoints(const eng::Camera& cam) {
    const float corners[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0.5f, 0.5f}, {0.5f, 1}};
    std::vector<eng::Vec3> out;
    for (const auto& c : corners) {
        auto p = viewPortToWorldPos(cam, c[0], c[1], 0);
        // One miss empties the whole result, so callers get seven points or none; update() relies
        // on that when it splits them at index 5.
        if (!p) return {};
        out.push_back(*p);
    }
    return out;
}

void CameraZone::start() {
    if (!GameConfig::DEV_BUILD) {
        setEnabled(false);
        return;
    }
    auto make = [&](const char* name) {
        eng::Object* o = eng::Object::create(name, &object());
        auto* l = o->addComponent<eng::LineRenderer>();
        l->setColors(eng::Color::hex(0xffff00), eng::Color::hex(0xffff00));
        l->setWidth(LINE_WIDTH, LINE_WIDTH);
        return l;
    };
    outline_ = make("zoneOutline");
    middle_ = make("zoneMiddle");
}

void CameraZone::update() {
    auto* cam = getComponent<eng::Camera>();
    eng::LineRenderer* a = outline_.get();
    eng::LineRenderer* b = middle_.get();
    if (!cam || !a || !b) return;
    std::vector<eng::Vec3> p = zonePoints(*cam);
    if (p.empty()) {
        a->setPositions({});
        b->setPositions({});
        return;
    }
    a->setPositions({p.begin(), p.begin() + 5});
    b->setPositions({p.begin() + 5, p.end()});
}

void CameraZone::onDisable() {
    if (eng::LineRenderer* a = outline_.get()) a->setPositions({});
    if (eng::LineRenderer* b = middle_.get()) b->setPositions({});
}
