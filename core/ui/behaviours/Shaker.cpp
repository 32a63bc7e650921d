/*
 * A routine notes the home position, then starts the clock and the fade and raises _started. That
 * flag lets the per-frame update jitter the object around home with growing reach and a rattle;
 * once `time` has passed, the update plays the award sound and destroys the object.
 */
#include "core/ui/behaviours/Shaker.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITween.h"

#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

void Shaker::start() {
    startRoutine(begin());
}

eng::Routine Shaker::begin() {
    co_await eng::NextFrame{};
    // Read one frame after start, so a position set in the meantime counts as home.
    _orgPos = transform().localPosition();
    co_await eng::WaitSeconds{START_DELAY};
    _startTime = eng::Time::timeD();
    _started = true;
    // With the default 3.5 s the fade takes about 2.33 s, so it ends before the shaking does.
    if (eng::ui::Graphic* g = getComponent<eng::ui::Graphic>()) eng::ui::UITween::fade(*g, 0.0f, time / FADE_DIVISOR);
}

void Shaker::update() {
    if (!_started) return;
    if (eng::Time::timeD() - _startTime >= time) {
        _started = false;
        SoundManager::playSound(&SoundManager::openAward);
        eng::Object::destroy(&object());
        return;
    }
    eng::Rng& rng = eng::Random::cosmetic();
    const float dist = rng.range(0.0f, radius), ang = rng.range(0.0f, 360.0f) * 3.14159265f / 180.0f;
    const eng::Vec3 target = _orgPos + eng::Vec3(std::cos(ang) * dist, std::sin(ang) * dist, 0);
    transform().setLocalPosition(eng::Vec3::moveTowards(transform().localPosition(), target, spd));
    spd += SPD_GROWTH;
    // At the defaults the reach climbs from 6 to its cap of 25 in 127 frames; growth counts
    // frames, not seconds.
    radius = std::min(MAX_RADIUS, radius + RADIUS_GROWTH);
    if (frame % 2 == 0) {
        SoundManager::playSound(&SoundManager::shake, 0, _vol, _pitch);
        _vol = std::min(MAX_VOL, _vol + VOL_GROWTH);
        _pitch += PITCH_GROWTH;
    }
    ++frame;
}
