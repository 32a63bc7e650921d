/*
 * Covers one camera's view with a textured quad while the component is enabled. addTo builds a
 * child quad, the component and the material they share, and leaves them switched off. onEnable
 * and onDisable then show and hide the quad, and lateUpdate refits it so that a changed aspect or
 * clip plane is followed.
 */
#include "replay/ui/ScreenScanLine.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "replay/ui/ReplayArt.h"

std::shared_ptr<eng::Material> ScreenScanLine::makeMaterial() {
    auto m = eng::Material::textured(ReplayArt::scanLines());
    m->name = "scanLine";
    m->blend = eng::BlendMode::Alpha;
    m->depthTest = false;
    m->depthWrite = false;
    m->cull = eng::CullMode::Off;
    m->renderQueue = PASS_QUEUE;
    // 48 / 16 tiles the texture 3 times down the view; the roll speed is divided by the same 16,
    // so 0.6 becomes 0.0375 tiles a second.
    m->textureScale = {1, LINES_PER_VIEW / 16};
    m->textureScroll = {0, -ROLL_SPEED / 16};
    return m;
}

ScreenScanLine* ScreenScanLine::addTo(eng::Object& cameraObject) {
    eng::Object* quad = eng::Object::create("scanLine", &cameraObject);
    auto* fx = cameraObject.addComponent<ScreenScanLine>();
    fx->screenMat = makeMaterial();
    quad->addComponent<eng::MeshRenderer>(eng::Mesh::quad(1, 1), fx->screenMat);
    quad->setActive(false);
    fx->pass = quad;
    fx->setEnabled(false);
    return fx;
}

void ScreenScanLine::fit() {
    eng::Object* q = pass.get();
    auto* cam = getComponent<eng::Camera>();
    // Twice the near distance is the height a 90 degree view has there, so a narrower perspective
    // view shows only part of the pattern.
    if (!q || !cam) return;
    // Just in front of the near plane, covering the whole view.
    const float h = cam->orthographic ? cam->orthographicSize * 2 : 2 * cam->nearClipPlane;
    q->transform().setLocalPosition({0, 0, cam->nearClipPlane + 0.01f});
    q->transform().setLocalRotation(eng::Quat::identity());
    q->transform().setLocalScale({h * cam->aspect() * 1.02f, h * 1.02f, 1});
}

void ScreenScanLine::onEnable() {
    if (eng::Object* q = pass.get()) q->setActive(true);
    fit();
}

void ScreenScanLine::onDisable() {
    if (eng::Object* q = pass.get()) q->setActive(false);
}

void ScreenScanLine::lateUpdate() {
    fit();
}
