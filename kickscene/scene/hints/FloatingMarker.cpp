/*
 * Keeps a marker above its target and facing the camera, from growing in to shrinking away.
 * start() and update() share place(), while subclasses supply the height and the end condition.
 */
#include "kickscene/scene/hints/FloatingMarker.h"

#include "engine/core/Tween.h"
#include "engine/math/Quat.h"

#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"

using eng::Vec3;

void FloatingMarker::place() {
    eng::Object* t = targetTrans.get();
    if (!t) return;
    transform().setPosition(t->transform().position() + Vec3(0, height(), 0));
    InitScene* init = InitScene::instance.get();
    ACam* cam = init ? init->enableCam.get() : nullptr;
    if (!cam) return;
    Vec3 f = -cam->transform().forward();
    f.y = 0;
    if (f.sqrMagnitude() > 1e-8f) transform().setRotation(eng::Quat::lookRotation(f.normalized()));
}

void FloatingMarker::start() {
    place();
    transform().setLocalScale(Vec3::one() * START_SCALE);
    eng::Tweens::scale(transform(), Vec3::one(), GROW_SECONDS).setEase(eng::Ease::OutBack);
}

void FloatingMarker::update() {
    // A lost target removes the marker at once, without the shrinking.
    if (!targetTrans.get()) {
        eng::Object::destroy(&object());
        return;
    }
    place();
    // place() has already run, so the marker still follows its target while it shrinks; _end keeps
    // the shrinking from restarting each frame.
    if (_end || !shouldEnd()) return;
    _end = true;
    eng::Weak<eng::Object> self(&object());
    eng::Tweens::scale(transform(), Vec3::one() * END_SCALE, SHRINK_SECONDS)
        .setEase(eng::Ease::InBack)
        .onComplete([self] {
            if (eng::Object* o = self.get()) eng::Object::destroy(o);
        });
}
