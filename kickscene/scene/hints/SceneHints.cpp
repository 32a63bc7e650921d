/*
 * Small helpers of the kick scene: hints made from templates, two debug-only displays and the ring
 * that marks a pass target. The debug displays destroy their own object in start when
 * GameConfig::IS_DEBUG is off. What is drawn follows GameSession::instance, read afresh each frame
 * because it may be null. Objects that can vanish between frames are held through weak handles and
 * checked before use.
 */
#include "kickscene/scene/hints/SceneHints.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/math/Quat.h"
#include "engine/platform/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include "core/DataProviderUtil.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/ui/SimpleVList.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <string>

using eng::Vec3;

// Adds the component if the template lacks it, so null comes back only when the template can't be
// instantiated.
OffsideHint* OffsideHint::create() {
    eng::Object* o = eng::Templates::instantiate("ui/OffsideHint");
    return o ? o->getOrAddComponent<OffsideHint>() : nullptr;
}

void SwithReplayCamHint::start() {
    if (eng::Prefs::hasKey(PREF_KEY)) object().setActive(false);
}

// The first press anywhere dismisses the hint and stores the key, which makes start hide it from
// then on.
void SwithReplayCamHint::update() {
    if (!eng::Input::getMouseButtonDown(0)) return;
    eng::Prefs::setInt(PREF_KEY, 1);
    object().setActive(false);
}

void BuffInKickScene::start() {
    // A replay is ruled out by either sign, the attempt's flag or its mode.
    bool live = !GameSession::sceneAttempt().isReplay && GameSession::sceneAttempt().mode != GameMode::REPLAY;
    if (!GameConfig::IS_DEBUG || !live) {
        eng::Object::destroy(&object());
        return;
    }
    if (auto* list = object().getComponentInChildren<SimpleVList>(true)) {
        std::vector<std::string> buffs =
            ShoesBuff::getBuffs(World::loadedItems(), CookieForLeague::currentLeagueData().get());
        list->setDataProvider(DataProviderUtil::getDataProvier(buffs));
    }
}

void BuffImageRender::awake() {
    if (auto* img = object().getComponentInChildren<eng::ui::Image>(true)) img->object().setActive(false);
}

void BuffImageRender::refreshView() {
    // Cleared before the early return, so a row without data or image doesn't leave the request
    // pending.
    _needRefreshView = false;
    const std::string* name = dataAs<std::string>();
    auto* img = object().getComponentInChildren<eng::ui::Image>(true);
    if (!name || !img) return;
    if (auto tex = eng::Texture::loadResource("buffs/" + *name)) img->sprite = eng::ui::Sprite::fromTexture(tex);
    img->object().setActive(true);
}

void FollowLastHitBallPlayer::start() {
    if (!GameConfig::IS_DEBUG) eng::Object::destroy(&object());
}

void FollowLastHitBallPlayer::update() {
    GameSession* s = GameSession::instance.get();
    lastHitBallPlayer = s ? s->lastHitBallPlayer.get() : nullptr;
    eng::Object* p = lastHitBallPlayer.get();
    // Hidden rather than destroyed while nobody has hit the ball, so the marker can return with
    // the next hitter.
    for (eng::Drawable* d : object().getComponentsInChildren<eng::Drawable>(true)) d->setEnabled(p != nullptr);
    if (p) transform().setPosition(p->transform().position() + Vec3(0, 3, 0));
}

GetPassRange* GetPassRange::create(eng::Object* t) {
    eng::Object* o = eng::Templates::instantiate("prefabs/GetPassRange");
    GetPassRange* g = o ? o->getComponent<GetPassRange>() : nullptr;
    if (!g) {
        eng::Log::warn("prefabs/GetPassRange has no GetPassRange");
        if (o) eng::Object::destroy(o);
        return nullptr;
    }
    g->target = t;
    return g;
}

void GetPassRange::start() {
    if (auto* r = object().getComponentInChildren<eng::SpriteRenderer>(true)) {
        // Transparent from the start, as the tween then raises alpha to 0.75 over 0.3 s.
        r->color.a = 0;
        eng::Weak<eng::SpriteRenderer> wr(r);
        eng::Tweens::value(this, 0, 0.75f, 0.3f, [wr](float a) {
            if (auto* x = wr.get()) x->color.a = a;
        });
    }
}

void GetPassRange::update() {
    eng::Object* t = target.get();
    GameSession* s = GameSession::instance.get();
    if (t) transform().setPosition(t->transform().position() + Vec3(0, 0.2f, 0));
    // The turn is multiplied on the left, so it spins about the world's vertical axis whatever
    // tilt the ring has.
    transform().setRotation(eng::Quat::euler(0, spd * eng::Time::deltaTime(), 0) * transform().rotation());
    // The fade-out begins once, when the target is gone or the shot is taken; with a living target
    // but no session the ring stays.
    if (_hiding || (t && !(s && s->shooted))) return;
    _hiding = true;
    eng::Weak<eng::Object> self(&object());
    auto* r = object().getComponentInChildren<eng::SpriteRenderer>(true);
    eng::Weak<eng::SpriteRenderer> wr(r);
    // Without a renderer the tween still runs from 0.75, since its completion is what destroys the
    // object.
    float from = r ? r->color.a : 0.75f;
    eng::Tweens::value(this, from, 0, 0.3f, [wr](float a) {
        if (auto* x = wr.get()) x->color.a = a;
    }).onComplete([self] {
        if (eng::Object* o = self.get()) eng::Object::destroy(o);
    });
}
