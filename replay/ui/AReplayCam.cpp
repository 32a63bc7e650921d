/*
 * Moves an orthographic camera after the ball during a replay and holds its view inside the pitch
 * rectangle. refresh runs follow and then bounds, in that order because bounds corrects the
 * position follow has just chosen. It is driven by lateUpdate and by the manager's first-frame
 * event. Positions are worked out for the ground point at the view's centre and turned back into
 * camera positions by a constant offset.
 */
#include "replay/ui/AReplayCam.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/ReplayManager.h"

#include <algorithm>
#include <cmath>

eng::Camera* AReplayCam::cam() const {
    return getComponent<eng::Camera>();
}

eng::Vec3 AReplayCam::groundPoint(float u, float v) const {
    eng::Camera* c = cam();
    return c ? ACam::getWorldPosByViewPort(*c, {u, v, 0}) : eng::Vec3();
}

eng::Vec2 AReplayCam::visibleSize() const {
    const bool origin = cornerAAtOrigin();
    // The differences are positive only when corner A has the larger x and z, and the margins and
    // limits below rely on that. A subclass looking the other way picks the corner through
    // cornerAAtOrigin.
    const eng::Vec3 a = origin ? groundPoint(0, 0) : groundPoint(1, 1);
    const eng::Vec3 b = origin ? groundPoint(1, 1) : groundPoint(0, 0);
    return {a.x - b.x, a.z - b.z};
}

void AReplayCam::awake() {
    if (!AttemptSession::current().isReplay) object().setActive(false);
}

void AReplayCam::onEnable() {
    ReplayManager* m = ReplayManager::instance.get();
    // Without a manager nothing is registered, and lateUpdate alone drives the camera.
    if (!m) return;
    eng::Weak<AReplayCam> self(this);
    firstFrameHandler_ = m->onFirstFrame.add(
        [self] {
            if (AReplayCam* c = self.get()) c->refresh();
        },
        this);
    registeredWith_ = m;
}

void AReplayCam::onDisable() {
    // Removes the handler from the manager it was added to, which may no longer be the current
    // instance.
    if (ReplayManager* m = registeredWith_.get(); m && firstFrameHandler_) m->onFirstFrame.remove(firstFrameHandler_);
    firstFrameHandler_ = 0;
    registeredWith_.reset();
}

void AReplayCam::lateUpdate() {
    refresh();
}

void AReplayCam::refresh() {
    if (!AttemptSession::current().isReplay || !cam()) return;
    follow();
    bounds();
}

void AReplayCam::follow() {
    ReplayManager* m = ReplayManager::instance.get();
    eng::Object* ball = targetTrans.get();
    eng::Camera* c = cam();
    if (!ball || !c) return;
    const bool scrubbing = ReplayManager::isDraging;
    // A paused replay holds the camera still, except while the user drags and the ball moves with
    // the slider.
    if (m && m->paused && !scrubbing) return;
    const eng::Vec3 b = ball->transform().position();
    // With the default bounds a ball at z 19.25 gives t = 40.25 / 80.5 = 0.5, so the size becomes
    // 12 + 0.5 * 8 = 16. Size and tilt must be set before the centre is measured below, since both
    // change what the camera sees.
    const float t = std::clamp((b.z - minZ) / (maxZ - minZ), 0.0f, 1.0f);
    c->orthographicSize = minSize + (1 - t) * (maxSize - minSize);
    applyTilt(t);

    const eng::Vec3 centre = groundPoint(0.5f, 0.5f);
    const eng::Vec3 pos = transform().position();
    const eng::Vec3 offset = pos - centre;
    const eng::Vec2 size = visibleSize();
    const float mx = size.x / 5, mz = size.y * 0.25f;
    float nx = b.x, nz = b.z + offsetZ;
    bool easeXNow = false, easeZNow = false;
    // For a visible width of 40 the margin is 8: with the centre at 20 and the ball at 0, the
    // centre is pulled to 8. Inside the margin it eases towards the ball instead.
    if (centre.x - b.x > mx)
        nx = b.x + mx;
    else if (b.x - centre.x > mx)
        nx = b.x - mx;
    else
        easeXNow = true;
    const float tz = b.z + offsetZ;
    if (centre.z - tz > mz)
        nz = tz + mz;
    else if (tz - centre.z > mz)
        nz = tz - mz;
    else
        easeZNow = true;
    if (m && m->currentFrame() < JUMP_FRAMES) {
        nx = b.x;
        nz = tz;
        easeXNow = easeZNow = false;
    }
    const eng::Vec3 wanted = eng::Vec3(nx, centre.y, nz) + offset;
    eng::Vec3 next = wanted;
    const float dt = eng::Time::deltaTime();
    if (!scrubbing) {
        // The factor is a share of the remaining gap: 2 per second at a 0.02 s frame closes 4% of
        // it. While scrubbing, the wanted place is taken at once.
        if (easeXNow) next.x = eng::Mathf::lerp(pos.x, wanted.x, easeX() * dt);
        if (easeZNow) next.z = eng::Mathf::lerp(pos.z, wanted.z, easeZ() * dt);
    }
    next.y = pos.y;
    if (b.z > GameConfig::doorPos.z && std::fabs(pos.x - GameConfig::doorPos.x) > GOAL_LINE_SIDE) next.x = pos.x;
    transform().setPosition(next);
}

void AReplayCam::bounds() {
    if (!cam()) return;
    eng::Vec3 centre = groundPoint(0.5f, 0.5f);
    const eng::Vec3 offset = transform().position() - centre;
    const eng::Vec2 size = visibleSize();
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // With a half width of 20 and minX at -38, a centre at -25 would show ground down to -45, so
    // it moves to -18.
    if (centre.x - hx < minX)
        centre.x = minX + hx;
    else if (centre.x + hx > maxX)
        centre.x = maxX - hx;
    if (centre.z + hz > maxZ)
        centre.z = maxZ - hz;
    else if (centre.z - hz < minZ)
        centre.z = minZ + hz;
    transform().setPosition(centre + offset);
}
