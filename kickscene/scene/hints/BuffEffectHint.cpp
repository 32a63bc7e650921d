/*
 * Plays a short icon animation over a player and then destroys its own object. create() stores the
 * target and shoe id that start() needs; start() places the icon, picks its picture and launches
 * all the tweens at once, timed by their delays. update() only turns the icon towards the enabled
 * camera. The position is set once, so the icon does not follow a moving target.
 */
#include "kickscene/scene/hints/BuffEffectHint.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/math/Quat.h"
#include "engine/render/SpriteRenderer.h"

#include "core/data/ShoesConfProxy.h"
#include "core/sound/SoundManager.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"

using eng::Vec3;

BuffEffectHint* BuffEffectHint::create(eng::Object* target, int id) {
    eng::Object* o = eng::Templates::instantiate("prefabs/BuffEffectHint");
    BuffEffectHint* h = o ? o->getComponent<BuffEffectHint>() : nullptr;
    if (!h) {
        eng::Log::warn("prefabs/BuffEffectHint has no BuffEffectHint");
        if (o) eng::Object::destroy(o);
        return nullptr;
    }
    h->targetTrans = target;
    h->_myTrans = o;
    h->buffID = id;
    return h;
}

void BuffEffectHint::start() {
    if (eng::Object* t = targetTrans.get()) transform().setPosition(t->transform().position() + Vec3(0, HEIGHT, 0));
    eng::SpriteRenderer* r = render.get();
    if (r)
        if (ShoesVOPtr shoe = ShoesConfProxy::instance().getItemVOByID(buffID)) {
            // A shoe with both buffs shows the keeper picture. If neither case applies, or the
            // shoe is unknown, the template's own texture stays.
            if (shoe->keeperLoseBall && KeeperLoseSprite)
                r->texture = KeeperLoseSprite;
            else if (shoe->defenderRescueMiss && defenderLoseSprite)
                r->texture = defenderLoseSprite;
        }
    transform().setLocalScale(Vec3::one() * 0.1f);
    eng::Tweens::scale(transform(), Vec3::one() * 2.5f, 0.35f).setEase(eng::Ease::OutBack);
    eng::Weak<eng::SpriteRenderer> wr(r);
    auto setAlpha = [wr](float a) {
        if (eng::SpriteRenderer* x = wr.get()) x->color.a = a;
    };
    if (r) r->color.a = 0;
    eng::Tweens::value(this, 0, 1, 0.02f, setAlpha);
    if (eng::Object* icon = r ? &r->object() : nullptr)
        eng::Tweens::moveLocal(icon->transform(), icon->transform().localPosition() + Vec3(0, 0.35f, 0), 0.8f)
            .setDelay(0.1f);
    eng::Weak<eng::Object> self(&object());
    // Waits 0.65 s and fades for 0.35 s, so the object goes at 1 s, just after the rise ends at
    // 0.9 s. Without a renderer setAlpha does nothing, but the tween still runs and removes the
    // object.
    eng::Tweens::value(this, 1, 0, 0.35f, setAlpha).setDelay(0.65f).onComplete([self] {
        if (eng::Object* o = self.get()) eng::Object::destroy(o);
    });
    SoundManager::playSound(&SoundManager::enemeyMiss, 0, 1, 1);
}

void BuffEffectHint::update() {
    InitScene* init = InitScene::instance.get();
    ACam* cam = init ? init->enableCam.get() : nullptr;
    if (!cam) return;
    Vec3 f = cam->transform().forward();
    f.y = 0;
    // With y zeroed the icon stays upright. A camera looking straight down leaves no direction to
    // normalize, so the last rotation is kept.
    if (f.sqrMagnitude() > 1e-8f) transform().setRotation(eng::Quat::lookRotation(-f.normalized()));
}
