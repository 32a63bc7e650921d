/*
 * Gives each state its ball, goal and animator handles and a delay that counts only while a shot
 * is under way. The delay runs as a routine that checks the session afresh every frame.
 */
#include "ai/scene/BaseAI.h"

#include "engine/core/Time.h"

#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/SimpleAni.h"

void BaseAI::awake() {
    _ball = KickSceneObjects::ball();
    _door = KickSceneObjects::door();
    if (eng::Object* body = object().find("body")) _ani = body->getComponent<SimpleAni>();
}

void BaseAI::delayTo(std::function<void()> onComplete, float time) {
    startRoutine(delayTick(std::move(onComplete), time));
}

eng::Routine BaseAI::delayTick(std::function<void()> onComplete, float time) {
    float passed = 0;
    for (;;) {
        GameSession* s = GameSession::instance.get();
        if (s && s->shooted) passed += eng::Time::deltaTime();
        // A time of 0 passes this test on the first check, even without a shot.
        if (passed >= time) {
            if (onComplete) onComplete();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}
